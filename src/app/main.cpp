#include <QLibraryInfo>
#include <QTranslator>

#include "core/MainFrm.h"
#include "shell/Maker.h"
#include "unsaved/Recovery.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    // The platform's own dialogs (file choosers, message box buttons) speak
    // Chinese like the rest of the editor.
    QTranslator platformTexts;
    if (platformTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&platformTexts);
    auto* form = new TForm1(nullptr);
    form->SetWindowState(wsMaximized);
    form->Show();
    // Offers what a crashed editor left, then keeps copies of unsaved work.
    form->recovery->start(defaultRecoveryRoot());
    const int rc = app.exec();
    delete form;
    return rc;
}
