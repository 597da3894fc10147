#include "model/MarkCommand.h"

#include "document/HeapCost.h"

TMarkCommand::TMarkCommand(TDesignModel& model, TFrameHost& host, const QString& text, Target target, int index,
                           TLayerMarks before, TLayerMarks after, TStepFrame frameBefore, TStepFrame frameAfter)
    : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)),
      target_(target),
      index_(index),
      before_(before),
      after_(after) {}

void TMarkCommand::apply(bool undo) {
    const TLayerMarks& m = undo ? before_ : after_;
    switch (target_) {
    case Target::Layer: model_.setLayerMarks(index_, m); break;
    case Target::Tile: model_.setTileLocked(index_, m.locked); break;
    case Target::Block: model_.setBlockLocked(index_, m.locked); break;
    }
}

TExportSettingsCommand::TExportSettingsCommand(TDesignModel& model, TFrameHost& host, const QString& text,
                                               TExportSettings before, TExportSettings after, TStepFrame frameBefore,
                                               TStepFrame frameAfter)
    : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)),
      before_(std::move(before)),
      after_(std::move(after)) {}

size_t TExportSettingsCommand::cost() const {
    size_t n = frameCost(sizeof(*this));
    for (const TExportSettings* s : {&before_, &after_})
        n += heapcost::text(s->className) + heapcost::text(s->javaPackage) + heapcost::text(s->cppNamespace);
    return n;
}
