#pragma once
// A Lua value kept alive from C++ (a button's command function, say): a
// reference in the state's registry, released with the object.
struct lua_State;

class TLuaRef {
public:
    TLuaRef() = default;
    // Refers to the value at `index` of the stack (the stack is unchanged).
    TLuaRef(lua_State* L, int index);
    ~TLuaRef();
    TLuaRef(const TLuaRef&) = delete;
    TLuaRef& operator=(const TLuaRef&) = delete;
    TLuaRef(TLuaRef&& other) noexcept;
    TLuaRef& operator=(TLuaRef&& other) noexcept;

    bool IsSet() const { return state_ != nullptr; }
    void Push() const;
    // Calls the value with no arguments; errors are reported (see
    // ProtectedCall.h) and give false.
    bool Call() const;

private:
    void Release();

    lua_State* state_ = nullptr;
    int ref_ = 0;
};
