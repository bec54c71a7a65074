/*
 * Converts name banners to JSON records and back, and builds the cue that points at a banner.
 * Reading chooses between two record layouts for each object separately, so one stored list may
 * mix both, while writing produces only the current layout. The two name tables link the words in
 * the JSON with the numbers held in memory, in both directions. The list functions wrap the
 * single-record ones in one array.
 */
#include "engine/lowerthird.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <array>

namespace qiv {

namespace {

// The index is the numeric value of LowerThirdStyle, so the order must follow the enum: index 2 is
// "nameBug" and nameBug = 2. Renaming an entry would make records stored under the old word read
// as classicBar.
constexpr std::array<QLatin1String, 4> styleNames{
        QLatin1String("classicBar"), QLatin1String("fullWidthBand"), QLatin1String("nameBug"),
        QLatin1String("centeredCard")};

// Indexed by horizontalAlignment: 0, 1 and 2, in this order.
constexpr std::array<QLatin1String, 3> alignmentNames{
        QLatin1String("leading"), QLatin1String("center"), QLatin1String("trailing")};

// The match is exact and case-sensitive: "trailing" gives 2, while "Trailing", an empty name or an
// unknown one gives 0, leading.
int alignmentFromName(const QString &name)
{
    for (int i = 0; i < int(alignmentNames.size()); ++i) {
        if (name == alignmentNames[i])
            return i;
    }
    return 0;
}

// Keeps "not given" apart from a number: 0 comes back as 0, but a missing key, a null or the text
// "36" comes back as nullopt.
std::optional<double> optionalDouble(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || !value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

LowerThird currentForm(const QJsonObject &object)
{
    LowerThird lt;
    lt.id = object.value(QLatin1String("id")).toString();
    lt.title = object.value(QLatin1String("title")).toString();
    lt.subtitle = object.value(QLatin1String("subtitle")).toString();
    lt.accentHex = object.value(QLatin1String("accentHex")).toString();
    lt.textColorHex = object.value(QLatin1String("textColorHex")).toString();
    lt.style = lowerThirdStyleFromName(object.value(QLatin1String("style")).toString());
    lt.horizontalAlignment
            = alignmentFromName(object.value(QLatin1String("horizontalAlignment")).toString());
    // The struct's own default is the fallback, so a missing key or a value that is no number
    // leaves 0.8 here and 0.055 for the offset below.
    lt.backgroundOpacity
            = object.value(QLatin1String("backgroundOpacity")).toDouble(lt.backgroundOpacity);
    lt.bottomOffsetFraction
            = object.value(QLatin1String("bottomOffsetFraction")).toDouble(lt.bottomOffsetFraction);
    lt.titleFontSize = optionalDouble(object, QLatin1String("titleFontSize"));
    lt.subtitleFontSize = optionalDouble(object, QLatin1String("subtitleFontSize"));
    lt.templateID = object.value(QLatin1String("templateID")).toString();
    lt.autoHideSeconds = optionalDouble(object, QLatin1String("autoHideSeconds"));
    return lt;
}

// Sets no id; lowerThirdFromJson fills it in afterwards. Accent, template and auto-hide are not
// read and keep their defaults.
LowerThird olderForm(const QJsonObject &object)
{
    LowerThird lt;
    lt.title = object.value(QLatin1String("title")).toString();
    lt.subtitle = object.value(QLatin1String("subtitle")).toString();
    // Clamped before the cast so that the result is a declared style: 7 becomes 3, centeredCard,
    // and -1 becomes 0, classicBar.
    lt.style = LowerThirdStyle(qBound(0, object.value(QLatin1String("style")).toInt(0), 3));
    lt.horizontalAlignment = qBound(0, object.value(QLatin1String("align")).toInt(0), 2);
    // The fallbacks of this layout differ from the struct's defaults: 0.08 instead of 0.055, and
    // 0.85 instead of 0.8 for the opacity.
    lt.bottomOffsetFraction = object.value(QLatin1String("bm")).toDouble(0.08);
    lt.backgroundOpacity = object.value(QLatin1String("op")).toDouble(0.85);
    // Both font sizes end up set here even when the key is missing, unlike in currentForm, so the
    // next save writes them as explicit values.
    lt.titleFontSize = object.value(QLatin1String("ts")).toDouble(36);
    lt.subtitleFontSize = object.value(QLatin1String("ss")).toDouble(16);
    lt.textColorHex = object.value(QLatin1String("color")).toString();
    return lt;
}

} // namespace

QString lowerThirdStyleName(LowerThirdStyle style)
{
    // An enum can hold a number outside its named values; such a number is written as the first
    // name instead of indexing past the table.
    const int i = int(style);
    return i >= 0 && i < int(styleNames.size()) ? QString(styleNames[i]) : QString(styleNames[0]);
}

LowerThirdStyle lowerThirdStyleFromName(const QString &name)
{
    for (int i = 0; i < int(styleNames.size()); ++i) {
        if (name == styleNames[i])
            return LowerThirdStyle(i);
    }
    return LowerThirdStyle::classicBar;
}

// Empty texts and unset optionals are left out, and currentForm reads the missing keys back as
// empty or unset. The id and style are written unconditionally because lowerThirdFromJson
// recognises the current layout by them.
QJsonObject lowerThirdToJson(const LowerThird &lt)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), lt.id);
    object.insert(QLatin1String("title"), lt.title);
    if (!lt.subtitle.isEmpty())
        object.insert(QLatin1String("subtitle"), lt.subtitle);
    if (!lt.accentHex.isEmpty())
        object.insert(QLatin1String("accentHex"), lt.accentHex);
    if (!lt.textColorHex.isEmpty())
        object.insert(QLatin1String("textColorHex"), lt.textColorHex);
    object.insert(QLatin1String("style"), lowerThirdStyleName(lt.style));
    object.insert(QLatin1String("horizontalAlignment"),
                  QString(alignmentNames[qBound(0, lt.horizontalAlignment, 2)]));
    object.insert(QLatin1String("backgroundOpacity"), lt.backgroundOpacity);
    object.insert(QLatin1String("bottomOffsetFraction"), lt.bottomOffsetFraction);
    if (lt.titleFontSize)
        object.insert(QLatin1String("titleFontSize"), *lt.titleFontSize);
    if (lt.subtitleFontSize)
        object.insert(QLatin1String("subtitleFontSize"), *lt.subtitleFontSize);
    if (!lt.templateID.isEmpty())
        object.insert(QLatin1String("templateID"), lt.templateID);
    if (lt.autoHideSeconds)
        object.insert(QLatin1String("autoHideSeconds"), *lt.autoHideSeconds);
    return object;
}

