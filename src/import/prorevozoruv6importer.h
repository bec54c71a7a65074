#pragma once

// ProRevozoruv 6 presentations (XML, ".pro6"): the base64 RTF of each text
// element becomes one slide labelled with its slide group.

#include "import/importfile.h"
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
    TextEncoding encoding = TextEncoding::Utf8; // how importFile read the file
};

class ProRevozoruv6Importer
{
public:
    static ProRevozoruv6Result importFile(const QString &path);
    static ProRevozoruv6Result parse(const QString &xmlText);
};

// The bytes hold "<RVPresentationDocument" (after decoding, when they start
// with a UTF-16 byte order mark).
bool looksLikeProRevozoruv6(const QByteArray &bytes);

} // namespace qiv
