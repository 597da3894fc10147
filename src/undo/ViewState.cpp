/*
 * Captures how the canvas shows its tiles and blocks, reduces two captures to their differences,
 * and plays those differences backwards or forwards. captureView feeds TViewDelta::between, apply
 * brings the widgets to one side of the delta, and fold joins a later delta onto an earlier one.
 * Widgets may be destroyed and made again between steps, so deltas hold no widget pointers but
 * keys of kind and tag, which apply looks up afresh. Stacking is stored either as places of single
 * items within their kind or, when surviving items changed order, as the whole order of both
 * sides.
 */
#include "undo/ViewState.h"

#include <QHash>
#include <QWidget>
#include <algorithm>

#include "core/MainFrm.h"
#include "document/HeapCost.h"
#include "toolkit/ViewPlace.h"

namespace {

std::vector<int64_t> orderOf(const std::vector<TCanvasItem>& items) {
    std::vector<int64_t> keys;
    keys.reserve(items.size());
    for (const TCanvasItem& i : items) keys.push_back(i.key());
    return keys;
}

// The high half is 1 for a block and 0 for anything else, the low half is the tag: tile 5 has key
// 5, block 5 has 4294967301. The unsigned cast keeps a negative tag from spilling into the kind.
// The result has to agree with TCanvasItem::key(), since apply looks up widgets by the keys of
// captured items.
int64_t keyOf(const TControl* c) { return (int64_t(bool(qobject_cast<const TButton*>(c))) << 32) | uint32_t(c->Tag()); }

// The canvas widgets by key; the first of two with one key wins.
QHash<int64_t, TControl*> widgetsByKey(TGroupBox* canvas) {
    QHash<int64_t, TControl*> out;
    out.reserve(canvas->ControlCount());
    for (int i = 0; i < canvas->ControlCount(); ++i) {
        TControl* c = canvas->Controls(i);
        // keyOf takes whatever is not a button for a tile, so other controls must be kept out or
        // they could stand in for a tile with the same tag.
        if (qobject_cast<TImage*>(c) || qobject_cast<TButton*>(c))
            if (!out.contains(keyOf(c))) out.insert(keyOf(c), c);
    }
    return out;
}

// Null means there is no picture to show, be it for an index out of range, such as the -1 of a
// tile without a record, or an entry without data. The form keeps ownership.
const TPngImage* pictureOf(const TForm1& form, int16_t imgIndex) {
    return imgIndex >= 0 && imgIndex < form.imgLoadCount ? form.loadImages[imgIndex].imgByteData.get() : nullptr;
}

// Where an item's widget goes. The view may have scrolled or zoomed since
// the step: a live item goes where its record is shown now, as scrolling
// would have placed it; a hidden tile keeps the place it had.
QRect placeOf(const TForm1& form, const TCanvasItem& item, bool live, int32_t x, int32_t y) {
    if (!live) return item.bounds;
    return QRect(viewplace::viewPlace(x, form.SBar_HMapView->Position()), viewplace::viewPlace(y, form.SBar_VMapView->Position()),
                 item.bounds.width(), item.bounds.height());
}

// Brings one widget to the captured state, making it first if w is null. The other side of the
// change comes in as was and serves only to tell whether the picture differs.
TControl* showItem(TForm1& form, TControl* w, const TCanvasItem* was, const TCanvasItem& item) {
    if (item.block) {
        auto* btn = static_cast<TButton*>(w);
        if (!btn) btn = form.createBlockWidget(item.tag);
        btn->SetCaption(item.caption);
        // Without a record the block counts as not live and keeps its captured bounds.
        const TLogicTileData* r = form.recordOf(btn);
        const QRect place = placeOf(form, item, r, r ? r->x : 0, r ? r->y : 0);
        btn->SetBounds(place.x(), place.y(), place.width(), place.height());
        // Showing or hiding all blocks is a view choice of its own.
        btn->SetVisible(form.isLogicVisible);
        return btn;
    }
    auto* img = static_cast<TImage*>(w);
    const TPngImage* picture = pictureOf(form, item.imgIndex);
    if (!img) {
        img = form.createTileWidget(item.tag, picture);
        if (!picture) img->SetOutlineWhenEmpty(true);
    } else if (!was || was->imgIndex != item.imgIndex) {
        // A tile that only moved has the same index on both sides and skips the cost of assigning
        // its picture again.
        if (picture) img->AssignPicture(*picture);
    }
    const TImgTileData* r = form.recordOf(img);
    // The record's position is used only while the tile exists and is shown by both the record and
    // the capture.
    const QRect place = placeOf(form, item, r && r->isExist && r->isVisible && item.visible, r ? r->x : 0, r ? r->y : 0);
    img->SetBounds(place.x(), place.y(), place.width(), place.height());
    img->SetVisible(item.visible);
    return img;
}

}  // namespace

