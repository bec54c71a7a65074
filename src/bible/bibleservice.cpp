/*
 * Keeps the translations found on disk or taken from an online list, and answers verse, count and
 * search queries from verse maps held in memory. Construction scans the Bible folders, then loads
 * one translation or falls back to five built-in verses. A local translation enters verseTexts and
 * verseCounts whole through ensureLoaded, an online one chapter by chapter through
 * storeCachedChapter or loadCachedChapter. Queries on the current translation read those maps
 * without loading, so a caller selects or loads first. Ids are stored in lower case;
 * setTranslation lower-cases its argument, while the other methods that take an id use it as
 * given.
 */
#include "bible/bibleservice.h"

#include "bible/biblecache.h"
#include "bible/canonicalbooks.h"
#include "bible/searchcorpus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace qiv {

namespace {

// fallbackVerses installs the built-in verses under this id, which lets setTranslation select it
// through verseTexts when no file has that name.
const QString kjvId = QStringLiteral("kjv");

// Ids of JSON files in a Bible folder that are not translations.
bool isReservedFileId(const QString &id)
{
    // Both files lie beside the translations: readManifest reads the first, CrossReferences the
    // second. Without this test they would appear in the catalogue as translations. The ids
    // compared come from fileId and are already lower case.
    return id == QLatin1String("translations") || id == QLatin1String("cross-references");
}

QFileInfoList translationFiles(const QString &folder)
{
    // The name filter ignores case, so "KJV.JSON" is found too. The order of the files doesn't
    // matter for display because the catalogue is sorted afterwards.
    return QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Unsorted);
}

QString fileId(const QFileInfo &file)
{
    // "KJV.json" gives "kjv". Lower case is needed because setTranslation looks ids up in lower
    // case.
    return file.completeBaseName().toLower();
}

} // namespace

// The order decides which file wins when two folders hold the same id: the scans keep the first
// one they meet, so a file in the user's data folder takes precedence over one beside the program.
QStringList bibleFolders()
{
    QStringList folders;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty())
        folders.append(appData + QLatin1String("/Bibles"));
    // Qt can't tell the program's folder before the application object exists; the list then has
    // the data folder alone, or is empty.
    const QString exe
            = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exe.isEmpty()) {
        folders.append(exe + QLatin1String("/Bible"));
        // Matches a macOS bundle, where the program and the resources sit in sibling folders.
        folders.append(exe + QLatin1String("/../Resources/Bible"));
        folders.append(exe + QLatin1String("/../../resources/Bible"));
    }
    return folders;
}

QString freeTranslationForLanguage(const QString &code)
{
    // Two-letter and three-letter codes are both listed, as one language may arrive in either
    // form. "FR" is lower-cased and gives "lsg1910"; "de" or an empty code isn't in the table and
    // gives "web".
    static const QHash<QString, QString> table{
            {QStringLiteral("spa"), QStringLiteral("rv1909")},
            {QStringLiteral("es"), QStringLiteral("rv1909")},
            {QStringLiteral("fra"), QStringLiteral("lsg1910")},
            {QStringLiteral("fre"), QStringLiteral("lsg1910")},
            {QStringLiteral("fr"), QStringLiteral("lsg1910")},
            {QStringLiteral("por"), QStringLiteral("biblialivre")},
            {QStringLiteral("pt"), QStringLiteral("biblialivre")},
            {QStringLiteral("zho"), QStringLiteral("cuv")},
            {QStringLiteral("chi"), QStringLiteral("cuv")},
            {QStringLiteral("cmn"), QStringLiteral("cuv")},
            {QStringLiteral("zh"), QStringLiteral("cuv")},
            {QStringLiteral("ara"), QStringLiteral("svd")},
            {QStringLiteral("arb"), QStringLiteral("svd")},
            {QStringLiteral("ar"), QStringLiteral("svd")},
    };
    return table.value(code.toLower(), QStringLiteral("web"));
}

// Upper-case letters are refused, so callers lower-case an id first: "rv1909" passes, "KJV" and
// "a/b" do not.
bool isSafeTranslationId(const QString &id)
{
    if (id.isEmpty())
        return false;
    bool onlyDots = true;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
                        || u == '-';
        if (!ok)
            return false;
        // Stays true while nothing but dots has been seen. "." and ".." consist of permitted
        // characters but mean folders in a path, so they are refused at the end.
        onlyDots = onlyDots && u == '.';
    }
    return !onlyDots;
}

