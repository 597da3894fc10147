#pragma once
// Writing a generated file: to a new file beside it, renamed over it when
// whole, so that a failure leaves the old one. Unlike a project save it is
// not synced to disk: like a compiler's output, a build makes it again.
#include <QByteArray>
#include <QString>

// Throws EFileError (toolkit/StringList.h) when the file cannot be written
// whole; nothing is left beside it then.
void writeOutputFile(const QString& path, const QByteArray& bytes);
