#pragma once
// The bytes of the five project files for a document: exactly what a save
// writes, with no file system involved.
#include <QByteArray>

#include "document/DesignDocument.h"

struct TProjectBytes {
    QByteArray res, level, ex, ui;
    QByteArray customUi;  // written only when hasBlocks
    bool hasBlocks = false;
    bool operator==(const TProjectBytes&) const = default;
};

TProjectBytes projectFileBytes(const TDesignDocument& doc);
