#include "bible/bibleservice.h"
#include "bible/canonicalbooks.h"
#include "bible/translationfile.h"
#include "support/biblefolders.h"
#include "support/smallbible.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray json(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// A books-form file with one verse: book 0 chapter 1 verse 1.
QByteArray oneVerse(const QString &text)
{
    return json(QJsonObject{
            {"books", QJsonArray{QJsonObject{{"name", "Genesis"},
                                             {"chapters", QJsonArray{QJsonArray{text}}}}}}});
}

QStringList catalogueIds(const BibleService &bible)
{
    QStringList ids;
    for (const TranslationInfo &info : bible.catalogue)
        ids.append(info.id);
    return ids;
}

const TranslationInfo *entry(const BibleService &bible, const QString &id)
{
    for (const TranslationInfo &info : bible.catalogue)
        if (info.id == id)
            return &info;
    return nullptr;
}

OnlineTranslation online(const QString &id, const QString &name, const QString &attribution = {})
{
    OnlineTranslation t;
    t.id = id;
    t.remoteId = id.toUpper();
    t.source = QStringLiteral("apibible");
    t.name = name;
    t.attribution = attribution;
    t.language = QStringLiteral("eng");
    return t;
}

} // namespace

class TstService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_folders = std::make_unique<BibleFolders>(); }
    void cleanup() { m_folders.reset(); }

    void builtInVersesWithoutFiles();
    void fileForms_data();
    void fileForms();
    void fileDetails_data();
    void fileDetails();
    void beyondAnyBible_data();
    void beyondAnyBible();
    void catalogueFromManifestsAndFiles();
    void earlierFolderWins();
    void currentTranslationChoice();
    void unloadableCurrentFallsBack();
    void setTranslation();
    void discoverNewTranslations();
    void onlineTranslations();
    void lookupsAtBoundaries();
    void search();
    void allVersesAndHasChapter();
    void canonicalBookNames_data();
    void canonicalBookNames();
    void booksAndCodes();
    void freeTranslationForLanguage_data();
    void freeTranslationForLanguage();
    void safeTranslationIds_data();
    void safeTranslationIds();

private:
    std::unique_ptr<BibleFolders> m_folders;
};

void TstService::builtInVersesWithoutFiles()
{
    BibleService bible;
    QCOMPARE(bible.catalogue.size(), 1);
    const TranslationInfo &kjv = bible.catalogue.first();
    QCOMPARE(kjv.id, QStringLiteral("kjv"));
    QCOMPARE(kjv.name, QStringLiteral("King James Version"));
    QCOMPARE(kjv.language, QStringLiteral("en"));
    QVERIFY(kjv.attribution.isEmpty());
    QVERIFY(!kjv.online);
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QCOMPARE(bible.translationName(), QStringLiteral("King James Version"));
    QCOMPARE(bible.books.size(), 66);

    QVERIFY(bible.verseText("John", 3, 16).startsWith("For God so loved the world"));
    QCOMPARE(bible.verseText("John", 3, 17),
             QStringLiteral("[John 3:17 — not available in King James Version]"));
    QCOMPARE(bible.verseText("Psalms", 23, 1),
             QStringLiteral("The LORD is my shepherd; I shall not want."));
    QCOMPARE(bible.verseText("Psalms", 23, 2),
             QStringLiteral("[Psalms 23:2 — not available in King James Version]"));
    QCOMPARE(bible.verseCount("Psalms", 23), 6);
    QCOMPARE(bible.verseCount("John", 3), 36);
    QCOMPARE(bible.verseCount("John", 4), 0);
    // The audience-side lookup gives nothing for a missing verse.
    QVERIFY(bible.verseTextIn("kjv", "John", 3, 17).isEmpty());
    QVERIFY(!bible.verseTextIn("kjv", "Romans", 8, 28).isEmpty());
    QVERIFY(bible.allVerses("kjv").isEmpty());
    QCOMPARE(bible.search("strengtheneth", 200).size(), 1);
}

