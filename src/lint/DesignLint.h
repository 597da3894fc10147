#pragma once
// The checks an export runs first: names and numbers that would not
// compile, pictures a tile cannot show, records a reading left out, and
// places and sizes that are likely mistakes. The same for the editor and the
// command-line tool.
#include <QString>
#include <optional>
#include <vector>

#include "document/DesignDocument.h"
#include "devices/DeviceProfiles.h"
#include "export/UIPosExport.h"
#include "lint/NameRules.h"
#include "project/DroppedRecords.h"

enum class TLintSeverity { Error, Warning };

enum class TLintRule {
    BadName,          // an array name that is not an identifier of Java and C++
    DuplicateName,    // an array name declared before
    UnwritableName,   // a name the export cannot write as it is meant
    NoSuchPicture,    // a tile's picture number names no picture
    PictureMissing,   // a listed picture not found, or not readable
    BadPictureName,   // a picture file name that breaks a string literal
    OutOfRange,       // an exported number that is no int of Java and C++
    RecordsPastTable, // a record file held more records than the table
    CutRecord,        // a record file ended inside a record
    OutsideBackground,
    EmptyBlock,
    SmallBlock,
    StretchCut,       // a stretch that a device's screen is too small for
};

enum class TLintSubject { Picture, Tile, Block, Reserved, TileRecords, BlockRecords };

struct TLintProblem {
    TLintSeverity severity = TLintSeverity::Error;
    TLintRule rule = TLintRule::BadName;
    TLintSubject subject = TLintSubject::Tile;
    int number = 0;  // picture index, or the tile's or block's record number
    QString name;    // the name as stored; a record file's name
    QString arrayName;        // the array the export declares for it
    TNameCheck nameCheck;     // BadName: what is wrong; BadPictureName: what.what is the text at fault
    TLintSubject otherSubject = TLintSubject::Reserved;  // DuplicateName: who declared it first
    int otherNumber = 0;
    QString written;          // UnwritableName: what the export would write
    int32_t a = 0, b = 0;     // sizes the message names (picture count; width and height; cut bytes)
    // OutOfRange: the coordinate ('x' or 'y'), its exported value and the
    // anchor it is measured from; RecordsPastTable: the count in value.
    char16_t axis = u'x';
    qint64 value = 0;
    TExportAnchor anchor = TExportAnchor::TopLeft;
    // OutOfRange, StretchCut: the device the design is laid out on, or none
    // for the design itself; StretchCut: the axis and the size it would have
    // in value.
    QString device;
};

struct TLintOptions {
    // The anchor the export measures from; none: every anchor is checked,
    // as the export may use any.
    std::optional<TExportAnchor> anchor;
    // What the reading of the project left out.
    TDroppedRecords droppedTiles, droppedBlocks;
    // Devices to lay the design out on: the numbers an export for each
    // must write, and the stretches each is too small for.
    std::vector<TDeviceProfile> devices;
};

// Touch areas smaller than this on either side are hard to hit.
constexpr int kMinTouchSide = 44;

// Problems in the order record files, pictures, tiles, blocks; each
// subject's in rule order.
std::vector<TLintProblem> lintDesign(const TDesignDocument& doc, const TLintOptions& options = {});
// The warnings of what the reading left out alone, as lintDesign gives them first.
std::vector<TLintProblem> droppedRecordProblems(const TLintOptions& options);
bool hasErrors(const std::vector<TLintProblem>& problems);
