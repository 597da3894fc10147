// Rules of the widget layer that the editor relies on.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QTest>
#include <map>
#include <memory>

#include "support/HostileFiles.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

// Shown form with a client area of 400 by 300, the size from which the expected rectangles of the
// align test follow. Each test makes its own, and the table of tree deletions makes one for every
// row, so no control, selection or handler carries over from one case to the next.
struct Window {
    Window() : form(std::make_unique<TForm>(nullptr)) {
        form->SetClientSize(400, 300);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

// Makes a picture filled with one colour and exactly as large as its bounds, so a pixel read from
// a rendered canvas tells which picture lies on top there. The picture and the place are set
// before the parent, so the control joins the parent's list complete. The same parent also goes to
// the constructor.
TImage* image(TWinControl* parent, const QRect& r, QColor c) {
    auto* img = new TImage(parent);
    QImage pic(r.size(), QImage::Format_ARGB32_Premultiplied);
    pic.fill(c);
    img->AssignPicture(pic);
    img->SetBounds(r.x(), r.y(), r.width(), r.height());
    img->SetParent(parent);
    return img;
}

}  // namespace

// Each row selects the node that is about to be deleted, then checks where the selection goes.
// With children c0, c1 and c2, deleting c1 selects c2; deleting c2, which has no following
// sibling, falls back to c1; deleting an only child falls back to the root.
TEST(TreeView, DeletingTheSelectedNodeSelectsFollowingThenPreviousThenParent) {
    struct Case {
        const char* name;
        int childCount;   // children of one root
        int deleteIndex;  // -1 deletes the root itself
        QString expected; // text of the node selected afterwards, "" for none
    };
    const Case cases[] = {
        {"following sibling", 3, 1, "c2"},
        {"previous sibling when last", 3, 2, "c1"},
        {"parent when only child", 1, 0, "root"},
        {"nothing when only root", 1, -1, ""},
    };
    for (const Case& c : cases) {
        Window w;
        auto* tree = new TTreeView(w.form.get());
        tree->SetBounds(0, 0, 200, 200);
        tree->SetParent(w.form.get());
        TTreeNode* root = tree->Items().Add(nullptr, "root");
        for (int i = 0; i < c.childCount; ++i) tree->Items().AddChild(root, QString("c%1").arg(i));
        TTreeNode* victim = c.deleteIndex < 0 ? root : root->Item(c.deleteIndex);
        tree->SetSelected(victim);

        QStringList events;
        // Starts at -1, which no count can equal, so the comparison below also fails if the
        // handler never runs.
        int countInEvent = -1;
        // Attached only after the victim has been selected, so the list holds just what the
        // deletion raises. The node is null when nothing is left to select, and the handler has to
        // allow for that.
        tree->OnChange = [&](TObject*, TTreeNode* n) {
            events << (n ? n->Text() : QString());
            countInEvent = tree->Items().Count();  // the node is already gone
        };
        const int before = tree->Items().Count();
        tree->Items().Delete(victim);
        // Comparing whole lists also pins the number of events: one per deletion, with no passing
        // stop at another node.
        EXPECT_EQ(events, QStringList{c.expected}) << c.name;
        EXPECT_EQ(countInEvent, tree->Items().Count()) << c.name;
        // Less, not one less: deleting the root takes its child along, so the count drops from 2
        // to 0 in the last row.
        EXPECT_LT(tree->Items().Count(), before) << c.name;
        EXPECT_EQ(tree->Selected() ? tree->Selected()->Text() : QString(), c.expected) << c.name;
    }
}

// Children added in bulk go behind the child already there and must answer to number, index,
// parent and item lookup like one added singly. Numbers run over the whole tree, root first, so
// "2*c" is number 3 in the tree but index 2 under the root.
TEST(TreeView, ManyChildrenAtOnceAreOrdinaryNodes) {
    Window w;
    auto* tree = new TTreeView(w.form.get());
    tree->SetParent(w.form.get());
    TTreeNode* root = tree->Items().Add(nullptr, "root");
    tree->Items().AddChild(root, "0*a");
    tree->Items().AddChildren(root, {"1*b", "2*c"});
    ASSERT_EQ(root->Count(), 3);
    EXPECT_EQ(tree->Items().Count(), 4);
    EXPECT_EQ(tree->Items()[3]->Text(), "2*c");
    EXPECT_EQ(root->Item(2)->Index(), 2);
    EXPECT_EQ(root->Item(2)->Parent(), root);
    // The way back from the Qt item to its node must be set up for bulk nodes too.
    EXPECT_EQ(tree->nodeOf(root->Item(1)->item()), root->Item(1));
    // Removing the middle child closes the gap: "2*c" moves from index 2 to index 1.
    tree->Items().Delete(root->Item(1));
    EXPECT_EQ(root->Item(1)->Text(), "2*c");
}

// No event loop runs between the calls, so an event that was posted for later would be missing
// from the list at the end.
TEST(TreeView, ChangeEventRunsInsideSelectInsertAndClear) {
    Window w;
    auto* tree = new TTreeView(w.form.get());
    tree->SetParent(w.form.get());
    TTreeNode* a = tree->Items().Add(nullptr, "a");
    QStringList events;
    tree->OnChange = [&](TObject*, TTreeNode* n) { events << (n ? n->Text() : "none"); };
    tree->SetSelected(a);
    tree->SetSelected(a);  // no change, no event
    // Insert places the new node before the given one, as its sibling. The selection stays on a,
    // so this adds no event even though a moves from index 0 to 1.
    TTreeNode* b = tree->Items().Insert(a, "b");
    EXPECT_EQ(b->Index(), 0);
    EXPECT_EQ(a->Index(), 1);
    b->SetSelected(true);
    // Clearing drops the selection on b, which is reported once with a null node and logged as
    // "none".
    tree->Items().Clear();
    EXPECT_EQ(events, (QStringList{"a", "b", "none"}));
}

TEST(TreeView, UserSelectionAndDoubleClickRaiseEvents) {
    Window w;
    auto* tree = new TTreeView(w.form.get());
    tree->SetBounds(0, 0, 200, 200);
    tree->SetParent(w.form.get());
    tree->Items().Add(nullptr, "first");
    TTreeNode* second = tree->Items().Add(nullptr, "second");
    QStringList events;
    int dbl = 0;
    // Uses the node without a null check, which holds only while nothing in this test empties the
    // selection.
    tree->OnChange = [&](TObject*, TTreeNode* n) { events << n->Text(); };
    tree->OnDblClick = [&](TObject*) { ++dbl; };
    QWidget* vp = tree->treeWidget()->viewport();
    // The item's rectangle is in viewport coordinates, so the mouse events must go to the viewport
    // and not to the tree widget itself.
    const QPoint at = tree->treeWidget()->visualItemRect(second->item()).center();
    QTest::mouseClick(vp, Qt::LeftButton, {}, at);
    // The node is already selected by the click before, so the double click raises its own event
    // but no second change.
    QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
    EXPECT_EQ(events, QStringList{"second"});
    EXPECT_EQ(dbl, 1);
    // A click below the last node keeps the selection.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(10, vp->height() - 5));
    EXPECT_EQ(tree->Selected(), second);
    EXPECT_EQ(events, QStringList{"second"});
}

// Numbers count the nodes from the top down, each parent before its children, while an index
// counts only among siblings. Both are read again after almost every step, so a number kept from
// before a change would show up as a wrong or missing entry.
TEST(TreeView, NumbersFollowEveryChangeOfTheTree) {
    Window w;
    auto* tree = new TTreeView(w.form.get());
    tree->SetParent(w.form.get());
    TTreeNodes& items = tree->Items();
    // Every node by number, and each node's place among its siblings.
    auto numbering = [&] {
        QStringList out;
        for (int i = 0; i < items.Count(); ++i) {
            const TTreeNode* n = items.Item(i);
            out << QStringLiteral("%1@%2").arg(n->Text()).arg(n->Index());
        }
        // One past the end and -1 both give null and not a neighbouring node; after Clear the
        // first of these checks asks for number 0.
        EXPECT_EQ(items.Item(items.Count()), nullptr);
        EXPECT_EQ(items.Item(-1), nullptr);
        return out.join(u' ');
    };
    TTreeNode* a = items.Add(nullptr, "a");
    TTreeNode* b = items.Add(nullptr, "b");
    EXPECT_EQ(numbering(), "a@0 b@1");
    items.AddChildren(a, {"a1", "a2"});
    EXPECT_EQ(numbering(), "a@0 a1@0 a2@1 b@1");
    items.Insert(a, "c");
    EXPECT_EQ(numbering(), "c@0 a@1 a1@0 a2@1 b@2");
    // Goes before a2, the child at index 1: a15 takes that index and a2 moves on to 2, while b
    // keeps index 2 among the roots.
    items.Insert(a->Item(1), "a15");
    EXPECT_EQ(numbering(), "c@0 a@1 a1@0 a15@1 a2@2 b@2");
    items.Delete(a->Item(0));
    EXPECT_EQ(numbering(), "c@0 a@1 a15@0 a2@1 b@2");
    // Takes the whole subtree: a15 and a2 go with a, and b drops from index 2 to 1.
    items.Delete(a);
    EXPECT_EQ(numbering(), "c@0 b@1");
    items.AddChild(b, "b1");
    // The child is added just before and renamed inside the update block with no numbering in
    // between, so the next reading must pick up both changes at once. The Qt item must carry the
    // new text as well.
    items.BeginUpdate();
    b->Item(0)->SetText("b1'");
    items.EndUpdate();
    EXPECT_EQ(numbering(), "c@0 b@1 b1'@0");
    EXPECT_EQ(b->Item(0)->item()->text(0), "b1'");
    items.Clear();
    EXPECT_EQ(numbering(), "");
    // Numbering starts again at 0 after Clear, with nothing left over from the old nodes.
    items.Add(nullptr, "d");
    EXPECT_EQ(numbering(), "d@0");
}

// Lowering the maximum pulls the position down with it and reports it like any other move: 100,
// then 50, then 0. A maximum of 0 is allowed and leaves 0 as the position.
TEST(ScrollBar, MaximumBelowPositionMovesPositionAndRaisesChange) {
    Window w;
    auto* bar = new TScrollBar(w.form.get(), Qt::Horizontal);
    bar->SetParent(w.form.get());
    bar->SetMax(500);
    std::vector<int> seen;
    bar->OnChange = [&](TObject*) { seen.push_back(bar->Position()); };
    bar->SetPosition(100);
    bar->SetMax(50);
    bar->SetMax(0);
    EXPECT_EQ(seen, (std::vector<int>{100, 50, 0}));
    EXPECT_EQ(bar->Max(), 0);
}

TEST(TrackBar, ClampsToRangeAndReportsOnlyRealChanges) {
    Window w;
    auto* tb = new TTrackBar(w.form.get());
    tb->SetParent(w.form.get());
    tb->SetRange(1, 2000);
    // Set before the handler is attached, so the count starts from a known position of 1.
    tb->SetPosition(1);
    int changes = 0;
    tb->OnChange = [&](TObject*) { ++changes; };
    tb->SetPosition(2500);
    EXPECT_EQ(tb->Position(), 2000);
    tb->SetPosition(2000);
    tb->SetPosition(-4);
    EXPECT_EQ(tb->Position(), 1);
    // 2500 is cut to 2000 and counts as the first change, the repeated 2000 counts as none, and -4
    // is raised to 1 as the second.
    EXPECT_EQ(changes, 2);
}

// Index 0 is the back. Pictures come first and buttons after them, whenever they were added: x
// joins before c yet is listed behind it.
TEST(Canvas, ListsPicturesBackToFrontThenButtonsAndRestacks) {
    Window w;
    auto* canvas = new TGroupBox(w.form.get());
    canvas->SetHostsLightButtons(true);
    canvas->SetBounds(0, 0, 300, 200);
    canvas->SetParent(w.form.get());
    TImage* a = image(canvas, {10, 10, 50, 50}, Qt::red);
    TImage* b = image(canvas, {20, 20, 50, 50}, Qt::green);
    auto* x = new TButton(canvas);
    x->SetBounds(30, 30, 40, 40);
    x->SetParent(canvas);
    TImage* c = image(canvas, {25, 25, 50, 50}, Qt::blue);
    auto order = [&] {
        std::vector<TControl*> v;
        for (int i = 0; i < canvas->ControlCount(); ++i) v.push_back(canvas->Controls(i));
        return v;
    };
    EXPECT_EQ(order(), (std::vector<TControl*>{a, b, c, x}));
    EXPECT_EQ(x->widget(), nullptr) << "buttons on the canvas are painted by it";

    canvas->SetChildOrder(c, 0);
    EXPECT_EQ(order(), (std::vector<TControl*>{c, a, b, x}));
    canvas->SetChildOrder(c, 99);  // past the end: the last place
    EXPECT_EQ(order(), (std::vector<TControl*>{a, b, c, x}));
    // The index is the place after the move: taking a out of a, b, c and putting it at 1 gives b,
    // a, c. The button stays last throughout.
    canvas->SetChildOrder(a, 1);
    EXPECT_EQ(order(), (std::vector<TControl*>{b, a, c, x}));

    // Drawing and hit-testing follow the list; the button lies above all.
    EXPECT_EQ(canvas->lightControlAt({27, 27}), c);
    EXPECT_EQ(canvas->lightControlAt({35, 35}), x);
    EXPECT_EQ(canvas->lightControlAt({12, 12}), a);
    EXPECT_EQ(canvas->lightControlAt({5, 5}), nullptr);
}

// Destroying picked children at once: the others keep their order, the
// picked ones are gone, and the area they covered is repainted once.
TEST(Canvas, DestroysPickedChildrenAtOnceAndRepaintsTheirArea) {
    Window w;
    auto* canvas = new TGroupBox(w.form.get());
    canvas->SetHostsLightButtons(true);
    canvas->SetBounds(0, 0, 300, 200);
    canvas->SetParent(w.form.get());
    TImage* a = image(canvas, {10, 10, 20, 20}, Qt::red);
    TImage* b = image(canvas, {40, 10, 20, 20}, Qt::green);
    auto* x = new TButton(canvas);
    x->SetBounds(100, 100, 30, 30);
    x->SetParent(canvas);
    auto* y = new TButton(canvas);
    y->SetParent(canvas);
    TImage* c = image(canvas, {70, 10, 20, 20}, Qt::blue);
    TImage* hidden = image(canvas, {200, 150, 20, 20}, Qt::gray);
    hidden->SetVisible(false);
    // Delivers the paints still pending from the set-up, so that the filter below counts only
    // those caused by the destruction.
    QCoreApplication::processEvents();

    // Counts the paint events and joins their regions. Returning false lets each event go on to
    // the widget, so painting itself is not disturbed.
    struct Paints : QObject {
        QRegion region;
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                ++count;
                region += static_cast<QPaintEvent*>(e)->region();
            }
            return false;
        }
    } paints;
    canvas->clientWidget()->installEventFilter(&paints);
    // These pointers turn null when their object is destroyed, which lets the test look at the
    // children afterwards without touching freed memory. The hidden picture is picked too, since
    // being invisible must not spare it.
    const std::vector<QPointer<TControl>> picked{a, c, x, hidden};
    canvas->DestroyChildren([&](const TControl* ctl) { return ctl == a || ctl == c || ctl == x || ctl == hidden; });
    for (const auto& p : picked) EXPECT_TRUE(p.isNull());
    EXPECT_EQ(canvas->graphicChildren(), std::vector<TControl*>{b});
    EXPECT_EQ(canvas->windowedChildren(), std::vector<TControl*>{y});
    // Repaint requests wait in the event queue and are merged there, so the count is read only
    // after they have been delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    EXPECT_TRUE(paints.region.contains(QRect(10, 10, 120, 120)));
    canvas->clientWidget()->removeEventFilter(&paints);

    // A choice that matches nothing leaves the two survivors, b and y, in place.
    canvas->DestroyChildren([](const TControl*) { return false; });
    EXPECT_EQ(canvas->ControlCount(), 2);
}

