// Feeds hostile files to the Bible library's readers: the first byte picks a translation
// file (books, verses or bare array form, whatever it holds) or a cached online chapter.
// Every verse stored lies within a chapter count that was stored with it, and a cached
// chapter read is answered verse by verse.
#include "bible/biblecache.h"
#include "bible/bibleservice.h"
#include "bible/translationfile.h"

#include "support/fuzzhome.h"

#include <QFile>

#include <cstdlib>

using namespace qiv;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

void translationFile(const QByteArray &bytes)
{
    static const QString path = fuzz::privateHome() + QStringLiteral("/home/fuzz.json");
    if (!writeFile(path, bytes))
        return;
    VerseTextMap texts;
    VerseCountMap counts;
    const bool stored = parseTranslationFile(path, texts, counts);
    if (stored == texts.isEmpty())
        std::abort();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('|'));
        if (parts.size() != 3)
            std::abort();
        const int verse = parts.at(2).toInt();
        const int count = counts.value(parts.at(0) + QLatin1Char('|') + parts.at(1));
        if (verse < 1 || verse > count)
            std::abort();
    }
}

void cachedChapter(const QByteArray &bytes)
{
    static BibleService *bible = new BibleService;
    const QString translation = QStringLiteral("esv");
    const QString path = cachedChapterPath(translation, QStringLiteral("John"), 3);
    if (path.isEmpty() || !writeFile(path, bytes))
        std::abort();
    bible->verseTexts.remove(translation);
    bible->verseCounts.remove(translation);
    if (!bible->loadCachedChapter(translation, QStringLiteral("John"), 3))
        return;
    const int count = bible->verseCounts.value(translation).value(chapterKey(QStringLiteral("John"), 3));
    if (count < 1)
        std::abort();
    for (int verse = 1; verse <= std::min(count, 200); ++verse)
        (void)bible->verseTextIn(translation, QStringLiteral("John"), 3, verse);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] % 2)
        cachedChapter(bytes);
    else
        translationFile(bytes);
    return 0;
}
