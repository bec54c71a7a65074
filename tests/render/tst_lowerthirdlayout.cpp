/*
 * Places lower third layouts with a text measurer of fixed metrics, so that expected boxes, font
 * sizes and durations can be worked out by hand. A layout comes from the small builders or from a
 * built-in preset, banner() supplies the two texts, and the placement returns an ObjectGroup whose
 * rects are fractions of a 1920 x 1080 canvas. The steps that lead up to it are also checked
 * alone: choosing the layout, turning tokens into colours, applying the style's font sizes and
 * replacing placeholders. The measurer records the sizes it is asked for, which lets textFit
 * follow the shrinking step by step.
 */
#include "render/lowerthirdlayout.h"
#include "render/lowerthirdpresets.h"

#include <QtTest>

#include <cmath>

using namespace qiv;

namespace {

// A measurer with fixed metrics: every character is half the font size wide,
// a line is 1.25 times the font size high, words wrap at the width.
struct FixedMeasurer
{
    QList<double> sizes; // font size of every measurement but "Ag"

    // Wraps greedily and returns the widest line and the height of all lines. At 40 px "Anna" is 4
    // x 20 = 80 wide and 50 high. A text without words still counts as one line, of width 0.
    QSizeF operator()(const ThemeObject &object, const QString &text, double maxWidth)
    {
        const double charWidth = object.fontSize * 0.5;
        const double lineHeight = object.fontSize * 1.25;
        // This sample is answered as a single line and left out of sizes, so that the list holds
        // nothing but the measurements of the objects' own texts.
        if (text == QLatin1String("Ag"))
            return QSizeF(2 * charWidth, lineHeight);
        sizes.append(object.fontSize);
        int lines = 1;
        double line = 0;
        double widest = 0;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const double w = word.size() * charWidth;
            // The blank between two words is as wide as a character; a word that starts a line has
            // none before it.
            const double next = line == 0 ? w : line + charWidth + w;
            // A first word stays on its line even when it is too wide, so no empty line is
            // counted. The returned width may then exceed maxWidth: 26 letters at 40 px give 520
            // in a box of 400.
            if (line > 0 && next > maxWidth) {
                widest = std::max(widest, line);
                ++lines;
                line = w;
            } else {
                line = next;
            }
        }
        // The last line has not been compared yet, as the loop does that only when it breaks a
        // line.
        widest = std::max(widest, line);
        return QSizeF(widest, lines * lineHeight);
    }
};

// The measurer is captured by reference so that the recorded sizes reach the caller's object,
// which therefore has to outlive the returned function.
TextMeasurer measurer(FixedMeasurer &fixed)
{
    return [&fixed](const ThemeObject &o, const QString &t, double w) { return fixed(o, t, w); };
}

// Serves the tests that do not look at the sizes; its list simply grows through the whole run.
// fixedMeasure keeps a reference to it.
FixedMeasurer sharedMeasurer;
const TextMeasurer fixedMeasure = measurer(sharedMeasurer);

// The role makes a layout a candidate for resolveLowerThirdLayout, and a content such as "lyrics"
// takes it out again.
ThemeLayout lowerThirdLayout(const QString &id, const QString &content = QString())
{
    ThemeLayout layout;
    layout.id = id;
    layout.role = lowerThirdRole;
    layout.lowerThirdContent = content;
    return layout;
}

// The rect is in canvas fractions and the size in pixels. With leading and top alignment the
// placed text keeps the rect's upper left corner, unless the whole group is moved.
ThemeObject textObject(const QString &id, const QString &text, const QRectF &rect, double size)
{
    ThemeObject object;
    object.id = id;
    object.kind = ThemeObjectKind::text;
    object.text = text;
    object.rect = rect;
    object.fontSize = size;
    object.alignment = TextAlignment::leading;
    object.vAlign = VerticalAlignment::top;
    return object;
}

ThemeObject shapeObject(const QString &id, const QRectF &rect, int z = 0)
{
    ThemeObject object;
    object.id = id;
    object.kind = ThemeObjectKind::shape;
    object.rect = rect;
    object.zIndex = z;
    return object;
}

