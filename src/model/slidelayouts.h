#pragma once

// The built-in slide layout ids with their display names, one table for the
// slide menus and the theme editor's layout menu.

#include <QString>
#include <QStringList>

namespace qiv {

// "title", "points", "quote", "bible", "image-left", "image-full",
// "announcement", "lyrics", "section", "statement", "welcome", "giving", "stats".
const QStringList &slideLayoutIds();
// The translated name of a layout id (context "qiv::SlideLayoutNames"); the id
// itself when it is not in the table.
QString slideLayoutDisplayName(const QString &id);

} // namespace qiv
