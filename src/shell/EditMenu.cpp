// The edit menu: undo and redo of the steps in the history.
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "model/EditHistory.h"
#include "shell/EditStep.h"

namespace {
const QString kUndo = QStringLiteral("撤销");
const QString kRedo = QStringLiteral("重做");

QString itemCaption(const QString& verb, const QString& step) { return step.isEmpty() ? verb : verb + u' ' + step; }
}  // namespace

void TForm1::M_UndoClick(TObject*) {
    heldStep.reset();  // a drag under way ends as a step before it is undone
    history->undo();
}

void TForm1::M_RedoClick(TObject*) {
    heldStep.reset();
    history->redo();
}

void TForm1::updateEditMenu() {
    if (!M_Undo) return;
    M_Undo->SetCaption(itemCaption(kUndo, history->undoText()));
    M_Undo->action()->setEnabled(history->canUndo());
    M_Redo->SetCaption(itemCaption(kRedo, history->redoText()));
    M_Redo->action()->setEnabled(history->canRedo());
}

void TForm1::showAppliedStep() {
    const bool wasReplaying = isReplaying;
    isReplaying = true;
    // The layer list follows the step itself.
    canvasViewport->showSizes();
    showViewMarks();
    isReplaying = wasReplaying;
}
