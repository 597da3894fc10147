// A project read into the model: the design it replaces goes whole.
#include "model/DesignModel.h"

TProjectReadResult TDesignModel::readProject(const QString& tileFile, const TProjectReadOptions& options) {
    doc_.marks = {};
    doc_.layoutRules = {};
    doc_.layoutSettings = {};
    doc_.tileStack.clear();
    doc_.blockStack.clear();
    doc_.blockCaptions.clear();
    setSelection({});
    const TProjectReadResult read = ::readProject(tileFile, doc_, options);
    if (read.pictureListRead) emit libraryChanged();
    return read;
}

void TDesignModel::setViewFile(const TViewMarks& marks, const TExportSettings& settings, const TItemRules& rules,
                               const TLayoutSettings& layout) {
    doc_.marks = marks;
    doc_.exportSettings = settings;
    doc_.layoutRules = rules;
    doc_.layoutSettings = layout;
}

void TDesignModel::setProject(const QString& basePath, const QString& mapName) {
    if (doc_.projectPath == basePath && doc_.mapName == mapName) return;
    doc_.projectPath = basePath;
    doc_.mapName = mapName;
    emit projectChanged();
}

void TDesignModel::startNewDesign() {
    setSelection({});
    const TCodeEncoding encoding = doc_.exportSettings.encoding;
    doc_ = TDesignDocument{};
    doc_.exportSettings.encoding = encoding;
    emit libraryChanged();
    emit layersChanged();
    emit stackChanged();
    emit marksChanged();
    emit sizesChanged();
    emit exportSettingsChanged();
    emit layoutSettingsChanged();
    emit projectChanged();
    emit designStarted();
}
