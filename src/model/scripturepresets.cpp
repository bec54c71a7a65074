// The eight single-translation scripture lower thirds and the compare presets.

#include "model/constants.h"
#include "model/contentpresetcatalogue.h"
#include "model/contentpresets.h"
#include "model/texttransitions.h"

namespace qiv {

namespace {

using P = MotionProperty;
using Axes = ObjectFit::Axes;
using Pin = ObjectFit::Pin;

const QString referenceAndTranslation = QStringLiteral("{{reference}}  {{translation}}");

// `name` is marked for translation: the layout keeps the English name, shown through builtinPresetName.
ThemeLayout scripture(const QString &key, const char *name, const QList<ThemeObject> &objects)
{
    return presetLayout(QStringLiteral("scripture.") + key, QString::fromUtf8(name), scriptureContentKind, true,
                        objects);
}

ThemeObject text(const QString &id, const QString &label, const QString &content,
                 const QRectF &rect, const PresetTextStyle &style, const ObjectMotion &motion)
{
    return presetTextObject(id, label, content, rect, style, motion);
}

ThemeObject shape(const QString &id, const QString &label, const QString &path, const QString &fill,
                  const QRectF &rect, int zIndex, const std::optional<ObjectFit> &fit,
                  const ObjectMotion &motion)
{
    return presetShapeObject(id, label, path, fill, rect, zIndex, fit, motion);
}

ObjectMotion fadeMotion(double inFrom, double inTo, double outEnd)
{
    return composeMotion({presetTrack(P::opacity, 0, 1, inFrom, inTo, easeOutCurve)},
                         {presetTrack(P::opacity, 1, 0, 0, outEnd, easeInCurve)},
                         QStringLiteral("fade"), QStringLiteral("fade"));
}

ObjectMotion dropMotion(bool withLiftOffset)
{
    QList<MotionTrack> out{presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve)};
    if (withLiftOffset)
        out.append(presetTrack(P::offsetY, 0, -0.02, 0, 0.25, easeInCurve));
    return composeMotion({presetTrack(P::offsetY, -0.03, 0, 0, 0.45, backOutCurve),
                          presetTrack(P::opacity, 0, 1, 0, 0.2, easeOutCurve)},
                         out, QStringLiteral("drop"), QStringLiteral("lift"));
}

ObjectMotion wipeRightPanelMotion()
{
    return composeMotion({presetTrack(P::maskRight, 1, 0, 0.25, 0.75, expoOutCurve)},
                         {presetTrack(P::maskRight, 0, 1, 0.1, 0.45, easeInCurve)},
                         QStringLiteral("wipeRight"), QStringLiteral("wipeLeft"));
}

ObjectMotion popMotion()
{
    return composeMotion({presetTrack(P::scale, 0.6, 1, 0, 0.45, backOutCurve),
                          presetTrack(P::opacity, 0, 1, 0, 0.2, easeOutCurve)},
                         {presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve)},
                         QStringLiteral("pop"), QStringLiteral("fade"));
}

const QStringList verseTarget{QStringLiteral("verse")};
const QStringList verseAndReference{QStringLiteral("verse"), QStringLiteral("reference")};
const QStringList allTexts{QStringLiteral("verse"), QStringLiteral("reference"),
                           QStringLiteral("translation")};

// Reference, tab and translation of "Reference Tab" and "Tab Drop".
PresetTextStyle tabReferenceStyle()
{
    return {.fontSize = 26, .bold = true, .alignment = 0, .vAlign = 1};
}

PresetTextStyle tabTranslationStyle()
{
    return {.fontSize = 16,
            .mono = true,
            .color = QStringLiteral("{{textDim}}"),
            .alignment = 2,
            .vAlign = 1,
            .tracking = 2,
            .allCaps = true,
            .shadow = standardPresetShadow()};
}

PresetTextStyle tabVerseStyle()
{
    return {.fontSize = 36, .alignment = 0, .vAlign = 0, .lineHeight = 1.25, .maxLines = 3};
}

} // namespace

