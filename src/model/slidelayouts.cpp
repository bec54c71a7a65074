/*
 * Keeps one table of layout ids and English names, from which both the id list and the name lookup
 * are answered, so a new layout needs just one new row.
 */
#include "model/slidelayouts.h"

#include "model/presentationtemplates.h"

#include <QCoreApplication>

namespace qiv {

namespace {

struct LayoutName
{
    const char *id;
    const char *name;
};

// The macro only marks a name for translation. Its context must equal the one passed to
// translate() below, or the translation is not found.
constexpr LayoutName kLayouts[] = {
        {"title", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Title")},
        {"points", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Points")},
        {"quote", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Quote")},
        {"bible", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Bible")},
        {"image-left", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Image Left")},
        {"image-full", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Image Full")},
        {"announcement", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Announcement")},
        {"lyrics", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Lyrics")},
        {"section", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Section")},
        {"statement", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Statement")},
        {"welcome", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Welcome")},
        {"giving", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Giving")},
        {"stats", QT_TRANSLATE_NOOP("qiv::SlideLayoutNames", "Stats")},
};

} // namespace

// The list is built once, on the first call, in table order; the reference stays valid afterwards.
const QStringList &slideLayoutIds()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const LayoutName &layout : kLayouts)
            list.append(QString::fromLatin1(layout.id));
        return list;
    }();
    return ids;
}

QString slideLayoutDisplayName(const QString &id)
{
    // Only the argument is turned into a slug, so the table ids must already be written in that
    // form to match.
    const QString slug = toSlug(id);
    for (const LayoutName &layout : kLayouts) {
        if (slug == QLatin1String(layout.id))
            return QCoreApplication::translate("qiv::SlideLayoutNames", layout.name);
    }
    return id;
}

QString lyricsTemplateKind()
{
    return QStringLiteral("lyrics");
}

QString bibleTemplateKind()
{
    return QStringLiteral("bible");
}

} // namespace qiv