// The steps depend on each other: the scan must fill localFiles and the sorted catalogue before a
// translation can be chosen and loaded.
BibleService::BibleService()
{
    const QList<CanonicalBook> &canon = canonicalBooks();
    books.reserve(canon.size());
    for (const CanonicalBook &book : canon) {
        // Must come before the append: the size at this moment is the position the book is about
        // to take. Genesis gets 0, John 42.
        bookIndex.insert(book.name, int(books.size()));
        books.append({book.name, book.chapters});
    }

    scanCatalogue();

    // Without a file for the default id, the first translation by display name is chosen.
    if (!localFiles.contains(currentTranslation) && !catalogue.isEmpty())
        currentTranslation = catalogue.first().id;

    // Reached when no file was found or the chosen one doesn't parse. No second file is tried; the
    // built-in verses take over, so verseTexts holds an entry for the current translation once
    // construction ends.
    if (localFiles.isEmpty() || !ensureLoaded(currentTranslation)) {
        currentTranslation = kjvId;
        displayNames.insert(kjvId, QStringLiteral("King James Version"));
        // A catalogue that has rows is left as it is, even when the chosen file failed to load.
        if (catalogue.isEmpty())
            catalogue.append({kjvId, QStringLiteral("King James Version"), QStringLiteral("en"),
                              QString(), false});
        fallbackVerses();
    }
}

void BibleService::scanCatalogue()
{
    for (const QString &folder : bibleFolders()) {
        if (!QFileInfo(folder).isDir())
            continue;
        const QString manifest = folder + QLatin1String("/translations.json");
        // The manifest supplies names and attributions but adds no catalogue row; a translation
        // needs its own file for that.
        if (QFileInfo(manifest).isFile())
            readManifest(manifest);
        for (const QFileInfo &file : translationFiles(folder)) {
            const QString id = fileId(file);
            if (isReservedFileId(id) || localFiles.contains(id))
                continue;
            localFiles.insert(id, file.absoluteFilePath());
        }
    }
    // Runs after the folder loop so that the manifests of all folders are known: one in a later
    // folder may name a file found in an earlier one. An id without a name is shown in upper case.
    for (auto it = localFiles.cbegin(); it != localFiles.cend(); ++it) {
        const QString &id = it.key();
        catalogue.append({id, displayNames.contains(id) ? displayNames.value(id) : id.toUpper(),
                          QString(), QString(), false});
    }
    sortCatalogue();
}

// A manifest that can't be opened or parsed is skipped as a whole, leaving the names gathered so
// far. A member that is missing or isn't a string reads as empty.
void BibleService::readManifest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonArray entries = document.object().value(QLatin1String("translations")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const auto member = [&entry](const char *name) {
            return entry.value(QLatin1String(name)).toString();
        };
        const QString dataFile = member("data_file");
        // The id is the part before the first dot, so "kjv.json" names the translation "kjv". An
        // entry without a data file yields an empty id and is skipped. For an id met twice the
        // first entry stays, which gives earlier folders precedence.
        const QString id = dataFile.section(QLatin1Char('.'), 0, 0).toLower();
        if (id.isEmpty() || displayNames.contains(id))
            continue;
        displayNames.insert(id, member("display_name"));
        // Holder and license are joined when both exist: "A" and "B" become "A · B", and one alone
        // stands without the separator. An explicit attribution replaces the result.
        QString attribution = member("copyright_holder");
        const QString license = member("license");
        if (!license.isEmpty())
            attribution = attribution.isEmpty() ? license
                                                : attribution + QStringLiteral(" · ") + license;
        const QString explicitAttribution = member("attribution");
        if (!explicitAttribution.isEmpty())
            attribution = explicitAttribution;
        attributions.insert(id, attribution);
    }
}

void BibleService::sortCatalogue()
{
    // The comparison follows the user's locale, so the order, and with it the default chosen in
    // the constructor, can differ between systems. Rows with equal names keep their relative
    // order.
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const TranslationInfo &a, const TranslationInfo &b) {
                         return QString::localeAwareCompare(a.name, b.name) < 0;
                     });
}

