// ProRevozoruv themes: which element becomes the lyrics style (roles, sizes above 200),
// RTF styles (colour tables and indices), the double scan, reading a theme folder,
// the listing of theme files, and the bounds on a hostile document.

#include "import/prorevozoruvtheme.h"
#include "support/protowire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace qiv;
namespace wire = qiv::test::protowire;

namespace {

// The eight bytes of a little-endian double, written out one by one.
QByteArray doubleBytes(double value)
{
    // memcpy reads the bits without breaking the aliasing rules, and the shifts put the lowest
    // byte first on any host. 64.0 is 0x4050000000000000, so it comes out as six zero bytes, then
    // 50 and 40.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out.append(char((bits >> (8 * i)) & 0xFF));
    return out;
}

QByteArray rtf(const QByteArray &codes)
{
    // The colour table starts with a bare semicolon, so index 0 is the automatic colour, 1 is
    // white and 2 is red; the \cf numbers in the rows refer to these. \fs counts half points:
    // \fs144 is size 72.
    return "{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}{\\colortbl;\\red255\\green255\\blue255;"
           "\\red255\\green0\\blue0;}"
           + codes + " Words}";
}

// A named element whose text style sits two levels down, as themes keep it.
QByteArray rtfElement(const QString &name, const QByteArray &codes)
{
    // Field 2 is what makes a message a named element; the RTF is found by searching below it,
    // here through field 4 and then field 3.
    return wire::stringField(2, name) + wire::bytesField(4, wire::bytesField(3, rtf(codes)));
}

// A named element whose size is only a double field inside a nested message.
QByteArray doubleElement(const QString &name, double size)
{
    return wire::stringField(2, name) + wire::bytesField(6, wire::key(1, 1) + doubleBytes(size));
}

QByteArray theme(const QList<QByteArray> &elements)
{
    // This text is in field 1, not 2, so the outer message is no named element and stays out of
    // the list that elementNames() returns.
    QByteArray out = wire::stringField(1, QStringLiteral("ignored"));
    for (const QByteArray &element : elements)
        out += wire::bytesField(7, element);
    return out;
}

QStringList elementNames(const ProRevozoruvTheme::Result &result)
{
    QStringList names;
    for (const auto &element : result.elements)
        names.append(element.name);
    return names;
}

} // namespace

class TestProRevozoruvTheme : public QObject
{
    Q_OBJECT

private slots:
    void primaryAndSecondary_data();
    void primaryAndSecondary();
    void rtfStyles_data();
    void rtfStyles();
    void doubleScan_data();
    void doubleScan();
    void failures_data();
    void failures();
    void namedMessagesListedBeforeTheirChildren();
    void readNamesTheThemeAfterItsFolder();
    void findThemesListsThemeFiles();
    void hostileThemeStaysBounded();
};

void TestProRevozoruvTheme::primaryAndSecondary_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<double>("lineSize");
    QTest::addColumn<double>("labelSize");

    QTest::newRow("lyrics beats a larger title")
            << theme({rtfElement("Lyrics", "\\fs180"), rtfElement("Title", "\\fs240")})
            << "Lyrics" << "Title" << 90.0 << 120.0;
    // The role decides before the size: "Scripture Body" at 50 is chosen over "Main Text" at 100.
    QTest::newRow("role 1 over role 2")
            << theme({rtfElement("Main Text", "\\fs200"), rtfElement("Scripture Body", "\\fs100")})
            << "Scripture Body" << "Main Text" << 50.0 << 100.0;
    // The sizes are 50, 150 and 250. 250 is over the bound, so 150 becomes the primary. The bound
    // does not hold for the secondary, which is the 250 of "Text C" and not the 50 of "Text A".
    QTest::newRow("largest within 200 of the role")
            << theme({rtfElement("Text A", "\\fs100"), rtfElement("Text B", "\\fs300"),
                      rtfElement("Text C", "\\fs500")})
            << "Text B" << "Text C" << 150.0 << 250.0;
    QTest::newRow("all above 200: the largest")
            << theme({rtfElement("Lyrics 1", "\\fs420"), rtfElement("Lyrics 2", "\\fs600")})
            << "Lyrics 2" << "Lyrics 1" << 300.0 << 210.0;
    QTest::newRow("equal sizes keep the first")
            << theme({rtfElement("Caption", "\\fs100"), rtfElement("Other", "\\fs100")})
            << "Caption" << "Other" << 50.0 << 50.0;
    // The secondary index is negative here, and the label size is 28 with no second element to
    // take it from.
    QTest::newRow("single element has no secondary")
            << theme({rtfElement("Lyrics", "\\fs120")}) << "Lyrics" << QString() << 60.0 << 28.0;
}

