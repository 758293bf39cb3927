/*
 * Gives the window tests their common parts: a child window whose answers a test can choose,
 * helpers that build and place windows, and a fixture that resets the manager. The probe's event
 * callbacks go through Record, which logs a name, runs the onCall hook and hands back the chosen
 * answer. A test can so steer the routing beforehand and read the result with Count afterwards.
 */
#pragma once
// A window that records the callbacks it gets, and windows built in code for
// the window tests. Every test starts with a fresh window manager.
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowClass.h"
#include "framework/window/WindowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class ProbeWindow : public TWindow {
public:
    ~ProbeWindow() override {
        // The members are still alive in the destructor's body, so the hook can run here and tell
        // a test exactly when the probe goes.
        if (onDestroy) onDestroy();
    }
    WINDOW_CLASS(ProbeWindow, TWindow)

    bool OnMouseDown(const TPoint&) override { return Record("down", consumesMouse); }
    bool OnMouseUp(const TPoint&) override { return Record("up", consumesMouse); }
    bool OnMouseMove(const TPoint&) override { return Record("move", consumesMouse); }
    void OnMouseLeave() override { Record("leave", false); }
    bool OnKeyDown(char key, unsigned) override { return Record(std::string("key ") + key, consumesKeys); }
    bool OnChar(char c) override { return Record(std::string("char ") + c, consumesKeys); }
    bool CanAcceptFocus() const override { return takesFocus; }
    void OnSetFocus(TWindow*) override { Record("setfocus", false); }
    void OnKillFocus(TWindow*) override { Record("killfocus", false); }
    void OnParentModalPopped() override { Record("popped", false); }
    bool OnTaskAnimate() override {
        // Recorded before onAnimate runs, so the call is in the log even when that hook closes the
        // probe's own modal.
        Record("animate", false);
        if (onAnimate) onAnimate();
        return false;
    }

    // The log entry comes before the hook, so a hook that counts calls already sees the current
    // one. `result` is passed through untouched.
    bool Record(const std::string& what, bool result) {
        calls.push_back(what);
        if (onCall) onCall(what);
        return result;
    }
    int Count(const std::string& what) const {
        int n = 0;
        // Adds 1 for an exact match only: "key" does not count a logged "key a".
        for (const auto& call : calls) n += call == what;
        return n;
    }

    bool consumesMouse = true;
    bool consumesKeys = true;
    bool takesFocus = false;
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
    std::function<void()> onAnimate;
    std::function<void()> onDestroy;
};

// A child of `parent` placed at `rect` (parent coordinates).
template <typename T = ProbeWindow>
T* AddChild(TWindow* parent, const char* name, const TRect& rect) {
    auto* child = new T;
    child->SetName(name);
    child->SetWindowPos(rect);
    // From here the parent owns the child. The returned pointer is for use by the test and is no
    // longer valid once the parent is destroyed.
    parent->AdoptChild(child);
    return child;
}

// The modal belongs to nobody until the caller pushes it. The default rectangle fills the 800 x
// 600 screen.
inline TModalWindow* MakeModal(const char* name, const TRect& rect = TRect(0, 0, 800, 600)) {
    auto* modal = new TModalWindow;
    modal->SetName(name);
    modal->SetWindowPos(rect);
    return modal;
}

class WindowTest : public ::testing::Test {
protected:
    // Resetting before the test as well as after it keeps out anything left by code that used the
    // manager in between.
    void SetUp() override { TWindowManager::DestroyInstance(); }
    void TearDown() override { TWindowManager::DestroyInstance(); }
    // Looks the instance up on each call, because a stored reference would dangle after
    // DestroyInstance.
    TWindowManager& Manager() { return *TWindowManager::GetInstance(); }
};
