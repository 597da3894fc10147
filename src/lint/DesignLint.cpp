/*
 * Checks a design before it is exported and gathers what it finds as a list of problems, without
 * changing the design. A Linter is built for one call: its constructor enters the names the export
 * keeps for itself and lays the design out on each device, then run goes through pictures, tiles
 * and blocks in that order. The checks share the table of declared array names, a cursor into each
 * device's stretch cuts and the growing list. The order matters, since the first holder of a name
 * keeps it and the cursors move forward only.
 */
#include "lint/DesignLint.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/EditorLogic.h"
#include "export/UIPosExport.h"
#include "layout/DesignLayout.h"

namespace {

constexpr QChar kReplacement = QChar(0xFFFD);

struct Holder {
    TLintSubject subject;
    int number;
};

struct NameHash {
    size_t operator()(const QString& s) const { return qHash(s); }
};

// The point of a tile the export gives, as it measures it.
struct TPoint {
    // 64 bits wide, so that a result past the int range stays whole and isInt can tell.
    qint64 x, y;
};

bool isInt(qint64 v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

// What ends a string literal of Java or C++ early, or changes it: a quote, a
// backslash, a control character, or a trigraph (C++ before 17 reads it, and
// later compilers warn of it).
QString stringBreaker(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"' || c == u'\\' || c.category() == QChar::Other_Control) return QString(c);
        if (c == u'?' && i + 2 < s.size() && s[i + 1] == u'?' && QStringLiteral("=/'()!<>-").contains(s[i + 2]))
            return s.mid(i, 3);
    }
    return {};
}

// What a reading left out: one warning for each kind of loss.
void addDropped(std::vector<TLintProblem>& problems, TLintSubject subject, const TDroppedRecords& d) {
    // One problem serves for both kinds of loss: rule tells which field counts, value for the
    // records past the table and a for the cut bytes.
    TLintProblem p;
    p.severity = TLintSeverity::Warning;
    p.subject = subject;
    p.name = lastPathComponent(d.file);
    if (d.pastTable > 0) {
        p.rule = TLintRule::RecordsPastTable;
        p.value = d.pastTable;
        problems.push_back(p);
    }
    if (d.cutBytes > 0) {
        p.rule = TLintRule::CutRecord;
        p.a = d.cutBytes;
        problems.push_back(p);
    }
}

class Linter {
public:
    Linter(const TDesignDocument& doc, const TLintOptions& options) : doc_(doc), options_(options) {
        // The clamp comes before the cast: a count of -1 would turn into a huge size_t.
        declared_.reserve(size_t(std::clamp(doc.imgTileCount, 0, kTableEntries)) +
                          size_t(std::clamp(doc.logicTileCount, 0, kTableEntries)) + 2);
        declared_.try_emplace(UIPosNames::kPictures, Holder{TLintSubject::Reserved, 0});
        // A C++ class cannot have a static member of its own name, nor can the
        // class template that holds the values before C++17.
        const TExportSettings& names = doc.exportSettings;
        declared_.try_emplace(names.className, Holder{TLintSubject::Reserved, 0});
        if (names.cppStandard != TCppStandard::Cpp17)
            declared_.try_emplace(names.className + UIPosNames::kValuesSuffix, Holder{TLintSubject::Reserved, 0});
        // The layout keeps a pointer into options.devices, so that vector must stay unchanged as
        // long as the Linter lives.
        for (const TDeviceProfile& device : options.devices) layouts_.push_back({&device, layOutDesign(doc, device), 0});
    }

    // Meant to run once for each Linter: a second run would find the names of the first in
    // declared_ and report them as duplicates.
    std::vector<TLintProblem> run() {
        problems_ = droppedRecordProblems(options_);
        const int nPictures = std::clamp(doc_.imgLoadCount, 0, TImgDataTable::kSize);
        for (int i = 0; i < nPictures; ++i) picture(i);
        const int nTiles = std::clamp(doc_.imgTileCount, 0, kTableEntries);
        for (int k = 1; k <= nTiles; ++k)
            if (doc_.imgTileData[k].isExist) tile(k);
        // Blocks come after tiles, so when both declare the same array the block is reported and
        // the tile named as its holder.
        const int nBlocks = std::clamp(doc_.logicTileCount, 0, kTableEntries);
        for (int k = 1; k <= nBlocks; ++k)
            if (doc_.LogicTileData[k].isExist) block(k);
        return std::move(problems_);
    }

private:
    // The reference lets the caller fill in the fields of its rule. It holds until the next add,
    // as push_back may move the problems.
    TLintProblem& add(TLintSeverity s, TLintRule r, TLintSubject subject, int number, const QString& name) {
        TLintProblem p;
        p.severity = s;
        p.rule = r;
        p.subject = subject;
        p.number = number;
        p.name = name;
        problems_.push_back(p);
        return problems_.back();
    }

