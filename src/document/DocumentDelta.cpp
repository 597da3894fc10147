/*
 * Keeps one step of work on the design as the difference between two states, so that it can be
 * undone, redone and merged with the step after it. A snapshot is taken before the change;
 * between() compares it with the changed document and stores both sides of whatever differs.
 * apply() writes one of the two sides back, and fold() joins a following delta on, keeping the
 * earlier before and the later after. Nothing checks the document handed to apply(): it must stand
 * at the opposite end of the step.
 */
#include "document/DocumentDelta.h"

#include "document/HeapCost.h"

#include <algorithm>
#include <cstring>

namespace {

// The scalar fields, in one order for snapshots and deltas.
template <class Doc>
auto* scalarField(Doc& d, int field) {
    // For a const document decltype makes these pointers to const, so one list serves between(),
    // which reads, and apply(), which writes. A field's position here is the number stored in its
    // ScalarChange.
    decltype(&d.imgTileCount) fields[] = {&d.imgTileCount, &d.logicTileCount, &d.ScreenW, &d.ScreenH, &d.mapW, &d.mapH};
    return fields[field];
}
// Must match the number of pointers in scalarField, and between() lists the snapshot's values in
// the same order.
constexpr int kScalarFields = 6;

// Record k lands at index k - 1 of the copy. The count is clamped to the table, so a count outside
// 0 to 2001 cannot make the copy run past its end.
template <class T>
std::vector<T> copyRecords(const TRecordTable<T>& table, int count) {
    const int n = std::clamp(count, 0, kTableEntries);
    std::vector<T> out(static_cast<size_t>(n));
    if (n > 0) std::memcpy(static_cast<void*>(out.data()), &table[1], sizeof(T) * size_t(n));
    return out;
}

// Records 1..max(before, after count) that differ; records past a count are
// zero in a fresh table, and a step that grows a table writes only there.
template <class Change, class T>
void diffRecords(std::vector<Change>& out, const std::vector<T>& before, const TRecordTable<T>& table, int afterCount) {
    // The larger count is used so that removed records are seen as well: with 5 before and 3
    // after, records 4 and 5 are still compared.
    const int n = std::max<int>(int(before.size()), std::clamp(afterCount, 0, kTableEntries));
    static const T zero{};
    for (int k = 1; k <= n; ++k) {
        const auto* b = reinterpret_cast<const uint8_t*>(size_t(k) <= before.size() ? &before[size_t(k - 1)] : &zero);
        const auto* a = reinterpret_cast<const uint8_t*>(&table[k]);
        // Equal bytes are trimmed from both ends, leaving one span per record. If x goes from 100
        // to 300, its low two bytes change from 64 00 to 2C 01 in hex, so first is 4 and last is
        // 6.
        size_t first = 0, last = sizeof(T);
        while (first < last && a[first] == b[first]) ++first;
        // Past this test some byte differs at `first`, which is what stops the backward loop below
        // without a bound of its own.
        if (first == last) continue;
        while (a[last - 1] == b[last - 1]) --last;
        Change c{k, uint16_t(first), {}};
        // The old bytes come first, then equally many new ones; the x example above stores four
        // bytes. applyRecords, joined and foldRecords all rely on this order.
        c.bytes.reserve(2 * (last - first));
        c.bytes.insert(c.bytes.end(), b + first, b + last);
        c.bytes.insert(c.bytes.end(), a + first, a + last);
        out.push_back(std::move(c));
    }
}

template <class Change, class T>
void applyRecords(const std::vector<Change>& changes, TRecordTable<T>& table, bool undo) {
    for (const Change& c : changes) {
        // Going through the non-const operator also marks the table as written, so a later
        // zeroFill really clears it.
        auto* r = reinterpret_cast<uint8_t*>(&table[c.k]);
        std::memcpy(r + c.offset, c.bytes.data() + (undo ? 0 : c.span()), c.span());
    }
}

// Two changes of one record whose spans overlap or touch, as one: the union
// of the spans, before as the earlier one found it, after as the later left
// it. Outside its own span each change's before and after are the same.
template <class Change>
Change joined(const Change& earlier, const Change& later) {
    // Expects two changes that meet, or the union would hold a gap that neither of them fills.
    // Offset 4 with span 2 and offset 5 with span 3 give the range 4 up to 8.
    const size_t from = std::min<size_t>(earlier.offset, later.offset);
    const size_t to = std::max(earlier.offset + earlier.span(), later.offset + later.span());
    std::vector<uint8_t> before(to - from), after(to - from);
    auto put = [&](std::vector<uint8_t>& dst, const Change& c, bool afterSide) {
        std::memcpy(dst.data() + (c.offset - from), c.bytes.data() + (afterSide ? c.span() : 0), c.span());
    };
    // Where the spans overlap the second put wins, so the order decides. Before must end with the
    // earlier change's bytes and after with the later one's; bytes covered by one change alone
    // come from that change.
    put(before, later, false);
    put(before, earlier, false);
    put(after, earlier, true);
    put(after, later, true);
    Change c{earlier.k, uint16_t(from), std::move(before)};
    c.bytes.insert(c.bytes.end(), after.begin(), after.end());
    return c;
}

template <class Change>
bool meets(const Change& a, const Change& b) {
    // With <= spans that merely touch count too: offset 4 with span 2 meets offset 6, as 6 <= 6.
    return a.k == b.k && a.offset <= b.offset + b.span() && b.offset <= a.offset + a.span();
}

template <class Change>
void foldRecords(std::vector<Change>& mine, const std::vector<Change>& later) {
    // Copied on purpose, since l grows with each join and is finally moved into the list.
    for (Change l : later) {
        // Join every earlier span of the record that this one meets; spans
        // that do not meet stay apart, as the bytes between them never changed.
        for (auto it = mine.begin(); it != mine.end();) {
            // One pass is enough. The spans in `mine` do not meet each other, so one already
            // passed over, which met neither l nor the span joined now, cannot meet their union
            // either.
            if (meets(*it, l)) {
                l = joined(*it, l);
                it = mine.erase(it);
            } else {
                ++it;
            }
        }
        const size_t n = l.span();
        // Equal halves mean that the bytes are back where they began, so the change is dropped. If
        // just part of the span went back, the whole span is kept.
        if (!std::equal(l.bytes.begin(), l.bytes.begin() + n, l.bytes.begin() + n)) mine.push_back(std::move(l));
    }
}

// Later changes of single values folded in: a value changed again keeps its
// first before, and one back where it began is no change.
template <class Change, class Key>
void foldChanges(std::vector<Change>& mine, const std::vector<Change>& later, Key key) {
    for (const Change& l : later) {
        auto it = std::find_if(mine.begin(), mine.end(), [&](const Change& c) { return key(c) == key(l); });
        if (it == mine.end()) {
            mine.push_back(l);
        } else {
            // Only the after side moves on, so the entry still leads back to the value before the
            // first of the folded steps.
            it->after = l.after;
            if (it->before == it->after) mine.erase(it);
        }
    }
}

}  // namespace

