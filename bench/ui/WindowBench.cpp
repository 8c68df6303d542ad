// SPDX-License-Identifier: MIT
// The window's hot paths: building it with its first refresh, one refresh, one cell click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/widgets/StaticText.h"

namespace {

// Runs in a working directory of its own, so the settings file is the program's own.
class OwnWorkingDirectory {
  public:
    OwnWorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~OwnWorkingDirectory() { QDir::setCurrent(previous_); }

  private:
    QTemporaryDir directory_;
    QString previous_;
};

void BM_BuildWindowWithFirstRefresh(benchmark::State& state) {
    const OwnWorkingDirectory directory;
    for (auto _ : state) {
        TForm1 form;
        form.show();
        form.Timer1Timer();
        benchmark::DoNotOptimize(form.bandCount());
    }
}
BENCHMARK(BM_BuildWindowWithFirstRefresh)->Unit(benchmark::kMillisecond);

void BM_Refresh(benchmark::State& state) {
    const OwnWorkingDirectory directory;
    TForm1 form;
    form.show();
    for (auto _ : state) form.Timer1Timer();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

void BM_CellClick(benchmark::State& state) {
    const OwnWorkingDirectory directory;
    TForm1 form;
    form.show();
    form.Timer1Timer();
    auto* cell = form.findChild<ui::StaticText*>("StaticText31");
    for (auto _ : state) QTest::mouseClick(cell, Qt::LeftButton);
}
BENCHMARK(BM_CellClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