TEST(Canvas, DrawsInListOrderAndForwardsMouseWithCapture) {
    Window w;
    auto* canvas = new TGroupBox(w.form.get());
    canvas->SetHostsLightButtons(true);
    canvas->SetBounds(0, 0, 300, 200);
    canvas->SetParent(w.form.get());
    TImage* back = image(canvas, {10, 10, 40, 40}, Qt::red);
    TImage* front = image(canvas, {20, 20, 40, 40}, Qt::blue);
    QImage shot(canvas->Width(), canvas->Height(), QImage::Format_ARGB32);
    canvas->widget()->render(&shot);
    // The point (30, 30) lies in both pictures, so its colour shows which was drawn last;
    // restacking alone turns it from blue to red.
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::blue));
    canvas->SetChildOrder(front, 0);
    canvas->widget()->render(&shot);
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::red));

    std::vector<std::tuple<QString, TMouseButton, int, int>> log;
    back->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) { log.emplace_back("down", b, x, y); };
    // A move carries no button, so mbLeft only fills the tuple.
    back->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { log.emplace_back("move", mbLeft, x, y); };
    back->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) { log.emplace_back("up", b, x, y); };
    QWidget* host = canvas->widget();
    // The restacking above left the red picture on top, so it receives the press and keeps the
    // mouse until the release. Its handlers get coordinates relative to its own corner at (10,
    // 10): (30, 30) becomes (20, 20), and (250, 5) becomes (240, -5).
    QTest::mousePress(host, Qt::MiddleButton, {}, {30, 30});
    QTest::mouseMove(host, {250, 5});  // far outside the picture: still its events
    QTest::mouseRelease(host, Qt::MiddleButton, {}, {250, 5});
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], std::make_tuple(QString("down"), mbMiddle, 20, 20));
    EXPECT_EQ(log[1], std::make_tuple(QString("move"), mbLeft, 240, -5));
    EXPECT_EQ(log[2], std::make_tuple(QString("up"), mbMiddle, 240, -5));
}