QList<ThemeLayout> buildScriptureContentPresets()
{
    const ObjectMotion fade = standardFadeMotion(0);
    QList<ThemeLayout> presets;

    presets.append(scripture(
            QStringLiteral("referenceTab"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Reference Tab"),
            {shape(QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rect"),
                   QStringLiteral("{{panel}}"), designRect(160, 0, 1600, 1), 0,
                   presetGuides(verseTarget, Axes::vertical, 22, 32, 24, 32), fade),
             shape(QStringLiteral("tab"), QStringLiteral("Tab"), QStringLiteral("rect"),
                   QStringLiteral("{{accent}}"), QRectF(), 1,
                   presetGuides({QStringLiteral("reference")}, Axes::both, 8, 20, 8, 20), fade),
             text(QStringLiteral("reference"), QStringLiteral("Reference"),
                  QStringLiteral("{{reference}}"), designRect(212, 772, 900, 40),
                  tabReferenceStyle(), fade),
             text(QStringLiteral("translation"), QStringLiteral("Translation"),
                  QStringLiteral("{{translation}}"), designRect(1128, 778, 600, 30),
                  tabTranslationStyle(), fade),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(192, 842, 1536, 160), tabVerseStyle(), fade)}));

    presets.append(scripture(
            QStringLiteral("quoteCard"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Quote Card"),
            {shape(QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rect"),
                   QStringLiteral("{{panel}}"), QRectF(), 0,
                   presetGuides(allTexts, Axes::both, 24, 40, 22, 36), fade),
             shape(QStringLiteral("stripe"), QStringLiteral("Accent Stripe"),
                   QStringLiteral("rect"), QStringLiteral("{{accent}}"), QRectF(), 1,
                   presetGuides(allTexts, Axes::both, 24, 40, 22, 36, Pin::leading, 8), fade),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(200, 780, 1520, 180),
                  {.fontSize = 36,
                   .italic = true,
                   .alignment = 0,
                   .vAlign = 2,
                   .lineHeight = 1.25,
                   .maxLines = 3},
                  fade),
             text(QStringLiteral("reference"), QStringLiteral("Reference"),
                  QStringLiteral("{{reference}}"), designRect(200, 972, 700, 36),
                  {.fontSize = 24, .bold = true, .alignment = 0, .vAlign = 0}, fade),
             text(QStringLiteral("translation"), QStringLiteral("Translation"),
                  QStringLiteral("{{translation}}"), designRect(1020, 976, 700, 30),
                  {.fontSize = 16,
                   .mono = true,
                   .color = QStringLiteral("{{textDim}}"),
                   .alignment = 2,
                   .vAlign = 0,
                   .tracking = 2,
                   .allCaps = true},
                  fade)}));

    presets.append(scripture(
            QStringLiteral("wideBand"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Wide Band"),
            {shape(QStringLiteral("band"), QStringLiteral("Band"), QStringLiteral("rect"),
                   QStringLiteral("{{panel}}"), designRect(0, 0, 1920, 1), 0,
                   presetGuides(verseAndReference, Axes::vertical, 24, 0, 24, 0), fade),
             shape(QStringLiteral("rule"), QStringLiteral("Accent Rule"), QStringLiteral("rect"),
                   QStringLiteral("{{accent}}"), designRect(0, 0, 1920, 1), 1,
                   presetGuides(verseAndReference, Axes::vertical, 24, 0, 24, 0, Pin::top, 3),
                   fade),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(200, 790, 1520, 170),
                  {.fontSize = 36, .lineHeight = 1.25, .maxLines = 3}, fade),
             text(QStringLiteral("reference"), QStringLiteral("Reference"), referenceAndTranslation,
                  designRect(200, 972, 1520, 34),
                  {.fontSize = 20,
                   .mono = true,
                   .color = QStringLiteral("{{textDim}}"),
                   .vAlign = 0,
                   .tracking = 3,
                   .allCaps = true},
                  fade)}));

    presets.append(scripture(QStringLiteral("minimal"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Minimal"),
                             {text(QStringLiteral("verse"), QStringLiteral("Verse"),
                                   QStringLiteral("{{verse}}"), designRect(200, 790, 1520, 170),
                                   {.fontSize = 38,
                                    .bold = true,
                                    .lineHeight = 1.22,
                                    .shadow = standardPresetShadow(),
                                    .maxLines = 3},
                                   fade),
                              text(QStringLiteral("reference"), QStringLiteral("Reference"),
                                   referenceAndTranslation, designRect(200, 972, 1520, 34),
                                   {.fontSize = 20,
                                    .mono = true,
                                    .color = QStringLiteral("{{textDim}}"),
                                    .vAlign = 0,
                                    .tracking = 3,
                                    .allCaps = true,
                                    .shadow = standardPresetShadow()},
                                   fade)}));

    presets.append(scripture(
            QStringLiteral("tabDrop"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Tab Drop"),
            {shape(QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rect"),
                   QStringLiteral("{{panel}}"), designRect(160, 0, 1600, 1), 0,
                   presetGuides(verseTarget, Axes::vertical, 22, 32, 24, 32),
                   wipeRightPanelMotion()),
             shape(QStringLiteral("tab"), QStringLiteral("Tab"), QStringLiteral("rect"),
                   QStringLiteral("{{accent}}"), QRectF(), 1,
                   presetGuides({QStringLiteral("reference")}, Axes::both, 8, 20, 8, 20),
                   dropMotion(true)),
             text(QStringLiteral("reference"), QStringLiteral("Reference"),
                  QStringLiteral("{{reference}}"), designRect(212, 772, 900, 40),
                  tabReferenceStyle(), dropMotion(true)),
             text(QStringLiteral("translation"), QStringLiteral("Translation"),
                  QStringLiteral("{{translation}}"), designRect(1128, 778, 600, 30),
                  tabTranslationStyle(), fadeMotion(0.6, 0.9, 0.2)),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(192, 842, 1536, 160), tabVerseStyle(),
                  composeMotion({presetTrack(P::opacity, 0, 1, 0.55, 0.95, easeOutCurve),
                                 presetTrack(P::offsetY, 0.01, 0, 0.55, 1, expoOutCurve)},
                                {presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve)},
                                QStringLiteral("rise"), QStringLiteral("fade"), std::nullopt,
                                riseChangeMotion()))}));

    TextAnimation characters;
    characters.unit = TextAnimation::Unit::character;
    characters.style = TextAnimation::Style::fade;
    characters.duration = 0.12;
    characters.stagger = 0.011;
    characters.delay = 0.3;
    characters.easing = linearCurve;
    presets.append(
            scripture(QStringLiteral("typewriter"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Typewriter"),
                      {shape(QStringLiteral("panel"), QStringLiteral("Panel"),
                             QStringLiteral("rect"), QStringLiteral("{{panel}}"), QRectF(), 0,
                             presetGuides(verseAndReference, Axes::both, 24, 36, 24, 36),
                             fadeMotion(0, 0.3, 0.3)),
                       text(QStringLiteral("verse"), QStringLiteral("Verse"),
                            QStringLiteral("{{verse}}"), designRect(200, 780, 1520, 180),
                            {.fontSize = 34,
                             .mono = true,
                             .alignment = 0,
                             .vAlign = 2,
                             .lineHeight = 1.3,
                             .maxLines = 3},
                            composeMotion({}, {presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve)},
                                          QString(), QStringLiteral("fade"), characters,
                                          textTransitionMotion(TextTransition::typewriter))),
                       text(QStringLiteral("reference"), QStringLiteral("Reference"),
                            referenceAndTranslation, designRect(200, 972, 1520, 34),
                            {.fontSize = 20,
                             .mono = true,
                             .bold = true,
                             .color = QStringLiteral("{{accent}}"),
                             .alignment = 0,
                             .vAlign = 0,
                             .tracking = 2,
                             .allCaps = true},
                            fadeMotion(0.2, 0.5, 0.25))}));

    presets.append(scripture(
            QStringLiteral("ribbonUnfold"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Ribbon Unfold"),
            {shape(QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rect"),
                   QStringLiteral("{{panel}}"), QRectF(), 0,
                   presetGuides(verseAndReference, Axes::both, 24, 40, 22, 40),
                   composeMotion({presetTrack(P::maskBottom, 1, 0, 0.3, 0.75, expoOutCurve)},
                                 {presetTrack(P::maskBottom, 0, 1, 0.1, 0.45, easeInCurve)},
                                 QStringLiteral("unfold"), QStringLiteral("fold"))),
             shape(QStringLiteral("ribbon"), QStringLiteral("Ribbon"), QStringLiteral("rect"),
                   QStringLiteral("{{accent}}"), QRectF(), 1,
                   presetGuides(verseAndReference, Axes::both, 24, 40, 22, 40, Pin::top, 6),
                   composeMotion({presetTrack(P::maskRight, 1, 0, 0, 0.4, expoOutCurve)},
                                 {presetTrack(P::maskLeft, 0, 1, 0.3, 0.65, easeInCurve)},
                                 QStringLiteral("unfold"), QStringLiteral("fold"))),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(200, 780, 1520, 180),
                  {.fontSize = 36, .alignment = 0, .vAlign = 2, .lineHeight = 1.25, .maxLines = 3},
                  composeMotion({presetTrack(P::shiftX, -1, 0, 0.5, 1.05, expoOutCurve),
                                 presetTrack(P::maskLeft, 1, 0, 0.5, 1.05, expoOutCurve)},
                                {presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve)},
                                QStringLiteral("emerge"), QStringLiteral("fade"), std::nullopt,
                                riseChangeMotion())),
             text(QStringLiteral("reference"), QStringLiteral("Reference"), referenceAndTranslation,
                  designRect(200, 972, 1520, 34),
                  {.fontSize = 20,
                   .mono = true,
                   .bold = true,
                   .color = QStringLiteral("{{textDim}}"),
                   .alignment = 0,
                   .vAlign = 0,
                   .tracking = 2,
                   .allCaps = true},
                  fadeMotion(0.75, 1.05, 0.25))}));

    ObjectMotion verseFade = fadeMotion(0.75, 1.15, 0.25);
    verseFade.change = riseChangeMotion();
    presets.append(scripture(
            QStringLiteral("referenceFirst"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Reference First"),
            {shape(QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rounded"),
                   QStringLiteral("{{panel}}"), QRectF(), 0,
                   presetGuides(verseTarget, Axes::both, 26, 36, 24, 36),
                   composeMotion({presetTrack(P::maskTop, 1, 0, 0.45, 0.95, expoOutCurve)},
                                 {presetTrack(P::maskTop, 0, 1, 0.1, 0.45, easeInCurve)},
                                 QStringLiteral("wipeUp"), QStringLiteral("wipeDown"))),
             text(QStringLiteral("verse"), QStringLiteral("Verse"), QStringLiteral("{{verse}}"),
                  designRect(200, 842, 1520, 160),
                  {.fontSize = 36, .vAlign = 0, .lineHeight = 1.25, .maxLines = 3}, verseFade),
             shape(QStringLiteral("pill"), QStringLiteral("Pill"), QStringLiteral("capsule"),
                   QStringLiteral("{{accent}}"), QRectF(), 3,
                   presetGuides({QStringLiteral("reference"), QStringLiteral("translation")},
                                Axes::both, 9, 22, 9, 22),
                   popMotion()),
             text(QStringLiteral("reference"), QStringLiteral("Reference"),
                  QStringLiteral("{{reference}}"), designRect(860, 768, 200, 40),
                  {.fontSize = 26, .bold = true, .alignment = 2, .vAlign = 1, .zIndex = 4},
                  popMotion()),
             text(QStringLiteral("translation"), QStringLiteral("Translation"),
                  QStringLiteral("{{translation}}"), designRect(1072, 774, 300, 30),
                  {.fontSize = 16,
                   .mono = true,
                   .alignment = 0,
                   .vAlign = 1,
                   .tracking = 2,
                   .allCaps = true,
                   .zIndex = 4},
                  popMotion())}));
    return presets;
}

