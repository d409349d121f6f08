#pragma once

#include <map>
#include <string>
#include <string_view>

namespace GAS::General {

/// The one record of a name, built by `make(name, serial)` the first time the name is met. Records never change and
/// live as long as the process, so they are passed and compared by address. Main thread only.
template <class Record, class Make>
const Record& Intern(std::string_view name, Make make)
{
    static auto& records = *new std::map<std::string, Record, std::less<>>;
    auto found = records.find(name);
    if (found == records.end())
        found = records.emplace(name, make(name, records.size())).first;
    return found->second;
}

} // namespace GAS::General
