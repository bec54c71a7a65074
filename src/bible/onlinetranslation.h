#pragma once

#include <QString>

namespace qiv {

// A licensed translation offered online, whose chapters are fetched when shown.
struct OnlineTranslation
{
    QString id; // lower-cased abbreviation, or "esv"
    QString remoteId; // the Bible service's id, sent as "bibleId"
    QString source; // "apibible" or "esv"
    QString key; // sent again with each passage request; never logged
    QString name;
    QString attribution;
    QString language;
};

} // namespace qiv
