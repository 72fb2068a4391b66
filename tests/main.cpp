// Test entry point: a QApplication on the offscreen platform (the screen size
// comes from tests/screen.json through QT_QPA_PLATFORM), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "forms/basic.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::SetBeepHook([] {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
