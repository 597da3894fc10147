// The values of the model that are set whole: the marks and export settings
// kept beside the five project files, and the sizes.
#include "model/DesignModel.h"

bool TDesignModel::setLayerMarks(int position, TLayerMarks marks) {
    if (doc_.marks.layer(position) == marks) return false;
    doc_.marks.setLayer(position, marks);
    emit marksChanged();
    return true;
}

bool TDesignModel::setTileLocked(int k, bool locked) {
    if (doc_.marks.tileLocked(k) == locked) return false;
    doc_.marks.setTileLocked(k, locked);
    emit marksChanged();
    return true;
}

bool TDesignModel::setBlockLocked(int k, bool locked) {
    if (doc_.marks.blockLocked(k) == locked) return false;
    doc_.marks.setBlockLocked(k, locked);
    emit marksChanged();
    return true;
}

bool TDesignModel::setExportSettings(const TExportSettings& settings) {
    if (doc_.exportSettings == settings) return false;
    doc_.exportSettings = settings;
    emit exportSettingsChanged();
    return true;
}

bool TDesignModel::setSizes(const TDesignSizes& s) {
    if (sizes() == s) return false;
    doc_.ScreenW = s.screenW;
    doc_.ScreenH = s.screenH;
    doc_.mapW = s.mapW;
    doc_.mapH = s.mapH;
    emit sizesChanged();
    return true;
}
