// Song text readers: ChordPro and plain text, SongSelect lyric files and
// ProRevozoruv 6 XML documents.

#include "import/prorevozoruv6importer.h"
#include "import/songselectimport.h"
#include "import/songtext.h"
#include "support/sectionwordcases.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

namespace {

QStringList labelsOf(const QList<Slide> &slides)
{
    QStringList labels;
    for (const Slide &slide : slides)
        labels << slide.sectionLabel;
    return labels;
}

QList<QStringList> linesOf(const QList<Slide> &slides)
{
    QList<QStringList> lines;
    for (const Slide &slide : slides)
        lines << slide.lines;
    return lines;
}

QString rtfBase64(const QStringList &lines)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}";
    rtf += lines.join(QStringLiteral("\\par ")).toUtf8() + "}";
    return QString::fromLatin1(rtf.toBase64());
}

const char *const songSelectText =
        "Amazing Grace\n"
        "\n"
        "Verse 1\n"
        "Amazing grace how sweet the sound\n"
        "That saved a wretch like me\n"
        "\n"
        "Chorus\n"
        "\n"
        "Bridge\n"
        "My chains are gone\n"
        "CCLI Song # 4768151\n"
        "Author One, Author Two\n"
        "© 2004 Example Music\n"
        "(Admin. by Example Publishing)\n"
        "All rights reserved. Used by permission.\n"
        "For use solely with the SongSelect Terms of Use.\n"
        "CCLI License # 112\n";

} // namespace

class TestSongText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void directives_data();
    void directives();
    void lyricLinesAreCleaned_data();
    void lyricLinesAreCleaned();
    void sections();
    void slidesOfASong_data();
    void slidesOfASong();
    void sectionWordsOfEveryLanguage_data();
    void sectionWordsOfEveryLanguage();
    void songsOfAFile();
    void titles_data();
    void titles();
    void chordLines_data();
    void chordLines();
    void emptyTextGivesOneBlankSlide_data();
    void emptyTextGivesOneBlankSlide();
    void lineBreaksOfEveryKind();
    void titleCaseAndTrim_data();
    void titleCaseAndTrim();
    void songEntryFromSlidesDerivesSections();

    void songSelectRecognition_data();
    void songSelectRecognition();
    void songSelectFile();
    void songSelectHeadings_data();
    void songSelectHeadings();
    void songSelectTitleAndFooter_data();
    void songSelectTitleAndFooter();
    void songSelectAuthorsAboveTheNumber_data();
    void songSelectAuthorsAboveTheNumber();
    void songSelectSearchUrl();

    void pro6Documents_data();
    void pro6Documents();
    void pro6Files();
    void truncatedFixturesNeverCrash();
};

void TestSongText::directives_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // -1: not a directive
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label"); // "-": none
    QTest::addColumn<QString>("name"); // of a Meta directive
    const auto row = [](const char *line, int kind, const char *text, const char *label,
                        const char *name = "") {
        QTest::newRow(line) << QString::fromUtf8(line) << kind << QString::fromUtf8(text)
                            << QString::fromUtf8(label) << QString::fromUtf8(name);
    };
    row("{title}", ChordProDirective::Title, "", "-");
    row("{title:}", ChordProDirective::Title, "", "-");
    row("{t: Amazing Grace}", ChordProDirective::Title, "Amazing Grace", "-");
    row("{title: A: B}", ChordProDirective::Title, "A: B", "-");
    row("{ TITLE :\u00a0Spaced\u3000}", ChordProDirective::Title, "Spaced", "-");
    row("{Start_Of_Chorus}", ChordProDirective::StartSection, "chorus", "-");
    row("{start_of_verse: Verse 2}", ChordProDirective::StartSection, "verse", "Verse 2");
    row("{start_of_verse:}", ChordProDirective::StartSection, "verse", "-");
    row("{start_of_tab}", ChordProDirective::StartSection, "tab", "-");
    row("{sov}", ChordProDirective::StartSection, "verse", "-");
    row("{soc: Refrain}", ChordProDirective::StartSection, "chorus", "Refrain");
    row("{sob}", ChordProDirective::StartSection, "bridge", "-");
    row("{end_of_chorus}", ChordProDirective::EndSection, "", "-");
    row("{eoc}", ChordProDirective::EndSection, "", "-");
    row("{eocx}", ChordProDirective::Other, "", "-");
    row("{comment: Slowly}", ChordProDirective::Comment, "Slowly", "-");
    row("{c: Verse 1}", ChordProDirective::Comment, "Verse 1", "-");
    row("{ci: Chorus}", ChordProDirective::Comment, "Chorus", "-");
    row("{}", ChordProDirective::Other, "", "-");
    // Arguments after whitespace, and section labels written as attributes.
    row("{title Amazing Grace}", ChordProDirective::Title, "Amazing Grace", "-");
    row("{start_of_verse label=\"Verse 2\"}", ChordProDirective::StartSection, "verse", "Verse 2");
    row("{start_of_chorus: label='Final Chorus'}", ChordProDirective::StartSection, "chorus",
        "Final Chorus");
    row("{start_of_grid shape=\"1+4x2+4\"}", ChordProDirective::StartSection, "grid", "-");
    row("{sov Verse 3}", ChordProDirective::StartSection, "verse", "Verse 3");
    row("{sot}", ChordProDirective::StartSection, "tab", "-");
    row("{sog}", ChordProDirective::StartSection, "grid", "-");
    row("{eot}", ChordProDirective::EndSection, "", "-");
    row("{eog}", ChordProDirective::EndSection, "", "-");
    // The song's people, copyright and number, also in the meta form.
    row("{artist: John Newton}", ChordProDirective::Meta, "John Newton", "-", "artist");
    row("{Composer: W. Runyan}", ChordProDirective::Meta, "W. Runyan", "-", "composer");
    row("{copyright: © 1923 Hope}", ChordProDirective::Meta, "© 1923 Hope", "-", "copyright");
    row("{ccli: 22025}", ChordProDirective::Meta, "22025", "-", "ccli");
    row("{meta: lyricist T. O. Chisholm}", ChordProDirective::Meta, "T. O. Chisholm", "-",
        "lyricist");
    row("{arranger: Mickey Mouse}", ChordProDirective::Meta, "Mickey Mouse", "-", "arranger");
    // A value in quotes reads without them; a quote inside it stays.
    row("{artist: \"Hope & Harmony\"}", ChordProDirective::Meta, "Hope & Harmony", "-", "artist");
    row("{title: 'Tis So Sweet}", ChordProDirective::Title, "'Tis So Sweet", "-");
    row("{title: \"A\" and \"B\"}", ChordProDirective::Title, "\"A\" and \"B\"", "-");
    row("{meta: key G}", ChordProDirective::Other, "", "-");
    row("{new_song}", ChordProDirective::NewSong, "", "-");
    row("{ns}", ChordProDirective::NewSong, "", "-");
    row("{title: A} and more", -1, "", "-");
    row("{", -1, "", "-");
    row("plain line", -1, "", "-");
}

