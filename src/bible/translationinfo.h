#pragma once

#include <QString>

namespace qiv {

// One entry of the translation catalogue.
struct TranslationInfo
{
    QString id; // lower case
    QString name;
    QString language; // "en" for the built-in entry, else empty
    QString attribution;
    bool online = false;
};

} // namespace qiv
