#pragma once
// The layout rules as the view file keeps them under "layout": the fit
// rule, the design screen's safe margins and the rule of each live item
// that has one other than the default.
#include <QJsonObject>
#include <QJsonValue>

#include "document/DesignDocument.h"

QJsonObject viewLayoutObject(const TDesignDocument& doc);

// Reads what viewLayoutObject wrote into rules and settings, for a document
// of these record counts (rules of other records are left out); a value of
// the wrong kind, or a name no rule has, makes it damaged: false. Nothing
// (undefined) gives the defaults.
bool readViewLayout(const QJsonValue& v, int tileCount, int blockCount, TItemRules& rules, TLayoutSettings& settings);
