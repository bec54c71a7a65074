#include "model/libraryentry.h"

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

QList<Slide> LibraryEntry::effectiveSlides() const
{
    if (kind != CueKind::song)
        return slides;
    QList<Slide> out;
    const QStringList order = playOrder();
    out.reserve(order.size());
    for (const QString &sectionId : order) {
        for (const SongSection &section : sections) {
            if (section.id == sectionId) {
                Slide slide = Slide::fromLines(section.lines, section.label);
                slide.labelColor = section.labelColor;
                slide.notes = section.notes;
                out.append(std::move(slide));
                break;
            }
        }
    }
    return out;
}

} // namespace qiv