void TestProRevozoruvTheme::primaryAndSecondary()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(double, lineSize);
    QFETCH(double, labelSize);

    const auto result = ProRevozoruvTheme::parse(document, QStringLiteral("Worship"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.elements.at(result.primary).name, primary);
    QCOMPARE(result.secondary < 0 ? QString() : result.elements.at(result.secondary).name,
             secondary);
    QCOMPARE(result.theme.name, QStringLiteral("Worship"));
    QCOMPARE(result.theme.lineFontSize, lineSize);
    QCOMPARE(result.theme.verseFontSize, lineSize);
    QCOMPARE(result.theme.sectionLabelFontSize, labelSize);
}

void TestProRevozoruvTheme::rtfStyles_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("alignment");

    const QColor keep(10, 20, 30);
    QTest::newRow("size and table colour")
            << rtf("\\fs144\\cf2") << true << 72.0 << QColor(255, 0, 0) << 5;
    // The three codes follow different rules: sizes 20 and 48 give the larger one, while for
    // colour and alignment the last code counts, \cf1 (white) and \qc (1).
    QTest::newRow("largest size, last colour, last alignment")
            << rtf("\\fs40\\cf2\\qr\\fs96\\cf1\\qc") << true << 48.0 << QColor(255, 255, 255) << 1;
    QTest::newRow("index 0 is the automatic colour") << rtf("\\fs40\\cf0") << true << 20.0 << keep
                                                     << 5;
    QTest::newRow("index past the table") << rtf("\\fs40\\cf9") << true << 20.0 << keep << 5;
    QTest::newRow("no size") << rtf("\\cf2\\ql") << false << 0.0 << QColor(255, 0, 0) << 0;
    // \fsmilli is a different control word, not \fs with text after it, so no size is found. \qj
    // leaves the alignment as it was.
    QTest::newRow("fs without digits") << rtf("\\fsmilli\\qj") << false << 0.0 << keep << 5;
    // The entry lacks green and is not usable, yet it still holds index 1, so \cf1 finds it and
    // leaves the colour alone.
    QTest::newRow("missing component makes an invalid entry")
            << QByteArray("{\\rtf1{\\colortbl;\\red9\\blue9;}\\fs50\\cf1 x}") << true << 25.0
            << keep << 5;
    QTest::newRow("table ends without a semicolon")
            << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue255}\\fs50\\cf1 x}") << true
            << 25.0 << QColor(0, 0, 255) << 5;
    QTest::newRow("component without digits is 0")
            << QByteArray("{\\rtf1{\\colortbl;\\red\\green128\\blue0;}\\fs50\\cf1 x}") << true
            << 25.0 << QColor(0, 128, 0) << 5;
}

void TestProRevozoruvTheme::rtfStyles()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, found);
    QFETCH(double, size);
    QFETCH(QColor, color);
    QFETCH(int, alignment);

    // The start values show what rtfStyle writes. The size is set in any case, to 0 if there is
    // none, while colour and alignment change only when a usable code is found. The return value
    // speaks for the size alone: the row "no size" gives false and still sets red.
    double gotSize = -1;
    QColor gotColor(10, 20, 30);
    int gotAlignment = 5;
    QCOMPARE(ProRevozoruvTheme::rtfStyle(rtf, &gotSize, &gotColor, &gotAlignment), found);
    QCOMPARE(gotSize, size);
    QCOMPARE(gotColor, color);
    QCOMPARE(gotAlignment, alignment);
}

void TestProRevozoruvTheme::doubleScan_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("size");

    QTest::newRow("double field") << theme({doubleElement("Lyrics", 64)}) << QStringList{"Lyrics"}
                                  << 64.0;
    // Of 48, 250 and 96 the scan takes 96, as 250 is over the bound of 200. An element with
    // nothing but 250 is not listed at all, as the next row shows.
    QTest::newRow("largest not above 200")
            << theme({wire::stringField(2, QStringLiteral("Lyrics"))
                      + wire::bytesField(6, wire::key(1, 1) + doubleBytes(48) + wire::key(2, 1)
                                                    + doubleBytes(250) + wire::key(3, 1)
                                                    + doubleBytes(96))})
            << QStringList{"Lyrics"} << 96.0;
    QTest::newRow("only 250: not listed")
            << theme({doubleElement("Big", 250), doubleElement("Lyrics", 40)})
            << QStringList{"Lyrics"} << 40.0;
    QTest::newRow("72.5 is not a size")
            << theme({doubleElement("Odd", 72.5), doubleElement("Lyrics", 40)})
            << QStringList{"Lyrics"} << 40.0;
    QTest::newRow("below 8 is not a size")
            << theme({doubleElement("Tiny", 4), doubleElement("Lyrics", 40)})
            << QStringList{"Lyrics"} << 40.0;
    // The RTF has a colour but no size, so the size comes from the double. The red of \cf2 is then
    // not used either: doubleScan() expects white and alignment 1 for this row too.
    QTest::newRow("rtf without size falls back to doubles")
            << theme({rtfElement("Lyrics", "\\cf2") + wire::bytesField(6, wire::key(1, 1)
                                                                                + doubleBytes(30))})
            << QStringList{"Lyrics"} << 30.0;
}