void TestSongText::directives()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, name);
    const std::optional<ChordProDirective> directive = parseChordProDirective(line);
    QCOMPARE(directive.has_value(), kind >= 0);
    if (!directive)
        return;
    QCOMPARE(int(directive->kind), kind);
    QCOMPARE(directive->text, text);
    QCOMPARE(directive->label.value_or(QStringLiteral("-")), label);
    QCOMPARE(directive->name, name);
}

void TestSongText::lyricLinesAreCleaned_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("chords and blanks") << QStringLiteral("[G]Amazing [D]grace,  how\tsweet")
                                       << QStringList{"Amazing grace, how sweet"};
    QTest::newRow("unclosed chord drops the rest") << QStringLiteral("[G Amazing grace")
                                                   << QStringList{};
    QTest::newRow("stray closing bracket") << QStringLiteral("Amazing] grace")
                                           << QStringList{"Amazing grace"};
    QTest::newRow("chords only") << QStringLiteral("[G] [C]") << QStringList{};
    QTest::newRow("not a directive stays a lyric")
            << QStringLiteral("{title: A} and more") << QStringList{"{title: A} and more"};
}

void TestSongText::lyricLinesAreCleaned()
{
    QFETCH(QString, line);
    QFETCH(QStringList, lines);
    const ParsedSongText parsed = parseChordProText(line);
    if (lines.isEmpty()) {
        QCOMPARE(parsed.slides.size(), 1);
        QCOMPARE(parsed.slides.at(0).kind, SlideKind::blank);
    } else {
        QCOMPARE(linesOf(parsed.slides), QList<QStringList>{lines});
    }
}

void TestSongText::sections()
{
    const ParsedSongText parsed = parseChordProText(QStringLiteral(
            "{title: Amazing Grace}\n"
            "# a comment\n"
            "{artist: John Newton}\n"
            "Before any section\n"
            "{start_of_verse}\n"
            "[G]Amazing grace\n"
            "\n"
            "How sweet the sound\n"
            "{end_of_verse}\n"
            "Between sections\n"
            "{comment: Slowly}\n"
            "{soc}\n"
            "{sob}\n"
            "Chains are gone\n"
            "{start_of_verse: Verse 2}\n"
            "Twas grace\n"
            "{title: Replaced}\n"));
    QCOMPARE(parsed.title, QStringLiteral("Replaced"));
    QCOMPARE(labelsOf(parsed.slides),
             (QStringList{"", "Verse", "", "Bridge", "Verse 2"}));
    QCOMPARE(linesOf(parsed.slides),
             (QList<QStringList>{{"Before any section"},
                                 {"Amazing grace", "How sweet the sound"},
                                 {"Between sections"},
                                 {"Chains are gone"},
                                 {"Twas grace"}}));
    for (const Slide &slide : parsed.slides)
        QCOMPARE(slide.kind, SlideKind::text);

    QCOMPARE(parsed.artist, QStringLiteral("John Newton"));
}

