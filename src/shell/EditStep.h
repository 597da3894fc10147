#pragma once
// One undoable step of the editor. A command handler opens a TEditStep at
// its start and hands it the command of the model that records what it
// changed; when the step closes, that command goes into the history with the
// selection around it. A handler that is refused or changes nothing hands
// none and leaves no step. A drag holds a step from press to release that
// records only where its items went.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "document/StackDelta.h"
#include "model/FrameCommand.h"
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

    // The command of the step, made of what the handler's change recorded
    // and named by the step's kind. A step inside another one, or while a
    // step of the history is undone or redone, records none of its own.
    template <class Command, class... Records>
    void record(Records&&... records) {
        command_ = std::make_unique<Command>(model(), frames(), stepText(kind_), std::forward<Records>(records)...);
    }
    // A re-stacking of the tiles that was all the handler changed (a refused
    // layer move still re-stacks): it belongs to the step before, so that a
    // redo of that step stacks the canvas the same way.
    void restacked(TStackDelta restack) { restack_ = std::move(restack); }

private:
    TDesignModel& model() const;
    TFrameHost& frames() const;

    TForm1& form_;
    TStepKind kind_;
    bool held_;
    bool open_ = false;
    std::unique_ptr<TFrameCommand> command_;  // a command's
    TStackDelta restack_;
    std::vector<TItemRef> dragged_;  // a drag's, and where they were
    std::vector<TItemPlace> start_;
    TStepFrame frame_;
    // Last, so that a paused drag goes on after this step is recorded.
    std::optional<TDragPause> pause_;
};
