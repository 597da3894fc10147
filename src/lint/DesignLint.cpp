#include "lint/DesignLint.h"

#include <QHash>
#include <algorithm>
#include <unordered_map>

#include "core/EditorLogic.h"
#include "export/UIPosExport.h"

namespace {

constexpr QChar kReplacement = QChar(0xFFFD);

struct Holder {
    TLintSubject subject;
    int number;
};

struct NameHash {
    size_t operator()(const QString& s) const { return qHash(s); }
};

class Linter {
public:
    explicit Linter(const TDesignDocument& doc) : doc_(doc) {
        declared_.reserve(size_t(std::clamp(doc.imgTileCount, 0, kTableEntries)) +
                          size_t(std::clamp(doc.logicTileCount, 0, kTableEntries)) + 2);
        declared_.try_emplace(UIPosNames::kPictures, Holder{TLintSubject::Reserved, 0});
        // A C++ class cannot have a static member of its own name, nor can the
        // class template that holds the values before C++17.
        const TExportSettings& names = doc.exportSettings;
        declared_.try_emplace(names.className, Holder{TLintSubject::Reserved, 0});
        if (names.cppStandard != TCppStandard::Cpp17)
            declared_.try_emplace(names.className + UIPosNames::kValuesSuffix, Holder{TLintSubject::Reserved, 0});
    }

    std::vector<TLintProblem> run() {
        const int nPictures = std::clamp(doc_.imgLoadCount, 0, TImgDataTable::kSize);
        for (int i = 0; i < nPictures; ++i) picture(i);
        const int nTiles = std::clamp(doc_.imgTileCount, 0, kTableEntries);
        for (int k = 1; k <= nTiles; ++k)
            if (doc_.imgTileData[k].isExist) tile(k);
        const int nBlocks = std::clamp(doc_.logicTileCount, 0, kTableEntries);
        for (int k = 1; k <= nBlocks; ++k)
            if (doc_.LogicTileData[k].isExist) block(k);
        return std::move(problems_);
    }

private:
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

    void picture(int i) {
        const TImgData& p = doc_.loadImages[i];
        const QString written = readNameField(p.imgName);
        const QString meant = lastPathComponent(p.imgPath);
        if (written != meant)
            add(TLintSeverity::Error, TLintRule::UnwritableName, TLintSubject::Picture, i, meant).written = written;
        if (!p.isFileFound) add(TLintSeverity::Warning, TLintRule::PictureMissing, TLintSubject::Picture, i, meant);
        if (written.contains(u'"') || written.contains(u'\\'))
            add(TLintSeverity::Warning, TLintRule::BadPictureName, TLintSubject::Picture, i, written);
    }

    // The array name of a tile or block: its identifier, its uniqueness.
    void arrayName(TLintSubject subject, int k, const QString& name, const QString& array) {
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
        if (x >= doc_.mapW || y >= doc_.mapH || right <= 0 || bottom <= 0) {
            auto& p = add(TLintSeverity::Warning, TLintRule::OutsideBackground, subject, k, name);
            p.a = doc_.mapW;
            p.b = doc_.mapH;
        }
    }

    void tile(int k) {
        const TImgTileData& r = doc_.imgTileData[k];
        const QString name = readNameField(r.tileName);
        arrayName(TLintSubject::Tile, k, name, name);
        if (r.imgIndex < 0 || r.imgIndex >= doc_.imgLoadCount) {
            auto& p = add(TLintSeverity::Error, TLintRule::NoSuchPicture, TLintSubject::Tile, k, name);
            p.a = r.imgIndex;
            p.b = doc_.imgLoadCount;
        }
        outside(TLintSubject::Tile, k, name, r.x, r.y, r.width, r.height);
    }

    void block(int k) {
        const TLogicTileData& r = doc_.LogicTileData[k];
        const QString name = readNameField(r.tileName);
        arrayName(TLintSubject::Block, k, name, UIPosNames::kBlockPrefix + name);
        outside(TLintSubject::Block, k, name, r.x, r.y, r.width, r.height);
        if (r.width <= 0 || r.height <= 0) {
            auto& p = add(TLintSeverity::Warning, TLintRule::EmptyBlock, TLintSubject::Block, k, name);
            p.a = r.width;
            p.b = r.height;
        } else if (r.width < kMinTouchSide || r.height < kMinTouchSide) {
            auto& p = add(TLintSeverity::Warning, TLintRule::SmallBlock, TLintSubject::Block, k, name);
            p.a = r.width;
            p.b = r.height;
        }
    }

    const TDesignDocument& doc_;
    std::unordered_map<QString, Holder, NameHash> declared_;
    std::vector<TLintProblem> problems_;
};

}  // namespace

std::vector<TLintProblem> lintDesign(const TDesignDocument& doc) { return Linter(doc).run(); }

bool hasErrors(const std::vector<TLintProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const TLintProblem& p) { return p.severity == TLintSeverity::Error; });
}
