#pragma once
// The kinds of undoable steps and what the edit menu calls them.
#include <QString>

enum class TStepKind {
    PlaceTile, PlaceBlock, DragTile, DragBlock, NudgeTile, NudgeBlock,
    TilePosition, TileLevel, TileName, TilePicture, TileLogic, DeleteTile,
    BlockPosition, BlockWidth, BlockHeight, BlockName, BlockLogic, DeleteBlock,
    NewLayer, DeleteLayer, RenameLayer, LayerUp, LayerDown, LayerTop, LayerBottom,
    ScreenSize, MapSize,
    DragItems, NudgeItems, DeleteItems,
    AlignLeft, AlignHCentre, AlignRight, AlignTop, AlignVCentre, AlignBottom,
    DistributeH, DistributeV, SameWidth, SameHeight,
    Duplicate, Cut, Paste, PasteInPlace,
    LockLayer, UnlockLayer, HideLayer, ShowLayer, LockTile, UnlockTile, LockBlock, UnlockBlock,
    ExportSettings,
    // Typed into the property panel, for every selected item.
    ItemsX, ItemsY, ItemsWidth, ItemsHeight, ItemsName, ItemsLevel, ItemsCaption,
    LayoutRules, LayoutSettings,
    ResizeBlock,
};

// What the edit menu calls the step ("撤销 移动图块").
QString stepText(TStepKind kind);
