// The export controls following the model, and the designer's choices in
// them becoming steps.
#include "exportview/ExportPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>

#include "export/ExportNames.h"
#include "model/DesignModel.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Forms.h"

namespace {

// Where the export's encoding and JSON choices are remembered between runs.
QSettings rememberedChoices() { return QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")); }
const QString kEncodingKey = QStringLiteral("export/encoding");
const QString kJsonKey = QStringLiteral("export/json");
const QString kUtf8 = QStringLiteral("utf-8");

}  // namespace

TExportPanel::TExportPanel(TDesignModel& model, const TForm& window, const TExportControls& controls,
                           TSettingsStep step)
    : model_(model), window_(window), c_(controls), step_(std::move(step)) {
    // The encoding last chosen is where a new project starts; a loaded one
    // brings its own.
    const QSettings remembered = rememberedChoices();
    const bool utf8 = remembered.value(kEncodingKey).toString() == kUtf8;
    TExportSettings start = model_.document().exportSettings;
    start.encoding = utf8 ? TCodeEncoding::Utf8 : TCodeEncoding::Cp936;
    model_.setExportSettings(start);
    c_.encoding->SetItemIndex(utf8 ? 1 : 0);
    c_.json->SetChecked(remembered.value(kJsonKey, false).toBool());
    showSettings();

    // Every change of the encoding or the JSON choice is remembered, the
    // program's own too (a loaded project's encoding).
    auto remember = [this] {
        QSettings settings = rememberedChoices();
        settings.setValue(kEncodingKey, c_.encoding->ItemIndex() == 1 ? kUtf8 : QStringLiteral("cp936"));
        settings.setValue(kJsonKey, c_.json->Checked());
    };
    QObject::connect(c_.encoding->comboBox(), &QComboBox::currentIndexChanged, this, remember);
    c_.json->OnClick = [remember](TObject*) { remember(); };

    // Only what the designer does is a change: the program's own showing of
    // the settings runs none of these.
    auto chosen = [this](TObject*) { settingsChosen(); };
    for (TRadioButton* r : {c_.topLeft, c_.bottomLeft, c_.centre}) r->OnClick = chosen;
    QObject::connect(c_.yUp->checkBox(), &QCheckBox::clicked, this, [this] { settingsChosen(); });
    for (TComboBox* box : {c_.encoding, c_.cppStandard})
        QObject::connect(box->comboBox(), &QComboBox::activated, this, [this](int) { settingsChosen(); });
    for (TEdit* e : {c_.className, c_.javaPackage, c_.cppNamespace})
        QObject::connect(e->lineEdit(), &QLineEdit::editingFinished, this, [this] { settingsChosen(); });

    QObject::connect(&model_, &TDesignModel::exportSettingsChanged, this, &TExportPanel::showSettings);
    QObject::connect(&model_, &TDesignModel::stepApplied, this, &TExportPanel::showSettings);
}

TExportSettings TExportPanel::shownSettings() const {
    TExportSettings s;
    // The anchors are examined in their order: the first one checked decides.
    if (c_.topLeft->Checked())
        s.anchor = TExportAnchor::TopLeft;
    else if (c_.bottomLeft->Checked())
        s.anchor = TExportAnchor::BottomLeft;
    else if (c_.centre->Checked())
        s.anchor = TExportAnchor::Centre;
    s.encoding = c_.encoding->ItemIndex() == 1 ? TCodeEncoding::Utf8 : TCodeEncoding::Cp936;
    s.className = c_.className->Text();
    s.javaPackage = c_.javaPackage->Text();
    s.cppNamespace = c_.cppNamespace->Text();
    s.cppStandard = TCppStandard(std::clamp(c_.cppStandard->ItemIndex(), 0, 2));
    s.yUp = c_.yUp->Checked();
    return s;
}

TExportRequest TExportPanel::request() const {
    TExportRequest r;
    static_cast<TExportSettings&>(r) = shownSettings();
    r.json = c_.json->Checked();
    return r;
}

void TExportPanel::settingsChosen() {
    // A box loses the keyboard also while the window is being taken down.
    if (window_.IsDestroying()) return;
    const TExportSettings shown = shownSettings();
    const TExportSettings& kept = model_.document().exportSettings;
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
            showSettings();
            ShowMessage(exportNameProblemZh(*bad));
            return;
        }
    }
    step_(shown);
}

void TExportPanel::showSettings() {
    const TExportSettings& s = model_.document().exportSettings;
    c_.topLeft->SetChecked(s.anchor == TExportAnchor::TopLeft);
    c_.bottomLeft->SetChecked(s.anchor == TExportAnchor::BottomLeft);
    c_.centre->SetChecked(s.anchor == TExportAnchor::Centre);
    const int encoding = s.encoding == TCodeEncoding::Utf8 ? 1 : 0;
    if (c_.encoding->ItemIndex() != encoding) c_.encoding->SetItemIndex(encoding);
    c_.className->SetText(s.className);
    c_.javaPackage->SetText(s.javaPackage);
    c_.cppNamespace->SetText(s.cppNamespace);
    c_.cppStandard->SetItemIndex(int(s.cppStandard));
    if (c_.yUp->Checked() != s.yUp) c_.yUp->SetChecked(s.yUp);
}
