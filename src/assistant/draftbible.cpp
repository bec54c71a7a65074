#include "assistant/draftbible.h"

namespace qiv::askqiv {

QString referenceText(const BibleReference &reference)
{
    QString text = QStringLiteral("%1 %2").arg(reference.book).arg(reference.chapter);
    if (reference.verse) {
        text += QStringLiteral(":%1").arg(*reference.verse);
        if (reference.endVerse && *reference.endVerse != *reference.verse)
            text += QStringLiteral("-%1").arg(*reference.endVerse);
    }
    return text;
}

} // namespace qiv::askqiv
