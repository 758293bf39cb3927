/*
 * Checks how the program picks its data folders and its home folder. Each test lays out a scratch
 * tree, describes a build in it and fills a made-up environment. It then resolves the folders and
 * compares the result or the error. The order of precedence is tested by adding one stronger
 * source at a time.
 */
#include "framework/platform/GameFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("umbravale-folders-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "source");
        fs::create_directories(root / "generated");
        fs::create_directories(root / "chosen");
        fs::create_directories(root / "build");
        fs::create_directories(root / "prefix" / "games");
        // The executable lies directly in the build folder. The relative path leads from there to
        // share/umbravale/data under the root, which does not exist yet, so the build tree's own
        // data is used.
        build = {root / "build" / "umbravale", "../share/umbravale/data", root / "build", root / "source",
                 root / "generated"};
        // Points HOME into the scratch tree, because resolving creates the home folder.
        environment["HOME"] = (root / "user").string();
    }
    void TearDown() override { fs::remove_all(root); }

    GameFoldersResult resolve(const LaunchOptions& options = {}) {
        // Variables are looked up in the map and not in the real environment, so the user's own
        // settings cannot change a result. A name that is not in the map counts as unset.
        return ResolveGameFolders(options, build, [this](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end()) return std::nullopt;
            return found->second;
        });
    }

    fs::path root;
    BuildDataFolders build;
    std::map<std::string, std::string> environment;
};
}  // namespace

TEST_F(GameFoldersTest, BuildTreeSearchesGeneratedDataBeforeSource) {
    const auto result = resolve();
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.folders.dataRoots, (std::vector<fs::path>{root / "generated", root / "source"}));
}

TEST_F(GameFoldersTest, InstalledProgramReadsTheDataBesideIt) {
    const fs::path installed = root / "prefix" / "share" / "umbravale" / "data";
    fs::create_directories(installed);
    // From prefix/games the relative path leads to prefix/share/umbravale/data, the folder just
    // created.
    build.executable = root / "prefix" / "games" / "umbravale";
    const auto result = resolve();
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.folders.dataRoots, std::vector<fs::path>{installed});
}

// A program copied out of its build tree or installed without its data must
// not fall back on the tree it was built from.
TEST_F(GameFoldersTest, ProgramOutsideItsBuildTreeNeverReadsIt) {
    // The second path is below the build folder but not directly in it, and that is not enough to
    // use the build's data.
    for (const fs::path& executable : {root / "prefix" / "games" / "umbravale", root / "build" / "sub" / "umbravale"}) {
        build.executable = executable;
        const auto result = resolve();
        EXPECT_TRUE(result.folders.dataRoots.empty()) << executable;
        // Folds the "..", so build/sub/../share/umbravale/data is looked for in the error as
        // build/share/umbravale/data.
        const fs::path lookedIn = (executable.parent_path() / build.besideExecutable).lexically_normal();
        EXPECT_NE(result.error.find(lookedIn.string()), std::string::npos)
            << "the error names the folder looked in: " << result.error;
    }
    // Without a known executable there is no folder to name, so the error points to the option.
    build.executable.clear();
    EXPECT_NE(resolve().error.find("--data"), std::string::npos);
}

TEST_F(GameFoldersTest, DataFolderPrecedence) {
    // Data beside the executable wins even over the build tree it runs from.
    fs::create_directories(root / "share" / "umbravale" / "data");
    EXPECT_EQ(resolve().folders.dataRoots, std::vector<fs::path>{root / "share" / "umbravale" / "data"});

    environment["UMBRAVALE_DATA"] = (root / "source").string();
    EXPECT_EQ(resolve().folders.dataRoots, std::vector<fs::path>{root / "source"});

    LaunchOptions options;
    // The variable is still set here, so the option has to outrank it. Folders given by option
    // replace the others and keep their order.
    options.dataDirs = {(root / "chosen").string()};
    EXPECT_EQ(resolve(options).folders.dataRoots, std::vector<fs::path>{root / "chosen"});

    fs::create_directories(root / "under");
    options.dataDirs = {(root / "chosen").string(), (root / "under").string()};
    EXPECT_EQ(resolve(options).folders.dataRoots, (std::vector<fs::path>{root / "chosen", root / "under"}));
}

TEST_F(GameFoldersTest, MissingDataFolderIsRefused) {
    LaunchOptions options;
    options.dataDirs = {(root / "nowhere").string()};
    EXPECT_NE(resolve(options).error.find("--data"), std::string::npos);

    // A bad folder does not fall through to the next source; the error names the setting that was
    // wrong.
    environment["UMBRAVALE_DATA"] = (root / "nowhere").string();
    EXPECT_NE(resolve().error.find("UMBRAVALE_DATA"), std::string::npos);
}

TEST_F(GameFoldersTest, HomeFolderPrecedenceAndCreation) {
    EXPECT_EQ(resolve().folders.home, root / "user" / ".local" / "share" / "umbravale");
    EXPECT_TRUE(fs::is_directory(root / "user" / ".local" / "share" / "umbravale"));

    // A relative XDG_DATA_HOME is passed over, and the folder under HOME is used again.
    environment["XDG_DATA_HOME"] = "relative/ignored";
    EXPECT_EQ(resolve().folders.home, root / "user" / ".local" / "share" / "umbravale");

    environment["XDG_DATA_HOME"] = (root / "xdg").string();
    EXPECT_EQ(resolve().folders.home, root / "xdg" / "umbravale");

    // This folder is taken as it is, while XDG_DATA_HOME had "umbravale" added to it.
    environment["UMBRAVALE_HOME"] = (root / "env-home").string();
    EXPECT_EQ(resolve().folders.home, root / "env-home");

    LaunchOptions options;
    options.homeDir = (root / "option-home").string();
    EXPECT_EQ(resolve(options).folders.home, root / "option-home");
}

TEST_F(GameFoldersTest, HomeThatCannotBeCreatedIsRefused) {
    fs::create_directories(root / "blocked");
    { std::ofstream(root / "blocked" / "file") << "x"; }
    LaunchOptions options;
    // One part of this path is a plain file, so no folder can be created below it.
    options.homeDir = (root / "blocked" / "file" / "home").string();
    EXPECT_NE(resolve(options).error.find("--home"), std::string::npos);
}
