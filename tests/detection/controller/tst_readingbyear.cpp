// A reading heard as the room hears it: teen and ty numbers swapped by the recogniser, a
// numbered book heard without its number, and a passage known from its words alone when its
// announcement was lost. Lines come through the scripted back-end; the full KJV is the
// detection translation and the full WEB another local one.

#include "bible/bibleservice.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/controller/scripturecuelookup.h"
#include "detectionlogtexts.h"
#include "songcues.h"
#include "speech/audiosceneclassifier.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testbibles.h"
#include "testtranscriber.h"
#include "timedlines.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace qiv;
using qiv::test::logTexts;

class TestReadingByEar : public QObject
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
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        engine->live().goLive(0, 0);
    }

    void cleanup()
    {
        m_controller.reset();
        m_fixture.reset();
    }

    // A chapter or verse beyond the book or chapter is read with its teen and ty swapped when
    // exactly one reading fits; a reading that fits as heard stands. "live" is the live cue's
    // title after the lines, in follow mode with heard verses sent to Program.
    void teenTyTwins_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("live");
        // As heard in the service: John 3 has 36 verses.
        QTest::newRow("a range, both numbers")
                << QStringList{"0|our enemies round john chapter three verses sixty to eighty"}
                << "John 3:16-18";
        QTest::newRow("the end of a range")
                << QStringList{"0|john chapter three verses sixteen to eighty"} << "John 3:16-18";
        QTest::newRow("a verse") << QStringList{"0|john chapter three verse sixty"} << "John 3:16";
        QTest::newRow("a chapter")
                << QStringList{"0|turn to john chapter sixty verse three"} << "John 16:3";
        // John 16:30 fits too, but with both numbers swapped.
        QTest::newRow("the fewest swaps")
                << QStringList{"0|john chapter sixty verse thirteen"} << "John 16:13";
        QTest::newRow("a verse said after its chapter")
                << QStringList{"0|our reading is from john chapter three", "2|verse sixty"}
                << "John 3:16";
        // Isaiah 14:31 fits as well: what was heard stands.
        QTest::newRow("fits as heard")
                << QStringList{"0|isaiah chapter forty verse thirty one"} << "Isaiah 40:31";
        // Psalm 18:40 and Psalm 80:14 both fit with one swap.
        QTest::newRow("two readings fit") << QStringList{"0|psalm eighty verse forty"} << "Welcome";
        // Romans has 16 chapters: seventy does not fit either.
        QTest::newRow("neither fits")
                << QStringList{"0|romans chapter seventeen verse three"} << "Welcome";
        QTest::newRow("neither fits in the chapter")
                << QStringList{"0|psalm one hundred verse fifty"} << "Welcome";
    }

    void teenTyTwins()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, live);
        m_controller->setFollowMode(follow::follow);
        hearTimed(lines);
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
    }

    // A numbered book heard without its number: the one book of the name with that chapter
    // and verse is taken; where several are, the first is offered until the words read
    // decide. So is a reference whose ninety may have been twenty, when both fit. "offered" is the suggestion pending after the first line, "live" the live cue
    // after all of them.
    void decidedByTheWordsRead_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("live");
        // 2 Corinthians has a 13:4 too; the reader's words give the first.
        QTest::newRow("as heard in the service")
                << QStringList{"0|in another way and verse corinthians thirteen verse four",
                               "3|charity suffereth long and is kind"}
                << "1 Corinthians 13:4"
                << "1 Corinthians 13:4";
        QTest::newRow("the second book's words, one dropped")
                << QStringList{"0|timothy four verse two",
                               "3|preach the word be instant in season out of season"}
                << "1 Timothy 4:2"
                << "2 Timothy 4:2";
        QTest::newRow("the words never read")
                << QStringList{"0|in another way and verse corinthians thirteen verse four",
                               "3|and so we come to the heart of it", "40|charity suffereth long"}
                << "1 Corinthians 13:4"
                << "Welcome";
        // 2 Corinthians has 13 chapters.
        QTest::newRow("one book has the chapter")
                << QStringList{"0|verse corinthians sixteen verse thirteen"} << QString()
                << "1 Corinthians 16:13";
        QTest::newRow("neither has it")
                << QStringList{"0|verse kings forty verse one"} << QString() << "Welcome";
        QTest::newRow("its number heard as the first")
                << QStringList{"0|the first corinthians thirteen verse four"} << QString()
                << "1 Corinthians 13:4";
        // As heard in the service: Psalm 93 has five verses, so 93:1-4 fits as well.
        QTest::newRow("twenty heard as ninety")
                << QStringList{"0|our reading this morning is from psalm ninety three verses one "
                               "to four",
                               "4|the lord is my shepherd i shall not want"}
                << "Psalms 93:1-4"
                << "Psalms 23:1-4";
        // A twenty heard stands: the recogniser gives ninety for twenty, not twenty for ninety.
        QTest::newRow("twenty heard as said")
                << QStringList{"0|psalm twenty three verses one to four"} << QString()
                << "Psalms 23:1-4";
        QTest::newRow("ninety said and read")
                << QStringList{"0|psalm ninety one verse one",
                               "4|he that dwelleth in the secret place of the most high"}
                << "Psalms 91:1"
                << "Psalms 91:1";
        QTest::newRow("ninety never read")
                << QStringList{"0|psalm ninety one verse one",
                               "4|and so we come to the heart of it"}
                << "Psalms 91:1"
                << "Welcome";
        // Only the chapter heard: its reading is followed from the verse being read.
        QTest::newRow("a chapter, twenty heard as ninety")
                << QStringList{"0|our reading is from psalm ninety three",
                               "4|the lord is my shepherd i shall not want"}
                << QString() << "Psalms 23:1-6";
        // Romans 8 has 39 verses: the twenty stands.
        QTest::newRow("the twin does not fit")
                << QStringList{"0|romans eight twenty eight"} << QString() << "Romans 8:28";
        // As heard in the service: the verse lost, the words said with the chapter are one
        // verse's alone ("blessed are the" begins eight verses of Matthew 5).
        QTest::newRow("a verse lost, its words said")
                << QStringList{"0|jesus said in matthew five minute blessed are the peacemakers"}
                << "Matthew 5:9"
                << "Welcome";
        QTest::newRow("a verse lost, words many verses hold")
                << QStringList{"0|jesus said in matthew five minute blessed are the"} << QString()
                << "Welcome";
    }

    void decidedByTheWordsRead()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, offered);
        QFETCH(QString, live);
        m_controller->setFollowMode(follow::follow);
        RevozoruvEngine *engine = m_fixture->engine();
        hearTimed(lines.mid(0, 1));
        const std::optional<DetectionSuggestion> pending = m_controller->currentSuggestion();
        QCOMPARE(pending ? pending->text : QString(), offered);
        if (!offered.isEmpty())
            QCOMPARE(engine->live().cueIndex(), 0);
        hearTimed(lines.mid(1));
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
    }

    // A passage read aloud whose announcement was lost is put up from its words alone once a
    // second stretch of words is found in one verse only of it or of the verse before, and is
    // then followed verse by verse. Words heard once go no further than an offer. "live" is
    // the live cue's title and "slide" its slide after the lines.
    void readingFromItsWords_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("live");
        QTest::addColumn<int>("slide");
        const follow::Mode followMode = follow::follow;
        // As heard in the service: the announcement lost, most of the reading heard exactly.
        // As heard under the chord: the scene turned to speech late, verse 16 heard in
        // pieces that John 3:15 holds too, verse 17 heard nearly whole.
        QTest::newRow("first words shared with the verse before")
                << followMode
                << QStringList{"0|and my god said let her whelps and he gave his family that "
                               "action son",
                               "1|and whosoever believeth",
                               "2|in him should not perish that hath everlasting life",
                               "4|like that sent not his son into the world to condemn the world"}
                << "John 3:17-36" << 0;
        QTest::newRow("then followed")
                << followMode
                << QStringList{"0|and whosoever believeth",
                               "2|in him should not perish that hath everlasting life",
                               "4|like that sent not his son into the world to condemn the world",
                               "1|but that dwelt", "1|and might be saved",
                               "3|he that believeth on him is not consent"}
                << "John 3:17-36" << 1;
        // The verse read whole after words of the verse before: the reading, not the verse.
        QTest::newRow("a whole verse after words of the one before")
                << followMode
                << QStringList{"0|whosoever believeth in him should not perish",
                               "4|for god sent not his son into the world to condemn the world "
                               "but that the world through him might be saved"}
                << "John 3:17-36" << 1;
        // As heard in the piano service, its announcement lost: a verse offered from a few of its
        // words, then words that only the verse after it holds.
        QTest::newRow("a verse offered from its words, then the next verse's own")
                << followMode
                << QStringList{"0|and he sent him", "2|to his feet swine",
                               "5|and they would fain have to his belly what costs",
                               "1|that's land", "3|and i didn't to him",
                               "4|and when you hit him so", "0|said",
                               "4|how many hired servants and offers right now"}
                << "Luke 15:17-32" << 0;
        QTest::newRow("the verse offered long before")
                << followMode
                << QStringList{"0|and they would fain have to his belly what costs",
                               "25|how many hired servants and offers right now"}
                << "Welcome" << 0;
        // As heard in a hall: the chapter announced, its verses lost ("this is for" is only
        // Acts 27:34's); then words that only a verse of it holds.
        const QStringList chapterOnly{"0|our entertainment news from psalms sixty five verse is "
                                      "like them",
                                      "3|oh this is for an waters that", "2|just lot water"};
        QTest::newRow("its chapter announced, its verses lost")
                << followMode << chapterOnly + QStringList{"4|thou waterest the ridges thereof"}
                << "Psalms 65:10-13" << 0;
        // "greatly enrichest it": three words that no verse but Psalms 65:9 holds.
        QTest::newRow("three words only a verse of it holds")
                << followMode
                << chapterOnly.mid(0, 2) + QStringList{"2|how greatly enrichest it"}
                << "Psalms 65:9-13" << 0;
        QTest::newRow("three words many verses hold")
                << followMode << chapterOnly + QStringList{"2|by the river of"} << "Welcome" << 0;
        QTest::newRow("words of another chapter after it")
                << followMode << chapterOnly + QStringList{"4|the lord is my shepherd i shall"}
                << "Welcome" << 0;
        QTest::newRow("long after its chapter was announced")
                << followMode << chapterOnly + QStringList{"30|thou waterest the ridges thereof"}
                << "Welcome" << 0;
        QTest::newRow("three words, long after")
                << followMode << chapterOnly + QStringList{"30|how greatly enrichest it"}
                << "Welcome" << 0;
        // Words of other verses before a sermon's quotation carry nothing on.
        QTest::newRow("a phrase after other words")
                << followMode
                << QStringList{"0|and the lord spake unto moses saying",
                               "4|you see god so loved the world that we should love each other"}
                << "Welcome" << 0;
        QTest::newRow("as heard in the service")
                << followMode
                << QStringList{"0|our enemies round in the gospel", "3|for god so loved the world",
                               "4|and and the son to the world to come the world",
                               "4|but that the world through him might be saved",
                               "4|he that believeth on him is not condemned"}
                << "John 3:17-36" << 1;
        // KJV wording with words dropped and changed: the second line's words stand in verse 15
        // as well, so the third carries the first on.
        QTest::newRow("kjv, words dropped and changed")
                << followMode
                << QStringList{"0|for god so loved the world that he give his only son",
                               "4|that whosoever believe in him should not perish but have "
                               "ever lasting life",
                               "4|for god sent not his son into the world to condemn"}
                << "John 3:17-36" << 0;
        // WEB wording: a famous verse in another translation's words still counts.
        QTest::newRow("web wording") << followMode
                                     << QStringList{"0|for god so loved the world",
                                                    "4|he who believes in him is not judged"}
                                     << "John 3:18-36" << 0;
        QTest::newRow("offered in suggest mode")
                << follow::suggest
                << QStringList{"0|for god so loved the world", "4|but that the world through "
                                                               "him might be saved"}
                << "Welcome" << 0;
        // A famous phrase used once in a sermon: offered at most.
        QTest::newRow("a phrase in a sermon")
                << followMode
                << QStringList{"0|you see god so loved the world that we should love each other",
                               "5|and that is what we are called to do this week"}
                << "Welcome" << 0;
        // The recogniser's short lines: a stretch is looked for over a line and the one before.
        // A sermon's phrase given in two lines is still said once.
        QTest::newRow("a phrase in a sermon, in short lines")
                << followMode
                << QStringList{"0|for god so loved the", "1|world that he gave his",
                               "1|and that is why we love",
                               "5|and that is what we are called to do"}
                << "Welcome" << 0;
        // A verse read whole in short lines goes up; the next one's first words go on with it.
        QTest::newRow("a reading in short lines")
                << followMode
                << QStringList{"0|for god so loved", "1|the world that he gave",
                               "1|his only begotten son that", "1|whosoever believeth in him",
                               "1|should not perish but have", "1|everlasting life",
                               "1|for god sent not his", "1|son into the world"}
                << "John 3:17-36" << 0;
        QTest::newRow("the next verse in short lines")
                << followMode
                << QStringList{"0|and whosoever believeth", "1|in him should not",
                               "1|perish that hath", "1|everlasting life", "1|for god sent",
                               "1|not his son into", "1|the world to condemn"}
                << "John 3:17-36" << 0;
        // The first verse heard in pieces, its announcement lost: a stretch only it holds,
        // then its end with more of its words. Read to its end, that verse is up: a verse
        // quoted is heard so too, and a reading goes on once the next verse's words come.
        QTest::newRow("a first verse in pieces, to its end")
                << followMode
                << QStringList{"0|i've got selah her whelps that he gave his family that action "
                               "son",
                               "1|and whosoever believeth",
                               "3|and then should not perish that hath everlasting life"}
                << "John 3:16-36" << 0;
        // Not to its end: a sermon's sentence may hold the same pieces.
        QTest::newRow("in pieces, not to its end")
                << followMode
                << QStringList{"0|i've got selah her whelps that he gave his family that action "
                               "son",
                               "1|and whosoever believeth", "3|and then should not perish that"}
                << "Welcome" << 0;
        QTest::newRow("in pieces, a sermon's sentence between")
                << followMode
                << QStringList{"0|i've got selah her whelps that he gave his family that action "
                               "son",
                               "1|and that is the heart of it",
                               "3|and then should not perish that hath everlasting life"}
                << "Welcome" << 0;
        QTest::newRow("a sermon's sentence in pieces")
                << followMode
                << QStringList{"0|and that he gave his life for us", "2|so that we should not perish"}
                << "Welcome" << 0;
        // Its end said again with the first stretch: the same saying going on.
        QTest::newRow("the stretch said again with the end")
                << followMode
                << QStringList{"0|he gave his only begotten son", "3|he gave his only begotten son"
                               " and have everlasting life"}
                << "Welcome" << 0;
        QTest::newRow("the end too long after")
                << followMode
                << QStringList{"0|i've got selah her whelps that he gave his family that action "
                               "son",
                               "25|and then should not perish that hath everlasting life"}
                << "Welcome" << 0;
        // The same words heard twice are one stretch.
        QTest::newRow("the phrase said again")
                << followMode
                << QStringList{"0|god so loved the world that we should love",
                               "4|god so loved the world"}
                << "Welcome" << 0;
        // The words of a verse long after the first ones do not carry them on.
        QTest::newRow("too long after")
                << followMode
                << QStringList{"0|for god so loved the world",
                               "30|but that the world through him might be saved"}
                << "Welcome" << 0;
    }

    void readingFromItsWords()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(QStringList, lines);
        QFETCH(QString, live);
        QFETCH(int, slide);
        m_controller->setFollowMode(mode);
        m_controller->start();
        // WEB is among the other local translations.
        QTRY_VERIFY(logTexts().filter(QStringLiteral("other versions: web")).size() == 1);
        hearTimed(lines);
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        QCOMPARE(engine->live().slideIndex(), slide);
        if (mode == follow::suggest) {
            const std::optional<DetectionSuggestion> pending = m_controller->currentSuggestion();
            QVERIFY(pending);
            QCOMPARE(pending->text, QStringLiteral("John 3:17-36"));
        }
    }

    // The reading under the chord as the built-in recogniser heard it in every run, running
    // lines ("~") and ended lines at their times: its announcement lost, verse 16 garbled but
    // for a few words, read to its end. "on screen" holds the live cue and slide at given times.
    void readingUnderTheChordAsHeard_data()
    {
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QStringList>("onScreen");
        const QStringList heard = readingUnderTheChord();
        QTest::newRow("as heard") << heard
                                  << QStringList{"218.5|Welcome/0", "219.1|John 3:16-36/0", "221.2|John 3:16-36/1",
                                                 "225.3|John 3:16-36/1", "226.4|John 3:16-36/2",
                                                 "235.6|John 3:16-36/2"};
        // Verse 16's end lost: the reading goes up with verse 17, as its words are heard.
        QStringList endLost = heard;
        endLost.replace(endLost.indexOf("218.6|and then should not perish that hath everlasting "
                                        "life"),
                        "218.6|and then should not perish that hath ever");
        QTest::newRow("its first verse's end lost")
                << endLost
                << QStringList{"221.0|Welcome/0", "221.3|John 3:17-36/0", "226.4|John 3:17-36/1",
                               "235.6|John 3:17-36/1"};
    }

    void readingUnderTheChordAsHeard()
    {
        QFETCH(QStringList, heard);
        QFETCH(QStringList, onScreen);
        m_controller->setFollowMode(follow::follow);
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        QSignalSpy partials(m_controller.get(), &DetectionController::transcriptPartial);
        const QDateTime start = m_clock.wallNow();
        RevozoruvEngine *engine = m_fixture->engine();
        const auto shown = [engine] {
            return QStringLiteral("%1/%2")
                    .arg(engine->runningOrder().cues().at(engine->live().cueIndex()).title)
                    .arg(engine->live().slideIndex());
        };
        const auto at = [](const QString &entry) {
            return qint64(entry.section(QLatin1Char('|'), 0, 0).toDouble() * 1000);
        };
        qsizetype check = 0;
        for (const QString &entry : heard) {
            // What is on screen just before this line is heard.
            for (; check < onScreen.size() && at(onScreen.at(check)) < at(entry); ++check) {
                const QString want = onScreen.at(check).section(QLatin1Char('|'), 1);
                QVERIFY2(shown() == want,
                         qPrintable(QStringLiteral("%1 on screen at %2, not %3")
                                            .arg(shown(), onScreen.at(check).section('|', 0, 0),
                                                 want)));
            }
            m_clock.setWallNow(start.addMSecs(at(entry)));
            const QString text = entry.section(QLatin1Char('|'), 1);
            if (text.startsWith(QLatin1Char('~'))) {
                const qsizetype before = partials.count();
                transcriber->queuePartial(text.mid(1));
                QTRY_COMPARE(partials.count(), before + 1);
            } else {
                const qsizetype before = finals.count();
                transcriber->queueLine(text);
                QTRY_COMPARE(finals.count(), before + 1);
            }
        }
        for (; check < onScreen.size(); ++check)
            QCOMPARE(shown(), onScreen.at(check).section('|', 1));
    }

    // A recogniser whose lines come seconds late: the running line of the next verse puts the
    // reading up before its line is ended, in follow mode. "live" is the live cue's title after
    // the running line.
    void readingUpOnTheRunningLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("live");
        // As heard under the chord: verse 16 garbled, its clear half shared with 3:15, its end
        // lost.
        const QStringList underChord{
                "0|and my god selah a while that he gave his family that action son",
                "2|and whosoever believeth", "2|in him should not perish that hath"};
        QTest::newRow("under the chord, as heard")
                << underChord << "five that sent not his son into the" << "John 3:17-36";
        QTest::newRow("too few words of the next verse")
                << underChord << "five that sent not" << "Welcome";
        // One verse read whole went up by itself; the reader goes on.
        const QStringList firstVerse{"0|the lord is my shepherd i shall not want"};
        QTest::newRow("after the one verse on Program")
                << firstVerse << "he maketh me to lie down" << "Psalms 23:2-6";
        QTest::newRow("four words after the one verse")
                << firstVerse << "he maketh me to" << "Psalms 23:1";
        // Words of a verse said once, then of the verse after: the reading goes on.
        QTest::newRow("a phrase, then the next verse")
                << QStringList{"0|for god so loved the world that he gave"}
                << "for god sent not his son into the world" << "John 3:17-36";
        // A passage announced to its end is not read on past it.
        QTest::newRow("past an announced passage")
                << QStringList{"0|our reading is from john chapter three verses sixteen to "
                               "eighteen"}
                << "and this is the condemnation that light is come" << "John 3:16-18";
    }

    void readingUpOnTheRunningLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, running);
        QFETCH(QString, live);
        m_controller->setFollowMode(follow::follow);
        hearTimed(lines);
        QSignalSpy partials(m_controller.get(), &DetectionController::transcriptPartial);
        m_clock.setWallNow(m_clock.wallNow().addSecs(2));
        static_cast<test::TestTranscriber *>(m_controller->transcriber())->queuePartial(running);
        QTRY_COMPARE(partials.count(), 1);
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
    }

    // A passage on Program followed as the reader goes on: the next verse goes up while its
    // first words are heard, before the line that holds them ends, or at the end of the verse
    // on screen. The lines put the passage up; the running lines grow a second apart (one
    // beginning "|" is the line ended). "slide" is the live slide after them, counted from the
    // one the lines left on screen.
    void nextVerseOnItsFirstWords_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("live");
        QTest::addColumn<int>("slide");
        // As heard in the service: Psalm 23:3 read, the reader going on to verse 4.
        const QStringList verse3{"0|our reading this morning is from psalm twenty three",
                                 "2|he restoreth my soul he leadeth me in the paths of "
                                 "righteousness"};
        QTest::newRow("its first three words, one changed after them")
                << verse3 << QStringList{"yea", "yea though i", "yea though i live"}
                << "Psalms 23:3-6" << 1;
        QTest::newRow("its first two words only")
                << verse3 << QStringList{"yea", "yea though"} << "Psalms 23:3-6" << 0;
        QTest::newRow("two runs of it after a misheard opening")
                << verse3 << QStringList{"for", "through the bow", "through the valley of"}
                << "Psalms 23:3-6" << 1;
        // The end of the verse on screen with its possessive lost ("name's sake").
        QTest::newRow("the verse on screen ends, a word's s lost")
                << verse3 << QStringList{"or his", "or his name", "or his name say"}
                << "Psalms 23:3-6" << 1;
        QTest::newRow("the verse on screen not yet ended")
                << verse3 << QStringList{"or his", "or his name"} << "Psalms 23:3-6" << 0;
        // The reader reads from the World English Bible; KJV is the detection translation.
        QTest::newRow("web wording")
                << verse3
                << QStringList{"even", "even though i", "even though i walk through the"}
                << "Psalms 23:3-6" << 1;
        // Psalm 136:2 opens with the words of 136:1: they are the verse on screen read on.
        // Psalm 136:3 opens with the words of 136:2: they are the verse on screen read on.
        const QStringList psalm136{"0|our reading is from psalm one hundred and thirty six"};
        const QStringList verse2{"o give thanks unto the god of gods",
                                 "|o give thanks unto the god of gods"};
        QTest::newRow("an opening the verse on screen holds too")
                << psalm136
                << verse2 + QStringList{"o give", "o give thanks", "o give thanks unto the"}
                << "Psalms 136:2-26" << 0;
        QTest::newRow("the verse after it begun")
                << psalm136
                << verse2
                           + QStringList{"o give thanks to the",
                                         "o give thanks to the lord of lords"}
                << "Psalms 136:2-26" << 1;
        // The announcement's chapter lost, its verses heard: the first of them read.
        const QStringList rangeOnly{"0|that is why it's themselves with thee",
                                    "1|verses one to four"};
        // The reading ends where the range heard said.
        QTest::newRow("verses announced, their chapter lost")
                << rangeOnly << QStringList{"the lord is", "the lord is my shepherd"}
                << "Psalms 23:1-4" << 0;
        QTest::newRow("then on at the verse's end")
                << rangeOnly
                << QStringList{"the lord is my shepherd", "|the lord is my shepherd", "i shall not",
                               "i shall not lie"}
                << "Psalms 23:1-4" << 1;
        QTest::newRow("verses announced as their ty twins")
                << QStringList{"0|our enemies round in the gospel versus sixty to eighty"}
                << QStringList{"for god so loved", "for god so loved the world"}
                << "John 3:16-18" << 0;
        QTest::newRow("a later verse of the range")
                << QStringList{"0|when john john green", "1|versus sixteen to eighteen",
                               "8|has however believe that in hand should not perish"}
                << QStringList{"for god sent not his", "for god sent not his son into the world"}
                << "John 3:17-18" << 0;
        QTest::newRow("a verse outside the range")
                << QStringList{"0|verses three to four"}
                << QStringList{"he maketh me to lie down in green pastures"} << "Welcome" << 0;
        QTest::newRow("no verses announced")
                << QStringList{"0|that is why it's themselves with thee"}
                << QStringList{"the lord is", "the lord is my shepherd"} << "Welcome" << 0;
        // A sermon sentence quoting a famous verse, long after a range was named.
        QTest::newRow("a sermon sentence long after a range")
                << QStringList{"0|verses one to four", "30|and that is why i say to you"}
                << QStringList{"the lord is my shepherd and he cares"} << "Welcome" << 0;
    }

    void nextVerseOnItsFirstWords()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, running);
        QFETCH(QString, live);
        QFETCH(int, slide);
        m_controller->setFollowMode(follow::follow);
        hearTimed(lines);
        RevozoruvEngine *engine = m_fixture->engine();
        const int shownBefore = engine->live().slideIndex();
        QSignalSpy partials(m_controller.get(), &DetectionController::transcriptPartial);
        // What is live as the running words are passed on: they have been acted on by then.
        QString liveAtPartial;
        int slideAtPartial = -1;
        QObject watching;
        connect(m_controller.get(), &DetectionController::transcriptPartial, &watching, [&] {
            liveAtPartial = engine->runningOrder().cues().at(engine->live().cueIndex()).title;
            slideAtPartial = engine->live().slideIndex();
        });
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        for (const QString &words : running) {
            if (words.startsWith(QLatin1Char('|'))) {
                hearTimed({QStringLiteral("0") + words});
                continue;
            }
            m_clock.setWallNow(m_clock.wallNow().addSecs(1));
            const qsizetype before = partials.count();
            transcriber->queuePartial(words);
            QTRY_COMPARE(partials.count(), before + 1);
        }
        const int slideAfter = live == QLatin1String("Welcome") ? 0 : shownBefore + slide;
        if (!running.last().startsWith(QLatin1Char('|'))) {
            QCOMPARE(liveAtPartial, live);
            QCOMPARE(slideAtPartial, slideAfter);
        }
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, live);
        QCOMPARE(engine->live().slideIndex(), slideAfter);
    }

    void steadySecondsWhileReading_data()
    {
        QTest::addColumn<int>("pause"); // seconds from the reading's last step to the steady ones
        QTest::addColumn<bool>("held");
        QTest::newRow("while the verse is read") << 1 << true;
        QTest::newRow("once the reading has stopped") << 10 << false;
    }

    // Seconds of a reverberant hall as steady as singing while the verse on Program is being
    // read word for word: the room is still speaking and the reading is followed on; the first
    // line that is not the reading lets the turn to music stand. Long after the reading's last
    // step, the turn stands at once.
    void steadySecondsWhileReading()
    {
        QFETCH(int, pause);
        QFETCH(bool, held);
        readFirstVerseOfJohn3();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title,
                 QStringLiteral("John 3:16-18"));
        QCOMPARE(engine->live().slideIndex(), 1);

        m_clock.setWallNow(m_clock.wallNow().addSecs(pause));
        const qsizetype mark = logTexts().size();
        transcriber->queueRoom(false);
        if (!held) {
            QTRY_COMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
            return;
        }
        QTRY_VERIFY(test::logTextsSince(mark).join(QLatin1Char('\n')).contains(
                QLatin1String("held until a line is not the reading")));
        QCOMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        hearTimed({QStringLiteral("2|for god sent not his son into the world to condemn the world"),
                   QStringLiteral("1|one"),
                   QStringLiteral("2|but that the world through him might be saved")});
        QCOMPARE(engine->live().slideIndex(), 2);
        QCOMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        hearTimed({QStringLiteral("3|let us stand and sing our closing hymn")});
        QCOMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
    }

    void readingUnderTheSongGrammar_data()
    {
        QTest::addColumn<int>("pause"); // seconds from the reading's last step to the steady ones
        QTest::addColumn<QString>("free"); // the free model's line beside the grammar's
        QTest::addColumn<int>("slide");
        QTest::addColumn<bool>("speech"); // the room heard as speaking after the line
        const QString verse17 = QStringLiteral("for god sent not his son into the world to condemn the world "
                                               "but that the world through him might be saved");
        QTest::newRow("the turn held, the reading read on") << 1 << verse17 << 2 << true;
        QTest::newRow("heard as music, the reading read on") << 10 << verse17 << 2 << true;
        QTest::newRow("the room sings")
                << 1 << QStringLiteral("when peace like a river attendeth my way and") << 1 << false;
    }

    // The room heard as music while the verse on Program is read on (a reverberant hall): the
    // recogniser gives the song's words through its grammar and, beside it, the free model's
    // words of the same audio. The grammar's words are no line of the reading and end nothing;
    // the free model's reading of the next verse steps it and the room is heard speaking
    // again. Where the free model hears no reading, the turn to music stands.
    void readingUnderTheSongGrammar()
    {
        QFETCH(int, pause);
        QFETCH(QString, free);
        QFETCH(int, slide);
        QFETCH(bool, speech);
        m_controller->setFollowMode(follow::follow);
        readFirstVerseOfJohn3();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->live().slideIndex(), 1);
        m_clock.setWallNow(m_clock.wallNow().addSecs(pause));
        transcriber->queueRoom(false);
        if (pause > 5)
            QTRY_COMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
        else
            QTRY_VERIFY(m_controller->heardScene() == AudioScene::churchSpeech
                        && logTexts().join(QLatin1Char('\n')).contains(
                                QLatin1String("held until a line is not the reading")));
        LineTiming timing;
        timing.start = 40;
        timing.end = 44;
        timing.constrained = true;
        timing.acousticPerFrame = -50000;
        LineTiming freeTiming = timing;
        freeTiming.constrained = false;
        freeTiming.acousticPerFrame = -40000;
        m_clock.setWallNow(m_clock.wallNow().addSecs(2));
        Q_EMIT transcriber->finalTiming(timing);
        Q_EMIT transcriber->finalText(QStringLiteral("tongue on his love sweetest and infant"));
        Q_EMIT transcriber->freeHeard(free, freeTiming, true);
        QCOMPARE(engine->live().slideIndex(), slide);
        QCOMPARE(m_controller->heardScene(),
                 speech ? AudioScene::churchSpeech : AudioScene::worshipMusic);
    }

    // A psalm announced by its chapter and read by voices together while the first hymn is up,
    // heard as music: the song's grammar gives a hymn's words over it, the free model the
    // psalm's. "secondsAfter" from the
    // announcement to the first line; "shown" on Program after each line.
    void announcedChapterReadUnderTheSongGrammar_data()
    {
        QTest::addColumn<int>("secondsAfter");
        QTest::addColumn<QStringList>("free");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("songUp"); // else the Welcome slide
        // As the free model heard the piano service's psalm.
        QTest::newRow("read together")
                << 4 << QStringList{"make a joyful noise", "and to go all ye lands"}
                << QStringList{"Psalms 100:1", "Psalms 100:2"} << true;
        QTest::newRow("no song up")
                << 4 << QStringList{"make a joyful noise", "and to go all ye lands"}
                << QStringList{"Welcome", "Welcome"} << false;
        QTest::newRow("announced long before")
                << 40 << QStringList{"make a joyful noise", "and to go all ye lands"}
                << QStringList{"Immortal", "Immortal"} << true;
        QTest::newRow("a hymn sung after it")
                << 4 << QStringList{"immortal invisible god only wise", "in light inaccessible"}
                << QStringList{"Immortal", "Immortal"} << true;
        // Two runs of its last verse: too few to begin the reading past its first verse.
        QTest::newRow("a few words of a later verse")
                << 4 << QStringList{"the lord is good"} << QStringList{"Immortal"} << true;
    }

    void announcedChapterReadUnderTheSongGrammar()
    {
        QFETCH(int, secondsAfter);
        QFETCH(QStringList, free);
        QFETCH(QStringList, shown);
        QFETCH(bool, songUp);
        // The first hymn made ready.
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Immortal"), 2, CueKind::song));
        if (songUp)
            engine->live().goLive(int(engine->runningOrder().cues().size()) - 1, 0);
        m_controller->setFollowMode(follow::follow);
        m_controller->start();
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        transcriber->queueRoom(true);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        hearTimed({QStringLiteral("0|let us stand and read responsively from psalm one hundred")});
        transcriber->queueRoom(false);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
        m_clock.setWallNow(m_clock.wallNow().addSecs(secondsAfter - 4));
        double at = 40;
        for (qsizetype i = 0; i < free.size(); ++i) {
            LineTiming timing;
            timing.start = at;
            timing.end = at + 3;
            timing.constrained = true;
            timing.acousticPerFrame = -50000;
            LineTiming freeTiming = timing;
            freeTiming.constrained = false;
            freeTiming.acousticPerFrame = -40000;
            at += 4;
            m_clock.setWallNow(m_clock.wallNow().addSecs(4));
            Q_EMIT transcriber->finalTiming(timing);
            Q_EMIT transcriber->finalText(QStringLiteral("wanting nor thou rulest in might"));
            Q_EMIT transcriber->freeHeard(free.at(i), freeTiming, true);
            QCOMPARE(onProgram(), shown.at(i));
        }
    }

    // A second service as the room heard it: a reading followed to the verse where the reader
    // stops, a verse named alone read against the passage on screen, a verse quoted in a
    // sermon, and sentences that name no verse. "on screen" is the live cue's verse after the
    // lines ("Welcome" when the live cue shows none); "never offered" a reference that is not
    // offered or suggested on the way. Follow mode, heard verses sent to Program.
    void secondServiceAsHeard_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("onScreen");
        QTest::addColumn<QString>("neverOffered");
        const QStringList luke11to14 = lukeElevenToFourteen();
        const QStringList sermon{"4|now what does this tell us about the heart of god",
                                 "5|the son had wasted everything he had been given",
                                 "5|and yet the story does not end in the far country",
                                 "6|there is always a way back home"};
        // "Our reading tonight is from Psalm sixty five, verses nine to eleven" heard without
        // its "reading" or its range: the verse found from its words may be a quote, yet the
        // next verse's own words after it are the reader going on (a reverberant hall).
        QTest::newRow("the announcement half heard, the next verse's own words")
                << QStringList{"0|power at is wrong psalms sixty five persons neither eleven",
                               "3|oh this is the earth and more interested",
                               "2|how greatly enrichest it", "1|river of god", "2|just lot water",
                               "4|thou waterest the jews thou", "2|thou settlest the things thereon"}
                << "Psalms 65:10" << "";
        QTest::newRow("the reading stops at its last verse read")
                << luke11to14 + sermon << "Luke 15:14" << "Luke 15:15";
        // The range heard, its book and chapter lost: the reading ends where it said.
        QTest::newRow("the last verse announced, read to its end")
                << QStringList{"0|our reading is from verses eleven to fourteen"}
                           + luke11to14.mid(1)
                << "Luke 15:14" << "Luke 15:15";
        QTest::newRow("the reader reads on")
                << luke11to14
                           + QStringList{"4|and he went and joined himself to a citizen of that "
                                         "country",
                                         "4|and he sent him into his fields to feed swine"}
                           + sermon
                << "Luke 15:15" << "Luke 15:16";
        // As heard in the piano service: verse 14 read, its end garbled, then the next verse's
        // own words heard whole only in the line's last form ("and ye said" as it ran).
        const QStringList verse14Garbled = luke11to14.mid(0, 8)
                                           + QStringList{"4|and when i have spent all",
                                                         "2|there arose a lot eighty five",
                                                         "1|for a while",
                                                         "3|and you know that you want",
                                                         "3|and you have done to sow",
                                                         "1|genesis and all that",
                                                         "1|three"};
        QTest::newRow("the next verse's own words in an ended line")
                << verse14Garbled + QStringList{"2|and he sent him"} << "Luke 15:15"
                << "Luke 15:16";
        QTest::newRow("one run of the next verse in an ended line")
                << verse14Garbled + QStringList{"2|and he sent"} << "Luke 15:14"
                << "Luke 15:16";
        QTest::newRow("a verse named alone, long after, read against the passage on screen")
                << luke11to14 + sermon + QStringList{"90|look again at verse twenty"}
                << "Luke 15:20" << QString();
        // A chapter and verse with their book lost are no verse of the passage on screen.
        QTest::newRow("numbers alone, long after, the passage on screen")
                << luke11to14 + sermon + QStringList{"90|fifteen sixteen whither thou goest"}
                << "Luke 15:14" << "Luke 15:16";
        QTest::newRow("a verse word and two numbers, the passage on screen")
                << luke11to14 + sermon + QStringList{"90|verses one nine"} << "Luke 15:14"
                << "Luke 15:1";
        QTest::newRow("a verse word and two numbers, just after the reading")
                << luke11to14 + QStringList{"4|verses one nine"} << "Luke 15:15" << "Luke 15:1";
        QTest::newRow("a verse of two number words, the passage on screen")
                << luke11to14 + sermon + QStringList{"90|look again at verse twenty one"}
                << "Luke 15:21" << QString();
        QTest::newRow("a chapter and verse, long after, the passage on screen")
                << luke11to14 + sermon
                           + QStringList{"90|paul writes in chapter fifteen verse thirty"}
                << "Luke 15:14" << "Luke 15:30";
        // Verses 11 and 12 garbled by the recogniser: the verses read after them in order step the
        // reading on.
        QTest::newRow("a one-verse cue, the verses after it read")
                << QStringList{"0|luke fifteen eleven",
                               "5|and he sat a serpent man head to sons",
                               "4|and the young of them set as far the",
                               "4|and not many days after the younger son",
                               "7|get all to gather and took his journey",
                               "7|and when he had spent all there arose",
                               "7|a mighty famine in that land"}
                << "Luke 15:14" << QString();
        // As heard in the piano service: the last verse begun on a running line whose end the
        // recogniser heard otherwise; the lines after it are still that verse's, garbled.
        QTest::newRow("the last verse begun on the running line, its end heard otherwise")
                << QStringList{"0|our reading is from luke fifteen verses twenty one to "
                               "twenty four",
                               "5|and the son said unto him father i have sinned against heaven",
                               "4|and in thy sight and am no more worthy to be called thy son",
                               "5|but the father said to his servants bring forth the best robe",
                               "4|and put it on him and put a ring on his hand",
                               "3|and shoes on his feet",
                               "4|and bring hither the fatted calf and kill it",
                               "3|and that cause thee and the three",
                               "3|~for this my",
                               "1|for the swan song was dead",
                               "1|and his life",
                               "2|he was lost"}
                << "Luke 15:24" << QString();
        // As heard in the program: the reading stepped on at the end of a verse in the running
        // line; that verse named long after.
        QTest::newRow("a verse named long after its end was heard in the running line")
                << QStringList{"0|our reading is from luke fifteen verses twenty to twenty four",
                               "4|and he arose and came to his father",
                               "3|but when he was yet a great way off his father saw him",
                               "3|and had compassion and ran and fell on his neck",
                               "2|~and kissed him",
                               "1|and kissed him",
                               "3|and the son said unto him father i have sinned against heaven",
                               "30|look again at verse twenty"}
                << "Luke 15:20" << QString();
        // As heard in the piano service: a line of the reading on Program garbled into words
        // a verse of another book holds.
        QTest::newRow("words of another book heard while the reading is read")
                << QStringList{"0|our reading is from luke fifteen verses twenty one to "
                               "twenty four",
                               "13|and the son said unto him over",
                               "5|and influence the hand that were with thee into people's lives"}
                << "Luke 15:21" << "Jeremiah 46:26";
        // As heard in the piano service: the verse after the one on Program garbled but for
        // three words only it holds.
        QTest::newRow("the next verse heard by three words only it holds")
                << QStringList{"0|both the father said that is",
                               "1|bring forth of this so",
                               "2|and sit on him",
                               "1|and suffering on his hand",
                               "2|and shoes on his feet",
                               "4|~and bring hither the fatted calf and to",
                               "1|and bring it that hath and to to",
                               "2|one cause it and uri",
                               "3|for the swan song was dead",
                               "1|and his life",
                               "2|he was lost",
                               "1|and his phone",
                               "3|and david and the entering"}
                << "Luke 15:24" << QString();
        // As heard in the program: the verse stepped to begins with words the verse before
        // holds too.
        QTest::newRow("the verse stepped to read with words of the one before")
                << QStringList{"0|for reading this morning",
                               "2|is psalm twenty three",
                               "1|verses ninety four",
                               "3|the lord is my shepherd",
                               "1|~i shall not lie",
                               "0|i shall not mine",
                               "4|he that need to lie down in green pastures",
                               "2|~he leadeth me beside the still like ye",
                               "1|he leadeth me beside the still waters",
                               "2|yeah master myself",
                               "3|he leadeth me and i have righteousness"}
                << "Psalms 23:3" << QString();
        QTest::newRow("a verse quoted after its chapter was heard")
                << QStringList{"0|paul says in romans five days",
                               "4|but god commendeth his love toward us in that while we were yet "
                               "sinners christ died for us",
                               "4|and that is the heart of the gospel my friends",
                               "5|he did not wait for us to be good enough"}
                << "Romans 5:8" << "Romans 5:9";
        // The quote put up on its running words, then heard to its end: the verse quoted stays.
        QTest::newRow("a verse quoted after its chapter, its end heard")
                << QStringList{"0|paul says in romans five days",
                               "4|~but god commendeth his love toward us in that",
                               "1|~but god commendeth his love toward us in that while we were "
                               "yet sinners christ died",
                               "1|but god commendeth his love toward us in that while we were yet "
                               "sinners christ died for us",
                               "1|and that is the heart of the gospel my friends"}
                << "Romans 5:8" << QString();
        // As heard in the piano service: the end of the quote heard as a verse number.
        const QStringList romans5v8{"0|romans five and it says", "0|oh wow",
                                    "2|is lawful and also", "2|and while we were yet sinners"};
        QTest::newRow("the end of a quoted verse heard as a verse number")
                << romans5v8 + QStringList{"1|verse five boroughs"} << "Romans 5:8"
                << "Romans 5:5";
        QTest::newRow("a verse named after the quoted one, its book long before")
                << QStringList{"0|romans five and it says", "30|oh wow",
                               "2|but god commendeth his love toward us in that while we were "
                               "yet sinners",
                               "6|and look at verse five"}
                << "Romans 5:5" << QString();
        // As heard in the piano service: the reading known from its words, its announcement
        // lost; a verse named in the sermon just after it.
        QTest::newRow("a verse named alone after a reading known from its words")
                << QStringList{"0|and when you eight",
                               "0|said",
                               "5|out by her servants of my father's house for thou",
                               "1|and to spare",
                               "1|and i perish",
                               "1|and our arms",
                               "2|and over",
                               "1|and once they are two",
                               "2|i have sinned and seven",
                               "1|and before thee",
                               "5|and the worthy to the moabites on",
                               "2|eighty s. want of thy hired servants",
                               "2|and yours",
                               "1|and it is far",
                               "4|when he was yet three miles",
                               "1|his father so",
                               "1|and the business",
                               "2|and kissed him",
                               "4|and the sons of bother",
                               "1|i have sinned and seven",
                               "4|and infant son and that were beaten people's lives",
                               "3|both the father said that is",
                               "2|bring forth of this so",
                               "1|and sit on him",
                               "2|and suffering on his hand",
                               "1|and shoes on his feet",
                               "5|and bring it that hath and to to",
                               "2|one cause it and uri",
                               "2|for the swan song was dead",
                               "1|and his life",
                               "2|he was lost",
                               "1|and his phone",
                               "2|and david and the entering",
                               "7|this is the story that over",
                               "3|i'll stop on through",
                               "2|live and verse twenty"}
                << "Luke 15:20" << QString();
        // As heard in the piano service: the last verse read garbled into a chapter named
        // ("and the three"), then its words; the verse named in the sermon goes up.
        const QStringList luke21to24{
                "0|our reading is from luke fifteen verses twenty one to twenty four",
                "5|and the son said unto him father i have sinned against heaven",
                "4|and in thy sight and am no more worthy to be called thy son",
                "5|but the father said to his servants bring forth the best robe",
                "4|and put it on him and put a ring on his hand",
                "3|and shoes on his feet",
                "2|and bring hither the fatted calf",
                "3|and that cause thee and the three",
                "2|~for this my",
                "1|for the swan song was dead",
                "1|and his life",
                "1|he was lost",
                "1|and his phone",
                "3|and david and the marine",
                "6|this is the story it off over"};
        QTest::newRow("a verse named alone after the reading's words outlived a chapter misheard")
                << luke21to24 + QStringList{"2|not so hot", "3|live and verse twenty"}
                << "Luke 15:20" << QString();
        QTest::newRow("a verse named with the book on screen after another book misheard")
                << luke21to24 + QStringList{"2|psalms pot room", "3|luke of him verse twenty"}
                << "Luke 15:20" << QString();
        // As heard in the piano service: the last verse garbled into a number alone, its words
        // never heard after it.
        QTest::newRow("a number alone heard while the reading is read, then a verse alone")
                << QStringList{"0|our reading is from luke fifteen verses twenty one to thirty two",
                               "4|and the son said unto him over",
                               "2|i house of the ends to in",
                               "4|and influence on and worthy to people's lives",
                               "3|both the father said this service",
                               "1|bring forth of this too",
                               "2|and put it on him",
                               "1|and for three years that",
                               "2|and you saw his feet",
                               "3|and bring it at calf",
                               "0|and eternal under the of thy thy have",
                               "1|and do it",
                               "3|and the palsy and the three",
                               "2|for the swan song was dead",
                               "1|and his life",
                               "2|he was walls",
                               "1|and his phone",
                               "2|and david and the entering",
                               "6|this is the story at father",
                               "2|psalms thought on through",
                               "4|live and verse twenty"}
                << "Luke 15:20" << QString();
        // A book's name alone, no number or chapter word with it, names no other passage.
        QTest::newRow("a book's name alone misheard, then a verse alone")
                << luke21to24 + QStringList{"2|psalms fought wrong", "3|live and verse twenty"}
                << "Luke 15:20" << QString();
        // As heard in the walk through piano room 1: the book's name alone on the line
        // before, the chapter heard in "look again" misheard.
        QTest::newRow("a book's name alone misheard, then a chapter and verse")
                << luke21to24 + QStringList{"6|this is the story at father",
                                            "2|psalms thought to whom",
                                            "3|live and nine verse twenty",
                                            "3|while the son was still are"}
                << "Luke 15:24" << "Psalms 9:20";
        QTest::newRow("another book named, its chapter lost, then a verse alone")
                << luke21to24
                           + QStringList{"2|and this and chapter of ephesians",
                                         "3|and look at verse five"}
                << "Luke 15:24" << "Luke 15:5";
        QTest::newRow("a verse two heard as to, its book in the line")
                << QStringList{"0|paul writes to the romans in chapter twelve verse to be not "
                               "conformed to this world"}
                << "Romans 12:2" << QString();
        QTest::newRow("a numbered book that does not exist")
                << QStringList{"0|first job chapter one verse nine"} << "Welcome" << "Job 1:9";
        QTest::newRow("a psalm read, another with its words")
                << QStringList{"0|psalm one hundred",
                               "4|make a joyful noise unto the lord all ye lands",
                               "4|serve the lord with gladness come before his presence with "
                               "singing",
                               "4|know ye that the lord he is god it is he that hath made us",
                               "3|and not we ourselves we are his people",
                               "3|and the sheep of his pasture",
                               "5|so the psalmist calls us to come with joy",
                               "5|not because of what we have done"}
                << "Psalms 100:3" << "Psalms 95:7";
        QTest::newRow("a phrase many verses hold")
                << QStringList{"0|paul says in romans five days",
                               "5|and that is the victory we have through jesus christ our "
                               "lord"}
                << "Welcome" << "Romans 6:11";
        QTest::newRow("a verse word misheard in a sentence")
                << QStringList{"0|paul says in romans five days",
                               "6|she los verse five as bait and grew up in the dark"}
                << "Welcome" << "Romans 5:5";
    }

    void secondServiceAsHeard()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, onScreen);
        QFETCH(QString, neverOffered);
        m_controller->setFollowMode(follow::follow);
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        QSignalSpy hits(m_controller.get(), &DetectionController::verseSuggestions);
        const qsizetype mark = logTexts().size();
        hearTimed(lines);
        // A line judged as another passage named, or as the reading's words misheard, is
        // logged once each time it is heard.
        const QStringList logged = test::logTextsSince(mark);
        const QRegularExpression judged(
                QStringLiteral("no longer completes a verse|its words misheard, no other"));
        const auto timesHeard = [&lines](const QString &entry) {
            const QString quoted = entry.section(QLatin1Char('"'), 1, 1);
            return std::count_if(lines.cbegin(), lines.cend(), [&quoted](const QString &line) {
                return !quoted.isEmpty() && line.section(QLatin1Char('|'), 1) == quoted;
            });
        };
        for (qsizetype i = 1; i < logged.size(); ++i)
            QVERIFY2(logged.at(i) != logged.at(i - 1) || !logged.at(i).contains(judged)
                             || timesHeard(logged.at(i)) > 1,
                     qPrintable(logged.at(i)));
        for (const QString &entry : logged)
            QVERIFY2(!entry.contains(judged) || timesHeard(entry) <= 1
                             || logged.count(entry) <= timesHeard(entry),
                     qPrintable(entry));
        QCOMPARE(onProgram(), onScreen);
        if (neverOffered.isEmpty())
            return;
        for (const QList<QVariant> &args : std::as_const(suggested))
            QVERIFY2(!args.at(0).toString().startsWith(neverOffered),
                     qPrintable(args.at(0).toString()));
        for (const QList<QVariant> &args : std::as_const(hits)) {
            for (const VerseHit &hit : args.at(0).value<QList<VerseHit>>())
                QVERIFY(QStringLiteral("%1 %2:%3").arg(hit.book).arg(hit.chapter).arg(hit.verse)
                        != neverOffered);
        }
    }

    void readingStoppedInTheQuiet_data()
    {
        QTest::addColumn<QStringList>("end"); // "seconds|start|text": its audio start; "~" runs
        QTest::addColumn<int>("quiet"); // seconds with nothing heard after the lines
        QTest::addColumn<QString>("onScreen");
        const QString last = QStringLiteral("and he began to be in want");
        const QString next
                = QStringLiteral("and he went and joined himself to a citizen of that country");
        QTest::newRow("nothing heard after the last verse")
                << QStringList{"4|40|" + last} << 5 << "Luke 15:14";
        QTest::newRow("the quiet of a pause between verses")
                << QStringList{"4|40|" + last} << 3 << "Luke 15:15";
        QTest::newRow("a pause, then the next verse")
                << QStringList{"4|40|" + last, "2|45|" + next} << 5 << "Luke 15:15";
        // The next verse up as the running line ends the verse: the line's end (timed from its
        // first word, the running line from the utterance) is no word after it, nor are its
        // running words.
        QTest::newRow("the verse ended in the running line, nothing after")
                << QStringList{"4|40|~" + last, "1|40.8|" + last} << 5 << "Luke 15:14";
        QTest::newRow("the verse ended in the running line, the next verse after")
                << QStringList{"4|40|~" + last, "1|40.8|" + last, "2|45|" + next} << 5
                << "Luke 15:15";
        QTest::newRow("read on without a pause in that line")
                << QStringList{"4|40|~" + last, "1|40|~" + last + " " + next} << 5 << "Luke 15:15";
    }

    // The verse after the one read goes up as its end is heard; when nothing more is heard,
    // the reader stopped there, and Program goes back to the verse last read.
    void readingStoppedInTheQuiet()
    {
        QFETCH(QStringList, end);
        QFETCH(int, quiet);
        QFETCH(QString, onScreen);
        m_controller->setFollowMode(follow::follow);
        hearTimed(lukeElevenToFourteen().mid(0, 9));
        QCOMPARE(onProgram(), QStringLiteral("Luke 15:14"));
        auto *transcriber = static_cast<test::TestTranscriber *>(m_controller->transcriber());
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        QSignalSpy partials(m_controller.get(), &DetectionController::transcriptPartial);
        for (const QString &entry : end) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            m_clock.setWallNow(m_clock.wallNow().addSecs(parts.at(0).toInt()));
            LineTiming timing;
            timing.start = parts.at(1).toDouble();
            QString text = parts.at(2);
            if (text.startsWith(QLatin1Char('~'))) {
                const qsizetype before = partials.count();
                transcriber->queuePartial(text.mid(1), timing);
                QTRY_COMPARE(partials.count(), before + 1);
            } else {
                timing.end = timing.start + 3;
                const qsizetype before = finals.count();
                transcriber->queueLine(text, timing);
                QTRY_COMPARE(finals.count(), before + 1);
            }
        }
        QCOMPARE(onProgram(), QStringLiteral("Luke 15:15"));
        m_clock.advance(qint64(quiet) * 1000);
        QCOMPARE(onProgram(), onScreen);
    }

    // As heard in the piano service, with the KJV the only translation: two verses of one
    // chapter found from their words one after the other, the first only offered, the
    // reading's announcement lost. "on screen" as in `secondServiceAsHeard`.
    void readingInOneTranslation_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("onScreen");
        const QStringList luke17to19{"0|how many hired servants and offers right now",
                                     "2|and i perish from them",
                                     "2|i will arise",
                                     "5|i have since advanced seven",
                                     "1|and before thee",
                                     "4|and and where thieves of the moabites on",
                                     "2|eighty s. want of thy hired servants",
                                     "2|and yours"};
        QTest::newRow("two verses found from their words in their order")
                << luke17to19 + QStringList{"2|and came to his father"} << "Luke 15:20";
        QTest::newRow("the verse before found long before")
                << luke17to19 + QStringList{"23|and came to his father"} << "Welcome";
        // As heard in piano room 1: 15:14 and 15:17 from their words, the verses between
        // garbled.
        const QStringList luke14to17{"0|and when i have spent all",
                                     "2|there arose a lot eighty five",
                                     "1|for a while",
                                     "2|and you know that you want",
                                     "3|and you have done to sow",
                                     "2|genesis and all that",
                                     "0|three",
                                     "2|and he sent him",
                                     "2|to his feats why",
                                     "4|and what thing i feel as though we were the most",
                                     "1|that's why and",
                                     "3|and i didn't to him"};
        const QStringList luke17{"1|stood", "0|and when they shall so", "0|said",
                                 "5|how many hired servants and offer to right now"};
        QTest::newRow("a verse three on, as long after as reading to it takes")
                << luke14to17 + QStringList{"2|and meet or thorns so"} + luke17 << "Luke 15:17";
        QTest::newRow("a verse three on, longer after than reading to it takes")
                << luke14to17 + QStringList{"9|and meet or thorns so"} + luke17
                << "Welcome";
        // The verse after it heard too garbled, the one after that by words only it holds, its
        // last: the reader goes on with 15:20.
        QTest::newRow("a verse two on from the one on Program, by words only it holds")
                << luke14to17 + QStringList{"2|and meet or thorns so"} + luke17
                           + QStringList{"1|and there", "2|and i perish from them",
                                         "2|and over", "1|and they are two",
                                         "2|i have since advanced seven", "3|and over",
                                         "4|and and where thieves of the moabites on",
                                         "2|eighty s. want of thy hired servants"}
                << "Luke 15:20";
        // Three words in a row of the next verse that only three verses of the Bible hold.
        QTest::newRow("the next verse begun by three words few verses hold")
                << luke14to17 + QStringList{"2|and meet or thorns so"} + luke17
                           + QStringList{"1|and there", "2|and i perish from them",
                                         "2|i will arise"}
                << "Luke 15:18";
        // As heard in piano room 2: stepped on to 15:20 as 15:19 ended, then 15:20 garbled,
        // with two words side by side of it in most lines ("his father", "a great"): the
        // reading goes on.
        QTest::newRow("the verse stepped to heard garbled")
                << luke14to17 + QStringList{"2|and meet or thorns so"} + luke17
                           + QStringList{"1|and there", "2|and i perish from them",
                                         "2|i will arise", "2|and my father",
                                         "1|and once they are two",
                                         "3|i have sinned and in hand", "1|for me",
                                         "4|and i'm not worthy to the moabites on",
                                         "3|ye yes one of thy hired servants", "2|and yours",
                                         "2|and into his father",
                                         "3|oh and he was just a great whales", "1|his father so",
                                         "1|and passion", "1|and wrath", "2|and the business"}
                << "Luke 15:20";
        // As heard in piano room 5 after 15:22 ended: 15:23 and 15:24 garbled into short lines
        // and two words side by side of them.
        QTest::newRow("the verses after the step heard garbled")
                << QStringList{"0|our reading this morning is from luke chapter fifteen",
                               "4|and he arose and came to his father",
                               "9|and the son said unto him father i have sinned against heaven",
                               "8|but the father said to his servants bring forth the best robe",
                               "4|and put a ring on his hand and shoes on his feet",
                               "3|and bring it out of out", "1|and do it", "2|and when posting",
                               "1|and the three", "3|for the small and so was dead"}
                << "Luke 15:23";
        // Then the reading ends, its last verse never reached, and the sermon begins 22 s
        // after the step: the verse stepped to was read, garbled, so Program stays on it.
        QTest::newRow("the sermon long after a step the reading went on from")
                << QStringList{"0|our reading this morning is from luke chapter fifteen",
                               "4|and he arose and came to his father",
                               "9|and the son said unto him father i have sinned against heaven",
                               "8|but the father said to his servants bring forth the best robe",
                               "4|and put a ring on his hand and shoes on his feet",
                               "3|and bring it out of out", "2|and when posting",
                               "1|and the three", "3|for the small and so was dead",
                               "1|and the line", "2|he was walls", "1|and his phone",
                               "3|and david and the entering", "6|this is the story it over",
                               "2|i'll stop on the road"}
                << "Luke 15:23";
        // As heard in piano rooms 1, 3 and 4: "on his hand" is the two words before the verse's
        // last and the word after them earlier in it ("a ring on his hand, and shoes on his
        // feet"), heard before the reader is at its end.
        QTest::newRow("the words before a verse's last heard where they come earlier in it")
                << QStringList{"0|our reading this morning is from luke chapter fifteen",
                               "4|and he arose and came to his father",
                               "9|and the son said unto him father i have sinned against heaven",
                               "5|and influence on and what means of people's lives",
                               "3|both the father said to his servants",
                               "1|bring forth of israel", "2|and put it on",
                               "1|and suffering on his hand"}
                << "Luke 15:22";
        // As heard in piano room 3: 15:14 from its words, after two words of 15:13 that few
        // verses hold ("journey", "substance"), in their order.
        const QStringList luke11to13{"0|and ye said a certain time have to stones",
                                     "1|and the young are the son of his father",
                                     "0|offer",
                                     "2|the lord of rings",
                                     "1|i will of the",
                                     "3|and it might not do that is love",
                                     "3|and how it is",
                                     "3|for the young verse on him all the river"};
        const QStringList luke14{"2|and when i have spent all", "2|there arose a lot eighty five"};
        // Room 3 as heard up to 15:14, and on to 15:17.
        const QStringList toLuke14 = luke11to13
                                     + QStringList{"1|and to his journey", "1|to go free",
                                                   "3|and their ways whose substance",
                                                   "1|with righteousness"}
                                     + luke14;
        // Room 3 from 15:14 on, too garbled to step, to just before 15:17's words.
        const QStringList room3Luke14to17{"1|for a while", "3|and they that ye want",
                                          "3|and he went to sow", "1|tis isn't all that",
                                          "0|three", "2|and he sent him",
                                          "2|to his feet and the swine",
                                          "5|and what thing i feel as though we were the most",
                                          "1|that's one", "2|and i'm that to him",
                                          "4|and when you eight", "0|said"};
        const QStringList toLuke17 = toLuke14 + room3Luke14to17
                                     + QStringList{"4|how many hired servants with my father's house "
                                                   "for now"};
        const QStringList room3Luke18{"0|and just there", "2|and i perish", "2|i'm him as",
                                      "2|and over", "1|what they are two",
                                      "2|i have sinned and seven", "1|and before thee"};
        QTest::newRow("the verse before heard by two of its uncommon words")
                << toLuke14
                << "Luke 15:14";
        // Then 15:17 from its words, 28 s after 15:14's (the song's grammar lines left out).
        QTest::newRow("three verses on from the one on Program, as long after as reading takes")
                << toLuke17
                << "Luke 15:17";
        // Then 15:18 by three words only two verses hold, 38 s after the reading was put up
        // and 10 s after it stepped to 15:17; they are its last, after more of it ("i have
        // sinned"): the reader goes on with 15:19.
        QTest::newRow("the next verse by three words few verses hold, long after it was put up")
                << toLuke17 + room3Luke18
                << "Luke 15:19";
        QTest::newRow("the next verse by its last three words, nothing more of it heard")
                << toLuke17 + room3Luke18.mid(0, room3Luke18.size() - 2)
                           + QStringList{"3|and before thee"}
                << "Luke 15:18";
        // As heard in piano room 3 of another run: 15:14 put up on the running line, then 15:17
        // found from its words 31 s after, the verses between too garbled to step; then three
        // words only two verses hold, 15:18's last, step on to 15:19.
        QTest::newRow("the next verse by three words few verses hold, after a gap in the reading")
                << toLuke14.mid(0, toLuke14.size() - 1)
                           + QStringList{"1|~there arose a lot", "1|there arose a lot eighty five"}
                           + room3Luke14to17
                           + QStringList{"4|out thy are servants with my father's house for thou"}
                           + room3Luke18
                << "Luke 15:19";
        QTest::newRow("two uncommon words of the verse before out of their order")
                << luke11to13
                           + QStringList{"1|and their ways whose substance", "1|to go free",
                                         "3|and to his journey", "1|with righteousness"}
                           + luke14
                << "Welcome";
        // As heard in piano room 5: four words only 15:19 holds, too few alone, after a
        // stretch of 15:17; 15:19 read to its end, the next verse is up.
        QTest::newRow("a short stretch of a verse after a stretch of one before it")
                << QStringList{"0|and when you hit him so he said how many hired servants with "
                               "my father's house right now",
                               "1|and just there", "2|and i perish the thought of",
                               "2|and arose", "2|and bowed my father", "1|and once they are two",
                               "2|i have since advanced seven", "1|and before thee",
                               "4|and and over thee to the moabites on",
                               "2|eighty s. want of thy hired servants"}
                << "Luke 15:20";
        // As heard in piano room 4: the reading followed verse by verse for 50 s after it
        // was put up, then three words only its last verse holds.
        QTest::newRow("the reading's chapter known for as long as it is followed")
                << QStringList{"0|and when you hit him so he said how the hired servants and "
                               "lovers right now",
                               "0|and his hair", "2|and i perish",
                               "4|and arose and go to my father", "1|and they are two",
                               "2|i have sinned and seven", "1|and before thee",
                               "4|and bound with me to the moabites on",
                               "2|eighty s. want of thy hired servants", "2|and yours",
                               "2|and it is far",
                               "4|well when he was yet a great way of his father so",
                               "1|passion", "1|and ran", "2|and pharaoh is none",
                               "1|and kissed him", "3|and the sons of bother",
                               "1|i have sinned things for it",
                               "4|and influence on and that were beaten people's lives",
                               "3|both the father save us for this", "1|bring forth a pistol",
                               "1|and put it on him", "2|and suffering on his head",
                               "2|and shoes on his feet", "3|and bring hither the fatted calf",
                               "1|and two verse", "2|and that policy", "1|and he read",
                               "3|for the swan song was dead", "1|and the saliva",
                               "2|he was lost"}
                << "Luke 15:24";
    }

    void readingInOneTranslation()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, onScreen);
        QVERIFY(QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              + QStringLiteral("/Bibles/web.json")));
        m_controller->setFollowMode(follow::follow);
        hearTimed(lines);
        QVERIFY(logTexts().filter(QStringLiteral("other versions: web")).isEmpty());
        QCOMPARE(onProgram(), onScreen);
    }

    // A verse quoted by its words alone, nothing named: offered (never put up) when its words
    // are its own; plain sermon sentences and stock phrases offer nothing. So too with the hymn
    // before still up and followed, once the room is heard speaking. "offered" is the one verse
    // that must be offered, empty for none at all.
    void quotedVerseOffered_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("overHymn");
        QTest::addColumn<QString>("offered");
        const QStringList psalm103{
                "0|psalm one hundred and three verse twelve says that as far as the east is "
                "from the west",
                "5|so far hath he removed our transgressions from us",
                "6|and the prophet saw the cost of it long before"};
        QTest::newRow("heard exactly, nothing before")
                << QStringList{"0|he was wounded for our transgressions"} << false << "Isaiah 53:5";
        QTest::newRow("heard exactly, a verse with its words on Program")
                << psalm103 + QStringList{"4|he was wounded for our transgressions"} << false
                << "Isaiah 53:5";
        QTest::newRow("heard exactly, a reading of another book on Program")
                << QStringList{"0|luke fifteen eleven through twenty four",
                               "5|and he said a certain man had two sons",
                               "60|and the prophet saw the cost of it long before",
                               "5|he was wounded for our transgressions"}
                << false << "Isaiah 53:5";
        QTest::newRow("heard exactly, the hymn before still up")
                << QStringList{"0|he was wounded for our transgressions"} << true << "Isaiah 53:5";
        QTest::newRow("a stock phrase")
                << QStringList{"0|we come home to him through jesus christ our lord"} << false
                << QString();
        QTest::newRow("a plain sentence")
                << QStringList{"0|a friend of mine lost her sight as a baby"} << false << QString();
        QTest::newRow("a plain sentence, the hymn before still up")
                << QStringList{"0|a friend of mine lost her sight as a baby"} << true << QString();
        // The prayer after the first hymn: a few of its words are a verse's too.
        QTest::newRow("a prayer, the hymn before still up")
                << QStringList{"0|we thank you for this day and for every blessing you have given "
                               "us"}
                << true << QString();
        QTest::newRow("a paraphrase")
                << QStringList{"0|he took the punishment that we deserved for what we did"} << false
                << QString();
    }

    void quotedVerseOffered()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, overHymn);
        QFETCH(QString, offered);
        m_controller->setFollowMode(follow::follow);
        RevozoruvEngine *engine = m_fixture->engine();
        QString before = QStringLiteral("Welcome");
        if (overHymn) {
            engine->runningOrder().append(test::amazingGrace());
            const int hymn = engine->runningOrder().cues().size() - 1;
            engine->live().goLive(hymn, 0);
            m_controller->start();
            m_controller->takeSong(hymn, 0.9, {}, QStringLiteral("amazing grace"));
            QCOMPARE(m_controller->lockedSongCue(), hymn);
            static_cast<test::TestTranscriber *>(m_controller->transcriber())->queueRoom(true);
            QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
            before = QStringLiteral("Amazing Grace");
        }
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        QSignalSpy hits(m_controller.get(), &DetectionController::verseSuggestions);
        hearTimed(lines);
        QStringList all;
        for (const QList<QVariant> &args : std::as_const(suggested))
            all << args.at(0).toString();
        for (const QList<QVariant> &args : std::as_const(hits)) {
            for (const VerseHit &hit : args.at(0).value<QList<VerseHit>>())
                all << QStringLiteral("%1 %2:%3").arg(hit.book).arg(hit.chapter).arg(hit.verse);
        }
        const QString live = engine->runningOrder().cues().at(engine->live().cueIndex()).title;
        if (offered.isEmpty()) {
            QVERIFY2(all.isEmpty(), qPrintable(all.join(QStringLiteral(", "))));
            QCOMPARE(live, before);
            return;
        }
        QVERIFY2(std::any_of(all.begin(), all.end(),
                             [&offered](const QString &r) { return r.startsWith(offered); }),
                 qPrintable(all.join(QStringLiteral(", "))));
        // Quoted, not named: never put up.
        QVERIFY2(!live.startsWith(offered), qPrintable(live));
    }