void TestSongText::slidesOfASong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("lines");
    // A song without section marks is split at its blank lines.
    QTest::newRow("plain text")
            << QStringLiteral("One\ntwo\n\n  Three  \n \t \nFour\n\n\n[G]Five")
            << QStringList{"", "", "", ""}
            << QList<QStringList>{{"One", "two"}, {"Three"}, {"Four"}, {"Five"}};
    QTest::newRow("Windows line ends")
            << QStringLiteral("One\r\ntwo\r\n\r\nThree\r\n") << QStringList{"", ""}
            << QList<QStringList>{{"One", "two"}, {"Three"}};
    QTest::newRow("title and people above the first verse")
            << QStringLiteral("{title: T}\n{artist: A}\n\nOne\n\nTwo") << QStringList{"", ""}
            << QList<QStringList>{{"One"}, {"Two"}};
    QTest::newRow("marked sections keep their blank lines; the paragraphs beside them split")
            << QStringLiteral("Before\n\nline\n{sov}\nOne\n\nTwo\n{eov}\nAfter\n\nend")
            << QStringList{"", "", "Verse", "", ""}
            << QList<QStringList>{{"Before"}, {"line"}, {"One", "Two"}, {"After"}, {"end"}};
    QTest::newRow("lines that name a section start it")
            << QStringLiteral("Verse 1\nOne\nChorus:\nSing\n\nV2\nTwo\nC\nSing\n[Bridge]\nCross\n"
                              "Pre-Chorus 2\nRise\nrefrain\nAgain")
            << QStringList{"Verse 1", "Chorus", "Verse 2", "Chorus", "Bridge", "Pre-Chorus 2", "Chorus"}
            << QList<QStringList>{{"One"}, {"Sing"}, {"Two"}, {"Sing"}, {"Cross"}, {"Rise"}, {"Again"}};
    QTest::newRow("in a chord sheet a lone C is a chord")
            << QStringLiteral("C      G\nOne\nC\nTwo") << QStringList{""}
            << QList<QStringList>{{"One", "Two"}};
    QTest::newRow("a section name inside a marked section is a lyric, a comment naming one starts it")
            << QStringLiteral("{soc}\nChorus\nSing\n{c: Verse 2}\nOn\n{eoc}")
            << QStringList{"Chorus", "Verse 2"} << QList<QStringList>{{"Chorus", "Sing"}, {"On"}};
    QTest::newRow("comments that name sections")
            << QStringLiteral("{c: Verse 1}\nOne\n{comment: Chorus}\nSing\n{c: Slowly}\nStill")
            << QStringList{"Verse 1", "Chorus"}
            << QList<QStringList>{{"One"}, {"Sing", "Still"}};
    QTest::newRow("rule lines and tablature are left out")
            << QStringLiteral("One\n-----\nE-----5--5-\nB--5--5-5-\n\nTwo")
            << QStringList{"", ""} << QList<QStringList>{{"One"}, {"Two"}};
    QTest::newRow("a tab block is no section mark")
            << QStringLiteral("{sot}\ne|--0--|\n{eot}\nOne\n\nTwo") << QStringList{"", ""}
            << QList<QStringList>{{"One"}, {"Two"}};

    // Notation and markup never reach a slide.
    const QString blocks = QStringLiteral(
            "{start_of_%1}\nX:1 | D . G . |\n[G]e|--0--|\n{end_of_%1}\n{soc}\nSing\n{eoc}");
    for (const char *kind : {"tab", "grid", "abc", "ly", "svg"}) {
        QTest::newRow(kind) << blocks.arg(QLatin1String(kind)) << QStringList{"Chorus"}
                            << QList<QStringList>{{"Sing"}};
    }
    // A text block holds words as the song's own text: shown, under no section's name unless
    // it gives one.
    QTest::newRow("textblock")
            << QStringLiteral("{soc}\nSing\n{eoc}\n{start_of_textblock align=\"right\" flush=\"right\"}\n"
                              "Sweet the [G]rain\n{end_of_textblock}\n"
                              "{start_of_textblock label=\"Verse 3\"}\nMine is the sunlight\n{end_of_textblock}")
            << QStringList{"Chorus", "", "Verse 3"}
            << QList<QStringList>{{"Sing"}, {"Sweet the rain"}, {"Mine is the sunlight"}};
    // An old chord file's directives as comments; a call back to the chorus adds nothing.
    QTest::newRow("-- directives")
            << QStringLiteral("-- Start of chorus\nSing\n-- End of chorus\n-- New page\nOne\n-- Chorus\n"
                              "-- and the band plays on")
            << QStringList{"Chorus", ""} << QList<QStringList>{{"Sing"}, {"One", "-- and the band plays on"}};
    QTest::newRow("a section for one instrument")
            << QStringLiteral("{start_of_verse-guitar}\nOne\n{end_of_verse}\n{start_of_pre-chorus}\nTwo\n{end_of_pre-chorus}")
            << QStringList{"Verse", "Pre-Chorus"} << QList<QStringList>{{"One"}, {"Two"}};
    // A hymn book's verse numbers hung before the first lines; its author and credit below.
    QTest::newRow("hung verse numbers, author and credit")
            << QStringLiteral("1   Amazing grace\n    That saved\n\n2  'Twas grace\n\nJohn Newton (1725-1807)\n\n"
                              "Reprinted by permission.")
            << QStringList{"Verse 1", "Verse 2"} << QList<QStringList>{{"Amazing grace", "That saved"}, {"'Twas grace"}};
    // A closing line of praise is no author.
    QTest::newRow("a last line of praise")
            << QStringLiteral("Praise God\nfrom whom all blessings flow\n\nAlleluia, Amen")
            << QStringList{"", ""} << QList<QStringList>{{"Praise God", "from whom all blessings flow"}, {"Alleluia, Amen"}};
    QTest::newRow("short forms")
            << QStringLiteral("{sot}\ne|--0--|\n{eot}\n{sog}\n| D . |\n{eog}\n{sov}\nOne\n{eov}")
            << QStringList{"Verse"} << QList<QStringList>{{"One"}};
    QTest::newRow("an unclosed tab ends at the next section")
            << QStringLiteral("{sov}\nOne\n{sot}\ne|--0--|\n{soc}\nSing")
            << QStringList{"Verse", "Chorus"} << QList<QStringList>{{"One"}, {"Sing"}};
    QTest::newRow("inline markup")
            << QStringLiteral("{sov}\n<b>Bold</b> and <span foreground=\"red\" size=\"12\">red</span>\n"
                              "<i>[G]tender</i> <U>mercy</U> <sup>1</sup>\nstill 1 < 2 <3\n{eov}")
            << QStringList{"Verse"}
            << QList<QStringList>{{"Bold and red", "tender mercy 1", "still 1 < 2 <3"}};
}

void TestSongText::slidesOfASong()
{
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QFETCH(QList<QStringList>, lines);
    const ParsedSongText parsed = parseChordProText(text);
    QCOMPARE(labelsOf(parsed.slides), labels);
    QCOMPARE(linesOf(parsed.slides), lines);
}

void TestSongText::sectionWordsOfEveryLanguage_data()
{
    test::addSectionWordRows();
}

