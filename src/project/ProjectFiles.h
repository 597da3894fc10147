#pragma once
// Finding and reading the project's files. File names match without regard
// to letter case: a name that does not exist as written is looked for in its
// folder under a name that differs only in case.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "toolkit/StringList.h"

// Names in one folder, listed once when first needed.
class TFolderLookup {
public:
    // Few: each name is first asked of the file system as written, and the
    // folder listed only when one is not there. Many (a picture list): the
    // folder is listed once, up front, and every name looked up in that
    // listing, rather than one system call each.
    enum class Names { Few, Many };
    explicit TFolderLookup(QString folder, Names names = Names::Few);
    // The path of the file named `name` in the folder: as written when it
    // exists, else the first entry (in name order) that differs only in case.
    std::optional<QString> find(const QString& name) { return find(QStringList{name}); }
    // The same for a file with several spellings of one name, in the order
    // of preference: the first that exists as written, else any other.
    std::optional<QString> find(const QStringList& spellings);

private:
    void list();
    bool exists(const QString& name) const;
    std::optional<QString> findFolded(const QString& name);
    QString folder_;
    bool many_;
    bool listed_ = false, folded_ = false;
    QSet<QString> present_;  // Many: the names that exist as written
    QStringList files_;      // the entries that are no folder, as listed
    QHash<QString, QString> byFoldedName_;
};

// The path of an existing file, matched as above.
std::optional<QString> findIgnoringCase(const QString& path);

// The lines of a text file; throws EFileError when it is no regular file,
// cannot be read or is larger than any real project's text file.
TextLines readTextFile(const QString& path);

// Reads at most `capacity` bytes from the start of a file into buf; returns
// how many. Throws EFileError when it is no regular file or cannot be opened
// or read.
qint64 readRecordFile(const QString& path, uint8_t* buf, qint64 capacity);
