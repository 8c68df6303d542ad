// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>

#include "settings/SettingsFile.h"

namespace {

// A settings file as the program leaves it, in a directory of its own.
class TypicalSettingsFile {
  public:
    TypicalSettingsFile()
        : file_(std::filesystem::path(dir_.path().toStdU16String()) / "adjustment.ini") {
        settings::WriteSettingsFile(file_, settings::ReadSettingsFile(file_));
    }
    const std::filesystem::path& File() const { return file_; }

  private:
    QTemporaryDir dir_;
    std::filesystem::path file_;
};

void BM_ReadSettingsFile(benchmark::State& state) {
    const TypicalSettingsFile typical;
    for (auto _ : state) benchmark::DoNotOptimize(settings::ReadSettingsFile(typical.File()));
}
BENCHMARK(BM_ReadSettingsFile);

void BM_WriteSettingsFile(benchmark::State& state) {
    const TypicalSettingsFile typical;
    const settings::SettingsRecord record = settings::ReadSettingsFile(typical.File());
    for (auto _ : state) settings::WriteSettingsFile(typical.File(), record);
}
BENCHMARK(BM_WriteSettingsFile);

}  // namespace
