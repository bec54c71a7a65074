#pragma once

// The built-in slide layout ids with their display names, shared by the Edit workspace's
// layout menu and the theme editor.

#include <QString>
#include <QStringList>

namespace qiv {

// "title", "points", "quote", "bible", "image-left", "image-full", "announcement",
// "lyrics", "section", "statement", "welcome", "giving", "stats".
const QStringList &slideLayoutIds();
// The translated name ("qiv::SlideLayoutNames") of a built-in id, matched by its slug;
// any other text comes back unchanged.
QString slideLayoutDisplayName(const QString &id);

QString lyricsTemplateKind();
QString bibleTemplateKind();

} // namespace qiv