void TstService::fileForms_data()
{
    QTest::addColumn<SmallBibleForm>("form");
    QTest::newRow("books") << SmallBibleForm::books;
    QTest::newRow("verses") << SmallBibleForm::verses;
    QTest::newRow("bare array") << SmallBibleForm::bareArray;
}

void TstService::fileForms()
{
    QFETCH(SmallBibleForm, form);
    writeSmallBible(m_folders->dataBibles(), "small.json", form);
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("small"));
    QCOMPARE(bible.translationName(), QStringLiteral("SMALL"));

    // Every verse of the fixture reads back, and nothing else is there.
    for (const SmallBibleChapter &c : smallBibleChapters()) {
        QCOMPARE(bible.verseCount(c.book, c.chapter), c.verses);
        for (int v = 1; v <= c.verses; ++v)
            QCOMPARE(bible.verseTextIn("small", c.book, c.chapter, v),
                     smallBibleVerse(c.book, c.chapter, v));
    }
    const QList<Verse> all = bible.allVerses("small");
    QCOMPARE(all.size(), smallBibleVerseCount());
    QCOMPARE(all.first().book, QStringLiteral("Genesis"));
    QCOMPARE(all.last().book, QStringLiteral("Revelation"));
    QCOMPARE(all.last().verse, 21);
    for (const Verse &v : all)
        QVERIFY(!(v.book == "Acts" && v.chapter == 8 && v.verse == 37));
}

void TstService::fileDetails_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("stored"); // the verse key is present
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QJsonArray foreign;
    for (int i = 0; i < 66; ++i)
        foreign.append(
                QJsonObject{{"name", QStringLiteral("Livre %1").arg(i + 1)},
                            {"chapters", QJsonArray{QJsonArray{QStringLiteral("b%1").arg(i)}}}});
    QTest::newRow("66 foreign names by position")
            << json(QJsonObject{{"books", foreign}}) << "John" << 1 << 1 << true << "b42" << 1;

    const auto book = [](const QString &name, const QString &text) {
        return QJsonObject{{"name", name}, {"chapters", QJsonArray{QJsonArray{text}}}};
    };
    const QByteArray newTestament
            = json(QJsonObject{{"books", QJsonArray{book("Matthew", "m"), book("Markus", "k")}}});
    QTest::newRow("New Testament names resolve")
            << newTestament << "Matthew" << 1 << 1 << true << "m" << 1;
    QTest::newRow("unresolved name takes its position")
            << newTestament << "Exodus" << 1 << 1 << true << "k" << 1;
    QTest::newRow("unresolved first book is Genesis")
            << json(QJsonObject{{"books", QJsonArray{book("Matthäus", "x")}}}) << "Genesis" << 1
            << 1 << true << "x" << 1;

    QJsonArray nameless;
    for (int i = 0; i < 66; ++i)
        nameless.append(QJsonObject{
                {"chapters", QJsonArray{QJsonArray{}, QJsonArray{QStringLiteral("n%1").arg(i)}}}});
    QTest::newRow("bare array without names")
            << json(nameless) << "Revelation" << 2 << 1 << true << "n65" << 1;

    const auto verse = [](const QJsonValue &name, const QJsonValue &chapter, const QJsonValue &v,
                          const QString &text) {
        return QJsonObject{{"book_name", name}, {"chapter", chapter}, {"verse", v}, {"text", text}};
    };
    const QByteArray verses = json(QJsonObject{
            {"verses",
             QJsonArray{verse("psalm", 23, 1, "shepherd"), verse("John", "3", 16, "string"),
                        verse("John", 3.5, 1, "fraction"), verse("John", 1, 5, "five"),
                        verse("John", 1, 2, "two"), verse("Jn", 1, 1, "abbreviated")}}});
    QTest::newRow("psalm is Psalms") << verses << "Psalms" << 23 << 1 << true << "shepherd" << 1;
    QTest::newRow("chapter as string dropped") << verses << "John" << 3 << 16 << false << "" << 0;
    QTest::newRow("fractional chapter dropped") << verses << "John" << 3 << 1 << false << "" << 0;
    QTest::newRow("count is the highest verse") << verses << "John" << 1 << 2 << true << "two" << 5;
    QTest::newRow("abbreviation does not resolve")
            << verses << "John" << 1 << 1 << false << "" << 5;

    const QByteArray withEmpty = json(QJsonObject{
            {"books",
             QJsonArray{QJsonObject{{"name", "Ruth"},
                                    {"chapters", QJsonArray{QJsonArray{"a", "", "c"}}}}}}});
    QTest::newRow("empty verse stored and counted")
            << withEmpty << "Ruth" << 1 << 2 << true << "" << 3;
    QTest::newRow("spaces simplified") << oneVerse("  In   the\tbeginning \n God  ") << "Genesis"
                                       << 1 << 1 << true << "In the beginning God" << 1;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + oneVerse("bom") << "Genesis"
                                     << 1 << 1 << true << "bom" << 1;
}

