#include "import/setlist.h"

#include "model/libraryentry.h"

#include <QtTest>

using namespace qiv;
using namespace qiv::setlist;

namespace {

SongText song(const QString &id, const QString &title, const QStringList &tags = {},
              const QList<QStringList> &slides = {})
{
    return SongText{id, title, tags, slides};
}

QStringList ids(const QList<Suggestion> &suggestions)
{
    QStringList out;
    for (const Suggestion &s : suggestions)
        out.append(s.song.id);
    return out;
}

} // namespace

class TestSetlist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noWords_data()
    {
        QTest::addColumn<QString>("brief");
        QTest::newRow("empty") << QString();
        QTest::newRow("punctuation") << QStringLiteral("?! — ...");
        QTest::newRow("short words") << QStringLiteral("Go to it");
    }
    void noWords()
    {
        QFETCH(QString, brief);
        QVERIFY(suggest(brief, {song("a", "Go To It Now", {"song"})}, 6, {}).isEmpty());
    }

    void tokenize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("short dropped") << "O Lord" << QStringList{"lord"};
        QTest::newRow("distinct, in order") << "Grace, grace; GRACE and the sound"
                                            << QStringList{"grace", "and", "the", "sound"};
        QTest::newRow("marks and digits") << QStringLiteral("Señor 123 Psalm23")
                                          << QStringList{QStringLiteral("señor"), "123", "psalm23"};
    }
    void tokenize()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(setlist::tokenize(text), words);
    }

    // Tags count 3 once, title words 1.5 each, lines of the first three slides 0.25 a word.
    void scores()
    {
        const QList<SongText> songs{
                song("amazing", "Amazing Grace", {}, {{"Amazing grace how sweet the sound"}}),
                song("fourth", "Other", {}, {{"x"}, {"y"}, {"z"}, {"amazing grace"}}),
        };
        const QList<Suggestion> result = suggest(QStringLiteral("amazing grace"), songs, 6, {});
        QCOMPARE(ids(result), QStringList{"amazing"});
        QCOMPARE(result.first().score, 3.5);
        QCOMPARE(result.first().reason, QStringLiteral("fits mid-set"));

        const QList<Suggestion> tagged
                = suggest(QStringLiteral("song"), {song("s", "Anything", {"song"})}, 6, "song");
        QCOMPARE(tagged.first().score, 3 * 1.4);
        QCOMPARE(tagged.first().reason,
                 QStringLiteral("matches song · fits mid-set · language match"));
        QCOMPARE(suggest("song", {song("s", "Anything", {"song"})}, 6, "en").first().score, 3.0);

        const QList<Suggestion> many = suggest(
                "one two three four", {song("m", "Zzz", {"one", "two", "three", "four"})}, 6, {});
        QCOMPARE(many.first().reason, QStringLiteral("matches one, two, three · fits mid-set"));
    }

    // Words are compared lower-cased and once per line, in plain and accented text alike.
    void scoresIgnoreCaseAndRepeats_data()
    {
        QTest::addColumn<QString>("brief");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("score");

        QTest::newRow("ascii") << "GRACE abounding" << "Grace, GRACE" << "grace! Grace? abounding-grace"
                               << 1.5 + 0.25 * 2;
        QTest::newRow("accented") << "Señor ÁNGEL" << "SEÑOR mío" << "ángel del señor, Ángel"
                                  << 1.5 + 0.25 * 2;
        QTest::newRow("digits and short words") << "psalm 23 of" << "Psalm 23" << "of 123 psalms"
                                                << 1.5;
    }

    void scoresIgnoreCaseAndRepeats()
    {
        QFETCH(QString, brief);
        QFETCH(QString, title);
        QFETCH(QString, line);
        QFETCH(double, score);
        const QList<Suggestion> result = suggest(brief, {song("s", title, {}, {{line}})}, 6, {});
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().score, score);
    }

    // Position goes before score; equal scores keep the input order; the count is at least 1.
    void ordering()
    {
        const QList<SongText> songs{
                song("closing", "Grace Grace", {"closing", "grace"}), // 3 + 1.5 = 4.5
                song("fast", "Grace", {"fast"}),                      // 1.5
                song("mid1", "Grace"),
                song("mid2", "Grace"),
        };
        QCOMPARE(ids(suggest("grace", songs, 6, {})),
                 (QStringList{"fast", "mid1", "mid2", "closing"}));
        QCOMPARE(suggest("grace", songs, 0, {}).size(), 1);
        QCOMPARE(suggest("grace", songs, -3, {}).size(), 1);
        QCOMPARE(suggest("grace", songs, 2, {}).size(), 2);
        QCOMPARE(positionOf({"Slow", "Altar"}), Position::response);
        QCOMPARE(positionOf({"slow worship"}), Position::midSet);
        QCOMPARE(positionName(4), QString());
    }

    void fromEntry()
    {
        LibraryEntry entry;
        entry.title = QStringLiteral("How Great");
        entry.sections = {SongSection{{}, "Verse 1", {"a line", "b line"}, {}, {}}};
        const SongText text = songTextFrom(entry);
        QCOMPARE(text.id, entry.id);
        QCOMPARE(text.tags, QStringList{"song"});
        QCOMPARE(text.slideLines.size(), 1);
        QCOMPARE(text.slideLines.first(), (QStringList{"a line", "b line"}));
        entry.kind = CueKind::presentation;
        QVERIFY(songTextFrom(entry).tags.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSetlist)
#include "tst_setlist.moc"
