// Saving the project file set.
#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "model/MarksTexts.h"
#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "project/ProjectPlace.h"
#include "project/ViewMarksFile.h"
#include "shell/ProjectTexts.h"

void TForm1::btn_saveMapClick(TObject*) { saveProject(); }

bool TForm1::saveProject() {
    if (doc().imgTileCount < 1) {
        ShowMessage(QStringLiteral("地图没有任何图块不允许保存"));
        return false;
    }
    SaveDialog1->Title = QStringLiteral("存储地图数据文件");
    // In the project's folder, offering its name.
    SaveDialog1->InitialPath = model->projectPath();
    if (!SaveDialog1->Execute() || SaveDialog1->FileName.isEmpty()) return false;
    return saveProjectTo(SaveDialog1->FileName);
}

bool TForm1::saveProjectTo(const QString& base) {
    if (doc().imgTileCount < 1) {
        ShowMessage(QStringLiteral("地图没有任何图块不允许保存"));
        return false;
    }
    // Files there that this editor did not read or write are another
    // project's, or this one's as changed since by someone else.
    if (!isSameProjectBase(base, projectOnDisk))
        if (const auto found = existingProjectFile(base); found && !AskYesNo(ProjectTexts::kReplaceQuestion.arg(*found)))
            return false;
    // Every file is on disk before the first message box: an editor ended
    // while one is open leaves the whole set, never a mix of old and new.
    QStringList saved;
    std::optional<QString> keptViewFile;
    bool written = false;
    try {
        model->setProject(base, GetFileName(base + ProjectExt::kUi));
        projectOnDisk = base;  // whatever part of it gets written

        // The same bytes the recovery copies write.
        const TProjectBytes bytes = projectFileBytes(doc());
        writeFileSafely(base + ProjectExt::kRes, bytes.res);
        writeFileSafely(base + ProjectExt::kLevelWritten, bytes.level);
        writeFileSafely(base + ProjectExt::kEx, bytes.ex);
        auto data = [](const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); };
        saved << savedb(base + ProjectExt::kUi, data(bytes.ui), int32_t(bytes.ui.size()));
        if (bytes.hasBlocks) saved << savedb(base + ProjectExt::kCustomUi, data(bytes.customUi), int32_t(bytes.customUi.size()));
        // Last, so that the five files never wait for it.
        keptViewFile = writeViewMarksFile(base, doc());
        markDesignOnDisk();
        written = true;
    } catch (const std::exception&) {
    }
    // Only the record files written whole are reported saved.
    for (const QString& m : saved) ShowMessage(m);
    if (!written) {
        ShowMessage(Messages::kSaveFailed);
        return false;
    }
    rememberProject(base + ProjectExt::kUi);
    // Said once for a file: later saves keep it without a word.
    if (keptViewFile && !keptViewFilesTold.contains(*keptViewFile)) {
        keptViewFilesTold.append(*keptViewFile);
        ShowMessage(marksTexts::kViewFileKept);
    }
    return true;
}

QString TForm1::savedb(const QString& fname, const uint8_t* buf, int32_t size) {
    // A record file that cannot be written whole throws before its message.
    writeFileSafely(fname, reinterpret_cast<const char*>(buf), std::max<int32_t>(size, 0));
    return QStringLiteral("保存 ") + fname + QStringLiteral(" 成功");
}