// Style, alignment, colours and offsets keep their defaults, and the tests below change just what
// they are about.
LowerThird banner(const QString &title, const QString &subtitle)
{
    LowerThird lowerThird;
    lowerThird.id = QStringLiteral("lt");
    lowerThird.title = title;
    lowerThird.subtitle = subtitle;
    return lowerThird;
}

// Keeps the order of the group, so comparing the lists checks the stacking as well as which
// objects were left out.
QStringList ids(const ObjectGroup &group)
{
    QStringList result;
    for (const PlacedObject &placed : group.objects)
        result << placed.object.id;
    return result;
}

// Points into the group, so the group must stay alive and unchanged while the result is used. It
// is null for an object that was dropped, and callers that read through it expect the object to be
// there.
const PlacedObject *placedById(const ObjectGroup &group, const QString &id)
{
    for (const PlacedObject &placed : group.objects) {
        if (placed.object.id == id)
            return &placed;
    }
    return nullptr;
}

// Sums of fractions such as 24 / 1920 do not come out bit for bit equal. The tolerance is far
// below a pixel, whether the values are fractions or pixels.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// Takes the key without its "preset." prefix. The result of the lookup is dereferenced at once, so
// the key has to name an existing preset.
ObjectGroup placePreset(const char *key, const LowerThird &lowerThird)
{
    return placeLowerThird(*findLowerThirdPreset(QLatin1String("preset.") + QLatin1String(key)),
                           lowerThird, fixedMeasure);
}

using Layouts = QList<ThemeLayout>;

} // namespace

class TestLowerThirdLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolveLayout_data();
    void resolveLayout();
    void tokenColors_data();
    void tokenColors();
    void styleFontSizes_data();
    void styleFontSizes();
    void substitution();
    void textFit_data();
    void textFit();
    void textBoxes_data();
    void textBoxes();
    void fitsFollowTheTexts();
    void autoPlacement();
    void zOrderAndTiming();
    void presetsPlaced();
};

void TestLowerThirdLayout::resolveLayout_data()
{
    QTest::addColumn<QString>("templateID");
    QTest::addColumn<int>("style");
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<QString>("chosen");

    const Layouts two{lowerThirdLayout("a"), lowerThirdLayout("b")};
    ThemeLayout slide;
    slide.id = QStringLiteral("slide");
    // Of these three just "plain" can be chosen: the first is tied to a content and the second
    // lacks the lower third role.
    const Layouts withContent{lowerThirdLayout("content", "lyrics"), slide,
                              lowerThirdLayout("plain")};
    QTest::newRow("template names a later layout") << "b" << 0 << two << "b";
    QTest::newRow("template is a preset") << "preset.glassPanel" << 0 << two << "preset.glassPanel";
    QTest::newRow("theme layout wins over a preset of that id")
            << "preset.wipeBar" << 0
            << Layouts{lowerThirdLayout("a"), lowerThirdLayout("preset.wipeBar")}
            << "preset.wipeBar";
    // The first usable layout of the theme beats the style, so style 3 has no effect here. It
    // counts when the theme offers no such layout, as in the row after next.
    QTest::newRow("unknown template, first layout") << "missing" << 3 << two << "a";
    QTest::newRow("empty template ignores the style") << "" << 2 << two << "a";
    QTest::newRow("unknown template, no layouts, style")
            << "missing" << 3 << Layouts{} << "preset.centeredCard";
    // Even a template that names the content layout outright does not get it; the choice falls to
    // the first layout without a content.
    QTest::newRow("content layouts never chosen") << "content" << 1 << withContent << "plain";
    QTest::newRow("only content layouts")
            << "" << 1 << Layouts{lowerThirdLayout("c", "scripture")} << "preset.fullWidthBand";
    // With its role in other letters the layout is no lower third, so the list counts as empty and
    // style 0 picks its preset.
    QTest::newRow("role is case-sensitive") << "" << 0 << Layouts{[] {
        ThemeLayout l = lowerThirdLayout("x");
        l.role = QStringLiteral("LowerThird");
        return l;
    }()} << "preset.classicBar";
    QTest::newRow("template id is case-sensitive") << "B" << 0 << two << "a";
}

