#include "setup/stage/stagelayoutpresets.h"

#include <QCoreApplication>

namespace qiv {

namespace {

using Source = StageObjectSource;
using Align = StageTextAlign;

const QString bold = QStringLiteral("bold");
const QString regular = QStringLiteral("regular");

StageLayout preset(const char *id, const char *name)
{
    StageLayout layout;
    layout.id = QString::fromLatin1(id);
    layout.name = QString::fromLatin1(name);
    return layout;
}

StageObject linked(const char *id, QRectF frame, Source source, double size, const char *colour,
                   const QString &weight, Align align)
{
    return linkedTextStageObject(QString::fromLatin1(id), frame, source, size,
                                 QString::fromLatin1(colour), weight, align);
}

// A label of the stage display, written into the layout in the interface language.
StageObject text(const char *id, QRectF frame, const char *content, double size,
                 const char *colour, const QString &weight, Align align)
{
    return textStageObject(QString::fromLatin1(id), frame,
                           QCoreApplication::translate("qiv::StageLayoutPresets", content), size,
                           QString::fromLatin1(colour), weight, align);
}

} // namespace

QList<StageLayout> builtInStageLayoutPresets()
{
    StageLayout classic = preset("classic-now-next", "Classic NOW + NEXT");
    classic.objects = {
            linked("cue-title", {80, 30, 1500, 60}, Source::presentation_name, 32, "#FFFFFF",
                   bold, Align::left),
            text("stage-badge", {1620, 30, 270, 60},
                 QT_TRANSLATE_NOOP("qiv::StageLayoutPresets", "STAGE"), 28, "#EF4444", bold,
                 Align::right),
            text("now-label", {80, 130, 200, 36}, QT_TRANSLATE_NOOP("qiv::StageLayoutPresets", "NOW"),
                 22, "#888888", bold, Align::left),
            linked("current", {80, 180, 1760, 380}, Source::current_slide, 88, "#FFFFFF", bold,
                   Align::left),
            text("next-label", {80, 620, 200, 36},
                 QT_TRANSLATE_NOOP("qiv::StageLayoutPresets", "NEXT"), 22, "#888888", bold,
                 Align::left),
            linked("next", {80, 670, 1760, 320}, Source::next_slide, 52, "#AAAAAA", regular,
                   Align::left),
            linked("clock", {1500, 1010, 380, 50}, Source::system_clock, 32, "#FFFFFF", bold,
                   Align::right),
    };

    StageLayout speaker = preset("speaker-view", "Speaker View");
    speaker.objects = {
            linked("current", {80, 80, 1760, 760}, Source::current_slide, 110, "#FFFFFF", bold,
                   Align::center),
            linked("timer", {80, 900, 1760, 130}, Source::timer, 96, "#F59E0B", bold,
                   Align::center),
    };

    StageLayout scripture = preset("scripture-reader", "Scripture Reader");
    scripture.objects = {
            text("now-label", {80, 70, 300, 40}, QT_TRANSLATE_NOOP("qiv::StageLayoutPresets", "NOW"),
                 26, "#888888", bold, Align::left),
            linked("now-ref", {80, 120, 1100, 56}, Source::scripture_reference, 40, "#EF4444",
                   bold, Align::left),
            linked("now-translation", {1200, 128, 640, 48}, Source::scripture_translation, 32,
                   "#888888", regular, Align::right),
            linked("now-verse", {80, 200, 1760, 460}, Source::scripture_verse, 84, "#FFFFFF",
                   bold, Align::left),
            text("next-label", {80, 740, 600, 36},
                 QT_TRANSLATE_NOOP("qiv::StageLayoutPresets", "NEXT"), 22, "#888888", bold,
                 Align::left),
            linked("next-ref", {80, 786, 1760, 44}, Source::next_scripture_reference, 30,
                   "#EF4444", bold, Align::left),
            linked("next-verse", {80, 838, 1760, 180}, Source::next_scripture_verse, 44,
                   "#AAAAAA", regular, Align::left),
            linked("clock", {1500, 1010, 380, 50}, Source::system_clock, 32, "#FFFFFF", bold,
                   Align::right),
    };

    return {inInterfaceDirection(classic), defaultStageLayout(), inInterfaceDirection(speaker),
            inInterfaceDirection(scripture)};
}

StageLayout voiceTeleprompterStageLayout()
{
    StageLayout layout = preset("voice-teleprompter", "Voice Teleprompter");
    StageObject prompter = linked("prompter", {80, 130, 1760, 920}, Source::current_slide, 72,
                                  "#FFFFFF", regular, Align::left);
    prompter.teleprompter = true;
    layout.objects = {
            linked("clock", {80, 30, 600, 70}, Source::system_clock, 48, "#FFFFFF", bold,
                   Align::left),
            linked("timer", {1240, 30, 600, 70}, Source::timer, 48, "#F59E0B", bold,
                   Align::right),
            prompter,
    };
    return inInterfaceDirection(layout);
}

} // namespace qiv
