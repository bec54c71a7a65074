/*
 * Turns cues, slides, song sections, library entries and their triggers into JSON objects and
 * back. Many optional members are left out while they hold their default, and the readers put that
 * same default back, so a default has to change on both sides together. Sections and slides have a
 * second writer that appends text straight to a byte buffer and must keep the keys and omissions
 * of the object writer. Enums travel as names from the tables at the top, which serve both
 * directions. Cues and library entries build their nested parts through the smaller functions.
 */
#include "model/cuestorejson.h"

#include "model/cuejsonfields.h"
#include "model/jsonvalue.h"
#include "model/nametable.h"
#include "model/textpack.h"

#include <QJsonDocument>

#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// In this table and the three below, a name's position stands for the enumerator's value. The
// order has to follow the enum, and a renamed entry would no longer match JSON already written.
constexpr std::array<QLatin1String, 11> cueKindNames{
        "song"_L1,   "scripture"_L1, "media"_L1,        "announcement"_L1,
        "sermon"_L1, "custom"_L1,    "presentation"_L1, "lowerThird"_L1,
        "prayer"_L1, "offering"_L1,  "timer"_L1};

constexpr std::array<QLatin1String, 4> streamActionNames{"goLive"_L1, "endStream"_L1,
                                                         "startRecording"_L1, "stopRecording"_L1};

constexpr std::array<QLatin1String, 5> slideKindNames{"text"_L1, "scripture"_L1, "image"_L1,
                                                      "video"_L1, "blank"_L1};

constexpr std::array<QLatin1String, 5> scalingNames{"fill"_L1, "fit"_L1, "stretch"_L1, "tile"_L1,
                                                    "blurFill"_L1};

// Hands json::id the id that the new section already has, as the one to use when the object brings
// none.
SongSection sectionFromJson(const QJsonObject &object)
{
    SongSection section;
    section.id = json::id(object, section.id);
    section.label = json::text(object.value("label"_L1));
    section.lines = stringListFromJson(object.value("lines"_L1));
    section.notes = json::text(object.value("notes"_L1));
    section.labelColor = json::text(object.value("labelColor"_L1));
    return section;
}

// Takes one hex digit's value, 0 to 15: 11 gives 'a' + 11 - 10, which is 'b'.
char hexDigit(uint value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

// A JSON string as QJsonDocument writes it: a quote, a backslash and a control character
// escaped, everything else as UTF-8, a surrogate without its pair as its hex escape.
void appendJsonString(QByteArray &out, QStringView text)
{
    // Text goes in behind what the buffer already holds, so the start is remembered for the
    // pointer below and the old content stays.
    const qsizetype start = out.size();
    // Six bytes at most for each code unit (a control character's hex escape), two quotes.
    out.resize(start + 6 * text.size() + 2);
    // Taken only after the resize, which may move the buffer. From here on bytes are stored
    // without a bounds check, relying on the six bytes reserved for each code unit.
    char *cursor = out.data() + start;
    *cursor++ = '"';
    const char16_t *in = text.utf16();
    // A view need not end in a null character, so the loop is bounded by the length.
    const char16_t *const end = in + text.size();
    while (in != end) {
        const char16_t u = *in++;
        if (u < 0x80) {
            // Plain ASCII leaves here by the short path. 0x7f also passes unescaped, since only
            // values below 0x20 count as control characters.
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                *cursor++ = char(u);
                continue;
            }
            *cursor++ = '\\';
            switch (u) {
            case u'"':
                *cursor++ = '"';
                break;
            case u'\\':
                *cursor++ = '\\';
                break;
            case u'\b':
                *cursor++ = 'b';
                break;
            case u'\f':
                *cursor++ = 'f';
                break;
            case u'\n':
                *cursor++ = 'n';
                break;
            case u'\r':
                *cursor++ = 'r';
                break;
            case u'\t':
                *cursor++ = 't';
                break;
            default:
                *cursor++ = 'u';
                *cursor++ = '0';
                *cursor++ = '0';
                *cursor++ = hexDigit(u >> 4);
                *cursor++ = hexDigit(u & 0xf);
            }
        } else if (u < 0x800) {
            *cursor++ = char(0xc0 | (u >> 6));
            *cursor++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *cursor++ = char(0xe0 | (u >> 12));
            *cursor++ = char(0x80 | ((u >> 6) & 0x3f));
            *cursor++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && in != end && QChar::isLowSurrogate(*in)) {
            // Steps past the low half as well, so the pair becomes one four-byte sequence: D83D
            // DE00 is U+1F600 and gives F0 9F 98 80. A three-byte form for each half would not be
            // valid UTF-8.
            const char32_t c = QChar::surrogateToUcs4(u, *in++);
            *cursor++ = char(0xf0 | (c >> 18));
            *cursor++ = char(0x80 | ((c >> 12) & 0x3f));
            *cursor++ = char(0x80 | ((c >> 6) & 0x3f));
            *cursor++ = char(0x80 | (c & 0x3f));
        } else {
            *cursor++ = '\\';
            *cursor++ = 'u';
            *cursor++ = hexDigit(u >> 12);
            *cursor++ = hexDigit((u >> 8) & 0xf);
            *cursor++ = hexDigit((u >> 4) & 0xf);
            *cursor++ = hexDigit(u & 0xf);
        }
    }
    *cursor++ = '"';
    // Cuts off the unused part of the worst-case reserve. The text "a" reserves 8 bytes and keeps
    // 3.
    out.resize(cursor - out.constData());
}

