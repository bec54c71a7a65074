#include "model/constants.h"
#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/songmatch.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace qiv;

namespace {

SongSection section(const QString &id, const QString &label, const QStringList &lines)
{
    SongSection s;
    s.id = id;
    s.label = label;
    s.lines = lines;
    return s;
}

LibraryEntry song(const QString &title, const QList<QStringList> &sectionLines)
{
    LibraryEntry e;
    e.title = title;
    int n = 0;
    for (const QStringList &lines : sectionLines)
        e.sections.append(section(QStringLiteral("s%1").arg(n++), QStringLiteral("Verse"), lines));
    return e;
}

QList<Slide> textSlides(const QList<QStringList> &lines)
{
    QList<Slide> out;
    for (const QStringList &l : lines)
        out.append(Slide::fromLines(l, QString()));
    return out;
}

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void newIdsAreLowerCaseUuids();
    void copiesAreIndependent();
    void effectiveSlides_data();
    void effectiveSlides();
    void effectiveSlidesCarrySectionFieldsOnly();
    void presentationKeepsItsSlides();
    void normalizeForMatch_data();
    void normalizeForMatch();
    void lyricMatchLinesSkipsNonText();
    void matching_data();
    void matching();
    void matcherAgreesWithFunctions();
    void documentSuffixes_data();
    void documentSuffixes();
};

void TestLibrary::defaults()
{
    const Cue cue;
    QCOMPARE(cue.kind, CueKind::custom);
    QVERIFY(cue.slides.isEmpty());
    QVERIFY(!cue.audioTrigger && !cue.atemTrigger && !cue.transition && !cue.streamTrigger);
    QVERIFY(!cue.targetLanes.has_value());
    QVERIFY(cue.arrangements.isEmpty());

    const Slide slide;
    QCOMPARE(slide.kind, SlideKind::text);
    QCOMPARE(slide.fit, ScalingMode::fill);
    QVERIFY(slide.loops && slide.muted && !slide.disabled && !slide.showSongFooter);

    const LibraryEntry entry;
    QCOMPARE(entry.kind, CueKind::song);
    QCOMPARE(entry.rev, 1);

    QCOMPARE(CueTransition().durationMs, 350);
    QCOMPARE(AtemTrigger().macroSlot, -1);
    QVERIFY(AudioTrigger().ducksOnQuickScreen);
}

void TestLibrary::newIdsAreLowerCaseUuids()
{
    static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString id = Cue().id;
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
        seen.insert(id);
    }
    QCOMPARE(seen.size(), 100);
    QVERIFY(Slide().id != Slide().id);
}

void TestLibrary::copiesAreIndependent()
{
    Cue a;
    a.slides.append(Slide::fromLines({QStringLiteral("one")}, QStringLiteral("V1")));
    a.targetLanes = QList<OutputRole>{};
    Cue b = a;
    b.slides[0].lines[0] = QStringLiteral("changed");
    QCOMPARE(a.slides[0].lines[0], QStringLiteral("one"));
    QVERIFY(b.targetLanes.has_value() && b.targetLanes->isEmpty());

    Cue withTrigger;
    withTrigger.audioTrigger.emplace();
    withTrigger = Cue(); // an absent optional in the source clears the target's
    QVERIFY(!withTrigger.audioTrigger);
}

void TestLibrary::effectiveSlides_data()
{
    QTest::addColumn<QStringList>("sectionIds");
    QTest::addColumn<QStringList>("arrangement");
    QTest::addColumn<QStringList>("expectedLabels");

    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("empty arrangement plays every section once") << abc << QStringList() << abc;
    QTest::newRow("repeats yield one slide each")
            << abc << QStringList{"A", "B", "A", "C"} << QStringList{"A", "B", "A", "C"};
    QTest::newRow("unknown ids yield nothing")
            << abc << QStringList{"A", "X", "C"} << QStringList{"A", "C"};
    QTest::newRow("only unknown ids") << abc << QStringList{"X", "Y"} << QStringList();
    QTest::newRow("ids are case-sensitive") << abc << QStringList{"a", "B"} << QStringList{"B"};
    QTest::newRow("duplicate section id uses the first")
            << QStringList{"A", "A"} << QStringList{"A", "A"} << QStringList{"A#0", "A#0"};
    QTest::newRow("no sections") << QStringList() << QStringList() << QStringList();
}