private:
    // John 3:16-18 read after an announcement a chord drowned, as the recogniser heard it.
    static QStringList readingUnderTheChord()
    {
        return {"204.0|for instance it said",
                "205.0|~and",
                "205.7|and",
                "206.2|~whom ye",
                "206.5|~i'm me and",
                "206.8|i'm them",
                "207.3|~you",
                "210.4|~hark how",
                "210.7|~five that sow",
                "211.0|~five got selah",
                "211.3|~five that selleth a lie",
                "211.6|~five that selleth a while",
                "211.9|~five got selah her whelps",
                "212.2|~five got selah her whelps that hate gay",
                "212.5|~five got selah her whelps that hate a his",
                "212.8|~five got selah her whelps that hate a his family",
                "213.1|~five got selah her whelps that hate a his family that i",
                "213.4|~five got selah her whelps that hate a his family that action",
                "213.7|~five got selah her whelps that hate a his family that i can sign",
                "215.1|i've got selah her whelps that he gave his family that action son",
                "215.3|~i have",
                "215.4|~i have set",
                "215.6|~whosoever",
                "215.7|~whosoever believe",
                "215.9|and whosoever believeth",
                "216.1|~and hand",
                "216.1|~and and shit",
                "216.4|~and hand should not",
                "216.7|~and hand should not perish",
                "217.3|~and hand should not perish that hath an",
                "217.6|~and hand should not perish that have ever my",
                "217.9|~and hand should not perish that hath everlasting",
                "218.2|~and hand should not perish that hath everlasting my",
                "218.6|and then should not perish that hath everlasting life",
                "219.8|~five",
                "220.1|~forgot said",
                "220.4|~five cats and nine",
                "220.7|~five that sent not this",
                "221.0|~five that sent not his son in",
                "221.3|~five that sent not his son into the",
                "221.6|~five that sent not his son into the morale",
                "221.9|~five that sent not his son into the wild to",
                "222.2|~five that sent not his son into the wild to kinda",
                "222.5|~five that sent not his son into the wild to condemn",
                "222.8|~five that sent not his son into the wild to condemn well",
                "224.0|for that sent not descend into the world to condemn the world",
                "224.1|~but that",
                "224.2|~but that the my",
                "224.3|~but that the mild",
                "224.5|but that the wild",
                "224.8|~and my",
                "225.1|~and hand might be",
                "225.4|~and hand might be saved",
                "225.8|one might be saved",
                "227.1|~he that",
                "227.4|~he that believe",
                "227.7|~he that believeth on",
                "228.0|~he that believeth on him his",
                "228.3|~he that believeth on him is not",
                "228.6|~he that believeth on him is not come to",
                "228.9|~he that believeth on him is not contend",
                "229.2|he that believeth on him is not content",
                "229.5|~but he",
                "229.8|~but he that the",
                "230.1|~but he that believe in",
                "230.4|~but he that believe it not",
                "230.7|~but he that believe it not this",
                "231.0|~but he that believe it not this condemned",
                "231.3|~but he that believe it not this condemned are a",
                "232.2|but he that believeth not this condemned already",
                "232.3|~because he",
                "232.5|~because he hath",
                "232.8|~because he hath not",
                "233.1|~because he hath not believe",
                "233.7|~because he hath not believe him and",
                "234.0|~because he hath not believe in the name of",
                "234.3|~because he hath not believe in the name of the",
                "234.6|~because he hath not believe in the name of the only that",
                "234.9|~because he hath not believe in the name of the only that i",
                "235.2|~because he hath not believe in the name of the only that i tents i",
                "235.5|~because he hath not believe in the name of the only that got him simon",
                "235.8|~because he hath not believe in the name of the only that got him son of "
                "god",
                "236.4|because he hath not believe in the name of the only that i can't son of "
                "god"};
    }

    void hearTimed(const QStringList &lines) { test::hearTimed(*m_controller, m_clock, lines); }
    // Luke 15:11-14 read after its chapter was announced, as `hearTimed` lines.
    static QStringList lukeElevenToFourteen()
    {
        return {"0|our reading this morning is from luke chapter fifteen",
                "5|and he said a certain man had two sons",
                "4|and the younger of them said to his father",
                "3|father give me the portion of goods that falleth to me",
                "4|and he divided unto them his living",
                "4|and not many days after the younger son gathered all together",
                "4|and took his journey into a far country",
                "3|and there wasted his substance with riotous living",
                "4|and when he had spent all there arose a mighty famine in that land",
                "4|and he began to be in want"};
    }
    // Listening in a speaking room: John 3:16-18 announced and its first verse read.
    void readFirstVerseOfJohn3()
    {
        m_controller->start();
        static_cast<test::TestTranscriber *>(m_controller->transcriber())->queueRoom(true);
        QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        hearTimed({QStringLiteral("0|our reading is from john chapter three verses sixteen to "
                                  "eighteen"),
                   QStringLiteral("4|for god so loved the world that he gave his only begotten son "
                                  "that whosoever believeth in him should not perish but have "
                                  "everlasting life")});
    }
    // The last verse on Program's slide ("Luke 15:20"), else the live cue's title.
    QString onProgram() const
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const Cue &live = engine->runningOrder().cues().at(engine->live().cueIndex());
        const std::optional<scripturelookup::SlideVerse> shown
                = scripturelookup::lastVerseOnSlide(live, engine->live().slideIndex());
        return shown ? QStringLiteral("%1 %2:%3").arg(shown->book).arg(shown->chapter).arg(shown->verse)
                     : live.title;
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
};

QTEST_GUILESS_MAIN(TestReadingByEar)
#include "tst_readingbyear.moc"
