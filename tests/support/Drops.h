#pragma once
// Drags from outside the editor as the platform delivers them: the drag
// enters a widget, moves over it and drops, each a real event sent to the
// widget; the drop is handled once the drag is over.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <memory>

namespace drops {

// Files as the file manager drags them: one address a file.
inline std::unique_ptr<QMimeData> files(const QStringList& paths, const QList<QUrl>& others = {}) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data->setUrls(urls + others);
    return data;
}

struct Result {
    bool entered = false;  // the widget took the drag when it came in
    bool dropped = false;  // and the drop, as a copy
};

// The file manager offers to copy or move, and proposes a move.
inline Result dropOn(QWidget* target, QPoint at, const QMimeData& data, Qt::KeyboardModifiers mods = {},
                     Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    Result r;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, mods);
    enter.setDropAction(Qt::MoveAction);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    r.entered = enter.isAccepted();
    if (!r.entered) return r;
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, mods);
    move.ignore();
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return r;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, mods);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    r.dropped = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    QCoreApplication::processEvents();
    return r;
}

}  // namespace drops