// The canvas paints from its own copy of its children's places: after any
// run of moves, hides, restacks, removals and additions it paints what a
// canvas built afresh with the same children, in the same order, paints.
TEST(Canvas, PaintsWhatAFreshCanvasOfTheSameChildrenPaints) {
    Window w;
    auto makeCanvas = [&](int x) {
        auto* c = new TGroupBox(w.form.get());
        c->SetHostsLightButtons(true);
        c->SetBounds(x, 0, 160, 120);
        c->SetParent(w.form.get());
        return c;
    };
    TGroupBox* canvas = makeCanvas(0);
    TGroupBox* other = makeCanvas(200);
    // The colour of each living child, with an invalid colour marking a button; fresh() reads it
    // to know what to rebuild. Entries are erased along with their child.
    std::map<TControl*, QColor> colours;
    int made = 0;
    // Place, size and colour follow from the running number alone, so every run makes the same
    // children. The second one, for example, gets the rectangle (37, 23, 11, 17). Every fifth is a
    // button, which makes 4 among the first 20.
    auto add = [&] {
        const QColor c = QColor::fromHsv((made * 47) % 360, 200, 230);
        const QRect r((made * 37) % 140, (made * 23) % 100, 10 + made % 30, 10 + (made * 7) % 30);
        ++made;
        if (made % 5 == 0) {
            auto* b = new TButton(canvas);
            b->SetBounds(r.x(), r.y(), r.width(), r.height());
            b->SetParent(canvas);
            colours[b] = QColor();
        } else {
            colours[image(canvas, r, c)] = c;
        }
    };
    for (int i = 0; i < 20; ++i) add();
    // Painted piece by piece, so that a child is drawn only where its place
    // as the canvas keeps it meets the piece.
    auto shot = [](TGroupBox* c) {
        QImage img(c->Width(), c->Height(), QImage::Format_ARGB32);
        // Gives pixels that no piece paints the same value in both images, so they cannot differ
        // by chance.
        img.fill(Qt::black);
        for (int y = 0; y < c->Height(); y += 20)
            for (int x = 0; x < c->Width(); x += 20) c->widget()->render(&img, QPoint(x, y), QRegion(x, y, 20, 20));
        return img;
    };
    // Rebuilds the children in list order. Each new child goes in front of its own kind, so the
    // copy ends up with the same stacking without any call to restack.
    auto fresh = [&] {
        TGroupBox* copy = makeCanvas(0);
        for (int i = 0; i < canvas->ControlCount(); ++i) {
            TControl* c = canvas->Controls(i);
            const QRect r = c->BoundsRect();
            TControl* n;
            if (colours[c].isValid()) {
                n = image(copy, r, colours[c]);
            } else {
                n = new TButton(copy);
                n->SetBounds(r.x(), r.y(), r.width(), r.height());
                n->SetParent(copy);
            }
            // Hidden children stay in the list, so their state must be copied or they would be
            // painted in the copy.
            n->SetVisible(c->Visible());
        }
        const QImage img = shot(copy);
        delete copy;
        return img;
    };
    uint32_t seed = 7;
    // Fixed seed, so a failing step number can be reached again. The multiplication wraps modulo 2
    // to the 32nd, which is defined for unsigned numbers, and the lowest 8 bits are dropped
    // because they repeat after few steps. n must not be 0.
    auto next = [&](uint32_t n) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % n; };
    for (int step = 0; step < 80; ++step) {
        SCOPED_TRACE(step);
        const int count = canvas->ControlCount();
        TControl* c = count ? canvas->Controls(int(next(uint32_t(count)))) : nullptr;
        // Values 6 to 8 all fall to the default, so about a third of the steps add a child and
        // make up for those removed.
        switch (next(9)) {
        case 0: if (c) c->SetBounds(int(next(150)), int(next(110)), c->Width(), c->Height()); break;
        case 1: if (c) c->SetVisible(!c->Visible()); break;
        // The index can reach count + 1, so moves past the end are tried as well.
        case 2: if (c) canvas->SetChildOrder(c, int(next(uint32_t(count + 2)))); break;
        case 3: if (c) { colours.erase(c); delete c; } break;
        case 4: {
            const int from = int(next(6));
            // Picks children by their left edge: with from at 2, those at 4, 10, 16 and so on. The
            // colour is dropped while the child still exists, as the pointer serves as the key.
            canvas->DestroyChildren([&](const TControl* x) {
                const bool picked = (x->Left() + from) % 6 == 0;
                if (picked) colours.erase(const_cast<TControl*>(x));
                return picked;
            });
            break;
        }
        case 5: if (c) { c->SetParent(other); c->SetParent(canvas); } break;  // back in front of its kind
        default: add(); break;
        }
        // Stops at the first difference, with the step number in the trace.
        ASSERT_TRUE(shot(canvas) == fresh());
    }
    EXPECT_GT(canvas->ControlCount(), 10) << "enough children stay for the run to mean something";
}

