#include "bible/passageslides.h"

#include "bible/bibleservice.h"
#include "bible/scriptureslides.h"
#include "model/ids.h"

#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

bool boolSetting(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

int slideLength(const QSettings &settings)
{
    const int length = settings.value(QStringLiteral("bible/splitLength"), 160).toInt();
    return length == 110 || length == 240 ? length : 160;
}

} // namespace

bool bibleSettingOn(const QString &key, bool fallback)
{
    return boolSetting(QSettings(), key, fallback);
}

int bibleSlideLength()
{
    return slideLength(QSettings());
}

QString verseReference(const QString &book, int chapter, int verse)
{
    return QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse);
}

QString passageReference(const QString &book, int chapter, const QList<int> &verses)
{
    QList<int> sorted = verses;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verseRangeLabel(sorted));
}

QList<Slide> passageSlides(BibleService &bible, const QString &book, int chapter,
                           const QList<int> &verses, bool asOnePassage)
{
    if (book.isEmpty() || verses.isEmpty())
        return {};
    const int n = bible.verseCount(book, chapter);
    // The audience never sees the "not available" placeholder: a verse the
    // translation lacks is dropped like one beyond the chapter.
    QList<int> valid;
    QStringList texts;
    for (const int v : verses) {
        if (v < 1 || (n > 0 && v > n))
            continue;
        const QString text = bible.verseTextIn(bible.currentTranslation, book, chapter, v);
        if (text.isEmpty())
            continue;
        valid.append(v);
        texts.append(text);
    }
    if (valid.isEmpty())
        return {};

    QSettings settings;
    const bool showNumbers = boolSetting(settings, QStringLiteral("bible/showVerseNumbers"), true);
    const bool showReference = boolSetting(settings, QStringLiteral("bible/showReference"), true);
    const bool showTranslation
            = boolSetting(settings, QStringLiteral("bible/showTranslation"), true);
    const bool breakOnVerse = boolSetting(settings, QStringLiteral("bible/breakOnVerse"), true);
    const bool split = boolSetting(settings, QStringLiteral("bible/splitLongVerses"), false);
    const int length = slideLength(settings);
    const QString mode
            = settings.value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                      .toString();
    const QString translation = showTranslation ? bible.translationName() : QString();
    const QString passage = passageReference(book, chapter, valid);
    const bool licensed = bible.onlineIds.contains(bible.currentTranslation);

    const auto makeSlide = [&](const QString &reference, const QStringList &shown) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = reference;
        slide.translation = translation;
        slide.verses = shown;
        slide.isLicensed = licensed;
        return slide;
    };

    QList<Slide> slides;
    if (breakOnVerse && !asOnePassage) {
        const qsizetype m = valid.size();
        for (qsizetype i = 0; i < m; ++i) {
            const int v = valid.at(i);
            QString reference;
            if (showReference) {
                if (mode == QLatin1String("each"))
                    reference = verseReference(book, chapter, v);
                else if (mode == QLatin1String("last") && i == m - 1)
                    reference = passage;
            }
            const QString line = verseSlideText(v, texts.at(i), showNumbers);
            const QStringList pieces = split ? splitTextAtSpaces(line, length) : QStringList{line};
            for (const QString &piece : pieces)
                slides.append(makeSlide(reference, {piece}));
        }
    } else {
        const QString reference
                = showReference && mode != QLatin1String("none") ? passage : QString();
        QStringList lines;
        for (qsizetype i = 0; i < valid.size(); ++i)
            lines.append(verseSlideText(valid.at(i), texts.at(i), showNumbers));
        if (split) {
            for (const QString &piece : splitTextAtSpaces(lines.join(u' '), length))
                slides.append(makeSlide(reference, {piece}));
        } else {
            slides.append(makeSlide(reference, lines));
        }
    }
    return splitScriptureSlides(slides, parseReferenceMode(mode, showReference), passage,
                                [] { return newId(); });
}

std::optional<Cue> passageCue(BibleService &bible, const BibleReference &reference)
{
    const QString book = bible.canonicalBookName(reference.book);
    if (book.isEmpty())
        return std::nullopt;
    const int chapter = std::max(reference.chapter, 1);
    QList<int> verses;
    if (reference.verse) {
        const int first = *reference.verse;
        const int last = std::max(first, reference.endVerse.value_or(first));
        for (int v = first; v <= last; ++v)
            verses.append(v);
    } else {
        for (int v = 1; v <= bible.verseCount(book, chapter); ++v)
            verses.append(v);
    }
    const QList<Slide> slides = passageSlides(bible, book, chapter, verses, false);
    if (slides.isEmpty())
        return std::nullopt;
    Cue cue;
    cue.kind = CueKind::scripture;
    cue.title = passageReference(book, chapter, verses);
    cue.slides = slides;
    return cue;
}

} // namespace qiv
