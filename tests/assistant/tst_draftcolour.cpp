/*
 * Checks the colour arithmetic that keeps a draft's words readable, from hex text up to how
 * strongly a decoration may be drawn. The tests climb in that order: parsing, luminance and
 * contrast, contrast repair, hue shifts, decoration pieces, and last the backdrops those pieces
 * make under the words. They share no state, so a test can run alone, but many dereference
 * parseHexColour without a check, so a parsing failure spoils the later tests too. Qt Test runs a
 * slot ending in _data first and then calls its partner once per row.
 */
#include "assistant/draftcolour.h"

#include <QTest>

#include <cmath>

using namespace qiv::askqiv;

// Lets the enum travel through a test table column and QFETCH. The macro has to stand outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(qiv::askqiv::Decoration)

class TstDraftColour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexForms_data();
    void hexForms();
    void contrast();
    void repair();
    void hsl();
    void pieces_data();
    void pieces();
    void backdropsAndStrength();
};

void TstDraftColour::hexForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex"); // empty: unreadable
    QTest::newRow("six") << "#1a2B3c" << "#1A2B3C";
    QTest::newRow("no sign") << "1a2b3c" << "#1A2B3C";
    QTest::newRow("three with spaces") << "  #abc " << "#AABBCC";
    QTest::newRow("three without sign") << "FfF" << "#FFFFFF";
    QTest::newRow("five") << "#12345" << "";
    QTest::newRow("seven") << "#1234567" << "";
    QTest::newRow("beyond F") << "#12345G" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("name") << "navy" << "";
}

void TstDraftColour::hexForms()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    const auto colour = parseHexColour(text);
    // An unreadable text becomes a null string here, which QString treats as equal to the "" in
    // the table.
    QCOMPARE(colour ? hexColour(*colour) : QString(), hex);
}

void TstDraftColour::contrast()
{
    const RgbF white{1, 1, 1};
    const RgbF black{0, 0, 0};
    // QCOMPARE on doubles allows a small relative error, which shrinks to nothing at zero, so
    // black must give exactly 0.
    QCOMPARE(relativeLuminance(white), 1.0);
    QCOMPARE(relativeLuminance(black), 0.0);
    // 128/255 is about 0.502, yet the luminance is 0.216, so this fails if the sRGB curve is left
    // out.
    QVERIFY(std::abs(relativeLuminance(*parseHexColour("#808080")) - 0.2158605) < 1e-6);
    // (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is. An empty backdrop list gives the
    // same value, as nothing lowers it.
    QCOMPARE(contrastRatio(white, black), 21.0);
    QCOMPARE(lowestContrast(white, {}), 21.0);
    QVERIFY(std::abs(lowestContrast(white, {black, *parseHexColour("#777777")}) - 4.4781) < 1e-3);
    // Halfway is 127.5, which has to round up to 128, hex 80.
    QCOMPARE(hexColour(mixColour(black, white, 0.5)), QStringLiteral("#808080"));
    QCOMPARE(clampRgb(-1, 0.5, 2), (RgbF{0, 0.5, 1}));
}

void TstDraftColour::repair()
{
    const RgbF dark = *parseHexColour("#101418");
    const RgbF light = *parseHexColour("#F4F1EA");
    // Already readable: unchanged.
    QCOMPARE(ensureContrast(RgbF{1, 1, 1}, {dark}, 4.5), (RgbF{1, 1, 1}));
    // Towards white on dark, towards black on light, in steps of a twentieth.
    const RgbF grey = *parseHexColour("#333333");
    // Grey #333333 is 0.2 per channel and close to the dark backdrop, so it has to move towards
    // white to reach 4.5.
    const RgbF lifted = ensureContrast(grey, {dark}, 4.5);
    QVERIFY(lowestContrast(lifted, {dark}) >= 4.5);
    QVERIFY(lifted.r > grey.r);
    // Mixing in a share of 0 gives the grey itself, which proves that it needed the repair in the
    // first place.
    QVERIFY(lowestContrast(mixColour(grey, RgbF{1, 1, 1}, 0), {dark}) < 4.5);
    const RgbF lowered = ensureContrast(*parseHexColour("#DDDDDD"), {light}, 4.5);
    QVERIFY(lowered.r < 0.87);
    QVERIFY(lowestContrast(lowered, {light}) >= 4.5);
    // Impossible between a dark and a light backdrop: the better end itself.
    const RgbF target = ensureContrast(grey, {RgbF{0, 0, 0}, RgbF{1, 1, 1}}, 7);
    // Black and white each score 1 : 1 against their own backdrop, so the two ends tie and either
    // is accepted. No colour gets beyond about 4.6 against both, so 7 is out of reach.
    QVERIFY(target == (RgbF{1, 1, 1}) || target == (RgbF{0, 0, 0}));
}

void TstDraftColour::hsl()
{
    const Hsl red = toHsl(RgbF{1, 0, 0});
    QCOMPARE(red.hue, 0.0);
    QCOMPARE(red.saturation, 1.0);
    QCOMPARE(red.lightness, 0.5);
    const Hsl blue = toHsl(*parseHexColour("#3366CC"));
    // Channels 0.2, 0.4 and 0.8: blue is the largest, so hue = 60 * (4 + (0.2 - 0.4) / 0.6) = 220,
    // give or take rounding.
    QVERIFY(std::abs(blue.hue - 220) < 1e-9);
    QCOMPARE(toHsl(*parseHexColour("#777777")).saturation, 0.0);
    // Red turned by -30 degrees is a rose; grey stays grey.
    QCOMPARE(hexColour(accentNeighbour(RgbF{1, 0, 0})), QStringLiteral("#EC1380"));
    QCOMPARE(hexColour(accentNeighbour(*parseHexColour("#777777"))), QStringLiteral("#777777"));
    // Hue goes from about 39 to about 9 degrees, saturation from 0.87 to 0.74, and lightness stays
    // at 0.59.
    QCOMPARE(hexColour(accentNeighbour(*parseHexColour("#F2B33D"))), QStringLiteral("#E4624B"));
}

