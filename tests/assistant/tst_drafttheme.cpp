/*
 * Turns a draft theme into a ThemeSpec, builds full themes from it and checks the colours,
 * stacking order, fonts and backgrounds that come out. Most tests start from spec(), which fills
 * one fixed DraftTheme and varies its background style and decoration. buildTheme() then gives a
 * Theme whose layouts carry the decoration pieces and, for a picture background, a wash over the
 * picture. Both have to lie below a layout's own objects, so many checks compare zIndex and list
 * position. decorations() can also save a rendered slide per decoration.
 */
#include "assistant/drafttheme.h"
#include "model/presentationtemplates.h"
#include "model/slide.h"
#include "render/sliderenderer.h"

#include <QDir>
#include <QTest>

using namespace qiv;
using namespace qiv::askqiv;

// Both enums are used as column types in the _data slots, so the metatype system has to know them.
Q_DECLARE_METATYPE(qiv::askqiv::Decoration)
Q_DECLARE_METATYPE(qiv::askqiv::BackgroundStyle)

namespace {

// The picture query is filled in for each style, which lets the tests see that
// themeSpecFromDraft() keeps it for the image style, while specFromDraft() covers the solid style,
// where it goes.
ThemeSpec spec(BackgroundStyle style = BackgroundStyle::Solid, Decoration decoration = Decoration::None)
{
    DraftTheme theme;
    theme.name = QStringLiteral("Harvest");
    theme.background = QStringLiteral("#1B2A3A");
    theme.foreground = QStringLiteral("#FFFFFF");
    theme.accent = QStringLiteral("#F2B33D");
    theme.displayFont = QStringLiteral("Lora");
    theme.bodyFont = QStringLiteral("Inter");
    theme.backgroundStyle = style;
    theme.backgroundImageQuery = QStringLiteral("wheat field");
    theme.decoration = decoration;
    return themeSpecFromDraft(theme);
}

} // namespace

class TstDraftTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specFromDraft();
    void objects();
    void wash();
    void backgrounds_data();
    void backgrounds();
    void decorations_data();
    void decorations();
};

void TstDraftTheme::specFromDraft()
{
    DraftTheme theme;
    // This is no hex colour, so the background falls back to black. The foreground is not set here
    // and reads as white, and the short accent form expands to AA, BB, CC.
    theme.background = QStringLiteral("navy");
    theme.accent = QStringLiteral("#abc");
    theme.backgroundImageQuery = QStringLiteral("hills"); // solid style: dropped
    const ThemeSpec read = themeSpecFromDraft(theme);
    QCOMPARE(read.background, QColor(0, 0, 0));
    QCOMPARE(read.foreground, QColor(255, 255, 255));
    QCOMPARE(read.accent, QColor(0xAA, 0xBB, 0xCC));
    QVERIFY(!read.backgroundImageQuery);
    QCOMPARE(spec(BackgroundStyle::Image).backgroundImageQuery, QStringLiteral("wheat field"));
}

void TstDraftTheme::objects()
{
    QVERIFY(decorationObjects(Decoration::None, Qt::white, Qt::white, 1, "l", 0).isEmpty());
    // The arguments are accent, foreground, strength, the layout id used in the piece ids, and the
    // zIndex below which the pieces must stay.
    const QList<ThemeObject> frame =
        decorationObjects(Decoration::Frame, QColor("#F2B33D"), QColor("#FFFFFF"), 0.5, QStringLiteral("lay"), 3);
    QCOMPARE(frame.size(), 12);
    QCOMPARE(frame[0].id, QStringLiteral("deco-lay-0"));
    QCOMPARE(frame[11].id, QStringLiteral("deco-lay-11"));
    // Twelve pieces end just below 3, so they run from -9 up to 2. A later piece lies above an
    // earlier one.
    QCOMPARE(frame[0].zIndex, 3 - 12);
    QCOMPARE(frame[11].zIndex, 2);
    QCOMPARE(frame[0].kind, ThemeObjectKind::shape);
    QVERIFY(frame[0].text.isEmpty());
    // 0.45 of 255 is 114.75, rounded to 115.
    QCOMPARE(frame[0].fillColor, QColor(0xF2, 0xB3, 0x3D, 115)); // 0.5 x 0.9
    // Rectangles are fractions of the slide, worked out from a 1920 by 1080 design. The bar starts
    // 34 in from the left and is 1852 wide, which leaves the same 34 on the right.
    QCOMPARE(frame[0].rect, QRectF(34.0 / 1920, 34.0 / 1080, 1852.0 / 1920, 5.0 / 1080));
    // The strength is already in the alpha of the fill colour. Setting the opacity as well would
    // fade the piece twice.
    QCOMPARE(frame[0].opacity, 1.0);
    QCOMPARE(frame[11].shapePath, QStringLiteral("ellipse"));
    QCOMPARE(frame[0].fontSize, 96.0);

    const QList<ThemeObject> shapes =
        decorationObjects(Decoration::Shapes, QColor("#FF0000"), QColor("#00FF00"), 1, QStringLiteral("x"), 0);
    // 0.07 of 255 is 17.85, rounded to 18.
    QCOMPARE(shapes[0].fillColor, QColor(0, 255, 0, 18)); // foreground at 0.07
    // Pure red has hue 0. This pink lies near hue 330, about 30 degrees round the colour wheel,
    // and is slightly less saturated.
    QCOMPARE(shapes[3].fillColor, QColor(0xEC, 0x13, 0x80, 255)); // the accent's neighbour
    QCOMPARE(shapes[4].rotation, 45.0);
    // An unreadable colour draws white.
    QCOMPARE(decorationObjects(Decoration::Corners, QColor(), QColor(), 1, "y", 0)[0].fillColor,
             QColor(255, 255, 255, 230));
}

