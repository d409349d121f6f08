#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/table_buffer.h"

namespace cfg {

/// Throws `Engine::KeyNotFoundError`.
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowMissingKey(double key);
/// Throws `TableFormatError`.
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
        // The count is not trusted with a reservation: a damaged one runs into the end of the file instead.
        for (int left = buffer.ReadSize(); left > 0; --left)
            DataList.push_back(Row::Deserialize(buffer));
        for (const Row& row : DataList) {
            if (!DataMap.emplace(KeyOf(row), &row).second)
                ThrowDuplicateKey(KeyOf(row));
        }
    }

    static const Key& KeyOf(const Row& row) { return row.*KeyField; }

    /// Null when there is no such row.
    const Row* GetOrDefault(KeyView key) const
    {
        const auto found = DataMap.find(key);
        return found == DataMap.end() ? nullptr : found->second;
    }

    /// Throws `Engine::KeyNotFoundError` when there is no such row.
    const Row& Get(KeyView key) const
    {
        const Row* row = GetOrDefault(key);
        if (!row)
            ThrowMissingKey(key);
        return *row;
    }

    const Row& operator[](KeyView key) const { return Get(key); }

    std::vector<Row> DataList;
    std::map<Key, const Row*, std::less<>> DataMap;
};

} // namespace cfg