// "key": with the key as it stands (plain ASCII).
void appendKey(QByteArray &out, QLatin1StringView key, bool first = false)
{
    // The comma goes before a key rather than after a value, so optional members can be skipped
    // without leaving a stray comma at the end.
    if (!first)
        out.append(',');
    // The key is not escaped here, so it must hold no quote, backslash or control character. Texts
    // that come from data go through appendJsonString.
    out.append('"').append(key.data(), key.size()).append("\":");
}

// Begins with a comma in every case, so it cannot write the first member of an object; that one
// needs appendKey with `first` set.
void appendString(QByteArray &out, QLatin1StringView key, const QString &text)
{
    appendKey(out, key);
    appendJsonString(out, text);
}

// Left out when empty, as the object leaves it out.
void appendTextIfAny(QByteArray &out, QLatin1StringView key, const QString &text)
{
    if (!text.isEmpty())
        appendString(out, key, text);
}

// An empty list still gives [], matching the object writers, which keep the key of an empty list
// too.
void appendStringList(QByteArray &out, const QStringList &texts)
{
    out.append('[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendJsonString(out, texts.at(i));
    }
    out.append(']');
}

// The order is stored as plain numbers, in sequence and with repeats kept, so a position that
// occurs twice is written twice.
QJsonObject arrangementToJson(const CueArrangement &arrangement)
{
    QJsonArray order;
    for (qint32 position : arrangement.order)
        order.append(position);
    return QJsonObject{
            {"id"_L1, arrangement.id}, {"name"_L1, arrangement.name}, {"order"_L1, order}};
}

// Writes both members even if just one names a target: input 3 without a macro is stored as 3 and
// -1, and reads back the same.
QJsonObject atemTriggerToJson(const AtemTrigger &trigger)
{
    return QJsonObject{{"programInput"_L1, trigger.programInput},
                       {"macroSlot"_L1, trigger.macroSlot}};
}

} // namespace

// The id, label and lines are present even when empty; colour and notes appear only with text.
// appendSectionJson has to follow any change made here.
QJsonObject sectionToJson(const SongSection &section)
{
    QJsonObject out{{"id"_L1, section.id},
                    {"label"_L1, section.label},
                    {"lines"_L1, stringListToJson(section.lines)}};
    if (!section.labelColor.isEmpty())
        out.insert("labelColor"_L1, section.labelColor);
    if (!section.notes.isEmpty())
        out.insert("notes"_L1, section.notes);
    return out;
}

// The keys in QJsonObject's order (sorted), with the same ones left out.
void appendSectionJson(QByteArray &out, const SongSection &section)
{
    out.append('{');
    // The id sorts first and is written whether or not it is empty, so it can open the object
    // without a comma. A new key belongs at its sorted place: "label" comes before "labelColor"
    // because it is the shorter prefix.
    appendKey(out, "id"_L1, true);
    appendJsonString(out, section.id);
    appendString(out, "label"_L1, section.label);
    appendTextIfAny(out, "labelColor"_L1, section.labelColor);
    appendKey(out, "lines"_L1);
    appendStringList(out, section.lines);
    appendTextIfAny(out, "notes"_L1, section.notes);
    out.append('}');
}