void TstService::fileDetails()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(int, count);

    writeFile(m_folders->dataBibles() + "/t.json", file);
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("t"));
    QCOMPARE(bible.verseTexts.value("t").contains(verseKey(book, chapter, verse)), stored);
    QCOMPARE(bible.verseTextIn("t", book, chapter, verse), text);
    QCOMPARE(bible.verseCount(book, chapter), count);
    if (stored)
        QCOMPARE(bible.verseText(book, chapter, verse), text);
}

// A file that claims a chapter or a verse past what any Bible holds (a hundred million verses in
// one chapter would make as many entries wherever its verses are listed) is refused whole when
// it is read; the longest real chapter still reads.
void TstService::beyondAnyBible_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");

    const auto verses = [](int chapter, int verse) {
        return json(QJsonObject{
                {"verses",
                 QJsonArray{QJsonObject{{"book_name", "John"}, {"chapter", 1}, {"verse", 1},
                                        {"text", "In the beginning"}},
                            QJsonObject{{"book_name", "John"},
                                        {"chapter", chapter},
                                        {"verse", verse},
                                        {"text", "claimed"}}}}});
    };
    const auto books = [](int chapters, int versesInLast) {
        QJsonArray list;
        for (int c = 1; c < chapters; ++c)
            list.append(QJsonArray{QStringLiteral("c%1").arg(c)});
        QJsonArray last;
        for (int v = 1; v <= versesInLast; ++v)
            last.append(QStringLiteral("v%1").arg(v));
        list.append(last);
        return json(QJsonObject{
                {"books", QJsonArray{QJsonObject{{"name", "Psalms"}, {"chapters", list}}}}});
    };
    QTest::newRow("a hundred million verses in a chapter") << verses(1, 100000000) << false;
    QTest::newRow("chapter one million") << verses(1000000, 1) << false;
    QTest::newRow("a chapter of 201 verses") << books(1, 201) << false;
    QTest::newRow("a book of 152 chapters") << books(152, 1) << false;
    QTest::newRow("Psalm 119 of 176 verses") << books(119, 176) << true;
    QTest::newRow("Psalm 151") << books(151, 7) << true;
}

void TstService::beyondAnyBible()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    const QString path = m_folders->dataBibles() + "/t.json";
    writeFile(path, file);
    BibleService bible;
    QCOMPARE(bible.ensureLoaded("t"), read);
    QCOMPARE(translationFileRefusal(path).isEmpty(), read);
    if (!read) {
        QVERIFY(bible.allVerses("t").isEmpty());
        return;
    }
    bible.setTranslation("t");
    QVERIFY(bible.verseCount("Psalms", 119) == 176 || bible.verseCount("Psalms", 151) == 7);
}