// Places are held between -kLimit and kLimit and sizes between 0 and kLimit, each number by
// itself.
TEST(Canvas, PlacesAndSizesStayWithinWhatAWidgetHolds) {
    Window w;
    auto* canvas = new TGroupBox(w.form.get());
    canvas->SetBounds(0, 0, 300, 200);
    canvas->SetParent(w.form.get());
    TImage* img = image(canvas, {0, 0, 4, 4}, Qt::red);
    using viewplace::kLimit;
    struct Case {
        int left, top, width, height;
        QRect expected;
    };
    const Case cases[] = {
        {INT32_MAX, INT32_MIN, INT32_MAX, 30, QRect(kLimit, -kLimit, kLimit, 30)},
        {INT32_MIN, INT32_MAX, 5, INT32_MIN, QRect(-kLimit, kLimit, 5, 0)},
        {INT32_MAX - 10, 0, 20, 20, QRect(kLimit, 0, 20, 20)},
        {-7, 8, 9, 10, QRect(-7, 8, 9, 10)},
    };
    for (const Case& c : cases) {
        img->SetBounds(c.left, c.top, c.width, c.height);
        const QRect r = img->BoundsRect();
        EXPECT_EQ(r, c.expected) << c.left << ", " << c.top;
        // In a QRect the right edge is left + width - 1, so an empty one ends just one before its
        // start. Anything lower would mean a negative size or an overflow.
        EXPECT_GE(r.right(), r.left() - 1);
        EXPECT_GE(r.bottom(), r.top() - 1);
    }
}

