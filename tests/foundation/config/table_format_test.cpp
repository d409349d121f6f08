/*
 * Pins the byte format of compiled tables by reading hand-written bytes and, for integers, by
 * comparing them with the output of TableWriter. The tests climb from single values through beans
 * and one table to the whole table set. A TableBuffer holds a position that moves with each read,
 * so reads must follow the order of the file and Size() tells how many bytes are left. Damaged
 * input is told apart by the type of the exception.
 */
#include "config/tables.h"
#include "table_compiler/table_writer.h"

#include "engine/core/errors.h"

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using cfg::TableBuffer;
using cfg::TableFormatError;

TEST(TableFormat, IntegersAreReadAndWrittenInTheirShortestForm)
{
    // The leading bits of the first byte give the length: 0 for one byte, 10 for two, 110 for
    // three, 1110 for four, and 0xF0 for four whole bytes after it. Higher bytes come first, so C0
    // 40 00 is 0x4000, or 16384. The values lie on both sides of each change of length.
    const std::pair<Bytes, std::uint32_t> cases[] = {
        {{0x00}, 0},
        {{0x7F}, 127},
        {{0x80, 0x80}, 128},
        {{0xBF, 0xFF}, 16383},
        {{0xC0, 0x40, 0x00}, 16384},
        {{0xDF, 0xFF, 0xFF}, 2097151},
        {{0xE0, 0x20, 0x00, 0x00}, 2097152},
        {{0xEF, 0xFF, 0xFF, 0xFF}, 268435455},
        {{0xF0, 0x10, 0x00, 0x00, 0x00}, 268435456},
        {{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, 4294967295},
    };
    for (const auto& [bytes, value] : cases) {
        TableBuffer buffer(bytes);
        EXPECT_EQ(buffer.ReadUint(), value);
        EXPECT_EQ(buffer.Size(), 0) << value;

        TableCompiler::TableWriter writer;
        writer.WriteUint(value);
        EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), bytes) << value;
    }
}

TEST(TableFormat, ReaderAcceptsWhatNoWriterProduces)
{
    // In turn: 5 in two bytes; 5 behind 0xFF, whose low bits are ignored; the size -1, which reads
    // as an empty string and takes no further bytes; and 2, which counts as true.
    const Bytes bytes = {0x80, 0x05, 0xFF, 0x00, 0x00, 0x00, 0x05, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02};
    TableBuffer buffer(bytes);
    EXPECT_EQ(buffer.ReadInt(), 5);
    EXPECT_EQ(buffer.ReadInt(), 5);
    EXPECT_EQ(buffer.ReadString(), "") << "a negative size";
    EXPECT_TRUE(buffer.ReadBool());
}

TEST(TableFormat, FloatsAreLittleEndian)
{
    // Lowest byte first, these are 0x3FC00000 and 0xC0000000, the IEEE 754 forms of 1.5 and -2.
    const Bytes bytes = {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0};
    TableBuffer buffer(bytes);
    const auto vector = cfg::vector2::Deserializevector2(buffer);
    EXPECT_EQ(vector.X, 1.5f);
    EXPECT_EQ(vector.Y, -2.0f);
}

TEST(TableFormat, CutIntegerLeavesThePosition)
{
    // 0xF0 calls for four more bytes and only three follow. The read must find that out before it
    // moves, so all four bytes are still there afterwards.
    const Bytes bytes = {0xF0, 0x01, 0x02, 0x03};
    TableBuffer buffer(bytes);
    EXPECT_THROW(buffer.ReadInt(), TableFormatError);
    EXPECT_EQ(buffer.Size(), 4);
}

