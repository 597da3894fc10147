// The layer list as a view of the model alone: no main window, a model and
// the list. What the model says shows in the list; what the user does in
// the list comes out as requests.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "layers/LayerManager.h"
#include "marks/LayerMarkColumns.h"
#include "model/FrameRecorder.h"
#include "model/LayerCommands.h"
#include "model/MarksTexts.h"
#include "model/DesignModel.h"
#include "toolkit/widgets/ComCtrls.h"

namespace {

using Move = TDesignModel::TLayerMove;

class LayerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = std::make_unique<TTreeView>(nullptr);
        list->widget()->resize(240, 300);
        TLayerManager::TRequests r;
        r.retext = [this](int p, const QString& t) { asked << QStringLiteral("text %1 %2").arg(p).arg(t); };
        r.setHidden = [this](int p, bool on) { asked << QStringLiteral("hide %1 %2").arg(p).arg(on); };
        r.setLocked = [this](int p, bool on) { asked << QStringLiteral("lock %1 %2").arg(p).arg(on); };
        view = new TLayerManager(model, list.get(), std::move(r));
        list->widget()->show();
        model.setLayerTexts({"0*前景", "1*中景", "2*背景层"});
    }

    QStringList shownTexts() const {
        QStringList t;
        for (int i = 0; i < list->Items().TopCount(); ++i) t << list->Items().Top(i)->Text();
        return t;
    }
    // The marks as the list shows them, read from the columns' tooltips:
    // L locked, H hidden, B both, . none.
    QString shownMarks() const {
        QString s;
        for (int i = 0; i < list->Items().TopCount(); ++i) {
            const QTreeWidgetItem* item = list->Items().Top(i)->item();
            const bool hidden = item->toolTip(layerMarks::kEyeColumn) == marksTexts::kShowLayer;
            const bool locked = item->toolTip(layerMarks::kLockColumn) == marksTexts::kUnlockLayer;
            s += locked && hidden ? u'B' : locked ? u'L' : hidden ? u'H' : u'.';
        }
        return s;
    }
    void pressMark(int position, int column) {
        QTreeWidget* tree = list->treeWidget();
        const QRect r = tree->visualRect(tree->model()->index(position, column));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }

    TDesignModel model;
    std::unique_ptr<TTreeView> list;
    TLayerManager* view = nullptr;  // the list's
    QStringList asked;
};

// Each model operation, called directly, shows in the list with the marks
// moving with their layers.
TEST_F(LayerManagerTest, ModelOperationsAloneShowInTheList) {
    struct Case {
        const char* name;
        std::function<void(TDesignModel&)> change;
        QStringList texts;
        QString marks;
    };
    const Case cases[] = {
        {"new layer", [](TDesignModel& m) { m.addLayerAtTop(); }, {"0*图层", "1*前景", "2*中景", "3*背景层"}, ".L.H"},
        {"delete", [](TDesignModel& m) { m.deleteLayer(0); }, {"0*中景", "1*背景层"}, ".H"},
        {"rename", [](TDesignModel& m) { m.renameLayer(1, "远景"); }, {"0*前景", "1*远景", "2*背景层"}, "L.H"},
        {"typed text", [](TDesignModel& m) { m.setLayerText(2, "底"); }, {"0*前景", "1*中景", "底"}, "L.H"},
        {"down", [](TDesignModel& m) { m.moveLayer(Move::Down, 0); }, {"0*中景", "1*前景", "2*背景层"}, ".LH"},
        {"to the top", [](TDesignModel& m) { m.moveLayer(Move::ToTop, 2); }, {"0*背景层", "1*前景", "2*中景"}, "HL."},
        {"marks", [](TDesignModel& m) { m.setLayerMarks(1, {true, true}); }, {"0*前景", "1*中景", "2*背景层"}, "LBH"},
        {"texts", [](TDesignModel& m) { m.setLayerTexts({"0*x"}); }, {"0*x"}, "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setLayerTexts({"0*前景", "1*中景", "2*背景层"});
        model.editableDocument().marks = {};
        model.setLayerMarks(0, {true, false});
        model.setLayerMarks(2, {false, true});
        ASSERT_EQ(shownMarks(), "L.H");
        c.change(model);
        EXPECT_EQ(shownTexts(), c.texts);
        EXPECT_EQ(shownMarks(), c.marks);
    }
    EXPECT_TRUE(asked.isEmpty());
}

// An undone step shows in the list, and the list built again meanwhile does
// not run its change handler: the step's selection comes after it.
TEST_F(LayerManagerTest, AnUndoneStepShowsWithoutRunningTheChangeHandler) {
    model.setLayerMarks(0, {true, false});
    TLayerChange change;
    model.addLayerAtTop(&change);
    TFrameRecorder frames;
    TNewLayerCommand step(model, frames, QStringLiteral("新建图层"), std::move(change));
    view->showSelection(1);
    int changes = 0;
    list->OnChange = [&](TObject*, TTreeNode*) { ++changes; };

    step.undo();
    EXPECT_EQ(shownTexts(), QStringList({"0*前景", "1*中景", "2*背景层"}));
    EXPECT_EQ(shownMarks(), "L..");
    EXPECT_EQ(changes, 0);
    step.redo();
    EXPECT_EQ(shownTexts(), QStringList({"0*图层", "1*前景", "2*中景", "3*背景层"}));
    EXPECT_EQ(shownMarks(), ".L..");
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(list->OnChange);
}

// Presses on the eye and the lock, and a text typed in place, are requests;
// the view changes nothing itself, and a press on a mark selects nothing.
TEST_F(LayerManagerTest, PressesAndTypingBecomeRequests) {
    model.setLayerMarks(1, {true, false});
    pressMark(1, layerMarks::kEyeColumn);
    pressMark(1, layerMarks::kLockColumn);
    pressMark(2, layerMarks::kLockColumn);
    EXPECT_EQ(asked, QStringList({"hide 1 1", "lock 1 0", "lock 2 1"}));
    EXPECT_EQ(view->selected(), -1);
    EXPECT_EQ(shownMarks(), ".L.");

    asked.clear();
    view->showSelection(0);
    for (const QString& typed : {QStringLiteral("0*前景"), QStringLiteral("按钮层")}) {
        QTreeWidget* tree = list->treeWidget();
        QTest::keyClick(tree, Qt::Key_F2);
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        editor->insert(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor goes
    }
    // The same text again is no request; the model still holds its own.
    EXPECT_EQ(asked, QStringList({"text 0 按钮层"}));
    EXPECT_EQ(model.layerTexts()[0], "0*前景");
}

}  // namespace
