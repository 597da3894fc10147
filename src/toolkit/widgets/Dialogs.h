#pragma once
// Everything modal goes through one seam: message boxes, the open and save
// dialogs, and opening a web address. The program uses Qt's dialogs; tests
// install a scripted stand-in.
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The answers to the question whether to save the changes before they go.
enum class TSaveAnswer { Save, Discard, Cancel };

struct FileDialogRequest {
    enum Kind { Open, Save } kind = Open;
    QString title;
    QString filter;  // "description|pattern" pairs, as "*.png|*.png"
    bool many = false;  // several existing files may be chosen at once
    // Where the dialog opens: this path's folder, and for a save the name
    // it offers; empty for the platform's own choice.
    QString initialPath;
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    virtual void showMessage(const QString& text) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> runFileDialog(const FileDialogRequest& request) = 0;
    // The chosen paths of a dialog that takes several files, in the order
    // given; nothing when the user cancelled. Without a dialog of its own
    // for that, one file is chosen.
    virtual std::optional<QStringList> runFilesDialog(const FileDialogRequest& request) {
        if (auto one = runFileDialog(request)) return QStringList{*one};
        return std::nullopt;
    }
    virtual void openUrl(const QString& url) = 0;
    // A question with the buttons save, discard and cancel.
    virtual TSaveAnswer askSaveChanges(const QString& text) = 0;
    // A question with the buttons yes and no; true for yes.
    virtual bool askYesNo(const QString& text) = 0;
};

// The seam in use; tests replace it, passing nullptr restores Qt's dialogs.
DialogSeam& dialogSeam();
void setDialogSeam(DialogSeam* seam);

// A modal box with the text and one OK button, captioned with the
// application title.
void ShowMessage(const QString& text);
// Asks the system to open a web address in the default browser.
void OpenUrl(const QString& url);
// Modal questions, captioned like ShowMessage's boxes. Closing the box
// answers cancel, or no.
TSaveAnswer AskSaveChanges(const QString& text);
bool AskYesNo(const QString& text);

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* owner, FileDialogRequest::Kind kind = FileDialogRequest::Open)
        : QObject(owner), kind_(kind) {}
    QString Title;
    QString Filter;
    QString FileName;
    // With MultiSelect, several existing files can be chosen: Files holds
    // them all, FileName the first.
    bool MultiSelect = false;
    QStringList Files;
    // Where the next Execute opens (FileDialogRequest::initialPath).
    QString InitialPath;
    // Shows the dialog; true when the user confirmed. No default extension
    // is added and an existing file is not asked about.
    bool Execute();

private:
    FileDialogRequest::Kind kind_;
};

class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(QObject* owner) : TOpenDialog(owner, FileDialogRequest::Save) {}
};

// Converts "description|pattern|..." into Qt's "description (pattern);;...".
QString qtFilterFrom(const QString& filter);