void TestLowerThirdLayout::resolveLayout()
{
    QFETCH(QString, templateID);
    QFETCH(int, style);
    QFETCH(Layouts, layouts);
    QFETCH(QString, chosen);
    LowerThird lowerThird;
    lowerThird.templateID = templateID;
    lowerThird.style = LowerThirdStyle(style);
    QCOMPARE(resolveLowerThirdLayout(lowerThird, layouts).id, chosen);
}

void TestLowerThirdLayout::tokenColors_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("accentHex");
    QTest::addColumn<QString>("textHex");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QColor>("color"); // invalid: no colour

    // The opacity becomes the alpha of a black panel and is first held to the range 0 to 1. In the
    // row for 0.5, 127.5 rounds up to 128.
    QTest::newRow("panel above 1") << "{{panel}}"
                                   << ""
                                   << "" << 1.5 << QColor(0, 0, 0, 255);
    QTest::newRow("panel below 0") << "{{panel}}"
                                   << ""
                                   << "" << -0.2 << QColor(0, 0, 0, 0);
    QTest::newRow("panel half rounds up") << "{{panel}}"
                                          << ""
                                          << "" << 0.5 << QColor(0, 0, 0, 128);
    QTest::newRow("accent default") << "{{accent}}"
                                    << ""
                                    << "" << 0.8 << QColor(200, 16, 46);
    // A hex text with the wrong number of digits is dropped as a whole, and the default accent is
    // used.
    QTest::newRow("accent five digits") << "{{accent}}"
                                        << "#12345"
                                        << "" << 0.8 << QColor(200, 16, 46);
    // Blanks around the digits and a missing # are accepted. The alpha comes last here, 0x44,
    // whereas QColor itself reads eight digits with the alpha first.
    QTest::newRow("accent eight digits") << "{{accent}}"
                                         << " 11223344 "
                                         << "" << 0.8 << QColor(0x11, 0x22, 0x33, 0x44);
    QTest::newRow("text default") << "{{text}}"
                                  << ""
                                  << "" << 0.8 << QColor(255, 255, 255);
    QTest::newRow("text dim default") << "{{textDim}}"
                                      << ""
                                      << "" << 0.8 << QColor(255, 255, 255, 217);
    // The dim colour keeps the red, green and blue of the text colour and sets the alpha to 217,
    // as it does for the default white.
    QTest::newRow("text dim of a colour") << "{{textDim}}"
                                          << ""
                                          << "#102030" << 0.8 << QColor(0x10, 0x20, 0x30, 217);
    // Tokens match as a whole and in their exact letters, so neither a text placeholder nor
    // {{Accent}} gives a colour, even with valid hex values at hand.
    QTest::newRow("other word") << "{{title}}"
                                << "#102030"
                                << "#102030" << 0.8 << QColor();
    QTest::newRow("case differs") << "{{Accent}}"
                                  << ""
                                  << "" << 0.8 << QColor();
    QTest::newRow("empty") << ""
                           << ""
                           << "" << 0.8 << QColor();
}

void TestLowerThirdLayout::tokenColors()
{
    QFETCH(QString, token);
    QFETCH(QString, accentHex);
    QFETCH(QString, textHex);
    QFETCH(double, opacity);
    QFETCH(QColor, color);
    LowerThird style;
    style.accentHex = accentHex;
    style.textColorHex = textHex;
    style.backgroundOpacity = opacity;
    const std::optional<QColor> result = lowerThirdTokenColor(token, style);
    // An invalid QColor in the table stands for no colour at all, so having a result must go with
    // a valid expectation.
    QCOMPARE(result.has_value(), color.isValid());
    if (result)
        QCOMPARE(result->rgba(), color.rgba());

    // Applied to an object, the token is always cleared; only a colour replaces the stored one.
    ThemeObject object = shapeObject("s", {});
    // A colour that none of the rows yields, so that keeping it and replacing it can be told
    // apart.
    object.color = QColor(1, 2, 3);
    object.colorToken = token;
    object.fillToken = token;
    const ThemeObject styled = applyLowerThirdStyle(object, style);
    QVERIFY(styled.colorToken.isEmpty() && styled.fillToken.isEmpty());
    QCOMPARE(styled.color.rgba(), (result ? *result : QColor(1, 2, 3)).rgba());
    QCOMPARE(styled.fillColor.rgba(), (result ? *result : object.fillColor).rgba());
}

