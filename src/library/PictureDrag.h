#pragma once
// What a drag onto the picture library or the canvas carries: a picture of
// this editor's library, dragged from the picture tree, or files from the
// file manager.
#include <QMimeData>
#include <QStringList>
#include <optional>

namespace picturedrag {

// A library picture: its number, and the process it belongs to, since the
// number means nothing to another running editor.
inline const QString kMimeType = QStringLiteral("application/x-uidesigner-picture");

QMimeData* pictureData(int n);
// The picture a drag of this editor's picture tree carries.
std::optional<int> pictureOf(const QMimeData* data);

// The local files among the drag's addresses, in their order; addresses of
// other kinds (web pages, remote shares) are left out.
QStringList localFiles(const QMimeData* data);

}  // namespace picturedrag