void TstService::catalogueFromManifestsAndFiles()
{
    const QString data = m_folders->dataBibles();
    QJsonArray entries{
            QJsonObject{{"data_file", "KJV.json"},
                        {"display_name", "King James Version"},
                        {"copyright_holder", "Public domain"},
                        {"license", "Free"}},
            QJsonObject{{"data_file", "asv.json"},
                        {"display_name", "American Standard"},
                        {"license", "PD"}},
            QJsonObject{{"data_file", "web.2013.json"},
                        {"display_name", "World English"},
                        {"copyright_holder", "eBible"},
                        {"license", "PD"},
                        {"attribution", "World English Bible, public domain"}},
            QJsonObject{{"data_file", "ylt.json"},
                        {"display_name", "Young's Literal"},
                        {"copyright_holder", "Robert Young"}},
            QJsonObject{{"data_file", "kjv.json"}, {"display_name", "Second KJV entry"}},
            QJsonObject{{"display_name", "no data file"}},
    };
    writeFile(data + "/translations.json",
              QByteArray("\xEF\xBB\xBF") + json(QJsonObject{{"translations", entries}}));
    for (const char *name : {"KJV.json", "asv.json", "web.2013.json", "NIV.json"})
        writeFile(data + "/" + name, oneVerse(QString::fromLatin1(name)));
    writeFile(data + "/cross-references.json", oneVerse("not a Bible"));
    writeFile(data + "/notes.txt", oneVerse("not json"));

    BibleService bible;
    // Sorted by display name; web.2013 is not named by the manifest's "web".
    QCOMPARE(catalogueIds(bible), QStringList({"asv", "kjv", "niv", "web.2013"}));
    QCOMPARE(entry(bible, "kjv")->name, QStringLiteral("King James Version"));
    QCOMPARE(entry(bible, "niv")->name, QStringLiteral("NIV"));
    QCOMPARE(entry(bible, "web.2013")->name, QStringLiteral("WEB.2013"));
    for (const TranslationInfo &info : bible.catalogue) {
        QVERIFY(info.attribution.isEmpty()); // the scan leaves it to the map
        QVERIFY(info.language.isEmpty());
        QVERIFY(!info.online);
    }
    QCOMPARE(bible.attributions.value("kjv"), QStringLiteral("Public domain · Free"));
    QCOMPARE(bible.attributions.value("asv"), QStringLiteral("PD"));
    QCOMPARE(bible.attributions.value("web"), QStringLiteral("World English Bible, public domain"));
    QCOMPARE(bible.attributions.value("ylt"), QStringLiteral("Robert Young"));
    QCOMPARE(bible.displayNames.value("web"), QStringLiteral("World English"));
    QVERIFY(!bible.localFiles.contains("cross-references"));
    QVERIFY(!bible.localFiles.contains("translations"));
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QCOMPARE(bible.verseTextIn("kjv", "Genesis", 1, 1), QStringLiteral("KJV.json"));
}

void TstService::earlierFolderWins()
{
    writeFile(m_folders->dataBibles() + "/kjv.json", oneVerse("application data"));
    writeFile(m_folders->dataBibles() + "/translations.json",
              json(QJsonObject{
                      {"translations", QJsonArray{QJsonObject{{"data_file", "kjv.json"},
                                                              {"display_name", "KJV (data)"}}}}}));
    writeFile(m_folders->programBible() + "/kjv.json", oneVerse("program folder"));
    writeFile(m_folders->programBible() + "/translations.json",
              json(QJsonObject{{"translations",
                                QJsonArray{QJsonObject{{"data_file", "kjv.json"},
                                                       {"display_name", "KJV (program)"}},
                                           QJsonObject{{"data_file", "bbe.json"},
                                                       {"display_name", "Basic English"}}}}}));
    writeFile(m_folders->programBible() + "/bbe.json", oneVerse("basic"));

    BibleService bible;
    QCOMPARE(bible.localFiles.value("kjv"), m_folders->dataBibles() + "/kjv.json");
    QCOMPARE(bible.verseText("Genesis", 1, 1), QStringLiteral("application data"));
    QCOMPARE(bible.translationName(), QStringLiteral("KJV (data)"));
    // A later folder still adds what the earlier ones don't name.
    QCOMPARE(entry(bible, "bbe")->name, QStringLiteral("Basic English"));
}