TViewState captureView(const TForm1& form) {
    TViewState s;
    TGroupBox* canvas = form.GroupBox2;
    s.items.reserve(size_t(canvas->ControlCount()));
    for (int i = 0; i < canvas->ControlCount(); ++i) {
        TControl* c = canvas->Controls(i);
        if (auto* img = qobject_cast<TImage*>(c)) {
            // The cast is there because recordOf is called on a const form; the record is only
            // read.
            const TImgTileData* r = const_cast<TForm1&>(form).recordOf(img);
            s.items.push_back({false, img->Tag(), img->Visible(), img->BoundsRect(), QString(), r ? r->imgIndex : int16_t(-1)});
        } else if (auto* btn = qobject_cast<TButton*>(c)) {
            // Blocks are captured as visible whatever the view shows, so switching them on or off
            // makes no difference between two captures; showItem takes their visibility from the
            // form.
            s.items.push_back({true, btn->Tag(), true, btn->BoundsRect(), btn->Caption(), -1});
        }
    }
    s.selection = form.captureFrame().selection;
    return s;
}

// An item found only in after was created, one found only in before was removed, and the missing
// side has no value and place -1. Items equal on both sides are left out.
TViewDelta TViewDelta::between(const TViewState& before, const TViewState& after) {
    TViewDelta d;
    // Each item's place among the items of its kind.
    auto places = [](const std::vector<TCanvasItem>& items) {
        QHash<int64_t, std::pair<const TCanvasItem*, int>> out;
        out.reserve(qsizetype(items.size()));
        int tiles = 0, blocks = 0;
        // Tiles and blocks are counted apart: tile, block, tile get the places 0, 0 and 1. The
        // stored pointers lead into the captures and are used only within this call.
        for (const TCanvasItem& i : items) out.insert(i.key(), {&i, i.block ? blocks++ : tiles++});
        return out;
    };
    const auto was = places(before.items);
    const auto now = places(after.items);
    for (const TCanvasItem& i : after.items) {
        const auto b = was.value(i.key(), {nullptr, -1});
        if (!b.first)
            d.items_.push_back({i.key(), std::nullopt, i, -1, now.value(i.key()).second});
        else if (!(*b.first == i))
            d.items_.push_back({i.key(), *b.first, i, b.second, now.value(i.key()).second});
    }
    for (const TCanvasItem& i : before.items)
        if (!now.contains(i.key())) d.items_.push_back({i.key(), i, std::nullopt, was.value(i.key()).second, -1});

    // The stacking is kept whole only when the items on both sides moved
    // among each other; most steps leave it alone.
    std::vector<int64_t> ob, oa;
    // Only items on both sides are compared, so creating or deleting alone does not store the
    // order. From 1, 2, 3 to 1, 3, 4 both lists are 1, 3; from 1, 2, 3 to 3, 1 they differ.
    for (const TCanvasItem& i : before.items)
        if (now.contains(i.key())) ob.push_back(i.key());
    for (const TCanvasItem& i : after.items)
        if (was.contains(i.key())) oa.push_back(i.key());
    if (ob != oa) {
        d.orderBefore_ = orderOf(before.items);
        d.orderAfter_ = orderOf(after.items);
    }
    d.selectionBefore_ = before.selection;
    d.selectionAfter_ = after.selection;
    return d;
}

