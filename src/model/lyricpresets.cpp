// The eight lyric lower thirds.

#include "model/constants.h"
#include "model/contentpresetcatalogue.h"
#include "model/contentpresets.h"
#include "model/texttransitions.h"

namespace qiv {

namespace {

using P = MotionProperty;
using Axes = ObjectFit::Axes;
using Pin = ObjectFit::Pin;

const QString lyricsText = QStringLiteral("{{lyrics}}");

// `name` is marked for translation: the layout keeps the English name, shown through builtinPresetName.
ThemeLayout lyrics(const QString &key, const char *name, bool autoPlace, const QList<ThemeObject> &objects)
{
    return presetLayout(QStringLiteral("lyrics.") + key, QString::fromUtf8(name), lyricsContentKind, autoPlace,
                        objects);
}

ThemeObject lyricsObject(const QRectF &rect, const PresetTextStyle &style,
                         const ObjectMotion &motion)
{
    return presetTextObject(QStringLiteral("lyrics"), QStringLiteral("Lyrics"), lyricsText, rect,
                            style, motion);
}

// The 50 px capitals of "Clean Text" and "Word by Word".
PresetTextStyle largeCaps()
{
    return {.fontSize = 50,
            .bold = true,
            .tracking = 1,
            .allCaps = true,
            .shadow = standardPresetShadow(),
            .maxLines = 2};
}

ThemeObject rule(const QString &id, const QString &label, double top, double side, double bottom,
                 Pin pin, const ObjectMotion &motion)
{
    return presetShapeObject(
            id, label, QStringLiteral("rect"), QStringLiteral("{{accent}}"), QRectF(), 1,
            presetGuides({QStringLiteral("lyrics")}, Axes::both, top, side, bottom, side, pin, 3),
            motion);
}

ObjectMotion drawOutMotion()
{
    return composeMotion({presetTrack(P::scaleX, 0, 1, 0, 0.55, expoOutCurve),
                          presetTrack(P::opacity, 0, 1, 0, 0.1, easeOutCurve)},
                         {presetTrack(P::scaleX, 1, 0, 0.1, 0.45, easeInCurve)},
                         QStringLiteral("drawOut"), QStringLiteral("drawIn"));
}

} // namespace

QList<ThemeLayout> buildLyricsContentPresets()
{
    const ObjectMotion fade = standardFadeMotion(0);
    QList<ThemeLayout> presets;

    presets.append(lyrics(QStringLiteral("cleanText"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Clean Text"), true,
                          {lyricsObject(designRect(160, 820, 1600, 190), largeCaps(), fade)}));

    presets.append(lyrics(
            QStringLiteral("solidBand"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Solid Band"), true,
            {presetShapeObject(
                     QStringLiteral("band"), QStringLiteral("Band"), QStringLiteral("rect"),
                     QStringLiteral("{{panel}}"), designRect(0, 0, 1920, 1), 0,
                     presetGuides({QStringLiteral("lyrics")}, Axes::vertical, 26, 0, 26, 0), fade),
             lyricsObject(designRect(160, 830, 1600, 170),
                          {.fontSize = 46, .bold = true, .maxLines = 2}, fade)}));

    presets.append(lyrics(
            QStringLiteral("gradientFade"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Gradient Fade"), false,
            {presetShapeObject(QStringLiteral("shade"), QStringLiteral("Shade"),
                               QStringLiteral("fadeUp"), QStringLiteral("{{panel}}"),
                               designRect(0, 620, 1920, 460), 0, std::nullopt, fade),
             lyricsObject(
                     designRect(160, 830, 1600, 180),
                     {.fontSize = 48, .bold = true, .shadow = softPresetShadow(), .maxLines = 2},
                     fade)}));

    presets.append(lyrics(
            QStringLiteral("parallelLines"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Parallel Lines"), true,
            {rule(QStringLiteral("ruleTop"), QStringLiteral("Top Rule"), 22, 40, 0, Pin::top, fade),
             rule(QStringLiteral("ruleBottom"), QStringLiteral("Bottom Rule"), 0, 40, 22,
                  Pin::bottom, fade),
             lyricsObject(designRect(160, 830, 1600, 170),
                          {.fontSize = 46,
                           .bold = true,
                           .allCaps = true,
                           .shadow = standardPresetShadow(),
                           .maxLines = 2},
                          fade)}));

    presets.append(lyrics(
            QStringLiteral("riseReveal"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Rise & Reveal"), true,
            {presetShapeObject(
                     QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rounded"),
                     QStringLiteral("{{panel}}"), QRectF(), 0,
                     presetGuides({QStringLiteral("lyrics")}, Axes::both, 20, 44, 20, 44),
                     composeMotion({presetTrack(P::maskTop, 1, 0, 0, 0.45, expoOutCurve),
                                    presetTrack(P::opacity, 0, 1, 0, 0.15, easeOutCurve)},
                                   {presetTrack(P::maskTop, 0, 1, 0.1, 0.45, easeInCurve)},
                                   QStringLiteral("wipeUp"), QStringLiteral("wipeDown"))),
             lyricsObject(
                     designRect(160, 830, 1600, 170), {.fontSize = 46, .bold = true, .maxLines = 2},
                     composeMotion({presetTrack(P::shiftY, 1, 0, 0.18, 0.68, expoOutCurve),
                                    presetTrack(P::maskBottom, 1, 0, 0.18, 0.68, expoOutCurve)},
                                   {presetTrack(P::opacity, 1, 0, 0, 0.25, easeInCurve),
                                    presetTrack(P::offsetY, 0, 0.01, 0, 0.25, easeInCurve)},
                                   QStringLiteral("emerge"), QStringLiteral("drop"), std::nullopt,
                                   riseChangeMotion()))}));

    TextAnimation words;
    words.unit = TextAnimation::Unit::word;
    words.style = TextAnimation::Style::rise;
    words.duration = 0.4;
    words.stagger = 0.07;
    words.delay = 0;
    words.easing = expoOutCurve;
    presets.append(lyrics(
            QStringLiteral("wordByWord"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Word by Word"), true,
            {lyricsObject(designRect(160, 820, 1600, 190), largeCaps(),
                          composeMotion({}, {presetTrack(P::opacity, 1, 0, 0, 0.3, easeInCurve)},
                                        QString(), QStringLiteral("fade"), words,
                                        textTransitionMotion(TextTransition::wordByWord)))}));

    presets.append(lyrics(
            QStringLiteral("accentWipe"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Accent Wipe"), true,
            {presetShapeObject(
                     QStringLiteral("panel"), QStringLiteral("Panel"), QStringLiteral("rect"),
                     QStringLiteral("{{panel}}"), QRectF(), 0,
                     presetGuides({QStringLiteral("lyrics")}, Axes::both, 20, 40, 20, 40),
                     composeMotion({presetTrack(P::maskRight, 1, 0, 0.15, 0.65, expoOutCurve)},
                                   {presetTrack(P::maskRight, 0, 1, 0.12, 0.47, easeInCurve)},
                                   QStringLiteral("wipeRight"), QStringLiteral("wipeLeft"))),
             presetShapeObject(
                     QStringLiteral("block"), QStringLiteral("Accent Block"),
                     QStringLiteral("rect"), QStringLiteral("{{accent}}"), QRectF(), 1,
                     presetGuides({QStringLiteral("lyrics")}, Axes::both, 20, 56, 20, 0,
                                  Pin::leading, 14),
                     composeMotion({presetTrack(P::maskBottom, 1, 0, 0, 0.3, expoOutCurve)},
                                   {presetTrack(P::maskTop, 0, 1, 0.35, 0.6, easeInCurve)},
                                   QStringLiteral("wipeDown"), QStringLiteral("wipeUp"))),
             presetTextObject(QStringLiteral("section"), QStringLiteral("Section"),
                              QStringLiteral("{{section}}"), designRect(120, 800, 800, 30),
                              {.fontSize = 18,
                               .mono = true,
                               .bold = true,
                               .color = QStringLiteral("{{accent}}"),
                               .alignment = 0,
                               .tracking = 3,
                               .allCaps = true,
                               .shadow = standardPresetShadow(),
                               .zIndex = 3},
                              composeMotion({presetTrack(P::opacity, 0, 1, 0.5, 0.8, easeOutCurve)},
                                            {presetTrack(P::opacity, 1, 0, 0, 0.2, easeInCurve)},
                                            QStringLiteral("fade"), QStringLiteral("fade"))),
             lyricsObject(
                     designRect(160, 856, 1600, 150),
                     {.fontSize = 44, .bold = true, .alignment = 0, .vAlign = 0, .maxLines = 2},
                     composeMotion({presetTrack(P::shiftX, -1, 0, 0.3, 0.8, expoOutCurve),
                                    presetTrack(P::maskLeft, 1, 0, 0.3, 0.8, expoOutCurve)},
                                   {presetTrack(P::shiftX, 0, -1, 0, 0.3, easeInCurve),
                                    presetTrack(P::maskLeft, 0, 1, 0, 0.3, easeInCurve)},
                                   QStringLiteral("emerge"), QStringLiteral("submerge"),
                                   std::nullopt, textTransitionMotion(TextTransition::slide)))}));

    presets.append(lyrics(
            QStringLiteral("linesDrawOut"), QT_TRANSLATE_NOOP("qiv::PresetNames", "Lines Draw Out"), true,
            {rule(QStringLiteral("ruleTop"), QStringLiteral("Top Rule"), 22, 60, 0, Pin::top,
                  drawOutMotion()),
             rule(QStringLiteral("ruleBottom"), QStringLiteral("Bottom Rule"), 0, 60, 22,
                  Pin::bottom, drawOutMotion()),
             lyricsObject(designRect(160, 830, 1600, 170),
                          {.fontSize = 46,
                           .bold = true,
                           .allCaps = true,
                           .shadow = standardPresetShadow(),
                           .maxLines = 2},
                          composeMotion({presetTrack(P::opacity, 0, 1, 0.3, 0.7, easeOutCurve),
                                         presetTrack(P::blur, 14, 0, 0.3, 0.75, expoOutCurve)},
                                        {presetTrack(P::opacity, 1, 0, 0, 0.3, easeInCurve),
                                         presetTrack(P::blur, 0, 12, 0, 0.3, easeInCurve)},
                                        QStringLiteral("focus"), QStringLiteral("defocus"),
                                        std::nullopt,
                                        textTransitionMotion(TextTransition::focus)))}));
    return presets;
}

} // namespace qiv
