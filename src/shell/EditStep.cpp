#include "shell/EditStep.h"

#include "shell/MainFrm.h"
#include "canvas/ResizeHandles.h"
#include "model/EditHistory.h"
#include "model/MoveItemsCommand.h"
#include "model/MarksTexts.h"

TDragPause::TDragPause(TForm1& form) : form_(form) {
    if (!form_.heldStep) return;
    kind_ = form_.heldStep->kind();
    dragged_ = form_.heldStep->dragged();
    form_.heldStep.reset();
}

TDragPause::~TDragPause() {
    const bool resizing = form_.resizeHandles && form_.resizeHandles->resizing();
    if (kind_ && (form_.isAcceptDrag || form_.isAcceptBtnDrag || resizing))
        form_.heldStep = std::make_unique<TEditStep>(form_, *kind_, std::move(dragged_));
}

TEditStep::TEditStep(TForm1& form, TStepKind kind) : form_(form), kind_(kind), held_(false) {
    ++form_.stepDepth;
    // A step inside another one (a handler run by a handler) is part of it.
    if (form_.isReplaying || form_.stepDepth > 1) return;
    pause_.emplace(form_);
    open_ = true;
    frame_ = form_.captureFrame();
}

TEditStep::TEditStep(TForm1& form, TStepKind kind, std::vector<TItemRef> dragged)
    : form_(form), kind_(kind), held_(true), dragged_(std::move(dragged)) {
    if (form_.isReplaying || form_.stepDepth > 0) return;
    open_ = true;
    start_.reserve(dragged_.size());
    for (const TItemRef& i : dragged_)
        if (form_.model->isLive(i)) start_.push_back(form_.model->placeOf(i));
    frame_ = form_.captureFrame();
}

TEditStep::~TEditStep() {
    if (!held_) --form_.stepDepth;
    if (!open_) return;
    if (held_) {
        // Only where the items went: a press that moved nothing is no step.
        std::vector<TItemMove> moves;
        for (const TItemPlace& was : start_)
            if (form_.model->isLive(was.item))
                if (const TItemPlace now = form_.model->placeOf(was.item); !(now == was)) moves.push_back({was, now});
        if (!moves.empty())
            form_.history->push(new TMoveItemsCommand(*form_.model, form_, stepText(kind_), int(kind_), -1,
                                                      std::move(moves), std::move(frame_), form_.captureFrame()));
        return;
    }
    // What the step did to the layers or the tiles may hide or lock tiles.
    form_.showViewMarks();
    // Only a change of the design is a step; a press that only selects is
    // not. A refused command that still re-stacked the canvas belongs to the
    // step before it, so that a redo of that step stacks the same way.
    if (command_) {
        command_->setFrames(std::move(frame_), form_.captureFrame());
        form_.history->push(command_.release());
    } else if (!restack_.isEmpty()) {
        if (auto* last = dynamic_cast<TFrameCommand*>(form_.history->newest())) last->foldRestack(restack_);
    }
}

TDesignModel& TEditStep::model() const { return *form_.model; }

TFrameHost& TEditStep::frames() const { return form_; }
