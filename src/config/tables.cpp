/*
 * Fills the tables one by one in declared order, then runs the reference pass; the errors for
 * missing and repeated keys are also thrown from here. The first failure ends construction.
 */
#include "config/tables.h"

#include "engine/core/errors.h"

#include <fmt/format.h>

#include <cctype>

namespace cfg {

Tables::Tables(const Loader& loader)
{
    VisitFields(*this, [&]<class TableType>(std::string_view name, TableType& table) {
        const std::string fileName = TableFileName(name);
        const auto named = [&](const std::exception& error) {
            return fmt::format("The table {} cannot be loaded: {}", fileName, error.what());
        };
        try {
            TableBuffer buffer = loader(fileName);
            // The move hands over the row storage itself, so the row pointers in the table's map
            // stay valid.
            table = TableType(buffer);
        } catch (const CollectionError& error) {
            throw CollectionError(named(error));
        } catch (const DuplicateKeyError& error) {
            throw DuplicateKeyError(named(error));
        } catch (const std::exception& error) {
            // Must come last, since it matches the two kinds above as well. Other failures,
            // including the loader's own, become a format error.
            throw TableFormatError(named(error));
        }
    });
    // Waits until every table is filled, so a link could also reach a later table.
    ResolveRef();
}

void Tables::ResolveRef()
{
    VisitFields(*this, [&](std::string_view, auto& table) { table.ResolveRef(*this); });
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
    throw DuplicateKeyError(fmt::format("the key '{}' occurs twice", key));
}

void ThrowDuplicateKey(double key)
{
    ThrowDuplicateKey(fmt::to_string(key));
}

} // namespace cfg