void BibleService::fallbackVerses()
{
    struct Row
    {
        const char *book;
        int chapter;
        int verse;
        // The verse total of the whole chapter, not of the rows here. John 3 therefore reports 36
        // verses while only verse 16 has text, and verseText answers the others with its bracketed
        // notice.
        int chapterVerses;
        const char *text;
    };
    static const Row rows[] = {
            {"John", 3, 16, 36,
             "For God so loved the world, that he gave his only begotten Son, that whosoever "
             "believeth in him should not perish, but have everlasting life."},
            {"Psalms", 23, 1, 6, "The LORD is my shepherd; I shall not want."},
            {"Genesis", 1, 1, 31, "In the beginning God created the heaven and the earth."},
            {"Philippians", 4, 13, 23,
             "I can do all things through Christ which strengtheneth me."},
            {"Romans", 8, 28, 39,
             "And we know that all things work together for good to them that love God, to them "
             "who are the called according to his purpose."},
    };
    VerseTextMap texts;
    VerseCountMap counts;
    for (const Row &row : rows) {
        const QString book = QString::fromLatin1(row.book);
        texts.insert(verseKey(book, row.chapter, row.verse), QString::fromLatin1(row.text));
        counts.insert(chapterKey(book, row.chapter), row.chapterVerses);
    }
    verseTexts.insert(kjvId, texts);
    verseCounts.insert(kjvId, counts);
}

bool BibleService::setTranslation(const QString &id)
{
    const QString t = id.toLower();
    if (t == currentTranslation)
        return true;
    // An online translation becomes current without any text in memory; its chapters follow one at
    // a time, and needsOnlineChapter tells which are still lacking.
    if (onlineIds.contains(t)) {
        currentTranslation = t;
        return true;
    }
    // The second test admits the built-in verses, which have no file. A failed load leaves the
    // current translation unchanged.
    if (localFiles.contains(t) || verseTexts.contains(t)) {
        if (!ensureLoaded(t))
            return false;
        currentTranslation = t;
        return true;
    }
    return false;
}

QString BibleService::translationName() const
{
    const auto it = displayNames.constFind(currentTranslation);
    return it != displayNames.cend() ? it.value() : currentTranslation.toUpper();
}

// Works on names and attributions already known and doesn't read the manifests again. Files that
// have vanished stay listed.
bool BibleService::discoverNewTranslations()
{
    bool added = false;
    for (const QString &folder : bibleFolders()) {
        if (!QFileInfo(folder).isDir())
            continue;
        for (const QFileInfo &file : translationFiles(folder)) {
            const QString id = fileId(file);
            // An id in use by an online translation is passed over, since one id must not stand
            // for both a file and an online entry.
            if (isReservedFileId(id) || localFiles.contains(id) || onlineIds.contains(id))
                continue;
            localFiles.insert(id, file.absoluteFilePath());
            catalogue.append({id, displayNames.contains(id) ? displayNames.value(id) : id.toUpper(),
                              QString(), attributions.value(id), false});
            added = true;
        }
    }
    if (added)
        sortCatalogue();
    return added;
}

void BibleService::setOnlineTranslations(const QList<OnlineTranslation> &entries)
{
    // Old entries go first, together with their chapters in memory, so the new list replaces the
    // old one instead of adding to it.
    forgetOnlineTranslations();
    for (const OnlineTranslation &entry : entries) {
        const QString id = entry.id.toLower();
        // The id names the translation's cache files, so only a safe one is taken.
        if (id.isEmpty() || localFiles.contains(id) || !isSafeTranslationId(id))
            continue;
        onlineIds.insert(id);
        onlineEntries.insert(id, entry);
        const QString name = entry.name.isEmpty() ? id.toUpper() : entry.name;
        displayNames.insert(id, name);
        if (!entry.attribution.isEmpty())
            attributions.insert(id, entry.attribution);
        catalogue.append({id, name, QString(), entry.attribution, true});
    }
    sortCatalogue();
}

// Names and attributions stay, and so does currentTranslation, which lets setOnlineTranslations
// bring the same id back without losing the selection. Its chapters must then be loaded again.
void BibleService::forgetOnlineTranslations()
{
    for (const QString &id : std::as_const(onlineIds)) {
        onlineEntries.remove(id);
        verseTexts.remove(id);
        verseCounts.remove(id);
        catalogue.removeIf([&id](const TranslationInfo &info) { return info.id == id; });
    }
    // Cleared after the loop, which walks this set and hands out references to its elements.
    onlineIds.clear();
    unavailableChapters.clear();
}

