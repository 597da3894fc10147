// Test main for tests that need widgets: one application object, headless.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "shell/Maker.h"
#include "toolkit/widgets/Forms.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Configuration files go to Qt's test folders, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
