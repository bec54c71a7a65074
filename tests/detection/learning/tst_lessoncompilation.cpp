// Lesson compilation: weights by age and source, the service and song caps, clusters and the
// learned sounds-like substitutions, and the alignment they come from.

#include "detection/learning/lessoncompilation.h"

#include <QtTest>

#include <cmath>

using namespace qiv;

namespace {

// Ages are counted from this fixed moment, which the tests pass to compileSongLessons as the
// current time, so expected weights do not shift with the real clock.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

SongLesson lesson(const QString &heard, const QString &song, LessonSource source,
                  double daysOld = 0, bool negative = false, const QString &service = {})
{
    // A positive age moves the date back: 56 days gives -4838400 s, while -3 days lands 259200 s
    // in the future. An unnamed service becomes "s1", so lessons made without one share a single
    // service and therefore its cap.
    return makeSongLesson(heard, song, source, kNow.addSecs(qint64(-daysOld * 86400)), negative,
                          -1, service.isEmpty() ? QStringLiteral("s1") : service);
}

Cue songCue(const QString &id, const QStringList &lines)
{
    Cue cue;
    cue.id = id;
    cue.kind = CueKind::song;
    cue.slides.append(Slide::fromLines(lines, QString()));
    return cue;
}

double totalWeight(const QList<LessonCluster> &clusters)
{
    double sum = 0;
    for (const LessonCluster &c : clusters)
        sum += c.weight;
    return sum;
}

} // namespace

