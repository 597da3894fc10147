// The window's handlers of the canvas view's controls: each hands over to
// the viewport.
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"

void TForm1::M_ZoomInClick(TObject*) { canvasViewport->zoomIn(); }

void TForm1::M_ZoomOutClick(TObject*) { canvasViewport->zoomOut(); }

void TForm1::M_ZoomActualClick(TObject*) { canvasViewport->zoomActual(); }

void TForm1::btn_fitViewClick(TObject*) { canvasViewport->fitView(); }

void TForm1::cmb_deviceChange(TObject*) { canvasViewport->deviceChosen(); }

void TForm1::chb_showGridClick(TObject*) { canvasViewport->showGridClicked(); }

void TForm1::cmb_gridStepChange(TObject*) { canvasViewport->gridStepChanged(); }

void TForm1::chb_snapClick(TObject*) { canvasViewport->snapClicked(); }
