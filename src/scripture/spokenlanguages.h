#pragma once

#include <QString>
#include <QStringList>

namespace qiv {

// The 30 transcription language codes the language pickers offer, sorted.
QStringList spokenLanguageCodes();
// The language's own name; an unknown code comes back upper-cased.
QString spokenLanguageName(const QString &code);

} // namespace qiv