void TestLibrary::effectiveSlides()
{
    QFETCH(QStringList, sectionIds);
    QFETCH(QStringList, arrangement);
    QFETCH(QStringList, expectedLabels);

    LibraryEntry entry;
    const bool duplicates
            = QSet<QString>(sectionIds.begin(), sectionIds.end()).size() != sectionIds.size();
    for (int i = 0; i < sectionIds.size(); ++i) {
        const QString label
                = duplicates ? sectionIds[i] + QStringLiteral("#%1").arg(i) : sectionIds[i];
        entry.sections.append(section(sectionIds[i], label, {label + QStringLiteral(" line")}));
    }
    entry.arrangement = arrangement;

    const QList<Slide> slides = entry.effectiveSlides();
    QStringList labels;
    QSet<QString> ids;
    for (const Slide &s : slides) {
        labels.append(s.sectionLabel);
        QCOMPARE(s.lines, QStringList{s.sectionLabel + QStringLiteral(" line")});
        ids.insert(s.id);
    }
    QCOMPARE(labels, expectedLabels);
    QCOMPARE(ids.size(), slides.size()); // every slide has its own id
    if (!slides.isEmpty())
        QVERIFY(entry.effectiveSlides().constFirst().id != slides.constFirst().id);
}

void TestLibrary::effectiveSlidesCarrySectionFieldsOnly()
{
    LibraryEntry entry;
    SongSection s = section(QStringLiteral("v1"), QStringLiteral("Verse 1"),
                            {QStringLiteral("Amazing grace")});
    s.notes = QStringLiteral("softly");
    s.labelColor = QStringLiteral("#FF0000");
    entry.sections.append(s);
    entry.arrangement = {QStringLiteral("v1")};
    QCOMPARE(entry.playOrder(), QStringList{QStringLiteral("v1")});

    const Slide slide = entry.effectiveSlides().constFirst();
    QCOMPARE(slide.kind, SlideKind::text);
    QCOMPARE(slide.sectionLabel, QStringLiteral("Verse 1"));
    QCOMPARE(slide.notes, QStringLiteral("softly"));
    QCOMPARE(slide.labelColor, QStringLiteral("#FF0000"));
    QVERIFY(slide.layout.isEmpty() && slide.fields.isEmpty());
    QVERIFY(slide.reference.isEmpty() && slide.verses.isEmpty() && slide.translation.isEmpty());
}

void TestLibrary::presentationKeepsItsSlides()
{
    LibraryEntry entry = song(QStringLiteral("Deck"), {{QStringLiteral("section text")}});
    entry.kind = CueKind::presentation;
    Slide picture;
    picture.kind = SlideKind::image;
    picture.source = QStringLiteral("/tmp/a.png");
    entry.slides = {picture};
    const QList<Slide> slides = entry.effectiveSlides();
    QCOMPARE(slides.size(), 1);
    QCOMPARE(slides[0].id, picture.id);
    QCOMPARE(slides[0].source, picture.source);
}

void TestLibrary::normalizeForMatch_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces, case and tab")
            << QStringLiteral("  Amazing   GRACE\t") << QStringLiteral("amazing grace");
    QTest::newRow("every ascii space")
            << QStringLiteral("a\tb\nc\vd\fe\rf g") << QStringLiteral("a b c d e f g");
    QTest::newRow("no-break space stays")
            << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
    QTest::newRow("ideographic space stays")
            << QStringLiteral("a\u3000b") << QStringLiteral("a\u3000b");
    QTest::newRow("punctuation stays")
            << QStringLiteral("It Is Well, (Live)!") << QStringLiteral("it is well, (live)!");
    QTest::newRow("unicode lower case")
            << QStringLiteral("ÉGLISE ΣΟΦΊΑ") << QStringLiteral("église σοφία");
    QTest::newRow("only white space") << QStringLiteral(" \t\r\n ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestLibrary::normalizeForMatch()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(qiv::normalizeForMatch(input), expected);
    // The same folding as the regular expression "\s+" without Unicode properties.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QCOMPARE(qiv::normalizeForMatch(input),
             input.toLower().split(spaces, Qt::SkipEmptyParts).join(QLatin1Char(' ')));
}

