// SPDX-License-Identifier: MIT
// Any text converts to a 32-bit integer or gives the default, and a converted value reads back
// from its own decimal and hexadecimal text.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "settings/SettingsFile.h"

// Turns the input bytes into a text and converts it with two different defaults, which tells a
// converted text from a refused one without reserving a value. A refused text ends the run there;
// otherwise the result is written out in decimal and hexadecimal, and each text must convert back
// to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    using settings::ProfileInt;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const int withZero = ProfileInt(text, 0);
    const int withOne = ProfileInt(text, 1);
    // The text "0" gives 0 and 0, a refused text 0 and 1.
    const bool converted = withZero == withOne;
    Require(converted || (withZero == 0 && withOne == 1), "a failed conversion gives the default");
    Require(ProfileInt(" " + text, 0) == withZero, "leading blanks are skipped");
    if (!converted) return 0;

    Require(text.find_first_not_of(" +-$xX0123456789abcdefABCDEF") == std::string::npos,
            "only blanks, signs, hexadecimal marks and digits convert");
    Require(ProfileInt(std::to_string(withZero), 1) == withZero,
            "the value's decimal text reads back as the value");
    // A result of -1 goes through the unsigned cast and fills all eight digits, ffffffff; no
    // terminating zero is stored, so the end pointer bounds the text.
    std::array<char, 8> hex{};
    const auto end =
        std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<std::uint32_t>(withZero), 16)
            .ptr;
    Require(ProfileInt("0x" + std::string(hex.data(), end), 1) == withZero,
            "the value's 32 bits in hexadecimal read back as the value");
    return 0;
}