// Passes the position of custom as the fallback, in line with cueKindFromName, which reads unknown
// names as custom.
QString cueKindName(CueKind kind)
{
    return names::nameOf(cueKindNames, kind, std::size_t(CueKind::custom));
}

CueKind cueKindFromName(const QString &text)
{
    // "video" is no cue kind of its own in the table; it is accepted as another word for media.
    // Writing the cue again stores "media", so the spelling does not survive a round trip.
    if (text == "video"_L1)
        return CueKind::media;
    return names::valueOf(cueKindNames, text, CueKind::custom);
}

QString scalingModeStoreName(ScalingMode mode)
{
    return names::nameOf(scalingNames, mode);
}

// A missing or unknown name gives fill, so a slide without "fit" still gets a usable mode.
ScalingMode scalingModeFromName(const QString &text)
{
    return names::valueOf(scalingNames, text, ScalingMode::fill);
}

QString streamActionName(StreamAction action)
{
    return names::nameOf(streamActionNames, action);
}

// Has no fallback, unlike the other name readers: an unknown name yields no value, and the caller
// can drop it instead of running some other action.
std::optional<StreamAction> streamActionFromName(const QString &text)
{
    return names::find<StreamAction>(streamActionNames, text);
}

QJsonArray streamActionsToJson(const QList<StreamAction> &actions)
{
    QJsonArray out;
    for (StreamAction action : actions)
        out.append(streamActionName(action));
    return out;
}

QJsonObject StreamTrigger::toJson(const StreamTrigger &trigger)
{
    return QJsonObject{{"actions"_L1, streamActionsToJson(trigger.actions)},
                       {"confirm"_L1, trigger.confirm}};
}

// Anything but an object, a missing member included, means no trigger. An object without a usable
// action still gives a trigger with an empty list, which cueToJson then leaves out.
std::optional<StreamTrigger> streamTriggerFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    StreamTrigger trigger;
    for (const QJsonValue &element : json::array(object.value("actions"_L1))) {
        // Unknown names are skipped and the rest keep their order: "goLive", "x", "endStream"
        // gives two actions.
        if (const auto action = streamActionFromName(json::text(element)))
            trigger.actions.append(*action);
    }
    // Defaults to true, so only an explicit false turns confirmation off. The writer stores the
    // member in both cases.
    trigger.confirm = json::boolean(object.value("confirm"_L1), true);
    return trigger;
}

// Every element takes a place in the result, whatever its type, so the texts keep their positions.
// A value that is no array is expected to give an empty list.
QStringList stringListFromJson(const QJsonValue &value)
{
    QStringList out;
    const QJsonArray array = json::array(value);
    out.reserve(array.size());
    for (const QJsonValue &element : array)
        out.append(json::text(element));
    return out;
}

QJsonArray stringListToJson(const QStringList &texts)
{
    QJsonArray out;
    for (const QString &text : texts)
        out.append(text);
    return out;
}

// Stores only what differs from the defaults in audioTriggerFromJson. A trigger with a media id
// and a gain of -6 gives just "mediaAssetID" and "gainDB".
QJsonObject audioTriggerToJson(const AudioTrigger &trigger)
{
    QJsonObject out;
    if (!trigger.mediaAssetID.isEmpty())
        out.insert("mediaAssetID"_L1, trigger.mediaAssetID);
    if (!trigger.translationChannels.isEmpty())
        out.insert("translationChannels"_L1, json::stringMapToJson(trigger.translationChannels));
    // Zero and negative fades are both left out, and so read back as 0.
    if (trigger.fadeInSeconds > 0)
        out.insert("fadeInSeconds"_L1, trigger.fadeInSeconds);
    if (trigger.fadeOutSeconds > 0)
        out.insert("fadeOutSeconds"_L1, trigger.fadeOutSeconds);
    if (trigger.loops)
        out.insert("loops"_L1, true);
    // Compared with zero rather than tested for being positive, because a negative gain has to be
    // kept.
    if (trigger.gainDB != 0)
        out.insert("gainDB"_L1, trigger.gainDB);
    // The default here is true, so false is the value that must be written; left out, it would
    // come back as true.
    if (!trigger.ducksOnQuickScreen)
        out.insert("ducksOnQuickScreen"_L1, false);
    return out;
}

