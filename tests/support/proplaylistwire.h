#pragma once
// ProRevozoruv playlist documents and ".proPlaylist" archives built field by field,
// and a small lyric presentation to put in them.

#include "support/protowire.h"
#include "support/zipfixture.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace qiv::test::proplaylist {

using protowire::bytesField;
using protowire::stringField;

// A presentation reference: the location's URL text and its relative path (either empty).
inline QByteArray item(const QString &name, const QString &relativePath, const QString &url = {})
{
    QByteArray location;
    if (!url.isEmpty())
        location += stringField(1, url);
    if (!relativePath.isEmpty())
        location += bytesField(4, stringField(2, relativePath));
    return stringField(2, name) + bytesField(4, bytesField(1, location));
}

inline QByteArray header(const QString &name)
{
    return stringField(2, name) + bytesField(3, QByteArray());
}

inline QByteArray node(const QString &name, const QList<QByteArray> &items,
                       const QList<QByteArray> &children = {})
{
    QByteArray out = stringField(2, name);
    if (!items.isEmpty()) {
        QByteArray container;
        for (const QByteArray &i : items)
            container += bytesField(1, i);
        out += bytesField(13, container);
    }
    if (!children.isEmpty()) {
        QByteArray container;
        for (const QByteArray &c : children)
            container += bytesField(1, c);
        out += bytesField(12, container);
    }
    return out;
}

inline QByteArray document(const QByteArray &root)
{
    return bytesField(3, root);
}

// A ProRevozoruv 7 song with one verse whose first line is the title.
inline QByteArray song(const QString &title, const QString &secondLine = QStringLiteral("la la"))
{
    namespace p7 = protowire::pro7;
    return p7::presentation(title, {p7::group(QStringLiteral("Verse 1"), {p7::uuid(1)})},
                            {p7::cue(p7::uuid(1), {title, secondLine})});
}

// A stored-only archive holding "data" and the named documents, central directory last.
inline QByteArray archive(const QByteArray &data, const QList<QPair<QString, QByteArray>> &files)
{
    QList<zip::Entry> entries{{QStringLiteral("data"), data}};
    for (const auto &[name, bytes] : files)
        entries.append({name, bytes});
    return zip::archive(entries);
}

} // namespace qiv::test::proplaylist
