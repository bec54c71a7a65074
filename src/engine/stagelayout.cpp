#include "engine/stagelayout.h"

#include "model/colortext.h"
#include "model/jsonvalue.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QLatin1String, 18> sourceTokens{
        "current_slide"_L1,
        "next_slide"_L1,
        "timer"_L1,
        "system_clock"_L1,
        "presentation_name"_L1,
        "ai_confidence"_L1,
        "stage_message"_L1,
        "operator_note"_L1,
        "video_countdown"_L1,
        "slide_count"_L1,
        "playlist"_L1,
        "chord_chart"_L1,
        "scripture_reference"_L1,
        "scripture_translation"_L1,
        "scripture_verse"_L1,
        "next_scripture_reference"_L1,
        "next_scripture_translation"_L1,
        "next_scripture_verse"_L1,
};

constexpr std::array<QLatin1String, 5> typeNames{"text"_L1, "linkedText"_L1, "shape"_L1, "image"_L1,
                                                 "video"_L1};
constexpr std::array<QLatin1String, 3> alignNames{"left"_L1, "center"_L1, "right"_L1};

double canvasSide(const QJsonValue &value, double fallback)
{
    const double side = json::number(value, fallback);
    if (!(side > 0))
        return fallback;
    return std::min(side, stageCanvasMaximum);
}

double fontSizeBounded(double size)
{
    return std::clamp(size, stageFontSizeMinimum, stageFontSizeMaximum);
}

} // namespace

QString stageObjectSourceToken(StageObjectSource source)
{
    const int i = int(source);
    return i >= 0 && i < int(sourceTokens.size()) ? sourceTokens[std::size_t(i)] : sourceTokens[0];
}

std::optional<StageObjectSource> stageObjectSourceFromToken(const QString &token)
{
    for (std::size_t i = 0; i < sourceTokens.size(); ++i) {
        if (token == sourceTokens[i])
            return StageObjectSource(int(i));
    }
    return std::nullopt;
}

StageObject StageObject::fromJson(const QJsonObject &object)
{
    StageObject o;
    o.id = json::text(object.value("id"_L1));
    o.text = json::text(object.value("text"_L1));
    o.fontFamily = json::text(object.value("fontFamily"_L1));
    o.src = json::text(object.value("src"_L1));
    const QString type = json::text(object.value("type"_L1));
    for (std::size_t i = 1; i < typeNames.size(); ++i) {
        if (type == typeNames[i])
            o.type = StageObjectType(int(i));
    }
    const QJsonObject frame = json::object(object.value("frame"_L1));
    o.frame = QRectF(json::number(frame.value("x"_L1), 0), json::number(frame.value("y"_L1), 0),
                     json::number(frame.value("width"_L1), 0),
                     json::number(frame.value("height"_L1), 0));
    if (object.contains("source"_L1))
        o.source = stageObjectSourceFromToken(json::text(object.value("source"_L1)));
    if (object.contains("fontSize"_L1))
        o.fontSize = fontSizeBounded(json::number(object.value("fontSize"_L1), 48));
    if (object.contains("fontColor"_L1))
        o.fontColor = colorFromHex(json::text(object.value("fontColor"_L1)), o.fontColor);
    o.fontWeight = json::text(object.value("fontWeight"_L1), QStringLiteral("regular"));
    const QString align = json::text(object.value("align"_L1));
    if (align == alignNames[1])
        o.align = StageTextAlign::center;
    else if (align == alignNames[2])
        o.align = StageTextAlign::right;
    if (object.contains("fill"_L1))
        o.fill = colorFromHex(json::text(object.value("fill"_L1)), QColor(160, 160, 164));
    if (object.contains("opacity"_L1))
        o.opacity = json::number(object.value("opacity"_L1), 1.0);
    o.scaling = scalingFromJson(object.value("scaling"_L1));
    if (o.scaling) {
        o.scaling->minFontSize = fontSizeBounded(o.scaling->minFontSize);
        o.scaling->maxFontSize
                = std::clamp(o.scaling->maxFontSize, o.scaling->minFontSize, stageFontSizeMaximum);
    }
    o.teleprompter = json::boolean(object.value("teleprompter"_L1), false);
    o.mirrored = json::boolean(object.value("mirrored"_L1), false);
    return o;
}

QJsonObject StageObject::toJson() const
{
    QJsonObject out;
    out.insert("id"_L1, id);
    const int t = int(type);
    out.insert("type"_L1,
               t >= 0 && t < int(typeNames.size()) ? typeNames[std::size_t(t)] : typeNames[0]);
    out.insert("frame"_L1, QJsonObject{{"x"_L1, frame.x()},
                                       {"y"_L1, frame.y()},
                                       {"width"_L1, frame.width()},
                                       {"height"_L1, frame.height()}});
    if (!text.isEmpty())
        out.insert("text"_L1, text);
    if (source)
        out.insert("source"_L1, stageObjectSourceToken(*source));
    out.insert("fontSize"_L1, fontSize);
    out.insert("fontColor"_L1, colorToHex(fontColor));
    if (fontWeight != "regular"_L1)
        out.insert("fontWeight"_L1, fontWeight);
    if (!fontFamily.isEmpty())
        out.insert("fontFamily"_L1, fontFamily);
    const int a = int(align);
    out.insert("align"_L1,
               a >= 0 && a < int(alignNames.size()) ? alignNames[std::size_t(a)] : alignNames[0]);
    if (fill)
        out.insert("fill"_L1, colorToHex(*fill));
    if (!src.isEmpty())
        out.insert("src"_L1, src);
    if (opacity != 1.0)
        out.insert("opacity"_L1, opacity);
    if (scaling) {
        out.insert("scaling"_L1, QJsonObject{{"mode"_L1, scalingModeName(scaling->mode)},
                                             {"minFontSize"_L1, scaling->minFontSize},
                                             {"maxFontSize"_L1, scaling->maxFontSize}});
    }
    if (teleprompter)
        out.insert("teleprompter"_L1, true);
    if (mirrored)
        out.insert("mirrored"_L1, true);
    return out;
}

