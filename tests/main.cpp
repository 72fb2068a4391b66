// Test entry point: a QApplication on the offscreen platform (the screen size
// comes from tests/screen.json through QT_QPA_PLATFORM), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include <QStyleFactory>

#include "forms/basic.h"

int main(int argc, char** argv)
{
    // The pages are tested on a fixed screen of 1280 x 1024 pixels.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VALTORIN_TEST_SCREEN);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    forms::SetBeepHook([] {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
