#pragma once

#include "bible/biblebook.h"
#include "bible/biblesearchhit.h"
#include "bible/onlinetranslation.h"
#include "bible/translationfile.h"
#include "bible/translationinfo.h"
#include "bible/verse.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace qiv {

class SearchCorpus;

// The Bible library: the canonical books, the installed and online
// translations, the current translation and verse queries. A plain copyable
// value; every container is implicitly shared, so copies are cheap and
// independent. Not for concurrent use; a copy may go to another thread.
//
// Callers read the public members directly and change them only through the
// operations. No operation throws or reports an error text: failure shows as
// false, 0, an empty string or an empty list.
class BibleService
{
public:
    // Builds the books, scans the Bible folders and loads the current translation.
    BibleService();

    // Makes a translation current; false when it is unknown or fails to load.
    bool setTranslation(const QString &id);
    // Display name of the current translation, else its id in upper case.
    QString translationName() const;
    // Takes in translation files that appeared since construction.
    bool discoverNewTranslations();
    // Replaces the online translations by those of the list.
    void setOnlineTranslations(const QList<OnlineTranslation> &entries);
    void forgetOnlineTranslations();

    // True when the translation's verses are in memory, loading its file first.
    bool ensureLoaded(const QString &id);
    // The verse in the current translation, or "[John 3:17 — not available in …]";
    // for the operator's views only, never for the audience. Loads nothing.
    QString verseText(const QString &book, int chapter, int verse) const;
    // The verse in the named translation, loading it when needed; empty when missing.
    QString verseTextIn(const QString &translation, const QString &book, int chapter, int verse);
    // Verses of the chapter in the current translation; 0 when unknown. Loads nothing.
    int verseCount(const QString &book, int chapter) const;
    bool hasChapter(const QString &translation, const QString &book, int chapter);
    // Every non-empty verse of a local translation in canonical order, read
    // afresh from its file; changes nothing, so a worker may call it on a copy.
    QList<Verse> allVerses(const QString &translation) const;
    // Verses of the current translation containing the text, ignoring case,
    // in canonical order, at most maxResults.
    QList<BibleSearchHit> search(const QString &text, int maxResults) const;

    // Online chapters (biblecache.h). Stores a fetched chapter in memory (verses
    // simplified) and in its cache file (as received); an empty list changes nothing.
    void storeCachedChapter(const QString &translation, const QString &book, int chapter,
                            const QStringList &verses);
    // True when the chapter is in memory afterwards, reading its cache file when needed.
    bool loadCachedChapter(const QString &translation, const QString &book, int chapter);
    // True when the current translation is online and the chapter is not in memory.
    bool needsOnlineChapter(const QString &book, int chapter) const;
    // Marks of chapters whose fetch brought no text.
    void markChapterUnavailable(const QString &translation, const QString &book, int chapter);
    bool isChapterUnavailable(const QString &translation, const QString &book, int chapter) const;
    void clearChapterUnavailable(const QString &translation, const QString &book, int chapter);
    // Deletes the cache files and the online chapters in memory; the files deleted.
    int clearOnlineCache();

    // Canonical name for a written book name, or empty (locale independent).
    static QString canonicalBookName(const QString &name);
    // Chapters of a canonical book name (exact), 0 for any other text.
    int chapterCount(const QString &book) const;

    QList<BibleBook> books;
    QList<TranslationInfo> catalogue; // sorted by name
    QHash<QString, QString> localFiles; // id -> absolute path
    QHash<QString, QString> displayNames;
    QHash<QString, QString> attributions;
    QHash<QString, VerseTextMap> verseTexts;
    QHash<QString, VerseCountMap> verseCounts;
    QString currentTranslation = QStringLiteral("kjv");
    QHash<QString, int> bookIndex;
    QSet<QString> onlineIds;
    QSet<QString> unavailableChapters;
    QHash<QString, OnlineTranslation> onlineEntries;

private:
    void scanCatalogue();
    void readManifest(const QString &path);
    void sortCatalogue();
    // Installs the built-in verses as the loaded text of "kjv".
    void fallbackVerses();

    // The current translation's texts laid out for search, made on the first
    // search and made again once the texts changed.
    mutable std::shared_ptr<const SearchCorpus> m_searchCorpus;
};

// The Bible folders in search order, whether or not they exist.
QStringList bibleFolders();

// A freely usable translation id for a language code ("es" -> "rv1909").
QString freeTranslationForLanguage(const QString &code);

// Whether an id from outside (a file, the gateway) may become part of a file
// name: lower-case letters, digits, dot, underscore and hyphen, and not only dots.
bool isSafeTranslationId(const QString &id);

} // namespace qiv
