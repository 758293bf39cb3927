#pragma once
// The game's named queries for test drivers, registered at any time.
#include "framework/platform/DriverValue.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class DriverQueries {
public:
    static DriverQueries& GetInstance();

    // A later registration under the same name replaces the earlier one.
    void Register(const std::string& name, TDriverQuery query);
    void Unregister(const std::string& name);
    // Nothing when no query has that name.
    std::optional<TDriverValue> Run(const std::string& name, const std::vector<TDriverValue>& arguments) const;

private:
    std::map<std::string, TDriverQuery> queries_;
};
