#pragma once
// The layout as JSON, for engines that load a screen at run time: the sizes,
// the anchor, the pictures and every live tile and block, tiles from back to
// front. Always UTF-8. Its schema is docs/uipos-layout.schema.json.
#include <QByteArray>
#include <QString>
#include <optional>

#include "document/DesignDocument.h"
#include "export/UIPosExport.h"

QByteArray layoutJson(const TDesignDocument& doc, TExportAnchor anchor);
// With the y-up choice too: y then measured up from the bottom of the screen,
// and "yAxis": "up" says so. The other settings name code, not places.
QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings);
