#include "assistant/songsections.h"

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

QStringList labelsOf(const QList<SongSection> &sections)
{
    QStringList labels;
    for (const SongSection &s : sections)
        labels.append(s.label);
    return labels;
}

} // namespace

class TstSongSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colour_data();
    void colour();
    void textRoundTrip_data();
    void textRoundTrip();
    void arrangementIsFlattenedAndUnplayedKept();
    void colourMapIsExact();
};

void TstSongSections::colour_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("colour");
    QTest::newRow("numbered verse") << "Verse 2"
                                    << "#3B82F6";
    QTest::newRow("lower case") << "verse"
                                << "#3B82F6";
    QTest::newRow("chorus") << "Chorus"
                            << "#F97316";
    QTest::newRow("pre-chorus") << "Pre-Chorus"
                                << "#14B8A6";
    QTest::newRow("first word only") << "Post Chorus"
                                     << "#3B82F6";
    QTest::newRow("refrain") << "  REFRAIN  x"
                             << "#EF4444";
    QTest::newRow("ending group") << "Coda"
                                  << "#64748B";
    QTest::newRow("instrumental") << "Instrumental"
                                  << "#EAB308";
    QTest::newRow("unknown") << "Special"
                             << "#3B82F6";
    QTest::newRow("empty") << ""
                           << "#3B82F6";
}

void TstSongSections::colour()
{
    QFETCH(QString, label);
    QFETCH(QString, colour);
    QCOMPARE(sectionColor(label), colour);
}

void TstSongSections::textRoundTrip_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("heading"); // the line written for it
    QTest::addColumn<QString>("readBack");
    QTest::newRow("bare heading") << "Verse 1"
                                  << "Verse 1"
                                  << "Verse 1";
    QTest::newRow("not a section word") << "Special"
                                        << "[Special]"
                                        << "Special";
    QTest::newRow("lower case stays") << "chorus"
                                      << "[chorus]"
                                      << "chorus";
    // Typed "Refrão" reads as Chorus; a label stored as "Refrão" keeps its form when edited.
    QTest::newRow("another language's word stays") << "Refrão"
                                                   << "[Refrão]"
                                                   << "Refrão";
    QTest::newRow("no label gets an automatic one") << ""
                                                    << ""
                                                    << "Verse 1";
}

void TstSongSections::textRoundTrip()
{
    QFETCH(QString, label);
    QFETCH(QString, heading);
    QFETCH(QString, readBack);
    LibraryEntry song;
    song.sections = {section("a", label, {"line one", "line two"})};
    const QString text = songLyricsText(song);
    QCOMPARE(text, heading.isEmpty() ? QStringLiteral("line one\nline two")
                                     : heading + QStringLiteral("\nline one\nline two"));
    const QList<SongSection> back = lyricsToSections(text, nullptr);
    QCOMPARE(labelsOf(back), QStringList{readBack});
    QCOMPARE(back.first().lines, (QStringList{"line one", "line two"}));
    QVERIFY(back.first().id != QLatin1String("a"));
}

void TstSongSections::arrangementIsFlattenedAndUnplayedKept()
{
    LibraryEntry song;
    song.sections = {section("v1", "Verse 1", {"first"}), section("c", "Chorus", {"refrain"}),
                     section("v2", "Verse 2", {"second"}), section("b", "Bridge", {"unplayed"})};
    song.arrangement = {"v1", "c", "v2", "c", "gone"};
    const QString text = songLyricsText(song);
    QCOMPARE(text, QStringLiteral("Verse 1\nfirst\n\nChorus\nrefrain\n\nVerse 2\nsecond\n\n"
                                  "Chorus\nrefrain\n\nBridge\nunplayed"));
    QCOMPARE(labelsOf(lyricsToSections(text, nullptr)),
             (QStringList{"Verse 1", "Chorus", "Verse 2", "Chorus", "Bridge"}));
}

void TstSongSections::colourMapIsExact()
{
    const QHash<QString, QString> colours{{"Chorus", "#FF0000"}};
    const QList<SongSection> sections
            = lyricsToSections(QStringLiteral("Chorus\na\n\n[chorus]\nb\n\nRefrain\nc"), &colours);
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections.at(0).labelColor, QStringLiteral("#FF0000"));
    QCOMPARE(sections.at(1).labelColor, QStringLiteral("#F97316"));
    QCOMPARE(sections.at(2).labelColor, QStringLiteral("#EF4444"));
}

QTEST_APPLESS_MAIN(TstSongSections)
#include "tst_songsections.moc"
