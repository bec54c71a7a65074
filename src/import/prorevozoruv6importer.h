#pragma once

// ProRevozoruv 6 presentations (XML, ".pro6"): the base64 RTF of each text
// element becomes one slide labelled with its slide group.

#include "model/slide.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qiv {

struct ProRevozoruv6Result
{
    bool ok = false;
    QString error;
    QString title;
    QList<Slide> slides;
};

class ProRevozoruv6Importer
{
public:
    static ProRevozoruv6Result importFile(const QString &path);
    static ProRevozoruv6Result parse(const QString &xmlText);
};

// The bytes hold "<RVPresentationDocument".
bool looksLikeProRevozoruv6(const QByteArray &bytes);

// UTF-8 text of the bytes without a leading byte order mark; false when they
// are not valid UTF-8.
bool decodeUtf8Text(const QByteArray &bytes, QString *text);

} // namespace qiv