    // The stored name is compared with the file name of the path; where they differ, the field did
    // not keep the name as meant. The three tests are independent, so one picture may give three
    // problems.
    void picture(int i) {
        const TImgData& p = doc_.loadImages[i];
        const QString written = readNameField(p.imgName);
        const QString meant = lastPathComponent(p.imgPath);
        if (written != meant)
            add(TLintSeverity::Error, TLintRule::UnwritableName, TLintSubject::Picture, i, meant).written = written;
        if (!p.isFileFound) add(TLintSeverity::Warning, TLintRule::PictureMissing, TLintSubject::Picture, i, meant);
        if (const QString breaker = stringBreaker(written); !breaker.isEmpty())
            add(TLintSeverity::Error, TLintRule::BadPictureName, TLintSubject::Picture, i, written).nameCheck = {
                TNameFault::Character, breaker};
    }

    // Every number the export writes must be an int of both languages; only
    // an anchored x or y can pass the range. On a device, y up is measured
    // from its screen's bottom.
    bool range(TLintSubject subject, int k, const QString& name, int32_t x, int32_t y, int32_t w, int32_t h,
               const TDeviceProfile* device = nullptr) {
        // Without an anchor in the options each of the three is tried. The first that fails ends
        // the search, so one call adds at most one problem.
        static constexpr TExportAnchor kAll[] = {TExportAnchor::TopLeft, TExportAnchor::BottomLeft,
                                                 TExportAnchor::Centre};
        for (const TExportAnchor a : kAll) {
            if (options_.anchor && *options_.anchor != a) continue;
            const auto [ax, ay] = anchoredPoint(a, x, y, w, h);
            // With a screen 800 high and y up, an anchored y of -2147483000 becomes 2147483800,
            // past the limit of 2147483647.
            TPoint p{ax, ay};
            // With y up, y is measured from the bottom of the screen.
            if (doc_.exportSettings.yUp) p.y = qint64(device ? device->height : doc_.ScreenH) - p.y;
            if (isInt(p.x) && isInt(p.y)) continue;
            auto& problem = add(TLintSeverity::Error, TLintRule::OutOfRange, subject, k, name);
            // When both coordinates are out of range, x is the one told.
            problem.axis = isInt(p.x) ? u'y' : u'x';
            problem.value = isInt(p.x) ? p.y : p.x;
            problem.anchor = a;
            if (device) problem.device = device->name;
            return true;
        }
        return false;
    }

    // The array name of a tile or block: its identifier, its uniqueness.
    void arrayName(TLintSubject subject, int k, const QString& name, const QString& array) {
        // A name that fails this test or the next is not entered in declared_, and so causes no
        // duplicate for a later item.
        if (name.contains(kReplacement)) {
            auto& p = add(TLintSeverity::Error, TLintRule::UnwritableName, subject, k, name);
            p.arrayName = array;
            p.written = array;
            return;
        }
        const TNameCheck check = checkIdentifier(array);
        if (check.fault != TNameFault::None) {
            auto& p = add(TLintSeverity::Error, TLintRule::BadName, subject, k, name);
            p.arrayName = array;
            p.nameCheck = check;
            return;
        }
        // try_emplace leaves an existing holder in place. If tiles 2, 5 and 7 share a name, 5 and
        // 7 are both told that tile 2 holds it.
        const auto [first, isNew] = declared_.try_emplace(array, Holder{subject, k});
        if (!isNew) {
            auto& p = add(TLintSeverity::Error, TLintRule::DuplicateName, subject, k, name);
            p.arrayName = array;
            p.otherSubject = first->second.subject;
            p.otherNumber = first->second.number;
        }
    }

    void outside(TLintSubject subject, int k, const QString& name, int32_t x, int32_t y, int32_t w, int32_t h) {
        // A side of no length counts as one pixel: a point still lies somewhere.
        const qint64 right = qint64(x) + std::max(w, 1);
        const qint64 bottom = qint64(y) + std::max(h, 1);
        // Pixels run from 0 to mapW - 1. With x = -10 a width of 10 gives right = 0 and lies
        // outside; a width of 11 gives 1 and still shows one column.
        if (x >= doc_.mapW || y >= doc_.mapH || right <= 0 || bottom <= 0) {
            auto& p = add(TLintSeverity::Warning, TLintRule::OutsideBackground, subject, k, name);
            p.a = doc_.mapW;
            p.b = doc_.mapH;
        }
    }

