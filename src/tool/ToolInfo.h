#pragma once
// What a project holds, in a few lines or as JSON.
#include <QString>

#include "document/DesignDocument.h"

QString projectInfoText(const QString& project, const TDesignDocument& doc);
QString projectInfoJson(const QString& project, const TDesignDocument& doc);
