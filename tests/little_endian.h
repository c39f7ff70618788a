// Reads the little-endian fields of Windows resource, icon and picture files.
#pragma once

#include <QByteArray>

// The unsigned field of `size` bytes (1, 2 or 4) at `at`. A field beyond the end is a fault of
// the caller's bounds, not a value: it stops the suite.
inline quint32 le(const QByteArray &bytes, qsizetype at, int size)
{
    if (at < 0 || at + size > bytes.size())
        qFatal("a %d-byte field at %lld lies beyond the %lld bytes", size, qlonglong(at),
               qlonglong(bytes.size()));
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}
