// The menu "文件": a new project, opening one, saving to the current one or
// under another name, each asking first about unsaved work it would drop.
#include <QMenu>

#include "canvas/CanvasItemsView.h"
#include "shell/MainFrm.h"
#include "model/EditHistory.h"
#include "project/ProjectFormat.h"
#include "recent/RecentProjects.h"
#include "shell/EditStep.h"
#include "shell/ProjectTexts.h"
#include "shell/UnsavedTexts.h"

void TForm1::createFileMenu(QMenu* file) {
    M_New = AddMenuItem(file, ProjectTexts::kNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    M_New->OnClick = [this](TObject* s) { M_NewClick(s); };
    M_Open = AddMenuItem(file, ProjectTexts::kOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    M_Open->OnClick = [this](TObject* s) { M_OpenClick(s); };
    M_Recent = file->addMenu(ProjectTexts::kRecent);
    file->addSeparator();
    M_Save = AddMenuItem(file, ProjectTexts::kSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    M_Save->OnClick = [this](TObject* s) { M_SaveClick(s); };
    M_SaveAs = AddMenuItem(file, ProjectTexts::kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    M_SaveAs->OnClick = [this](TObject* s) { M_SaveAsClick(s); };
    file->addSeparator();
    // Another editor may have changed the list meanwhile.
    connect(M_Recent, &QMenu::aboutToShow, this, &TForm1::showRecentProjects);
    M_RecentNone = AddMenuItem(M_Recent, ProjectTexts::kRecentNone, QKeySequence());
    M_RecentNone->action()->setEnabled(false);
    for (int i = 0; i < TRecentProjects::kMost; ++i) {
        TMenuItem* item = AddMenuItem(M_Recent, QString(), QKeySequence());
        item->OnClick = [this, item](TObject*) { openRecentProject(item->action()->data().toString()); };
        recentItems.push_back(item);
    }
    showRecentProjects();
}

void TForm1::M_NewClick(TObject*) {
    if (maySetDesignAside()) startNewDesign();
}

void TForm1::M_OpenClick(TObject*) {
    if (!maySetDesignAside()) return;
    TOpenDialog dialog(this);
    dialog.Title = ProjectTexts::kOpenTitle;
    dialog.Filter = OpenDialog2->Filter;
    if (!model->projectPath().isEmpty()) dialog.InitialPath = model->projectPath() + ProjectExt::kUi;
    if (!dialog.Execute() || dialog.FileName.isEmpty()) return;
    openProject(dialog.FileName);
}

void TForm1::M_SaveClick(TObject*) { saveCurrentProject(); }

void TForm1::M_SaveAsClick(TObject*) { saveProject(); }

bool TForm1::saveCurrentProject() {
    if (model->projectPath().isEmpty()) return saveProject();
    return saveProjectTo(model->projectPath());
}

bool TForm1::maySetDesignAside() {
    // A drag under way counts as a change; it goes on if the question is cancelled.
    if (!isModified() && !heldStep) return true;
    switch (AskSaveChanges(UnsavedTexts::kSaveQuestion)) {
    case TSaveAnswer::Cancel: return false;
    case TSaveAnswer::Save: return saveCurrentProject();
    case TSaveAnswer::Discard: return true;
    }
    return false;
}

void TForm1::startNewDesign() {
    // Nothing of the design that goes can be undone or goes on being dragged.
    if (heldStep) heldStep->discard();
    heldStep.reset();
    groupDrag.reset();
    rubberBand.reset();
    bandPress.reset();
    isAcceptDrag = isAcceptBtnDrag = false;
    history->clear();
    canvasItems->clear();
    model->startNewDesign();  // the picture tree, sizes and export controls follow it
    rebuildViews();
    arrangeFollowsSelection();
    projectOnDisk.clear();
    markDesignOnDisk();
}

bool TForm1::openProject(const QString& tileFile) {
    // From an empty design, so that nothing of the one before stays where
    // the project has no file of its own.
    startNewDesign();
    if (!loadProjectFrom(tileFile, TLoadWay::Open)) return false;
    markDesignOnDisk();
    return true;
}