// Each heading line starts a section in a plain text and in a ChordPro comment, and
// is no lyric line.
void TestSongText::sectionWordsOfEveryLanguage()
{
    QFETCH(QStringList, headings);
    QFETCH(QStringList, labels);
    QString plain;
    QString comments;
    QList<QStringList> lines;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QString lyric = QStringLiteral("line %1").arg(i + 1);
        plain += headings.at(i) + u'\n' + lyric + u'\n';
        comments += QStringLiteral("{c: %1}\n%2\n").arg(headings.at(i), lyric);
        lines.append({lyric});
    }
    for (const QString &text : {plain, comments}) {
        const ParsedSongText parsed = parseChordProText(text);
        QCOMPARE(labelsOf(parsed.slides), labels);
        QCOMPARE(linesOf(parsed.slides), lines);
    }
}

void TestSongText::songsOfAFile()
{
    const QList<ParsedSongText> songs = parseChordProSongs(QStringLiteral(
            "{ns}\n# a collection\n"
            "{title: First}\n{artist: Ann}\n{composer: Bo}\n{lyricist: ann}\n{ccli: 11}\n"
            "{copyright: © 1990 A}\n{copyright: © 1995 B}\nOne\n\nTwo\n"
            "{new_song}\n{t: Second}\n{meta: artist Cy}\n{meta: ccli 22}\nThree\n"
            "{ns}\n{title: Empty}\n"
            "{ns}\n\n# trailing\n"));
    QCOMPARE(songs.size(), 3);
    QCOMPARE(songs.at(0).title, QStringLiteral("First"));
    QCOMPARE(songs.at(0).artist, QStringLiteral("Ann, Bo")); // "ann" repeats Ann
    QCOMPARE(songs.at(0).ccli, QStringLiteral("11"));
    QCOMPARE(songs.at(0).copyright, QStringLiteral("© 1990 A © 1995 B"));
    QCOMPARE(linesOf(songs.at(0).slides), (QList<QStringList>{{"One"}, {"Two"}}));
    QCOMPARE(songs.at(1).title, QStringLiteral("Second"));
    QCOMPARE(songs.at(1).artist, QStringLiteral("Cy"));
    QCOMPARE(songs.at(1).ccli, QStringLiteral("22"));
    QVERIFY(songs.at(1).copyright.isEmpty());
    QCOMPARE(linesOf(songs.at(1).slides), QList<QStringList>{{"Three"}});
    // A song without lyrics is one blank slide, as a file without lyrics is.
    QCOMPARE(songs.at(2).title, QStringLiteral("Empty"));
    QCOMPARE(songs.at(2).slides.size(), 1);
    QCOMPARE(songs.at(2).slides.at(0).kind, SlideKind::blank);

    QCOMPARE(parseChordProText(QStringLiteral("{t: A}\nx\n{ns}\n{t: B}\ny")).title,
             QStringLiteral("A"));
    const LibraryEntry entry = songEntryFromText(songs.at(0));
    QCOMPARE(entry.title, QStringLiteral("First"));
    QCOMPARE(entry.artist, QStringLiteral("Ann, Bo"));
    QCOMPARE(entry.ccli, QStringLiteral("11"));
    QCOMPARE(entry.copyright, QStringLiteral("© 1990 A © 1995 B"));
    QCOMPARE(entry.sections.size(), 2);
}

void TestSongText::titles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QList<QStringList>>("lines");
    const QList<QStringList> one{{"One"}};
    QTest::newRow("title directive") << QStringLiteral("{title: T}\nTitle: Not\nOne")
                                     << QStringLiteral("T") << false
                                     << QList<QStringList>{{"Title: Not", "One"}};
    QTest::newRow("Title: line") << QStringLiteral("Title:  Be Thou My Vision \n\nOne")
                                 << QStringLiteral("Be Thou My Vision") << false << one;
    QTest::newRow("first lyric line without its number")
            << QStringLiteral("G   D\n1. Amazing grace, how sweet;\nThe sound")
            << QStringLiteral("Amazing grace, how sweet") << false
            << QList<QStringList>{{"1. Amazing grace, how sweet;", "The sound"}};
    QTest::newRow("after a label line") << QStringLiteral("Verse 1\n2) Line one,\n")
                                        << QStringLiteral("Line one") << false
                                        << QList<QStringList>{{"2) Line one,"}};
    QTest::newRow("hymn-book header") << QStringLiteral("-----\nA06\nAMAZING GRACE\n-----\n\nOne")
                                      << QStringLiteral("AMAZING GRACE") << false << one;
    QTest::newRow("hymn-book header, number and title on one line")
            << QStringLiteral("=====\n123 Holy, Holy, Holy\n=====\nOne")
            << QStringLiteral("Holy, Holy, Holy") << false << one;
    QTest::newRow("rule without a closing rule is no header")
            << QStringLiteral("-----\nA06\nOne") << QStringLiteral("A06") << false
            << QList<QStringList>{{"A06", "One"}};
    // A plain-text hymn's title alone on its first line, above the first verse.
    const QString praise = QStringLiteral("Praise God, from whom all blessings flow;\n"
                                          "Praise Him, all creatures here below;\n\n"
                                          "Praise Him above, ye heavenly host;\n"
                                          "Praise Father, Son and Holy Ghost.");
    const QList<QStringList> verses{
            {"Praise God, from whom all blessings flow;", "Praise Him, all creatures here below;"},
            {"Praise Him above, ye heavenly host;", "Praise Father, Son and Holy Ghost."}};
    QTest::newRow("title line above the first verse")
            << QStringLiteral("Doxology\n\n") + praise << QStringLiteral("Doxology") << false
            << verses;
    QTest::newRow("title line, then a line of authors")
            << QStringLiteral("Doxology\n\nThomas Ken\n\n") + praise << QStringLiteral("Doxology")
            << false << verses;
    QTest::newRow("a lone line that runs on is a verse")
            << QStringLiteral("Praise God, from whom,\n\n") + praise
            << QStringLiteral("Praise God, from whom") << false
            << QList<QStringList>{{"Praise God, from whom,"}} + verses;
    QTest::newRow("a lone line above a lone line is a verse")
            << QStringLiteral("Alleluia\n\nAmen") << QStringLiteral("Alleluia") << false
            << QList<QStringList>{{"Alleluia"}, {"Amen"}};
    QTest::newRow("under a Title: line the lone line is a verse")
            << QStringLiteral("Title: Doxology\n\nAlleluia\n\n") + praise
            << QStringLiteral("Doxology") << false << QList<QStringList>{{"Alleluia"}} + verses;
    QTest::newRow("nothing to name it by: the file's name")
            << QStringLiteral("1.\n") << QStringLiteral("Imported Song") << true
            << QList<QStringList>{{"1."}};
    QTest::newRow("no words") << QStringLiteral("G D\n") << QStringLiteral("Imported Song") << false
                              << QList<QStringList>{{}};
}

