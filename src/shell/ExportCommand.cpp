// The coordinate export command, and the export controls it writes with.
#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "export/ExportReport.h"
#include "exportview/ExportPanel.h"
#include "model/MarkCommand.h"
#include "shell/EditStep.h"

void TForm1::createExportControls() {
    TExportControls c;
    c.topLeft = RadioButton1;
    c.bottomLeft = RadioButton2;
    c.centre = RadioButton3;
    c.encoding = cmb_exportEncoding;
    c.json = chb_exportJson;
    // The five controls set above already exist; this call fills in the remaining fields of c, so
    // the members below can only be copied from it afterwards.
    TExportPanel::createSettingsControls(this, Panel2, c);
    chb_yUp = c.yUp;
    lab_exportClass = c.classLabel;
    txt_exportClass = c.className;
    lab_exportPackage = c.packageLabel;
    txt_exportPackage = c.javaPackage;
    lab_exportNamespace = c.namespaceLabel;
    txt_exportNamespace = c.cppNamespace;
    cmb_cppStandard = c.cppStandard;
    exportPanel = std::make_unique<TExportPanel>(*model, *this, c, [this](const TExportSettings& chosen) {
        // Copied by value before setExportSettings replaces the document's settings, so that the
        // command holds both the old and the new ones.
        const TExportSettings before = model->document().exportSettings;
        commandStep([&](TStepFrame frame) -> THistoryCommand* {
            // A null command makes commandStep push nothing, so settings the model does not take
            // leave no step to undo.
            if (!model->setExportSettings(chosen)) return nullptr;
            return new TExportSettingsCommand(*model, *this, stepText(TStepKind::ExportSettings), before, chosen,
                                              std::move(frame), captureFrame());
        });
    });
}

void TForm1::btnOutputPostionClick(TObject*) {
    const TExportReport report = reportExport(doc(), exportPanel->request(), exportDevice());
    // A refusal ends the export before any question or file dialog appears.
    if (report.refusal) {
        ShowMessage(*report.refusal);
        return;
    }
    // An empty question means there is nothing to confirm; otherwise only a yes goes on.
    if (const QString question = exportErrorsQuestion(report); !question.isEmpty() && !AskYesNo(question)) return;

    SaveDialog2->Title = QStringLiteral("存储坐标文件");
    if (!SaveDialog2->Execute() || SaveDialog2->FileName.isEmpty()) return;
    const QString base = SaveDialog2->FileName;
    try {
        // Each name is the chosen name plus the file's suffix: "map" with a suffix "_a.txt" gives
        // "map_a.txt". A throw skips the files left and the done message.
        for (const TExportFile& f : report.files) writeFileSafely(base + f.suffix, f.bytes);
        ShowMessage(exportDoneMessage(report, base));
    } catch (const std::exception&) {
        ShowMessage(Messages::kSaveFailed);
    }
}