// An id already in verseTexts counts as loaded and its file isn't read again.
bool BibleService::ensureLoaded(const QString &id)
{
    if (verseTexts.contains(id))
        return true;
    const auto path = localFiles.constFind(id);
    if (path == localFiles.cend())
        return false;
    // Parsing fills local maps that are installed after success. A broken file thus leaves no
    // entry behind that would pass for a loaded translation, and a later call tries it again.
    VerseTextMap texts;
    VerseCountMap counts;
    if (!parseTranslationFile(path.value(), texts, counts))
        return false;
    verseTexts.insert(id, texts);
    verseCounts.insert(id, counts);
    return true;
}

QString BibleService::verseText(const QString &book, int chapter, int verse) const
{
    const auto texts = verseTexts.constFind(currentTranslation);
    if (texts != verseTexts.cend()) {
        const auto it = texts->constFind(verseKey(book, chapter, verse));
        if (it != texts->cend())
            return it.value();
    }
    // The four values are put in by one call, so a percent sign inside one of them isn't taken for
    // a placeholder.
    return QStringLiteral("[%1 %2:%3 — not available in %4]")
            .arg(book, QString::number(chapter), QString::number(verse), translationName());
}

QString BibleService::verseTextIn(const QString &translation, const QString &book, int chapter,
                                  int verse)
{
    if (!verseTexts.contains(translation) && !ensureLoaded(translation))
        return QString();
    return verseTexts.value(translation).value(verseKey(book, chapter, verse));
}

int BibleService::verseCount(const QString &book, int chapter) const
{
    const auto counts = verseCounts.constFind(currentTranslation);
    return counts == verseCounts.cend() ? 0 : counts->value(chapterKey(book, chapter));
}

bool BibleService::hasChapter(const QString &translation, const QString &book, int chapter)
{
    // An online translation has no file to load, so the answer covers the chapters in memory.
    // loadCachedChapter must run first for one that lies in the cache.
    if (!onlineIds.contains(translation) && !ensureLoaded(translation))
        return false;
    const auto counts = verseCounts.constFind(translation);
    return counts != verseCounts.cend() && counts->contains(chapterKey(book, chapter));
}

// Parses into its own maps, so neither the loaded texts nor the current translation change. Online
// ids and files without a .json ending give an empty list.
QList<Verse> BibleService::allVerses(const QString &translation) const
{
    const QString path = localFiles.value(translation);
    if (path.isEmpty() || onlineIds.contains(translation)
        || !path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return {};
    VerseTextMap texts;
    VerseCountMap counts;
    if (!parseTranslationFile(path, texts, counts))
        return {};
    QList<Verse> verses;
    verses.reserve(texts.size());
    for (const BibleBook &book : books) {
        // The canonical table sets the bounds: chapters beyond its count are left out, and a
        // chapter missing from the file has count 0 and contributes nothing.
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            const QString key = chapterKey(book.name, chapter);
            const int count = counts.value(key);
            // Relies on a verse key being the chapter key, a bar and the verse number; it must
            // change together with verseKey. Building the prefix once spares composing the full
            // key for each verse.
            const QString prefix = key % QLatin1Char('|');
            for (int verse = 1; verse <= count; ++verse) {
                const QString text = texts.value(prefix % QString::number(verse));
                if (!text.isEmpty())
                    verses.append({book.name, chapter, verse, text});
            }
        }
    }
    return verses;
}

QList<BibleSearchHit> BibleService::search(const QString &text, int maxResults) const
{
    const QString q = text.trimmed();
    if (q.isEmpty() || maxResults <= 0)
        return {};
    const auto texts = verseTexts.constFind(currentTranslation);
    if (texts == verseTexts.cend())
        return {};

    using Found = SearchCorpus::Entry;
    // The layout is reused between searches until it no longer belongs to the current texts, for
    // instance after a change of translation.
    if (!m_searchCorpus || !m_searchCorpus->isFor(*texts))
        m_searchCorpus = std::make_shared<const SearchCorpus>(*texts, bookIndex);
    QList<Found> found = m_searchCorpus->versesContaining(q);
    const auto order = [](const Found &a, const Found &b) {
        if (a.position != b.position)
            return a.position < b.position;
        if (a.chapter != b.chapter)
            return a.chapter < b.chapter;
        return a.verse < b.verse;
    };
    // The bound must not pass the end of the list. With 500 verses found and 50 wanted,
    // partial_sort puts the first 50 in order and leaves the rest unsorted.
    const qsizetype kept = std::min<qsizetype>(found.size(), maxResults);
    std::partial_sort(found.begin(), found.begin() + kept, found.end(), order);

    QList<BibleSearchHit> hits;
    hits.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        const Found &f = found.at(i);
        // The book name is the first part of the verse key, before the bar.
        const QString book = f.it.key().section(QLatin1Char('|'), 0, 0);
        hits.append({book, f.chapter, f.verse,
                     QStringLiteral("%1 %2:%3")
                             .arg(book, QString::number(f.chapter), QString::number(f.verse)),
                     f.it.value()});
    }
    return hits;
}