void TestSongText::titles()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, untitled);
    QFETCH(QList<QStringList>, lines);
    const ParsedSongText parsed = parseChordProText(text);
    QCOMPARE(parsed.title, title);
    QCOMPARE(parsed.untitled, untitled);
    QCOMPARE(linesOf(parsed.slides), lines);
}

void TestSongText::chordLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chords");
    const auto row = [](const char *line, bool chords) {
        QTest::newRow(line) << QString::fromUtf8(line) << chords;
    };
    row("A", true);
    row("Em", true);
    row("G/B", true);
    row("A7", true);
    row("D  G  D", true);
    row("E Esus2/C# D", true);
    row("F#m7b5 Bbmaj7 Cadd9 Dsus4 C(add9)", true);
    row("B♭ F♯°", true);
    row("N.C.", true);
    row("| G . . . | C . G . |", true);
    row("Am I", false);
    row("Be Still", false);
    row("C. S. Lewis", false);
    row("Down to the river", false);
    row("Amen", false);
    row("Ah", false);
    row("Add", false);
    row("| . |", false);
}

void TestSongText::chordLines()
{
    QFETCH(QString, line);
    QFETCH(bool, chords);
    QCOMPARE(isChordLine(line), chords);
    // A chord line is never a lyric; the count says what was left out.
    const ParsedSongText parsed = parseChordProText(line + QStringLiteral("\nLyric"));
    QCOMPARE(linesOf(parsed.slides).value(0).contains(line), !chords);
    QCOMPARE(parsed.chordLinesLeftOut, chords ? 1 : 0);
}

void TestSongText::emptyTextGivesOneBlankSlide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << QString() << QStringLiteral("Imported Song");
    QTest::newRow("comments and blanks") << QStringLiteral("# one\n\n   \n# two")
                                         << QStringLiteral("Imported Song");
    QTest::newRow("empty title directive") << QStringLiteral("{title}\n{soc}\n{eoc}")
                                           << QString();
}

void TestSongText::emptyTextGivesOneBlankSlide()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    const ParsedSongText parsed = parseChordProText(text);
    QCOMPARE(parsed.title, title);
    QCOMPARE(parsed.slides.size(), 1);
    QCOMPARE(parsed.slides.at(0).kind, SlideKind::blank);
    QVERIFY(!parsed.slides.at(0).id.isEmpty());
    QVERIFY(songEntryFromSlides(parsed.title, parsed.slides).sections.isEmpty());
}

void TestSongText::lineBreaksOfEveryKind()
{
    const QStringList expected{"x", "y", "z"};
    for (const QString &separator :
         {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"),
          QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\u0085")}) {
        const ParsedSongText parsed = parseChordProText(expected.join(separator));
        QCOMPARE(linesOf(parsed.slides), QList<QStringList>{expected});
    }
}

void TestSongText::titleCaseAndTrim_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("titleCased");
    QTest::newRow("verse") << QStringLiteral("verse") << QStringLiteral("Verse");
    QTest::newRow("underscore") << QStringLiteral("PRE_CHORUS") << QStringLiteral("Pre_Chorus");
    QTest::newRow("number") << QStringLiteral("verse 2") << QStringLiteral("Verse 2");
    QTest::newRow("apostrophe") << QStringLiteral("o'neil") << QStringLiteral("O'neil");
}

void TestSongText::titleCaseAndTrim()
{
    QFETCH(QString, input);
    QFETCH(QString, titleCased);
    QCOMPARE(titleCaseWords(input), titleCased);
    QCOMPARE(trimSpaces(QStringLiteral(" \t\u00a0\u3000x y\u2003 ")), QStringLiteral("x y"));
    QCOMPARE(trimSpaces(QStringLiteral("\nx\r")), QStringLiteral("\nx\r"));
}

void TestSongText::songEntryFromSlidesDerivesSections()
{
    Slide nameless = Slide::fromLines({"Line one", "Line two"}, QStringLiteral("Verse 1"));
    nameless.id.clear();
    const QList<Slide> slides{nameless, Slide::fromLines({"Chorus line"}, QStringLiteral("Chorus"))};
    const LibraryEntry entry = songEntryFromSlides(QStringLiteral("My Song"), slides);
    QCOMPARE(entry.title, QStringLiteral("My Song"));
    QCOMPARE(entry.kind, CueKind::song);
    QCOMPARE(entry.rev, 1);
    QVERIFY(!entry.id.isEmpty());
    QVERIFY(!entry.id.contains(u'{'));
    QCOMPARE(entry.sections.size(), 2);
    QCOMPARE(entry.sections.at(0).label, QStringLiteral("Verse 1"));
    QCOMPARE(entry.sections.at(0).lines, (QStringList{"Line one", "Line two"}));
    QCOMPARE(entry.sections.at(1).label, QStringLiteral("Chorus"));
    QVERIFY(entry.artist.isEmpty() && entry.ccli.isEmpty() && entry.copyright.isEmpty());
}

