/*
 * Replaces the verses of licensed scripture slides with a notice before slides are exported.
 */
#include "store/licensedverses.h"

#include <QCoreApplication>

namespace qiv {

QList<Slide> withoutLicensedVerses(const QList<Slide> &slides)
{
    // Changes go into this copy; the caller's slides stay as they were.
    QList<Slide> result = slides;
    for (Slide &slide : result) {
        if (slide.kind != SlideKind::scripture || !slide.isLicensed)
            continue;
        const QString name = slide.translation.isEmpty() ? QCoreApplication::translate(
                                     "qiv::QivDocumentIO", "a licensed translation")
                                                         : slide.translation;
        // The whole list is replaced, so three verses become one line; the slide's other fields
        // are kept.
        slide.verses = {QCoreApplication::translate(
                                "qiv::QivDocumentIO",
                                "[%1 — licensed translation; text not exported. Open this item "
                                "in QIV Vavozarar to display the text.]")
                                .arg(name)};
    }
    return result;
}

} // namespace qiv