void TestLowerThirdLayout::styleFontSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("titleSize"); // 0: not set
    QTest::addColumn<double>("subtitleSize");
    QTest::addColumn<double>("size");

    QTest::newRow("title") << "{{title}}" << 50.0 << 20.0 << 50.0;
    QTest::newRow("subtitle") << "{{subtitle}}" << 50.0 << 20.0 << 20.0;
    // The text holds both placeholders, so both sizes would apply. The subtitle's is the one that
    // stays, and without it the title's does.
    QTest::newRow("both, subtitle wins") << "{{title}} {{subtitle}}" << 50.0 << 20.0 << 20.0;
    QTest::newRow("both, no subtitle size") << "{{title}} {{subtitle}}" << 50.0 << 0.0 << 50.0;
    QTest::newRow("no sizes") << "{{title}}" << 0.0 << 0.0 << 30.0;
    QTest::newRow("other text") << "Welcome" << 50.0 << 20.0 << 30.0;
}

void TestLowerThirdLayout::styleFontSizes()
{
    QFETCH(QString, text);
    QFETCH(double, titleSize);
    QFETCH(double, subtitleSize);
    QFETCH(double, size);
    LowerThird style = banner("Anna", "Pastor");
    // A 0 in the table is not stored, so the field keeps its default and the object its designed
    // 30 px.
    if (titleSize > 0)
        style.titleFontSize = titleSize;
    if (subtitleSize > 0)
        style.subtitleFontSize = subtitleSize;
    QCOMPARE(applyLowerThirdStyle(textObject("t", text, {}, 30), style).fontSize, size);

    // The placement measures at that size.
    ThemeLayout layout = lowerThirdLayout("l");
    // The box is 1536 px wide and "Anna Pastor" takes 275 px even at 50, so the text fits without
    // wrapping.
    layout.objects = {textObject("t", text, QRectF(0.1, 0.8, 0.8, 0.1), 30)};
    FixedMeasurer fixed;
    const ObjectGroup group
            = placeLayoutObjects(layout, style, lowerThirdPlaceholders(style), measurer(fixed));
    // The single entry shows that the style is applied before measuring; otherwise the designed 30
    // would turn up here in the rows that change the size.
    QCOMPARE(fixed.sizes, QList<double>{size});
    QCOMPARE(group.objects.first().object.fontSize, size);
}

void TestLowerThirdLayout::substitution()
{
    const QMap<QString, QString> map = lowerThirdPlaceholders(banner(" Anna ", ""));
    // Both keys are present even though the subtitle is empty, and the title keeps its blanks.
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value("{{title}}"), QStringLiteral(" Anna "));
    // Trimming comes last and affects the ends alone: of the two blanks before the slash one
    // belongs to the title and one to the template. The empty subtitle leaves nothing behind.
    QCOMPARE(substitutePlaceholders(QStringLiteral("  {{title}} / {{subtitle}} "), map),
             QStringLiteral("Anna  /"));
    // Keys match in their exact letters, so an unknown placeholder stays in the text.
    QCOMPARE(substitutePlaceholders(QStringLiteral(" {{Title}} "), map),
             QStringLiteral("{{Title}}"));
    QCOMPARE(substitutePlaceholders(QStringLiteral(" x "), {}), QStringLiteral("x"));
    // Keys in ascending order, each searched in the result of the ones before it.
    const QMap<QString, QString> chained{{"{{a}}", "{{b}}"}, {"{{b}}", "B"}};
    QCOMPARE(substitutePlaceholders(QStringLiteral("{{a}}"), chained), QStringLiteral("B"));
    // {{a}} has had its turn when {{b}} is replaced, so the {{a}} that this puts in remains.
    const QMap<QString, QString> backwards{{"{{a}}", "A"}, {"{{b}}", "{{a}}"}};
    QCOMPARE(substitutePlaceholders(QStringLiteral("{{b}}"), backwards), QStringLiteral("{{a}}"));
}