void TestSongText::songSelectRecognition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("recognised");
    QTest::newRow("number and licence") << QStringLiteral("x\nCCLI Song # 765\nCCLI License # 112")
                                        << true;
    QTest::newRow("number and SongSelect")
            << QStringLiteral("ccli song number: 765\nsongselect terms") << true;
    QTest::newRow("older download: No. and Licence No.")
            << QStringLiteral("x\nCCLI Song No. 22025\nCCLI Licence No. 112") << true;
    QTest::newRow("number only") << QStringLiteral("CCLI Song # 765") << false;
    QTest::newRow("licence only") << QStringLiteral("CCLI Licence # 112") << false;
}

void TestSongText::songSelectRecognition()
{
    QFETCH(QString, text);
    QFETCH(bool, recognised);
    QCOMPARE(SongSelectImport::looksLikeSongSelect(text), recognised);
}

void TestSongText::songSelectFile()
{
    const QString text = QString::fromUtf8(songSelectText);
    QVERIFY(SongSelectImport::looksLikeSongSelect(text));
    const SongSelectResult result = SongSelectImport::parse(text);
    QVERIFY(result.ok);
    QCOMPARE(result.entry.title, QStringLiteral("Amazing Grace"));
    QCOMPARE(result.entry.ccli, QStringLiteral("4768151"));
    QCOMPARE(result.entry.artist, QStringLiteral("Author One, Author Two"));
    QCOMPARE(result.copyrightLines,
             (QStringList{"© 2004 Example Music", "(Admin. by Example Publishing)"}));
    QCOMPARE(result.entry.copyright,
             QStringLiteral("© 2004 Example Music (Admin. by Example Publishing)"));
    // The chorus heading without lines makes no section.
    QCOMPARE(result.entry.sections.size(), 2);
    QCOMPARE(result.entry.sections.at(0).label, QStringLiteral("Verse 1"));
    QCOMPARE(result.entry.sections.at(0).lines.size(), 2);
    QCOMPARE(result.entry.sections.at(1).label, QStringLiteral("Bridge"));
    QVERIFY(result.entry.arrangement.isEmpty());
    QVERIFY(result.entry.sections.at(0).id != result.entry.sections.at(1).id);

    // With CRLF line ends it reads the same.
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QCOMPARE(SongSelectImport::parse(crlf).entry.sections.size(), 2);
}

void TestSongText::songSelectHeadings_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("label"); // empty: a lyric line
    const auto row = [](const char *heading, const char *label) {
        QTest::newRow(heading) << QString::fromUtf8(heading) << QString::fromUtf8(label);
    };
    row("VERSE 2", "Verse 2");
    row("Pre-Chorus", "Pre-Chorus");
    row("pre chorus 2", "Pre-Chorus 2");
    row("V 1", "Verse 1");
    row("Refrain", "Chorus");
    row("Vamp", "Tag");
    row("Ending", "Outro");
    row("Interlude", "Interlude");
    row("Verse1", "");
    row("Chorus:", "");
    row("Verse 1a", "");
}

void TestSongText::songSelectHeadings()
{
    QFETCH(QString, heading);
    QFETCH(QString, label);
    const SongSelectResult result = SongSelectImport::parse(
            QStringLiteral("Title\n") + heading + QStringLiteral("\nA lyric line\nCCLI Song # 1"));
    QVERIFY(result.ok);
    QCOMPARE(result.entry.sections.size(), 1);
    const SongSection &section = result.entry.sections.at(0);
    if (label.isEmpty()) {
        QCOMPARE(section.label, QStringLiteral("Verse 1"));
        QCOMPARE(section.lines, (QStringList{heading, "A lyric line"}));
    } else {
        QCOMPARE(section.label, label);
        QCOMPARE(section.lines, QStringList{"A lyric line"});
    }
    QCOMPARE(SongSelectImport::canonicalSectionLabel(QStringLiteral("Coda")), QStringLiteral("Coda"));
    QCOMPARE(SongSelectImport::canonicalSectionLabel(QStringLiteral("pre-chorus")),
             QStringLiteral("Pre-Chorus"));
}