void TestLibrary::lyricMatchLinesSkipsNonText()
{
    QList<Slide> slides = textSlides(
            {{QStringLiteral(" One "), QStringLiteral("  ")}, {QStringLiteral("TWO")}});
    Slide scripture;
    scripture.kind = SlideKind::scripture;
    scripture.lines = {QStringLiteral("ignored")};
    slides.insert(1, scripture);
    QCOMPARE(lyricMatchLines(slides), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

void TestLibrary::matching_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("any");

    // Library: 0 "Grace" [a,b]; 1 "grace" [a,b] (tie); 2 "Grace" [c]; 3 "Holy" [h]; 4 "" [e]
    QTest::newRow("exact wins first in order")
            << QStringLiteral("GRACE ") << QStringList{"A", "b"} << 0 << 0;
    QTest::newRow("title only when lines differ")
            << QStringLiteral("Grace") << QStringList{"zzz"} << -1 << 0;
    QTest::newRow("exact later in library")
            << QStringLiteral("grace") << QStringList{"c"} << 2 << 2;
    QTest::newRow("blank lines never match exactly")
            << QStringLiteral("Holy") << QStringList{" ", ""} << -1 << 3;
    QTest::newRow("unknown title") << QStringLiteral("Other") << QStringList{"a", "b"} << -1 << -1;
    QTest::newRow("empty title matches only exactly") << QString() << QStringList{"e"} << 4 << 4;
    QTest::newRow("empty title without lines")
            << QStringLiteral("  ") << QStringList{"x"} << -1 << -1;
    QTest::newRow("line count must agree")
            << QStringLiteral("Grace") << QStringList{"a"} << -1 << 0;
}

void TestLibrary::matching()
{
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(int, exact);
    QFETCH(int, any);

    QList<LibraryEntry> library{song(QStringLiteral("Grace"), {{"a"}, {"b"}}),
                                song(QStringLiteral("grace"), {{"a", "b"}}),
                                song(QStringLiteral("Grace"), {{"c"}}),
                                song(QStringLiteral("Holy"), {{"h"}}), song(QString(), {{"e"}})};
    // A presentation's pictures do not take part in the comparison.
    Slide picture;
    picture.kind = SlideKind::image;
    QList<Slide> incoming = textSlides({lines});
    incoming.prepend(picture);

    QCOMPARE(findExactMatchingEntryIndex(title, incoming, library), qsizetype(exact));
    QCOMPARE(findMatchingEntryIndex(title, incoming, library), qsizetype(any));
    const auto found = findMatchingEntry(title, incoming, library);
    QCOMPARE(found.has_value(), any >= 0);
    if (found)
        QCOMPARE(found->id, library[any].id);

    const LibraryMatcher matcher(library);
    QCOMPARE(matcher.findExact(title, incoming), qsizetype(exact));
    QCOMPARE(matcher.find(title, incoming), qsizetype(any));
}

void TestLibrary::matcherAgreesWithFunctions()
{
    QList<LibraryEntry> library;
    for (int i = 0; i < 60; ++i)
        library.append(song(QStringLiteral("Song %1").arg(i % 20),
                            {{QStringLiteral("line %1").arg(i % 7)}}));
    const LibraryMatcher matcher(library);
    for (int t = 0; t < 25; ++t) {
        for (int l = 0; l < 9; ++l) {
            const QString title = QStringLiteral(" song  %1").arg(t);
            const QList<Slide> slides = textSlides({{QStringLiteral("LINE %1").arg(l)}});
            QCOMPARE(matcher.find(title, slides), findMatchingEntryIndex(title, slides, library));
            QCOMPARE(matcher.findExact(title, slides),
                     findExactMatchingEntryIndex(title, slides, library));
        }
    }
}

void TestLibrary::documentSuffixes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("playlist");
    QTest::addColumn<bool>("theme");
    QTest::newRow("song") << QStringLiteral("qivsong") << true << false << false;
    QTest::newRow("song in capitals") << QStringLiteral("QIVSONG") << true << false << false;
    QTest::newRow("generic") << QStringLiteral("Qiv") << true << false << false;
    QTest::newRow("playlist mixed case") << QStringLiteral("QivPLAYLIST") << false << true << false;
    QTest::newRow("playlist lower") << QStringLiteral("qivplaylist") << false << true << false;
    QTest::newRow("theme") << QStringLiteral("qivtheme") << false << false << true;
    QTest::newRow("other") << QStringLiteral("zip") << false << false << false;
}

void TestLibrary::documentSuffixes()
{
    QFETCH(QString, suffix);
    QFETCH(bool, song);
    QFETCH(bool, playlist);
    QFETCH(bool, theme);
    QCOMPARE(isSongDocumentSuffix(suffix), song);
    QCOMPARE(isPlaylistDocumentSuffix(suffix), playlist);
    QCOMPARE(isThemeDocumentSuffix(suffix), theme);
    QVERIFY(isImageFileSuffix(QStringLiteral("JPEG")));
    QVERIFY(!isImageFileSuffix(QStringLiteral("mp4")));
    QVERIFY(containsText(singleChapterBooks, u"Jude"));
    QCOMPARE(toStringList(lowerThirdTextFields),
             (QStringList{QStringLiteral("title"), QStringLiteral("subtitle")}));
}

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
