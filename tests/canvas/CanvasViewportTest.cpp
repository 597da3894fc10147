// The canvas's viewport alone, without the main window: it follows the
// model's sizes, selection and moves by itself.
#include <gtest/gtest.h>

#include <memory>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "model/DesignModel.h"
#include "toolkit/widgets/Build.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

// Stands in for the main window: it builds the controls the viewport drives on a bare form, and
// the tests then change only the model or the zoom and read the controls back. The model is
// declared before the form and so is destroyed after it.
struct Viewport : ::testing::Test {
    TDesignModel model;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TCanvasViewport::TWidgets w;
    TCanvasItems* items = nullptr;
    TCanvasViewport* viewport = nullptr;
    // Counts the calls of the window's setTypedScreenSize callback.
    int screenSizeSteps = 0;

    Viewport() {
        form->SetClientSize(800, 600);
        // The 600 × 400 canvas is what the expected scroll ranges below are worked out from.
        w.canvas = CreateControl<TGroupBox>(form.get(), form.get(), "canvas", 0, 20, 600, 400);
        w.horizontal = new TScrollBar(form.get(), Qt::Horizontal);
        w.horizontal->SetParent(form.get());
        w.vertical = new TScrollBar(form.get(), Qt::Vertical);
        w.vertical->SetParent(form.get());
        w.status = CreateLabel(form.get(), form.get(), "status", 0, 430, QString());
        w.device = CreateControl<TComboBox>(form.get(), form.get(), "device", 0, 450, 100, 22);
        w.showGrid = CreateControl<TCheckBox>(form.get(), form.get(), "grid", 110, 450, 60, 20);
        w.gridStep = CreateControl<TComboBox>(form.get(), form.get(), "step", 180, 450, 50, 22);
        w.snap = CreateControl<TCheckBox>(form.get(), form.get(), "snap", 240, 450, 50, 20);
        // The four size boxes may share one spot, as the tests read their text and never click
        // them.
        for (TEdit** e : {&w.screenW, &w.screenH, &w.mapW, &w.mapH})
            *e = CreateControl<TEdit>(form.get(), form.get(), "size", 300, 450, 50, 22);
        // The items come first, because the viewport is built on a reference to them.
        items = new TCanvasItems(model, w.canvas, w.horizontal, w.vertical, {});
        TCanvasViewport::TWindow window;
        window.setTypedScreenSize = [this] { ++screenSizeSteps; };
        viewport = new TCanvasViewport(model, w, *items, std::move(window));
        viewport->showStatus();  // as the window does once it stands
        form->Show();
    }

    QString status() const { return w.status->Caption(); }
};

// A scroll range is the map size less what the canvas shows of it, canvas / zoom, and not below 0:
// at 200 % 3000 - 600 / 2 = 2700, at 50 % 3000 - 600 / 0.5 = 1800.
TEST_F(Viewport, ASizeChangeAloneFitsTheScrollRangesAndTheBoxes) {
    struct Case {
        double zoom;
        int32_t mapW, mapH;
        int hMax, vMax;
        const char* zoomText;
    } cases[] = {
        {1.0, 3000, 2000, 2400, 1600, "100%"},
        {2.0, 3000, 2000, 2700, 1800, "200%"},
        {0.5, 3000, 2000, 1800, 1200, "50%"},
        {1.0, 500, 300, 0, 0, "100%"},  // it all fits: nothing to scroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        // Zooming comes before the size change, so the ranges checked are those that setSizes
        // alone brings about at this zoom.
        viewport->zoomTo(c.zoom, QPointF(0, 0));
        ASSERT_TRUE(model.setSizes({960, 640, c.mapW, c.mapH}));
        EXPECT_EQ(w.horizontal->Max(), c.hMax);
        EXPECT_EQ(w.vertical->Max(), c.vMax);
        EXPECT_EQ(w.mapW->Text(), QString::number(c.mapW));
        EXPECT_EQ(w.mapH->Text(), QString::number(c.mapH));
        EXPECT_EQ(status(), QStringLiteral("缩放：%1    指针：—    选中：无").arg(QString::fromLatin1(c.zoomText)));
        // Three cases share one map size; going to 1 × 1 in between makes the next setSizes a real
        // change again.
        model.setSizes({960, 640, 1, 1});
    }
    // Sizes set in the model must not come back as if typed into the boxes.
    EXPECT_EQ(screenSizeSteps, 0);
}

TEST_F(Viewport, TheStatusLineFollowsTheSelectionAndItsMoves) {
    TNewItem block;
    block.block = true;
    block.blockRecord.x = 40;
    block.blockRecord.y = 30;
    block.blockRecord.width = 100;
    block.blockRecord.height = 50;
    block.blockRecord.isExist = 1;
    const TItemRef placed = model.addItems({block}).front();
    const QString none = QStringLiteral("缩放：100%    指针：—    选中：无");
    // Adding an item does not select it, so the line still names no selection.
    EXPECT_EQ(status(), none);

    TDesignSelection s;
    s = s.pressed(placed);
    s.set.assign({placed});
    ASSERT_TRUE(model.setSelection(s));
    EXPECT_EQ(status(), QStringLiteral("缩放：100%    指针：—    选中：X 40  Y 30  宽 100  高 50"));

    // Only x and y of the current place are changed, so the line must keep 100 × 50; the negative
    // y is shown as it is, not held at 0.
    TItemPlace to = model.placeOf(placed);
    to.x = 70;
    to.y = -5;
    model.placeItems({to});
    EXPECT_EQ(status(), QStringLiteral("缩放：100%    指针：—    选中：X 70  Y -5  宽 100  高 50"));

    ASSERT_TRUE(model.setSelection({}));
    EXPECT_EQ(status(), none);
}

}  // namespace
