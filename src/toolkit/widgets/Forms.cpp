/*
 * Wraps Qt main windows, menu actions and the application object behind the toolkit's form
 * interface. Window events reach a TForm through its FormWindow, which asks the form whether a
 * close may proceed and reports moves and resizes. Key presses enter through TApplication::notify,
 * which finds the form that owns the receiving widget and runs its preview handlers before Qt
 * delivers the key. A requested client size is remembered and applied again when the window is
 * shown. Once destroying_ is set, the close and key preview handlers are no longer called.
 */
#include "toolkit/widgets/Forms.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTextEdit>

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(TForm* form, QWidget* parent, Qt::WindowFlags f) : QMainWindow(parent, f), form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        bool accept = true;
        // The form decides, through its OnClose handler if it has one; an ignored event leaves the
        // window open.
        form_->closeRequested(accept);
        if (accept) e->accept();
        else e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        form_->windowGeometryChanged();
    }
    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        form_->keepClientSize();
    }
    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        form_->windowGeometryChanged();
    }

private:
    TForm* form_;
};

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(QObject* owner, const QString& caption) : QObject(owner), action_(new QAction(caption, this)) {
    // Choosing the item and pressing its short-cut both trigger the action, so both end in
    // Click().
    connect(action_, &QAction::triggered, this, [this] { Click(); });
}
QString TMenuItem::Caption() const { return action_->text(); }
void TMenuItem::SetCaption(const QString& c) { action_->setText(c); }
QKeySequence TMenuItem::ShortCut() const { return action_->shortcut(); }
void TMenuItem::SetShortCut(const QKeySequence& k) { action_->setShortcut(k); }
void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

// -------------------------------------------------------------------- TForm

uint16_t virtualKeyCode(int qtKey) {
    // Qt gives these keys the ASCII code of the digit or capital letter, so Key_A passes through
    // as 65.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return uint16_t(qtKey);
    // F1 to F24 are consecutive in Qt and here: F1 gives 112, F5 gives 116, F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return uint16_t(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Qt numbers its special keys from 0x01000000 up, too large for 16 bits; those without a case
    // above give 0 rather than a truncated code.
    default: return qtKey < 0x100 ? uint16_t(qtKey) : 0;
    }
}

TForm::TForm(TComponent* AOwner, Kind kind) : TWinControl(AOwner) {
    QWidget* ownerWidget = nullptr;
    // Only an owner that is itself a form becomes the Qt parent of the window; with another owner,
    // or none, the window stands alone.
    if (auto* ownerForm = qobject_cast<TForm*>(AOwner)) ownerWidget = ownerForm->window();
    Qt::WindowFlags flags = Qt::Window;
    if (kind == ToolWindow) flags = Qt::Tool;
    // A borderless tool window keeps above its owner only, not above every
    // other program's windows.
    if (kind == BorderlessTool) flags = Qt::Tool | Qt::FramelessWindowHint;
    window_ = new FormWindow(this, ownerWidget, flags);
    if (kind == BorderlessTool) {
        // A preview beside the main window must not take the keyboard away
        // from it (nudging keys go to the main window).
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    kind_ = kind;
    client_ = new WidgetHost(this);
    // formOf() depends on this: it gets from a window to its form through the central widget.
    window_->setCentralWidget(client_);
    topLevel_ = true;
    setWidget(window_);
    visible_ = false;
}

TForm::~TForm() {
    // Set before anything is detached, so that a close or key event arriving meanwhile calls no
    // handler. The search below is recursive, so nested controls are detached too, while they
    // still exist; QObject deletes children only later, in its own destructor.
    destroying_ = true;
    Detach();
    for (TControl* c : findChildren<TControl*>()) c->Detach();
}

QRect TForm::AlignRect() const { return client_->rect(); }

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::keepClientSize() {
    // The menu bar's height is only known once the window is polished.
    if (!desiredClient_.isValid() || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    // Resizes only on a difference, which arises when the menu bar's real height is not what
    // SetClientSize() had measured before the window was shown.
    if (client_->size() != desiredClient_) SetClientSize(desiredClient_.width(), desiredClient_.height());
}

// Sizes the window so that the client area, not the frame, comes to w by h. The first resize is an
// estimate, and the second adds what the client still lacks. For 400 by 300 with a menu hint of
// 22, the window becomes 400 by 322; if the menu really takes 25, the client is 297 high, extra is
// 3 and the window ends at 325.
void TForm::SetClientSize(int w, int h) {
    desiredClient_ = QSize(w, h);
    // menuWidget() is null while the form has no menu; menuBar() would create one just by being
    // asked.
    const int menuH = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    window_->resize(w, h + menuH);
    // Let the window lay out its menu and client now, then correct by what
    // the menu and the docked panels really took.
    window_->layout()->activate();
    const int extra = h - client_->height();
    // A window with docked panels grows by what they take beside the client.
    const bool docked = !window_->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    const int extraWidth = docked ? w - client_->width() : 0;
    if (extra != 0 || extraWidth != 0) {
        window_->resize(w + extraWidth, h + menuH + extra);
        window_->layout()->activate();
    }
    // SetFixedSize() merely stores the flag, so the window is pinned here, after the corrections,
    // at its final size.
    if (fixedSize_) window_->setFixedSize(window_->size());
    Realign();
}

void TForm::SetPosition(int left, int top) { window_->move(left, top); }

void TForm::Show() {
    visible_ = true;
    if (!window_->isVisible()) window_->show();
    window_->raise();
    if (kind_ != BorderlessTool) window_->activateWindow();
}

void TForm::Hide() {
    visible_ = false;
    window_->hide();
}

// Takes the same path as the user closing the window, so OnClose can refuse.
void TForm::Close() { window_->close(); }

bool TForm::Showing() const { return window_->isVisible(); }

void TForm::SetWindowState(TWindowState s) {
    switch (s) {
    // Adding the flag keeps the other state bits, whereas wsNormal below clears them all.
    case wsMaximized: window_->setWindowState(window_->windowState() | Qt::WindowMaximized); break;
    case wsMinimized: window_->setWindowState(window_->windowState() | Qt::WindowMinimized); break;
    case wsNormal: window_->setWindowState(Qt::WindowNoState); break;
    }
}

void TForm::captionChanged() { window_->setWindowTitle(caption_); }

void TForm::windowGeometryChanged() {
    // Includes the title bar and borders, in screen coordinates, so bounds_ is larger than the
    // client size where the window has a frame.
    bounds_ = window_->frameGeometry();
}

void TForm::closeRequested(bool& accept) {
    // The default that OnClose may change through its reference: a form with a parent object
    // hides, one without is freed. Only caNone refuses the close.
    TCloseAction action = parent() ? caHide : caFree;
    if (OnClose && !destroying_) OnClose(this, action);
    accept = action != caNone;
    if (accept) visible_ = false;
}

QMenu* TForm::AddMenu(const QString& caption) { return window_->menuBar()->addMenu(caption); }

TMenuItem* TForm::AddMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
    // The form owns the item, so the plain pointers kept in menuItems_ need no deleting.
    auto* item = new TMenuItem(this, caption);
    item->SetShortCut(shortcut);
    item->action()->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item->action());
    menuItems_.push_back(item);
    return item;
}

