/*
 * Tests reading and writing through TFile and the C-style qm_ functions. Reads take game data or
 * player files; writes go to "common:" names alone, and the new contents replace the old file at
 * Close and not before. A crash in the middle of a write therefore leaves the old file whole. Text
 * mode turns CR LF into LF, which qm_gets builds on when it splits lines.
 */
#include "framework/core/File.h"
#include "framework/core/QmFile.h"

#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {
std::string readAll(const char* name, int mode) {
    TFile file;
    // The marker keeps a file that can't be opened apart from an empty one.
    if (!file.Open(name, mode)) return "<not open>";
    // Asks for 16 bytes more than the file holds, so Read has to stop at the end by itself; the
    // resize then cuts the text to the count returned, which is smaller still in text mode.
    std::string text(file.GetSize() + 16, '\0');
    text.resize(file.Read(text.data(), text.size()));
    return text;
}

bool writeAll(const char* name, const std::string& text) {
    TFile file;
    // Close belongs to the result because it is the step that commits the file; a write that is
    // not closed has not succeeded.
    return file.Open(name, TFile::kWrite) && file.Write(text.data(), text.size()) && file.Close();
}
}  // namespace

TEST(File, WriteCreatesThePlayerFolderAndReadsBack) {
    TempFolder folder;
    ASSERT_TRUE(writeAll("common:highscores.txt", std::string(192, '\x01')));
    EXPECT_EQ(TempFolder::Read(folder.home() / "common" / "highscores.txt"), std::string(192, '\x01'));
    TFile file;
    ASSERT_TRUE(file.Open("common:highscores.txt", TFile::kReadBinary));
    EXPECT_EQ(file.GetSize(), 192u);
}

TEST(File, TargetKeepsItsOldContentsUntilCloseCommits) {
    TempFolder folder;
    ASSERT_TRUE(writeAll("common:scores", "old"));
    {
        TFile file;
        ASSERT_TRUE(file.Open("common:scores", TFile::kWrite));
        ASSERT_TRUE(file.Write("new contents", 12));
        // A second TFile reads the name while the first is still writing, and must see the old
        // text.
        EXPECT_EQ(readAll("common:scores", TFile::kReadBinary), "old");
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(readAll("common:scores", TFile::kReadBinary), "new contents");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.home() / "common"))
        left.push_back(entry.path().filename().string());
    // Listing the folder catches leftovers under whatever name the unfinished contents had.
    EXPECT_EQ(left, std::vector<std::string>{"scores"}) << "no temporary file stays behind";
}

TEST(File, ProcessDyingMidWriteLeavesTheOldFile) {
    TempFolder folder;
    ASSERT_TRUE(writeAll("common:scores", "old"));
    // The write happens in a child process so that it can end abruptly without ending the test.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // On the heap, so no destructor can close or clean up the file; _exit also skips exit
        // handlers and the flushing of buffers.
        auto* file = new TFile;  // never closed: the process ends mid-write
        file->Open("common:scores", TFile::kWrite);
        file->Write("torn", 4);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has been waited for, so this reads the final state: the old contents and not the
    // torn ones.
    EXPECT_EQ(readAll("common:scores", TFile::kReadBinary), "old");
}

TEST(File, WritingIntoTheGameDataFolderIsRefused) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "settings.xml", "game data");
    // Two names without the prefix, one that climbs out of the common folder and one that is empty
    // after the prefix; opening must fail before anything is created.
    for (const char* name : {"settings.xml", "new.txt", "common:../escape.txt", "common:"}) {
        TFile file;
        EXPECT_FALSE(file.Open(name, TFile::kWrite)) << name;
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ(TempFolder::Read(folder.data() / "settings.xml"), "game data");
    EXPECT_FALSE(std::filesystem::exists(folder.data() / "new.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.home() / "escape.txt"));
}

TEST(File, ReadingMissingFilesAndFoldersFails) {
    TempFolder folder;
    std::filesystem::create_directories(folder.data() / "HiddenObject");
    TFile file;
    EXPECT_FALSE(file.Open("missing.txt", TFile::kReadBinary));
    EXPECT_FALSE(file.Open("HiddenObject", TFile::kReadBinary));
    EXPECT_FALSE(file.Open("common:missing.txt", TFile::kReadBinary));
    EXPECT_FALSE(file.Open("settings.xml", 7));
    char buffer[4];
    // After the failed opens the object holds no file: Read gives 0 bytes, and Write and Close
    // report failure instead of crashing.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_FALSE(file.Close());
}

// Only a CR directly before an LF is dropped; the lone CR between b and c stays. Binary mode
// changes nothing.
TEST(File, TextModeReadsCrLfAsLf) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "credits.txt", "a\r\nb\rc\r\n\r\n");
    EXPECT_EQ(readAll("credits.txt", TFile::kReadText), "a\nb\rc\n\n");
    EXPECT_EQ(readAll("credits.txt", TFile::kReadBinary), "a\r\nb\rc\r\n\r\n");
}

TEST(QmFile, GetsFollowsFgets) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "Credits" / "credits.txt", "Title\r\n|right\n123456789\nlast");
    qm_file* file = qm_open("credits/CREDITS.txt", 1);
    ASSERT_NE(file, nullptr);
    // Room for 5 characters and the closing zero, so longer lines come in pieces: "123456789" and
    // its newline give "12345" and "6789\n". "Title" fills the buffer exactly, which leaves its
    // newline for a call of its own.
    char buffer[6];
    std::vector<std::string> lines;
    while (qm_gets(file, buffer, sizeof buffer)) lines.emplace_back(buffer);
    const std::vector<std::string> expected{"Title", "\n", "|righ", "t\n", "12345", "6789\n", "last"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(qm_close(file), 0);
    EXPECT_EQ(qm_open("credits/missing.txt", 1), nullptr);
    // Closing a null file counts as success, so callers may close without checking.
    EXPECT_EQ(qm_close(nullptr), 0);
}
