#include "library/PictureLibrary.h"

#include <QEvent>
#include <QScreen>
#include <QTreeWidget>

#include "core/TextHelpers.h"
#include "library/Frm_PicShowPas.h"
#include "model/DesignModel.h"
#include "toolkit/PngImage.h"
#include "toolkit/widgets/ComCtrls.h"

TPictureLibrary::TPictureLibrary(TDesignModel& model, TTreeView* tree, TFrm_PicShow* preview, QObject* parent)
    : QObject(parent), model_(model), tree_(tree), preview_(preview) {
    connect(&model_, &TDesignModel::pictureAdded, this, [this](int n) {
        if (!unlisted_) addNode(n);
    });
    connect(&model_, &TDesignModel::libraryChanged, this, &TPictureLibrary::showAll);
    QWidget* treeWidget = tree_->treeWidget();
    treeWidget->installEventFilter(this);
    if (treeWidget->window() != treeWidget) treeWidget->window()->installEventFilter(this);
    // A new design shows the library as the start does: the root "图片"
    // alone, and no picture of the design that went.
    connect(&model_, &TDesignModel::designStarted, this, [this] {
        tree_->Items().Clear();
        tree_->Items().Add(nullptr, QStringLiteral("图片"));
        preview_->Hide();
    });
}

int TPictureLibrary::numberOf(const TTreeNode* node) const {
    bool ok = false;
    const int n = splitter_.SplitString(QStringLiteral("*"), node->Text()).value(0).toInt(&ok, 10);
    return ok ? n : -1;
}

void TPictureLibrary::addNode(int n) {
    TTreeNode* root = tree_->Items().GetFirstNode();
    if (!root) return;  // the tree always has its root; without one there is nowhere to list
    const QString text = numberedNodeText(n, fileNameWithoutExtension(model_.document().loadImages[n].imgPath));
    for (int i = 0; i < root->Count(); ++i) {
        TTreeNode* node = root->Item(i);
        if (numberOf(node) > n) {
            tree_->Items().Insert(node, text);
            return;
        }
    }
    tree_->Items().AddChild(root, text);
}

void TPictureLibrary::showAll() {
    tree_->Items().Clear();
    TTreeNode* root = tree_->Items().Add(nullptr, QStringLiteral("资源"));
    // A picture that could not be read keeps its entry but gets no node:
    // nothing can be placed from it.
    const TDesignDocument& doc = model_.document();
    QStringList nodes;
    nodes.reserve(doc.imgLoadCount);
    for (int i = 0; i < doc.imgLoadCount; ++i)
        if (doc.loadImages[i].imgByteData)
            nodes.append(numberedNodeText(i, fileNameWithoutExtension(doc.loadImages[i].imgPath)));
    tree_->Items().AddChildren(root, nodes);
}

void TPictureLibrary::previewSelected() {
    const TTreeNode* node = tree_->Selected();
    if (node && node->Text().contains(u'*')) preview(numberOf(node));  // the root holds no number
}

int TPictureLibrary::pictureOf(const TTreeNode* node) const {
    if (!node || !node->Text().contains(u'*')) return -1;
    const int n = numberOf(node);
    return pictureImage(n) ? n : -1;
}

const QImage* TPictureLibrary::pictureImage(int n) const {
    const TDesignDocument& doc = model_.document();
    if (n < 0 || n >= doc.imgLoadCount || !doc.loadImages[n].imgByteData) return nullptr;
    return &doc.loadImages[n].imgByteData->image();
}

void TPictureLibrary::colourNode(bool selected, TCustomDrawColors& colors) {
    if (!selected) return;
    colors.brush = Qt::red;
    colors.font = Qt::blue;
}

void TPictureLibrary::preview(int n) {
    const QImage* picture = pictureImage(n);
    if (!picture) return;  // only pictures of the library can be shown
    shown_ = n;
    // No wider than the panel, so that it never reaches over the canvas
    // however narrow the panel is made.
    QWidget* tree = tree_->treeWidget();
    QWidget* room = room_ ? room_.data() : tree;
    const int width = room->mapToGlobal(QPoint(room->width(), 0)).x() - tree->mapToGlobal(QPoint()).x();
    preview_->ShowPicture(*picture, width - TFrm_PicShow::kFrameWidth);
    placePreview();
    preview_->Show();
}

void TPictureLibrary::placePreview() {
    // Over the bottom of the picture tree, its left edge at the tree's (the
    // window's edge away from the canvas), so that the canvas and the
    // tree's first nodes stay in view; on the screen as far as the screen
    // allows.
    QWidget* tree = tree_->treeWidget();
    QRect frame(QPoint(), preview_->WindowSize());
    frame.moveBottomLeft(tree->mapToGlobal(QPoint(0, tree->height() - 1)));
    if (const QScreen* screen = tree->screen()) {
        const QRect room = screen->availableGeometry();
        if (frame.right() > room.right()) frame.moveRight(room.right());
        if (frame.left() < room.left()) frame.moveLeft(room.left());
        if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
        if (frame.top() < room.top()) frame.moveTop(room.top());
    }
    preview_->SetPosition(frame.left(), frame.top());
}

bool TPictureLibrary::eventFilter(QObject* watched, QEvent* e) {
    // The preview keeps its place by the tree when the window moves or the
    // panel changes its size.
    const QEvent::Type type = e->type();
    if ((type == QEvent::Move || type == QEvent::Resize) && preview_->Showing()) {
        if (watched == tree_->treeWidget() && type == QEvent::Resize) preview(shown_);
        else placePreview();
    }
    return QObject::eventFilter(watched, e);
}
