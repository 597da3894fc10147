// The property panel on the canvas of CanvasScene.h (2001 tiles, 2001 blocks):
// X typed for all 4002 selected items and taken with Enter, the step, the
// moves and the repaint, against an arrange command ("左对齐") on the same
// items with its repaint, measured in turn so that both meet the same load
// of a shared machine. The goal: within 1.5 × the arrange command.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "CanvasScene.h"
#include "EditorBenchMain.h"
#include "properties/PropertyPanel.h"

namespace {

using namespace canvasscene;

double elapsedMs(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void BM_PropertyPanel_EditXVsArrange(benchmark::State& state) {
    Scene& s = scene();
    TForm1& f = *s.form;
    f.selectItems(f.shownItemsIn(std::nullopt));
    const size_t items = f.selectedItems().size();
    if (items != size_t(2 * kTiles)) state.SkipWithError("not all items selected");
    auto* alignLeft = f.findChild<TButton*>(QStringLiteral("btn_alignLeft"));
    QLineEdit* x = f.propertyPanel->field(TPropertyField::X);
    Scene::settle();
    double panelMs = 0, arrangeMs = 0;
    auto undo = [&] {
        if (!f.history->canUndo()) state.SkipWithError("the command changed nothing");
        f.M_Undo->Click();
        Scene::settle();
    };
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        alignLeft->Click();
        Scene::paintPending();
        arrangeMs += elapsedMs(t);
        undo();

        // Typed with the keys, taken (and timed) with Enter.
        x->setFocus();
        x->clear();
        QTest::keyClicks(x, QStringLiteral("100"));
        Scene::settle();
        t.restart();
        QTest::keyClick(x, Qt::Key_Return);
        Scene::paintPending();
        const double ms = elapsedMs(t);
        panelMs += ms;
        state.SetIterationTime(ms / 1000.0);
        if (f.doc().imgTileData[1].x != 100 || f.doc().LogicTileData[kTiles].x != 100) state.SkipWithError("not moved");
        undo();
    }
    const double n = double(state.iterations());
    state.counters["items"] = double(items);
    state.counters["panel_ms"] = panelMs / n;
    state.counters["arrange_ms"] = arrangeMs / n;
    state.counters["panel_per_arrange"] = panelMs / arrangeMs;
    f.history->clear();
    f.clearSelection();
    Scene::settle();
}

}  // namespace

BENCHMARK(BM_PropertyPanel_EditXVsArrange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
