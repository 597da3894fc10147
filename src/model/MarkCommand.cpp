/*
 * Carries out steps that replace a whole value: the marks of a layer, tile or block, or the export
 * settings. Each command holds the value before and after, and undo or redo writes one of them
 * back through the model.
 */
#include "model/MarkCommand.h"

#include "document/HeapCost.h"

TMarkCommand::TMarkCommand(TDesignModel& model, TFrameHost& host, const QString& text, Target target, int index,
                           TLayerMarks before, TLayerMarks after, TStepFrame frameBefore, TStepFrame frameAfter)
    : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)),
      target_(target),
      index_(index),
      before_(before),
      after_(after) {}

// For a tile or block only `locked` reaches the model; the other marks are dropped.
bool TMarkCommand::set(TDesignModel& model, Target target, int index, TLayerMarks marks) {
    switch (target) {
    case Target::Layer: return model.setLayerMarks(index, marks);
    case Target::Tile: return model.setTileLocked(index, marks.locked);
    case Target::Block: return model.setBlockLocked(index, marks.locked);
    }
    // Reached only by a value outside the enum, and reports no change.
    return false;
}

TExportSettingsCommand::TExportSettingsCommand(TDesignModel& model, TFrameHost& host, const QString& text,
                                               TExportSettings before, TExportSettings after, TStepFrame frameBefore,
                                               TStepFrame frameAfter)
    : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)),
      before_(std::move(before)),
      after_(std::move(after)) {}

size_t TExportSettingsCommand::cost() const {
    size_t n = frameCost(sizeof(*this));
    // Both copies' texts lie outside sizeof(*this), so they are counted here.
    for (const TExportSettings* s : {&before_, &after_})
        n += heapcost::text(s->className) + heapcost::text(s->javaPackage) + heapcost::text(s->cppNamespace);
    return n;
}
