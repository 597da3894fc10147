#pragma once
// The layer commands as steps: the layer texts, the layers' marks, the levels
// of the tiles that moved with them, the tiles a deleted layer took away and
// the re-stacking that followed; nothing else.
#include "model/DesignChanges.h"
#include "model/FrameCommand.h"

// A step that changed the layers: undo puts the stacking back first, then
// the layers; redo the other way round.
class TLayerCommand : public TFrameCommand {
public:
    TLayerCommand(TDesignModel& model, TFrameHost& host, const QString& text, TLayerChange change,
                  TStackDelta restack = {})
        : TFrameCommand(model, host, text), change_(std::move(change)), restack_(std::move(restack)) {}
    size_t cost() const override { return frameCost(sizeof(*this)) + parts(); }

protected:
    void apply(bool undo) override;
    // Between the layers and the stacking: what else the command changed.
    virtual void applyBetween(TDesignModel::TReplay&, bool /*undo*/) const {}
    size_t parts() const { return change_.cost() + restack_.cost(); }

private:
    TLayerChange change_;
    TStackDelta restack_;
};

// "新建图层": a layer at the top, the others one place down with their tiles.
class TNewLayerCommand final : public TLayerCommand {
public:
    using TLayerCommand::TLayerCommand;
};

// "上移图层", "下移图层", "置顶图层", "置底图层": a layer moved with its tiles, and
// the tiles stacked by layer again.
class TMoveLayerCommand final : public TLayerCommand {
public:
    using TLayerCommand::TLayerCommand;
};

// "删除图层": a layer gone with its tiles, the layers below one place up.
class TDeleteLayerCommand final : public TLayerCommand {
public:
    TDeleteLayerCommand(TDesignModel& model, TFrameHost& host, const QString& text, TLayerChange change,
                        TItemsRemoval tiles, TStackDelta restack)
        : TLayerCommand(model, host, text, std::move(change), std::move(restack)), tiles_(std::move(tiles)) {}
    size_t cost() const override { return frameCost(sizeof(*this)) + parts() + tiles_.cost(); }

private:
    void applyBetween(TDesignModel::TReplay& r, bool undo) const override { r.removal(tiles_, undo); }

    TItemsRemoval tiles_;
};

// "图层命名", or a text typed into the layer list: one layer's text.
class TRenameLayerCommand final : public TFrameCommand {
public:
    TRenameLayerCommand(TDesignModel& model, TFrameHost& host, const QString& text, int position, QString before,
                        QString after)
        : TFrameCommand(model, host, text), position_(position), textBefore_(std::move(before)), textAfter_(std::move(after)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override;

    int position_;
    QString textBefore_, textAfter_;
};