// Each test builds lessons and sometimes cues, compiles them in one call and inspects the returned
// rules. A slot ending in _data fills the table for the slot of the same name, which Qt Test then
// runs once per row. The tests share no state, so they can be reordered freely.
class TestLessonCompilation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weights_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("weight"); // -1: left out
        QTest::newRow("operator correction today") << 0 << 0.0 << 1.0;
        // A suggestion starts at 0.5 and halves every 56 days, giving 0.25 here. The slide
        // correction below starts at 0.5 too, and two halvings leave 0.125.
        QTest::newRow("suggestion, one half-life") << 2 << 56.0 << 0.25;
        QTest::newRow("slide correction, two half-lives") << 3 << 112.0 << 0.125;
        // A negative age must count as zero. Put straight into the halving formula, -3 days would
        // give 2^(3/56), about 1.04, and lift the lesson above its starting weight.
        QTest::newRow("dated in the future") << 1 << -3.0 << 1.0;
        QTest::newRow("untouched at 55 days") << 4 << 55.0 << 0.1 * std::pow(0.5, 55.0 / 56.0);
        // Two days after the row above, the lesson is dropped outright instead of fading further.
        // The rows place the cut-off between 55 and 57 days without fixing the exact day.
        QTest::newRow("untouched at 57 days") << 4 << 57.0 << -1.0;
    }
    void weights()
    {
        QFETCH(int, source);
        QFETCH(double, days);
        QFETCH(double, weight);
        // The untouched lesson needs a backing lesson of its song, in another service.
        const QList<SongLesson> lessons{
                lesson(QStringLiteral("holy night silent"), QStringLiteral("a"), LessonSource(source), days),
                lesson(QStringLiteral("great thou art"), QStringLiteral("a"),
                       LessonSource::operatorCorrection, 0, false, QStringLiteral("s2"))};
        const CompiledSongLessons compiled = compileSongLessons(lessons, {}, {}, kNow);
        const QList<LessonCluster> clusters = compiled.positiveRules.value(QStringLiteral("a"));
        QCOMPARE(compiled.lessonCount, weight < 0 ? 1 : 2);
        // The two texts have no word in common, so they cannot merge, and each lesson that is used
        // shows up as its own cluster.
        QCOMPARE(clusters.size(), weight < 0 ? 1 : 2);
        // The aged lesson is read from the first cluster, so clusters must keep the order of the
        // lessons here, even when the aged one is lighter, such as 0.25 against 1.0. In the row
        // that leaves it out, the remaining cluster is the backing lesson, so no weight is
        // compared.
        if (weight >= 0)
            QVERIFY(std::abs(clusters.first().weight - weight) < 1e-9);
        QCOMPARE(compiled.boostCap, 4.0);
        QCOMPARE(compiled.minRuleWords, 2);
    }

    void unbackedUntouchedIsNotUsed()
    {
        // The operator correction is of the same song but negative, and a negative lesson does not
        // back an untouched one. It still counts as a lesson itself and goes into negativeRules,
        // which is why the count is 1 and not 0.
        const QList<SongLesson> lessons{
                lesson(QStringLiteral("holy night silent"), QStringLiteral("a"), LessonSource::untouched),
                lesson(QStringLiteral("great thou art"), QStringLiteral("a"),
                       LessonSource::operatorCorrection, 0, true)};
        const CompiledSongLessons compiled = compileSongLessons(lessons, {}, {}, kNow);
        QVERIFY(compiled.positiveRules.isEmpty());
        QCOMPARE(compiled.negativeRules.value(QStringLiteral("a")).size(), 1);
        QCOMPARE(compiled.lessonCount, 1);
        QVERIFY(compileSongLessons({}, {}, {}, kNow).positiveRules.isEmpty());
    }

    void capsPerServiceAndSong()
    {
        // The texts share no words, so three clusters remain and the effect of a cap can be read
        // from each weight.
        const QStringList texts{QStringLiteral("alpha bravo"), QStringLiteral("charlie delta"),
                                QStringLiteral("echo foxtrot")};
        QList<SongLesson> oneService;
        QList<SongLesson> threeServices;
        for (int i = 0; i < 3; ++i) {
            oneService.append(lesson(texts.at(i), QStringLiteral("a"), LessonSource::operatorCorrection));
            threeServices.append(lesson(texts.at(i), QStringLiteral("a"),
                                        LessonSource::operatorCorrection, 0, false,
                                        QStringLiteral("s%1").arg(i)));
        }
        const QList<LessonCluster> capped
                = compileSongLessons(oneService, {}, {}, kNow).positiveRules.value("a");
        QCOMPARE(capped.size(), 3);
        // Three lessons of weight 1.0 in one service add up to 3.0 and are scaled down to a total
        // of 1.0, a third each.
        for (const LessonCluster &c : capped)
            QVERIFY(std::abs(c.weight - 1.0 / 3.0) < 1e-9);
        const QList<LessonCluster> songCapped
                = compileSongLessons(threeServices, {}, {}, kNow).positiveRules.value("a");
        // With three services, each stays within its own cap of 1.0, and the sum of 3.0 is then
        // cut to 2.0 for the song. Only the total is checked, not how the cut is spread.
        QVERIFY(std::abs(totalWeight(songCapped) - 2.0) < 1e-9);
    }

    void clustersMergeAtHalfShared_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("clusters");
        // The measure is shared words, not word pairs: 2 of 4 is exactly half and merges, 2 of 5
        // is 0.4 and does not. Counted in pairs, this row would share only 1 of 3.
        QTest::newRow("2 of 4 words") << "alpha bravo charlie delta" << 1;
        QTest::newRow("2 of 5 words") << "alpha bravo charlie delta echo" << 2;
    }
    void clustersMergeAtHalfShared()
    {
        QFETCH(QString, second);
        QFETCH(int, clusters);
        const QList<SongLesson> lessons{
                lesson(QStringLiteral("alpha bravo"), QStringLiteral("a"), LessonSource::operatorCorrection,
                       0, false, QStringLiteral("s1")),
                lesson(second, QStringLiteral("a"), LessonSource::operatorCorrection, 0, false,
                       QStringLiteral("s2"))};
        const QList<LessonCluster> found
                = compileSongLessons(lessons, {}, {}, kNow).positiveRules.value("a");
        QCOMPARE(found.size(), clusters);
        if (clusters == 1) {
            QCOMPARE(found.first().count, 2);
            // This pair occurs only in the second text, so finding it shows that a merged cluster
            // collects the pairs of both lessons.
            QVERIFY(found.first().pairs.contains(QStringLiteral("charlie delta")));
        }
    }

    void learnedSubstitutions_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QList<int>>("sources"); // one lesson each, all of one service
        QTest::addColumn<QStringList>("learned"); // heard phrases learned for "shaddai"
        const QString shadai = QStringLiteral("we lift you high el shadai");
        // Five of the six heard words match the song line, which leaves "shadai" facing "Shaddai"
        // as the one differing span.
        QTest::newRow("one operator correction") << shadai << QList<int>{0} << QStringList{"shadai"};
        // A fresh suggestion weighs 0.5, too little evidence to learn from. Two of them reach 1.0,
        // the weight of a single operator correction, and that suffices.
        QTest::newRow("one suggestion") << shadai << QList<int>{2} << QStringList();
        QTest::newRow("two suggestions") << shadai << QList<int>{2, 2} << QStringList{"shadai"};
        QTest::newRow("heard side of four words") << "we lift you high el shad a dai ee"
                                                  << QList<int>{0} << QStringList();
        // "lift" stands where "Shaddai" should be, but it is itself a lyric of this song. Learning
        // it would turn a correctly heard word into another one.
        QTest::newRow("a word of the song") << "we lift you high el lift" << QList<int>{0}
                                            << QStringList();
        // With only two heard words, a single match is all that ties the text to the line, and
        // nothing is learned from so little.
        QTest::newRow("two heard words") << "el shadai" << QList<int>{0} << QStringList();
    }
    void learnedSubstitutions()
    {
        QFETCH(QString, heard);
        QFETCH(QList<int>, sources);
        QFETCH(QStringList, learned);
        QList<SongLesson> lessons;
        for (int source : sources)
            lessons.append(lesson(heard, QStringLiteral("song"), LessonSource(source)));
        // The cue id must equal the lesson's song key, or the lesson finds no lines to align with.
        // The capitals show that case is ignored, since the result is looked up as "shaddai", and
        // the second line is a poor match that must not be chosen.
        const QList<Cue> cues{songCue(QStringLiteral("song"),
                                      {QStringLiteral("We lift You high El Shaddai"),
                                       QStringLiteral("Our God is holy")})};
        const CompiledSongLessons compiled = compileSongLessons(lessons, cues, {}, kNow);
        QCOMPARE(compiled.phraseCorrections.value(QStringLiteral("shaddai")), learned);
        // value() returns an empty list for a missing key, so the size is checked as well, to show
        // that no other lyric word received a substitution.
        QCOMPARE(compiled.phraseCorrections.size(), learned.isEmpty() ? 0 : 1);
        if (!learned.isEmpty()) {
            // The given table already lists "shadai" for this word. Merging must not add it twice,
            // must keep "shad eye" and must leave the entry for "yahweh" in place.
            const SoundsLikeTable merged = compiled.mergedSoundsLike(
                    {{QStringLiteral("shaddai"), {QStringLiteral("shad eye"), QStringLiteral("shadai")}},
                     {QStringLiteral("yahweh"), {QStringLiteral("yah way")}}});
            QCOMPARE(merged.value(QStringLiteral("shaddai")),
                     (QStringList{"shad eye", "shadai"}));
            QCOMPARE(merged.size(), 2);
        }
    }

    void shortLineWordsGiveNoSubstitution()
    {
        // Five words match and one differs, just as in the case that learns "shadai". What differs
        // is the line's word, "God", which is too short to get a substitution.
        const QList<Cue> cues{songCue(QStringLiteral("song"), {QStringLiteral("we lift you high to God")})};
        const CompiledSongLessons compiled = compileSongLessons(
                {lesson(QStringLiteral("we lift you high to gawd"), QStringLiteral("song"),
                        LessonSource::operatorCorrection)},
                cues, {}, kNow);
        QVERIFY(compiled.phraseCorrections.isEmpty());
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("matched");
        QTest::addColumn<QStringList>("spans"); // "heard|line"
        QTest::newRow("one word changed") << "we lift el shadai" << "we lift el shaddai" << 3
                                          << QStringList{"shadai|shaddai"};
        // Three words match: we, lift and high. The leftovers before, between and after them each
        // become a span, with an empty side where only one text has words.
        QTest::newRow("around the matches") << "oh we lift high" << "we lift you high now" << 3
                                            << QStringList{"oh|", "|you", "|now"};
        // Without a single match there is nothing to anchor a span, so the list stays empty
        // instead of holding both whole texts as one pair.
        QTest::newRow("nothing shared") << "a b" << "c d" << 0 << QStringList();
    }
    void alignment()
    {
        QFETCH(QString, heard);
        QFETCH(QString, line);
        QFETCH(int, matched);
        QFETCH(QStringList, spans);
        QList<WordSpan> found;
        QCOMPARE(alignWordSpans(heard.split(u' '), line.split(u' '), &found), matched);
        QStringList texts;
        for (const WordSpan &span : found)
            texts.append(span.first.join(u' ') + u'|' + span.second.join(u' '));
        QCOMPARE(texts, spans);
        QCOMPARE(wordPairs({"a", "b", "c"}), (QSet<QString>{"a b", "b c"}));
    }

    void linesBySong()
    {
        Cue disabledSlide = songCue(QStringLiteral("a"), {QStringLiteral("first")});
        Slide off = Slide::fromLines({QStringLiteral("hidden")}, QString());
        off.disabled = true;
        disabledSlide.slides.append(off);
        Cue notSong = songCue(QStringLiteral("n"), {QStringLiteral("notes")});
        notSong.kind = CueKind::presentation;
        LibraryEntry shadowed;
        shadowed.id = QStringLiteral("n");
        shadowed.kind = CueKind::song;
        const QHash<QString, QStringList> lines
                = songLinesByKey({disabledSlide, notSong}, {shadowed});
        QCOMPARE(lines.value(QStringLiteral("a")), QStringList{"first"});
        // contains() is needed here because value() would return an empty list both for a missing
        // key and for a song without lines.
        QVERIFY(!lines.contains(QStringLiteral("n")));
    }
};

// This main runs the tests under a QCoreApplication, so no display is needed. The moc file has to
// be included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestLessonCompilation)
#include "tst_lessoncompilation.moc"
