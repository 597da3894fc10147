// The coordinate export command.
#include "core/MainFrm.h"
#include "core/Messages.h"
#include "export/UIPosExport.h"

void TForm1::btnOutputPostionClick(TObject*) {
    TExportAnchor anchor = TExportAnchor::TopLeft;
    if (RadioButton1->Checked())
        anchor = TExportAnchor::TopLeft;
    else if (RadioButton2->Checked())
        anchor = TExportAnchor::BottomLeft;
    else if (RadioButton3->Checked())
        anchor = TExportAnchor::Centre;
    const TExportTexts texts =
        buildExportTexts(loadImages, imgLoadCount, imgTileData, imgTileCount, LogicTileData, logicTileCount, anchor);

    SaveDialog2->Title = QStringLiteral("存储坐标文件");
    if (!SaveDialog2->Execute() || SaveDialog2->FileName.isEmpty()) return;
    const QString base = SaveDialog2->FileName;
    try {
        writeFileSafely(base + QStringLiteral(".java"), textFileBytes(texts.java));
        writeFileSafely(base + QStringLiteral(".h"), textFileBytes(texts.cpp));
        ShowMessage(QStringLiteral("保存 ") + base + QStringLiteral(".java 和 ") + base + QStringLiteral(".h 成功"));
    } catch (const std::exception&) {
        ShowMessage(Messages::kSaveFailed);
    }
}
