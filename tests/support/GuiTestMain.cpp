// Test main for tests that need widgets: one application object, headless.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "shell/Maker.h"
#include "toolkit/widgets/Forms.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    // Remembered choices go to a folder of this run, never the user's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // So do the program's configuration files (the device list).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
