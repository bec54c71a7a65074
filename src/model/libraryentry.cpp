#include "model/libraryentry.h"

#include "model/songorder.h"

#include <QHash>

namespace qiv {

QStringList LibraryEntry::playOrder() const
{
    if (!arrangement.isEmpty())
        return arrangement;
    QStringList ids;
    ids.reserve(sections.size());
    for (const SongSection &section : sections)
        ids.append(section.id);
    return ids;
}

QList<const SongSection *> sectionsInPlayOrder(const LibraryEntry &entry)
{
    QList<const SongSection *> out;
    if (entry.arrangement.isEmpty()) {
        out.reserve(entry.sections.size());
        for (const SongSection &section : entry.sections)
            out.append(&section);
        return out;
    }
    // Sections by id once, so that a long arrangement costs no search per entry; the first
    // section of an id wins.
    QHash<QString, const SongSection *> byId;
    byId.reserve(entry.sections.size());
    for (const SongSection &section : entry.sections) {
        if (!byId.contains(section.id))
            byId.insert(section.id, &section);
    }
    out.reserve(entry.arrangement.size());
    for (const QString &sectionId : entry.arrangement) {
        if (const SongSection *section = byId.value(sectionId))
            out.append(section);
    }
    return out;
}

QList<Slide> LibraryEntry::effectiveSlides() const
{
    if (kind != CueKind::song)
        return slides;
    const QList<const SongSection *> order = sectionsInPlayOrder(*this);
    QList<Slide> out;
    out.reserve(order.size());
    for (const SongSection *section : order) {
        Slide slide = Slide::fromLines(section->lines, section->label);
        slide.labelColor = section->labelColor;
        slide.notes = section->notes;
        out.append(std::move(slide));
    }
    return out;
}

} // namespace qiv
