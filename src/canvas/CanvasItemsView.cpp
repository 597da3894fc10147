/*
 * Keeps a TImage for each live tile and a TButton for each live block on the canvas, in step with
 * the model. The model's signals lead to showItems or showStack, and both read the canvas's
 * children into a map by item key, so the canvas itself is the record of which widgets exist.
 * showItems places widgets by their records less the scroll positions, and restacks only if it
 * made one.
 */
#include "canvas/CanvasItemsView.h"

#include <algorithm>

#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

// Gives nullptr for an index outside the loaded pictures: with imgLoadCount 3, 0 to 2 are looked
// up, while -1 and 3 are not.
const TPngImage* pictureOf(const TDesignDocument& doc, int16_t imgIndex) {
    return imgIndex >= 0 && imgIndex < doc.imgLoadCount ? doc.loadImages[imgIndex].imgByteData.get() : nullptr;
}

// The type alone decides, so other kinds of children survive clear(), but a TImage or TButton put
// on the canvas for another purpose would be destroyed with the items.
bool isItemWidget(const TControl* c) { return qobject_cast<const TImage*>(c) || qobject_cast<const TButton*>(c); }

}  // namespace

TCanvasItems::TCanvasItems(const TDesignModel& model, TGroupBox* canvas, TScrollBar* horizontal, TScrollBar* vertical,
                           THandlers handlers)
    : QObject(canvas), model_(model), canvas_(canvas), horizontal_(horizontal), vertical_(vertical),
      handlers_(std::move(handlers)) {
    // One slot serves all three signals, since showItems asks the model whether an item is live
    // instead of relying on which signal came. Items already in the model at this point get
    // widgets only through rebuild().
    connect(&model, &TDesignModel::itemsAdded, this, &TCanvasItems::showItems);
    connect(&model, &TDesignModel::itemsRemoved, this, &TCanvasItems::showItems);
    connect(&model, &TDesignModel::itemsChanged, this, &TCanvasItems::showItems);
    connect(&model, &TDesignModel::stackChanged, this, &TCanvasItems::showStack);
}

void TCanvasItems::showItems(const std::vector<TItemRef>& items) {
    using namespace viewplace;
    if (items.empty()) return;
    // Read once for the whole list and kept up to date in the loop, so an item listed twice finds
    // the widget its first entry made.
    QHash<int64_t, TControl*> widgets = widgetsByKey();
    const TDesignDocument& doc = model_.document();
    const int h = horizontal_->Position(), v = vertical_->Position();
    bool created = false;
    for (const TItemRef& i : items) {
        TControl* w = widgets.value(i.key());
        if (!model_.isLive(i)) {
            delete w;
            // Without this, a second entry for the same item would delete the same widget again.
            widgets.remove(i.key());
            continue;
        }
        if (i.isBlock()) {
            // The cast relies on widgetsByKey having filed only TButtons under block keys, and
            // only TImages under tile keys.
            auto* btn = static_cast<TButton*>(w);
            if (!btn) {
                btn = createBlockWidget(i.tag);
                // Showing or hiding all blocks is a view choice of its own.
                btn->SetVisible(handlers_.blocksShown && handlers_.blocksShown());
            }
            // Records lie one past the tag: tag 0 reads entry 1.
            const TLogicTileData& r = doc.LogicTileData[i.tag + 1];
            btn->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
            btn->SetCaption(model_.blockCaption(i.tag));
            w = btn;
        } else {
            auto* img = static_cast<TImage*>(w);
            const TImgTileData& r = doc.imgTileData[i.tag + 1];
            const TPngImage* picture = pictureOf(doc, r.imgIndex);
            if (!img) img = createTileWidget(i.tag, picture);
            else if (picture) img->AssignPicture(*picture);
            if (picture) {
                img->SetOutlineWhenEmpty(false);
                // With a picture the widget keeps its own size; the record gives only the place.
                img->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), img->Width(), img->Height());
            } else {
                // Without its picture the tile still shows where it is and
                // can be pressed: an outlined box of the recorded size.
                img->SetOutlineWhenEmpty(true);
                img->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
            }
            w = img;
        }
        if (!widgets.contains(i.key())) {
            widgets.insert(i.key(), w);
            created = true;
        }
    }
    // A new widget joins at the front, which need not be its place in the model's stack. Items
    // that only moved or changed leave the order alone.
    if (created) showStack();
}

