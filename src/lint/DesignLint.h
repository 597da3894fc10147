#pragma once
// The checks an export runs first: names that would not compile, pictures a
// tile cannot show, and places and sizes that are likely mistakes. The same
// for the editor and the command-line tool.
#include <QString>
#include <vector>

#include "document/DesignDocument.h"
#include "lint/NameRules.h"

enum class TLintSeverity { Error, Warning };

enum class TLintRule {
    BadName,          // an array name that is not an identifier of Java and C++
    DuplicateName,    // an array name declared before
    UnwritableName,   // a name the export cannot write as it is meant
    NoSuchPicture,    // a tile's picture number names no picture
    PictureMissing,   // a listed picture not found, or not readable
    BadPictureName,   // a picture file name that breaks a string literal
    OutsideBackground,
    EmptyBlock,
    SmallBlock,
};

enum class TLintSubject { Picture, Tile, Block, Reserved };

struct TLintProblem {
    TLintSeverity severity = TLintSeverity::Error;
    TLintRule rule = TLintRule::BadName;
    TLintSubject subject = TLintSubject::Tile;
    int number = 0;  // picture index, or the tile's or block's record number
    QString name;    // the name as stored
    QString arrayName;        // the array the export declares for it
    TNameCheck nameCheck;     // BadName: what is wrong
    TLintSubject otherSubject = TLintSubject::Reserved;  // DuplicateName: who declared it first
    int otherNumber = 0;
    QString written;          // UnwritableName: what the export would write
    int32_t a = 0, b = 0;     // sizes the message names (picture count; width and height)
};

// Touch areas smaller than this on either side are hard to hit.
constexpr int kMinTouchSide = 44;

// Problems in the order pictures, tiles, blocks; each subject's in rule order.
std::vector<TLintProblem> lintDesign(const TDesignDocument& doc);
bool hasErrors(const std::vector<TLintProblem>& problems);
