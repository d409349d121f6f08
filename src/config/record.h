#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace cfg {

class TableBuffer;

/// The base of every table row and of the small records nested in rows. Both operations are for diagnostics.
class RecordBase {
public:
    virtual std::int32_t GetTypeId() const = 0;
    /// "{ Name:value,Name:value,}"
    virtual std::string ToString() const = 0;

protected:
    RecordBase() = default;
    RecordBase(const RecordBase&) = default;
    RecordBase& operator=(const RecordBase&) = default;
    ~RecordBase() = default;
};

/// Derives a record's operations from its `DESCRIBE_FIELDS` list, whose order is the order in the table file.
/// A new record type also needs a line in records.cpp.
template <class Self>
class Record : public RecordBase {
public:
    static Self Deserialize(TableBuffer& buffer);

    std::int32_t GetTypeId() const final;
    std::string ToString() const final;
};

using StringList = std::vector<std::string>;

} // namespace cfg