void TestLowerThirdLayout::textFit_data()
{
    QTest::addColumn<QString>("title");
    // The sizes the text is measured at, in order; the last one is used. In the second row two
    // words and their blank are 21 characters, 420 px at size 40 but 399 px at 38, so one step
    // brings three lines down to two.
    QTest::addColumn<QList<double>>("sizes");
    QTest::addColumn<bool>("overflows");

    // The box is 400 px wide; at 40 px a character is 20 px.
    QTest::newRow("fits at once") << "one two" << QList<double>{40} << false;
    // 3 lines at 40 (20 characters a line), 2 lines at 36 (22 characters).
    QTest::newRow("fits after one step")
            << "aaaaaaaaaa bbbbbbbbbb cccccccccc" << QList<double>{40, 38} << false;
    // Two words of 27 characters do not fit side by side even at 28 px, so there are three lines
    // at all seven sizes. The steps are 2 px, a twentieth of the designed 40, and end at 0.7 x 40
    // = 28.
    QTest::newRow("three lines even at 0.7")
            << "aaaaaaaaaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbb ccccccccccccccccccccccccccc"
            << QList<double>{40, 38, 36, 34, 32, 30, 28} << true;
}

void TestLowerThirdLayout::textFit()
{
    QFETCH(QString, title);
    QFETCH(QList<double>, sizes);
    QFETCH(bool, overflows);
    ThemeObject text = textObject("title", "{{title}}", QRectF(0.1, 0.8, 400 / 1920.0, 0.1), 40);
    // A quarter of the font size, which makes the scaling easy to check: the spacing has to shrink
    // along with the text, to 9.5 at 38 px.
    text.lineSpacing = 10;
    // At most two lines, and no smaller than 0.7 of the designed size.
    text.textFit = TextFit{2, 0.7};
    ThemeLayout layout = lowerThirdLayout("l");
    layout.objects = {text};
    FixedMeasurer fixed;
    const LowerThird lowerThird = banner(title, "");
    const ObjectGroup group = placeLowerThird(layout, lowerThird, measurer(fixed));
    // The lengths are compared first, as the loop reads both lists by the same index.
    QCOMPARE(fixed.sizes.size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i)
        QVERIFY2(std::abs(fixed.sizes.at(i) - sizes.at(i)) < 1e-9, qPrintable(QString::number(i)));
    QCOMPARE(group.overflows, overflows);
    const PlacedObject &placed = group.objects.first();
    QVERIFY(std::abs(placed.object.fontSize - sizes.last()) < 1e-9);
    QVERIFY(std::abs(placed.object.lineSpacing - sizes.last() / 4) < 1e-9);
    // The box may grow beyond the designed height when the text overflows.
    const int lines = overflows ? 3 : int(std::ceil(title.size() * sizes.last() * 0.5 / 400));
    QVERIFY(std::abs(placed.rect.height() - lines * sizes.last() * 1.25 / 1080) < 1e-9);
}

void TestLowerThirdLayout::textBoxes_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<QRectF>("box"); // design pixels

    // "Anna" at 40 px: 80 x 50 in a 400 x 100 box at (200, 800).
    QTest::newRow("leading top") << 0 << 0 << QRectF(200, 800, 80, 50);
    // The free space is shared out evenly: 200 + (400 - 80) / 2 = 360 across and 800 + (100 - 50)
    // / 2 = 825 down. In the next row all of it goes before the text.
    QTest::newRow("center middle") << 1 << 1 << QRectF(360, 825, 80, 50);
    QTest::newRow("trailing bottom") << 2 << 2 << QRectF(520, 850, 80, 50);
}

