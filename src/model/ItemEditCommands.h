#pragma once
// Steps that edit items without moving them, other than whole records: the
// layer number of tiles, a tile's picture, names and captions.
#include <vector>

#include "model/DesignChanges.h"
#include "model/FrameCommand.h"

// "修改图块图层", or "修改图层" for a set: the tiles' levels, and the tiles
// stacked by layer again.
class TTileLayerCommand final : public TFrameCommand {
public:
    TTileLayerCommand(TDesignModel& model, TFrameHost& host, const QString& text, std::vector<TLevelChange> levels,
                      TStackDelta restack)
        : TFrameCommand(model, host, text), levels_(std::move(levels)), restack_(std::move(restack)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override;

    std::vector<TLevelChange> levels_;
    TStackDelta restack_;
};

// "更换图片": the picture a tile shows, its size and place.
class TTilePictureCommand final : public TFrameCommand {
public:
    TTilePictureCommand(TDesignModel& model, TFrameHost& host, const QString& text, int k, TTilePicture before,
                        TTilePicture after)
        : TFrameCommand(model, host, text), k_(k), pictureBefore_(before), pictureAfter_(after) {}
    size_t cost() const override { return frameCost(sizeof(*this)); }

private:
    void apply(bool undo) override;

    int k_;
    TTilePicture pictureBefore_, pictureAfter_;
};

// "重命名自定义UI图块": a block's name field and what it shows.
class TBlockNameCommand final : public TFrameCommand {
public:
    TBlockNameCommand(TDesignModel& model, TFrameHost& host, const QString& text, int32_t tag, TBlockName before,
                      TBlockName after)
        : TFrameCommand(model, host, text), tag_(tag), nameBefore_(std::move(before)), nameAfter_(std::move(after)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override;

    int32_t tag_;
    TBlockName nameBefore_, nameAfter_;
};

// "修改名称": one name typed for a set, written into each item's name field.
class TRenameItemsCommand final : public TFrameCommand {
public:
    TRenameItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, QString name,
                        std::vector<TNameBefore> before)
        : TFrameCommand(model, host, text), name_(std::move(name)), fieldsBefore_(std::move(before)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override;

    QString name_;
    std::vector<TNameBefore> fieldsBefore_;
};

// "修改显示文字": what blocks show.
class TBlockCaptionsCommand final : public TFrameCommand {
public:
    TBlockCaptionsCommand(TDesignModel& model, TFrameHost& host, const QString& text,
                          std::vector<TCaptionChange> captions)
        : TFrameCommand(model, host, text), captions_(std::move(captions)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override;

    std::vector<TCaptionChange> captions_;
};
