/*
 * Turns plan items into cues and appends them to the engine's running order. importPlanItems sorts
 * the items and passes each one with its lyrics to itemToCue, which lets cueKindFor choose the
 * kind and then builds either lyric slides or a single title slide. The ids returned by the
 * running order are collected and used to save the same cues under the plan's name.
 */
#include "importers/pcoplanimport.h"

#include "assistant/lyricsections.h"
#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "model/sectioncolor.h"

#include <algorithm>

namespace qiv::pco {

CueKind cueKindFor(const Item &item)
{
    const QString type = item.itemType.toLower();
    if (type == QLatin1String("song"))
        return CueKind::song;
    if (type == QLatin1String("media"))
        return CueKind::media;
    if (type == QLatin1String("header"))
        return CueKind::custom;

    struct Group
    {
        std::initializer_list<const char *> words;
        CueKind kind;
    };
    // The order of the groups decides when a title fits several: "Bible Message" is a sermon,
    // because the first group is tried before the scripture one. The words are lower case to match
    // the lowered title, and they match anywhere in it.
    static const Group groups[] = {
            {{"sermon", "message", "preach", "word"}, CueKind::sermon},
            {{"prayer"}, CueKind::prayer},
            {{"offering", "tithe", "giving"}, CueKind::offering},
            {{"announce"}, CueKind::announcement},
            {{"scripture", "reading", "bible"}, CueKind::scripture},
    };
    const QString title = item.title.toLower();
    for (const Group &group : groups) {
        for (const char *word : group.words) {
            if (title.contains(QLatin1String(word)))
                return group.kind;
        }
    }
    return CueKind::custom;
}

QString sectionLabelFor(CueKind kind)
{
    switch (kind) {
    case CueKind::scripture:
        return QStringLiteral("Scripture");
    case CueKind::media:
        return QStringLiteral("Media");
    case CueKind::announcement:
        return QStringLiteral("Announcement");
    case CueKind::sermon:
        return QStringLiteral("Sermon");
    case CueKind::prayer:
        return QStringLiteral("Prayer");
    case CueKind::offering:
        return QStringLiteral("Offering");
    // Songs without lyrics and custom items end up here.
    default:
        return QStringLiteral("Section");
    }
}

Cue itemToCue(const Item &item, const QString &lyrics)
{
    QString title = item.title.trimmed();
    if (title.isEmpty())
        title = QStringLiteral("Item");
    const CueKind kind = cueKindFor(item);

    Cue cue;
    cue.title = title;
    cue.kind = kind;
    // Lyrics made only of white space count as none, so the song still gets its title slide.
    if (kind == CueKind::song && !lyrics.trimmed().isEmpty()) {
        // A temporary library entry is filled only to let effectiveSlides build the slides; it is
        // not added to the library here.
        LibraryEntry song;
        song.title = title;
        song.kind = CueKind::song;
        for (const LyricSection &parsed : parseLyricSections(lyrics)) {
            SongSection section;
            section.label = parsed.label;
            section.lines = parsed.lines;
            section.labelColor = sectionColor(parsed.label);
            song.sections.append(section);
        }
        cue.slides = song.effectiveSlides();
    } else {
        cue.slides.append(Slide::fromLines({title}, sectionLabelFor(kind)));
    }
    if (item.length > 0) {
        // The length is split as seconds, with the second part padded to two digits: 245 gives
        // "4:05" and 3725 gives "62:05".
        cue.operatorNote = QStringLiteral("Planning Center · %1:%2")
                                   .arg(item.length / 60)
                                   .arg(item.length % 60, 2, 10, QLatin1Char('0'));
    }
    return cue;
}

int importPlanItems(RevozoruvEngine *engine, QList<Item> items,
                    const QHash<QString, QString> &lyrics, const QString &planName)
{
    // The sort is stable, so items with equal sequence numbers keep the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item &a, const Item &b) { return a.sequence < b.sequence; });
    QStringList ids;
    for (const Item &item : std::as_const(items))
        ids.append(engine->runningOrder().append(itemToCue(item, lyrics.value(item.id))));
    // An empty plan leaves no saved template behind.
    if (!ids.isEmpty())
        engine->runningOrder().saveServiceTemplateFromCues(planName, ids);
    return int(ids.size());
}

} // namespace qiv::pco
