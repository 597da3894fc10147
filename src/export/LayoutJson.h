#pragma once
// The layout as JSON, for engines that load a screen at run time: the sizes,
// the anchor, the pictures and every live tile and block, tiles from back to
// front. Always UTF-8. Its schema is docs/uipos-layout.schema.json.
//
// A design with layout rules is version 2: it adds the design resolution
// and fit rule, and each item's rule with its distances to its parent in
// design pixels, so that a game can lay the screen out itself. A design
// without them is written as version 1 always was.
#include <QByteArray>
#include <QString>
#include <optional>

#include "document/DesignDocument.h"
#include "export/UIPosExport.h"
#include "layout/DesignLayout.h"

QByteArray layoutJson(const TDesignDocument& doc, TExportAnchor anchor);
// With the y-up choice too: y then measured up from the bottom of the screen,
// and "yAxis": "up" says so. The other settings name code, not places.
QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings);

// The design laid out on a device: places and sizes in device pixels, the
// screen the device's, which "device" names (version 2).
struct TJsonDevice {
    const TDeviceProfile& device;
    const TDeviceLayout& layout;
};
QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings, const TJsonDevice& device);
