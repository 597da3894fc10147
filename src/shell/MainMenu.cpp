// The main menu, the help and about texts, and the link label.
#include <QMenu>

#include "shell/MainFrm.h"
#include "model/EditHistory.h"
#include "canvas/DeviceStrip.h"
#include "properties/PropertyPanel.h"
#include "shell/HelpText.h"
#include "shell/Maker.h"

// Builds the menu bar from left to right and ties each item to the form through an OnClick lambda
// that captures the form and passes the sender on to a handler. Most handlers shown below it are
// one-liners that close the form, show a text or open the web site; the rest hover-style the link
// label. The property panel and the device strip must exist before the menus are built, because
// their toggle actions are fetched here.
void TForm1::createMenu() {
    QMenu* file = AddMenu(QStringLiteral("文件"));
    createFileMenu(file);
    M_Exit = AddMenuItem(file, QStringLiteral("退出"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    M_Exit->OnClick = [this](TObject* s) { M_ExitClick(s); };
    QMenu* edit = AddMenu(QStringLiteral("编辑"));
    M_Undo = AddMenuItem(edit, QStringLiteral("撤销"), QKeySequence(QKeySequence::Undo));
    // setShortcuts replaces the whole list, so Ctrl+Z alone remains, whatever the platform's
    // standard undo key is.
    M_Undo->action()->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    M_Undo->OnClick = [this](TObject* s) { M_UndoClick(s); };
    M_Redo = AddMenuItem(edit, QStringLiteral("重做"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Ctrl+Y is named again because the call replaces the key given above; Ctrl+Shift+Z becomes a
    // second way to redo.
    M_Redo->action()->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    M_Redo->OnClick = [this](TObject* s) { M_RedoClick(s); };
    edit->addSeparator();
    createClipboardMenu(edit);
    edit->addSeparator();
    // Ctrl+A stays the about box (in a text box: its text).
    M_SelectLayer = AddMenuItem(edit, QStringLiteral("全选本层"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    M_SelectLayer->OnClick = [this](TObject* s) { M_SelectLayerClick(s); };
    QMenu* view = AddMenu(QStringLiteral("视图"));
    M_ZoomIn = AddMenuItem(view, QStringLiteral("放大"), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    // Both keys are needed: on many keyboards plus is Shift with the equals key, while the keypad
    // sends plus itself.
    M_ZoomIn->action()->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    M_ZoomIn->OnClick = [this](TObject* s) { M_ZoomInClick(s); };
    M_ZoomOut = AddMenuItem(view, QStringLiteral("缩小"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    M_ZoomOut->OnClick = [this](TObject* s) { M_ZoomOutClick(s); };
    M_ZoomActual = AddMenuItem(view, QStringLiteral("实际大小"), QKeySequence(Qt::CTRL | Qt::Key_0));
    M_ZoomActual->OnClick = [this](TObject* s) { M_ZoomActualClick(s); };
    // An empty key sequence leaves the item without a shortcut.
    M_ZoomFit = AddMenuItem(view, QStringLiteral("适合窗口"), QKeySequence());
    M_ZoomFit->OnClick = [this](TObject* s) { btn_fitViewClick(s); };
    view->addSeparator();
    // These actions belong to the panels and do the showing and hiding themselves, so they get no
    // OnClick.
    view->addAction(propertyPanel->toggleViewAction());
    view->addAction(deviceStrip->toggleViewAction());
    createArrangeMenu();
    QMenu* help = AddMenu(QStringLiteral("帮助"));
    N12 = AddMenuItem(help, QStringLiteral("查看帮助"), QKeySequence(Qt::CTRL | Qt::Key_H));
    N12->OnClick = [this](TObject* s) { N12Click(s); };
    QMenu* about = AddMenu(QStringLiteral("关于"));
    M_About = AddMenuItem(about, Maker::kAboutMenuCaption, QKeySequence(Qt::CTRL | Qt::Key_A));
    M_About->OnClick = [this](TObject* s) { M_AboutClick(s); };
    // In a text box Ctrl+A selects its text.
    SetTypingKeepsShortCut(M_About);
    M_Site = AddMenuItem(about, Maker::kSiteMenuCaption, QKeySequence(Qt::CTRL | Qt::Key_B));
    M_Site->OnClick = [this](TObject* s) { M_SiteClick(s); };
}

void TForm1::M_ExitClick(TObject*) { Close(); }

void TForm1::N12Click(TObject*) { ShowMessage(helpText()); }

void TForm1::M_AboutClick(TObject*) { ShowMessage(Maker::kAboutText); }

void TForm1::M_SiteClick(TObject*) { OpenUrl(Maker::kWebSite); }

void TForm1::Label12Click(TObject*) { OpenUrl(Maker::kWebSite); }

void TForm1::Label12MouseEnter(TObject*) {
    Label12->SetFontColor(Qt::red);
    Label12->SetFontUnderline(true);
    Label12->SetCursor(Qt::PointingHandCursor);
}

// Sets fixed values rather than those found on entering, so a resting look given to the label
// elsewhere is lost after the first hover.
void TForm1::Label12MouseLeave(TObject*) {
    Label12->SetFontColor(Qt::blue);
    Label12->SetFontUnderline(false);
    Label12->SetCursor(Qt::ArrowCursor);
}
