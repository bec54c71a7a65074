#include "render/previewsamples.h"

#include "model/contentpresets.h"

#include "model/constants.h"

#include <QStringList>

namespace qiv {

namespace {

// "Amazing Grace" (John Newton), first verse.
const QString hymnOpening
        = QStringLiteral("Amazing grace, how sweet the sound\nThat saved a wretch like me");
const QString hymnLaterLine = QStringLiteral("I once was lost, but now am found");

const QString john316 = QStringLiteral("For God so loved the world, that he gave his only begotten "
                                       "Son, that whosoever believeth in "
                                       "him should not perish, but have everlasting life.");
const QString john317 = QStringLiteral("For God sent not his Son into the world to condemn the "
                                       "world; but that the world through him "
                                       "might be saved.");

const QStringList compareNames{QStringLiteral("KJV"), QStringLiteral("NIV"), QStringLiteral("NLT"),
                               QStringLiteral("GNT")};

// Short renderings of the opening clause, one per name above.
QStringList compareRenderings(bool second)
{
    if (!second)
        return {QStringLiteral("For God so loved the world"),
                QStringLiteral("For God so loved the world"),
                QStringLiteral("For this is how God loved the world"),
                QStringLiteral("For God loved the world so much")};
    return {QStringLiteral("For God sent not his Son into the world to condemn the world"),
            QStringLiteral("For God did not send his Son into the world to condemn the world"),
            QStringLiteral("God sent his Son into the world not to judge the world"),
            QStringLiteral("For God did not send his Son into the world to be its judge")};
}

} // namespace

ContentFields sampleContentFields(const QString &kind, bool second)
{
    if (kind == lyricsContentKind) {
        ContentFields fields;
        fields.kind = lyricsContentKind;
        fields.lyrics = second ? hymnLaterLine : hymnOpening;
        fields.section = QStringLiteral("Verse 1");
        return fields;
    }
    return scriptureContentFields(second ? john317 : john316,
                                  second ? QStringLiteral("John 3:17")
                                         : QStringLiteral("John 3:16"),
                                  QStringLiteral("KJV"));
}

ContentFields samplePreviewFields(const ThemeLayout &layout, bool second)
{
    const int columns = compareSlotCount(layout);
    if (columns > 0) {
        const int used = qMin(columns, 4);
        return compareContentFields(
                compareRenderings(second).mid(0, used), compareNames.mid(0, used),
                second ? QStringLiteral("John 3:17") : QStringLiteral("John 3:16"));
    }
    const QString kind = layout.lowerThirdContent.isEmpty() ? QString(lyricsContentKind)
                                                            : layout.lowerThirdContent;
    return sampleContentFields(kind, second);
}

} // namespace qiv
