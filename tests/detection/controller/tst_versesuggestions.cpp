// Verses read aloud without being named: the word-for-word match over the detection
// translation (taken, or offered when only part was read), over the other local translations
// (offered with the translation it was heard in), the keyword verse search, and the indexes
// built at start. The full KJV and WEB, converted from Debian's SWORD modules.

#include "bible/bibleservice.h"
#include "bible/onlinetranslation.h"
#include "bible/translationfile.h"
#include "bible/versetextindex.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/versequery.h"
#include "detectionlogtexts.h"
#include "speech/audiosceneclassifier.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testbibles.h"
#include "testtranscriber.h"
#include "timedlines.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace qiv;
using qiv::test::logTexts;
using VerseOffer = DetectionController::VerseOffer;

namespace {

const QString kJohn316 = QStringLiteral(
        "For God so loved the world, that he gave his only begotten Son, that whosoever "
        "believeth in him should not perish, but have everlasting life.");
const QString kJohn317 = QStringLiteral(
        "For God sent not his Son into the world to condemn the world; but that the world "
        "through him might be saved.");
const QString kWebJohn317 = QString::fromUtf8(
        "For God didn’t send his Son into the world to judge the world, but that the world "
        "should be saved through him.");

QString diagnostics()
{
    QFile file(detectionDiagnosticsLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Cue scriptureCue(const QString &title, const QString &reference)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = reference;
    slide.translation = QStringLiteral("KJV");
    slide.verses = {QStringLiteral("16.")};
    cue.slides = {slide};
    return cue;
}

// The hits of every verseSuggestions emission so far.
QList<VerseHit> hitsOf(const QSignalSpy &spy)
{
    QList<VerseHit> hits;
    for (const QList<QVariant> &args : spy)
        hits.append(args.at(0).value<QList<VerseHit>>());
    return hits;
}

const VerseHit *findHit(const QList<VerseHit> &hits, const QString &book, int chapter, int verse)
{
    const auto it = std::find_if(hits.cbegin(), hits.cend(), [&](const VerseHit &hit) {
        return hit.book == book && hit.chapter == chapter && hit.verse == verse;
    });
    return it == hits.cend() ? nullptr : &*it;
}

} // namespace

class TestVerseSuggestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv"), QStringLiteral("web")}, &error),
                 qPrintable(error));
        QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->runningOrder().append(
                scriptureCue(QStringLiteral("Gospel"), QStringLiteral("John 3:16")));
        engine->live().goLive(0, 0);
    }

    void cleanup()
    {
        m_controller.reset();
        m_shell.reset();
        m_fixture.reset();
    }

    // How much of John 3:16 was read, and whether a reading was announced, decide between a
    // take like a spoken reference, an offer, and nothing.
    void readWordForWord_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("outcome"); // "taken", "offered", "nothing"
        QTest::newRow("the whole verse")
                << QStringList{kJohn316} << "taken";
        QTest::newRow("half the verse")
                << QStringList{"For God so loved the world, that he gave his only begotten Son, "
                               "that whosoever"}
                << "offered";
        QTest::newRow("half the verse after an announcement")
                << QStringList{"let us read together from the gospel",
                               "For God so loved the world, that he gave his only begotten Son, "
                               "that whosoever"}
                << "taken";
        QTest::newRow("a fifth after an announcement")
                << QStringList{"let us read together from the gospel",
                               "For God so loved the world"}
                << "offered";
        QTest::newRow("two shared runs") << QStringList{"God so loved the"} << "nothing";
        // The second line alone shares too little; the last 12 s of lines read the verse.
        QTest::newRow("over two lines")
                << QStringList{"For God so loved the world, that he gave his only begotten",
                               "uh in him should not perish but have everlasting life you know "
                               "amen praise the lord hallelujah brothers and sisters"}
                << "taken";
    }

    void readWordForWord()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, outcome);
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        hear(lines);
        QTRY_COMPARE(finals.count(), lines.size());

        if (outcome == QLatin1String("taken")) {
            QTRY_COMPARE(shown.count(), 1);
            QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("John 3:16"));
            QVERIFY(diagnostics().contains(QStringLiteral("John 3:16 -> read word for word (")));
            // Follow mode: live on its planned cue.
            QCOMPARE(m_fixture->engine()->live().cueIndex(), 1);
            if (lines.size() == 1)
                QVERIFY(diagnostics().contains(
                        QStringLiteral("read word for word (100% of the verse)")));
            return;
        }
        QCOMPARE(shown.count(), 0);
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
        const QList<VerseHit> hits = hitsOf(offers);
        const VerseHit *hit = findHit(hits, QStringLiteral("John"), 3, 16);
        QCOMPARE(hit != nullptr, outcome == QLatin1String("offered"));
        QCOMPARE(diagnostics().contains(
                         QStringLiteral("John 3:16 -> part of the verse read word for word, offered")),
                 outcome == QLatin1String("offered"));
        if (hit) {
            QCOMPARE(hit->text, kJohn316);
            QVERIFY2(hit->score > 0.1 && hit->score < 0.6, qPrintable(QString::number(hit->score)));
            QVERIFY(hit->heardIn.isEmpty());
        }
    }

    // Another local translation's wording is offered with the detection translation's text,
    // never taken; with the setting off it is not even looked for.
    void otherTranslation_data()
    {
        QTest::addColumn<bool>("suggestionsOn");
        QTest::newRow("offered") << true;
        QTest::newRow("setting off") << false;
    }

    void otherTranslation()
    {
        QFETCH(bool, suggestionsOn);
        QSettings().setValue(QStringLiteral("detection/verseSuggestions"), suggestionsOn);
        m_controller->start();
        if (suggestionsOn) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_controller->otherVersionsIndex().runs.isEmpty(), 20000);
            QCOMPARE(m_controller->otherVersionsIndex().sources, QStringList{"web"});
            QTRY_VERIFY(logTexts().filter(QStringLiteral("other versions: web, ")).size() == 1);
        }
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);
        QCOMPARE(m_controller->offerVerseSuggestions(kWebJohn317),
                 suggestionsOn ? VerseOffer::offered : VerseOffer::none);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
        if (!suggestionsOn) {
            QCOMPARE(offers.count(), 0);
            QVERIFY(m_controller->otherVersionsIndex().runs.isEmpty());
            // A whole verse of the detection translation still acts.
            QCOMPARE(m_controller->offerVerseSuggestions(kJohn316), VerseOffer::taken);
            QCOMPARE(m_fixture->engine()->live().cueIndex(), 1);
            return;
        }
        QCOMPARE(offers.count(), 1);
        const QList<VerseHit> hits = hitsOf(offers);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.at(0).book, QStringLiteral("John"));
        QCOMPARE(hits.at(0).chapter, 3);
        QCOMPARE(hits.at(0).verse, 17);
        QCOMPARE(hits.at(0).heardIn, QStringLiteral("WEB"));
        QCOMPARE(hits.at(0).text, kJohn317);
        QCOMPARE(hits.at(0).score, 1.0);
        QVERIFY(diagnostics().contains(
                QStringLiteral("John 3:17 -> read word for word in WEB, offered")));
    }

    void focusSong()
    {
        m_controller->start();
        m_controller->setFocus(DetectionController::Focus::song);
        QCOMPARE(m_controller->offerVerseSuggestions(kJohn316), VerseOffer::none);
        m_controller->setFocus(DetectionController::Focus::automatic);
        QCOMPARE(m_controller->offerVerseSuggestions(kJohn316), VerseOffer::taken);
    }

    // With the Bible tab on a licensed translation a hit carries its text when the chapter is
    // cached; otherwise the detection text, named, and the chapter is fetched for later.
    void screenTranslation_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("cached") << true;
        QTest::newRow("missing") << false;
    }

    void screenTranslation()
    {
        QFETCH(bool, cached);
        m_shell = std::make_unique<BibleService>();
        OnlineTranslation esv;
        esv.id = QStringLiteral("esv");
        esv.name = QStringLiteral("English Standard Version");
        esv.language = QStringLiteral("en");
        m_shell->setOnlineTranslations({esv});
        m_controller->setBibleSource([this] { return m_shell.get(); });
        QSettings().setValue(QStringLiteral("bible/place/translation"), QStringLiteral("ESV"));
        if (cached) {
            m_shell->verseCounts[QStringLiteral("esv")].insert(chapterKey("John", 3), 36);
            m_shell->verseTexts[QStringLiteral("esv")].insert(verseKey("John", 3, 16),
                                                             QStringLiteral("Licensed 16"));
        }
        QStringList fetched;
        m_controller->setChapterFetcher([&](BibleService *, const QString &translation,
                                            const QString &book, int chapter, QObject *,
                                            std::function<void()>) {
            fetched.append(QStringLiteral("%1 %2 %3").arg(translation, book).arg(chapter));
        });
        VerseHit hit;
        hit.book = QStringLiteral("John");
        hit.chapter = 3;
        hit.verse = 16;
        hit.text = kJohn316;
        const QList<VerseHit> shown = m_controller->inScreenTranslation({hit});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).text, cached ? QStringLiteral("Licensed 16") : kJohn316);
        QCOMPARE(shown.at(0).shownIn,
                 cached ? QString() : m_controller->bible().currentTranslation.toUpper());
        QCOMPARE(fetched, cached ? QStringList() : QStringList{"esv John 3"});
    }

    // A heard line with enough rare words, not read word for word, searches the verse texts;
    // a line sung while the room sings searches nothing.
    void keywordSearch_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("no sound heard") << int(AudioScene::idle);
        QTest::newRow("speech") << int(AudioScene::churchSpeech);
        QTest::newRow("singing") << int(AudioScene::worshipMusic);
    }

    void keywordSearch()
    {
        QFETCH(int, scene);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        if (scene != int(AudioScene::idle)) {
            transcriber->queueRoom(scene == int(AudioScene::churchSpeech));
            QTRY_COMPARE(int(m_controller->heardScene()), scene);
        }
        hear({QStringLiteral("he leads me beside still waters in green pastures")});
        QTRY_COMPARE(finals.count(), 1);
        if (scene == int(AudioScene::worshipMusic)) {
            QTest::qWait(200);
            QCOMPARE(offers.count(), 0);
        } else {
            QTRY_VERIFY(offers.count() >= 1);
            QVERIFY(findHit(hitsOf(offers), QStringLiteral("Psalms"), 23, 2));
        }
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
    }

    // A line of a few words suggests a verse only when the words it shares with it are not
    // all common: two shared words both uncommon, or three with one uncommon. "verse" is the
    // verse that must be suggested, or that must never be for an empty "suggested".
    void keywordSearchOfFewWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<bool>("suggested");
        QTest::newRow("three common words") << "yea though i live" << "Leviticus 25:35" << false;
        QTest::newRow("two words, one of them common")
                << "this is the story too far" << "Deuteronomy 12:21" << false;
        QTest::newRow("two common words") << "good morning church and oil" << "James 5:14"
                                          << false;
        QTest::newRow("three words, two uncommon")
                << "he was wounded for our transgressions" << "Isaiah 53:5" << true;
        QTest::newRow("two uncommon words") << "how greatly enrichest it" << "Psalms 65:9"
                                            << true;
        QTest::newRow("four words, one uncommon")
                << "come to me all ye who labour" << "Matthew 11:28" << true;
        QTest::newRow("a paraphrase") << "god loved the world so much he gave his only son"
                                      << "John 3:16" << true;
    }

    void keywordSearchOfFewWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, verse);
        QFETCH(bool, suggested);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        hear({line, QStringLiteral("thank you")});
        QTRY_COMPARE(finals.count(), 2);
        QStringList heard;
        for (const VerseHit &hit : hitsOf(offers))
            heard << QStringLiteral("%1 %2:%3").arg(hit.book).arg(hit.chapter).arg(hit.verse);
        QVERIFY2(heard.contains(verse) == suggested, qPrintable(heard.join(QStringLiteral(", "))));
    }

    // As heard in a service ("seconds|text", each that long after the one before): the line
    // searched last. "verse" must be suggested, or never for an empty "suggested"; no search
    // offers an empty list, which would take down the verses offered before.
    void keywordSearchSinglesOut_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<bool>("suggested");
        const QStringList upperRoom{"0|will meet in the upper room"};
        QTest::newRow("a phrase three verses hold") << upperRoom << "Luke 22:12" << false;
        QTest::newRow("a phrase three verses hold, the one holding more words")
                << upperRoom << "Mark 14:15" << false;
        // As heard in a notice of the piano service: "group" is in no verse, which leaves the
        // verses holding "upper room" without "will" under the floor.
        QTest::newRow("a phrase three verses hold, the others under the floor")
                << QStringList{"0|the group will meet in the upper room"} << "Mark 14:15" << false;
        // "upper chamber" is in 2 Kings 1:2, 2 Kings 23:12 and Acts; "his" tells no verse apart.
        QTest::newRow("a phrase several verses hold, with a word the index leaves out")
                << QStringList{"0|my friend sat in his upper chamber"} << "2 Kings 1:2" << false;
        QTest::newRow("two of its words apart, beside verses holding them side by side")
                << upperRoom << "Isaiah 7:3" << false;
        const QStringList hired{"0|eighty s. want of thy hired servants"};
        QTest::newRow("scattered words beside words in their order")
                << hired << "Judges 19:19" << false;
        QTest::newRow("words in their order beside scattered ones")
                << hired << "Luke 15:19" << true;
        const QString luke = QStringLiteral("0|our reading this morning is from luke chapter fifteen");
        QTest::newRow("another book than the context's, below the floor")
                << QStringList{luke, "20|and influence on and what means of people's lives"}
                << "Jeremiah 5:31" << false;
        QTest::newRow("three verses of other books holding the same words")
                << QStringList{luke, "20|and you one thing i think this will we what costs"}
                << "John 11:56" << false;
        // As heard in the first service's greeting: "the house of the lord" is held by many
        // verses, and "good" and "together" by many more than one in 200.
        QTest::newRow("a phrase many verses hold, and common words beside it")
                << QStringList{"0|good morning and dwell on it is so good to be together in the "
                               "house of the lord this morning"}
                << "Ezra 3:11" << false;
        // As heard in the piano service, a passage named before: "confess" and "sins" are in
        // Leviticus 16:21 as well, but only 1 John 1:9 holds the five words in their order.
        QTest::newRow("a verse's words in their order, its uncommon ones in another verse too")
                << QStringList{"0|romans five and it says",
                               "20|first on long time has that if we confess our sins"}
                << "1 John 1:9" << true;
        QTest::newRow("an offer, then a line that finds none")
                << QStringList{"0|he was wounded for our transgressions",
                               "5|the quarterly budget spreadsheet was emailed yesterday"}
                << "Isaiah 53:5" << true;
    }

    void keywordSearchSinglesOut()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, verse);
        QFETCH(bool, suggested);
        QSignalSpy offers(m_controller.get(), &DetectionController::verseSuggestions);
        test::hearTimed(*m_controller, m_clock, lines);
        QStringList heard;
        for (const QList<QVariant> &args : std::as_const(offers)) {
            const QList<VerseHit> hits = args.at(0).value<QList<VerseHit>>();
            QVERIFY(!hits.isEmpty());
            for (const VerseHit &hit : hits)
                heard << QStringLiteral("%1 %2:%3").arg(hit.book).arg(hit.chapter).arg(hit.verse);
        }
        QVERIFY2(heard.contains(verse) == suggested, qPrintable(heard.join(QStringLiteral(", "))));
    }

    void queryWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("numbers and stop words") << "John 3 16 and the Lord said"
                                                << QStringList{"john", "lord", "said"};
        QTest::newRow("a stop word and a letter") << "it's" << QStringList();
        QTest::newRow("spoken number") << "sixteen loved" << QStringList{"loved"};
        QTest::newRow("punctuation") << "(Jesus) wept." << QStringList{"jesus", "wept"};
        QTest::newRow("empty") << "" << QStringList();
    }

    void queryWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList got(verseQueryWords(text).cbegin(), verseQueryWords(text).cend());
        std::sort(got.begin(), got.end());
        std::sort(words.begin(), words.end());
        QCOMPARE(got, words);
        QCOMPARE(verseQueryStopWords().size(), 79);
    }

    // The indexes are built once per detection translation.
    void secondStartBuildsNothing()
    {
        m_controller->start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->otherVersionsIndex().runs.isEmpty(), 20000);
        // The two indexes come from workers of their own, in either order: taken in as the
        // first reader takes them.
        m_controller->ensureVerseIndexes();
        const QStringList first = logTexts();
        QCOMPARE(first.filter(QStringLiteral("verse index: 31102 verses of kjv")).size(), 1);
        QCOMPARE(first.filter(QStringLiteral("word-for-word index: ")).size(), 1);
        m_controller->stop();
        m_controller->start();
        QTest::qWait(50);
        const QStringList second = logTexts().mid(first.size());
        QVERIFY(second.filter(QStringLiteral("verse index:")).isEmpty());
        QVERIFY(second.filter(QStringLiteral("word-for-word index:")).isEmpty());
        QVERIFY(second.filter(QStringLiteral("other versions:")).isEmpty());
    }

private:
    void hear(const QStringList &lines)
    {
        if (!m_controller->isListening())
            m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        for (const QString &line : lines)
            transcriber->queueLine(line);
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    std::unique_ptr<BibleService> m_shell;
};

QTEST_GUILESS_MAIN(TestVerseSuggestions)
#include "tst_versesuggestions.moc"
