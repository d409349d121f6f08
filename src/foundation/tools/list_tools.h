#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// The two questions that rules keep asking of the tables' lists.
namespace Tools {

template <class List, class Value>
bool Has(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The addresses of the rows that pass the test, in their order.
template <class Row, class Test>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Test test)
{
    std::vector<const Row*> passed;
    for (const Row& row : rows) {
        if (test(row))
            passed.push_back(&row);
    }
    return passed;
}

} // namespace Tools
