// The readers of table files and of rich text.

#include "config/tables.h"
#include "engine/assets/asset.h"
#include "engine/render/draw_list.h"
#include "engine/storage/files.h"
#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "fuzz/fuzz_target.h"

namespace Fuzz {
namespace {

/// The first byte of an input chooses the table, and the rest is its file.
class TablesTarget final : public Target {
public:
    // The number put before each file is the count of seeds so far, so the third table visited
    // gets byte 2. Read counts the tables in the same visiting order, which ties a seed to its
    // table.
    std::vector<std::string> Seeds() override
    {
        const auto folder = Engine::Files::ExecutableFolder() / "content" / Engine::AssetRoot / "Data";
        std::vector<std::string> seeds;
        cfg::Tables::VisitFields(_tables, [&](std::string_view name, auto&) {
            const auto file = folder / (cfg::TableFileName(name) + ".bytes");
            seeds.push_back(static_cast<char>(seeds.size()) + Engine::Files::Read(file));
        });
        return seeds;
    }

private:
    bool Read(std::string_view input) override
    {
        // Without a first byte there is no table to choose, and the size below would wrap around.
        if (input.empty())
            return false;
        cfg::TableBuffer buffer({reinterpret_cast<const std::uint8_t*>(input.data()) + 1, input.size() - 1});
        int index = 0;
        try {
            // The index has to advance for every table, chosen or not, to stay in step with the
            // seeds. A table is built in full before it is assigned, so one that throws leaves the
            // earlier one in place.
            cfg::Tables::VisitFields(_tables, [&]<class Table>(std::string_view, Table& table) {
                if (index++ == input.front())
                    table = Table(buffer);
            });
        } catch (const cfg::TableError&) {
            // Only this error counts as a refusal; any other exception goes on to the fuzzer.
            return false;
        }
        // Bytes left over after the table make the input refused.
        return buffer.Size() == 0;
    }

    cfg::Tables _tables;
};

class MarkupTarget final : public Target {
public:
    std::vector<std::string> Seeds() override
    {
        return {
            R"(<color=#D4341E80>红<b>粗</b></color><size=18>small words</size><br><sprite name="GongXun">)",
            "<link=\"Build_101\"><u>民宅</u></link>，<voffset=0.2em>up</voffset>\n<noparse><b></noparse><size=2em>大"};
    }

private:
    // Measures, searches and draws the text without looking at the results: these calls merely
    // have to return. No markup is refused, so the answer is true unless something throws.
    bool Read(std::string_view input) override
    {
        const Engine::Rect box{{0, 0}, {200, 80}};
        Engine::TextBlock block;
        block.Set(input, {.MinSize = 10});
        block.PreferredWidth();
        block.PreferredHeight(100);
        block.Links(box);
        block.CaretAt(box, block.OffsetAt(box, box.Center()));
        Engine::DrawList picture;
        picture.Begin({1280, 640});
        block.Draw(picture, box, {}, {.OutlineWidth = 1});

        const auto codes = [](const Engine::MarkedText& text) {
            std::u32string shown;
            for (const Engine::MarkedCharacter& character : text.Characters)
                shown += character.Code;
            return shown;
        };
        // Escaping must undo all markup: "<b>" escaped and then parsed has to show the same three
        // characters as the literal reading. Only the codes are compared, not the other properties
        // of a character.
        if (codes(Engine::ParseMarkup(Engine::EscapeMarkup(input))) != codes(Engine::ParseLiteral(input)))
            throw std::runtime_error("escaped text is not shown as it stands");
        return true;
    }
};

} // namespace

std::unique_ptr<Target> MakeTablesTarget()
{
    return std::make_unique<TablesTarget>();
}

std::unique_ptr<Target> MakeMarkupTarget()
{
    return std::make_unique<MarkupTarget>();
}

} // namespace Fuzz
