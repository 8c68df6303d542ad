// SPDX-License-Identifier: MIT
#include "fuzz/FuzzSupport.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzz {

// Gives the fuzz targets a check that prints the broken property and aborts, plus whole-file
// binary reads and writes and one scratch path, so that a target can put its input on disk and
// compare what comes back.
void Require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

const std::filesystem::path& ScratchSettingsFile() {
    static const QTemporaryDir directory;
    // Built after directory, whose path it needs; both are made on the first call and shared by
    // later ones.
    static const std::filesystem::path file =
        std::filesystem::path(directory.path().toStdU16String()) / "adjustment.ini";
    Require(directory.isValid(), "a scratch directory can be made");
    return file;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "the scratch file can be written");
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
