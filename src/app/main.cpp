#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/MainFrm.h"
#include "shell/Maker.h"
#include "shell/Recovery.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    // The platform's own dialogs (file choosers, message box buttons) speak
    // Chinese like the rest of the editor.
    QTranslator platformTexts;
    if (platformTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&platformTexts);
    // A project named on the command line (or opened from the file manager)
    // is loaded at start, as "载入UI工程" would load it.
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("*.UI_Korvalin_dat"), QStringLiteral("[project]"));
    parser.process(app);
    auto* form = new TForm1(nullptr);
    form->SetWindowState(wsMaximized);
    form->Show();
    // A project named on the command line opens as "载入UI工程" would open it.
    if (!parser.positionalArguments().isEmpty() && form->loadProjectFrom(parser.positionalArguments().front()))
        form->markDesignOnDisk();
    // Offers what a crashed editor left, then keeps copies of unsaved work.
    form->recovery->start(defaultRecoveryRoot());
    const int rc = app.exec();
    delete form;
    return rc;
}