TEST(Canvas, DrawsButtonsFarLargerThanItselfAsThePartItShows) {
    Window w;
    auto* canvas = new TGroupBox(w.form.get());
    canvas->SetHostsLightButtons(true);
    canvas->SetBounds(0, 0, 300, 200);
    canvas->SetParent(w.form.get());
    // At 4 bytes a pixel, a full image of the 65535 square button would take about 16 GiB, while
    // the canvas shows only 300 by 200 of it.
    for (const QRect& r : {QRect(0, 0, 32767, 32767), QRect(-30000, -20, 65535, 65535), QRect(10, 10, 40, 40)}) {
        auto* b = new TButton(canvas);
        b->SetBounds(r.x(), r.y(), r.width(), r.height());
        b->SetCaption("block");
        b->SetParent(canvas);
    }
    // Measuring starts after the buttons exist, so the limit of 32 MiB covers the three drawings
    // and the target image, which needs only 240,000 bytes.
    hostile::PeakMemory peak;
    QImage shot(canvas->Width(), canvas->Height(), QImage::Format_ARGB32);
    for (int i = 0; i < 3; ++i) canvas->widget()->render(&shot);
    // Where the peak cannot be measured, the test still requires the drawing to finish.
    if (peak.available()) {
        EXPECT_LT(peak.growthBytes(), 32 << 20);
    }
}

