/*
 * Checks TXmlNode, which serves as document, as element and as position in a walk over children.
 * ParseFile fills a document from the data folder, GetChild leads to elements, and GetNextChild
 * moves the node's own position forward until ResetChildren sets it back. Lookups that find
 * nothing give empty nodes or empty text, so calls can be chained without checks. Faults in a file
 * are reported on stderr.
 */
#include "framework/data/XmlNode.h"

#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Takes the parent by value, so the loop moves the position of the copy. It starts where the
// caller's node stands, not at the first child.
std::vector<std::string> names(TXmlNode parent, const char* filter) {
    std::vector<std::string> found;
    TXmlNode child;
    while (parent.GetNextChild(filter, &child)) found.push_back(child.GetName().std() + "=" + child.GetContent().std());
    return found;
}
}  // namespace

TEST(XmlNode, UnreadableFilesGiveAnEmptyDocumentAndOneLineNamingTheFault) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "empty.xml", "");
    TempFolder::Write(folder.data() / "broken.xml", "<GameFlow>\n  <Screen>\n    <Script>a</Scrip>\n</GameFlow>\n");
    TempFolder::Write(folder.data() / "text.xml", "just words");
    const struct {
        const char* name;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing.xml", {"missing.xml", "not found"}},
        {"empty.xml", {"empty.xml", "line 1"}},
        {"broken.xml", {"broken.xml", "line 3, column", "offset"}},
        {"text.xml", {"text.xml", "line 1"}},
    };
    for (const auto& c : cases) {
        TXmlNode document;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(document.ParseFile(c.name)) << c.name;
        const std::string report = testing::internal::GetCapturedStderr();
        // One newline means one line of report, however many details it names.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
        for (const auto& word : c.mentions) EXPECT_NE(report.find(word), std::string::npos) << report;
        EXPECT_FALSE(document.HasChildren());
        // GetChild on the empty document gives an empty node, which can be asked further and
        // answers with empty text.
        EXPECT_EQ(document.GetChild("GameFlow").GetChildContent("Screen"), "");
        TXmlNode child;
        EXPECT_FALSE(document.GetNextChild("", &child));
    }
}

TEST(XmlNode, ReadsChildrenContentAndAttributes) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "settings.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- comment -->\n"
                      "<settings kind=\"game\">\n  <HintCount>5</HintCount>\n  <Language></Language>\n"
                      "  <Title>Caf\xC3\xA9 &amp; bar</Title>\n  <Spaced> kept </Spaced>\n</settings>\n");
    TXmlNode document;
    // The file was written as settings.xml, so file names are matched without regard to case,
    // unlike element names.
    ASSERT_TRUE(document.ParseFile("SETTINGS.xml"));
    EXPECT_TRUE(document.HasChildren());
    // The document node has no name of its own. The root element is its child.
    EXPECT_EQ(document.GetName(), "");
    const TXmlNode settings = document.GetChild("settings");
    EXPECT_EQ(settings.GetName(), "settings");
    EXPECT_EQ(settings.GetAttribute("kind"), "game");
    EXPECT_EQ(settings.GetAttribute("missing"), "");
    EXPECT_EQ(settings.GetChildContent("HintCount").to_int(), 5);
    EXPECT_EQ(settings.GetChildContent("Language"), "");
    // The entity is decoded to a plain ampersand, and the two UTF-8 bytes of the accented letter
    // pass through unchanged.
    EXPECT_EQ(settings.GetChildContent("Title"), "Caf\xC3\xA9 & bar");
    EXPECT_EQ(settings.GetChildContent("Spaced"), " kept ");
    EXPECT_EQ(settings.GetChildContent("hintcount"), "") << "element names are case-sensitive";
    // HintCount holds only text, and text does not count as a child.
    EXPECT_FALSE(settings.GetChild("HintCount").HasChildren());
}

TEST(XmlNode, IterationVisitsMatchingElementsInOrderAndRestartsOnReset) {
    TempFolder folder;
    // The loose text and the comment between the elements must not turn up in the walk.
    TempFolder::Write(folder.data() / "gameflow.xml",
                      "<GameFlow><Screen>1</Screen>text<Other>x</Other><!-- c --><Screen>2</Screen>"
                      "<Screen>3</Screen></GameFlow>");
    TXmlNode document;
    ASSERT_TRUE(document.ParseFile("gameflow.xml"));
    TXmlNode flow = document.GetChild("GameFlow");
    EXPECT_EQ(names(flow, "Screen"), (std::vector<std::string>{"Screen=1", "Screen=2", "Screen=3"}));

    flow.ResetChildren();
    TXmlNode child;
    ASSERT_TRUE(flow.GetNextChild("", &child));
    EXPECT_EQ(child.GetContent(), "1");
    ASSERT_TRUE(flow.GetNextChild("", &child));
    EXPECT_EQ(child.GetName(), "Other");
    // The filter may change from call to call. The search goes on from the current position, just
    // after Other, so it finds the second Screen.
    ASSERT_TRUE(flow.GetNextChild("Screen", &child));
    EXPECT_EQ(child.GetContent(), "2");

    const TXmlNode copy = flow;  // a copy carries its own position
    // The copy stands after the second Screen, so only the third is left for it.
    EXPECT_EQ(names(copy, "Screen"), (std::vector<std::string>{"Screen=3"}));
    // Looking for a name that is not there runs to the end, so the next call misses the third
    // Screen although it was never visited.
    EXPECT_FALSE(flow.GetNextChild("Missing", &child));
    EXPECT_FALSE(flow.GetNextChild("Screen", &child)) << "a failed search ends the iteration";

    flow.ResetChildren();
    EXPECT_EQ(names(flow, "Screen").size(), 3u);
}

TEST(XmlNode, NodesKeepTheirDocumentAlive) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "level.xml", "<Level><LevelTime>60000</LevelTime></Level>");
    TXmlNode level;
    {
        TXmlNode document;
        ASSERT_TRUE(document.ParseFile("level.xml"));
        // The document is destroyed at the end of this scope, so the element alone must keep the
        // parsed data alive.
        level = document.GetChild("Level");
    }
    EXPECT_EQ(level.GetChildContent("LevelTime"), "60000");
    TXmlNode reused;
    ASSERT_TRUE(reused.ParseFile("level.xml"));
    testing::internal::CaptureStderr();
    // The node already holds level.xml, and a failed parse must clear it instead of keeping the
    // old content.
    EXPECT_FALSE(reused.ParseFile("missing.xml"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(reused.HasChildren()) << "a failed parse leaves nothing of the previous document";
}
