#pragma once

// A small Protocol Buffers wire encoder for building ProRevozoruv documents in
// tests: varints, fixed32, fixed64, length-delimited fields and nested messages.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>

namespace qiv::test::protowire {

inline QByteArray varint(quint64 value)
{
    QByteArray out;
    do {
        quint8 byte = quint8(value & 0x7F);
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(char(byte));
    } while (value);
    return out;
}

inline QByteArray key(quint64 number, int wireType)
{
    return varint((number << 3) | quint64(wireType));
}

inline QByteArray varintField(int number, quint64 value)
{
    return key(quint64(number), 0) + varint(value);
}

inline QByteArray fixed64Field(int number, quint64 value)
{
    QByteArray out = key(quint64(number), 1);
    for (int i = 0; i < 8; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

inline QByteArray fixed32Field(int number, quint32 value)
{
    QByteArray out = key(quint64(number), 5);
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

inline QByteArray floatField(int number, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return fixed32Field(number, bits);
}

// A length-delimited field: a string, raw bytes or a nested message.
inline QByteArray bytesField(int number, const QByteArray &content)
{
    return key(quint64(number), 2) + varint(quint64(content.size())) + content;
}

inline QByteArray stringField(int number, const QString &text)
{
    return bytesField(number, text.toUtf8());
}

// ProRevozoruv 7 pieces built from the field numbers the reader knows.
namespace pro7 {

inline QByteArray uuid(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')).toUtf8();
}

inline QByteArray identifier(const QByteArray &id)
{
    return bytesField(1, id);
}

inline QByteArray colour(float r, float g, float b, float a = 1.0f)
{
    return floatField(1, r) + floatField(2, g) + floatField(3, b) + floatField(4, a);
}

// An RTF document of the lines, one \par between them.
inline QByteArray rtf(const QStringList &lines)
{
    QByteArray out = "{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0 ";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\\par ";
        out += lines.at(i).toUtf8();
    }
    return out + "}";
}

// A cue whose text sits a few levels down (slide, element, text), as documents keep it.
inline QByteArray cue(const QByteArray &id, const QStringList &lines)
{
    const QByteArray text = bytesField(3, rtf(lines));
    const QByteArray element = bytesField(2, bytesField(1, text));
    return bytesField(1, identifier(id)) + bytesField(3, element);
}

inline QByteArray group(const QString &name, const QList<QByteArray> &cueIds,
                        const QByteArray &colourMessage = {})
{
    QByteArray inner = stringField(2, name);
    if (!colourMessage.isEmpty())
        inner += bytesField(3, colourMessage);
    QByteArray out = bytesField(1, inner);
    for (const QByteArray &id : cueIds)
        out += bytesField(2, identifier(id));
    return out;
}

inline QByteArray presentation(const QString &name, const QList<QByteArray> &groups,
                               const QList<QByteArray> &cues)
{
    QByteArray out = bytesField(2, identifier(uuid(999))) + stringField(3, name);
    for (const QByteArray &g : groups)
        out += bytesField(12, g);
    for (const QByteArray &c : cues)
        out += bytesField(13, c);
    return out;
}

} // namespace pro7
} // namespace qiv::test::protowire