    // The item laid out on each device: the numbers its export writes (told
    // once, for the design or the first device), and a stretch cut short
    // there. Cuts come in the order items are checked.
    void onDevices(TLintSubject subject, int k, const QString& name, bool outOfRange) {
        const bool block = subject == TLintSubject::Block;
        for (DeviceLayout& d : layouts_) {
            // Layout boxes count from 0 and records from 1, so the layout needs a box for each
            // record up to k.
            const TItemBox& b = (block ? d.layout.blocks : d.layout.tiles)[size_t(k - 1)];
            // Once a problem is told, later devices skip the range check but still go on to their
            // cuts.
            if (!outOfRange) outOfRange = range(subject, k, name, b.x, b.y, b.width, b.height, d.device);
            const std::vector<TStretchCut>& cuts = d.layout.cuts;
            // The cursor stops at the first cut of another item. With cuts for tile 2, tile 2 and
            // block 1, tile 1 takes none, tile 2 takes two and block 1 the last; a cut out of this
            // order would hold back those behind it.
            for (; d.nextCut < cuts.size() && cuts[d.nextCut].block == block && cuts[d.nextCut].k == k; ++d.nextCut) {
                auto& p = add(TLintSeverity::Warning, TLintRule::StretchCut, subject, k, name);
                p.axis = cuts[d.nextCut].vertical ? u'y' : u'x';
                p.value = cuts[d.nextCut].wanted;
                p.device = d.device->name;
            }
        }
    }

    void tile(int k) {
        const TImgTileData& r = doc_.imgTileData[k];
        const QString name = readNameField(r.tileName);
        arrayName(TLintSubject::Tile, k, name, name);
        // With 3 pictures the numbers 0 to 2 are valid.
        if (r.imgIndex < 0 || r.imgIndex >= doc_.imgLoadCount) {
            auto& p = add(TLintSeverity::Error, TLintRule::NoSuchPicture, TLintSubject::Tile, k, name);
            p.a = r.imgIndex;
            p.b = doc_.imgLoadCount;
        }
        const bool outOfRange = range(TLintSubject::Tile, k, name, r.x, r.y, r.width, r.height);
        outside(TLintSubject::Tile, k, name, r.x, r.y, r.width, r.height);
        onDevices(TLintSubject::Tile, k, name, outOfRange);
    }

    void block(int k) {
        const TLogicTileData& r = doc_.LogicTileData[k];
        const QString name = readNameField(r.tileName);
        arrayName(TLintSubject::Block, k, name, UIPosNames::kBlockPrefix + name);
        const bool outOfRange = range(TLintSubject::Block, k, name, r.x, r.y, r.width, r.height);
        outside(TLintSubject::Block, k, name, r.x, r.y, r.width, r.height);
        // The two tests exclude each other: 0 x 20 is told as empty and not also as small, 43 x
        // 200 as small, and 44 x 44 passes. They use the design's own size, not the one on a
        // device.
        if (r.width <= 0 || r.height <= 0) {
            auto& p = add(TLintSeverity::Warning, TLintRule::EmptyBlock, TLintSubject::Block, k, name);
            p.a = r.width;
            p.b = r.height;
        } else if (r.width < kMinTouchSide || r.height < kMinTouchSide) {
            auto& p = add(TLintSeverity::Warning, TLintRule::SmallBlock, TLintSubject::Block, k, name);
            p.a = r.width;
            p.b = r.height;
        }
        onDevices(TLintSubject::Block, k, name, outOfRange);
    }

    struct DeviceLayout {
        const TDeviceProfile* device;
        TDeviceLayout layout;
        size_t nextCut;
    };

    const TDesignDocument& doc_;
    const TLintOptions& options_;
    std::vector<DeviceLayout> layouts_;
    std::unordered_map<QString, Holder, NameHash> declared_;
    std::vector<TLintProblem> problems_;
};

}  // namespace

std::vector<TLintProblem> lintDesign(const TDesignDocument& doc, const TLintOptions& options) {
    return Linter(doc, options).run();
}

std::vector<TLintProblem> droppedRecordProblems(const TLintOptions& options) {
    std::vector<TLintProblem> problems;
    addDropped(problems, TLintSubject::TileRecords, options.droppedTiles);
    addDropped(problems, TLintSubject::BlockRecords, options.droppedBlocks);
    return problems;
}

// False for an empty list and for warnings alone.
bool hasErrors(const std::vector<TLintProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const TLintProblem& p) { return p.severity == TLintSeverity::Error; });
}
