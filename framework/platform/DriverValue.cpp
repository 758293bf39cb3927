/*
 * Reading a script value under the wrong kind, or under a missing key, yields a reference to a
 * function-local static neutral object, so lookups can be chained without checks and the reference
 * stays valid.
 */
#include "framework/platform/DriverValue.h"

namespace {
const TDriverValue& nilValue() {
    static const TDriverValue value;
    return value;
}
}  // namespace

TDriverValue TDriverValue::MakeTable(Table fields) {
    TDriverValue value;
    value.kind_ = kTable;
    value.table_ = std::move(fields);
    return value;
}

const std::string& TDriverValue::AsString() const {
    static const std::string empty;
    return kind_ == kString ? string_ : empty;
}

const TDriverValue::List& TDriverValue::AsList() const {
    static const List empty;
    return kind_ == kList ? list_ : empty;
}

const TDriverValue::Table& TDriverValue::AsTable() const {
    static const Table empty;
    return kind_ == kTable ? table_ : empty;
}

const TDriverValue& TDriverValue::operator[](const std::string& key) const {
    // A linear search in field order, so with duplicate keys the first one wins: a=1, a=2 gives 1.
    for (const auto& [name, value] : AsTable()) {
        if (name == key) return value;
    }
    return nilValue();
}

bool TDriverValue::operator==(const TDriverValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case kNil: return true;
        case kBool: return bool_ == other.bool_;
        case kNumber: return number_ == other.number_;
        case kString: return string_ == other.string_;
        case kList: return list_ == other.list_;
        // Field order counts: a=1, b=2 and b=2, a=1 compare unequal.
        case kTable: return table_ == other.table_;
    }
    return false;
}
