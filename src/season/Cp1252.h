#pragma once

#include <QByteArray>
#include <QString>

// Team files hold their texts in Windows-1252. Bytes without a letter in that code page
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same number, so any
// byte survives a read and a write unchanged.
QString DecodeCp1252(QByteArrayView bytes);
QByteArray EncodeCp1252(const QString &text);
// Whether a character can be stored in a team file text.
bool IsCp1252Storable(QChar c);
