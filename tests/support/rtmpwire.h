#pragma once

// What an RTMP server sends, written byte for byte: AMF0 values, command messages in
// type-0 chunks (split at the default chunk size of 128), for scripted servers and seeds.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace qiv::test::rtmpwire {

inline QByteArray amfNumber(double value)
{
    QByteArray out(9, '\0');
    out[0] = 0x00;
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToBigEndian(bits, out.data() + 1);
    return out;
}

inline QByteArray amfString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out(3, '\0');
    out[0] = 0x02;
    qToBigEndian(quint16(utf8.size()), out.data() + 1);
    return out + utf8;
}

inline QByteArray amfNull()
{
    return QByteArray(1, 0x05);
}

inline QByteArray amfObject(const QList<QPair<QString, QByteArray>> &properties)
{
    QByteArray out(1, 0x03);
    for (const auto &[name, value] : properties) {
        const QByteArray key = name.toUtf8();
        QByteArray length(2, '\0');
        qToBigEndian(quint16(key.size()), length.data());
        out += length + key + value;
    }
    return out + QByteArray("\x00\x00\x09", 3);
}

// A message on chunk stream 3 in 128-byte chunks.
inline QByteArray chunked(int typeId, const QByteArray &body, quint32 streamId = 0)
{
    QByteArray out;
    out.append(char(0x03));
    out.append(QByteArray(3, '\0')); // timestamp
    out.append(char((body.size() >> 16) & 0xff));
    out.append(char((body.size() >> 8) & 0xff));
    out.append(char(body.size() & 0xff));
    out.append(char(typeId));
    for (int i = 0; i < 4; ++i)
        out.append(char((streamId >> (8 * i)) & 0xff));
    for (qsizetype at = 0; at < body.size(); at += 128) {
        if (at > 0)
            out.append(char(0xC3));
        out.append(body.mid(at, 128));
    }
    return out;
}

// A command: name, transaction, then the arguments, already in AMF0.
inline QByteArray command(const QString &name, double transaction, const QList<QByteArray> &args)
{
    QByteArray body = amfString(name) + amfNumber(transaction);
    for (const QByteArray &arg : args)
        body += arg;
    return chunked(20, body);
}

// The server's side of a connect, createStream (with `streamId` as its AMF0 value)
// and publish that nginx-rtmp would accept.
inline QByteArray acceptingServer(const QByteArray &streamId)
{
    const QByteArray status = amfObject({{QStringLiteral("level"), amfString(QStringLiteral("status"))},
                                         {QStringLiteral("code"),
                                          amfString(QStringLiteral("NetStream.Publish.Start"))}});
    return command(QStringLiteral("_result"), 1,
                   {amfNull(), amfObject({{QStringLiteral("code"),
                                           amfString(QStringLiteral("NetConnection.Connect.Success"))}})})
           + command(QStringLiteral("_result"), 4, {amfNull(), streamId})
           + command(QStringLiteral("onStatus"), 0, {amfNull(), status});
}

} // namespace qiv::test::rtmpwire