void TestLowerThirdLayout::textBoxes()
{
    QFETCH(int, alignment);
    QFETCH(int, vAlign);
    QFETCH(QRectF, box);
    ThemeObject text = textObject(
            "t", "{{title}}", QRectF(200 / 1920.0, 800 / 1080.0, 400 / 1920.0, 100 / 1080.0), 40);
    text.alignment = TextAlignment(alignment);
    text.vAlign = VerticalAlignment(vAlign);
    ThemeLayout layout = lowerThirdLayout("l");
    layout.objects = {text};
    const ObjectGroup group = placeLowerThird(layout, banner("Anna", ""), fixedMeasure);
    const QRectF rect = group.objects.first().rect;
    QVERIFY(near(rect.x() * 1920, box.x()) && near(rect.y() * 1080, box.y()));
    QVERIFY(near(rect.width() * 1920, box.width()) && near(rect.height() * 1080, box.height()));
    // A text wider than its box is held to the box width.
    const ObjectGroup wide
            = placeLowerThird(layout, banner("abcdefghijklmnopqrstuvwxyz", ""), fixedMeasure);
    QVERIFY(near(wide.objects.first().rect.width() * 1920, 400));
}

void TestLowerThirdLayout::fitsFollowTheTexts()
{
    // Classic Bar without a subtitle: panel and stripe fit the title alone.
    const ObjectGroup titleOnly = placePreset("classicBar", banner("Anna", ""));
    QCOMPARE(ids(titleOnly), (QStringList{"panel", "stripe", "title"}));
    const QRectF title = placedById(titleOnly, "title")->rect;
    const QRectF panel = placedById(titleOnly, "panel")->rect;
    // The panel's margins are 24 px on the left and 18 on the right, which adds 42 to the width,
    // and 10 px above and below.
    QVERIFY(near(panel.left(), title.left() - 24 / 1920.0));
    QVERIFY(near(panel.top(), title.top() - 10 / 1080.0));
    QVERIFY(near(panel.width(), title.width() + 42 / 1920.0));
    QVERIFY(near(panel.height(), title.height() + 20 / 1080.0));
    const QRectF stripe = placedById(titleOnly, "stripe")->rect;
    // The stripe shares the panel's left edge, top and height, so it has to follow whatever the
    // panel was fitted to, and it keeps its own width of 6 px.
    QVERIFY(near(stripe.left(), panel.left()) && near(stripe.top(), panel.top()));
    QVERIFY(near(stripe.width(), 6 / 1920.0) && near(stripe.height(), panel.height()));
    // The tokens became colours.
    QCOMPARE(placedById(titleOnly, "panel")->object.fillColor, QColor(0, 0, 0, 204));
    QCOMPARE(placedById(titleOnly, "stripe")->object.fillColor, QColor(200, 16, 46));
    QVERIFY(placedById(titleOnly, "title")->object.colorToken.isEmpty());

    // A title of blanks counts as empty. With both texts gone the panel has nothing to fit, so the
    // group ends up without objects.
    QVERIFY(placePreset("classicBar", banner(" ", "")).objects.isEmpty());

    // Name Bug without a subtitle drops the accent bar, keeps the card.
    QCOMPARE(ids(placePreset("nameBug", banner("Anna", ""))), (QStringList{"card", "title"}));
    // Split Bar: the subtitle panel goes with its text.
    QCOMPARE(ids(placePreset("splitBar", banner("Anna", ""))),
             (QStringList{"titlePanel", "title"}));
    // Centered Card rules: 2 px lines 10 px outside the texts, 6 px wider on each side.
    const ObjectGroup card = placePreset("centeredCard", banner("Anna", "Pastor"));
    const QRectF texts = placedById(card, "title")->rect.united(placedById(card, "subtitle")->rect);
    const QRectF top = placedById(card, "ruleTop")->rect;
    const QRectF bottom = placedById(card, "ruleBottom")->rect;
    // The top of the upper rule lies 10 px above the texts, and the bottom of the lower one 10 px
    // below them, so 8 px stay free between text and rule.
    QVERIFY(near(top.top(), texts.top() - 10 / 1080.0) && near(top.height(), 2 / 1080.0));
    QVERIFY(near(bottom.bottom(), texts.bottom() + 10 / 1080.0));
    QVERIFY(near(bottom.height(), 2 / 1080.0));
    QVERIFY(near(top.width(), texts.width() + 12 / 1920.0));

    // Social Handle keeps its capsule around the dot; the origin is their centre.
    const ObjectGroup handle = placePreset("socialHandle", banner("", ""));
    // Both texts are empty and dropped. The dot needs no text, so the capsule still has something
    // to fit and stays.
    QCOMPARE(ids(handle), (QStringList{"capsule", "dot"}));
    const QRectF capsule = placedById(handle, "capsule")->rect;
    QVERIFY(near(handle.originX, capsule.center().x()));
    QVERIFY(near(handle.originY, capsule.center().y()));

    // Invisible objects take no part, not even as targets.
    ThemeLayout layout = lowerThirdLayout("l");
    ThemeObject hidden = textObject("title", "{{title}}", QRectF(0.1, 0.8, 0.5, 0.1), 40);
    hidden.visible = false;
    ThemeObject panelShape = shapeObject("panel", {});
    // The title is the one target of this fit. Since the title is hidden, the panel has nothing to
    // enclose and is left out too, although it is visible itself.
    panelShape.fit = ObjectFit{{"title"}, ObjectFit::Axes::both, {}, ObjectFit::Pin::none, 0};
    layout.objects = {panelShape, hidden};
    const ObjectGroup none = placeLowerThird(layout, banner("Anna", ""), fixedMeasure);
    QVERIFY(none.objects.isEmpty());
    // An empty group still has defined values: the origin in the middle of the canvas and an
    // entrance of no length.
    QCOMPARE(none.originX, 0.5);
    QCOMPARE(none.originY, 0.5);
    QCOMPARE(none.inSeconds, 0.0);
}