AudioTrigger audioTriggerFromJson(const QJsonObject &object)
{
    AudioTrigger trigger;
    trigger.mediaAssetID = json::text(object.value("mediaAssetID"_L1));
    const QJsonObject channels = json::object(object.value("translationChannels"_L1));
    for (auto it = channels.begin(); it != channels.end(); ++it)
        trigger.translationChannels.insert(it.key(), json::text(it.value()));
    trigger.fadeInSeconds = json::number(object.value("fadeInSeconds"_L1), 0);
    trigger.fadeOutSeconds = json::number(object.value("fadeOutSeconds"_L1), 0);
    trigger.loops = json::boolean(object.value("loops"_L1), false);
    trigger.gainDB = json::number(object.value("gainDB"_L1), 0);
    trigger.ducksOnQuickScreen = json::boolean(object.value("ducksOnQuickScreen"_L1), true);
    return trigger;
}

// The style is a choice of two: whatever is not cut is written as crossfade.
QJsonObject cueTransitionToJson(const CueTransition &transition)
{
    return QJsonObject{
            {"style"_L1, transition.style == CueTransition::cut ? u"cut"_s : u"crossfade"_s},
            {"durationMs"_L1, transition.durationMs}};
}

// A transition is taken only with a style known here. Without one the whole value is dropped,
// duration included, and the cue has no transition of its own.
std::optional<CueTransition> cueTransitionFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QString style = json::text(object.value("style"_L1));
    CueTransition transition;
    if (style == "cut"_L1)
        transition.style = CueTransition::cut;
    else if (style == "crossfade"_L1)
        transition.style = CueTransition::crossfade;
    else
        return std::nullopt;
    // A missing duration becomes 350, a negative one 0: -20 is raised to 0, while 0 itself stays
    // and is not mistaken for missing.
    transition.durationMs = std::max<qint32>(0, json::int32(object.value("durationMs"_L1), 350));
    return transition;
}

CueArrangement cueArrangementFromJson(const QJsonObject &object)
{
    CueArrangement arrangement;
    arrangement.id = json::id(object, arrangement.id);
    arrangement.name = json::text(object.value("name"_L1));
    // An element that is no usable number goes in as 0 instead of being skipped, so the list keeps
    // its length. Positions are not checked against the cue's slides here.
    for (const QJsonValue &element : json::array(object.value("order"_L1)))
        arrangement.order.append(json::int32(element, 0));
    return arrangement;
}

// Writes a flat object, without a nested "content". The slide's id is not part of it;
// libraryEntryToJson adds it for library slides. Any change to keys or conditions has to be
// repeated in appendSlideJson.
QJsonObject slideToJson(const Slide &slide)
{
    QJsonObject out{
            {"kind"_L1, names::nameOf(slideKindNames, slide.kind)},
            {"lines"_L1, stringListToJson(slide.lines)},
            {"sectionLabel"_L1, slide.sectionLabel},
            {"reference"_L1, slide.reference},
            {"translation"_L1, slide.translation},
            {"verses"_L1, stringListToJson(slide.verses)},
            {"source"_L1, slide.source},
            {"fit"_L1, scalingModeStoreName(slide.fit)},
            {"disabled"_L1, slide.disabled},
    };
    if (slide.isLicensed)
        out.insert("isLicensed"_L1, true);
    // A video that plays once or with sound keeps that across a restart; the
    // reader already takes both keys when they are present.
    if (!slide.loops)
        out.insert("loops"_L1, false);
    if (!slide.muted)
        out.insert("muted"_L1, false);
    // From here on the optional members are left out when empty, and an absent member reads back
    // as empty.
    if (!slide.fields.isEmpty())
        out.insert("fields"_L1, json::stringMapToJson(slide.fields));
    if (!slide.playlistTrigger.isEmpty())
        out.insert("playlistTrigger"_L1, slide.playlistTrigger);
    if (!slide.notes.isEmpty())
        out.insert("notes"_L1, slide.notes);
    if (!slide.layout.isEmpty())
        out.insert("layout"_L1, slide.layout);
    return out;
}