void TstService::currentTranslationChoice()
{
    writeFile(m_folders->dataBibles() + "/esv.json", oneVerse("esv"));
    writeFile(m_folders->dataBibles() + "/asv.json", oneVerse("asv"));
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("asv"));
    QCOMPARE(bible.verseText("Genesis", 1, 1), QStringLiteral("asv"));
    QVERIFY(!bible.verseTexts.contains("esv")); // others load on first use
}

void TstService::unloadableCurrentFallsBack()
{
    writeFile(m_folders->dataBibles() + "/kjv.json", "{ not json");
    writeFile(m_folders->dataBibles() + "/asv.json", oneVerse("asv"));
    writeFile(m_folders->dataBibles() + "/translations.json",
              json(QJsonObject{
                      {"translations", QJsonArray{QJsonObject{{"data_file", "kjv.json"},
                                                              {"display_name", "Broken"}}}}}));
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QCOMPARE(bible.translationName(), QStringLiteral("King James Version"));
    QCOMPARE(bible.catalogue.size(), 2); // no extra built-in entry
    QVERIFY(bible.verseText("John", 3, 16).startsWith("For God so loved"));

    // A file without verses or of no known form loads nothing either.
    m_folders = std::make_unique<BibleFolders>();
    writeFile(m_folders->dataBibles() + "/kjv.json", json(QJsonObject{{"other", 1}}));
    BibleService empty;
    QCOMPARE(empty.verseCount("Romans", 8), 39);
    QCOMPARE(empty.catalogue.size(), 1);
}

void TstService::setTranslation()
{
    writeFile(m_folders->dataBibles() + "/kjv.json", oneVerse("kjv"));
    writeFile(m_folders->dataBibles() + "/asv.json", oneVerse("asv"));
    writeFile(m_folders->dataBibles() + "/bad.json", "[");
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QVERIFY(bible.setTranslation("KJV"));
    QCOMPARE(bible.verseTexts.size(), 1);

    QVERIFY(!bible.setTranslation("nope"));
    QVERIFY(!bible.setTranslation("bad"));
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QVERIFY(!bible.verseTexts.contains("bad"));

    QVERIFY(bible.setTranslation("ASV"));
    QCOMPARE(bible.currentTranslation, QStringLiteral("asv"));
    QCOMPARE(bible.verseText("Genesis", 1, 1), QStringLiteral("asv"));
    QCOMPARE(bible.translationName(), QStringLiteral("ASV"));
}

void TstService::discoverNewTranslations()
{
    writeFile(m_folders->dataBibles() + "/translations.json",
              json(QJsonObject{{"translations",
                                QJsonArray{QJsonObject{{"data_file", "bbe.json"},
                                                       {"display_name", "Basic English"},
                                                       {"copyright_holder", "Cambridge"}}}}}));
    writeFile(m_folders->dataBibles() + "/kjv.json", oneVerse("kjv"));
    BibleService bible;
    QVERIFY(!bible.discoverNewTranslations());

    writeFile(m_folders->dataBibles() + "/bbe.json", oneVerse("bbe"));
    writeFile(m_folders->programBible() + "/esv.json", oneVerse("local esv"));
    bible.setOnlineTranslations({online("esv", "English Standard Version")});
    QVERIFY(bible.discoverNewTranslations());
    QCOMPARE(catalogueIds(bible), QStringList({"bbe", "esv", "kjv"}));
    QCOMPARE(entry(bible, "bbe")->attribution, QStringLiteral("Cambridge"));
    QVERIFY(entry(bible, "esv")->online); // the online entry keeps its id
    QVERIFY(!bible.localFiles.contains("esv"));
    QVERIFY(!bible.discoverNewTranslations());
    QVERIFY(bible.setTranslation("bbe"));
}

