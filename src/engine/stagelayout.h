#pragma once

#include "model/theme.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace qiv {

enum class StageObjectType : int { text = 0, linkedText = 1, shape = 2, image = 3, video = 4 };

enum class StageTextAlign : int { left = 0, center = 1, right = 2 };

// The live data a linked-text object shows.
enum class StageObjectSource : int {
    current_slide = 0,
    next_slide = 1,
    timer = 2,
    system_clock = 3,
    presentation_name = 4,
    ai_confidence = 5,
    stage_message = 6,
    operator_note = 7,
    video_countdown = 8,
    slide_count = 9,
    playlist = 10,
    chord_chart = 11,
    scripture_reference = 12,
    scripture_translation = 13,
    scripture_verse = 14,
    next_scripture_reference = 15,
    next_scripture_translation = 16,
    next_scripture_verse = 17,
};

// Bounds for values read from stored layouts, so that nothing painting a layout
// divides by zero or asks for a font larger than any screen.
inline constexpr double stageCanvasMaximum = 16384;
inline constexpr double stageFontSizeMinimum = 1;
inline constexpr double stageFontSizeMaximum = 4096;

// One object of a stage layout, its frame in canvas units.
struct StageObject
{
    QString id;
    StageObjectType type = StageObjectType::text;
    QRectF frame;
    QString text;
    std::optional<StageObjectSource> source;
    double fontSize = 48;
    QColor fontColor{255, 255, 255};
    QString fontWeight = QStringLiteral("regular");
    QString fontFamily;
    StageTextAlign align = StageTextAlign::left;
    std::optional<QColor> fill;
    QString src;
    double opacity = 1.0;
    std::optional<TextScaling> scaling;
    bool teleprompter = false;
    bool mirrored = false;

    static StageObject fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// A stage display layout: a canvas with positioned objects.
struct StageLayout
{
    QString id = QStringLiteral("default");
    QString name = QStringLiteral("Default");
    double canvasWidth = 1920;
    double canvasHeight = 1080;
    QColor backgroundColor{0, 0, 0};
    QList<StageObject> objects;

    static StageLayout fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// "current_slide" for a value outside the list.
QString stageObjectSourceToken(StageObjectSource source);
std::optional<StageObjectSource> stageObjectSourceFromToken(const QString &token);

// The built-in "Default" layout every stage display falls back on, in the interface's
// direction (`inInterfaceDirection`).
StageLayout defaultStageLayout();

// The layout as a mirror shows it: each frame at the other side of the canvas, text that keeps
// to one edge keeps to the other.
StageLayout mirroredStageLayout(const StageLayout &layout);
// A built-in layout as the interface language reads: mirrored where the default locale
// writes right to left (Arabic), else unchanged.
StageLayout inInterfaceDirection(const StageLayout &layout);

StageObject linkedTextStageObject(const QString &id, const QRectF &frame, StageObjectSource source,
                                  double fontSize, const QString &colourText, const QString &weight,
                                  StageTextAlign align);
StageObject textStageObject(const QString &id, const QRectF &frame, const QString &text,
                            double fontSize, const QString &colourText, const QString &weight,
                            StageTextAlign align);

} // namespace qiv