// The keys in QJsonObject's order (sorted), with the same ones left out.
void appendSlideJson(QByteArray &out, const Slide &slide)
{
    // Goes through appendKey with its leading comma, which is why "disabled", the first key in
    // sorted order, is written by hand below.
    const auto appendBool = [&out](QLatin1StringView key, bool value) {
        appendKey(out, key);
        out.append(value ? "true" : "false");
    };
    out.append('{');
    appendKey(out, "disabled"_L1, true);
    out.append(slide.disabled ? "true" : "false");
    if (!slide.fields.isEmpty()) {
        appendKey(out, "fields"_L1);
        // Field names are data and may need escaping, which appendKey does not do, so this object
        // goes through QJsonDocument. The compact form adds no line breaks or spaces to the
        // surrounding text.
        out.append(QJsonDocument(json::stringMapToJson(slide.fields)).toJson(QJsonDocument::Compact));
    }
    appendString(out, "fit"_L1, scalingModeStoreName(slide.fit));
    // Needs its place between "fit" and "kind". The object writer may insert its optional members
    // in any order, since QJsonObject sorts them; here the order of the statements is the order of
    // the output.
    if (slide.isLicensed)
        appendBool("isLicensed"_L1, true);
    appendString(out, "kind"_L1, names::nameOf(slideKindNames, slide.kind));
    appendTextIfAny(out, "layout"_L1, slide.layout);
    appendKey(out, "lines"_L1);
    appendStringList(out, slide.lines);
    if (!slide.loops)
        appendBool("loops"_L1, false);
    if (!slide.muted)
        appendBool("muted"_L1, false);
    appendTextIfAny(out, "notes"_L1, slide.notes);
    appendTextIfAny(out, "playlistTrigger"_L1, slide.playlistTrigger);
    appendString(out, "reference"_L1, slide.reference);
    appendString(out, "sectionLabel"_L1, slide.sectionLabel);
    appendString(out, "source"_L1, slide.source);
    appendString(out, "translation"_L1, slide.translation);
    appendKey(out, "verses"_L1);
    appendStringList(out, slide.verses);
    out.append('}');
}

// Reads two shapes: the flat one that slideToJson writes, and one with the content in a nested
// object. The id is not read, so a caller that needs it has to set it afterwards.
Slide slideFromJson(const QJsonObject &object)
{
    const QJsonValue contentValue = object.value("content"_L1);
    // Without a nested object both names refer to the same members, and one set of reads serves
    // both shapes.
    const QJsonObject content = contentValue.isObject() ? contentValue.toObject() : object;

    Slide slide;
    const QString kind = json::text(content.value("kind"_L1));
    // An unknown or missing kind becomes a text slide, so the slide stays in the list.
    slide.kind = names::valueOf(slideKindNames, kind, SlideKind::text);
    slide.lines = stringListFromJson(content.value("lines"_L1));
    slide.sectionLabel = json::text(content.value("sectionLabel"_L1));
    slide.reference = json::text(content.value("reference"_L1));
    slide.translation = json::text(content.value("translation"_L1));
    slide.verses = stringListFromJson(content.value("verses"_L1));
    slide.isLicensed = json::boolean(content.value("isLicensed"_L1), false);
    slide.source = json::text(content.value("source"_L1));
    slide.fit = scalingModeFromName(json::text(content.value("fit"_L1)));
    // Loops and muted default to true because the writers store them only when false. With other
    // defaults every ordinary slide would change on reading.
    slide.loops = json::boolean(content.value("loops"_L1), true);
    slide.muted = json::boolean(content.value("muted"_L1), true);
    slide.fields = json::stringMap(content.value("fields"_L1));

    // These four come from the outer object even when the content is nested. In {"content":
    // {"kind": "image"}, "disabled": true} the slide is a disabled image, while a "notes" inside
    // "content" would be ignored.
    slide.disabled = json::boolean(object.value("disabled"_L1), false);
    slide.playlistTrigger = json::text(object.value("playlistTrigger"_L1));
    slide.notes = json::text(object.value("notes"_L1));
    slide.layout = json::text(object.value("layout"_L1));
    return slide;
}