void TstService::onlineTranslations()
{
    writeFile(m_folders->dataBibles() + "/kjv.json", oneVerse("kjv"));
    BibleService bible;
    bible.setOnlineTranslations({online("KJV", "Online KJV"), online("NLT", ""),
                                 online("esv", "English Standard Version", "Crossway (licensed)"),
                                 online("../evil", "Evil"), online("", "No id")});
    QCOMPARE(catalogueIds(bible), QStringList({"esv", "kjv", "nlt"}));
    QVERIFY(!entry(bible, "kjv")->online);
    QVERIFY(entry(bible, "nlt")->online);
    QCOMPARE(entry(bible, "nlt")->name, QStringLiteral("NLT"));
    QCOMPARE(entry(bible, "esv")->attribution, QStringLiteral("Crossway (licensed)"));
    QCOMPARE(bible.attributions.value("esv"), QStringLiteral("Crossway (licensed)"));
    QCOMPARE(bible.onlineIds, QSet<QString>({"esv", "nlt"}));
    QCOMPARE(bible.onlineEntries.value("nlt").remoteId, QStringLiteral("NLT"));

    // An online translation becomes current without loading anything.
    QVERIFY(bible.setTranslation("ESV"));
    QCOMPARE(bible.translationName(), QStringLiteral("English Standard Version"));
    // Chapters arrive through the chapter cache, which stores them like this.
    bible.verseTexts["esv"].insert(verseKey("John", 3, 16), "esv text");
    bible.verseCounts["esv"].insert(chapterKey("John", 3), 36);
    bible.unavailableChapters.insert("esv|John|4");
    QCOMPARE(bible.verseText("John", 3, 16), QStringLiteral("esv text"));
    QVERIFY(bible.hasChapter("esv", "John", 3));
    QVERIFY(!bible.hasChapter("esv", "John", 4));
    QCOMPARE(bible.search("ESV", 10).size(), 1);
    QVERIFY(bible.allVerses("esv").isEmpty());

    bible.setOnlineTranslations({online("msg", "The Message")});
    QCOMPARE(catalogueIds(bible), QStringList({"kjv", "msg"}));
    QVERIFY(!bible.verseTexts.contains("esv"));
    QVERIFY(bible.unavailableChapters.isEmpty());
    QCOMPARE(bible.currentTranslation, QStringLiteral("esv")); // stays, as the caller left it
    QCOMPARE(bible.verseText("John", 3, 16),
             QStringLiteral("[John 3:16 — not available in English Standard Version]"));

    bible.forgetOnlineTranslations();
    QCOMPARE(catalogueIds(bible), QStringList({"kjv"}));
    QVERIFY(bible.onlineIds.isEmpty());
    QVERIFY(bible.onlineEntries.isEmpty());
    QVERIFY(!bible.setTranslation("msg"));
}

void TstService::lookupsAtBoundaries()
{
    writeSmallBible(m_folders->dataBibles(), "small.json");
    BibleService bible;
    QCOMPARE(bible.verseText("Genesis", 1, 31), smallBibleVerse("Genesis", 1, 31));
    QCOMPARE(bible.verseText("Genesis", 1, 32),
             QStringLiteral("[Genesis 1:32 — not available in SMALL]"));
    QCOMPARE(bible.verseText("Genesis", 2, 1), smallBibleVerse("Genesis", 2, 1));
    QCOMPARE(bible.verseText("Genesis", 1, 0),
             QStringLiteral("[Genesis 1:0 — not available in SMALL]"));
    QCOMPARE(bible.verseText("Malachi", 4, 6), smallBibleVerse("Malachi", 4, 6));
    QVERIFY(bible.verseTextIn("small", "Malachi", 5, 1).isEmpty());
    QCOMPARE(bible.verseText("Matthew", 1, 1), smallBibleVerse("Matthew", 1, 1));
    QCOMPARE(bible.verseText("Revelation", 22, 21), smallBibleVerse("Revelation", 22, 21));
    QVERIFY(bible.verseTextIn("small", "Revelation", 22, 22).isEmpty());
    QVERIFY(bible.verseTextIn("small", "Acts", 8, 37).isEmpty());
    QVERIFY(bible.verseTextIn("nope", "John", 3, 16).isEmpty());
    QCOMPARE(bible.verseCount("John", 3), 36);
    QCOMPARE(bible.verseCount("John", 5), 0);
    QCOMPARE(bible.verseCount("john", 3), 0); // keys use canonical names
}

