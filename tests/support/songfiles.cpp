/*
 * Supplies song text for tests: it reads fixtures from the source tree, encodes a string as the
 * bytes of a chosen file form, and generates ChordPro songs from a number. None of it keeps state,
 * so the same input gives the same result.
 */
#include "support/songfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

namespace qiv::test::songfiles {

QString folder()
{
    // With the variable unset the path is relative, and so depends on the working directory.
    return QDir(qEnvironmentVariable("QIV_TEST_SOURCE_DIR"))
            .filePath(QStringLiteral("tests/import/fixtures"));
}

QString text(const QString &fileName)
{
    QFile file(QDir(folder()).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QByteArray saved(const QString &text, Saved how)
{
    QString body = text;
    // Every form but plain UTF-8 gets CRLF line ends. The text should come with bare \n, as an
    // existing \r\n would turn into \r\r\n.
    if (how != Saved::Utf8)
        body.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QByteArray out;
    switch (how) {
    case Saved::Utf8:
        return body.toUtf8();
    case Saved::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + body.toUtf8();
    case Saved::Utf16LeBom:
    case Saved::Utf16BeBom: {
        const bool little = how == Saved::Utf16LeBom;
        out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        // A QChar is one UTF-16 unit, so surrogate pairs pass through as two units in order. "A"
        // becomes 41 00 in little-endian and 00 41 in big-endian.
        for (const QChar c : std::as_const(body)) {
            char unit[2];
            if (little)
                qToLittleEndian(c.unicode(), unit);
            else
                qToBigEndian(c.unicode(), unit);
            out.append(unit, 2);
        }
        return out;
    }
    case Saved::Windows1252: {
        static const QHash<char16_t, char> high{
                {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'},
                {0x2026, '\x85'}, {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'},
                {0x2030, '\x89'}, {0x0160, '\x8A'}, {0x2039, '\x8B'}, {0x0152, '\x8C'},
                {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'},
                {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
                {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'},
                {0x0153, '\x9C'}, {0x017E, '\x9E'}, {0x0178, '\x9F'}};
        for (const QChar c : std::as_const(body)) {
            const char16_t u = c.unicode();
            // Outside 0x80 to 0x9F the code is the byte itself, so é stays E9. The rest goes
            // through the table, € to 80, and what it lacks becomes '?'.
            if (u < 0x80 || (u >= 0xA0 && u < 0x100))
                out.append(char(u));
            else
                out.append(high.value(u, '?'));
        }
        return out;
    }
    }
    return out;
}

const char *savedName(Saved how)
{
    switch (how) {
    case Saved::Utf8:
        return "utf-8";
    case Saved::Utf8Bom:
        return "utf-8 bom";
    case Saved::Utf16LeBom:
        return "utf-16le";
    case Saved::Utf16BeBom:
        return "utf-16be";
    case Saved::Windows1252:
        return "windows-1252";
    }
    return "";
}

QByteArray churchChordPro(int n)
{
    // The remainders make writers and composers repeat across songs: 38 gives Writer 1, Composer
    // 5, 1948 and ccli 100038.
    QByteArray text
            = "{title: Hymn " + QByteArray::number(n) + "}\n{artist: Writer "
              + QByteArray::number(n % 37) + "}\n{composer: Composer " + QByteArray::number(n % 11)
              + "}\n{copyright: © 19" + QByteArray::number(10 + n % 90)
              + " Public Domain}\n{ccli: " + QByteArray::number(100000 + n) + "}\n{key: G}\n\n";
    if (n % 4 == 0)
        text += "{start_of_tab}\ne|---0---3---|\nB|---1---0---|\n{end_of_tab}\n\n";
    // Even songs mark their sections, with the third as chorus, so the verse labels run 1, 2, 4.
    // Odd songs have only blank lines between sections.
    const bool marked = n % 2 == 0;
    for (int v = 0; v < 4; ++v) {
        if (marked && v == 2)
            text += "{start_of_chorus}\n";
        else if (marked)
            text += "{start_of_verse: Verse " + QByteArray::number(v + 1) + "}\n";
        for (int l = 0; l < 4; ++l)
            text += "[G]Line " + QByteArray::number(l) + " of <i>verse</i> [D]"
                    + QByteArray::number(v) + " in [Em]hymn " + QByteArray::number(n) + "\n";
        text += marked ? (v == 2 ? "{end_of_chorus}\n\n" : "{end_of_verse}\n\n") : "\n";
    }
    return text;
}

} // namespace qiv::test::songfiles