// Id, title, kind and slides are written for every cue. The rest is added only if set, so a plain
// cue stays small and cueFromJson fills in the defaults.
QJsonObject cueToJson(const Cue &cue)
{
    QJsonArray slides;
    for (const Slide &slide : cue.slides)
        slides.append(slideToJson(slide));
    QJsonObject out{{"id"_L1, cue.id},
                    {"title"_L1, cue.title},
                    {"kind"_L1, cueKindName(cue.kind)},
                    {"slides"_L1, slides}};
    if (!cue.operatorNote.isEmpty())
        out.insert("operatorNote"_L1, cue.operatorNote);
    if (!cue.lowerThirdRef.isEmpty())
        out.insert("lowerThirdRef"_L1, cue.lowerThirdRef);
    if (!cue.activeArrangementId.isEmpty())
        out.insert("activeArrangementId"_L1, cue.activeArrangementId);
    if (!cue.arrangements.isEmpty()) {
        QJsonArray arrangements;
        for (const CueArrangement &arrangement : cue.arrangements)
            arrangements.append(arrangementToJson(arrangement));
        out.insert("arrangements"_L1, arrangements);
    }
    // Zero stands for not set, for this and the planned time. A negative value is left out as well
    // and reads back as 0.
    if (cue.autoAdvanceSeconds > 0)
        out.insert("autoAdvanceSeconds"_L1, cue.autoAdvanceSeconds);
    if (cue.plannedSeconds > 0)
        out.insert("plannedSeconds"_L1, cue.plannedSeconds);
    if (cue.transition)
        out.insert("transition"_L1, cueTransitionToJson(*cue.transition));
    // The triggers need both a value and something to act on. One that is set but has no target is
    // dropped, so after a reload the cue has no trigger at all.
    if (cue.audioTrigger && cuejson::audioTriggerHasTarget(*cue.audioTrigger))
        out.insert("audioTrigger"_L1, audioTriggerToJson(*cue.audioTrigger));
    if (cue.atemTrigger && cuejson::atemTriggerHasTarget(*cue.atemTrigger))
        out.insert("atemTrigger"_L1, atemTriggerToJson(*cue.atemTrigger));
    if (cue.streamTrigger && !cue.streamTrigger->actions.isEmpty())
        out.insert("streamTrigger"_L1, StreamTrigger::toJson(*cue.streamTrigger));
    if (cue.aiAssisted)
        out.insert("aiAssisted"_L1, true);
    return out;
}

Cue cueFromJson(const QJsonObject &object)
{
    Cue cue;
    cue.id = json::id(object, cue.id);
    cue.title = json::text(object.value("title"_L1));
    cue.kind = cueKindFromName(json::text(object.value("kind"_L1)));
    cue.operatorNote = json::text(object.value("operatorNote"_L1));
    cue.lowerThirdRef = json::text(object.value("lowerThirdRef"_L1));
    cue.activeArrangementId = json::text(object.value("activeArrangementId"_L1));
    cue.autoAdvanceSeconds = json::int32(object.value("autoAdvanceSeconds"_L1), 0);
    cue.plannedSeconds = json::int32(object.value("plannedSeconds"_L1), 0);
    cue.transition = cueTransitionFromJson(object.value("transition"_L1));
    // The key is tested first so that the optional stays empty when the cue has no trigger.
    // Transition and stream trigger need no such test, as their readers return an empty optional
    // themselves.
    if (object.contains("audioTrigger"_L1))
        cue.audioTrigger = audioTriggerFromJson(json::object(object.value("audioTrigger"_L1)));
    if (object.contains("atemTrigger"_L1))
        cue.atemTrigger
                = cuejson::atemTriggerFromJson(json::object(object.value("atemTrigger"_L1)));
    cue.streamTrigger = streamTriggerFromJson(object.value("streamTrigger"_L1));
    cue.aiAssisted = json::boolean(object.value("aiAssisted"_L1), false);
    for (const QJsonValue &element : json::array(object.value("arrangements"_L1)))
        cue.arrangements.append(cueArrangementFromJson(json::object(element)));
    // Slides keep the ids they are constructed with, because neither cueToJson nor slideFromJson
    // handles a slide id.
    for (const QJsonValue &element : json::array(object.value("slides"_L1)))
        cue.slides.append(slideFromJson(json::object(element)));
    return cue;
}