void TestSongText::songSelectTitleAndFooter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("copyright");
    QTest::newRow("heading first: no title")
            << QStringLiteral("\n  \nChorus\nSing\nccli song number: 765") << true
            << QStringLiteral("Imported Song") << QStringLiteral("765") << QString() << QString();
    QTest::newRow("no headings: Verse 1")
            << QStringLiteral("My Title\nLine a\nLine b") << true << QStringLiteral("My Title")
            << QString() << QString() << QString();
    QTest::newRow("footer starting with copyright")
            << QStringLiteral("T\nLine\n  CCLI Song Number 765\nCopyright 2001 X\nMore notice\n"
                              "Note: something\nwww.ccli.com")
            << true << QStringLiteral("T") << QStringLiteral("765") << QString()
            << QStringLiteral("Copyright 2001 X More notice");
    QTest::newRow("older download's No.")
            << QStringLiteral("T\nLine\nCCLI Song No. 22025\nJohn Newton\n© Public Domain") << true
            << QStringLiteral("T") << QStringLiteral("22025") << QStringLiteral("John Newton")
            << QStringLiteral("© Public Domain");
    QTest::newRow("later number replaces")
            << QStringLiteral("T\nLine\nCCLI Song #765\nCCLI Song # 999") << true
            << QStringLiteral("T") << QStringLiteral("999") << QString() << QString();
    QTest::newRow("the author right under the last lyric, the copyright after the number")
            << QStringLiteral("T\nVerse 1\nLine a\nLine b\nAnn Author\nCCLI Song # 5\n© 2001 Songs\n"
                              "CCLI License # 1")
            << true << QStringLiteral("T") << QStringLiteral("5") << QStringLiteral("Ann Author")
            << QStringLiteral("© 2001 Songs");
    // Older downloads: the authors after the copyright line, parted by " / ".
    QTest::newRow("authors after the copyright")
            << QStringLiteral("T\nLine\nCCLI Song No. 22025\n© Public Domain \nAnn Author / Bo Writer \n"
                              "For use solely with the SongSelect Terms of Use.")
            << true << QStringLiteral("T") << QStringLiteral("22025") << QStringLiteral("Ann Author / Bo Writer")
            << QStringLiteral("© Public Domain");
    QTest::newRow("a notice over two lines is no author")
            << QStringLiteral("T\nLine\nCCLI Song # 5\n© 2004 Thankyou Music\nAdmin. by Capitol / Kingsway Music")
            << true << QStringLiteral("T") << QStringLiteral("5") << QString()
            << QStringLiteral("© 2004 Thankyou Music Admin. by Capitol / Kingsway Music");
    QTest::newRow("title and footer only")
            << QStringLiteral("Title\nCCLI Song # 1\nAuthor") << false << QStringLiteral("Title")
            << QStringLiteral("1") << QStringLiteral("Author") << QString();
}

void TestSongText::songSelectTitleAndFooter()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, title);
    QFETCH(QString, ccli);
    QFETCH(QString, artist);
    QFETCH(QString, copyright);
    const SongSelectResult result = SongSelectImport::parse(text);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.error, ok ? QString() : QStringLiteral("no lyrics in it"));
    QCOMPARE(result.entry.title, title);
    QCOMPARE(result.entry.ccli, ccli);
    QCOMPARE(result.entry.artist, artist);
    QCOMPARE(result.entry.copyright, copyright);
    if (ok)
        QCOMPARE(result.entry.sections.at(0).label,
                 title == QLatin1String("Imported Song") ? QStringLiteral("Chorus")
                                                          : QStringLiteral("Verse 1"));
}

void TestSongText::songSelectAuthorsAboveTheNumber_data()
{
    QTest::addColumn<QString>("tail"); // what comes between the last section's heading and the footer
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QStringList>("lastLines");
    QTest::newRow("today's download")
            << QStringLiteral("Sing\nSing again\n\nAnn Author, Bo Writer\n\n") << QStringLiteral("Ann Author, Bo Writer")
            << QStringList{"Sing", "Sing again"};
    QTest::newRow("last lyric right above the number")
            << QStringLiteral("Sing\nSing again\n") << QString() << QStringList{"Sing", "Sing again"};
    QTest::newRow("a section's only line after a blank")
            << QStringLiteral("\nSing\n\n") << QString() << QStringList{"Sing"};
    QTest::newRow("a copyright line is no author")
            << QStringLiteral("Sing\n\n© 2001 Songs\n") << QString()
            << QStringList{"Sing", "© 2001 Songs"};
    QTest::newRow("authors parted by bars right under the last lyric")
            << QStringLiteral("Sing\nSing again\nAnn Author | Bo Writer\n") << QStringLiteral("Ann Author | Bo Writer")
            << QStringList{"Sing", "Sing again"};
}

void TestSongText::songSelectAuthorsAboveTheNumber()
{
    QFETCH(QString, tail);
    QFETCH(QString, artist);
    QFETCH(QStringList, lastLines);
    const SongSelectResult result = SongSelectImport::parse(
            QStringLiteral("Title\n\nVerse 1\nOne\n\nChorus\n") + tail
            + QStringLiteral("CCLI Song # 765\nCCLI License # 1\n"));
    QVERIFY(result.ok);
    QCOMPARE(result.entry.artist, artist);
    QCOMPARE(result.entry.ccli, QStringLiteral("765"));
    QCOMPARE(result.entry.sections.size(), 2);
    QCOMPARE(result.entry.sections.last().label, QStringLiteral("Chorus"));
    QCOMPARE(result.entry.sections.last().lines, lastLines);
}

void TestSongText::songSelectSearchUrl()
{
    const QUrl url(SongSelectImport::searchUrl(QStringLiteral("Amazing Grace")));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/search/results"));
    QCOMPARE(url.query(QUrl::FullyEncoded), QStringLiteral("search=Amazing%20Grace"));
    const QString odd = SongSelectImport::searchUrl(QStringLiteral("Été & you=#1"));
    QVERIFY(odd.endsWith(QStringLiteral("search=%C3%89t%C3%A9%20%26%20you%3D%231")));
}

