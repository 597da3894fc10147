/*
 * Turns a design into the finished bytes of the export files, each paired with the suffix the
 * caller appends to its base name. One overload lays the design out for a device first, the other
 * uses the records as they stand. Nothing is written to disk here, and the order is .java, .h,
 * .json, leaving out what the request does not ask for.
 */
#include "export/ExportFiles.h"

#include "export/LayoutJson.h"

std::vector<TExportFile> exportFiles(const TDesignDocument& doc, const TExportRequest& request,
                                     const TDeviceProfile& device) {
    const TDeviceLayout layout = layOutDesign(doc, device);
    std::vector<TExportFile> files;
    if (request.java || request.cpp) {
        TImgTileTable tiles;
        TLogicTileTable blocks;
        // The placed records go into local tables, so the design keeps its own coordinates. The
        // JSON below takes the same layout.
        placeRecords(doc, layout, tiles, blocks);
        const TExportTexts texts = buildExportTexts(doc.loadImages, doc.imgLoadCount, tiles, doc.imgTileCount, blocks,
                                                    doc.logicTileCount, request, device.height);
        if (request.java) files.push_back({QStringLiteral(".java"), codeFileBytes(texts.java, request.encoding)});
        if (request.cpp) files.push_back({QStringLiteral(".h"), codeFileBytes(texts.cpp, request.encoding)});
    }
    if (request.json) files.push_back({QStringLiteral(".json"), layoutJson(doc, request, TJsonDevice{device, layout})});
    return files;
}

std::vector<TExportFile> exportFiles(const TDesignDocument& doc, const TExportRequest& request) {
    std::vector<TExportFile> files;
    // A request for JSON alone skips building the code texts.
    if (request.java || request.cpp) {
        const TExportTexts texts = buildExportTexts(doc.loadImages, doc.imgLoadCount, doc.imgTileData, doc.imgTileCount,
                                                    doc.LogicTileData, doc.logicTileCount, request, doc.ScreenH);
        if (request.java) files.push_back({QStringLiteral(".java"), codeFileBytes(texts.java, request.encoding)});
        if (request.cpp) files.push_back({QStringLiteral(".h"), codeFileBytes(texts.cpp, request.encoding)});
    }
    if (request.json) files.push_back({QStringLiteral(".json"), layoutJson(doc, request)});
    return files;
}
