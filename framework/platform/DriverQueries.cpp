/*
 * Keeps one process-wide map from names to callables. Registering adds or overwrites an entry, and
 * running looks one up and calls it; an entry holding an empty callable counts as missing, so it
 * is never invoked.
 */
#include "framework/platform/DriverQueries.h"

DriverQueries& DriverQueries::GetInstance() {
    static DriverQueries instance;
    return instance;
}

void DriverQueries::Register(const std::string& name, TDriverQuery query) {
    queries_[name] = std::move(query);
}

void DriverQueries::Unregister(const std::string& name) { queries_.erase(name); }

std::optional<TDriverValue> DriverQueries::Run(const std::string& name,
                                               const std::vector<TDriverValue>& arguments) const {
    const auto found = queries_.find(name);
    if (found == queries_.end() || !found->second) return std::nullopt;
    // Copied so that a query may re-register itself while it runs.
    const TDriverQuery query = found->second;
    return query(arguments);
}