void TstService::search()
{
    writeSmallBible(m_folders->dataBibles(), "small.json");
    BibleService bible;
    QVERIFY(bible.search("   ", 200).isEmpty());

    QList<BibleSearchHit> hits = bible.search("  sHePhErD ", 200);
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].reference, QStringLiteral("Psalms 23:1"));
    QCOMPARE(hits[1].reference, QStringLiteral("John 10:11"));
    QCOMPARE(hits[1].book, QStringLiteral("John"));
    QCOMPARE(hits[1].chapter, 10);
    QCOMPARE(hits[1].verse, 11);
    QCOMPARE(hits[1].text, smallBibleVerse("John", 10, 11));

    // Numbers sort as numbers: John 9 before John 10.
    hits = bible.search("I am", 200);
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].reference, QStringLiteral("John 9:5"));
    QCOMPARE(hits[1].reference, QStringLiteral("John 10:11"));

    hits = bible.search("small bible", 3);
    QCOMPARE(hits.size(), 3);
    QCOMPARE(hits[0].reference, QStringLiteral("Genesis 1:2"));
    QCOMPARE(hits[2].reference, QStringLiteral("Genesis 1:4"));
    QCOMPARE(bible.search("small bible", 100000).size(), smallBibleVerseCount() - 6);

    // Texts stored after a search (as online chapters are) are searched too,
    // and a copy keeps what it had.
    const BibleService before = bible;
    bible.verseTexts["small"].insert(verseKey("John", 3, 1), "A shepherd and an ÉLAN \u212Aing");
    QCOMPARE(bible.search("shepherd", 200).size(), 3);
    QCOMPARE(before.search("shepherd", 200).size(), 2);
    QCOMPARE(bible.search("élan", 200).size(), 1);
    QCOMPARE(bible.search("KING", 200).size(), 1); // the Kelvin sign folds to k
    QCOMPARE(bible.search("an ÉLAN", 200).first().reference, QStringLiteral("John 3:1"));
}

void TstService::allVersesAndHasChapter()
{
    writeFile(m_folders->dataBibles() + "/kjv.json", oneVerse("kjv"));
    writeSmallBible(m_folders->dataBibles(), "small.json");
    BibleService bible;
    QVERIFY(!bible.verseTexts.contains("small"));
    QVERIFY(bible.hasChapter("small", "John", 4)); // loads first
    QVERIFY(bible.verseTexts.contains("small"));
    QVERIFY(!bible.hasChapter("small", "John", 5));
    QVERIFY(!bible.hasChapter("nope", "John", 3));

    // allVerses reads the file on its own and leaves the loaded maps alone.
    const BibleService copy = bible;
    QCOMPARE(copy.allVerses("small").size(), smallBibleVerseCount());
    QCOMPARE(copy.allVerses("kjv").size(), 1);
    QVERIFY(copy.allVerses("nope").isEmpty());

    // Chapters past a book's canonical count are not listed.
    writeFile(m_folders->dataBibles() + "/long.json",
              json(QJsonObject{{"books", QJsonArray{QJsonObject{
                                                 {"name", "Jude"},
                                                 {"chapters", QJsonArray{QJsonArray{"one"},
                                                                         QJsonArray{"two"}}}}}}}));
    QVERIFY(bible.discoverNewTranslations());
    QVERIFY(bible.hasChapter("long", "Jude", 2));
    QCOMPARE(bible.allVerses("long").size(), 1);
}

