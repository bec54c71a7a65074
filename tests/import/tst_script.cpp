#include "import/importfile.h"
#include "import/scriptimport.h"
#include "support/songfiles.h"

#include <QtTest>

using namespace qiv;
namespace songfiles = qiv::test::songfiles;

Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(songfiles::Saved)

namespace {

// "speaker|spoken|shown" per line; the speaker part is "-" when absent.
QStringList described(const QList<ScriptLine> &lines)
{
    QStringList out;
    for (const ScriptLine &line : lines)
        out.append((line.speaker ? *line.speaker : QStringLiteral("-")) + u'|' + line.spoken + u'|'
                   + line.shown);
    return out;
}

} // namespace

class TestScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("expected");

        const int csv = int(ScriptFormat::Csv);
        QTest::newRow("named header") << u"Character,Line,Translation\nMaria,Hola,Hello\n"_qs << csv
                                      << QStringList{u"Maria|Hola|Hello"_qs};
        QTest::newRow("header in another order")
                << u"Translation,Character,Line\nHello,Maria,Hola"_qs << csv
                << QStringList{u"Maria|Hola|Hello"_qs};
        QTest::newRow("unknown header is data") << u"English,French\nYes,Oui"_qs << csv
                                                << QStringList{u"-|English|French"_qs, u"-|Yes|Oui"_qs};
        QTest::newRow("only a shown name: column 0 spoken")
                << u"Speaker,Surtitle\nMaria,Hello"_qs << csv << QStringList{u"Maria|Maria|Hello"_qs};
        QTest::newRow("three columns without header")
                << u"Maria,Hola,Hello\nJuan,Adios"_qs << csv
                << QStringList{u"Maria|Hola|Hello"_qs, u"Juan|Adios|Adios"_qs};
        QTest::newRow("quoted commas, doubled quotes, spanning lines")
                << u"a,\"one, \"\"two\"\"\"\nb,\"line 1\nline 2\""_qs << csv
                << QStringList{u"-|a|one, \"two\""_qs, u"-|b|line 1\nline 2"_qs};
        QTest::newRow("open quote at the end loses the last row")
                << u"a,b\nc,\"never closed"_qs << csv << QStringList{u"-|a|b"_qs};
        QTest::newRow("speaker only gives no line")
                << u"Character,Line,Translation\nMaria,,\nJuan,Si,Yes"_qs << csv
                << QStringList{u"Juan|Si|Yes"_qs};
        QTest::newRow("direction and speaker label leave the shown text")
                << u"Line\n[aside] HAMLET: To be or not to be"_qs << csv
                << QStringList{u"-|[aside] HAMLET: To be or not to be|To be or not to be"_qs};
        QTest::newRow("mixed case, long and numeric labels stay")
                << u"Line\nHamlet: To be\nA VERY LONG SPEAKER LABEL HERE: x\n10:30 sharp"_qs << csv
                << QStringList{u"-|Hamlet: To be|Hamlet: To be"_qs,
                               u"-|A VERY LONG SPEAKER LABEL HERE: x|A VERY LONG SPEAKER LABEL HERE: x"_qs,
                               u"-|10:30 sharp|10:30 sharp"_qs};
        QTest::newRow("tabs, CRLF and byte order mark")
                << u"\uFEFFsaid\tshown\r\nHola\tHello\r\n"_qs << int(ScriptFormat::Tsv)
                << QStringList{u"-|Hola|Hello"_qs};
        QTest::newRow("only empty rows") << u"\n ,  \n\n"_qs << csv << QStringList{};

        const int paragraphs = int(ScriptFormat::Paragraphs);
        QTest::newRow("paragraph with bar")
                << u"Bonjour tout le monde | Hello everyone\n\nSecond\nline"_qs << paragraphs
                << QStringList{u"-|Bonjour tout le monde|Hello everyone"_qs,
                               u"-|Second line|Second\nline"_qs};
        QTest::newRow("direction only") << u"[Lights fade]"_qs << paragraphs
                                        << QStringList{u"-|[Lights fade]|"_qs};
        QTest::newRow("only blank lines") << u"\n  \n\n"_qs << paragraphs << QStringList{};
        QTest::newRow("speaker label in a paragraph")
                << u"\uFEFFMARIA: Hola\n  amigos"_qs << paragraphs
                << QStringList{u"-|MARIA: Hola amigos|Hola\namigos"_qs};
    }

    void rows()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QStringList, expected);
        QCOMPARE(described(parseScript(text, ScriptFormat(format))), expected);
    }

    // A script saved by a spreadsheet or an old editor reads like its UTF-8 original.
    void savedEncodings_data()
    {
        QTest::addColumn<songfiles::Saved>("how");
        QTest::addColumn<bool>("windows1252");
        using S = songfiles::Saved;
        for (const S how : {S::Utf8, S::Utf8Bom, S::Utf16LeBom, S::Utf16BeBom, S::Windows1252})
            QTest::newRow(songfiles::savedName(how)) << how << (how == S::Windows1252);
    }

    void savedEncodings()
    {
        QFETCH(songfiles::Saved, how);
        QFETCH(bool, windows1252);
        const QString original = songfiles::text(u"Pageant Scene Two.csv"_qs);
        QVERIFY(!original.isEmpty());
        const ImportText read = decodeImportText(songfiles::saved(original, how));
        QCOMPARE(read.encoding == TextEncoding::Windows1252, windows1252);
        QCOMPARE(described(parseScript(read.text, ScriptFormat::Csv)),
                 (QStringList{u"Aubergiste|Désolé, c'est complet ce soir !|Sorry, we're full tonight!"_qs,
                              u"Joseph|Même l'étable fera l'affaire|Even the stable will do"_qs,
                              u"Chœur|Noël – que la joie règne © 2024|Christmas – let joy reign"_qs}));
    }

    void formatForSuffix()
    {
        QCOMPARE(scriptFormatForSuffix(u"CSV"_qs), ScriptFormat::Csv);
        QCOMPARE(scriptFormatForSuffix(u"tab"_qs), ScriptFormat::Tsv);
        QCOMPARE(scriptFormatForSuffix(u"tsv"_qs), ScriptFormat::Tsv);
        QCOMPARE(scriptFormatForSuffix(u"txt"_qs), ScriptFormat::Paragraphs);
    }

    void cueFromLines()
    {
        const QList<ScriptLine> lines{{u"Maria"_qs, u"Hola"_qs, u"Hello\n \n  there "_qs},
                                      {std::nullopt, u"[Lights fade]"_qs, QString()}};
        const Cue cue = scriptCue(lines, u"Act One"_qs);
        QCOMPARE(cue.title, u"Act One"_qs);
        QCOMPARE(cue.kind, CueKind::presentation);
        QVERIFY(!cue.id.isEmpty() && !cue.id.startsWith(u'{'));
        QCOMPARE(cue.slides.size(), 2);
        QCOMPARE(cue.slides.at(0).lines, (QStringList{u"Hello"_qs, u"there"_qs}));
        QCOMPARE(cue.slides.at(0).notes, u"MARIA: Hola"_qs);
        QVERIFY(cue.slides.at(0).sectionLabel.isEmpty());
        QVERIFY(cue.slides.at(1).lines.isEmpty());
        QCOMPARE(cue.slides.at(1).notes, u"[Lights fade]"_qs);
    }
};

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"