// Sections and arrangement are written for every kind, but slides only for entries that are not
// songs; slides held by a song entry are not stored.
QJsonObject libraryEntryToJson(const LibraryEntry &entry)
{
    QJsonArray sections;
    for (const SongSection &section : entry.sections)
        sections.append(sectionToJson(section));
    QJsonObject out{{"id"_L1, entry.id},
                    {"title"_L1, entry.title},
                    {"artist"_L1, entry.artist},
                    {"ccli"_L1, entry.ccli},
                    {"copyright"_L1, entry.copyright},
                    {"rev"_L1, entry.rev},
                    {"sections"_L1, sections},
                    {"arrangement"_L1, stringListToJson(entry.arrangement)}};
    // A song is marked by the absence of "kind", which the reader relies on.
    if (entry.kind != CueKind::song) {
        out.insert("kind"_L1, cueKindName(entry.kind));
        QJsonArray slides;
        for (const Slide &slide : entry.slides) {
            QJsonObject object = slideToJson(slide);
            // Added on top of slideToJson's result so that library slides keep their ids across a
            // reload.
            object.insert("id"_L1, slide.id);
            slides.append(object);
        }
        out.insert("slides"_L1, slides);
    }
    if (!entry.themeID.isEmpty())
        out.insert("themeID"_L1, entry.themeID);
    return out;
}

LibraryEntry libraryEntryFromJson(const QJsonObject &object)
{
    LibraryEntry entry;
    entry.id = json::id(object, entry.id);
    entry.title = json::text(object.value("title"_L1));
    const QJsonValue artist = object.value("artist"_L1);
    // The artist counts whenever it is a string, even an empty one; "author" is consulted only if
    // the artist is missing or of another type.
    entry.artist = artist.isString() ? artist.toString() : json::text(object.value("author"_L1));
    entry.ccli = json::text(object.value("ccli"_L1));
    entry.copyright = json::text(object.value("copyright"_L1));
    // An entry without a revision starts at 1, not 0.
    entry.rev = json::int32(object.value("rev"_L1), 1);
    const QJsonArray sections = json::array(object.value("sections"_L1));
    entry.sections.reserve(sections.size());
    for (const QJsonValue &element : sections)
        entry.sections.append(sectionFromJson(json::object(element)));
    entry.arrangement = stringListFromJson(object.value("arrangement"_L1));
    entry.themeID = json::text(object.value("themeID"_L1));
    // A missing kind must leave the constructed default alone. Sent through cueKindFromName it
    // would turn into custom, and a song would then be treated as an entry with slides.
    if (object.contains("kind"_L1))
        entry.kind = cueKindFromName(json::text(object.value("kind"_L1)));
    // Has to come after the kind is read, since that decides whether "slides" is looked at.
    if (entry.kind != CueKind::song) {
        for (const QJsonValue &element : json::array(object.value("slides"_L1))) {
            const QJsonObject slideObject = json::object(element);
            Slide slide = slideFromJson(slideObject);
            // slideFromJson leaves the id alone, so it is read here, with the new slide's own id
            // handed over as the fallback.
            slide.id = json::id(slideObject, slide.id);
            entry.slides.append(slide);
        }
    }
    // A library holds thousands of songs of a few dozen short texts each: one allocation a
    // song instead of one a text.
    TextPack pack;
    // Covers the entry's own texts, the arrangement and the sections; the texts of slides are not
    // added. A new text member of an entry or section needs adding here to share the allocation.
    for (QString *text : {&entry.id, &entry.title, &entry.artist, &entry.ccli, &entry.copyright,
                          &entry.themeID})
        pack.add(*text);
    // The loops take each string by reference on purpose: a copy would hand the pack a temporary
    // instead of the entry's own text.
    for (QString &id : entry.arrangement)
        pack.add(id);
    for (SongSection &section : entry.sections) {
        for (QString *text : {&section.id, &section.label, &section.notes, &section.labelColor})
            pack.add(*text);
        for (QString &line : section.lines)
            pack.add(line);
    }
    // Runs once, after the last text has been added and with no further change to the entry before
    // it is returned.
    pack.pack();
    return entry;
}

} // namespace qiv
