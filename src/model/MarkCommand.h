#pragma once
// Steps that set values of the design whole: marks, sizes, export settings.
//
// A step that locked or unlocked, hid or showed: which layer or item, and its
// marks before and after.
#include "model/FrameCommand.h"

class TMarkCommand : public TFrameCommand {
public:
    enum class Target { Layer, Tile, Block };
    // index: a layer's position, or a record number; an item's lock is the
    // `locked` of its marks.
    TMarkCommand(TDesignModel& model, TFrameHost& host, const QString& text, Target target, int index,
                 TLayerMarks before, TLayerMarks after, TStepFrame frameBefore, TStepFrame frameAfter);
    size_t cost() const override { return frameCost(sizeof(*this)); }
    // Sets the marks of the target in the model; whether they changed.
    static bool set(TDesignModel& model, Target target, int index, TLayerMarks marks);

private:
    void apply(bool undo) override { set(model_, target_, index_, undo ? before_ : after_); }

    Target target_;
    int index_;
    TLayerMarks before_, after_;
};

// A step that changed the screen's or the background's size.
class TSizesCommand : public TFrameCommand {
public:
    TSizesCommand(TDesignModel& model, TFrameHost& host, const QString& text, TDesignSizes before, TDesignSizes after,
                  TStepFrame frameBefore, TStepFrame frameAfter)
        : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)), before_(before), after_(after) {}
    size_t cost() const override { return frameCost(sizeof(*this)); }

private:
    void apply(bool undo) override { model_.setSizes(undo ? before_ : after_); }

    TDesignSizes before_, after_;
};

// A step that changed how the export writes the design.
class TExportSettingsCommand : public TFrameCommand {
public:
    TExportSettingsCommand(TDesignModel& model, TFrameHost& host, const QString& text, TExportSettings before,
                           TExportSettings after, TStepFrame frameBefore, TStepFrame frameAfter);
    size_t cost() const override;

private:
    void apply(bool undo) override { model_.setExportSettings(undo ? before_ : after_); }

    TExportSettings before_, after_;
};
