/*
 * Checks the script host: running files and texts, passing globals both ways, reporting errors,
 * stopping endless loops and limiting what a script can reach. The fixture gives each test its own
 * TScript, with the layout fixtures as the only data folder. Tests run Lua text and then read the
 * globals it set, or use ErrorsOf to look at what was written on stderr. Several failures are
 * followed by a working call on the same state, since one bad script must not spoil the next.
 */
#include "framework/script/Script.h"

#include "framework/core/DataPaths.h"

#include <BuildConfig.h>
#include <gtest/gtest.h>

namespace {
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override { DataPaths::SetDataRoots({UMBRAVALE_TEST_FIXTURES_DIR "/layout"}); }

    // Runs the text and returns what it wrote on stderr.
    std::string ErrorsOf(const std::string& text, bool expectedResult = false) {
        testing::internal::CaptureStderr();
        // A failure is expected unless the caller says otherwise, because most texts passed here
        // are meant to fail.
        EXPECT_EQ(script_.DoLuaString(text.c_str()), expectedResult) << text;
        return testing::internal::GetCapturedStderr();
    }

    TScript script_;
};
}  // namespace

TEST_F(ScriptTest, RunsDataFilesAndTexts) {
    EXPECT_TRUE(script_.RunScript("HiddenObject/script/helper.lua"));
    EXPECT_EQ(script_.GetGlobalNumber("helperLoaded"), 1);
    EXPECT_TRUE(script_.RunScript("hiddenobject/SCRIPT/helper.lua"));  // names ignore case
    // The helper counts its own runs, so 2 shows that RunScript ran the file again and did not
    // reuse the first result.
    EXPECT_EQ(script_.GetGlobalNumber("helperLoaded"), 2);
    EXPECT_TRUE(script_.DoLuaString("answer = 6 * 7; name = 'Ada'; on = answer > 40", -1, 0));
    EXPECT_EQ(script_.GetGlobalNumber("answer"), 42);
    EXPECT_EQ(script_.GetGlobalString("name"), "Ada");
    // A number can be read as a string, here "42", but a string that is no number, such as 'Ada',
    // reads as 0.
    EXPECT_EQ(script_.GetGlobalString("answer"), "42");
    EXPECT_TRUE(script_.GetGlobalBool("on"));
    EXPECT_EQ(script_.GetGlobalNumber("name"), 0);
    EXPECT_EQ(script_.GetGlobalString("missing"), "");

    script_.SetGlobalNumber("curuser", 3);
    script_.SetGlobalString("language", "fr");
    script_.SetGlobalBool("timeless", true);
    EXPECT_TRUE(script_.DoLuaString("ok = curuser == 3 and language == 'fr' and timeless == true"));
    EXPECT_TRUE(script_.GetGlobalBool("ok"));
    // The length 5 ends the text before the semicolon, so y is never set and reads as 0.
    EXPECT_TRUE(script_.DoLuaString("x = 1; y = 2", 5, 0));  // only "x = 1"
    EXPECT_EQ(script_.GetGlobalNumber("y"), 0);
}

TEST_F(ScriptTest, ErrorsNameFileAndLineAndTheStateGoesOn) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(script_.RunScript("HiddenObject/script/fails.lua"));
    const std::string runtime = testing::internal::GetCapturedStderr();
    EXPECT_NE(runtime.find("HiddenObject/script/fails.lua:3: attempt to call a nil value (global "
                           "'undefinedFunction')"),
              std::string::npos)
        << runtime;
    EXPECT_NE(runtime.find("fails.lua:5: in main chunk"), std::string::npos) << runtime;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(script_.RunScript("HiddenObject/script/absent.lua"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("HiddenObject/script/absent.lua"), std::string::npos);

    // A text has no file name, so Lua names the chunk after its source.
    EXPECT_NE(ErrorsOf("x = = 1").find("[string \"x = = 1\"]:1:"), std::string::npos);
    EXPECT_NE(ErrorsOf("\n\nerror('boom')").find(":3: boom"), std::string::npos);
    EXPECT_NE(ErrorsOf("error({})").find("error object is a table value"), std::string::npos);
    EXPECT_EQ(ErrorsOf("recovered = true", true), "");
    EXPECT_TRUE(script_.GetGlobalBool("recovered"));
}

TEST_F(ScriptTest, AnEndlessLoopIsStoppedAndTheStateGoesOn) {
    EXPECT_NE(ErrorsOf("while true do end").find("ran too long"), std::string::npos);
    // A caught stop does not leave the next call short of its budget.
    EXPECT_EQ(ErrorsOf("for i = 1, 1000000 do end done = true", true), "");
    EXPECT_TRUE(script_.GetGlobalBool("done"));
}

TEST_F(ScriptTest, ScriptsReachOnlyTheGameData) {
    const char* const absent[] = {"io", "os.execute", "os.exit", "os.getenv", "os.remove", "package.loadlib",
                                  "debug.getinfo", "debug.sethook"};
    for (const char* name : absent) {
        // For a dotted name the table itself must still exist: indexing a nil "os" would raise an
        // error and fail the run. Only the listed members may be gone.
        EXPECT_TRUE(script_.DoLuaString(std::string("gone = (") + name + ") == nil")) << name;
        EXPECT_TRUE(script_.GetGlobalBool("gone")) << name;
    }
    EXPECT_TRUE(script_.DoLuaString(
        "t = type(os.time()) == 'number' and type(string.format) == 'function' and type(debug.traceback) == 'function'"));
    EXPECT_TRUE(script_.GetGlobalBool("t"));

    EXPECT_TRUE(script_.DoLuaString("via_dofile = dofile('HiddenObject/script/helper.lua')"));
    EXPECT_EQ(script_.GetGlobalString("via_dofile"), "helper");
    // The dots of a module name stand for folders, so this loads the same helper.lua as the dofile
    // above.
    EXPECT_TRUE(script_.DoLuaString("via_require = require('HiddenObject.script.helper')"));
    EXPECT_EQ(script_.GetGlobalString("via_require"), "helper");

    EXPECT_NE(ErrorsOf("dofile('/etc/passwd')").find("no such file in the game data"), std::string::npos);
    // This path leads back to a file that does exist, so it is refused for leaving the data folder
    // and not for a missing file.
    EXPECT_NE(ErrorsOf("dofile('../layout/HiddenObject/script/helper.lua')").find("no such file"), std::string::npos);
    EXPECT_NE(ErrorsOf("require('socket.core')").find("module 'socket.core' not found"), std::string::npos);
    // string.dump yields a precompiled chunk. Its refusal comes as nil and a message from load,
    // not as a raised error.
    EXPECT_TRUE(script_.DoLuaString(
        "local f, err = load(string.dump(function() return 1 end)); binary_refused = f == nil and err ~= nil"));
    EXPECT_TRUE(script_.GetGlobalBool("binary_refused"));
    // The second load passes its own table as environment, so x is 2 there whatever the global x
    // holds.
    EXPECT_TRUE(script_.DoLuaString("text_loaded = load('return 5')() == 5 and load('return x', 'c', 't', {x = 2})() == 2"));
    EXPECT_TRUE(script_.GetGlobalBool("text_loaded"));
}