void TestSongText::pro6Documents_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("lines");

    const QString verse = rtfBase64({"Amazing grace", "How sweet"});
    const QString chorus = rtfBase64({"Chorus line"});
    QTest::newRow("groups and elements")
            << QStringLiteral("<RVPresentationDocument CCLISongTitle=\"Amazing Grace\" "
                              "presentationName=\"Other\"><groups>"
                              "<RVSlideGrouping name=\" Verse 1 \"><RVTextElement RTFData=\"%1\">"
                              "<x rvXMLIvarName=\"RTFData\">%2</x></RVTextElement>"
                              "</RVSlideGrouping>"
                              "<RVSlideGrouping><RVTextElement><NSString "
                              "rvXMLIvarName=\"RTFData\">%2</NSString></RVTextElement>"
                              "</RVSlideGrouping></groups></RVPresentationDocument>")
                       .arg(verse, chorus)
            << true << QStringLiteral("Amazing Grace") << QStringList{"Verse 1", "Section"}
            << QList<QStringList>{{"Amazing grace", "How sweet"}, {"Chorus line"}};
    QTest::newRow("base64 over several lines, name of spaces")
            << QStringLiteral("<RVPresentationDocument presentationName=\"Name\">"
                              "<RVSlideGrouping name=\"   \"><RVTextElement RTFData=\"%1\n%2\"/>"
                              "</RVSlideGrouping></RVPresentationDocument>")
                       .arg(chorus.left(8), chorus.mid(8))
            << true << QStringLiteral("Name") << QStringList{"Section"}
            << QList<QStringList>{{"Chorus line"}};
    QTest::newRow("empty document gets the placeholder")
            << QStringLiteral("<RVPresentationDocument><RVSlideGrouping name=\"V\">"
                              "<RVTextElement RTFData=\"%1\"/></RVSlideGrouping>"
                              "<RVTextElement RTFData=\"%2\"/></RVPresentationDocument>")
                       .arg(rtfBase64({}), verse)
            << true << QStringLiteral("Imported ProRevozoruv Song") << QStringList{""}
            << QList<QStringList>{{"[Empty .pro6 — no lyric text extracted]"}};
    QTest::newRow("error halfway keeps finished groups")
            << QStringLiteral("<RVPresentationDocument><RVSlideGrouping name=\"A\">"
                              "<RVTextElement RTFData=\"%1\"/></RVSlideGrouping>"
                              "<RVSlideGrouping name=\"B\"><RVTextElement RTFData=\"%1\"/>"
                              "<broken></RVSlideGrouping>")
                       .arg(chorus)
            << true << QStringLiteral("Imported ProRevozoruv Song") << QStringList{"A"}
            << QList<QStringList>{{"Chorus line"}};
    QTest::newRow("no root element")
            << QStringLiteral("<rvpresentationdocument/>") << false << QString() << QStringList{}
            << QList<QStringList>{};
}

void TestSongText::pro6Documents()
{
    QFETCH(QString, xml);
    QFETCH(bool, ok);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    QFETCH(QList<QStringList>, lines);
    const ProRevozoruv6Result result = ProRevozoruv6Importer::parse(xml);
    QCOMPARE(result.ok, ok);
    if (!ok) {
        QCOMPARE(result.error, QStringLiteral("Not a ProRevozoruv 6 document QIV can read."));
        return;
    }
    QCOMPARE(result.title, title);
    QCOMPARE(labelsOf(result.slides), labels);
    QCOMPARE(linesOf(result.slides), lines);
    QVERIFY(looksLikeProRevozoruv6(xml.toUtf8()));
}

void TestSongText::pro6Files()
{
    // A document saved as UTF-16 or as Windows-1252 reads like its UTF-8 twin.
    QTemporaryDir dir;
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>"
                                       "<RVPresentationDocument presentationName=\"Café\"/>");
    struct Saved
    {
        const char *name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    QByteArray wide("\xff\xfe", 2);
    const QString utf16 = xml.arg(QLatin1String("UTF-16"));
    wide.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    const QList<Saved> files{
            {"wide.pro6", wide, TextEncoding::Utf16LE},
            {"bom.pro6", "\xEF\xBB\xBF" + xml.arg(QLatin1String("utf-8")).toUtf8(), TextEncoding::Utf8},
            {"ansi.pro6", xml.arg(QLatin1String("windows-1252")).toLatin1(), TextEncoding::Windows1252}};
    for (const Saved &saved : files) {
        const QString path = dir.filePath(QLatin1String(saved.name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved.bytes);
        file.close();
        QVERIFY2(looksLikeProRevozoruv6(saved.bytes), saved.name);
        const ProRevozoruv6Result result = ProRevozoruv6Importer::importFile(path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.title, QStringLiteral("Café"));
        QCOMPARE(result.encoding, saved.encoding);
    }
    QCOMPARE(ProRevozoruv6Importer::importFile(dir.filePath(QStringLiteral("none.pro6"))).error,
             QStringLiteral("Couldn't read none.pro6 as text."));
}

void TestSongText::truncatedFixturesNeverCrash()
{
    // Every prefix of every text fixture goes through every text reader.
    const QByteArray rtf = "{\\rtf1\\ansi Amazing grace\\par How sweet}";
    const QList<QByteArray> fixtures{
            songSelectText,
            "{title: Amazing Grace}\n{start_of_verse: Verse 2}\n[G]Amazing [D]grace\n{eov}\n",
            "<RVPresentationDocument CCLISongTitle=\"Grace\"><RVSlideGrouping name=\"V\">"
            "<RVTextElement RTFData=\"" + rtf.toBase64() + "\"/></RVSlideGrouping>"
            "<RVSlideGrouping><RVTextElement><s rvXMLIvarName=\"RTFData\">" + rtf.toBase64()
                    + "</s></RVTextElement></RVSlideGrouping></RVPresentationDocument>"};
    for (const QByteArray &fixture : fixtures) {
        for (qsizetype n = 0; n <= fixture.size(); ++n) {
            const QString text = QString::fromUtf8(fixture.left(n));
            const ProRevozoruv6Result pro6 = ProRevozoruv6Importer::parse(text);
            QVERIFY(!pro6.ok || !pro6.slides.isEmpty());
            QVERIFY(!parseChordProText(text).slides.isEmpty());
            const SongSelectResult songSelect = SongSelectImport::parse(text);
            QCOMPARE(songSelect.ok, !songSelect.entry.sections.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestSongText)
#include "tst_songtext.moc"