StageLayout StageLayout::fromJson(const QJsonObject &object)
{
    StageLayout layout;
    layout.id = json::text(object.value("id"_L1), layout.id);
    layout.name = json::text(object.value("name"_L1), layout.name);
    layout.canvasWidth = canvasSide(object.value("canvasWidth"_L1), 1920);
    layout.canvasHeight = canvasSide(object.value("canvasHeight"_L1), 1080);
    if (object.contains("backgroundColor"_L1)) {
        layout.backgroundColor = colorFromHex(json::text(object.value("backgroundColor"_L1)),
                                              layout.backgroundColor);
    }
    for (const QJsonValue &element : json::array(object.value("objects"_L1)))
        layout.objects.append(StageObject::fromJson(json::object(element)));
    return layout;
}

QJsonObject StageLayout::toJson() const
{
    QJsonObject out;
    out.insert("id"_L1, id);
    out.insert("name"_L1, name);
    out.insert("canvasWidth"_L1, canvasWidth);
    out.insert("canvasHeight"_L1, canvasHeight);
    out.insert("backgroundColor"_L1, colorToHex(backgroundColor));
    if (!objects.isEmpty()) {
        QJsonArray array;
        for (const StageObject &o : objects)
            array.append(o.toJson());
        out.insert("objects"_L1, array);
    }
    return out;
}

StageObject linkedTextStageObject(const QString &id, const QRectF &frame, StageObjectSource source,
                                  double fontSize, const QString &colourText, const QString &weight,
                                  StageTextAlign align)
{
    StageObject o = textStageObject(id, frame, QString(), fontSize, colourText, weight, align);
    o.type = StageObjectType::linkedText;
    o.source = source;
    return o;
}

StageObject textStageObject(const QString &id, const QRectF &frame, const QString &text,
                            double fontSize, const QString &colourText, const QString &weight,
                            StageTextAlign align)
{
    StageObject o;
    o.id = id;
    o.type = StageObjectType::text;
    o.frame = frame;
    o.text = text;
    o.fontSize = fontSize;
    o.fontColor = colorFromHex(colourText, o.fontColor);
    o.fontWeight = weight;
    o.align = align;
    return o;
}

StageLayout defaultStageLayout()
{
    using S = StageObjectSource;
    using A = StageTextAlign;
    const QString bold = QStringLiteral("bold");
    StageLayout layout;
    layout.objects = {
            linkedTextStageObject(QStringLiteral("clock"), QRectF(1640, 30, 250, 70),
                                  S::system_clock, 56, QStringLiteral("#FFFFFF"), bold, A::right),
            linkedTextStageObject(QStringLiteral("ai-conf"), QRectF(30, 30, 280, 50),
                                  S::ai_confidence, 24, QStringLiteral("#22C55E"), bold, A::left),
            linkedTextStageObject(QStringLiteral("current"), QRectF(80, 220, 1760, 480),
                                  S::current_slide, 96, QStringLiteral("#FFFFFF"), bold, A::center),
            textStageObject(QStringLiteral("next-label"), QRectF(80, 760, 200, 36),
                            QCoreApplication::translate("qiv::StageLayoutPresets", "NEXT"), 24,
                            QStringLiteral("#888888"), bold, A::left),
            linkedTextStageObject(QStringLiteral("next"), QRectF(80, 800, 1760, 200), S::next_slide,
                                  56, QStringLiteral("#AAAAAA"), QStringLiteral("regular"),
                                  A::left),
            linkedTextStageObject(QStringLiteral("timer"), QRectF(1500, 980, 380, 70), S::timer, 56,
                                  QStringLiteral("#F59E0B"), bold, A::right),
    };
    return inInterfaceDirection(layout);
}

StageLayout mirroredStageLayout(const StageLayout &layout)
{
    StageLayout mirrored = layout;
    for (StageObject &object : mirrored.objects) {
        object.frame.moveLeft(layout.canvasWidth - object.frame.right());
        if (object.align == StageTextAlign::left)
            object.align = StageTextAlign::right;
        else if (object.align == StageTextAlign::right)
            object.align = StageTextAlign::left;
    }
    return mirrored;
}

StageLayout inInterfaceDirection(const StageLayout &layout)
{
    return QLocale().textDirection() == Qt::RightToLeft ? mirroredStageLayout(layout) : layout;
}

} // namespace qiv
