// The library over whole Bibles converted from the SWORD modules: the King
// James Version, the World English Bible (which lacks some verses) and the
// Reina-Valera 1909.

#include "bible/bibleservice.h"
#include "bible/scripturecue.h"
#include "bible/versestepping.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Gives verseStep the live state it reads without needing an engine. The first slide is taken as
// the live one.
LiveScriptureState liveOn(const Cue &cue)
{
    LiveScriptureState live;
    live.liveCue = cue;
    live.liveSlideIndex = 0;
    live.liveSlides = cue.slides;
    return live;
}

// A verse that cannot be found comes back as an empty Cue, so callers have to check that it has
// slides.
Cue liveVerse(BibleService &bible, const QString &book, int chapter, int verse)
{
    Slide model;
    model.kind = SlideKind::scripture;
    const auto cue = singleVerseCue(book, chapter, verse, model, bible, {});
    return cue ? *cue : Cue();
}

} // namespace

class TstFullTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_folders.reset(); }

    void kingJamesIsComplete();
    void kingJamesSearch();
    void steppingThroughTheKingJames_data();
    void steppingThroughTheKingJames();
    void worldEnglishLacksVerses();
    void reinaValeraForSpanish();

private:
    void install(const QString &id);

    std::unique_ptr<BibleFolders> m_folders;
};

// Must run before a BibleService that should see the Bible is made. The file is linked and not
// copied, so the converted file has to stay where it is for the whole run.
void TstFullTexts::install(const QString &id)
{
    QString error;
    const QString path = convertedBiblePath(id, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QString target = m_folders->dataBibles() + "/" + id + ".json";
    // QFile::link does not overwrite an existing file, so an old link has to go first. When there
    // is none, remove just returns false.
    QFile::remove(target);
    QVERIFY(QFile::link(path, target));
}

void TstFullTexts::initTestCase()
{
    // The folders are shared by all tests here, because the Bibles are only read. If this function
    // fails, Qt Test runs none of the test functions.
    m_folders = std::make_unique<BibleFolders>();
    install("kjv");
    install("web");
    install("rv1909");
}

void TstFullTexts::kingJamesIsComplete()
{
    BibleService bible;
    QCOMPARE(bible.currentTranslation, QStringLiteral("kjv"));
    QCOMPARE(bible.verseTexts.value("kjv").size(), 31102);

    const QList<Verse> all = bible.allVerses("kjv");
    // The ordered list must have as many verses as the text map checked above, so none is lost or
    // doubled on the way.
    QCOMPARE(all.size(), 31102);
    QCOMPARE(all.first().text,
             QStringLiteral("In the beginning God created the heaven and the earth."));
    QCOMPARE(all.last().book, QStringLiteral("Revelation"));
    QCOMPARE(all.last().chapter, 22);
    QCOMPARE(all.last().verse, 21);

    // Every book has exactly its canonical chapters.
    for (const BibleBook &book : bible.books) {
        // Two probes pin the end of each book: Psalms, for example, must have chapter 150 and must
        // not have 151.
        QVERIFY2(bible.hasChapter("kjv", book.name, book.chapters), qPrintable(book.name));
        QVERIFY2(!bible.hasChapter("kjv", book.name, book.chapters + 1), qPrintable(book.name));
    }
    QCOMPARE(bible.verseCount("Psalms", 119), 176);
    // Bibles differ here: some divide 3 John into 15 verses.
    QCOMPARE(bible.verseCount("3 John", 1), 14);
    QVERIFY(bible.verseText("John", 3, 16).startsWith("For God so loved the world"));
    QCOMPARE(bible.verseText("John", 11, 35), QStringLiteral("Jesus wept."));
    QCOMPARE(bible.verseText("Exodus", 6, 3).count("JEHOVAH"), 1);
    // A backslash would be an escape or markup left over from the conversion.
    QVERIFY(!bible.verseText("Exodus", 6, 3).contains('\\'));
}

void TstFullTexts::kingJamesSearch()
{
    BibleService bible;
    const QList<BibleSearchHit> hits = bible.search("Jesus wept", 200);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().reference, QStringLiteral("John 11:35"));

    const QList<BibleSearchHit> love = bible.search("LOVE", 200);
    // Exactly the limit, so the list was cut off; the last check of this test shows that there are
    // more than 400 matches.
    QCOMPARE(love.size(), 200);
    QCOMPARE(love.first().book, QStringLiteral("Genesis"));
    for (int i = 1; i < love.size(); ++i) {
        // Tuples compare from left to right, so this is Bible order. Comparing book names would
        // put 1 John before Genesis. The strict comparison below also rules out a verse listed
        // twice.
        const auto key = [&bible](const BibleSearchHit &h) {
            return std::tuple(bible.bookIndex.value(h.book), h.chapter, h.verse);
        };
        QVERIFY(key(love[i - 1]) < key(love[i]));
        QVERIFY(love[i].text.contains("love", Qt::CaseInsensitive));
    }
    QVERIFY(bible.search("love", 100000).size() > 400);
}

