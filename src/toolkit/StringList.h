#pragma once
// Lists of lines in text files: decoding with byte-order-mark detection,
// encoding with CR LF after every line, and safe whole-file writes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct EFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TextLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// A UTF-8, UTF-16LE or UTF-16BE byte-order mark selects that encoding and is
// dropped; otherwise the bytes are in the ANSI code page. Lines end at CR LF,
// CR or LF; a break at the very end starts no further line.
TextLines decodeLines(const QByteArray& bytes);

// Every line, the last one included, ends with CR LF; no lines give no bytes.
// Unicode encodings are preceded by their byte-order mark.
QByteArray encodeLines(const QStringList& lines, TextEncoding encoding = TextEncoding::Ansi);

// Reads a whole file; throws EFileError when it cannot be opened or read.
QByteArray readWholeFile(const QString& path);

// Writes to a temporary file beside the target and renames it over the
// target, so a failed write never leaves a truncated file where a good one
// was. Throws EFileError on any failure.
void writeFileSafely(const QString& path, const QByteArray& bytes);
void writeFileSafely(const QString& path, const char* data, qint64 size);
