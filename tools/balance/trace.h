#pragma once

#include <iosfwd>
#include <string>

namespace Balance {

/// A trace holds the whole record of a run as each week begins, one line each, and as the game ends: `week 3 {...}`
/// and last `end {...}`. Two runs of the same game on different machines must trace alike.
void TraceLine(std::ostream& trace, const std::string& label, const std::string& record);

/// Prints where two traces first part, the week and the field with both values, or that they are alike. Answers
/// whether they are.
bool CompareTraces(const std::string& first, const std::string& second);

} // namespace Balance
