// The layer commands of the model: the texts, the tiles' levels and the
// marks move together.
#include <algorithm>

#include "core/EditorLogic.h"
#include "core/TextHelpers.h"
#include "model/DesignModel.h"

const QString TDesignModel::kNewLayerName = QStringLiteral("图层");

QString TDesignModel::layerName(const QString& text) {
    const QStringList parts = TEditorLogic().SplitString(QStringLiteral("*"), text);
    return parts.size() >= 2 ? parts[1] : text;
}

namespace {

// One-place moves exchange two numbers; moves to an end shift by comparison,
// so they also shift levels that no layer has.
int movedLevel(TDesignModel::TLayerMove m, int level, int p, int n) {
    using M = TDesignModel::TLayerMove;
    switch (m) {
    case M::Up: return level == p ? p - 1 : level == p - 1 ? p : level;
    case M::Down: return level == p ? p + 1 : level == p + 1 ? p : level;
    case M::ToTop: return level == p ? 0 : level < p ? level + 1 : level;
    case M::ToBottom: return level == p ? n - 1 : level > p ? level - 1 : level;
    }
    return level;
}

}  // namespace

template <class Rule>
void TDesignModel::relevelLiveTiles(Rule rule, std::vector<TLevelChange>* levels) {
    const int last = std::min<int>(doc_.imgTileCount, TImgTileTable::kLast);
    for (int k = TImgTileTable::kFirst; k <= last; ++k) {
        TImgTileData& rec = doc_.imgTileData[k];
        if (!rec.isExist) continue;
        const int16_t level = int16_t(rule(int(rec.level)));
        if (levels && level != rec.level) levels->push_back({k, rec.level, level});
        rec.level = level;
    }
}

void TDesignModel::beginLayerChange(TLayerChange* change) const {
    if (!change) return;
    change->textsBefore = doc_.levelTexts;
    change->marksBefore = doc_.marks.layers();
}

void TDesignModel::endLayerChange(TLayerChange* change) const {
    if (!change) return;
    change->textsAfter = doc_.levelTexts;
    change->marksAfter = doc_.marks.layers();
}

void TDesignModel::renumberLevels() {
    const QString newLayerSuffix = QStringLiteral("*") + kNewLayerName;
    for (qsizetype i = 0; i < doc_.levelTexts.size(); ++i) {
        const QString& text = doc_.levelTexts[i];
        const QString name = text.endsWith(newLayerSuffix) ? kNewLayerName : layerName(text);
        doc_.levelTexts[i] = numberedNodeText(int(i), name);
    }
}

void TDesignModel::addLayerAtTop(TLayerChange* change) {
    beginLayerChange(change);
    const int before = layerCount();
    if (before == 0) {
        // A layer file edited by hand can leave the list empty: the new layer
        // is the only one, and no tile's layer has moved.
        doc_.levelTexts.append(numberedNodeText(0, kNewLayerName));
    } else {
        doc_.levelTexts.prepend(numberedNodeText(before, kNewLayerName));
        doc_.marks.insertLayer(0);  // locks and hidden layers move down with their layers
        renumberLevels();
        relevelLiveTiles([](int level) { return level + 1; }, change ? &change->levels : nullptr);
    }
    endLayerChange(change);
    emit layersChanged();
}

std::vector<int32_t> TDesignModel::deleteLayer(int d, TLayerChange* change, TItemsRemoval* removal) {
    beginLayerChange(change);
    std::vector<int32_t> gone;
    std::vector<TItemRef> items;
    doc_.levelTexts.removeAt(d);
    doc_.marks.removeLayer(d);
    const int last = std::min<int>(doc_.imgTileCount, TImgTileTable::kLast);
    for (int k = TImgTileTable::kFirst; k <= last; ++k) {
        TImgTileData& rec = doc_.imgTileData[k];
        if (!rec.isExist) continue;
        if (rec.level == d) {
            gone.push_back(rec.tag);
            items.push_back(TItemRef::tile(rec.tag));
        } else if (rec.level > d) {
            if (change) change->levels.push_back({k, rec.level, int16_t(rec.level - 1)});
            rec.level = int16_t(rec.level - 1);
        }
    }
    renumberLevels();
    endLayerChange(change);
    removeItems(items, removal);  // the tiles go with their layer, their level kept
    emit layersChanged();
    return gone;
}

bool TDesignModel::renameLayer(int position, const QString& name) {
    const QString text = numberedNodeText(position, name);
    const bool changed = doc_.levelTexts[position] != text;
    doc_.levelTexts[position] = text;
    emit layersChanged();
    return changed;
}

bool TDesignModel::setLayerText(int position, const QString& text) {
    if (doc_.levelTexts[position] == text) return false;
    doc_.levelTexts[position] = text;
    emit layersChanged();
    return true;
}

int TDesignModel::moveLayer(TLayerMove m, int p, TLayerChange* change) {
    beginLayerChange(change);
    const int n = layerCount();
    const int to = m == TLayerMove::Up ? p - 1 : m == TLayerMove::Down ? p + 1 : m == TLayerMove::ToTop ? 0 : n - 1;
    doc_.levelTexts.move(p, to);
    // The layer's lock and eye go with it.
    doc_.marks.moveLayer(p, to);
    relevelLiveTiles([&](int level) { return movedLevel(m, level, p, n); }, change ? &change->levels : nullptr);
    renumberLevels();
    endLayerChange(change);
    emit layersChanged();
    return to;
}

void TDesignModel::setLayerTexts(const QStringList& texts) {
    doc_.levelTexts = texts;
    emit layersChanged();
}
