/*
 * Checks how song titles are folded and compared, and how learned slide timings are stored and
 * read back. Folding comes first: it feeds the search for a cue by title and the key under which a
 * song's timings are kept, so a title typed differently still finds both. Timings travel through
 * QSettings, which is pointed at a temporary folder before the first test runs. Damaged entries
 * are written past the normal save to see what loading makes of them.
 */
#include "detection/lyrics/learnedtimings.h"
#include "detection/lyrics/songtitles.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

namespace {

// The id is left as Cue sets it, which matters for titles that fold to nothing, since their timing
// key is the id.
Cue cue(const QString &title, CueKind kind = CueKind::song)
{
    Cue c;
    c.title = title;
    c.kind = kind;
    return c;
}

} // namespace

// The temporary folder is a member, so it lives as long as all tests and is removed with the test
// object.
class TestSongTitles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    // Qt Test runs this before the first test. It has to come before any QSettings object is made,
    // or the timings tests would write to the settings of the user running them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QIV-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_songtitles"));
        // Both calls are needed: the default format makes a plain QSettings() use INI files, and
        // the path below applies to that format and scope only.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // Accented letters fold to their base letters, the double space becomes one and the
        // closing mark vanishes.
        QTest::newRow("accents and spaces") << QStringLiteral("Canci\u00f3n D\u00e9  Alegr\u00eda!")
                                            << QStringLiteral("cancion de alegria");
        // Text without letters or digits folds to an empty string, which the title search and the
        // timing key both treat as no title.
        QTest::newRow("punctuation only") << QStringLiteral("  ...  ") << QString();
        QTest::newRow("digits") << QStringLiteral("Psalm 23") << QStringLiteral("psalm 23");
        QTest::newRow("apostrophe breaks") << QStringLiteral("Jesus' Name (Live)")
                                           << QStringLiteral("jesus name live");
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedName(text), folded);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("match");
        // An empty title matches nothing; without this rule the containment check would accept it
        // for every title.
        QTest::newRow("empty") << QString() << QStringLiteral("river") << false;
        QTest::newRow("containment") << "river of life" << "river of life reprise" << true;
        QTest::newRow("without spaces") << "riveroflife" << "river of life" << true;
        // The order of the words does not count: "lamb" and "throne" occur in both.
        QTest::newRow("two shared words") << "lamb upon the throne" << "throne of the lamb" << true;
        // Each pair of words is one edit apart, as are "sea" and "see" in the next row, where the
        // words are too short for a near miss to count.
        QTest::newRow("near misses") << "morning glory" << "mornin glori" << true;
        QTest::newRow("short words exact") << "sea" << "see" << false;
        QTest::newRow("one shared word") << "holy ground" << "holy night" << false;
        // Only "road" is shared; "the" has no partner on the other side, so this stays a match of
        // one word.
        QTest::newRow("short unshared word") << "the road" << "road home" << false;
        QTest::newRow("long words allow two") << "everlasting arms" << "everlastin armz" << true;
    }
    void matching()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, match);
        QCOMPARE(titlesMatch(a, b), match);
        // The result must not depend on which title comes first.
        QCOMPARE(titlesMatch(b, a), match);
    }

    // The result is the true distance only while it is within the limit. Above it, the number just
    // says too far, so callers may test it against the limit but not use it as a distance.
    void editDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("result");
        QTest::newRow("length gap") << "ab" << "abcd" << 1 << 2;
        QTest::newRow("one edit") << "glory" << "glori" << 1 << 1;
        // The lengths differ by 2, which the limit allows, and the running minimum never passes 2
        // either, so the full distance of 4 comes out.
        QTest::newRow("not caught early") << "aa" << "bbbb" << 2 << 4;
        QTest::newRow("equal") << "grace" << "grace" << 0 << 0;
        // All six letters differ, but the work stops once the limit can no longer be met and gives
        // limit + 1 = 2.
        QTest::newRow("stopped early") << "abcdef" << "uvwxyz" << 1 << 2;
    }
    void editDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, limit);
        QFETCH(int, result);
        QCOMPARE(editDistanceWithin(a, b, limit), result);
    }

    void findsSongCues()
    {
        const QList<Cue> cues{cue("Amazing Grace", CueKind::scripture), cue("Welcome", CueKind::announcement),
                              cue("Amazing Grace (My Chains Are Gone)"), cue("Amazing Grace")};
        // The scripture cue has the exact title but is not a song. Among songs the first match
        // wins, so the longer title at 2 is found before the exact one at 3.
        QCOMPARE(findByTitle(cues, QStringLiteral("amazing grace")), 2);
        QCOMPARE(findByTitle(cues, QStringLiteral("!!!")), -1);
        QCOMPARE(findByTitle(cues, QString()), -1);
        QCOMPARE(findByTitle(cues, QStringLiteral("Holy Ground")), -1);
    }

    void timingKeys()
    {
        QCOMPARE(learnedTimingSongKey(cue(QStringLiteral("\u00c9l Es [Live]  Glory"))),
                 QStringLiteral("t:el es live glory"));
        const Cue punctuation = cue(QStringLiteral("..."));
        // Nothing is left of the title after folding, so the id is the key. Otherwise all such
        // songs would share one entry.
        QCOMPARE(learnedTimingSongKey(punctuation), punctuation.id);
        // Songs are told apart by folded title and not by cue id, so the same song in another cue
        // finds its timings again.
        QCOMPARE(learnedTimingSongKey(cue("Holy Ground")), learnedTimingSongKey(cue("HOLY ground!")));
        // The song key goes into the settings key in encoded form, below the songTimings group.
        QCOMPARE(learnedTimingSettingsKey(QStringLiteral("t:a")), QStringLiteral("songTimings/dDph"));
    }

    void timingsRoundTrip()
    {
        const QString key = learnedTimingSongKey(cue("Round Trip"));
        QVERIFY(loadLearnedTimings(key).starts.isEmpty());
        // The slides skip 1 on purpose: if loading fell back to positions, it would give 0, 1, 2
        // and fail.
        saveLearnedTimings(key, {{0, 12.5, 30}, {0, 2, 3}});
        const LearnedTimings loaded = loadLearnedTimings(key);
        QCOMPARE(loaded.starts, (QList<double>{0, 12.5, 30}));
        QCOMPARE(loaded.slides, (QList<int>{0, 2, 3}));
        removeLearnedTimings(key);
        // Removing takes away both lists, and loading a missing entry gives empty timings, not an
        // error.
        QVERIFY(loadLearnedTimings(key).starts.isEmpty());
        QVERIFY(loadLearnedTimings(key).slides.isEmpty());
    }

    void damagedTimings_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<QList<int>>("slides");
        // Two slides cannot be paired with three starts, so the whole slide list is replaced by
        // positions, including the two numbers that were there.
        QTest::newRow("slides short") << QByteArray(R"({"starts":[0,5,9],"slides":[4,7]})")
                                      << QList<double>{0, 5, 9} << QList<int>{0, 1, 2};
        QTest::newRow("no slides") << QByteArray(R"({"starts":[1,2]})") << QList<double>{1, 2}
                                   << QList<int>{0, 1};
        QTest::newRow("not json") << QByteArray("garbage") << QList<double>{} << QList<int>{};
        QTest::newRow("array") << QByteArray("[1,2]") << QList<double>{} << QList<int>{};
        // A value that is not a number becomes 0 and keeps its place, so the lists stay equally
        // long and the pairs stay aligned.
        QTest::newRow("non numbers") << QByteArray(R"({"starts":["x",3],"slides":[1,"y"]})")
                                     << QList<double>{0, 3} << QList<int>{1, 0};
    }
    void damagedTimings()
    {
        QFETCH(QByteArray, stored);
        const QString key = QStringLiteral("t:damaged");
        // Writes the raw bytes directly, since saveLearnedTimings could not produce most of these.
        // Every row uses the same key and overwrites the one before.
        QSettings().setValue(learnedTimingSettingsKey(key), stored);
        const LearnedTimings loaded = loadLearnedTimings(key);
        QTEST(loaded.starts, "starts");
        QTEST(loaded.slides, "slides");
    }

    void slideAt_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("slide");
        // A start counts slightly early: 12.46 is 0.04 s before 12.5 and already gives its slide,
        // while 12.44 is 0.06 s before and does not.
        QTest::newRow("within tolerance") << 12.46 << 2;
        QTest::newRow("just before") << 12.44 << 0;
        // The last start has no end, so its slide stays on. The answer is the slide number 3, not
        // the position 2 in the list.
        QTest::newRow("after last") << 40.0 << 3;
        QTest::newRow("before first") << -0.06 << -1;
        QTest::newRow("at zero") << 0.0 << 0;
    }
    void slideAt()
    {
        QFETCH(double, seconds);
        QFETCH(int, slide);
        const LearnedTimings timings{{0, 12.5, 30}, {0, 2, 3}};
        QCOMPARE(slideAtTime(timings, seconds), slide);
        // Without starts there is no slide at any time.
        QCOMPARE(slideAtTime(LearnedTimings{}, seconds), -1);
    }
};

QTEST_GUILESS_MAIN(TestSongTitles)
#include "tst_songtitles.moc"
