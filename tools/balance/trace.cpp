/*
 * Writes the records of a run as lines of text, and finds the first place where two such traces
 * part. `TraceLine` puts a label and a JSON object on one line, and `ReadTrace` splits them again.
 * `CompareTraces` walks both traces line by line and compares the plain text first. Only a pair
 * that differs is parsed, and `FirstDifference` then searches it for the field to name.
 */
#include "trace.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Balance {
namespace {

// Fields keep the order of the record, so that the first difference is the first that the record holds.
using Json = nlohmann::ordered_json;

struct Line {
    std::string Label;
    std::string Record;
};

// Splits at the first " {", so `week 3 {...}` gives "week 3" and the object with its brace. A
// label must therefore not hold " {" itself. An empty line counts as one without a record and
// throws.
std::vector<Line> ReadTrace(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<Line> lines;
    for (std::string text; std::getline(file, text);) {
        const std::size_t start = text.find(" {");
        if (start == std::string::npos)
            throw std::runtime_error(fmt::format("{} holds a line without a record: {}", path, text.substr(0, 40)));
        lines.push_back({text.substr(0, start), text.substr(start + 1)});
    }
    return lines;
}

/// The first field, in the order of the keys, where the two differ: its address and both values.
std::optional<std::array<std::string, 3>> FirstDifference(const Json& first, const Json& second,
                                                          const std::string& address = "")
{
    // Plain values, and values of different types, are compared whole. JSON numbers compare by
    // value, so 1 and 1.0 do not count as a difference.
    if (first.type() != second.type() || !(first.is_object() || first.is_array()))
        return first == second ? std::nullopt : std::optional{std::array{address, first.dump(), second.dump()}};
    // Keys are matched by name, so a different order alone is no difference. Keys that only the
    // second holds are looked for last, after everything they share has proved equal.
    if (first.is_object()) {
        for (const auto& [key, value] : first.items()) {
            if (!second.contains(key))
                return std::array{address + "/" + key, value.dump(), std::string("nothing")};
            if (auto found = FirstDifference(value, second.at(key), address + "/" + key))
                return found;
        }
        for (const auto& [key, value] : second.items()) {
            if (!first.contains(key))
                return std::array{address + "/" + key, std::string("nothing"), value.dump()};
        }
        return std::nullopt;
    }
    // Shared entries come before the length: [1, 2] against [1, 5, 3] is reported at entry 1 as 2
    // against 5, while [1, 2] against [1, 2, 3] is "2 entries" against "3 entries".
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (auto found = FirstDifference(first[i], second[i], fmt::format("{}/{}", address, i)))
            return found;
    }
    if (first.size() != second.size())
        return std::array{address, fmt::format("{} entries", first.size()), fmt::format("{} entries", second.size())};
    return std::nullopt;
}

} // namespace

void TraceLine(std::ostream& trace, const std::string& label, const std::string& record)
{
    // `ReadTrace` takes each line for a whole record. The check comes before any output, so a
    // refused record leaves no half line.
    if (record.find('\n') != std::string::npos)
        throw std::runtime_error("a record of more than one line cannot be traced");
    trace << label << ' ' << record << '\n';
}

bool CompareTraces(const std::string& first, const std::string& second)
{
    const std::vector<Line> firstLines = ReadTrace(first);
    const std::vector<Line> secondLines = ReadTrace(second);
    // Also makes sure that the calls of `back()` below have a line to name.
    if (firstLines.empty() || secondLines.empty())
        throw std::runtime_error("a trace is empty");
    for (std::size_t i = 0; i < std::min(firstLines.size(), secondLines.size()); ++i) {
        const Line& a = firstLines[i];
        const Line& b = secondLines[i];
        // Happens when one run ends while the other goes on, such as "end" against "week 5". Their
        // records belong to different moments, so they are not compared.
        if (a.Label != b.Label) {
            fmt::print("The runs part after {}: the first comes to {}, the second to {}\n",
                       i == 0 ? "the start" : firstLines[i - 1].Label, a.Label, b.Label);
            return false;
        }
        if (a.Record == b.Record)
            continue;
        // Texts can differ while the values are equal, by the order of keys or by 1 against 1.0.
        // That still counts as parting.
        if (const auto found = FirstDifference(Json::parse(a.Record), Json::parse(b.Record)))
            fmt::print("The runs part at {}, in {}: {} against {}\n", a.Label, (*found)[0], (*found)[1], (*found)[2]);
        else
            fmt::print("The runs part at {}, in the spelling of equal records\n", a.Label);
        return false;
    }
    // All shared lines are alike here, so the last line of the shorter trace is where they part.
    if (firstLines.size() != secondLines.size()) {
        fmt::print("The runs part after {}: only one goes on\n",
                   (firstLines.size() < secondLines.size() ? firstLines : secondLines).back().Label);
        return false;
    }
    fmt::print("The runs are alike in all {} lines, to {}\n", firstLines.size(), firstLines.back().Label);
    return true;
}

} // namespace Balance