// Copies the parts of the document that between() compares. The picture library, the tmp tables
// and layoutSettings are not among them, and a delta neither records nor restores those.
TDocumentSnapshot::TDocumentSnapshot(const TDesignDocument& doc)
    : scalars_{doc.imgTileCount, doc.logicTileCount, doc.ScreenW, doc.ScreenH, doc.mapW, doc.mapH, doc.nowSelectLevel},
      tiles_(copyRecords(doc.imgTileData, doc.imgTileCount)),
      blocks_(copyRecords(doc.LogicTileData, doc.logicTileCount)),
      levelTexts_(doc.levelTexts),
      tileStack_(doc.tileStack),
      blockStack_(doc.blockStack),
      blockCaptions_(doc.blockCaptions),
      marks_(doc.marks),
      exportSettings_(doc.exportSettings),
      layoutRules_(doc.layoutRules) {}

// `before` must be a snapshot of this same document taken ahead of the step; whatever changed
// since then becomes part of the delta.
TDocumentDelta TDocumentDelta::between(const TDocumentSnapshot& before, const TDesignDocument& after) {
    TDocumentDelta d;
    diffRecords(d.tiles_, before.tiles_, after.imgTileData, after.imgTileCount);
    diffRecords(d.blocks_, before.blocks_, after.LogicTileData, after.logicTileCount);
    const int32_t b[kScalarFields] = {before.scalars_.imgTileCount, before.scalars_.logicTileCount,
                                      before.scalars_.ScreenW,      before.scalars_.ScreenH,
                                      before.scalars_.mapW,         before.scalars_.mapH};
    // Both sides are stored even when equal, and isEmpty() leaves them out: choosing another layer
    // makes no step by itself, but undoing a real step brings its layer back.
    d.currentLayerBefore_ = before.scalars_.nowSelectLevel;
    d.currentLayerAfter_ = after.nowSelectLevel;
    for (int f = 0; f < kScalarFields; ++f)
        if (*scalarField(after, f) != b[f]) d.scalars_.push_back({f, b[f], *scalarField(after, f)});
    // The two sides are set and reset as a pair, here and in fold(), so testing levelsBefore_
    // alone tells whether the layers changed. The marks follow the same rule.
    if (before.levelTexts_ != after.levelTexts) {
        d.levelsBefore_ = before.levelTexts_;
        d.levelsAfter_ = after.levelTexts;
    }
    d.tileStack_ = TStackDelta::between(before.tileStack_, after.tileStack);
    d.blockStack_ = TStackDelta::between(before.blockStack_, after.blockStack);
    if (before.blockCaptions_ != after.blockCaptions) {
        const qsizetype n = std::max(before.blockCaptions_.size(), after.blockCaptions.size());
        for (qsizetype i = 0; i < n; ++i) {
            // value() gives an empty string past the end of a list, so a tag that one side lacks
            // compares as an empty caption, and lists that differ in trailing empty captions yield
            // no change.
            const QString b = before.blockCaptions_.value(i), a = after.blockCaptions.value(i);
            if (b != a) d.captions_.push_back({int32_t(i), b, a});
        }
    }
    if (!(before.marks_ == after.marks)) {
        d.marksBefore_ = before.marks_;
        d.marksAfter_ = after.marks;
    }
    if (!(before.layoutRules_ == after.layoutRules))
        for (const bool block : {false, true}) {
            // Runs to the larger of the two reaches, so that numbers covered by one side alone are
            // compared too. Rules are numbered from 1, like the records.
            const int n = block ? std::max(before.layoutRules_.blockReach(), after.layoutRules.blockReach())
                                : std::max(before.layoutRules_.tileReach(), after.layoutRules.tileReach());
            for (int k = 1; k <= n; ++k) {
                const TLayoutRule b = before.layoutRules_.rule(block, k), a = after.layoutRules.rule(block, k);
                if (!(b == a)) d.rules_.push_back({block, k, b, a});
            }
        }
    if (!(before.exportSettings_ == after.exportSettings))
        d.export_ = std::make_shared<const ExportChange>(ExportChange{before.exportSettings_, after.exportSettings});
    return d;
}

