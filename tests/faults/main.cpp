// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/faults/ScratchDisk.h"

int main(int argc, char* argv[]) {
    // Before QApplication starts any thread: a namespace can only be entered by one thread.
    EnterPrivateMountNamespace();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
