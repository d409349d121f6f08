#pragma once

#include <string>

namespace Tools::ChineseNumberConverter {

/// "一万零十五" for 10015.
std::string ConvertToChinese(int number);

} // namespace Tools::ChineseNumberConverter
