/*
 * Shows the program's modal boxes and file dialogs and opens web addresses, each through whichever
 * seam is current. The free functions and TOpenDialog::Execute ask dialogSeam() on every call, so
 * a seam installed in between takes effect from the next call. Unless another is installed, the
 * QtDialogs object answers; it builds a fresh box or dialog on the stack for each request and
 * blocks in exec() until the user is done. prepareMessageBoxes() is the exception: it draws a Qt
 * box into an image without running it.
 */
#include "toolkit/widgets/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "toolkit/widgets/DialogWarmup.h"
#include "toolkit/widgets/Forms.h"

namespace {

QWidget* activeParent() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w) && !(w->windowFlags() & Qt::Tool)) return w;
    return nullptr;
}

// Empty while there is no Application() yet, so a box can be built before it exists.
QString boxTitle() { return Application() ? Application()->Title() : QString(); }

class QtDialogs : public DialogSeam {
public:
    void showMessage(const QString& text) override {
        QMessageBox box(activeParent());
        box.setWindowTitle(boxTitle());
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
    TSaveAnswer askSaveChanges(const QString& text) override {
        QMessageBox box(QMessageBox::Question, boxTitle(), text, QMessageBox::NoButton, activeParent());
        // Captions of our own: the platform's translations may be missing.
        QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        // Escape and the window's close button count as a click on this button, so clickedButton()
        // then returns cancel.
        box.setEscapeButton(cancel);
        box.exec();
        // Compared by pointer, since exec() returns no standard button code for buttons added with
        // own captions. Whatever is neither save nor discard counts as cancel, the answer that
        // loses nothing.
        if (box.clickedButton() == save) return TSaveAnswer::Save;
        if (box.clickedButton() == discard) return TSaveAnswer::Discard;
        return TSaveAnswer::Cancel;
    }
    bool askYesNo(const QString& text) override {
        QMessageBox box(QMessageBox::Question, boxTitle(), text, QMessageBox::NoButton, activeParent());
        QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }
    std::optional<QString> runFileDialog(const FileDialogRequest& r) override {
        QFileDialog dlg(activeParent(), r.title);
        dlg.setNameFilter(qtFilterFrom(r.filter));
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setDefaultSuffix(QString());
        if (r.kind == FileDialogRequest::Save) {
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setFileMode(QFileDialog::AnyFile);
        } else {
            dlg.setAcceptMode(QFileDialog::AcceptOpen);
            dlg.setFileMode(QFileDialog::AnyFile);  // the file need not exist
        }
        if (!r.initialPath.isEmpty()) dlg.selectFile(r.initialPath);
        // An accepted dialog with no selection counts as cancelled too, which keeps first() below
        // off an empty list.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles().first();
    }
    std::optional<QStringList> runFilesDialog(const FileDialogRequest& r) override {
        QFileDialog dlg(activeParent(), r.title);
        dlg.setNameFilter(qtFilterFrom(r.filter));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFiles);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles();
    }
    void openUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
};

// Built at the first call that needs it and kept until the program exits.
QtDialogs& qtDialogs() {
    static QtDialogs d;
    return d;
}

// Not owned: whoever installs a seam keeps it alive until another one or nullptr replaces it. Null
// selects qtDialogs().
DialogSeam* current = nullptr;

}  // namespace

DialogSeam& dialogSeam() { return current ? *current : qtDialogs(); }
void setDialogSeam(DialogSeam* seam) { current = seam; }

void prepareMessageBoxes() {
    // Only Qt's own boxes need it; a stand-in shows nothing.
    static bool prepared = false;
    // Returning because of an installed seam leaves `prepared` false, so a later call can still do
    // the work once Qt's dialogs are back.
    if (prepared || current) return;
    prepared = true;
    QMessageBox box(activeParent());
    box.setWindowTitle(boxTitle());
    box.setText(QStringLiteral("读取 成功"));
    box.setStandardButtons(QMessageBox::Ok);
    // A widget that is never shown gets neither its style nor its size by itself, so both are
    // forced here before the image is sized from the box.
    box.ensurePolished();
    box.resize(box.sizeHint());
    QImage unseen(box.size(), QImage::Format_ARGB32_Premultiplied);
    // Drawing is what makes Qt lay out the text and load its fonts; the image is then dropped.
    box.render(&unseen);
}

void ShowMessage(const QString& text) { dialogSeam().showMessage(text); }
void OpenUrl(const QString& url) { dialogSeam().openUrl(url); }
TSaveAnswer AskSaveChanges(const QString& text) { return dialogSeam().askSaveChanges(text); }
bool AskYesNo(const QString& text) { return dialogSeam().askYesNo(text); }

// Copies the public fields into a request and stores the answer back. On cancel it returns before
// touching FileName or Files, so both keep their values from the previous run.
bool TOpenDialog::Execute() {
    FileDialogRequest r;
    r.kind = kind_;
    r.title = Title;
    r.filter = Filter;
    r.initialPath = InitialPath;
    r.many = MultiSelect;
    if (MultiSelect) {
        auto chosen = dialogSeam().runFilesDialog(r);
        if (!chosen) return false;
        Files = *chosen;
        // value(0) yields an empty name rather than failing should a seam return an empty list.
        FileName = Files.value(0);
        return true;
    }
    auto chosen = dialogSeam().runFileDialog(r);
    if (!chosen) return false;
    FileName = *chosen;
    Files = QStringList{FileName};
    return true;
}

// Takes the parts in pairs: "PNG|*.png|All|*" splits into four and becomes "PNG (*.png);;All (*)".
// An empty filter accepts every file.
QString qtFilterFrom(const QString& filter) {
    if (filter.isEmpty()) return QStringLiteral("(*)");
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // The bound i + 1 drops a last description that has no pattern: "A|*.a|B" has three parts, and
    // the loop stops at i = 2, giving "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    return out.join(QStringLiteral(";;"));
}
