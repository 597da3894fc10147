/*
 * Wraps decodePngFiles as a TPictureDecoder, handing the pictures on in the order received and
 * giving a null one an empty size.
 */
#include "project/ReaderDecoding.h"

#include "project/PictureDecoding.h"

TPictureDecoder pngPictureDecoder(int threads) {
    return [threads](const QStringList& paths) {
        const auto pictures = decodePngFiles(paths, threads);
        std::vector<TDecodedPicture> out;
        out.reserve(pictures.size());
        for (const auto& p : pictures) out.push_back({p, p ? QSize(p->Width(), p->Height()) : QSize()});
        return out;
    };
}
