#pragma once

#include <QString>

namespace qiv {

// A Bible reference heard in the transcript, as the Bible workspace keeps it.
struct HeardReference
{
    QString book;
    int chapter = 1;
    int verse = 1;
    int endVerse = 0; // 0 when there is none
};

// "John 3:16", or "John 3:16-18" when the end verse lies past the verse.
inline QString formatHeardReference(const HeardReference &heard)
{
    QString text = QStringLiteral("%1 %2:%3").arg(heard.book).arg(heard.chapter).arg(heard.verse);
    if (heard.endVerse > heard.verse)
        text += QStringLiteral("-%1").arg(heard.endVerse);
    return text;
}

} // namespace qiv