namespace {

QString unavailableKey(const QString &translation, const QString &book, int chapter)
{
    return QStringLiteral("%1|%2|%3").arg(translation, book).arg(chapter);
}

} // namespace

void BibleService::storeCachedChapter(const QString &translation, const QString &book,
                                      int chapter, const QStringList &verses)
{
    // An empty chapter must not be stored: its count entry, even with value 0, would make
    // needsOnlineChapter report it as present.
    if (verses.isEmpty())
        return;
    VerseTextMap &texts = verseTexts[translation];
    // The place in the list gives the number: index 0 is verse 1. The subscript above creates the
    // translation's entry when this is its first chapter.
    for (qsizetype i = 0; i < verses.size(); ++i)
        texts.insert(verseKey(book, chapter, int(i) + 1), verses.at(i).simplified());
    verseCounts[translation].insert(chapterKey(book, chapter), int(verses.size()));

    // Memory is filled before the file is written, so the chapter can be used even when it can't
    // be cached on disk.
    const QString path = cachedChapterPath(translation, book, chapter);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QJsonDocument(QJsonArray::fromStringList(verses)).toJson(QJsonDocument::Compact));
}

bool BibleService::loadCachedChapter(const QString &translation, const QString &book,
                                     int chapter)
{
    const QString key = chapterKey(book, chapter);
    const auto counts = verseCounts.constFind(translation);
    if (counts != verseCounts.cend() && counts->contains(key))
        return true;
    const QString path = cachedChapterPath(translation, book, chapter);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Damaged JSON gives an empty array and counts as not cached, so the caller can fetch the
    // chapter again. An element that isn't a string becomes an empty verse but keeps its place, so
    // later numbers don't shift.
    const QJsonArray verses = QJsonDocument::fromJson(file.readAll()).array();
    if (verses.isEmpty())
        return false;
    VerseTextMap &texts = verseTexts[translation];
    for (qsizetype i = 0; i < verses.size(); ++i)
        texts.insert(verseKey(book, chapter, int(i) + 1), verses.at(i).toString());
    verseCounts[translation].insert(key, int(verses.size()));
    return true;
}

bool BibleService::needsOnlineChapter(const QString &book, int chapter) const
{
    if (!onlineIds.contains(currentTranslation))
        return false;
    const auto counts = verseCounts.constFind(currentTranslation);
    return counts == verseCounts.cend() || !counts->contains(chapterKey(book, chapter));
}

// Marks are independent of the verse maps: needsOnlineChapter doesn't consult them, so a caller
// that wants to avoid repeated fetches checks both.
void BibleService::markChapterUnavailable(const QString &translation, const QString &book,
                                          int chapter)
{
    unavailableChapters.insert(unavailableKey(translation, book, chapter));
}

bool BibleService::isChapterUnavailable(const QString &translation, const QString &book,
                                        int chapter) const
{
    return unavailableChapters.contains(unavailableKey(translation, book, chapter));
}

void BibleService::clearChapterUnavailable(const QString &translation, const QString &book,
                                           int chapter)
{
    unavailableChapters.remove(unavailableKey(translation, book, chapter));
}

int BibleService::clearOnlineCache()
{
    int deleted = 0;
    QDir folder(bibleCacheFolder());
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString &name : names) {
        if (folder.remove(name))
            ++deleted;
    }
    // Chapters in memory must go too, or they would still be served after the files are deleted.
    // The translations themselves stay in the catalogue.
    for (const QString &id : std::as_const(onlineIds)) {
        verseTexts.remove(id);
        verseCounts.remove(id);
    }
    unavailableChapters.clear();
    return deleted;
}

QString BibleService::canonicalBookName(const QString &name)
{
    return resolveCanonicalBookName(name);
}

// "Psalms" gives 150 but "Psalm" gives 0; pass a written name through canonicalBookName first.
int BibleService::chapterCount(const QString &book) const
{
    const auto it = bookIndex.constFind(book);
    return it == bookIndex.cend() ? 0 : books.at(it.value()).chapters;
}

} // namespace qiv