bool TForm::HasShortCut(const QKeySequence& k) const {
    // Compares with the action's current short-cut, so a later SetShortCut() counts without any
    // registration.
    for (TMenuItem* m : menuItems_)
        if (m->ShortCut() == k) return true;
    return false;
}

void TForm::SetTypingKeepsShortCut(TMenuItem* item) { typingItems_.push_back(item); }

bool TForm::TypingKeepsShortCut(const QKeySequence& k) const {
    for (TMenuItem* m : typingItems_)
        if (m->ShortCut() == k) return true;
    return false;
}

bool takesTyping(const QWidget* w) {
    if (!w) return false;
    // A combo box with a fixed list takes no text, so its type alone does not settle the question.
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

void TForm::previewKeyDown(int qtKey, Qt::KeyboardModifiers mods) {
    if (!KeyPreview || !OnKeyDown || destroying_) return;
    // Letters and digits carry the code of their capital letter or digit,
    // whatever modifier keys are held.
    uint16_t key = virtualKeyCode(qtKey);
    // The handler receives a reference to a local copy; changing it does not alter the key event
    // that goes on to the control.
    OnKeyDown(this, key, mods);
}

void TForm::previewKeyPress(const QString& text) {
    // Arrows, function keys and bare modifiers produce no text and so raise no key press.
    if (!KeyPreview || !OnKeyPress || destroying_ || text.isEmpty()) return;
    QChar c = text.at(0);
    OnKeyPress(this, c);
}

// -------------------------------------------------------------- TApplication

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TApplication::SetTitle(const QString& t) {
    title_ = t;
    setApplicationDisplayName(QString());
    setApplicationName(t);
}

namespace {
TForm* formOf(QObject* receiver) {
    // Qt also sends key events to its window objects, which are not widgets; returning null for
    // those keeps one key from being previewed twice.
    if (!receiver || !receiver->isWidgetType()) return nullptr;
    QWidget* w = static_cast<QWidget*>(receiver)->window();
    // FormWindow has no Q_OBJECT macro, so qobject_cast cannot identify it.
    if (auto* fw = dynamic_cast<FormWindow*>(w)) {
        // The FormWindow's central widget host knows its control.
        if (auto* host = qobject_cast<WidgetHost*>(fw->centralWidget()))
            return qobject_cast<TForm*>(host->control());
    }
    return nullptr;
}
}  // namespace

bool TApplication::notify(QObject* receiver, QEvent* e) {
    // QApplication passes an unaccepted key press on to the parents; this
    // runs once per key, before the focused control sees it.
    if (e->type() == QEvent::KeyPress) {
        if (TForm* f = formOf(receiver)) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // A preview handler may delete the receiver, for instance by closing a panel; the
            // guard then reads null and delivery stops, because Qt must not be handed a deleted
            // object.
            QPointer<QObject> guard(receiver);
            f->previewKeyDown(ke->key(), ke->modifiers());
            f->previewKeyPress(ke->text());
            if (!guard) return true;
        }
    } else if (e->type() == QEvent::ShortcutOverride) {
        // Menu short-cuts win over the editing keys of the focused control.
        if (TForm* f = formOf(receiver)) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Holds one key with its modifiers, so it matches short-cuts of a single stroke, not
            // sequences of several.
            const QKeySequence k(ke->keyCombination());
            if (f->HasShortCut(k)) {
                // A text box keeps its own editing keys: accepted here, the
                // key goes to it rather than to the menu.
                if (f->TypingKeepsShortCut(k) && takesTyping(qobject_cast<QWidget*>(receiver))) {
                    e->accept();
                    return true;
                }
                // Qt asks with this event whether the focused control wants the key for itself.
                // Returning without passing it on means the control cannot claim it, and the
                // menu's short-cut fires.
                e->ignore();
                return false;
            }
        }
    }
    return QApplication::notify(receiver, e);
}

// The cast is unchecked: main must have created a TApplication, not a plain QApplication. Before
// that the result is null.
TApplication* Application() { return static_cast<TApplication*>(QCoreApplication::instance()); }