bool TDocumentDelta::isEmpty() const {
    return tiles_.empty() && blocks_.empty() && scalars_.empty() && !levelsBefore_ && !marksBefore_ && !export_ &&
           tileStack_.isEmpty() && blockStack_.isEmpty() && captions_.empty() && rules_.empty();
}

// The last condition asks for at least one stack that changed, so an empty delta gives false.
bool TDocumentDelta::onlyRestacks() const {
    return tiles_.empty() && blocks_.empty() && scalars_.empty() && !levelsBefore_ && !marksBefore_ && !export_ &&
           captions_.empty() && rules_.empty() && tileStack_.onlyReorders() && blockStack_.onlyReorders() &&
           !(tileStack_.isEmpty() && blockStack_.isEmpty());
}

// Undoing a tile placed as record 6 writes the old bytes back over that record and sets the count
// from 6 to 5 again. The changes touch separate values, so their order within a list does not
// matter.
void TDocumentDelta::apply(TDesignDocument& doc, bool undo) const {
    applyRecords(tiles_, doc.imgTileData, undo);
    applyRecords(blocks_, doc.LogicTileData, undo);
    for (const ScalarChange& s : scalars_) *scalarField(doc, s.field) = undo ? s.before : s.after;
    if (levelsBefore_) doc.levelTexts = undo ? *levelsBefore_ : *levelsAfter_;
    if (marksBefore_) doc.marks = undo ? *marksBefore_ : *marksAfter_;
    if (export_) doc.exportSettings = undo ? export_->before : export_->after;
    tileStack_.apply(doc.tileStack, undo);
    blockStack_.apply(doc.blockStack, undo);
    // The list is padded with empty captions until the tag exists and is never shortened, not even
    // by an undo; between() treats such a tail as no change.
    for (const CaptionChange& c : captions_) {
        while (doc.blockCaptions.size() <= c.tag) doc.blockCaptions.append(QString());
        doc.blockCaptions[c.tag] = undo ? c.before : c.after;
    }
    for (const RuleChange& r : rules_) doc.layoutRules.set(r.block, r.k, undo ? r.before : r.after);
    doc.nowSelectLevel = undo ? currentLayerBefore_ : currentLayerAfter_;
}

