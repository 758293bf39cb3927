#pragma once
// What makes a class a window type, declared in one line at the top of the
// class's public section:
//
//     class TButton : public TWindow {
//     public:
//         WINDOW_CLASS(TButton, TWindow)
//
// gives Create() (a new default-built instance), ClassId() (the address of
// Create: the id that window-type registration, FindChild users and
// IsKindOf go by), GetClassName() (the class's own name, spelled as in the
// code) and IsKindOf(id) (the class's own id, or any that its base accepts).
#include "framework/window/Window.h"

#include <type_traits>

#define WINDOW_CLASS(Class, Base)                                                         \
    static TWindow* Create() { return new Class; }                                        \
    static TClassId ClassId() { return &Class::Create; }                                  \
    const char* GetClassName() const override { return #Class; }                          \
    bool IsKindOf(TClassId id) const override {                                           \
        static_assert(std::is_base_of_v<Base, Class>, #Base " is not a base of " #Class); \
        return id == ClassId() || Base::IsKindOf(id);                                     \
    }