void TCanvasItems::showStack() {
    const QHash<int64_t, TControl*> widgets = widgetsByKey();
    auto order = [&](const std::vector<int32_t>& tags, bool blocks, const std::vector<TControl*>& children) {
        std::vector<TControl*> wanted;
        wanted.reserve(tags.size());
        for (int32_t t : tags)
            if (TControl* c = widgets.value((blocks ? TItemRef::block(t) : TItemRef::tile(t)).key())) wanted.push_back(c);
        // Only the leading children are compared, so extra ones behind them force no reordering.
        // The size test must come first, as std::equal reads as many children as there are wanted
        // widgets.
        if (children.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), children.begin())) return;
        // Positions before j already hold the first j, so each widget only
        // moves towards the back; anything else ends up in front.
        for (size_t j = 0; j < wanted.size(); ++j) canvas_->SetChildOrder(wanted[j], int(j));
    };
    canvas_->BeginRestack();
    // Pictures and buttons are separate child lists, each ordered from its own stack in the model.
    order(model_.tileStack(), false, canvas_->graphicChildren());
    order(model_.blockStack(), true, canvas_->windowedChildren());
    canvas_->EndRestack();
}

void TCanvasItems::clear() { canvas_->DestroyChildren(isItemWidget); }

// Clearing first makes showItems create every widget, which also makes it restack them at the end.
void TCanvasItems::rebuild() {
    clear();
    std::vector<TItemRef> items;
    items.reserve(model_.tileStack().size() + model_.blockStack().size());
    for (int32_t t : model_.tileStack()) items.push_back(TItemRef::tile(t));
    for (int32_t t : model_.blockStack()) items.push_back(TItemRef::block(t));
    showItems(items);
}

TImage* TCanvasItems::createTileWidget(int tag, const TPngImage* picture) {
    auto* img = new TImage(canvas_);
    img->SetBounds(0, 0, 0, 0);
    if (picture) img->AssignPicture(*picture);
    img->SetTransparent(true);
    img->SetParent(canvas_);  // in front of the other pictures
    img->SetAutoSize(true);
    img->SetVisible(true);
    // The tag ties the widget to its item: widgetOf and widgetsByKey read it back.
    img->SetTag(tag);
    img->SetName(QStringLiteral("gameImg_") + QString::number(tag));
    img->OnMouseDown = handlers_.tileDown;
    img->OnMouseMove = handlers_.tileMove;
    img->OnMouseUp = handlers_.tileUp;
    return img;
}

TButton* TCanvasItems::createBlockWidget(int tag) {
    auto* btn = new TButton(canvas_);
    // Provisional bounds; showItems replaces them from the record.
    btn->SetBounds(0, 0, 75, 25);
    btn->SetParent(canvas_);  // above every picture
    btn->SetVisible(true);
    btn->SetTag(tag);
    btn->SetName(QStringLiteral("logicTile_") + QString::number(tag));
    btn->OnMouseDown = handlers_.blockDown;
    btn->OnMouseMove = handlers_.blockMove;
    btn->OnMouseUp = handlers_.blockUp;
    return btn;
}

// A tile and a block may share a tag, so the kind picks the child list and the type is checked
// along with the tag.
TControl* TCanvasItems::widgetOf(const TItemRef& item) const {
    const auto& children = item.isBlock() ? canvas_->windowedChildren() : canvas_->graphicChildren();
    for (TControl* c : children)
        if (c->Tag() == item.tag && (item.isBlock() ? bool(qobject_cast<TButton*>(c)) : bool(qobject_cast<TImage*>(c))))
            return c;
    return nullptr;
}

QHash<int64_t, TControl*> TCanvasItems::widgetsByKey() const {
    QHash<int64_t, TControl*> out;
    out.reserve(canvas_->ControlCount());
    for (int i = 0; i < canvas_->ControlCount(); ++i) {
        TControl* c = canvas_->Controls(i);
        const bool block = qobject_cast<TButton*>(c);
        if (!block && !qobject_cast<TImage*>(c)) continue;
        const int64_t key = (block ? TItemRef::block(c->Tag()) : TItemRef::tile(c->Tag())).key();
        // If two children carry the same key, the first in child order is kept.
        if (!out.contains(key)) out.insert(key, c);
    }
    return out;
}
