#pragma once
// Names of copies. The export declares every live tile's name and every live
// block's "custom_" name as an array, so a copy keeps its original's name
// only while no live item declares that array; otherwise it takes the first
// free suffix "_2", "_3", ... (a name that already ends in such a suffix has
// it replaced, so that "a_2" copied again gives "a_3", not "a_2_2"). The
// suffix always fits: the name is shortened so that it and the suffix stay
// within 255 bytes of the code page and 255 characters, a name field's room.
#include <QHash>
#include <QSet>
#include <QString>
#include <utility>

#include "document/DesignDocument.h"

class TCopyNames {
public:
    // The names the export of the document declares.
    explicit TCopyNames(const TDesignDocument& doc);
    // A free name for a copy of a tile or block named `name`; it is taken
    // from then on.
    QString tileName(const QString& name) { return take(name, QString()); }
    QString blockName(const QString& name);

private:
    QString take(const QString& name, const QString& arrayPrefix);
    bool isFree(const QString& name, const QString& arrayPrefix) const;
    QSet<QString> taken_;
    // For each array prefix and base name, the suffix number to try first:
    // every smaller one was taken already, and names are never given back,
    // so many copies of one name cost one look each.
    QHash<std::pair<QString, QString>, qint64> nextSuffix_;
};