void TstDraftTheme::wash()
{
    ThemeLayout layout;
    layout.id = QStringLiteral("L");
    ThemeObject band;
    band.kind = ThemeObjectKind::shape;
    // The label marks this shape for recolouring, so changing the text here changes what the test
    // covers.
    band.label = QStringLiteral("Caption Band");
    band.fillColor = QColor(1, 2, 3, 40);
    band.zIndex = 5;
    ThemeObject text;
    text.zIndex = 2;
    layout.objects = {band, text};
    const ThemeLayout washed = pictureWash(spec(), layout);
    QCOMPARE(washed.objects.size(), 3);
    QCOMPARE(washed.objects[0].id, QStringLiteral("wash-L"));
    QCOMPARE(washed.objects[0].label, QStringLiteral("Wash"));
    // The lowest object has zIndex 2, so the wash goes to 1: above the picture and below
    // everything the layout draws.
    QCOMPARE(washed.objects[0].zIndex, 1);
    // The wash is the theme background at 0.6 strength, since 0.6 of 255 is 153.
    QCOMPARE(washed.objects[0].fillColor, QColor(0x1B, 0x2A, 0x3A, 153));
    QCOMPARE(washed.objects[0].rect, QRectF(0, 0, 1, 1));
    // The caption band takes the theme's background colour but keeps its own alpha of 40. The text
    // object after it keeps its colour.
    QCOMPARE(washed.objects[1].fillColor, QColor(0x1B, 0x2A, 0x3A, 40));
    QCOMPARE(washed.objects[2].color, text.color);
}

void TstDraftTheme::backgrounds_data()
{
    QTest::addColumn<BackgroundStyle>("style");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("mode");
    // A picture path is given on purpose: the solid style must ignore it.
    QTest::newRow("solid") << BackgroundStyle::Solid << "/p.jpg" << int(BackgroundMode::solid);
    QTest::newRow("gradient") << BackgroundStyle::Gradient << "" << int(BackgroundMode::gradient);
    QTest::newRow("image") << BackgroundStyle::Image << "/p.jpg" << int(BackgroundMode::image);
    // With no picture to show, the image style falls back to a solid background, and the checks
    // below then expect no wash either.
    QTest::newRow("image without a picture") << BackgroundStyle::Image << "" << int(BackgroundMode::solid);
}

