#pragma once
// Tree view, page control, track bar, scroll bar and splitter.
#include <memory>

#include "toolkit/widgets/Controls.h"

class QTreeWidget;
class QTreeWidgetItem;
class QTabBar;
class QSlider;
class QScrollBar;
class TTreeView;

class TTreeNode {
public:
    QString Text() const { return text_; }
    void SetText(const QString& t);
    // Position among its siblings.
    int Index() const;
    TTreeNode* Parent() const { return parent_; }
    int Count() const { return int(children_.size()); }
    TTreeNode* Item(int i) const { return children_.at(size_t(i)).get(); }
    bool Selected() const;
    void SetSelected(bool s);
    void Expand();
    TTreeView* TreeView() const { return tree_; }
    QTreeWidgetItem* item() const { return item_; }

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeView* tree_ = nullptr;
    TTreeNode* parent_ = nullptr;
    mutable int index_ = 0;  // among its siblings, while the tree's numbering holds
    QString text_;
    std::vector<std::unique_ptr<TTreeNode>> children_;
    QTreeWidgetItem* item_ = nullptr;
};

// The nodes of a tree view. Items numbers all nodes in display order (a
// parent before its children). The numbering is worked out once after the
// tree changes, so a walk over every node by number, or over siblings by
// Index, costs time linear in the number of nodes.
class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
    int Count() const;
    TTreeNode* Item(int i) const;
    TTreeNode* operator[](int i) const { return Item(i); }
    TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
    int TopCount() const { return int(roots_.size()); }
    TTreeNode* Top(int i) const { return roots_.at(size_t(i)).get(); }

    // Appends a node after the last sibling of Sibling (top level without one).
    TTreeNode* Add(TTreeNode* Sibling, const QString& S);
    TTreeNode* AddChild(TTreeNode* Parent, const QString& S);
    // Appends many children at once, as many AddChild calls would.
    void AddChildren(TTreeNode* Parent, const QStringList& texts);
    // Adds a node right before Sibling; Sibling and the nodes after it move
    // one position down. Without a sibling it is appended at the top level.
    TTreeNode* Insert(TTreeNode* Sibling, const QString& S);
    // Removes a node; when it held the selection, the following sibling is
    // selected, else the previous one, else the parent, else none, and the
    // change event runs after the node is gone.
    void Delete(TTreeNode* Node);
    void Clear();
    // Between these, node texts change without the view hearing of each one
    // (it looks each node up anew, which costs the number of nodes); the
    // view repaints once at the end. No node is added or removed meanwhile.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    friend class TTreeView;
    friend class TTreeNode;
    // Inserts nodes with these texts at pos among parent's children; the first.
    TTreeNode* insertAt(TTreeNode* parent, int pos, const QStringList& texts);
    std::vector<std::unique_ptr<TTreeNode>>& siblingsOf(TTreeNode* parent);
    // Every node in display order, each knowing its index among siblings.
    const std::vector<TTreeNode*>& numbered() const;
    void changed() { numberingValid_ = false; }
    TTreeView* tree_;
    std::vector<std::unique_ptr<TTreeNode>> roots_;
    mutable std::vector<TTreeNode*> numbered_;
    mutable bool numberingValid_ = false;
    int updating_ = 0;
};

struct TCustomDrawColors {
    QColor brush;
    QColor font;
};
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
// A node's text typed in place, before the node takes it: S may be changed.
using TTVEditedEvent = std::function<void(TObject* Sender, TTreeNode* Node, QString& S)>;
using TTVCustomDrawItemEvent =
    std::function<void(TTreeView* Sender, TTreeNode* Node, bool selected, TCustomDrawColors& colors, bool& DefaultDraw)>;

class TTreeView : public TWinControl {
    Q_OBJECT
public:
    explicit TTreeView(TComponent* AOwner);
    ~TTreeView() override;
    TTreeNodes& Items() { return items_; }
    const TTreeNodes& Items() const { return items_; }
    TTreeNode* Selected() const { return selected_; }
    void SetSelected(TTreeNode* n);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    QTreeWidget* treeWidget() const { return tree_; }
    // Starts editing a node's text in place, as a slow second click does.
    void EditNode(TTreeNode* n);

    TTVChangedEvent OnChange;
    TTVEditedEvent OnEdited;
    TTVCustomDrawItemEvent OnCustomDrawItem;
    TNotifyEvent OnCustomDraw;

    TTreeNode* nodeOf(QTreeWidgetItem* item) const;

private:
    friend class TTreeNodes;
    friend class TTreeNode;
    void fireChange(TTreeNode* n);
    void itemTextEdited(QTreeWidgetItem* item);

    QTreeWidget* tree_;
    TTreeNodes items_;
    TTreeNode* selected_ = nullptr;
    bool syncing_ = false;
    bool readOnly_ = false;
};

class TTabSheet;

class TPageControl : public TWinControl {
    Q_OBJECT
public:
    explicit TPageControl(TComponent* AOwner);
    TTabSheet* AddPage(const QString& caption);
    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int i) const { return pages_.at(size_t(i)); }
    int TabIndex() const;
    void SetTabIndex(int i);
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* p);
    QTabBar* tabBar() const { return tabs_; }
    // Where the pages lie, in the control's coordinates.
    QRect PageRect() const;

protected:
    void boundsChanged(const QRect& old) override;

private:
    void layoutPages();
    QTabBar* tabs_;
    std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TWinControl {
    Q_OBJECT
public:
    TTabSheet(TComponent* AOwner, TPageControl* pc);
    TPageControl* PageControl() const { return pc_; }

private:
    TPageControl* pc_;
};

class TTrackBar : public TWinControl {
    Q_OBJECT
public:
    explicit TTrackBar(TComponent* AOwner);
    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    int Position() const;
    // A position outside the range goes to the nearest end; the change event
    // runs only when the position really changes.
    void SetPosition(int p);
    QSlider* slider() const { return slider_; }
    TNotifyEvent OnChange;

private:
    QSlider* slider_;
};

class TScrollBar : public TWinControl {
    Q_OBJECT
public:
    TScrollBar(TComponent* AOwner, Qt::Orientation kind);
    int Min() const;
    int Max() const;
    // A maximum below the position moves the position there, which raises
    // the change event.
    void SetMax(int m);
    void SetMin(int m);
    int Position() const;
    void SetPosition(int p);
    void SetShowHint(bool s) { showHint_ = s; }
    QScrollBar* scrollBar() const { return bar_; }
    // The change event runs on every position change, by the user or the
    // program.
    TNotifyEvent OnChange;

protected:
    void hintChanged() override;

private:
    QScrollBar* bar_;
    bool showHint_ = false;
};

// Drags the left-aligned control before it; OnMoved runs when the drag ends.
class TSplitter : public TWinControl {
    Q_OBJECT
public:
    explicit TSplitter(TComponent* AOwner);
    int MinSize = 30;
    TNotifyEvent OnMoved;
    // The aligned control that the splitter resizes.
    TControl* ResizedControl() const;

private:
    friend class SplitterWidget;
    void dragTo(int parentX);
    void endDrag();
    int grabOffset_ = 0;
    bool dragging_ = false;
};