void TestProRevozoruvTheme::doubleScan()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, names);
    QFETCH(double, size);

    const auto result = ProRevozoruvTheme::parse(document, QStringLiteral("T"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(elementNames(result), names);
    QCOMPARE(result.elements.at(result.primary).size, size);
    QCOMPARE(result.elements.at(result.primary).color, QColor(Qt::white));
    QCOMPARE(result.elements.at(result.primary).alignment, 1);

    // plausibleSizes reads plain bytes: three doubles in a row without field keys. It keeps them
    // in the order found, takes 800 and a value a hair above 8, and has no upper bound of 200,
    // which applies only when an element's size is chosen.
    QCOMPARE(ProRevozoruvTheme::plausibleSizes(QByteArray(doubleBytes(800) + doubleBytes(8.0000001)
                                                          + doubleBytes(800.5))),
             (QList<double>{800, 8.0000001}));
}

void TestProRevozoruvTheme::failures_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    // Field 1 announces five bytes and two follow, so the message cannot be decoded.
    QTest::newRow("not protobuf") << QByteArray("\x0a\x05zz", 4)
                                  << "Not a ProRevozoruv theme (unreadable).";
    QTest::newRow("no named element") << theme({wire::bytesField(3, rtf("\\fs80"))})
                                      << "No text elements in that theme.";
    QTest::newRow("named, but no size") << theme({rtfElement("Lyrics", "\\cf2")})
                                        << "No text elements in that theme.";
}

void TestProRevozoruvTheme::failures()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    const auto result = ProRevozoruvTheme::parse(document, QStringLiteral("T"));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    // A failed parse leaves no primary index and the default theme, so nothing half-read shows up
    // in the result.
    QCOMPARE(result.primary, -1);
    QCOMPARE(result.theme.lineFontSize, Theme().lineFontSize);
}

void TestProRevozoruvTheme::namedMessagesListedBeforeTheirChildren()
{
    // The outer group holds the lyrics element; it takes the largest style below it.
    const QByteArray inner = rtfElement("Lyrics", "\\fs100\\cf2\\ql");
    const QByteArray group = wire::stringField(2, QStringLiteral("Group"))
                             + wire::bytesField(9, inner)
                             + wire::bytesField(9, rtfElement("Small Text", "\\fs20"));
    const auto result = ProRevozoruvTheme::parse(theme({group}), QStringLiteral("T"));
    QVERIFY(result.ok);
    // The list has a parent before its children, in stream order. The group takes size, colour and
    // alignment together from the \fs100 text, the larger of 50 and 10, yet the primary is index
    // 1, since "Lyrics" has a role by its name.
    QCOMPARE(elementNames(result), (QStringList{"Group", "Lyrics", "Small Text"}));
    QCOMPARE(result.elements.at(0).size, 50.0);
    QCOMPARE(result.elements.at(0).color, QColor(255, 0, 0));
    QCOMPARE(result.elements.at(0).alignment, 0);
    QCOMPARE(result.primary, 1);
    QCOMPARE(result.theme.textColor, QColor(255, 0, 0));
    QCOMPARE(result.theme.textAlign, TextAlignment::leading);
    QCOMPARE(result.theme.scriptureAlign, TextAlignment::leading);

    // Deeper than 14 levels an element is not looked at.
    QByteArray deep = rtfElement("Lyrics", "\\fs100");
    // The outermost message is depth 0, so 15 wrappers put the named message at depth 15, one too
    // deep, and 14 put it on the last level searched. Its RTF lies two levels further down and
    // still counts.
    for (int i = 0; i < 15; ++i)
        deep = wire::bytesField(1, deep);
    QVERIFY(!ProRevozoruvTheme::parse(deep, QStringLiteral("T")).ok);
    QByteArray shallow = rtfElement("Lyrics", "\\fs100");
    for (int i = 0; i < 14; ++i)
        shallow = wire::bytesField(1, shallow);
    QVERIFY(ProRevozoruvTheme::parse(shallow, QStringLiteral("T")).ok);
}

