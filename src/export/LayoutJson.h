#pragma once
// The layout as JSON, for engines that load a screen at run time: the sizes,
// the anchor, the pictures and every live tile and block, tiles from back to
// front. Always UTF-8. Its schema is docs/uipos-layout.schema.json.
#include <QByteArray>
#include <QString>
#include <optional>

#include "document/DesignDocument.h"
#include "export/UIPosExport.h"

// "top-left", "bottom-left", "centre": the names of the anchors in the JSON
// and on the command line.
QString anchorName(TExportAnchor anchor);
std::optional<TExportAnchor> anchorFromName(const QString& name);

QByteArray layoutJson(const TDesignDocument& doc, TExportAnchor anchor);
