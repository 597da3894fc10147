#include "model/StepKind.h"
#include "model/MarksTexts.h"

QString stepText(TStepKind kind) {
    switch (kind) {
    case TStepKind::PlaceTile: return QStringLiteral("放置图块");
    case TStepKind::PlaceBlock: return QStringLiteral("放置自定义UI图块");
    case TStepKind::DragTile: return QStringLiteral("移动图块");
    case TStepKind::DragBlock: return QStringLiteral("移动自定义UI图块");
    case TStepKind::NudgeTile: return QStringLiteral("微调图块");
    case TStepKind::NudgeBlock: return QStringLiteral("微调自定义UI图块");
    case TStepKind::TilePosition: return QStringLiteral("修改图块坐标");
    case TStepKind::TileLevel: return QStringLiteral("修改图块图层");
    case TStepKind::TileName: return QStringLiteral("图片重命名");
    case TStepKind::TilePicture: return QStringLiteral("更换图片");
    case TStepKind::TileLogic: return QStringLiteral("修改图块逻辑状态");
    case TStepKind::DeleteTile: return QStringLiteral("删除图块");
    case TStepKind::BlockPosition: return QStringLiteral("修改自定义UI图块坐标");
    case TStepKind::BlockWidth: return QStringLiteral("修改自定义UI图块宽度");
    case TStepKind::BlockHeight: return QStringLiteral("修改自定义UI图块高度");
    case TStepKind::BlockName: return QStringLiteral("重命名自定义UI图块");
    case TStepKind::BlockLogic: return QStringLiteral("修改自定义UI图块逻辑状态");
    case TStepKind::DeleteBlock: return QStringLiteral("删除自定义UI图块");
    case TStepKind::NewLayer: return QStringLiteral("新建图层");
    case TStepKind::DeleteLayer: return QStringLiteral("删除图层");
    case TStepKind::RenameLayer: return QStringLiteral("图层命名");
    case TStepKind::LayerUp: return QStringLiteral("上移图层");
    case TStepKind::LayerDown: return QStringLiteral("下移图层");
    case TStepKind::LayerTop: return QStringLiteral("置顶图层");
    case TStepKind::LayerBottom: return QStringLiteral("置底图层");
    case TStepKind::ScreenSize: return QStringLiteral("生成屏幕大小");
    case TStepKind::MapSize: return QStringLiteral("生成背景大小");
    case TStepKind::DragItems: return QStringLiteral("移动所选图块");
    case TStepKind::NudgeItems: return QStringLiteral("微调所选图块");
    case TStepKind::DeleteItems: return QStringLiteral("删除所选图块");
    case TStepKind::AlignLeft: return QStringLiteral("左对齐");
    case TStepKind::AlignHCentre: return QStringLiteral("水平居中");
    case TStepKind::AlignRight: return QStringLiteral("右对齐");
    case TStepKind::AlignTop: return QStringLiteral("顶端对齐");
    case TStepKind::AlignVCentre: return QStringLiteral("垂直居中");
    case TStepKind::AlignBottom: return QStringLiteral("底端对齐");
    case TStepKind::DistributeH: return QStringLiteral("水平等距分布");
    case TStepKind::DistributeV: return QStringLiteral("垂直等距分布");
    case TStepKind::SameWidth: return QStringLiteral("等宽");
    case TStepKind::SameHeight: return QStringLiteral("等高");
    case TStepKind::Duplicate: return QStringLiteral("创建副本");
    case TStepKind::Cut: return QStringLiteral("剪切");
    case TStepKind::Paste: return QStringLiteral("粘贴");
    case TStepKind::PasteInPlace: return QStringLiteral("原位粘贴");
    case TStepKind::LockLayer: return marksTexts::kLockLayer;
    case TStepKind::UnlockLayer: return marksTexts::kUnlockLayer;
    case TStepKind::HideLayer: return marksTexts::kHideLayer;
    case TStepKind::ShowLayer: return marksTexts::kShowLayer;
    case TStepKind::LockTile: return marksTexts::kLockTile;
    case TStepKind::UnlockTile: return marksTexts::kUnlockTile;
    case TStepKind::LockBlock: return marksTexts::kLockBlock;
    case TStepKind::UnlockBlock: return marksTexts::kUnlockBlock;
    case TStepKind::ExportSettings: return QStringLiteral("修改输出设置");
    case TStepKind::ItemsX: return QStringLiteral("修改X坐标");
    case TStepKind::ItemsY: return QStringLiteral("修改Y坐标");
    case TStepKind::ItemsWidth: return QStringLiteral("修改宽度");
    case TStepKind::ItemsHeight: return QStringLiteral("修改高度");
    case TStepKind::ItemsName: return QStringLiteral("修改名称");
    case TStepKind::ItemsLevel: return QStringLiteral("修改图层");
    case TStepKind::ItemsCaption: return QStringLiteral("修改显示文字");
    case TStepKind::LayoutRules: return QStringLiteral("修改布局规则");
    case TStepKind::LayoutSettings: return QStringLiteral("修改适配规则");
    case TStepKind::ResizeBlock: return QStringLiteral("调整自定义UI图块大小");
    }
    return QString();
}
