/*
 * Checks how typed or pasted UTF-8 text is split into characters and turned into one kChar event
 * for each.
 */
#include "framework/platform/TypedText.h"

#include <gtest/gtest.h>

TEST(TypedText, OneEventPerCharacter) {
    // Eight bytes but five characters, of one, one, two, one and three bytes.
    const auto events = TypedTextEvents("Zo\xC3\xAB \xE2\x82\xAC");
    ASSERT_EQ(events.size(), 5u);
    const std::vector<std::string> texts = {"Z", "o", "\xC3\xAB", " ", "\xE2\x82\xAC"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(events[i].kind, TEvent::kChar);
        EXPECT_EQ(events[i].text, texts[i]);
    }
    EXPECT_EQ(events[0].key, 'Z');
    // Only the text field carries a character beyond ASCII; its key stays 0.
    EXPECT_EQ(events[2].key, 0);
}

TEST(TypedText, BrokenSequencesFallApartIntoBytes) {
    EXPECT_EQ(SplitUtf8Characters("\xC3"), std::vector<std::string>{"\xC3"});
    // \xE2 announces three bytes, but 'x' cannot continue the sequence, so each byte stands alone.
    EXPECT_EQ(SplitUtf8Characters("\xE2\x82x"), (std::vector<std::string>{"\xE2", "\x82", "x"}));
    EXPECT_TRUE(SplitUtf8Characters("").empty());
}

TEST(TypedText, PastesTypeOneLineWithoutControlCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wren", "Wren"},
        {"Ann\nsecond line", "Ann"},
        {"tab\there\x1b", "tabhere"},
        {"\r\nafter", ""},
        {"\xC3\x89owyn", "\xC3\x89owyn"},
    };
    for (const auto& [clipboard, typed] : cases) EXPECT_EQ(PastedText(clipboard), typed) << clipboard;
}
