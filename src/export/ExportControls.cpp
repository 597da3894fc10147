// The export settings in the main window: the names of the generated code,
// the C++ standard and the y axis beside the anchors and the encoding. They
// belong to the project: a change is a step, and the save keeps them.
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QLineEdit>

#include "core/MainFrm.h"
#include "model/MarkCommand.h"
#include "export/ExportNames.h"
#include "toolkit/widgets/Build.h"
#include "undo/EditStep.h"

namespace {

const QStringList kStandards = {QStringLiteral("C++11"), QStringLiteral("C++14"), QStringLiteral("C++17")};

}  // namespace

void TForm1::createExportControls() {
    // Under the anchor's explanation, whose memo gives up a line for them.
    chb_yUp = CreateControl<TCheckBox>(this, Panel2, "chb_yUp", 249, 33, 68, 17, QStringLiteral("Y轴向上"));
    chb_yUp->SetHint(QStringLiteral("y从屏幕底边向上量（左下角为原点的引擎）"));
    lab_exportClass = CreateLabel(this, Panel2, "lab_exportClass", 8, 107, QStringLiteral("类名"));
    txt_exportClass = CreateEdit(this, Panel2, "txt_exportClass", 36, 104, 90, 21, document.exportSettings.className);
    lab_exportPackage = CreateLabel(this, Panel2, "lab_exportPackage", 134, 107, QStringLiteral("Java包"));
    txt_exportPackage = CreateEdit(this, Panel2, "txt_exportPackage", 176, 104, 110, 21, QString());
    txt_exportPackage->SetHint(QStringLiteral("例如 game.ui；空着则没有包"));
    lab_exportNamespace = CreateLabel(this, Panel2, "lab_exportNamespace", 294, 107, QStringLiteral("C++命名空间"));
    txt_exportNamespace = CreateEdit(this, Panel2, "txt_exportNamespace", 370, 104, 110, 21, QString());
    txt_exportNamespace->SetHint(QStringLiteral("例如 game::ui；空着则没有命名空间"));
    cmb_cppStandard = CreateControl<TComboBox>(this, Panel2, "cmb_cppStandard", 488, 104, 72, 21);
    cmb_cppStandard->comboBox()->setEditable(false);
    cmb_cppStandard->SetItems(kStandards);
    cmb_cppStandard->SetHint(QStringLiteral("头文件要支持的最早的C++标准"));
    showExportSettings();

    // Only what the designer does is a change: the program's own showing of
    // the settings (a load, an undo) runs none of these.
    auto chosen = [this](TObject*) { exportSettingsChosen(); };
    for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->OnClick = chosen;
    QObject::connect(chb_yUp->checkBox(), &QCheckBox::clicked, this, [this] { exportSettingsChosen(); });
    for (TComboBox* c : {cmb_exportEncoding, cmb_cppStandard})
        QObject::connect(c->comboBox(), &QComboBox::activated, this, [this](int) { exportSettingsChosen(); });
    for (TEdit* e : {txt_exportClass, txt_exportPackage, txt_exportNamespace})
        QObject::connect(e->lineEdit(), &QLineEdit::editingFinished, this, [this] { exportSettingsChosen(); });
}

TExportSettings TForm1::shownExportSettings() const {
    TExportSettings s;
    // The anchors are examined in their order: the first one checked decides.
    if (RadioButton1->Checked())
        s.anchor = TExportAnchor::TopLeft;
    else if (RadioButton2->Checked())
        s.anchor = TExportAnchor::BottomLeft;
    else if (RadioButton3->Checked())
        s.anchor = TExportAnchor::Centre;
    s.encoding = cmb_exportEncoding->ItemIndex() == 1 ? TCodeEncoding::Utf8 : TCodeEncoding::Cp936;
    s.className = txt_exportClass->Text();
    s.javaPackage = txt_exportPackage->Text();
    s.cppNamespace = txt_exportNamespace->Text();
    s.cppStandard = TCppStandard(std::clamp(cmb_cppStandard->ItemIndex(), 0, 2));
    s.yUp = chb_yUp->Checked();
    return s;
}

void TForm1::exportSettingsChosen() {
    // A box loses the keyboard also while the window is being taken down.
    if (IsDestroying()) return;
    const TExportSettings shown = shownExportSettings();
    const TExportSettings& kept = document.exportSettings;
    // Only a name that was changed is checked: one kept with the project
    // must not stand in the way of mending another.
    const std::pair<TExportNameKind, bool> names[] = {
        {TExportNameKind::Class, shown.className != kept.className},
        {TExportNameKind::Package, shown.javaPackage != kept.javaPackage},
        {TExportNameKind::Namespace, shown.cppNamespace != kept.cppNamespace}};
    for (const auto& [kind, changed] : names) {
        const QString& value = kind == TExportNameKind::Class     ? shown.className
                               : kind == TExportNameKind::Package ? shown.javaPackage
                                                                  : shown.cppNamespace;
        if (!changed) continue;
        if (const auto bad = checkExportName(kind, value)) {
            showExportSettings();
            ShowMessage(exportNameProblemZh(*bad));
            return;
        }
    }
    const TExportSettings before = kept;
    commandStep([&](TStepFrame frame) -> THistoryCommand* {
        if (!model->setExportSettings(shown)) return nullptr;
        return new TExportSettingsCommand(*model, *this, stepText(TStepKind::ExportSettings), before, shown,
                                          std::move(frame), captureFrame());
    });
}

void TForm1::showExportSettings() {
    const TExportSettings& s = document.exportSettings;
    RadioButton1->SetChecked(s.anchor == TExportAnchor::TopLeft);
    RadioButton2->SetChecked(s.anchor == TExportAnchor::BottomLeft);
    RadioButton3->SetChecked(s.anchor == TExportAnchor::Centre);
    const int encoding = s.encoding == TCodeEncoding::Utf8 ? 1 : 0;
    if (cmb_exportEncoding->ItemIndex() != encoding) cmb_exportEncoding->SetItemIndex(encoding);
    txt_exportClass->SetText(s.className);
    txt_exportPackage->SetText(s.javaPackage);
    txt_exportNamespace->SetText(s.cppNamespace);
    cmb_cppStandard->SetItemIndex(int(s.cppStandard));
    if (chb_yUp->Checked() != s.yUp) chb_yUp->SetChecked(s.yUp);
}
