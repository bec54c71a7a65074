#pragma once
// ProRevozoruv library pieces built field by field: file references, playlist items and
// nodes of every kind, playlist documents, and a home folder written out on disk.

#include "support/protowire.h"
#include "support/zipfixture.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace qiv::test::prolibrary {

using protowire::bytesField;
using protowire::stringField;
using protowire::varintField;

// A file reference: an absolute URL text and/or a root and a relative path.
inline QByteArray fileRef(const QString &url, int root = 0, const QString &relative = {})
{
    QByteArray out;
    if (!url.isEmpty())
        out += stringField(1, url);
    if (root != 0 || !relative.isEmpty()) {
        QByteArray local;
        if (root != 0)
            local += varintField(1, quint64(root));
        if (!relative.isEmpty())
            local += stringField(2, relative);
        out += bytesField(4, local);
    }
    return out;
}

inline QByteArray identifier(const QString &id)
{
    return id.isEmpty() ? QByteArray() : bytesField(1, stringField(1, id));
}

inline QByteArray presentation(const QString &name, const QByteArray &ref, const QString &id = {})
{
    QByteArray out = identifier(id);
    if (!name.isEmpty())
        out += stringField(2, name);
    return out + bytesField(4, bytesField(1, ref));
}

// A media cue keeps its file reference a few messages down.
inline QByteArray media(const QString &name, const QByteArray &ref)
{
    QByteArray out;
    if (!name.isEmpty())
        out += stringField(2, name);
    return out + bytesField(5, bytesField(2, bytesField(7, ref)));
}

inline QByteArray header(const QString &name)
{
    QByteArray out;
    if (!name.isEmpty())
        out += stringField(2, name);
    return out + bytesField(3, stringField(1, QStringLiteral("#ff0000")));
}

inline QByteArray list(const QList<QByteArray> &members)
{
    QByteArray out;
    for (const QByteArray &m : members)
        out += bytesField(1, m);
    return out;
}

inline QByteArray playlist(const QString &name, const QList<QByteArray> &items)
{
    return stringField(2, name) + varintField(3, 1) + bytesField(13, list(items));
}

inline QByteArray folder(const QString &name, const QList<QByteArray> &children)
{
    return stringField(2, name) + varintField(3, 2) + bytesField(12, list(children));
}

inline QByteArray smart(const QString &name, const QByteArray &directoryRef)
{
    return stringField(2, name) + varintField(3, 3) + bytesField(6, directoryRef);
}

// kind 1 presentations, 2 media, 3 audio.
inline QByteArray document(int kind, const QList<QByteArray> &nodes)
{
    return varintField(2, quint64(kind))
           + bytesField(3, stringField(2, QStringLiteral("root")) + bytesField(12, list(nodes)));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return zip::writeFile(path, bytes);
}

inline QString fileUrl(const QString &path)
{
    return QStringLiteral("file://") + (path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
           + path;
}

} // namespace qiv::test::prolibrary
