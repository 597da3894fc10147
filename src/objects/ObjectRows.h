#pragma once
// The rows of the object list: every live tile and block of the design,
// front to back as the canvas stacks them, and the filter by name. No
// widgets, so that it can be measured and tested alone.
#include <QString>
#include <cstdint>
#include <vector>

#include "document/DesignDocument.h"

struct TObjectRow {
    bool block = false;
    int k = 0;  // record number: the widget's tag + 1
    QString name;
    QString nameFolded;  // for the filter
    int16_t level = 0;   // tiles
    int32_t x = 0, y = 0, width = 0, height = 0;
    int16_t imgIndex = -1;  // tiles
    // Wholly outside the phone's screen, where the game never shows it.
    bool offScreen = false;
};

// Blocks first (they lie above all tiles), then the tiles by layer from the
// top one; within each, the front one first. The orders give the record
// numbers as the canvas stacks them, back to front; live records missing
// from them come last.
std::vector<TObjectRow> objectRows(const TDesignDocument& doc, const std::vector<int>& tilesBackToFront,
                                   const std::vector<int>& blocksBackToFront);

// The row's place and size, and whether it is off the screen, from its
// record as it is now: all that a move changes.
void placeRow(TObjectRow& row, const TDesignDocument& doc);

// The positions of the rows whose name holds the text, whatever its case;
// all rows for a text of nothing but blanks.
std::vector<int> filterRows(const std::vector<TObjectRow>& rows, const QString& text);