void TestLowerThirdLayout::autoPlacement()
{
    // Full-Width Band centred: the band keeps x 0, the texts centre on 0.5.
    LowerThird centred = banner("Anna", "Pastor");
    // The alignment is a number: 1 centres the group and 2 puts it at the trailing edge, while the
    // default leaves it at the leading one.
    centred.horizontalAlignment = 1;
    const ObjectGroup band = placePreset("fullWidthBand", centred);
    double lowest = 0;
    for (const PlacedObject &placed : band.objects)
        lowest = std::max(lowest, placed.rect.bottom());
    // The group is moved as one by its lowest edge, here leaving 0.055 of the canvas height below
    // it.
    QVERIFY(near(lowest, 0.945));
    QCOMPARE(placedById(band, "band")->rect.left(), 0.0);
    QCOMPARE(placedById(band, "band")->rect.width(), 1.0);
    const QRectF texts = placedById(band, "title")->rect.united(placedById(band, "subtitle")->rect);
    QVERIFY(near(texts.center().x(), 0.5));

    // Leading and trailing margins of 0.031; a larger bottom offset lifts the group.
    LowerThird leading = banner("Anna", "Pastor");
    leading.bottomOffsetFraction = 0.1;
    const ObjectGroup left = placePreset("classicBar", leading);
    QVERIFY(near(placedById(left, "panel")->rect.left(), 0.031));
    // The offset is measured up from the bottom of the canvas: 1 - 0.1 = 0.9.
    QVERIFY(near(placedById(left, "panel")->rect.bottom(), 0.9));
    LowerThird trailing = banner("Anna", "Pastor");
    trailing.horizontalAlignment = 2;
    const ObjectGroup right = placePreset("classicBar", trailing);
    // The trailing margin mirrors the leading one: 1 - 0.031 = 0.969.
    QVERIFY(near(placedById(right, "panel")->rect.right(), 0.969));

    // The ticker stays where it was designed, whatever the alignment and offset.
    LowerThird ticker = banner("News of the week", "Notices");
    ticker.horizontalAlignment = 2;
    ticker.bottomOffsetFraction = 0.3;
    const ObjectGroup crawl = placePreset("ticker", ticker);
    QCOMPARE(ids(crawl), (QStringList{"band", "title", "labelBox", "subtitle"}));
    // The band is 70 px high from y = 1010 and so ends at the lower edge of the canvas, with no
    // trace of the offset of 0.3.
    QCOMPARE(placedById(crawl, "band")->rect, QRectF(0, 1010 / 1080.0, 1, 70 / 1080.0));
    // The title begins at the right edge of the canvas, so at its placed position it is still out
    // of sight.
    QVERIFY(near(placedById(crawl, "title")->rect.left(), 1.0));
    // The capitals are in the placed text, while the banner was given "Notices".
    QCOMPARE(placedById(crawl, "subtitle")->text, QStringLiteral("NOTICES"));
    const QRectF label = placedById(crawl, "subtitle")->rect;
    const QRectF box = placedById(crawl, "labelBox")->rect;
    QVERIFY(near(box.left(), label.left() - 30 / 1920.0));
    // The label box has 30 px before the label and 24 after it, 54 in all. Its top is that of the
    // band and does not depend on the text.
    QVERIFY(near(box.width(), label.width() + 54 / 1920.0));
    QCOMPARE(box.top(), 1010 / 1080.0);
    QCOMPARE(crawl.loopSeconds, 20.0);
    QCOMPARE(crawl.inSeconds, 0.45);
    QCOMPARE(crawl.outSeconds, 0.35);
}

