#pragma once
// A folder that the editor keeps for itself. It is held open by its
// descriptor, and everything in it is reached by one plain name relative to
// that descriptor, never through a link: a link standing where a folder or
// a file should be is neither followed nor descended into, only removed as
// a link, so nothing outside the folder is ever read, written or removed
// through one. A folder is used only when it is a real folder of this user
// that nobody else may write to; it is then made private (0700).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "toolkit/StringList.h"

// Something stands at a folder's or a file's name that must not be used: a
// link, a pipe, a device, another user's folder or one that others may
// write to.
struct EUnsafeFolder : EFileError {
    using EFileError::EFileError;
};

class TFolderLock;

class TSafeFolder {
public:
    enum class Kind { Missing, Folder, File, Other };  // Other: a link, pipe, device or socket

    TSafeFolder() = default;
    TSafeFolder(TSafeFolder&& other) noexcept;
    TSafeFolder& operator=(TSafeFolder&& other) noexcept;
    ~TSafeFolder();

    // The folder at path, made private when `create` and it is missing (its
    // missing parents are made as usual). Its parents may be links, the
    // folder itself may not. Throws EUnsafeFolder when something unusable
    // stands there, EFileError when it cannot be reached or made.
    static TSafeFolder open(const QString& path, bool create);

    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + u'/' + name; }
    // Another hold on the same folder.
    TSafeFolder duplicate() const;

    // What stands at name, its link not followed.
    Kind kind(const QString& name) const;
    // The names in the folder, "." and ".." left out.
    QStringList entries() const;
    // True when every entry, at any depth up to maxDepth folders down, is a
    // regular file of this user or a folder usable as above.
    bool holdsOnlyPlainEntries(int maxDepth) const;

    // The folder at name (throws as open does); makeFolder makes a new one,
    // failing when anything stands at the name.
    TSafeFolder folder(const QString& name) const;
    TSafeFolder makeFolder(const QString& name) const;

    // A regular file's bytes; throws EFileTooLarge beyond maxBytes and
    // EFileError for anything that is not a regular file.
    QByteArray readFile(const QString& name, qint64 maxBytes) const;
    // Writes a new file beside the name and renames it over whatever file or
    // link stood there, so the name holds the whole old or the whole new
    // file, and a link there is replaced, its target untouched. Throws
    // EFileError on any failure.
    void writeFile(const QString& name, const QByteArray& bytes) const;
    // Removes a file or a link (as a link); a missing one is fine. Throws
    // EFileError when it stays.
    void removeFile(const QString& name) const;
    // Removes whatever stands at name, a folder with all it holds; links
    // inside are removed as links. False when something stays.
    bool removeTree(const QString& name) const;
    // Removes the folder at name only when it is empty; true when it is gone.
    bool removeEmptyFolder(const QString& name) const;
    // True when name is the very folder `held`.
    bool holds(const QString& name, const TSafeFolder& held) const;

    // Takes the lock of the regular file name, making it when missing;
    // nothing when another holder has it. Throws EUnsafeFolder when
    // something else stands at the name.
    std::optional<TFolderLock> tryLock(const QString& name) const;

private:
    TSafeFolder(int fd, QString path);
    bool removeTreeAt(const QString& name, int depth) const;

    int fd_ = -1;
    QString path_;
};

// An exclusive lock on a file, held while this lives; the system lets it go
// however the process ends, so a lock left by a crash is never in the way.
class TFolderLock {
public:
    TFolderLock(TFolderLock&& other) noexcept;
    TFolderLock& operator=(TFolderLock&& other) noexcept;
    ~TFolderLock();

private:
    friend class TSafeFolder;
    explicit TFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};
