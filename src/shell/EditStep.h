#pragma once
// One undoable step of the editor. A command handler opens a TEditStep at
// its start; when the step closes, what the handler changed in the design
// goes into the history as one command, with the selection around it. A
// handler that is refused or changes nothing leaves no step. A drag holds a
// step from press to release that records only where its items went.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "document/DocumentDelta.h"
#include "model/ItemPlace.h"
#include "model/StepFrame.h"
#include "model/StepKind.h"

class TForm1;

// A drag under way while another command runs: its step closes first, and
// the drag goes on afterwards as a step of its own.
class TDragPause {
public:
    explicit TDragPause(TForm1& form);
    ~TDragPause();
    TDragPause(const TDragPause&) = delete;
    TDragPause& operator=(const TDragPause&) = delete;

private:
    TForm1& form_;
    std::optional<TStepKind> kind_;
    std::vector<TItemRef> dragged_;
};

class TEditStep {
public:
    TEditStep(TForm1& form, TStepKind kind);
    // A held step (a drag of these items, from press to release) stays open
    // across events and does not swallow the steps of other commands: one
    // that starts meanwhile closes it first, and the drag goes on as a step
    // of its own.
    TEditStep(TForm1& form, TStepKind kind, std::vector<TItemRef> dragged);
    ~TEditStep();
    TEditStep(const TEditStep&) = delete;
    TEditStep& operator=(const TEditStep&) = delete;

    TStepKind kind() const { return kind_; }
    const std::vector<TItemRef>& dragged() const { return dragged_; }
    // Closes the step without recording it (the editor is going away).
    void discard() { open_ = false; }

private:
    TForm1& form_;
    TStepKind kind_;
    bool held_;
    bool open_ = false;
    std::optional<TDocumentSnapshot> document_;  // a command's
    std::vector<TItemRef> dragged_;               // a drag's, and where they were
    std::vector<TItemPlace> start_;
    TStepFrame frame_;
    // Last, so that a paused drag goes on after this step is recorded.
    std::optional<TDragPause> pause_;
};
