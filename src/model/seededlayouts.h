#pragma once

// The standard layouts every theme offers: "Lyrics", "Bible" and the compare
// layouts, plus the bookkeeping of seeded template kinds. The seeding itself
// is Theme::ensureSeededLayouts and Theme::ensureTemplateLayouts.

#include "model/theme.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

ThemeLayout makeLyricsLayout(const Theme &theme, const QString &name, const QString &suffix);
ThemeLayout makeScriptureLayout(const Theme &theme, const QString &name, const QString &suffix);
ThemeLayout makeCompareLayout(const Theme &theme, int translations, const QString &suffix);
// `reference` may be null; the box then sits centred under the verse.
ThemeObject makeTranslationObject(const Theme &theme, const QString &suffix,
                                  const ThemeObject *reference, int z);

QSet<QString> seededTemplateKinds(const Theme &theme);
QList<QStringList> templateKindGroups();
bool hasTranslationObject(const QList<ThemeObject> &objects);

} // namespace qiv