void TstDraftTheme::backgrounds()
{
    QFETCH(BackgroundStyle, style);
    QFETCH(QString, picture);
    QFETCH(int, mode);
    const Theme theme = spec(style).buildTheme(QStringLiteral("t1"), picture);
    QCOMPARE(theme.id, QStringLiteral("t1"));
    QCOMPARE(theme.name, QStringLiteral("Harvest"));
    QCOMPARE(int(theme.backgroundMode), mode);
    QCOMPARE(theme.lineFontSize, 88.0);
    QCOMPARE(theme.sectionLabelColor, QColor("#F2B33D"));
    QCOMPARE(theme.translationColor.alpha(), 184);
    if (style == BackgroundStyle::Gradient) {
        QCOMPARE(theme.gradientAngle, 45.0);
        // The end colour lies about 35 percent of the way from the background to the accent. For
        // red that is 27 + 0.35 x 215, about 102, or hex 66.
        QCOMPARE(theme.gradientEnd.name(), QStringLiteral("#665a3b"));
    }
    if (mode == int(BackgroundMode::image))
        QCOMPARE(theme.backgroundImagePath, picture);

    QVERIFY(!theme.slides.isEmpty());
    int templates = 0;
    for (const ThemeLayout &layout : theme.slides) {
        // Layouts whose id starts with "layout-" are counted as presentation templates. The count
        // must match presentationTemplateKinds(), so a new kind needs a layout here as well.
        if (layout.id.startsWith(QLatin1String("layout-"))) {
            ++templates;
            QVERIFY2(layout.id.endsWith(QLatin1String("-askqiv")), qPrintable(layout.id));
        }
        // The wash has to be the first object in each layout when there is a picture, and may not
        // lead any layout otherwise. This spec has no decoration, so no deco piece competes for
        // the first place.
        const bool washed = !layout.objects.isEmpty() && layout.objects[0].id == QLatin1String("wash-") + layout.id;
        QCOMPARE(washed, mode == int(BackgroundMode::image));
        for (const ThemeObject &object : layout.objects) {
            if (object.kind != ThemeObjectKind::text)
                continue;
            // The display font is for titles, quotes and the quote mark of the template layouts.
            // Text in other layouts uses the body font even when its label is "Title".
            const bool display = layout.id.startsWith(QLatin1String("layout-"))
                                 && (object.label == "Title" || object.label == "Quote" || object.label == "Mark");
            QCOMPARE(object.fontFamily, display ? QStringLiteral("Lora") : QStringLiteral("Inter"));
        }
    }
    QCOMPARE(templates, int(presentationTemplateKinds().size()));
    QVERIFY(!theme.objects.isEmpty());
}

void TstDraftTheme::decorations_data()
{
    QTest::addColumn<Decoration>("decoration");
    QTest::addColumn<int>("pieces");
    QTest::newRow("none") << Decoration::None << 0;
    QTest::newRow("frame") << Decoration::Frame << 12;
    QTest::newRow("corners") << Decoration::Corners << 20;
    QTest::newRow("pattern") << Decoration::Pattern << 42;
    QTest::newRow("shapes") << Decoration::Shapes << 7;
    QTest::newRow("watercolour") << Decoration::Watercolour << 10;
}

void TstDraftTheme::decorations()
{
    QFETCH(Decoration, decoration);
    QFETCH(int, pieces);
    // The gradient style adds no wash, so the pieces can be expected at the very start of the
    // object list.
    const Theme theme = spec(BackgroundStyle::Gradient, decoration).buildTheme(QStringLiteral("t"), {});
    for (const ThemeLayout &layout : theme.slides) {
        int found = 0;
        int lowestOther = INT_MAX;
        int highestPiece = INT_MIN;
        for (qsizetype i = 0; i < layout.objects.size(); ++i) {
            const ThemeObject &object = layout.objects[i];
            if (object.id.startsWith(QLatin1String("deco-"))) {
                // The number of pieces seen so far is both the number in the next id and its place
                // in the list. A gap, a wrong order or a piece after the layout's own objects
                // fails here.
                QCOMPARE(object.id, QStringLiteral("deco-%1-%2").arg(layout.id).arg(found));
                QCOMPARE(i, qsizetype(found)); // in front of the layout's own objects
                ++found;
                highestPiece = std::max(highestPiece, object.zIndex);
            } else {
                lowestOther = std::min(lowestOther, object.zIndex);
            }
        }
        QCOMPARE(found, pieces);
        // The limits start at INT_MAX and INT_MIN, so they mean something just when both kinds of
        // object were seen. Without this check an undecorated layout would compare the starting
        // values.
        if (found && lowestOther != INT_MAX)
            QVERIFY(highestPiece < lowestOther);
    }

    // One lyric slide per decoration, for a look.
    const QString folder = qEnvironmentVariable("QIV_DRAFT_THEME_SHOTS");
    // The pictures are written when the environment variable names a folder. That folder has to
    // exist already, as QImage::save() creates none and the test would fail.
    if (!folder.isEmpty()) {
        const Slide slide = Slide::fromLines({QStringLiteral("Amazing grace, how sweet the sound"),
                                              QStringLiteral("That saved a wretch like me")},
                                             QStringLiteral("Verse 1"));
        const QImage image = SlideRenderer::renderPreviewImage(slide, theme);
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("drafttheme-%1.png").arg(decorationName(decoration)))));
    }
}

// Unlike the text tests this one draws slides with text, and Qt needs a GUI application for fonts.
QTEST_MAIN(TstDraftTheme)
#include "tst_drafttheme.moc"