// `later` must be the step that directly follows this one, and `now` the document as that step
// left it. Parts that return to their first state are removed, so after folding a step with its
// exact reverse isEmpty() can hold.
void TDocumentDelta::fold(const TDocumentDelta& later, const TDesignDocument& now) {
    tileStack_.fold(later.tileStack_, now.tileStack);
    blockStack_.fold(later.blockStack_, now.blockStack);
    foldChanges(captions_, later.captions_, [](const CaptionChange& c) { return c.tag; });
    // The key needs both halves, because tile 3 and block 3 are different items.
    foldChanges(rules_, later.rules_, [](const RuleChange& c) { return std::pair(c.block, c.k); });
    foldRecords(tiles_, later.tiles_);
    foldRecords(blocks_, later.blocks_);
    foldChanges(scalars_, later.scalars_, [](const ScalarChange& c) { return c.field; });
    if (later.levelsBefore_) {
        // An earlier before is kept; the later one's is taken just when the layers had not changed
        // until now.
        if (!levelsBefore_) levelsBefore_ = later.levelsBefore_;
        levelsAfter_ = later.levelsAfter_;
        if (*levelsBefore_ == *levelsAfter_) levelsBefore_.reset(), levelsAfter_.reset();
    }
    if (later.marksBefore_) {
        if (!marksBefore_) marksBefore_ = later.marksBefore_;
        marksAfter_ = later.marksAfter_;
        if (*marksBefore_ == *marksAfter_) marksBefore_.reset(), marksAfter_.reset();
    }
    if (later.export_) {
        // This may refer into the object export_ holds. A new ExportChange is built from it before
        // the assignment releases the old one, and the object itself is never edited, as copies of
        // the delta may share it.
        const TExportSettings& before = export_ ? export_->before : later.export_->before;
        if (before == later.export_->after) export_.reset();
        else export_ = std::make_shared<const ExportChange>(ExportChange{before, later.export_->after});
    }
    currentLayerAfter_ = later.currentLayerAfter_;
}

// Adds up the heap blocks behind the members; the size of the delta object itself is not included.
size_t TDocumentDelta::cost() const {
    using namespace heapcost;
    auto exportCost = [](const TExportSettings& e) {
        return text(e.className) + text(e.javaPackage) + text(e.cppNamespace);
    };
    auto marks = [](const std::optional<TViewMarks>& m) {
        return m ? buffer(m->layers()) + buffer(m->lockedTiles()) + buffer(m->lockedBlocks()) : size_t(0);
    };
    size_t n = buffer(tiles_) + buffer(blocks_) + buffer(scalars_) + marks(marksBefore_) + marks(marksAfter_);
    n += tileStack_.cost() + blockStack_.cost() + buffer(captions_) + buffer(rules_);
    for (const CaptionChange& c : captions_) n += text(c.before) + text(c.after);
    for (const auto* levels : {&levelsBefore_, &levelsAfter_})
        if (*levels) n += texts(**levels);
    // The export settings' change is shared: one block for both, and their texts.
    if (export_) n += block(sizeof(ExportChange) + 16) + exportCost(export_->before) + exportCost(export_->after);
    // Each record's span is a block of its own: for a change of a few bytes
    // the block, not the bytes, is what counts.
    for (const auto* list : {&tiles_, &blocks_})
        for (const Change& c : *list) n += buffer(c.bytes);
    return n;
}

// Tags count from 0 and records from 1, so tag 7 is tile 8. A tile can turn up several times,
// through separate spans or through the stack, and sorting comes first because unique() drops
// neighbours only.
std::vector<int> TDocumentDelta::tileNumbers() const {
    std::vector<int> out;
    for (const auto& c : tiles_) out.push_back(c.k);
    for (int32_t t : tileStack_.tags()) out.push_back(t + 1);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Needs no removal of duplicates, since between() and fold() keep one change per item. Tiles come
// before blocks, as false sorts before true.
std::vector<TDocumentDelta::RuleItem> TDocumentDelta::ruleItems() const {
    std::vector<RuleItem> out;
    for (const RuleChange& r : rules_) out.push_back({r.block, r.k});
    std::sort(out.begin(), out.end(),
              [](const RuleItem& a, const RuleItem& b) { return std::pair(a.block, a.k) < std::pair(b.block, b.k); });
    return out;
}

// Works as tileNumbers() does, with the captions as a third source: a block whose caption alone
// changed is listed too.
std::vector<int> TDocumentDelta::blockNumbers() const {
    std::vector<int> out;
    for (const auto& c : blocks_) out.push_back(c.k);
    for (int32_t t : blockStack_.tags()) out.push_back(t + 1);
    for (const CaptionChange& c : captions_) out.push_back(c.tag + 1);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
