#pragma once
// The history of steps, undone and redone in order. Like an undo stack of
// commands, with one difference: it is bounded by what its steps hold in
// memory as well as by their number, and the oldest steps go first.
#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <memory>
#include <vector>

// A step that knows what it holds in memory.
class THistoryCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // Every heap block the step keeps, itself included, as the allocator
    // hands them out.
    virtual size_t cost() const = 0;
};

class TEditHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSteps = 1000;
    static constexpr size_t kMaxBytes = size_t(64) << 20;

    explicit TEditHistory(QObject* parent = nullptr);
    ~TEditHistory() override;

    // Takes a step whose change is already made: it is not redone now. It
    // folds into the last step when that one accepts it and nothing was
    // undone, redone or saved since.
    void push(THistoryCommand* command);
    void undo();
    void redo();
    void clear();
    // The newest step, when nothing has been undone since it; else null.
    THistoryCommand* newest() { return index_ > 0 && index_ == int(steps_.size()) ? steps_.back().get() : nullptr; }

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < int(steps_.size()); }
    QString undoText() const;
    QString redoText() const;
    int count() const { return int(steps_.size()); }
    int index() const { return index_; }
    size_t cost() const;

    // The saved state is the present one; a change away from it, or back to
    // it, raises cleanChanged.
    void setClean();
    // No state of the history is saved any more (the design came from a
    // copy that was never saved); raises cleanChanged when it was clean.
    void resetClean();
    bool isClean() const { return cleanIndex_ == index_; }

signals:
    void changed();  // index, texts or clean state may differ
    void cleanChanged(bool clean);

private:
    void trim();
    void afterChange(bool wasClean);

    std::vector<std::unique_ptr<THistoryCommand>> steps_;
    int index_ = 0;
    int cleanIndex_ = 0;  // -1: the saved state is no longer in the history
    bool mergeOpen_ = false;
};
