/*
 * Converts names between QString and the length-prefixed ANSI field of a tile or block record,
 * where the length byte alone says how many of the following bytes count.
 */
#include "core/Records.h"

#include "toolkit/CodePage.h"

void writeNameField(TNameField& field, const QString& text) {
    const QByteArray bytes = CodePage::toAnsi(text.left(255));
    const int n = int(std::min<qsizetype>(bytes.size(), 255));
    field[0] = uint8_t(n);
    std::memcpy(field + 1, bytes.constData(), size_t(n));
}

QString readNameField(const TNameField& field) {
    return CodePage::fromAnsi(reinterpret_cast<const char*>(field + 1), field[0]);
}

QByteArray nameFieldBytes(const TNameField& field) {
    return QByteArray(reinterpret_cast<const char*>(field + 1), field[0]);
}
