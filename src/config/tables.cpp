#include "config/tables.h"

#include "engine/core/errors.h"

#include <fmt/format.h>

#include <cctype>

namespace cfg {

Tables::Tables(const Loader& loader)
{
    VisitFields(*this, [&]<class TableType>(std::string_view name, TableType& table) {
        const std::string fileName = TableFileName(name);
        try {
            TableBuffer buffer = loader(fileName);
            table = TableType(buffer);
        } catch (const std::exception& error) {
            throw TableFormatError(fmt::format("The table {} cannot be loaded: {}", fileName, error.what()));
        }
    });
}

std::string TableFileName(std::string_view tableName)
{
    std::string fileName = "data_";
    for (const char letter : tableName)
        fileName += static_cast<char>(std::tolower(letter));
    return fileName;
}

void ThrowMissingKey(std::string_view key)
{
    throw Engine::KeyNotFoundError(fmt::format("the table has no row '{}'", key));
}

void ThrowMissingKey(double key)
{
    ThrowMissingKey(fmt::to_string(key));
}

void ThrowDuplicateKey(std::string_view key)
{
    throw TableFormatError(fmt::format("the key '{}' occurs twice", key));
}

void ThrowDuplicateKey(double key)
{
    ThrowDuplicateKey(fmt::to_string(key));
}

} // namespace cfg
