#pragma once
// Reading files that a project names. Such a file may be anything: only a
// regular file is read, it is opened without waiting (a named pipe would
// otherwise block the editor for good) and never more than a stated number
// of bytes is read from it (a link to an endless device would otherwise
// fill the memory).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "toolkit/StringList.h"

// A regular file longer than the reader accepts.
struct EFileTooLarge : EFileError {
    using EFileError::EFileError;
};

// The file opened for reading. Throws EFileError when it is no regular file
// or cannot be opened.
std::unique_ptr<QFile> openRegularFile(const QString& path);

// The rest of a file that openRegularFile opened, read to its end as
// readRegularFile reads a whole file; path names it in errors.
QByteArray readOpenedFile(QFile& file, qint64 maxBytes, const QString& path);

// The whole file. Throws EFileTooLarge when it holds more than maxBytes
// bytes, EFileError when it is no regular file or cannot be opened or read.
QByteArray readRegularFile(const QString& path, qint64 maxBytes);

// Reads at most `capacity` bytes from the start of a regular file into buf;
// returns how many. Throws EFileError as above.
qint64 readRegularFileStart(const QString& path, char* buf, qint64 capacity);
