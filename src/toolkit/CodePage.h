#pragma once
// Text in the system's ANSI code page. This platform has none, so the editor
// uses code page 936 (GBK), the code page of a simplified-Chinese system.
#include <QByteArray>
#include <QString>

namespace CodePage {

// Encodes text; a character the code page cannot represent becomes '?'.
QByteArray toAnsi(const QString& text);
// Decodes bytes; a byte sequence that is not valid becomes U+FFFD.
QString fromAnsi(const QByteArray& bytes);
QString fromAnsi(const char* data, int size);

}  // namespace CodePage
