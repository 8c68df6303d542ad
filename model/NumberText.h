#pragma once

// Numbers as the window writes them.

#include <string>
#include <string_view>

namespace model {

// A non-negative number rounded to 15 significant digits, in plain positional form without
// trailing zeros, with the given decimal separator.
std::string NumberText(double value, std::string_view decimalSeparator);

}  // namespace model