// Widgets are removed, changed and made first, then stacked, and the selection is restored last
// because it looks up widgets by tag, which must exist by then.
void TViewDelta::apply(TForm1& form, bool undo) const {
    TGroupBox* canvas = form.GroupBox2;
    QWidget* w = canvas->clientWidget();
    const bool wasEnabled = w->updatesEnabled();
    // Painting is held back so that half-applied states do not show; the earlier setting is put
    // back afterwards, as a caller may have turned updates off itself.
    w->setUpdatesEnabled(false);
    QHash<int64_t, TControl*> widgets = widgetsByKey(canvas);
    std::vector<std::pair<int, TControl*>> created;
    for (const ItemChange& c : items_) {
        const auto& target = undo ? c.before : c.after;
        const auto& other = undo ? c.after : c.before;
        TControl* existing = widgets.value(c.key);
        if (!target) {
            delete existing;  // empties the selection that named it
            widgets.remove(c.key);
            continue;
        }
        TControl* shown = showItem(form, existing, other ? &*other : nullptr, *target);
        widgets.insert(c.key, shown);
        // Only new widgets need a place; the ones already there keep theirs unless a whole order
        // is stored.
        if (!existing) created.push_back({undo ? c.positionBefore : c.positionAfter, shown});
    }
    canvas->BeginRestack();
    if (const auto& order = undo ? orderBefore_ : orderAfter_) {
        int graphic = 0, windowed = 0;
        // Windowed and graphic children are numbered separately: graphic, windowed, graphic become
        // 0, 0 and 1. A key without a widget is passed over and uses up no number.
        for (int64_t key : *order)
            if (TControl* c = widgets.value(key)) canvas->SetChildOrder(c, c->IsWindowed() ? windowed++ : graphic++);
    } else {
        // The others keep their order: put back each new one where it lay,
        // the lowest place first so that later places stay right.
        std::sort(created.begin(), created.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [position, c] : created)
            if (position >= 0) canvas->SetChildOrder(c, position);
    }
    canvas->EndRestack();
    w->setUpdatesEnabled(wasEnabled);

    form.restoreSelection(undo ? selectionBefore_ : selectionAfter_);
}

// The joined delta runs from the state before this one to the state after the later one. An item
// moved from x 10 to 20 here and from 20 to 15 later ends up as 10 to 15; one that only the later
// delta touched is copied whole.
void TViewDelta::fold(const TViewDelta& later) {
    for (const ItemChange& l : later.items_) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const ItemChange& m) { return m.key == l.key; });
        if (it == items_.end()) {
            items_.push_back(l);
        } else {
            it->after = l.after;
            it->positionAfter = l.positionAfter;
        }
    }
    if (later.orderBefore_) {
        // What was before the later delta is what this one left behind, so its own earlier order
        // can be worked back from that. Both orders are set together, which cost relies on.
        if (!orderBefore_) orderBefore_ = orderBeforeFrom(*later.orderBefore_);
        orderAfter_ = later.orderAfter_;
    }
    selectionAfter_ = later.selectionAfter_;
}

std::vector<int64_t> TViewDelta::orderBeforeFrom(const std::vector<int64_t>& after) const {
    // Without what this step created, and with what it removed put back at
    // its place among the items of its kind.
    std::vector<int64_t> kinds[2];
    for (int64_t key : after) {
        const bool created = std::any_of(items_.begin(), items_.end(),
                                         [&](const ItemChange& c) { return c.key == key && !c.before; });
        // The high half of the key is the array index, so it must be 0 or 1.
        if (!created) kinds[key >> 32].push_back(key);
    }
    std::vector<const ItemChange*> removed;
    for (const ItemChange& c : items_)
        if (c.before && !c.after) removed.push_back(&c);
    std::sort(removed.begin(), removed.end(),
              [](const ItemChange* a, const ItemChange* b) { return a->positionBefore < b->positionBefore; });
    for (const ItemChange* c : removed) {
        auto& list = kinds[c->key >> 32];
        // Going by ascending place keeps later places right: 2, removed from place 1, returns to
        // 1, 3 as 1, 2, 3. The clamp puts a place beyond the end at the end, where the iterator
        // would otherwise be invalid.
        list.insert(list.begin() + std::clamp<qsizetype>(c->positionBefore, 0, qsizetype(list.size())), c->key);
    }
    // Tiles go ahead of blocks, so how the two kinds were interleaved is not kept.
    kinds[0].insert(kinds[0].end(), kinds[1].begin(), kinds[1].end());
    return kinds[0];
}

// Adds up what the vectors and captions hold; the size of the TViewDelta object itself is not
// included.
size_t TViewDelta::cost() const {
    using namespace heapcost;
    size_t n = buffer(items_) + buffer(selectionBefore_.items) + buffer(selectionAfter_.items);
    for (const ItemChange& c : items_)
        for (const auto* i : {&c.before, &c.after})
            if (*i) n += text((*i)->caption);
    if (orderBefore_) n += buffer(*orderBefore_) + buffer(*orderAfter_);
    return n;
}
