// Items as copies: the selection gathered for the clipboard or a duplicate,
// and copies placed as new records and widgets.
#include <QSet>
#include <algorithm>

#include "clipboard/ClipItems.h"
#include "clipboard/CopyNames.h"
#include "core/MainFrm.h"
#include "toolkit/ViewPlace.h"

namespace {

// Positions are summed in 64 bits and held at the 32-bit limits here, so that a far offset cannot
// wrap round: 2147483647 + 10 stays 2147483647.
int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

TClipItems TForm1::selectedClipItems(std::vector<TControl*>* widgets) const {
    TClipBuilder out;
    if (widgets) widgets->clear();
    QSet<int64_t> chosen;
    for (const TItemRef& i : selectedItems()) chosen.insert(i.key());
    const QStringList& layers = model->layerTexts();
    // Tiles as they lie, back to front, so that copies lie alike.
    for (TControl* c : GroupBox2->graphicChildren()) {
        auto* img = qobject_cast<TImage*>(c);
        // A second widget of one tag is no second item.
        if (!img || !chosen.remove(TItemRef::tile(img->Tag()).key())) continue;
        const TImgTileData& r = imgTileData[img->Tag() + 1];
        TClipTile t;
        t.x = r.x;
        t.y = r.y;
        t.width = r.width;
        t.height = r.height;
        t.logicSt = r.logicSt;
        t.isCustomLogic = r.isCustomLogic != 0;
        t.level = r.level;
        t.imgIndex = r.imgIndex;
        t.name = readNameField(r.tileName);
        std::optional<QString> path, layer;
        if (r.imgIndex >= 0 && r.imgIndex < imgLoadCount) path = loadImages[r.imgIndex].imgPath;
        if (r.level >= 0 && r.level < layers.size()) layer = layerNameOfText(layers[r.level]);
        out.addTile(std::move(t), path, layer);
        if (widgets) widgets->push_back(img);
    }
    for (TControl* c : GroupBox2->windowedChildren()) {
        auto* btn = qobject_cast<TButton*>(c);
        if (!btn || !chosen.remove(TItemRef::block(btn->Tag()).key())) continue;
        const TLogicTileData& r = LogicTileData[btn->Tag() + 1];
        TClipBlock b;
        b.x = r.x;
        b.y = r.y;
        b.width = r.width;
        b.height = r.height;
        b.logicSt = r.logicSt;
        b.isCustomLogic = r.isCustomLogic != 0;
        b.name = readNameField(r.tileName);
        b.caption = btn->Caption();
        out.addBlock(std::move(b));
        if (widgets) widgets->push_back(btn);
    }
    return out.take();
}

void TForm1::placeCopies(const TClipItems& items, int64_t byX, int64_t byY, const std::vector<TControl*>* originals) {
    using namespace viewplace;
    TCopyNames names(document);
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    std::vector<TItemRef> placed;
    placed.reserve(items.tiles.size() + items.blocks.size());
    QRect shown;  // the area the copies take, in view units
    size_t next = 0;  // the copy's place in `originals`
    auto besides = [&](TControl* copy) {
        if (!originals || next >= originals->size()) return false;
        TControl* original = (*originals)[next];
        const auto& list = copy->IsWindowed() ? GroupBox2->windowedChildren() : GroupBox2->graphicChildren();
        const auto at = std::find(list.begin(), list.end(), original);
        if (at == list.end()) return false;
        GroupBox2->SetChildOrder(copy, int(at - list.begin()) + 1);
        return true;
    };
    // In front of the frontmost shown tile of its layer or of one further
    // back, behind the tiles of the layers in front; at the back with none.
    auto inItsLayer = [&](TImage* copy, int16_t level) {
        const auto& list = GroupBox2->graphicChildren();
        int position = 0;
        for (int i = int(list.size()) - 1; i >= 0; --i) {
            auto* img = qobject_cast<TImage*>(list[size_t(i)]);
            if (!img || img == copy) continue;
            const TImgTileData* r = recordOf(img);
            if (r && r->isExist && r->isVisible && r->level >= level) {
                position = i + 1;
                break;
            }
        }
        GroupBox2->SetChildOrder(copy, position);
    };

    // One repaint of the area the copies take, not one for each.
    GroupBox2->BeginQuietMoves();
    GroupBox2->BeginRestack();
    for (const TClipTile& t : items.tiles) {
        const int k = ++imgTileCount;
        TImgTileData& r = imgTileData[k];
        r = TImgTileData{};
        r.tag = k - 1;
        r.x = clamp32(t.x + byX);
        r.y = clamp32(t.y + byY);
        r.width = t.width;
        r.height = t.height;
        r.logicSt = t.logicSt;
        r.imgIndex = t.imgIndex;
        r.level = t.level;
        r.isVisible = 1;
        r.isExist = 1;
        r.isCustomLogic = t.isCustomLogic ? 1 : 0;
        writeNameField(r.tileName, names.tileName(t.name));
        const TPngImage* picture = r.imgIndex >= 0 && r.imgIndex < imgLoadCount ? loadImages[r.imgIndex].imgByteData.get() : nullptr;
        TImage* img = createTileWidget(k - 1, picture);
        if (picture) {
            img->SetLeft(viewPlace(r.x, h));
            img->SetTop(viewPlace(r.y, v));
        } else {
            // As a loaded tile without its picture: an outlined box.
            img->SetOutlineWhenEmpty(true);
            img->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
        }
        if (!besides(img)) inItsLayer(img, r.level);
        ++next;
        shown |= img->BoundsRect();
        placed.push_back(TItemRef::tile(k - 1));
    }
    for (const TClipBlock& b : items.blocks) {
        const int k = ++logicTileCount;
        TLogicTileData& r = LogicTileData[k];
        r = TLogicTileData{};
        r.tag = k - 1;
        r.x = clamp32(b.x + byX);
        r.y = clamp32(b.y + byY);
        r.width = b.width;
        r.height = b.height;
        r.logicSt = b.logicSt;
        r.isCustomLogic = b.isCustomLogic ? 1 : 0;
        r.isExist = 1;
        writeNameField(r.tileName, names.blockName(b.name));
        TButton* btn = createBlockWidget(k - 1);
        btn->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
        btn->SetCaption(b.caption);
        // Blocks hidden with the button stay hidden, copies too.
        btn->SetVisible(isLogicVisible);
        besides(btn);
        ++next;
        shown |= btn->BoundsRect();
        placed.push_back(TItemRef::block(k - 1));
    }
    GroupBox2->EndRestack();
    GroupBox2->EndQuietMoves();
    GroupBox2->updateClient(shown);
    selectItems(placed);
}
