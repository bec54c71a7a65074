/*
 * Checks how pasted lyrics are cut into labelled sections. sectionHeading() decides whether one
 * line is a heading and gives its normal label, or an empty string for a lyric line.
 * parseLyricSections() is run on whole texts, where headings, repeated blocks and running verse
 * numbers decide the labels. The last test puts the heading words of many languages through the
 * same parser.
 */
#include "assistant/lyricsections.h"
#include "support/sectionwordcases.h"

#include <QTest>

using namespace qiv;

class TstLyricSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heading_data();
    void heading();
    void sections_data();
    void sections();
    void sectionWordsOfEveryLanguage_data();
    void sectionWordsOfEveryLanguage();
};

void TstLyricSections::heading_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("label");
    QTest::newRow("word") << "Chorus"
                          << "Chorus";
    // Outer spaces are ignored and the short form is written out in full.
    QTest::newRow("abbreviation") << "  pc "
                                  << "Pre-Chorus";
    QTest::newRow("numbered") << "verse 2"
                              << "Verse 2";
    QTest::newRow("short tag") << "CHORUS B"
                               << "Chorus B";
    // A repeat mark is dropped from the label. It has to stand directly after the heading: with a
    // colon before it, two rows down, the line is a lyric.
    QTest::newRow("repeat mark") << "Chorus (x2)"
                                 << "Chorus";
    QTest::newRow("colon") << "Bridge:"
                           << "Bridge";
    QTest::newRow("colon before repeat mark is no heading") << "Chorus: (x2)"
                                                            << "";
    QTest::newRow("a lone letter is an abbreviation") << "c"
                                                      << "Chorus";
    // Square brackets are enough to make a heading, even of words that are no known section name.
    // The colon inside them is dropped.
    QTest::newRow("brackets take anything") << "[Special Ending:]"
                                            << "Special Ending";
    QTest::newRow("round brackets") << "(Tag)"
                                    << "Tag";
    QTest::newRow("two-word heading") << "post chorus"
                                      << "Post-Chorus";
    // A section word may be followed by a number or a short tag. A longer rest makes the line a
    // lyric, even though it starts with "Verse".
    QTest::newRow("long rest is a lyric") << "Verse of the day"
                                          << "";
    QTest::newRow("lyric line") << "Amazing grace how sweet"
                                << "";
    QTest::newRow("too long") << "Chorus chorus chorus chorus"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstLyricSections::heading()
{
    QFETCH(QString, line);
    QFETCH(QString, label);
    QCOMPARE(sectionHeading(line), label);
}

void TstLyricSections::sections_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("lines");

    // The second and fourth blocks differ just in case and outer spaces, so they count as a repeat
    // and become the chorus. Each keeps its own capitals. The chorus does not use up a number, so
    // "x" is Verse 2.
    QTest::newRow("repeated block is the chorus")
            << "a\nq\n\nChorus line\n\nx\n\n chorus LINE "
            << QStringList{"Verse 1", "Chorus", "Verse 2", "Chorus"}
            << QList<QStringList>{{"a", "q"}, {"Chorus line"}, {"x"}, {"chorus LINE"}};
    // A block without a heading counts on from the last verse number, so 3 is followed by 4. The
    // closing "Chorus" has no lines under it and makes no section.
    QTest::newRow("headings and numbering continue") << "Verse 3\nx\n\ny\n\n[Bridge]\nz\n\nChorus"
                                                     << QStringList{"Verse 3", "Verse 4", "Bridge"}
                                                     << QList<QStringList>{{"x"}, {"y"}, {"z"}};
    // A line of spaces is not a break between blocks: it stays as an empty line inside the verse.
    // The run of line breaks before "x" counts as one break.
    QTest::newRow("blank-only line does not split, inner blank kept")
            << "a\r\n   \r\nq\n\n\n\nx" << QStringList{"Verse 1", "Verse 2"}
            << QList<QStringList>{{"a", "", "q"}, {"x"}};
    // The heading is cut off from "x" by an empty line, so it does not pass its label on.
    QTest::newRow("a heading alone names nothing")
            << "Chorus\n\nx" << QStringList{"Verse 1"} << QList<QStringList>{{"x"}};
}

void TstLyricSections::sections()
{
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QFETCH(QList<QStringList>, lines);
    const QList<LyricSection> parsed = parseLyricSections(text);
    QStringList gotLabels;
    QList<QStringList> gotLines;
    for (const LyricSection &section : parsed) {
        gotLabels.append(section.label);
        gotLines.append(section.lines);
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotLines, lines);
}

void TstLyricSections::sectionWordsOfEveryLanguage_data()
{
    // The rows come from the shared support header and have to provide the columns "headings" and
    // "labels" that the test fetches.
    test::addSectionWordRows();
}

// Typed lyrics: each block's heading line labels it and is no lyric line. (A bracketed
// heading is the label as typed.)
void TstLyricSections::sectionWordsOfEveryLanguage()
{
    QFETCH(QStringList, headings);
    QFETCH(QStringList, labels);
    QStringList blocks;
    QList<QStringList> lines;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Numbering the lyric makes each block different, so none can be taken for a repeated
        // chorus and the label has to come from the heading.
        const QString lyric = QStringLiteral("line %1").arg(i + 1);
        blocks.append(headings.at(i) + u'\n' + lyric);
        // The heading is left out of the expected lines, so a heading word that the parser misses
        // shows up as an extra lyric line.
        lines.append({lyric});
    }
    QStringList gotLabels;
    QList<QStringList> gotLines;
    for (const LyricSection &section : parseLyricSections(blocks.join(QStringLiteral("\n\n")))) {
        gotLabels.append(section.label);
        gotLines.append(section.lines);
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotLines, lines);
}

// Needs no application object, since the parser works on plain strings.
QTEST_APPLESS_MAIN(TstLyricSections)
#include "tst_lyricsections.moc"