void TstFullTexts::steppingThroughTheKingJames_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("target");
    QTest::newRow("John 3:36 next") << "John" << 3 << 36 << 1 << "John 4:1";
    QTest::newRow("John 4:1 previous") << "John" << 4 << 1 << -1 << "John 3:36";
    QTest::newRow("Psalms 119:176 next") << "Psalms" << 119 << 176 << 1 << "Psalms 120:1";
    // An empty target means that there is no step. Stepping stays within the book: Malachi 4:6
    // does not lead on to Matthew.
    QTest::newRow("Genesis 1:1 previous") << "Genesis" << 1 << 1 << -1 << "";
    QTest::newRow("Malachi 4:6 next") << "Malachi" << 4 << 6 << 1 << "";
    QTest::newRow("Revelation 22:21 next") << "Revelation" << 22 << 21 << 1 << "";
    QTest::newRow("Obadiah 1:21 next") << "Obadiah" << 1 << 21 << 1 << "";
}

void TstFullTexts::steppingThroughTheKingJames()
{
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, direction);
    QFETCH(QString, target);
    BibleService bible;
    const Cue live = liveVerse(bible, book, chapter, verse);
    // Proves that the starting verse was found. Without it, a row with an empty target could pass
    // because nothing was live.
    QCOMPARE(live.slides.size(), 1);
    const auto step = verseStep(direction, liveOn(live), bible, {});
    // A null QString equals an empty one, so a missing step matches the "" in the table.
    QCOMPARE(step ? step->cue.title : QString(), target);
}

void TstFullTexts::worldEnglishLacksVerses()
{
    BibleService bible;
    QVERIFY(bible.setTranslation("web"));
    QVERIFY(bible.verseTextIn("web", "Acts", 8, 37).isEmpty());
    QVERIFY(!bible.verseTextIn("web", "Acts", 8, 38).isEmpty());
    QVERIFY(bible.verseText("John", 3, 16).contains("only born Son"));

    // Acts 8:37 has no text here, so one step from verse 36 must reach 38.
    const auto step = verseStep(1, liveOn(liveVerse(bible, "Acts", 8, 36)), bible, {});
    QVERIFY(step);
    QCOMPARE(step->cue.title, QStringLiteral("Acts 8:38"));

    BibleReference ref;
    ref.book = QStringLiteral("Acts");
    ref.chapter = 8;
    ref.verse = 36;
    ref.endVerse = 38;
    const Cue cue = scriptureCueForReference(ref, bible);
    // The range 36 to 38 spans three numbers but yields two verses.
    QCOMPARE(cue.slides.first().verses.size(), 2);

    // The verse indexes never see the gaps.
    for (const Verse &v : bible.allVerses("web"))
        QVERIFY(!v.text.isEmpty());
}

void TstFullTexts::reinaValeraForSpanish()
{
    BibleService bible;
    QVERIFY(bible.setTranslation(freeTranslationForLanguage("es")));
    QVERIFY(bible.verseText("John", 3, 16).startsWith("Porque de tal manera"));
    // 31084 verses, 18 fewer than in the King James Version.
    QCOMPARE(bible.allVerses("rv1909").size(), 31102 - 18);
}

int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    nameBibleTestApplication();
    // Declared after app and so destroyed before it: the application object outlives whatever the
    // test still holds.
    TstFullTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulltexts.moc"