void TstService::canonicalBookNames_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("exact") << "Song of Solomon"
                           << "Song of Solomon";
    QTest::newRow("trimmed") << "  john  "
                             << "John";
    QTest::newRow("upper case") << "1 SAMUEL"
                                << "1 Samuel";
    QTest::newRow("psalm") << "Psalm"
                           << "Psalms";
    QTest::newRow("PSALM") << "PSALM"
                           << "Psalms";
    QTest::newRow("song of songs") << "Song of Songs"
                                   << "Song of Solomon";
    QTest::newRow("canticles") << "Canticles"
                               << "Song of Solomon";
    QTest::newRow("the revelation") << "The Revelation"
                                    << "Revelation";
    QTest::newRow("revelation of john") << "Revelation of John"
                                        << "Revelation";
    QTest::newRow("revelations") << "Revelations"
                                 << "";
    QTest::newRow("abbreviation") << "Jn"
                                  << "";
    QTest::newRow("roman numeral") << "I Samuel"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstService::canonicalBookNames()
{
    QFETCH(QString, written);
    QFETCH(QString, canonical);
    QCOMPARE(BibleService::canonicalBookName(written), canonical);
    // Matching follows the book table, not the locale's case rules (a Turkish
    // locale lower-cases "I" to a dotless i).
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCOMPARE(BibleService::canonicalBookName(written), canonical);
    QCOMPARE(BibleService::canonicalBookName(written.toUpper()), canonical);
    QLocale::setDefault(previous);
}

void TstService::booksAndCodes()
{
    BibleService bible;
    QCOMPARE(bible.books.size(), 66);
    QCOMPARE(bible.books.first().name, QStringLiteral("Genesis"));
    QCOMPARE(bible.books.last().name, QStringLiteral("Revelation"));
    int total = 0;
    for (int i = 0; i < bible.books.size(); ++i) {
        QCOMPARE(bible.bookIndex.value(bible.books[i].name), i);
        QCOMPARE(bookCode(bible.books[i].name).size(), 3);
        total += bible.books[i].chapters;
    }
    QCOMPARE(total, 1189);
    QCOMPARE(bible.chapterCount("Psalms"), 150);
    QCOMPARE(bible.chapterCount("psalms"), 0);
    QCOMPARE(bible.chapterCount("Obadiah"), 1);
    QCOMPARE(bookCode("Song of Solomon"), QStringLiteral("SNG"));
    QCOMPARE(bookCode("John"), QStringLiteral("JHN"));
    QCOMPARE(bookCode("Philippians"), QStringLiteral("PHP"));
    QCOMPARE(bookCode("Philemon"), QStringLiteral("PHM"));
    QCOMPARE(bookCode("john"), QString());
}

void TstService::freeTranslationForLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("id");
    QTest::newRow("ES") << "ES"
                        << "rv1909";
    QTest::newRow("spa") << "spa"
                         << "rv1909";
    QTest::newRow("fre") << "fre"
                         << "lsg1910";
    QTest::newRow("pt") << "pt"
                        << "biblialivre";
    QTest::newRow("cmn") << "cmn"
                         << "cuv";
    QTest::newRow("arb") << "arb"
                         << "svd";
    QTest::newRow("deu") << "deu"
                         << "web";
    QTest::newRow("empty") << ""
                           << "web";
}

void TstService::freeTranslationForLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, id);
    QCOMPARE(qiv::freeTranslationForLanguage(code), id);
}

void TstService::safeTranslationIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "kjv" << true;
    QTest::newRow("dots digits hyphen underscore") << "web.2013_x-y" << true;
    QTest::newRow("upper case") << "KJV" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("space") << "king james" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("non-ASCII letter") << "reina-valéra" << false;
    QTest::newRow("empty") << "" << false;
}

void TstService::safeTranslationIds()
{
    QFETCH(QString, id);
    QFETCH(bool, safe);
    QCOMPARE(isSafeTranslationId(id), safe);
}

int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    TstService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_service.moc"
