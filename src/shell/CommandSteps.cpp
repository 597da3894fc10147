// Commands of the model as steps: each change goes through the model and into
// the history as one command that records only what it changed, so a nudge
// costs what it moves.
#include <algorithm>

#include "shell/MainFrm.h"
#include "layers/LayerManager.h"
#include "model/MoveItemsCommand.h"
#include "model/RecordCommand.h"
#include "shell/EditStep.h"

TStepFrame TForm1::captureFrame() const {
    TStepFrame f;
    const TDesignSelection& s = model->selection();
    f.selection = {selectImg() ? s.imgTag : -1, selectBtn() ? s.btnTag : -1, s.isSelectImg, s.isSelectBtn,
                   layerManager->selected(), {}};
    f.selection.items.reserve(s.set.items().size());
    for (const TItemRef& i : s.set.items()) f.selection.items.push_back(i.key());
    f.currentLayer = doc().nowSelectLevel;
    return f;
}

void TForm1::restoreFrame(const TStepFrame& f) {
    const bool wasReplaying = isReplaying;
    isReplaying = true;
    restoreSelection(f.selection);
    // Selecting the layer ran the layer list's handler; the step's current
    // layer is the one to keep.
    model->setCurrentLayer(f.currentLayer);
    isReplaying = wasReplaying;
}

void TForm1::restoreSelection(const TSelection& s) {
    layerManager->showSelection(s.selectedLevel);
    TDesignSelection d;
    // A tile or block pressed last whose widget is gone is none.
    d.imgTag = s.imgTag >= 0 && widgetOf(TItemRef::tile(s.imgTag)) ? s.imgTag : -1;
    d.btnTag = s.btnTag >= 0 && widgetOf(TItemRef::block(s.btnTag)) ? s.btnTag : -1;
    d.isSelectImg = s.isSelectImg;
    d.isSelectBtn = s.isSelectBtn;
    std::vector<TItemRef> selected;
    selected.reserve(s.items.size());
    for (int64_t key : s.items) selected.push_back(TItemRef::fromKey(key));
    d.set.assign(selected);
    if (!model->setSelection(d)) selectionChanged();
}

void TForm1::commandStep(const std::function<THistoryCommand*(TStepFrame before)>& change, const TStepFrame* before) {
    // A change inside another step (a handler run by a handler, a replay)
    // is part of that one.
    if (isReplaying || stepDepth > 0) {
        delete change(TStepFrame{});
        return;
    }
    const TDragPause pause(*this);
    if (THistoryCommand* command = change(before ? *before : captureFrame())) history->push(command);
}

void TForm1::moveAsStep(TStepKind kind, int mergeKey, const std::vector<TItemPlace>& places, const TStepFrame* before) {
    commandStep(
        [&](TStepFrame frame) -> THistoryCommand* {
            const std::vector<TItemMove>& moves = model->placeItems(places);
            if (std::none_of(moves.begin(), moves.end(), [](const TItemMove& m) { return !(m.before == m.after); }))
                return nullptr;
            return new TMoveItemsCommand(*model, *this, stepText(kind), int(kind), mergeKey, moves,
                                         std::move(frame), captureFrame());
        },
        before);
}

namespace {

template <class Record>
void writeRecordAsStep(TForm1& form, TStepKind kind, int k, const Record& record, const Record& before) {
    form.commandStep([&](TStepFrame frame) -> THistoryCommand* {
        if (!form.model->setRecord(k, record)) return nullptr;
        return new TRecordCommand<Record>(*form.model, form, stepText(kind), k, before, record, std::move(frame),
                                          form.captureFrame());
    });
}

}  // namespace

void TForm1::recordStep(TStepKind kind, int k, const TImgTileData& record) {
    writeRecordAsStep(*this, kind, k, record, TImgTileData(doc().imgTileData[k]));
}

void TForm1::recordStep(TStepKind kind, int k, const TLogicTileData& record) {
    writeRecordAsStep(*this, kind, k, record, TLogicTileData(doc().LogicTileData[k]));
}
