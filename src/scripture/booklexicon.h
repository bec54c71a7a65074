#pragma once

// The name of each canonical book in Arabic, German, Spanish, French, Korean,
// Portuguese, Russian and Chinese.

#include <QHash>
#include <QString>
#include <QStringList>

namespace qiv {

// Language code -> canonical English book name -> the book's name there.
const QHash<QString, QHash<QString, QString>> &bookNamesByLanguage();

// The book's names in ascending order of language code ("ar", "de", "es",
// "fr", "ko", "pt", "ru", "zh"); empty for a string that is not a canonical
// book name.
QStringList localizedBookNames(const QString &book);

} // namespace qiv