void TstDraftColour::pieces_data()
{
    QTest::addColumn<Decoration>("decoration");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("last");
    QTest::newRow("none") << Decoration::None << 0 << "" << QRectF() << QRectF();
    // The rectangles are in units of a 1920 by 1080 slide: 34 + 1852 = 1886, which leaves the same
    // 34 on the right.
    QTest::newRow("frame") << Decoration::Frame << 12 << "Frame" << QRectF(34, 34, 1852, 5)
                           << QRectF(1862, 1022, 14, 14);
    QTest::newRow("corners") << Decoration::Corners << 20 << "Corner" << QRectF(44, 44, 190, 6)
                             << QRectF(1820, 980, 16, 16);
    // The last column stays empty because pieces() checks the final dot by its own numbers.
    QTest::newRow("pattern") << Decoration::Pattern << 42 << "Dot" << QRectF(13.5, 13.5, 33, 33)
                             << QRectF();
    QTest::newRow("shapes") << Decoration::Shapes << 7 << "Shape" << QRectF(1350, -340, 900, 900)
                            << QRectF(1809, 1017, 26, 26);
    QTest::newRow("watercolour") << Decoration::Watercolour << 10 << "Watercolour"
                                 << QRectF(-290, -220, 820, 560) << QRectF(1750, -40, 260, 220);
}

void TstDraftColour::pieces()
{
    QFETCH(Decoration, decoration);
    QFETCH(int, count);
    QFETCH(QString, label);
    QFETCH(QRectF, first);
    QFETCH(QRectF, last);
    const QList<DecorationPiece> &pieces = decorationPieces(decoration);
    QCOMPARE(pieces.size(), count);
    // Compares addresses, not contents: a second call must hand back the same list.
    QCOMPARE(&decorationPieces(decoration), &pieces); // built once
    // first() and last() must not be called on an empty list.
    if (count == 0)
        return;
    for (const DecorationPiece &piece : pieces)
        QCOMPARE(piece.label, label);
    QCOMPARE(pieces.first().rect, first);
    if (decoration == Decoration::Pattern) {
        // The last dot of the bottom-right triangle: c = 5, k = 0, size 13 around (1710, 1050).
        QCOMPARE(pieces.last().rect, QRectF(1703.5, 1043.5, 13, 13));
        QCOMPARE(pieces.last().colourRole, DecorationPiece::ColourRole::AccentNeighbour);
        QVERIFY(pieces.last().countsAlone);
        // Index 20 ends the first half of the 42 dots, which keeps the plain accent while the
        // final dot has its neighbour.
        QCOMPARE(pieces[20].colourRole, DecorationPiece::ColourRole::Accent);
    } else {
        QCOMPARE(pieces.last().rect, last);
    }
}

void TstDraftColour::backdropsAndStrength()
{
    const RgbF background = *parseHexColour("#101418");
    const RgbF accent = *parseHexColour("#F2B33D");
    const RgbF foreground{1, 1, 1};

    // Frame and corners lay nothing under the words.
    QCOMPARE(backdropColours(BackgroundStyle::Solid, background, accent, Decoration::Frame, foreground, 1).size(), 1);
    QCOMPARE(decorationStrength(Decoration::Corners, BackgroundStyle::Solid, background, accent, foreground), 1.0);
    // A gradient adds its far end; shapes add their two faint ellipses, alone and as groups, per start.
    const QList<RgbF> gradient =
        backdropColours(BackgroundStyle::Gradient, background, accent, Decoration::Shapes, foreground, 1);
    // Two starting colours, and for each of them two single ellipses and two groups: 2 + 2 * 4 =
    // 10.
    QCOMPARE(gradient.size(), 2 + 2 * (2 + 2));
    QCOMPARE(gradient[1], mixColour(background, accent, 0.35));
    // Watercolour: ten washes, then three stacked groups.
    const QList<RgbF> washes = decorationBackdrops(Decoration::Watercolour, background, accent, foreground, 1);
    QCOMPARE(washes.size(), 13);
    QCOMPARE(washes.first(), mixColour(background, accentNeighbour(accent), 0.18));

    // White washes under white words on black: at full strength a stacked
    // group leaves 3.9 : 1, at 0.8 it leaves 5.3 : 1.
    QCOMPARE(decorationStrength(Decoration::Watercolour, BackgroundStyle::Solid, RgbF{0, 0, 0}, RgbF{1, 1, 1},
                                RgbF{1, 1, 1}),
             0.8);
    QCOMPARE(decorationStrength(Decoration::None, BackgroundStyle::Solid, RgbF{0, 0, 0}, RgbF{1, 1, 1},
                                RgbF{1, 1, 1}),
             1.0);
    // With the words already far from 4.5, the decoration may keep the contrast it finds.
    QCOMPARE(decorationStrength(Decoration::Pattern, BackgroundStyle::Solid, background, *parseHexColour("#203040"),
                                foreground),
             1.0);
}

QTEST_GUILESS_MAIN(TstDraftColour)
#include "tst_draftcolour.moc"
