// The inspector docked beside the canvas: its typed values are steps of the
// window's history.
#include "inspector/Inspector.h"
#include "shell/MainFrm.h"

void TForm1::createInspector() {
    TInspectorSteps steps;
    steps.place = [this](TStepKind kind, const std::vector<TItemPlace>& places) { moveAsStep(kind, -1, places); };
    steps.edit = [this](TStepKind kind, const std::function<void()>& change) { editStep(kind, change); };
    inspector = new TInspector(*model, std::move(steps), window());
    window()->addDockWidget(Qt::RightDockWidgetArea, inspector);
}