TEST(Form, KeyPreviewSeesEachKeyOnceAndTheFocusedControlStillGetsIt) {
    Window w;
    auto* edit = new TEdit(w.form.get());
    edit->SetParent(w.form.get());
    w.form->KeyPreview = true;
    std::vector<std::pair<int, bool>> keys;
    // The key arrives by reference and is left unchanged here, so it goes on to the edit.
    w.form->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState s) { keys.emplace_back(k, s & Qt::ShiftModifier); };
    edit->SetFocus();
    QTest::keyClick(edit->lineEdit(), Qt::Key_W);
    QTest::keyClick(edit->lineEdit(), Qt::Key_W, Qt::ShiftModifier);
    QTest::keyClick(edit->lineEdit(), Qt::Key_A);
    // Shift goes down first, with its own key code; W keeps its code with Shift.
    EXPECT_EQ(keys, (std::vector<std::pair<int, bool>>{{87, false}, {16, true}, {87, true}, {65, false}}));
    // Three letters from four key presses: Shift adds no text of its own.
    EXPECT_EQ(edit->Text().size(), 3);
}

// The form is 400 wide, so after 100 for the left panel and 8 for the splitter the client panel
// gets 292. The bottom panel loses the bevel on both sides, 292 - 2 = 290, and starts at 300 - 1 -
// 50 = 249.
TEST(Align, PanelsFillTheirParentAndTheSplitterResizesTheLeftOne) {
    Window w;
    auto* left = new TPanel(w.form.get());
    left->SetBounds(0, 0, 100, 10);
    left->SetParent(w.form.get());
    left->SetAlign(alLeft);
    auto* split = new TSplitter(w.form.get());
    // Starts at 100, the right edge of the left panel. Both are aligned left, and the splitter
    // must end up to the right of the panel it resizes.
    split->SetBounds(100, 0, 8, 10);
    split->SetParent(w.form.get());
    split->SetAlign(alLeft);
    auto* rest = new TPanel(w.form.get());
    rest->SetParent(w.form.get());
    rest->SetAlign(alClient);
    auto* bottom = new TPanel(w.form.get());
    bottom->SetBounds(0, 0, 10, 50);
    bottom->SetParent(rest);
    bottom->SetAlign(alBottom);
    EXPECT_EQ(left->BoundsRect(), QRect(0, 0, 100, 300));
    EXPECT_EQ(rest->BoundsRect(), QRect(108, 0, 292, 300));
    EXPECT_EQ(bottom->BoundsRect(), QRect(1, 249, 290, 50)) << "inside the one-pixel bevel";

    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    QTest::mousePress(split->widget(), Qt::LeftButton, {}, {4, 5});
    QTest::mouseMove(split->widget(), {44, 5});
    // Positions are relative to the splitter, which has moved by 44 - 4 = 40. Its point 4 is now
    // at 140 + 4 = 144 in the form, the same spot as 100 + 44 before, so the release adds no
    // further movement.
    QTest::mouseRelease(split->widget(), Qt::LeftButton, {}, {4, 5});  // the splitter moved under the pointer
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(split->Left(), 140);
    // The client panel gives up what the left one gained: it starts 40 further right and shrinks
    // from 292 to 252.
    EXPECT_EQ(rest->BoundsRect(), QRect(148, 0, 252, 300));
}
