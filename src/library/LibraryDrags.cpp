#include "library/LibraryDrags.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTreeWidget>

#include "library/PictureDrag.h"
#include "library/PictureLibrary.h"
#include "toolkit/widgets/ComCtrls.h"

TLibraryDrags::TLibraryDrags(const TPictureLibrary& library, TTreeView* tree, TFilesDropped dropped)
    : QObject(tree), library_(library), tree_(tree), dropped_(std::move(dropped)) {
    QWidget* viewport = tree->treeWidget()->viewport();
    viewport->setAcceptDrops(true);
    viewport->installEventFilter(this);
}

bool TLibraryDrags::takeFiles(QDropEvent* e) {
    if (picturedrag::localFiles(e->mimeData()).isEmpty() || !(e->possibleActions() & Qt::CopyAction)) {
        e->ignore();
        return false;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

bool TLibraryDrags::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // The tree's own handling would take a drag for a move of its nodes.
        takeFiles(static_cast<QDropEvent*>(e));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        // Imported once the drag is over: an import may have to tell the
        // user something, which a drag under way cannot wait for.
        if (takeFiles(drop) && dropped_)
            QMetaObject::invokeMethod(this, [this, files = picturedrag::localFiles(drop->mimeData())] { dropped_(files); },
                                      Qt::QueuedConnection);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        pressedAt_.reset();
        if (m->button() != Qt::LeftButton) break;
        const TTreeNode* node = tree_->nodeOf(tree_->treeWidget()->itemAt(m->position().toPoint()));
        pressed_ = library_.pictureOf(node);
        if (pressed_ >= 0) pressedAt_ = m->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!pressedAt_ || !(m->buttons() & Qt::LeftButton)) break;
        if ((m->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance()) break;
        pressedAt_.reset();
        startDrag(pressed_);
        return true;  // the drag took the rest of the press
    }
    case QEvent::MouseButtonRelease: pressedAt_.reset(); break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

void TLibraryDrags::startDrag(int n) {
    const QImage* picture = library_.pictureImage(n);
    if (!picture) return;
    auto* drag = new QDrag(tree_->treeWidget()->viewport());
    drag->setMimeData(picturedrag::pictureData(n));
    // The picture's top-left corner at the pointer, where the tile lands.
    QImage thumb = *picture;
    if (thumb.width() > kThumbSide || thumb.height() > kThumbSide)
        thumb = thumb.scaled(kThumbSide, kThumbSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!thumb.isNull()) drag->setPixmap(QPixmap::fromImage(thumb));
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction);
}