ThemeLayout compareContentPreset(int count, bool animated)
{
    const int n = qBound(2, count, 4);
    const double width = (1536.0 - 40.0 * (n - 1)) / n;
    const double verseSize = n == 2 ? 28 : n == 3 ? 24 : 22;
    const int verseLines = n == 2 ? 4 : 5;

    QList<ThemeObject> objects;
    QStringList columnIds;
    for (int k = 1; k <= n; ++k) {
        const double x = 192 + (k - 1) * (width + 40);
        const ObjectMotion motion = columnRiseMotion(animated, k - 1);
        objects.append(presetTextObject(
                QStringLiteral("translation%1").arg(k), QStringLiteral("Translation %1").arg(k),
                QStringLiteral("{{translation:%1}}").arg(k), designRect(x, 842, width, 26),
                {.fontSize = 18,
                 .mono = true,
                 .bold = true,
                 .color = QStringLiteral("{{accent}}"),
                 .alignment = 0,
                 .vAlign = 0,
                 .tracking = 2,
                 .allCaps = true},
                motion));
        objects.append(presetTextObject(
                QStringLiteral("verse%1").arg(k), QStringLiteral("Verse %1").arg(k),
                QStringLiteral("{{verse:%1}}").arg(k), designRect(x, 876, width, 140),
                {.fontSize = verseSize,
                 .alignment = 0,
                 .vAlign = 0,
                 .lineHeight = 1.22,
                 .maxLines = verseLines},
                motion));
        columnIds << QStringLiteral("translation%1").arg(k) << QStringLiteral("verse%1").arg(k);
    }

    const ObjectMotion fade = standardFadeMotion(0);
    const ObjectMotion drop = animated ? dropMotion(false) : fade;
    objects.append(presetTextObject(QStringLiteral("reference"), QStringLiteral("Reference"),
                                    QStringLiteral("{{reference}}"), designRect(212, 772, 900, 40),
                                    tabReferenceStyle(), drop));
    objects.append(presetShapeObject(
            QStringLiteral("tab"), QStringLiteral("Tab"), QStringLiteral("rect"),
            QStringLiteral("{{accent}}"), QRectF(), 1,
            presetGuides({QStringLiteral("reference")}, Axes::both, 8, 20, 8, 20), drop));
    objects.append(presetShapeObject(QStringLiteral("panel"), QStringLiteral("Panel"),
                                     QStringLiteral("rect"), QStringLiteral("{{panel}}"),
                                     designRect(160, 0, 1600, 1), 0,
                                     presetGuides(columnIds, Axes::vertical, 22, 32, 24, 32),
                                     animated ? wipeRightPanelMotion() : fade));

    return presetLayout(
            QStringLiteral("compare.%1.%2")
                    .arg(animated ? QStringLiteral("animated") : QStringLiteral("static"))
                    .arg(n),
            QStringLiteral("Compare %1").arg(n), scriptureContentKind, true, objects);
}

} // namespace qiv