LowerThird lowerThirdFromJson(const QJsonObject &object)
{
    // Both tests must hold: {"id":"a","style":"nameBug"} is current, {"title":"A","style":2} is
    // older because its style is a number.
    const bool current = object.contains(QLatin1String("id"))
                         && object.value(QLatin1String("style")).isString();
    LowerThird lt = current ? currentForm(object) : olderForm(object);
    // Also covers a current record whose id is empty or not a string. The new id exists only in
    // memory until the caller saves the list.
    if (lt.id.isEmpty())
        lt.id = newId();
    return lt;
}

QByteArray lowerThirdsToStoredText(const QList<LowerThird> &lowerThirds)
{
    QJsonArray array;
    for (const LowerThird &lt : lowerThirds)
        array.append(lowerThirdToJson(lt));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<LowerThird> lowerThirdsFromStoredText(const QByteArray &text)
{
    QList<LowerThird> result;
    // Text that does not parse gives a null document, which is no array, so it ends in the empty
    // result below.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isArray())
        return result;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array)
        result.append(lowerThirdFromJson(value.toObject()));
    return result;
}

Cue lowerThirdCue(const LowerThird &lowerThird)
{
    Cue cue;
    // The cue gets an id of its own, so several cues can refer to the same banner. The title is a
    // copy taken now; the banner itself is tied in by lowerThirdRef.
    cue.id = QStringLiteral("lt-") + newId().left(8);
    cue.title = lowerThird.title;
    cue.kind = CueKind::lowerThird;
    Slide slide;
    slide.kind = SlideKind::blank;
    cue.slides = {slide};
    cue.lowerThirdRef = lowerThird.id;
    return cue;
}

} // namespace qiv
