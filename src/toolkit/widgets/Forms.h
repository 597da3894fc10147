#pragma once
// Forms (windows), the application object with key preview, and the main
// menu.
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <cstdint>

#include "toolkit/widgets/Controls.h"

class QAction;
class QMenu;

using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TMenuItem : public QObject {
    Q_OBJECT
public:
    TMenuItem(QObject* owner, const QString& caption);
    QString Caption() const;
    void SetCaption(const QString& c);
    QKeySequence ShortCut() const;
    void SetShortCut(const QKeySequence& k);
    TNotifyEvent OnClick;
    QAction* action() const { return action_; }
    void Click();

private:
    QAction* action_;
};

class FormWindow;

// The key code of a key as the editor's handlers see it: a letter or digit is
// the code of its capital letter or digit, whatever modifiers are held.
uint16_t virtualKeyCode(int qtKey);

class TForm : public TWinControl {
    Q_OBJECT
public:
    // BorderlessTool: a small window without a frame beside its owner,
    // which never takes the keyboard.
    enum Kind { MainWindow, ToolWindow, BorderlessTool };
    explicit TForm(TComponent* AOwner, Kind kind = MainWindow);
    ~TForm() override;

    QWidget* clientWidget() const override { return client_; }
    QRect AlignRect() const override;
    QMainWindow* window() const { return window_; }

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int w, int h);
    // Screen position of the window's frame.
    void SetPosition(int left, int top);

    void Show();   // also brings an open window to the front
    void Hide();
    void Close();
    bool Showing() const;
    void SetWindowState(TWindowState s);
    void SetFixedSize(bool fixed) { fixedSize_ = fixed; }

    bool KeyPreview = false;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;

    // Menus: a top-level menu, then its items.
    QMenu* AddMenu(const QString& caption);
    TMenuItem* AddMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut);
    bool HasShortCut(const QKeySequence& k) const;
    // The item's short-cut stays with a text box that has the keyboard (its
    // own Ctrl+C, Ctrl+V, Ctrl+X), where other short-cuts win over the box.
    void SetTypingKeepsShortCut(TMenuItem* item);
    bool TypingKeepsShortCut(const QKeySequence& k) const;

    bool IsDestroying() const { return destroying_; }
    // Runs the key preview of a key that goes down in this window.
    void previewKeyDown(int qtKey, Qt::KeyboardModifiers mods);
    void previewKeyPress(const QString& text);

protected:
    void captionChanged() override;
    // Called first in a derived destructor: no handler runs afterwards.
    void beginDestroy() {
        destroying_ = true;
        for (TControl* c : findChildren<TControl*>()) c->Detach();
    }

private:
    friend class FormWindow;
    void windowGeometryChanged();
    void keepClientSize();
    QSize desiredClient_;
    void closeRequested(bool& accept);

    QMainWindow* window_;
    Kind kind_ = MainWindow;
    WidgetHost* client_;
    std::vector<TMenuItem*> menuItems_;
    std::vector<TMenuItem*> typingItems_;
    bool destroying_ = false;
    bool fixedSize_ = false;
};

// A control that takes typed text has the keyboard: a line or text box, a
// spin box, an editable combo box.
bool takesTyping(const QWidget* w);

// The application object: title, and the key preview of forms, which sees
// every key press before the focused control does.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    QString Title() const { return title_; }
    void SetTitle(const QString& t);
    bool notify(QObject* receiver, QEvent* e) override;

private:
    QString title_;
};

// The application object, as created by main or by a test's main.
TApplication* Application();
