// Reads the little-endian fields of Windows resource and icon files.
#pragma once

#include <QByteArray>

// The unsigned field of `size` bytes (1, 2 or 4) at `at`.
inline quint32 le(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}
