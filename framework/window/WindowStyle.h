#pragma once
// The style values a screen script gives a window (the `style` table of its
// layout entry). Each getter converts where that makes sense and otherwise
// gives the caller's default: a number stored as text, a number read as a
// bool (non-zero), a number read as text.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

#include <map>
#include <variant>

class TWindowStyle {
public:
    float GetNumber(const str& key, float fallback = 0) const;
    // Truncated toward zero.
    int GetInt(const str& key, int fallback = 0) const;
    bool GetBool(const str& key, bool fallback = false) const;
    str GetString(const str& key, const str& fallback = "") const;
    TColor GetColor(const str& key, const TColor& fallback = TColor(0, 0, 0, 1)) const;
    bool Has(const str& key) const { return values_.count(key) != 0; }
    // Where the values were written ("file:line" of a layout entry), for
    // windows that report a value they refuse; "" when unknown.
    const str& GetSource() const { return source_; }
    void SetSource(const str& source) { source_ = source; }

    void SetNumber(const str& key, double value) { values_[key] = value; }
    void SetBool(const str& key, bool value) { values_[key] = value; }
    void SetString(const str& key, const str& value) { values_[key] = value; }
    void SetColor(const str& key, const TColor& value) { values_[key] = value; }

private:
    typedef std::variant<double, bool, str, TColor> Value;
    const Value* Find(const str& key) const;

    std::map<str, Value> values_;
    str source_;
};
