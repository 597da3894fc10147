/*
 * Converts text between file bytes and lists of lines, and moves whole files between disk and
 * memory. decodeLines hands back the encoding it found along with the lines; passing that same
 * value to encodeLines keeps a file in its encoding when it is saved again. The file functions
 * know nothing about text and report every failure by throwing, so a caller has no result to
 * check.
 */
#include "toolkit/StringList.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "toolkit/CodePage.h"

namespace {

// Cuts the text at each break without keeping the break. "a", CR LF, LF, "b" gives "a", an empty
// line and "b": the CR takes the LF after it along, and the second LF then ends a line of length
// 0.
QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // Only text after the last break is still open here. For "a" CR LF start equals n and nothing
    // is added; an empty text gives an empty list.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

}  // namespace

TextLines decodeLines(const QByteArray& bytes) {
    TextLines result;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.encoding = TextEncoding::Utf8;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        result.encoding = TextEncoding::Utf16LE;
        QStringDecoder dec(QStringConverter::Utf16LE);
        text = dec(QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        result.encoding = TextEncoding::Utf16BE;
        QStringDecoder dec(QStringConverter::Utf16BE);
        text = dec(QByteArrayView(bytes).sliced(2));
    } else {
        text = CodePage::fromAnsi(bytes);
    }
    result.lines = splitLines(text);
    return result;
}

QByteArray encodeLines(const QStringList& lines, TextEncoding encoding) {
    // An empty list in a Unicode encoding goes on and yields the bare mark, from which decodeLines
    // still recovers the encoding.
    if (lines.isEmpty() && encoding == TextEncoding::Ansi) return {};
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += u"\r\n";
    }
    switch (encoding) {
    case TextEncoding::Ansi:
        return CodePage::toAnsi(text);
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        // The encoder writes no byte-order mark by default, so it is put in front by hand.
        QStringEncoder enc(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(enc(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(enc(text));
    }
    }
    return {};
}

QByteArray readWholeFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw EFileError("cannot open " + path.toStdString());
    QByteArray data = f.readAll();
    // readAll returns whatever it got before an error, so only this check tells a short read from
    // a short file.
    if (f.error() != QFileDevice::NoError) throw EFileError("cannot read " + path.toStdString());
    return data;
}

void writeFileSafely(const QString& path, const char* data, qint64 size) {
    // QSaveFile::commit() (Qt 6.4) ignores a failed flush of its write buffer,
    // say on a full disk, and renames the short file over the old one. So the
    // file is unbuffered: each write below reaches it or reports why, and any
    // error fails the write before the rename.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw EFileError("cannot create " + path.toStdString());
    qint64 done = 0;
    // With size 10 and a first write of 6, the second pass writes 4 bytes from data + 6. A result
    // of 0 counts as a failure, since the loop would otherwise spin without progress. Size 0 skips
    // the loop and commits an empty file.
    while (done < size) {
        const qint64 w = f.write(data + done, size - done);  // a full disk first cuts a write short
        if (w <= 0) {
            f.cancelWriting();
            throw EFileError("cannot write " + path.toStdString());
        }
        done += w;
    }
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        throw EFileError("cannot write " + path.toStdString());
    }
    if (!f.commit()) throw EFileError("cannot write " + path.toStdString());
}

void writeFileSafely(const QString& path, const QByteArray& bytes) {
    writeFileSafely(path, bytes.constData(), bytes.size());
}
