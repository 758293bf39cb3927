#pragma once
// A test driver: a Lua script in a Lua state of its own (never the game's),
// run as a coroutine that the frame loop resumes once per frame, before that
// frame's events are delivered. Its functions are bound in
// TestDriverBinding.cpp; `require` finds Lua modules in the script's own
// folder only.
#include "framework/platform/DriverHost.h"

#include <filesystem>
#include <optional>
#include <string>

struct lua_State;

class TestDriver {
public:
    enum class EState { kRunning, kFinished, kFailed };

    explicit TestDriver(TDriverHost& host);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // Loads the script; a script that does not compile fails the driver.
    void Load(const std::filesystem::path& script);
    // Lets the script run until it waits for the next frame, returns or fails.
    void RunFrame();

    EState GetState() const { return state_; }
    // The reason of a failure: the script's fail text or the Lua error, with
    // the script's stack.
    const std::string& GetFailure() const { return failure_; }

    TDriverHost& GetHost() { return host_; }
    // fail(text): the run fails even if the script catches the error.
    void RecordFailure(const std::string& text) { failText_ = text; }

private:
    void fail(const std::string& message);

    TDriverHost& host_;
    lua_State* lua_ = nullptr;
    lua_State* thread_ = nullptr;
    EState state_ = EState::kRunning;
    std::optional<std::string> failText_;
    std::string failure_;
};