void TestLowerThirdLayout::zOrderAndTiming()
{
    ThemeLayout layout = lowerThirdLayout("l");
    layout.objects = {shapeObject("a", QRectF(0.1, 0.1, 0.1, 0.1), 2),
                      shapeObject("b", QRectF(0.2, 0.1, 0.1, 0.1), 2),
                      shapeObject("c", QRectF(0.3, 0.1, 0.1, 0.1), 0)};
    ObjectMotion motion;
    KeyframeMotion in;
    // The opacity goes from 0 at the start to 1 at 0.7 s, and the time of that last key becomes
    // the group's entrance. No object has an exit, so outSeconds is 0.
    in.tracks = {MotionTrack::make(MotionProperty::opacity, {{0, 0, {}}, {0.7, 1, {}}})};
    motion.in = in;
    layout.objects[1].motion = motion;
    const ObjectGroup group = placeLowerThird(layout, banner("", ""), fixedMeasure);
    // Sorting by zIndex must be stable: "a" and "b" share z 2 and keep their order in the layout,
    // behind "c" with z 0.
    QCOMPARE(ids(group), (QStringList{"c", "a", "b"}));
    QCOMPARE(group.layoutId, QStringLiteral("l"));
    QCOMPARE(group.inSeconds, 0.7);
    QCOMPARE(group.outSeconds, 0.0);
    // The origin is the centre of the box around the three shapes, which spans 0.1 to 0.4 across
    // and 0.1 to 0.2 down.
    QVERIFY(near(group.originX, 0.25) && near(group.originY, 0.15));

    // Kinetic Type: the title's letters set the entrance once they outlast the subtitle.
    const ObjectGroup shortTitle = placePreset("kinetic", banner("Ann", "Pastor"));
    // The three letters would be done after 2 x 0.028 + 0.45 = 0.506 s, so the subtitle sets the
    // length.
    QVERIFY(near(shortTitle.inSeconds, 0.85));
    const ObjectGroup longTitle = placePreset("kinetic", banner("Anna Maria Lindqvist", ""));
    // The name has 18 letters; its two blanks take no turn. The last letter starts at 17 x 0.028 =
    // 0.476 s and is done at 0.926 s.
    QVERIFY(near(longTitle.inSeconds, (18 - 1) * 0.028 + 0.45));
    QCOMPARE(longTitle.outSeconds, 0.3);
}

void TestLowerThirdLayout::presetsPlaced()
{
    // Every preset places with both texts and keeps its objects in z order.
    for (const ThemeLayout &preset : builtinLowerThirdPresets()) {
        const ObjectGroup group = placeLowerThird(preset, banner("Anna", "Pastor"), fixedMeasure);
        // With both texts filled in nothing may be dropped, so the group has as many objects as
        // the preset.
        QCOMPARE(group.objects.size(), preset.objects.size());
        for (int i = 1; i < group.objects.size(); ++i)
            QVERIFY(group.objects.at(i - 1).object.zIndex <= group.objects.at(i).object.zIndex);
        QVERIFY2(group.inSeconds > 0 && group.outSeconds > 0, qPrintable(preset.id));
        QVERIFY(!group.overflows);
    }
}

// The fixed measurer stands in for real font metrics, so the tests run without a GUI application
// object.
QTEST_GUILESS_MAIN(TestLowerThirdLayout)
#include "tst_lowerthirdlayout.moc"
