#pragma once
// Drags in and out of the picture tree: a picture node dragged out carries
// its picture (the canvas places it where it is dropped), and PNG files
// dropped on the tree from the file manager are handed to the window to be
// imported. Nothing here changes the library.
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class TPictureLibrary;
class TTreeView;
class QDropEvent;

class TLibraryDrags : public QObject {
    Q_OBJECT
public:
    using TFilesDropped = std::function<void(const QStringList& files)>;
    TLibraryDrags(const TPictureLibrary& library, TTreeView* tree, TFilesDropped dropped);

    // The side of the picture that goes with the pointer during a drag.
    static constexpr int kThumbSide = 64;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Takes the drag over the tree when it brings local files; the files
    // are copied, never moved away from the file manager.
    static bool takeFiles(QDropEvent* e);
    void startDrag(int n);

    const TPictureLibrary& library_;
    TTreeView* tree_;
    TFilesDropped dropped_;
    // The picture node pressed with the left button, and where.
    std::optional<QPoint> pressedAt_;
    int pressed_ = -1;
};
