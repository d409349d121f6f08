#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/table_buffer.h"
#include "engine/core/describe.h"
#include "engine/core/slot_map.h"

namespace cfg {

class Tables;

/// Walks a record and the records it nests. A record that refers to rows of other tables would overload it to find
/// them; none does yet.
template <class Record>
void ResolveRef(Record& record, const Tables& tables)
{
    if constexpr (Engine::Described<Record>) {
        Record::VisitFields(record, [&](std::string_view, auto& field) { ResolveRef(field, tables); });
    } else if constexpr (requires { record.begin(), record.end(); } &&
                         !std::is_convertible_v<Record, std::string_view>) {
        for (auto& element : record)
            ResolveRef(element, tables);
    }
}

/// Throws `Engine::KeyNotFoundError`.
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowMissingKey(double key);
/// Throws `DuplicateKeyError`.
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(double key);

/// The rows of one table file, in file order and by key. Rows never change or move, so a pointer to one
/// identifies it for as long as the tables live.
template <class RowType, auto KeyField>
class Table {
public:
    using Row = RowType;
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), Row>>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    Table() = default;
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;

    explicit Table(TableBuffer& buffer)
    {
        // The count is not trusted with a reservation: a damaged one runs into the end of the file instead. A key is
        // checked as soon as its row is read, so a repeated key is reported before any damage that follows it.
        for (int left = buffer.ReadSize(); left > 0; --left) {
            const Row& row = DataList.emplace_back(Row::Deserialize(buffer));
            if (!DataMap.TryAdd(KeyOf(row), nullptr))
                ThrowDuplicateKey(KeyOf(row));
        }
        // The list has stopped growing, so its rows keep their places from here on; the map holds them in file order.
        auto listed = DataList.begin();
        for (auto& entry : DataMap)
            entry.second = &*listed++;
    }

    static const Key& KeyOf(const Row& row) { return row.*KeyField; }

    /// Null when there is no such row.
    const Row* GetOrDefault(KeyView key) const { return DataMap.GetOr(key); }

    /// Throws `Engine::KeyNotFoundError` when there is no such row.
    const Row& Get(KeyView key) const
    {
        const Row* row = GetOrDefault(key);
        if (!row)
            ThrowMissingKey(key);
        return *row;
    }

    const Row& operator[](KeyView key) const { return Get(key); }

    /// Visits every row and what it nests, where links to other tables would be made.
    void ResolveRef(const Tables& tables)
    {
        for (Row& row : DataList)
            cfg::ResolveRef(row, tables);
    }

    std::vector<Row> DataList;
    /// In file order, like the list.
    Engine::SlotMap<Key, const Row*> DataMap;
};

} // namespace cfg
