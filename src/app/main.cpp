#include "core/MainFrm.h"
#include "shell/Maker.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    auto* form = new TForm1(nullptr);
    form->SetWindowState(wsMaximized);
    form->Show();
    const int rc = app.exec();
    delete form;
    return rc;
}
