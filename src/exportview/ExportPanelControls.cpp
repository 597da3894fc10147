// The export's names, C++ standard and y axis: the row under the anchor's
// explanation, whose memo gives up a line for them.
#include <QComboBox>

#include "exportview/ExportPanel.h"
#include "toolkit/widgets/Build.h"

// Fills only the pointers of the controls made here; the anchors, encoding and json stay as the
// caller set them. The y axis box sits apart at 33, while the names and the standard share one row
// at 104. The labels start 3 lower, at 107, to line up with the text in the boxes, which are 21
// high.
void TExportPanel::createSettingsControls(TComponent* owner, TWinControl* parent, TExportControls& c) {
    c.yUp = CreateControl<TCheckBox>(owner, parent, "chb_yUp", 249, 33, 68, 17, QStringLiteral("Y轴向上"));
    c.yUp->SetHint(QStringLiteral("y从屏幕底边向上量（左下角为原点的引擎）"));
    c.classLabel = CreateLabel(owner, parent, "lab_exportClass", 8, 107, QStringLiteral("类名"));
    c.className = CreateEdit(owner, parent, "txt_exportClass", 36, 104, 90, 21, QString());
    c.packageLabel = CreateLabel(owner, parent, "lab_exportPackage", 134, 107, QStringLiteral("Java包"));
    c.javaPackage = CreateEdit(owner, parent, "txt_exportPackage", 176, 104, 110, 21, QString());
    c.javaPackage->SetHint(QStringLiteral("例如 game.ui；空着则没有包"));
    c.namespaceLabel = CreateLabel(owner, parent, "lab_exportNamespace", 294, 107, QStringLiteral("C++命名空间"));
    c.cppNamespace = CreateEdit(owner, parent, "txt_exportNamespace", 370, 104, 110, 21, QString());
    c.cppNamespace->SetHint(QStringLiteral("例如 game::ui；空着则没有命名空间"));
    c.cppStandard = CreateControl<TComboBox>(owner, parent, "cmb_cppStandard", 488, 104, 72, 21);
    // The user can only pick one of the listed standards, so no typed text needs checking.
    c.cppStandard->comboBox()->setEditable(false);
    c.cppStandard->SetItems({QStringLiteral("C++11"), QStringLiteral("C++14"), QStringLiteral("C++17")});
    c.cppStandard->SetHint(QStringLiteral("头文件要支持的最早的C++标准"));
}