TEST(TableFormat, DamagedCollectionsAreRefusedByKind)
{
    const auto refuses = [](const Bytes& bytes, auto read) {
        TableBuffer buffer(bytes);
        read(buffer);
    };
    const auto exchange = [](TableBuffer& buffer) { cfg::Bean::ExchangeItem::Deserialize(buffer); };
    // A negative count; two thousand million strings, which swallow the next field; a string longer than the file.
    EXPECT_THROW(refuses({0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, exchange), cfg::CollectionError);
    // The strings run out after the two zero bytes. Room set aside for the full count could fail
    // with another exception first, which would not pass here.
    EXPECT_THROW(refuses({0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, exchange), TableFormatError);
    // One string that claims 127 bytes when a single one is left.
    EXPECT_THROW(refuses({0x01, 0x7F, 'a'}, exchange), TableFormatError);
    // After the first zero come a count of 2 and the key k twice, each with the value 0.
    EXPECT_THROW(
        refuses({0, 2, 1, 'k', 0, 1, 'k', 0}, [](TableBuffer& buffer) { cfg::Bean::WeaponSpec::Deserialize(buffer); }),
        cfg::DuplicateKeyError);
}

TEST(TableFormat, TableKeepsFileOrderAndFindsRowsByKey)
{
    // Two rows, b with 7 and a with 9; the extra 0xAA behind them must not disturb the load.
    const Bytes bytes = {2, 1, 'b', 7, 1, 'a', 9, 0xAA};
    TableBuffer buffer(bytes);
    const cfg::data::TBShiWuValues table(buffer);

    ASSERT_EQ(table.DataList.size(), 2u);
    EXPECT_EQ(table.DataList[0].ToString(), "{ Key:b,Value:7,}");
    // The lookup hands out the row inside DataList itself, not a copy of it.
    EXPECT_EQ(&table["a"], &table.DataList[1]);
    EXPECT_EQ(table.GetOrDefault("c"), nullptr);
    EXPECT_THROW(table.Get("c"), Engine::KeyNotFoundError);
    // Keys come in file order, b before a, not sorted.
    EXPECT_EQ(table.DataMap.Keys(), (std::vector<std::string>{"b", "a"}));
}

TEST(TableFormat, TableSetKeepsTheKindOfErrorAndNamesTheFile)
{
    // A count of zero is a whole table without rows and serves each file that is not damaged.
    // Unlike the compiler, the loader does not insist on a row in the global table.
    static const Bytes empty = {0};
    // The returned function runs after loadWith has ended, so it captures its arguments by value.
    const auto loadWith = [](std::string_view damagedFile, Bytes damaged) {
        return [damagedFile, damaged] {
            const cfg::Tables tables(
                [&](const std::string& fileName) { return TableBuffer(fileName == damagedFile ? damaged : empty); });
        };
    };
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // Key, then a list of countries whose count is negative.
    EXPECT_THAT(loadWith("data_tbglobalgameeffect", {1, 1, 'k', 0xF0, 0xFF, 0xFF, 0xFF, 0xFF}),
                ThrowsMessage<cfg::CollectionError>(HasSubstr("data_tbglobalgameeffect")));
    EXPECT_THAT(loadWith("data_tbshiwuvalues", {2, 1, 'a', 7, 1, 'a', 9}),
                ThrowsMessage<cfg::DuplicateKeyError>(HasSubstr("data_tbshiwuvalues")));
    EXPECT_THAT(loadWith("data_tbresource", {1, 1, 'k'}),
                ThrowsMessage<TableFormatError>(HasSubstr("data_tbresource")));
    EXPECT_NO_THROW(loadWith("", {})());
}

TEST(TableFormat, NegativeRowCountIsEmptyAndRepeatedKeyIsRefused)
{
    // The count is -1, and the bytes behind it, which would make a row, are not turned into one.
    const Bytes negative = {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 'a', 1};
    TableBuffer buffer(negative);
    EXPECT_TRUE(cfg::data::TBShiWuValues(buffer).DataList.empty());

    // The second row repeats the first one's key, and the third is cut short: the repeated key is what is told.
    const Bytes repeated = {3, 1, 'a', 7, 1, 'a', 9, 1, 'b'};
    buffer = TableBuffer(repeated);
    // The braces matter: with parentheses around buffer, the statement would declare a new
    // variable of that name. Keys must be checked as each row is read, since reading all rows
    // first would meet the cut one.
    EXPECT_THROW(cfg::data::TBShiWuValues{buffer}, cfg::DuplicateKeyError);
}

} // namespace
