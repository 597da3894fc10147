#pragma once
// The picture library as the window shows it: the picture tree, one
// numbered node per readable picture under its root, and the preview window.
// It follows the model's library and reads it; it changes nothing in it.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/EditorLogic.h"

class TDesignModel;
class TFrm_PicShow;
class TTreeView;
class TTreeNode;
struct TCustomDrawColors;

class TPictureLibrary : public QObject {
    Q_OBJECT
public:
    TPictureLibrary(TDesignModel& model, TTreeView* tree, TFrm_PicShow* preview, QObject* parent = nullptr);

    // Shows picture n in the preview window, placed over the bottom of the
    // tree; nothing for a number that names no readable picture of the
    // library.
    void preview(int n);
    // The preview keeps within the width of this widget (the panel that
    // holds the tree) from the tree's left edge, so that it never reaches
    // over what lies beside the panel; without one, within the tree.
    void keepPreviewWithin(QWidget* room) { room_ = room; }
    // The picture of the selected node, when it names one.
    void previewSelected();
    // How a node of the tree is drawn: the selected one blue on red.
    static void colourNode(bool selected, TCustomDrawColors& colors);
    // The picture a node shows: its number, or -1 for the root, for none or
    // for one that could not be read.
    int pictureOf(const TTreeNode* node) const;
    // Picture n as decoded, or nullptr when the library holds none there.
    const QImage* pictureImage(int n) const;

    // While one lives, pictures come into the library without a node (a
    // tile's picture replaced while the tree's page is not shown).
    class TUnlisted {
    public:
        TUnlisted(TPictureLibrary& library, bool unlisted) : library_(library), was_(library.unlisted_) {
            library_.unlisted_ = was_ || unlisted;
        }
        ~TUnlisted() { library_.unlisted_ = was_; }
        TUnlisted(const TUnlisted&) = delete;
        TUnlisted& operator=(const TUnlisted&) = delete;

    private:
        TPictureLibrary& library_;
        bool was_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The preview at its place by the tree.
    void placePreview();
    // The node of picture n, in number order: a picture that fills the entry
    // of one missing at load comes before the pictures numbered after it.
    void addNode(int n);
    // The whole library again, under the root "资源".
    void showAll();
    // The number a node's text begins with, or -1 when it begins with none.
    int numberOf(const TTreeNode* node) const;

    TDesignModel& model_;
    TTreeView* tree_;
    TFrm_PicShow* preview_;
    TEditorLogic splitter_;
    bool unlisted_ = false;
    int shown_ = -1;  // the picture the preview shows
    QPointer<QWidget> room_;
};
