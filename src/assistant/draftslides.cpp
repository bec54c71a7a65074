/*
 * Maps the slides of a draft to show slides, keeping their order. draftToSlides passes each draft
 * slide to draftSlideToSlides, which has planSlideFor build one plan slide and sends it to the
 * scripture splitter only when it carries verses. The caller's id maker names the plan slide and
 * is also handed to the splitter.
 */
#include "assistant/draftslides.h"

#include "bible/scriptureslides.h"

#include <QUuid>

namespace qiv::askqiv {

QString newAskSlideId()
{
    // Without braces the first dash of a UUID stands at index 8, so the eight characters kept hold
    // no dash.
    return QStringLiteral("askqiv-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
}

Slide planSlideFor(const Draft::Slide &draftSlide, const QString &id)
{
    Slide slide;
    QString layout = layoutName(draftSlide.layout);
    // A Bible slide counts as scripture only when it has verses. Without them the next branch
    // makes it a text slide and clears the layout name, so it does not go to the splitter.
    if (draftSlide.layout == Layout::Bible && !draftSlide.verses.isEmpty()) {
        slide.kind = SlideKind::scripture;
        slide.reference = draftSlide.reference.value_or(QString());
        slide.translation = draftSlide.translation.value_or(QString());
        slide.verses = draftSlide.verses;
        slide.isLicensed = draftSlide.licensed;
    } else if (draftSlide.layout == Layout::Bible) {
        slide.kind = SlideKind::text;
        slide.lines = draftSlide.textLines();
        layout.clear();
    } else if (draftSlide.layout == Layout::Lyrics) {
        slide.kind = SlideKind::text;
        slide.lines = draftSlide.textLines();
        slide.sectionLabel = draftSlide.section.value_or(QString());
    } else {
        slide.kind = SlideKind::text;
        slide.lines = draftSlide.textLines();
        slide.fields = draftSlide.fieldValues();
    }
    slide.id = id;
    slide.layout = layout;
    if (draftSlide.notes && !draftSlide.notes->isEmpty())
        slide.notes = *draftSlide.notes;
    return slide;
}

QList<Slide> draftSlideToSlides(const Draft::Slide &draftSlide, const SlideIdMaker &newId)
{
    const Slide slide = planSlideFor(draftSlide, newId());
    if (slide.kind != SlideKind::scripture)
        return {slide};
    return splitScriptureSlides({slide}, ReferenceMode::each, draftSlide.reference.value_or(QString()), newId);
}

QList<Slide> draftToSlides(const Draft &draft, const SlideIdMaker &newId)
{
    QList<Slide> slides;
    for (const Draft::Slide &slide : draft.slides)
        slides.append(draftSlideToSlides(slide, newId));
    return slides;
}

} // namespace qiv::askqiv