void TestProRevozoruvTheme::readNamesTheThemeAfterItsFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Themes/Worship Blue"));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Theme"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(theme({rtfElement("Lyrics", "\\fs120")}));
    file.close();

    const auto result = ProRevozoruvTheme::read(file.fileName());
    QVERIFY(result.ok);
    // The file itself is just called "Theme", so the name has to come from the folder around it.
    QCOMPARE(result.name, QStringLiteral("Worship Blue"));
    QCOMPARE(result.theme.name, QStringLiteral("Worship Blue"));

    const auto missing = ProRevozoruvTheme::read(dir.filePath(QStringLiteral("Gone/Theme")));
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, QStringLiteral("Could not open Theme"));

    // Over 64 MiB is refused before it is read.
    const QString big = dir.filePath(QStringLiteral("Big/Theme"));
    QDir().mkpath(QFileInfo(big).absolutePath());
    QFile large(big);
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(64 * 1024 * 1024 + 1));
    large.close();
    const auto tooLarge = ProRevozoruvTheme::read(big);
    QVERIFY(!tooLarge.ok);
    QVERIFY2(tooLarge.error.contains(QLatin1String("64 MiB")), qPrintable(tooLarge.error));
}

void TestProRevozoruvTheme::findThemesListsThemeFiles()
{
    QTemporaryDir dir;
    // QVERIFY returns from the function it stands in, so inside this lambda a failure is recorded
    // but ends only the lambda. The files stay empty, hence the listing can go by name alone.
    const auto touch = [&](const QString &relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("Themes/b/Theme"));
    touch(QStringLiteral("Themes/A/THEME"));
    touch(QStringLiteral("Themes/A/nested/theme"));
    touch(QStringLiteral("Themes/c/Theme.bak"));
    touch(QStringLiteral("Other/Theme"));
    const QStringList found = ProRevozoruvTheme::findThemes(dir.path());
    // The order ignores case: "nested" comes before "THEME", which byte values would reverse.
    // Theme.bak does not match, and Other/Theme is left out because a "Themes" folder exists and
    // is walked instead.
    QCOMPARE(found, (QStringList{dir.filePath(QStringLiteral("Themes/A/nested/theme")),
                                 dir.filePath(QStringLiteral("Themes/A/THEME")),
                                 dir.filePath(QStringLiteral("Themes/b/Theme"))}));
    // Without "Themes" the folder itself is walked.
    QCOMPARE(ProRevozoruvTheme::findThemes(dir.filePath(QStringLiteral("Other"))),
             QStringList{dir.filePath(QStringLiteral("Other/Theme"))});
}

void TestProRevozoruvTheme::hostileThemeStaysBounded()
{
    // 64 MiB of named messages nested 40 deep, each level full of RTF and doubles:
    // one walk, not one per named level.
    QByteArray filler;
    const QByteArray blob = wire::bytesField(3, "{\\rtf1 \\fs40 x}");
    while (filler.size() < 4 * 1024 * 1024)
        filler += blob + wire::key(5, 1) + doubleBytes(64);
    QByteArray document = wire::stringField(2, QStringLiteral("Lyrics")) + filler;
    // Each turn wraps the document in a new named level, so the last one, "Level 39", is
    // outermost. Only the innermost thirteen messages carry filler, about 52 MiB together, which
    // stays under the size check and lets all 40 turns run.
    for (int i = 0; i < 40 && document.size() < 64 * 1024 * 1024 - filler.size(); ++i)
        document = wire::stringField(2, QStringLiteral("Level %1").arg(i))
                   + wire::bytesField(1, document) + (i < 12 ? filler : QByteArray());
    QElapsedTimer timer;
    timer.start();
    const auto result = ProRevozoruvTheme::parse(document, QStringLiteral("T"));
    QVERIFY(result.ok);
    QCOMPARE(result.elements.size(), 15); // depths 0 to 14
    QCOMPARE(result.elements.first().name, QStringLiteral("Level 39"));
    // The filler starts at depth 28, so no RTF is in reach from the top; otherwise \fs40 would
    // give 20. The double 64 is found because the scan reads the raw bytes of the whole message.
    QCOMPARE(result.elements.first().size, 64.0); // no RTF within 24 levels: the double scan
    // The time is only reported, not checked, so a slow machine does not fail the test.
    qInfo("hostile theme of %lld bytes parsed in %lld ms", qlonglong(document.size()),
          qlonglong(timer.elapsed()));
}

QTEST_GUILESS_MAIN(TestProRevozoruvTheme)
#include "tst_prorevozoruvtheme.moc"
