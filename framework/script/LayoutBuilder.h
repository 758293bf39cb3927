#pragma once
// Builds windows from the layout a screen script returns: a tree of
// Window{...} tables (data/README.md, "Screen scripts and the layout API").
//
// Each window is made by its type's creation function, placed in its
// parent, named, positioned and given its command, then Init(style); then
// its children are built in order; then PostChildrenInit(style). A wrong
// entry is reported on stderr as "file:line: message" (the line of its
// Window{...}) and left out, or the wrong field ignored; the rest builds.
#include "framework/core/Str.h"

#include <memory>
#include <string>

struct lua_State;
class TModalWindow;
class TWindow;

class TLayoutBuilder {
public:
    TLayoutBuilder(lua_State* L, const str& file) : state_(L), file_(file) {}

    // The modal window described by the table at `index`, to be opened over
    // `under`; null when the description is not of a modal window.
    std::unique_ptr<TModalWindow> BuildScreen(int index, TModalWindow* under);

    // The light userdata key under which Window{...} records where it was
    // called ("file:line").
    static void* WhereKey();

private:
    // Builds the entry and its children; `parent` null for the screen's top
    // window, which is then returned unowned.
    TWindow* Build(int index, TWindow* parent, TModalWindow* under);
    std::string WhereOf(int index) const;
    void Report(const std::string& where, const std::string& message) const;

    lua_State* state_;
    str file_;
};
