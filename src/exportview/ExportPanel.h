#pragma once
// The export controls of the main window: the anchors, the y axis, the
// encoding, the JSON choice, the names of the generated code and the C++
// standard. They show the model's settings whenever those change, and what
// the designer chooses becomes a change of the settings, run as one step by
// the window that owns the panel.
#include <QObject>
#include <functional>

#include "export/ExportFiles.h"
#include "toolkit/widgets/StdCtrls.h"

class TDesignModel;
class TForm;

struct TExportControls {
    TRadioButton* topLeft = nullptr;
    TRadioButton* bottomLeft = nullptr;
    TRadioButton* centre = nullptr;
    TCheckBox* yUp = nullptr;
    TComboBox* encoding = nullptr;
    TCheckBox* json = nullptr;
    TLabel* classLabel = nullptr;
    TEdit* className = nullptr;
    TLabel* packageLabel = nullptr;
    TEdit* javaPackage = nullptr;
    TLabel* namespaceLabel = nullptr;
    TEdit* cppNamespace = nullptr;
    TComboBox* cppStandard = nullptr;
};

class TExportPanel : public QObject {
public:
    // Makes the model's settings these, as one undoable step.
    using TSettingsStep = std::function<void(const TExportSettings& settings)>;

    // The anchors, the encoding and the JSON choice exist already; the
    // others come under the anchor's explanation on `parent`.
    static void createSettingsControls(TComponent* owner, TWinControl* parent, TExportControls& controls);

    // Starts with the encoding and JSON choice remembered from the last run
    // and shows the model's settings. `window` is the one the controls are
    // on: while it is taken down, nothing the boxes report is a choice.
    TExportPanel(TDesignModel& model, const TForm& window, const TExportControls& controls, TSettingsStep step);

    // What the controls show; the export writes with these.
    TExportSettings shownSettings() const;
    // ... with the files the designer chose.
    TExportRequest request() const;
    // The controls show the model's settings. The program's own showing
    // (a load, an undo) is no choice of the designer's and changes nothing.
    void showSettings();

private:
    // Takes what the controls show into the model as one step; a name that
    // cannot be used is refused with a message and shown as before.
    void settingsChosen();

    TDesignModel& model_;
    const TForm& window_;
    TExportControls c_;
    TSettingsStep step_;
};
