// Start-up probe: a process that shows a window and exits right after its
// first paint. "editor" shows the editor's main window; "bare" shows a plain
// Qt window with as many widgets of the same kinds; "count" lists the kinds
// of widgets the editor creates.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "shell/MainFrm.h"
#include "shell/Maker.h"

namespace {

// Quits once the window has painted for the first time.
class FirstPaint : public QObject {
public:
    // The filter runs before the window handles the event, and the base class returns false, so
    // the paint itself still goes ahead.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Quitting from a zero timer lets this paint finish first; done_ keeps later paints
            // from queuing a second quit.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool done_ = false;
};

// The editor's widgets by kind, as "bare" creates them too.
struct Kinds {
    // The main window counts as one of the four windows, so "bare" adds only three tool windows.
    int buttons = 29, labels = 32, edits = 16, trees = 3, scrollBars = 2, memos = 5, radios = 3, tabBars = 2,
        combos = 2, sliders = 2, checks = 2, windows = 4;
};

QWidget* bareWindow(const Kinds& k) {
    auto* main = new QMainWindow;
    main->resize(1024, 716);
    for (const char* m : {"文件", "帮助", "关于"}) main->menuBar()->addMenu(QString::fromUtf8(m));
    auto* client = new QWidget;
    main->setCentralWidget(client);
    int y = 0;
    // Here y is a running number, not a coordinate: widget 2 goes to 74, 106, and widget 25 wraps
    // round to 25, 125. Spreading the widgets keeps them from all lying on one spot, where the
    // upper ones would hide the rest.
    auto at = [&](QWidget* w) { w->move((y * 37) % 900, (y * 53) % 600); ++y; };
    for (int i = 0; i < k.buttons; ++i) at(new QPushButton(QStringLiteral("新建图层"), client));
    for (int i = 0; i < k.labels; ++i) at(new QLabel(QStringLiteral("像素 "), client));
    for (int i = 0; i < k.edits; ++i) at(new QLineEdit(QStringLiteral("960"), client));
    for (int i = 0; i < k.trees; ++i) {
        auto* t = new QTreeWidget(client);
        t->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("0*背景层")}));
        at(t);
    }
    for (int i = 0; i < k.scrollBars; ++i) at(new QScrollBar(Qt::Horizontal, client));
    for (int i = 0; i < k.memos; ++i) at(new QPlainTextEdit(QStringLiteral("锚点和生成坐标密切相关"), client));
    for (int i = 0; i < k.radios; ++i) at(new QRadioButton(QStringLiteral("使用左上角锚点"), client));
    for (int i = 0; i < k.tabBars; ++i) {
        auto* tb = new QTabBar(client);
        tb->addTab(QStringLiteral("图片"));
        at(tb);
    }
    for (int i = 0; i < k.combos; ++i) at(new QComboBox(client));
    for (int i = 0; i < k.sliders; ++i) at(new QSlider(Qt::Horizontal, client));
    for (int i = 0; i < k.checks; ++i) at(new QCheckBox(QStringLiteral("自定义逻辑"), client));
    for (int i = 1; i < k.windows; ++i) new QWidget(main, Qt::Tool);  // hidden tool windows
    return main;
}

// The cast also matches classes derived from T, and allWidgets includes the inner parts of
// compound widgets, so the caller has to take those parts off again.
template <class T>
int countOf() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<T*>(w) != nullptr;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the application object exists, because Qt takes the options it knows out of
    // argv. Without an argument, or with an unknown one, the editor is shown.
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("editor");
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    FirstPaint watcher;
    QWidget* shown = nullptr;
    TForm1* form = nullptr;
    if (mode == "bare") {
        shown = bareWindow(Kinds{});
    } else {
        form = new TForm1(nullptr);
        shown = form->window();
        if (mode == "count") {
            // One line edit is taken off for each combo box, and two scroll bars for each memo and
            // tree, which bring their own: 5 memos and 3 trees take off 16.
            std::printf("buttons %d labels %d edits %d trees %d scrollbars %d memos %d radios %d tabbars %d combos %d "
                        "sliders %d checks %d\n",
                        countOf<QPushButton>(), countOf<QLabel>(), countOf<QLineEdit>() - countOf<QComboBox>(),
                        countOf<QTreeWidget>(), countOf<QScrollBar>() - 2 * countOf<QPlainTextEdit>() - 2 * countOf<QTreeWidget>(),
                        countOf<QPlainTextEdit>(), countOf<QRadioButton>(), countOf<QTabBar>(), countOf<QComboBox>(),
                        countOf<QSlider>(), countOf<QCheckBox>());
            return 0;
        }
    }
    // Installed before show, so that the first paint cannot slip by unseen; without it the process
    // would not quit by itself.
    shown->installEventFilter(&watcher);
    shown->show();
    // A quit makes exec return 0; the start-up benchmark counts any other exit code as a failed
    // probe.
    const int rc = app.exec();
    // Null for "bare", where the delete does nothing. The editor's widgets have to go while app
    // still exists.
    delete form;
    return rc;
}
