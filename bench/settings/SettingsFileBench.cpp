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

// Every write changes an entry: the file is replaced each time.
void BM_WriteSettingsFile(benchmark::State& state) {
    const TypicalSettingsFile typical;
    settings::SettingsRecord record = settings::ReadSettingsFile(typical.File());
    for (auto _ : state) {
        record.autoAdd = !record.autoAdd;
        settings::WriteSettingsFile(typical.File(), record);
    }
}
BENCHMARK(BM_WriteSettingsFile);

// The file already holds the record: it is read and compared, not written.
void BM_WriteUnchangedSettingsFile(benchmark::State& state) {
    const TypicalSettingsFile typical;
    const settings::SettingsRecord record = settings::ReadSettingsFile(typical.File());
    for (auto _ : state) settings::WriteSettingsFile(typical.File(), record);
}
BENCHMARK(BM_WriteUnchangedSettingsFile);

// A window's save: only the switch it changed since it read the file.
void BM_WriteSettingsChanges(benchmark::State& state) {
    const TypicalSettingsFile typical;
    settings::SettingsRecord lastRead = settings::ReadSettingsFile(typical.File());
    for (auto _ : state) {
        settings::SettingsRecord wanted = lastRead;
        wanted.autoAdd = !wanted.autoAdd;
        lastRead = settings::WriteSettingsChanges(typical.File(), lastRead, wanted);
    }
}
BENCHMARK(BM_WriteSettingsChanges);

}  // namespace
