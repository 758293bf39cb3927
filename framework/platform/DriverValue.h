#pragma once
// A value passed between a test driver script and the game's named queries:
// nil, a boolean, a number, a string, a list or a table with string keys.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TDriverValue {
public:
    enum EKind { kNil, kBool, kNumber, kString, kList, kTable };
    using List = std::vector<TDriverValue>;
    using Table = std::vector<std::pair<std::string, TDriverValue>>;

    TDriverValue() = default;
    TDriverValue(bool value) : kind_(kBool), bool_(value) {}
    // Any number (int, unsigned, float, ...), held as a double.
    template <typename Number,
              typename = std::enable_if_t<std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>>>
    TDriverValue(Number value) : kind_(kNumber), number_(static_cast<double>(value)) {}
    TDriverValue(const char* value) : kind_(kString), string_(value ? value : "") {}
    TDriverValue(std::string value) : kind_(kString), string_(std::move(value)) {}
    TDriverValue(List value) : kind_(kList), list_(std::move(value)) {}
    // A table keeps its fields in the order given.
    static TDriverValue MakeTable(Table fields);

    EKind Kind() const { return kind_; }
    bool IsNil() const { return kind_ == kNil; }
    // Each accessor gives the neutral value (false, 0, "", empty) for a
    // value of another kind.
    bool AsBool() const { return kind_ == kBool && bool_; }
    double AsNumber() const { return kind_ == kNumber ? number_ : 0; }
    const std::string& AsString() const;
    const List& AsList() const;
    const Table& AsTable() const;
    // The field of a table with that key, or nil.
    const TDriverValue& operator[](const std::string& key) const;

    bool operator==(const TDriverValue& other) const;

private:
    EKind kind_ = kNil;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    List list_;
    Table table_;
};

// A named query the game offers to test drivers.
using TDriverQuery = std::function<TDriverValue(const std::vector<TDriverValue>& arguments)>;
