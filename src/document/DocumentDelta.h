#pragma once
// What one step changed in the document: the records, counts, sizes, layer
// texts, export settings, items' layout rules and current layer that differ
// between before and after it, and nothing else, so a long history costs
// what its steps changed.
#include <QStringList>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "document/DesignDocument.h"
#include "document/StackDelta.h"

// The parts of the document a step may change, as they were when it began.
class TDocumentSnapshot {
public:
    explicit TDocumentSnapshot(const TDesignDocument& doc);

private:
    friend class TDocumentDelta;
    struct Scalars {
        int32_t imgTileCount, logicTileCount, ScreenW, ScreenH, mapW, mapH, nowSelectLevel;
    };
    Scalars scalars_;
    std::vector<TImgTileData> tiles_;      // records 1..imgTileCount
    std::vector<TLogicTileData> blocks_;   // records 1..logicTileCount
    QStringList levelTexts_;
    std::vector<int32_t> tileStack_, blockStack_;
    QStringList blockCaptions_;
    TViewMarks marks_;
    TExportSettings exportSettings_;
    TItemRules layoutRules_;
};

class TDocumentDelta {
public:
    // The difference between a snapshot and the document as it is now.
    static TDocumentDelta between(const TDocumentSnapshot& before, const TDesignDocument& after);

    bool isEmpty() const;
    // Puts the document back as it was before (undo) or after the step.
    void apply(TDesignDocument& doc, bool undo) const;
    // Folds a later step into this one: its before stays, the later after
    // wins; `now` is the document after the later step.
    void fold(const TDocumentDelta& later, const TDesignDocument& now);
    // Whether the step changed the canvas's stacking and nothing else (a
    // refused layer move still re-stacks).
    bool onlyRestacks() const;
    // What the delta holds on the heap beyond itself, in bytes.
    size_t cost() const;
    // Record numbers the delta touches (a record, its place in the stacking
    // or a block's caption).
    std::vector<int> tileNumbers() const;
    std::vector<int> blockNumbers() const;
    // Records whose layout rule the delta changes, tiles first, ascending.
    struct RuleItem {
        bool block;
        int k;
    };
    std::vector<RuleItem> ruleItems() const;

private:
    // A record that changed: only the span of bytes from its first to its
    // last differing byte, before and after (a drag changes 8 of 288).
    struct Change {
        int k;
        uint16_t offset;
        std::vector<uint8_t> bytes;  // the span before, then the span after
        size_t span() const { return bytes.size() / 2; }
    };
    // A scalar field that changed: which one, and its two values.
    struct ScalarChange {
        int field;
        int32_t before;
        int32_t after;
    };
    std::vector<Change> tiles_;
    std::vector<Change> blocks_;
    std::vector<ScalarChange> scalars_;
    std::optional<QStringList> levelsBefore_, levelsAfter_;
    TStackDelta tileStack_, blockStack_;
    // A block's caption that changed: its tag, before and after.
    struct CaptionChange {
        int32_t tag;
        QString before, after;
    };
    std::vector<CaptionChange> captions_;
    // An item's layout rule that changed (copies come with theirs, and go).
    struct RuleChange {
        bool block;
        int k;
        TLayoutRule before, after;
    };
    std::vector<RuleChange> rules_;
    std::optional<TViewMarks> marksBefore_, marksAfter_;
    // Rarely changed, so kept apart: a drag's step stays small.
    struct ExportChange {
        TExportSettings before, after;
    };
    std::shared_ptr<const ExportChange> export_;
    // The current layer comes back with every step, as the selection does,
    // whether the step itself moved it or the user had chosen another one.
    int32_t currentLayerBefore_ = 0, currentLayerAfter_ = 0;
};
