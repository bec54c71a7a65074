/*
 * Converts slides, cues and library entries to and from the JSON objects of the document form.
 * Cues and library entries share the slide functions, so a change to the slide form reaches both.
 * Optional values are mostly written only when they differ from the default, and the readers take
 * a missing key as that default. Arrangements hold positions in memory but slide ids in JSON, so a
 * cue's slides must be read before its arrangements. A song is written as its slides in play
 * order, and reading it merges equal slides back into sections and an arrangement.
 */
#include "model/cuedocumentjson.h"

#include "model/cuejsonfields.h"
#include "model/cuestorejson.h"
#include "model/jsonvalue.h"
#include "model/nametable.h"
#include "model/songorder.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// Position is the only link between a name and its role, so the order must follow the numbers of
// OutputRole and a new role needs its name at the matching place.
constexpr std::array<QLatin1String, 5> outputRoleNames{"audienceVisual"_L1, "stageConfidence"_L1,
                                                       "streamGraphic"_L1, "utility"_L1,
                                                       "audioTranslation"_L1};

// The kind decides which fields are written; values a slide still holds for another kind are left
// out and don't survive a save.
QJsonObject slideContent(const Slide &slide)
{
    QJsonObject content;
    switch (slide.kind) {
    case SlideKind::scripture:
        content.insert("kind"_L1, u"scripture"_s);
        content.insert("reference"_L1, slide.reference);
        content.insert("translation"_L1, slide.translation);
        content.insert("verses"_L1, stringListToJson(slide.verses));
        content.insert("isLicensed"_L1, slide.isLicensed);
        break;
    case SlideKind::image:
        content.insert("kind"_L1, u"image"_s);
        content.insert("source"_L1, slide.source);
        content.insert("fit"_L1, scalingModeDocumentName(slide.fit));
        break;
    case SlideKind::video:
        content.insert("kind"_L1, u"video"_s);
        content.insert("source"_L1, slide.source);
        content.insert("fit"_L1, scalingModeDocumentName(slide.fit));
        content.insert("loops"_L1, slide.loops);
        content.insert("muted"_L1, slide.muted);
        // Written as a constant: Slide offers no value for it here, and slideFromDocumentJson
        // doesn't read it back.
        content.insert("autoplay"_L1, true);
        break;
    case SlideKind::blank:
        content.insert("kind"_L1, u"blank"_s);
        break;
    default: // text, and values outside the enumeration
        content.insert("kind"_L1, u"text"_s);
        content.insert("lines"_L1, stringListToJson(slide.lines));
        if (!slide.sectionLabel.isEmpty())
            content.insert("sectionLabel"_L1, slide.sectionLabel);
        if (!slide.fields.isEmpty())
            content.insert("fields"_L1, slideFieldsToJson(slide.fields));
        break;
    }
    return content;
}

// Rounds halves away from zero; a result outside 32 bits counts as absent.
qint32 roundedSeconds(double value)
{
    // 2.5 becomes 3 and -2.5 becomes -3, while 3000000000 is beyond 32 bits and gives 0.
    const double r = std::round(value);
    // Tested before the cast, because converting a NaN, an infinity or an out-of-range double to
    // an integer is undefined in C++.
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min())
        || r > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(r);
}

// A song's sections in order of first appearance. The arrangement stays empty when playing them
// once each in that order already gives the slides.
struct RebuiltSong
{
    QList<SongSection> sections;
    QStringList arrangement;
};

// Reverses the flattening done by libraryEntryToDocumentJson. Each text or scripture slide either
// matches an earlier section by label and lines or opens a new one, and the play order records the
// section id either way.
RebuiltSong sectionsFromSlides(const QList<Slide> &slides)
{
    RebuiltSong song;
    QHash<QString, qsizetype> sectionByContent; // a repeated slide plays its first section again
    QSet<QString> used;
    QStringList playOrder;
    for (const Slide &slide : slides) {
        QString label;
        QStringList lines;
        if (slide.kind == SlideKind::text) {
            label = slide.sectionLabel;
            lines = slide.lines;
        } else if (slide.kind == SlideKind::scripture) {
            label = slide.translation.isEmpty() ? slide.reference
                                                : slide.reference + u' ' + slide.translation;
            lines = slide.verses;
        } else {
            // Image, video and blank slides have no lines to turn into a section, so they vanish
            // from the song and from its play order.
            continue;
        }
        // The separator keeps label and lines apart: label "A" with line "B" must not equal label
        // "AB" without lines. Notes and label colour aren't part of the key, so slides that differ
        // only in these still merge.
        const QString key = label + QChar(0x1f) + lines.join(QChar(0x0a));
        const auto known = sectionByContent.constFind(key);
        if (known != sectionByContent.constEnd()) {
            // The reference stays valid because nothing is appended to the list before the loop
            // continues. The first notes that aren't empty win; the label colour of a repeat is
            // ignored.
            SongSection &section = song.sections[*known];
            if (!slide.notes.isEmpty() && section.notes.isEmpty())
                section.notes = slide.notes;
            playOrder.append(section.id);
            continue;
        }
        // Repeats are written with a suffix, as in "v1~2". Cutting at the first tilde gives the
        // section id "v1" back.
        const qsizetype tilde = slide.id.indexOf(u'~');
        const QString base = tilde < 0 ? slide.id : slide.id.left(tilde);
        QString id;
        // The base id is preferred, then the full slide id, then a new one. If "v1~2" was edited
        // and no longer equals "v1", it gets here with the base already used and keeps "v1~2" as
        // its own id. Two sections never share an id taken from the slides.
        if (!base.isEmpty() && !used.contains(base))
            id = base;
        else if (slide.id.isEmpty() || used.contains(slide.id))
            id = newId();
        else
            id = slide.id;
        used.insert(id);
        SongSection section;
        section.id = id;
        section.label = label;
        section.lines = lines;
        section.notes = slide.notes;
        section.labelColor = slide.labelColor;
        // The size before the append is the index of the new section. An index, unlike a pointer,
        // still holds when the list grows and moves its elements.
        sectionByContent.insert(key, song.sections.size());
        song.sections.append(section);
        playOrder.append(id);
    }
    QStringList written;
    for (const SongSection &section : song.sections)
        written.append(section.id);
    // Slides V, C, V give sections V, C and play order V, C, V, so the arrangement is kept. Slides
    // V, C give two equal lists, and it stays empty.
    if (playOrder != written)
        song.arrangement = playOrder;
    return song;
}

} // namespace

// The document form calls the media kind "video"; the other kinds keep their store names.
QString cueKindDocumentName(CueKind kind)
{
    if (kind == CueKind::media)
        return u"video"_s;
    return cueKindName(kind);
}

// Accepts both words for media, so what cueKindDocumentName writes reads back as the same kind.
CueKind cueKindFromDocumentName(const QString &text)
{
    if (text == "media"_L1)
        return CueKind::media;
    if (text == "video"_L1)
        return CueKind::media;
    // Every other text of the store table is also a document name.
    return cueKindFromName(text);
}

QString scalingModeDocumentName(ScalingMode mode)
{
    return scalingModeStoreName(mode);
}

ScalingMode scalingModeFromDocumentName(const QString &text)
{
    return scalingModeFromName(text);
}

QString outputRoleName(OutputRole role)
{
    return names::nameOf(outputRoleNames, role);
}

// None for an unknown name, which lets cueFromDocumentJson skip that lane and keep the others.
std::optional<OutputRole> outputRoleFromName(const QString &text)
{
    return names::find<OutputRole>(outputRoleNames, text);
}

QJsonObject slideFieldsToJson(const QMap<QString, QString> &fields)
{
    return json::stringMapToJson(fields);
}

QMap<QString, QString> slideFieldsFromJson(const QJsonValue &value)
{
    return json::stringMap(value);
}

// Id and content are written for every slide. The other keys appear only when set, and
// slideFromDocumentJson reads their absence as false or empty.
QJsonObject slideToDocumentJson(const Slide &slide)
{
    QJsonObject out{{"id"_L1, slide.id}, {"content"_L1, slideContent(slide)}};
    if (slide.disabled)
        out.insert("disabled"_L1, true);
    if (!slide.labelColor.isEmpty())
        out.insert("labelColor"_L1, slide.labelColor);
    if (!slide.notes.isEmpty())
        out.insert("notes"_L1, slide.notes);
    if (!slide.layout.isEmpty())
        out.insert("layout"_L1, slide.layout);
    return out;
}

Slide slideFromDocumentJson(const QJsonObject &object)
{
    Slide slide;
    slide.id = json::id(object, slide.id);
    const QJsonObject content = json::object(object.value("content"_L1));
    const QString kind = json::text(content.value("kind"_L1));
    if (kind == "text"_L1) {
        slide.kind = SlideKind::text;
        slide.lines = stringListFromJson(content.value("lines"_L1));
        slide.sectionLabel = json::text(content.value("sectionLabel"_L1));
        slide.fields = slideFieldsFromJson(content.value("fields"_L1));
    } else if (kind == "scripture"_L1) {
        slide.kind = SlideKind::scripture;
        slide.reference = json::text(content.value("reference"_L1));
        slide.translation = json::text(content.value("translation"_L1));
        slide.verses = stringListFromJson(content.value("verses"_L1));
        slide.isLicensed = json::boolean(content.value("isLicensed"_L1), false);
    } else if (kind == "image"_L1 || kind == "video"_L1) {
        slide.kind = kind == "image"_L1 ? SlideKind::image : SlideKind::video;
        slide.source = json::text(content.value("source"_L1));
        slide.fit = scalingModeFromDocumentName(json::text(content.value("fit"_L1)));
        // A video without these keys loops and is muted. Images skip them and keep the defaults of
        // Slide.
        if (slide.kind == SlideKind::video) {
            slide.loops = json::boolean(content.value("loops"_L1), true);
            slide.muted = json::boolean(content.value("muted"_L1), true);
        }
    } else {
        // A missing or unknown kind becomes a blank slide instead of being dropped, so the slide
        // keeps its place in the list along with its id, notes and layout.
        slide.kind = SlideKind::blank;
    }
    slide.disabled = json::boolean(object.value("disabled"_L1), false);
    slide.labelColor = json::text(object.value("labelColor"_L1));
    slide.notes = json::text(object.value("notes"_L1));
    slide.layout = json::text(object.value("layout"_L1));
    return slide;
}

QList<Slide> slidesFromDocumentJson(const QJsonObject &object)
{
    QList<Slide> slides;
    for (const QJsonValue &element : json::array(object.value("slides"_L1)))
        slides.append(slideFromDocumentJson(json::object(element)));
    return slides;
}

// The library reference comes from the caller because Cue has no field for it, and
// cueFromDocumentJson doesn't return it; a caller that needs it must read the key itself.
QJsonObject cueToDocumentJson(const Cue &cue, const QString &libraryRef)
{
    QJsonArray slides;
    for (const Slide &slide : cue.slides)
        slides.append(slideToDocumentJson(slide));
    QJsonObject out{{"id"_L1, cue.id},
                    {"title"_L1, cue.title},
                    {"kind"_L1, cueKindDocumentName(cue.kind)},
                    {"slides"_L1, slides}};
    if (!cue.lookID.isEmpty())
        out.insert("lookID"_L1, cue.lookID);
    if (!cue.themeID.isEmpty())
        out.insert("themeID"_L1, cue.themeID);
    // Zero and negative values are left out and read back as 0.
    if (cue.autoAdvanceSeconds > 0)
        out.insert("autoAdvanceSeconds"_L1, cue.autoAdvanceSeconds);
    if (cue.plannedSeconds > 0)
        out.insert("plannedSeconds"_L1, cue.plannedSeconds);
    if (!cue.arrangements.isEmpty()) {
        QJsonArray arrangements;
        for (const CueArrangement &arrangement : cue.arrangements) {
            QJsonArray slideIds;
            for (qint32 index : arrangement.order) {
                // Positions without a slide are dropped: order 0, 5, 1 in a cue of two slides
                // writes the ids of slides 0 and 1. This check also keeps at() within its bounds.
                if (index >= 0 && index < cue.slides.size())
                    slideIds.append(cue.slides.at(index).id);
            }
            arrangements.append(QJsonObject{{"id"_L1, arrangement.id},
                                            {"name"_L1, arrangement.name},
                                            {"slideIDs"_L1, slideIds}});
        }
        out.insert("arrangements"_L1, arrangements);
    }
    // Tests whether the list is present, not whether it holds anything: an empty list is written
    // as an empty array so that it stays distinct from an absent one.
    if (cue.targetLanes) {
        QStringList names;
        for (OutputRole role : *cue.targetLanes)
            names.append(outputRoleName(role));
        // The lanes are written as a set. std::unique removes only neighbouring duplicates, so the
        // sort must come first: streamGraphic, audienceVisual, streamGraphic becomes
        // audienceVisual, streamGraphic. The order in the cue isn't kept.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        out.insert("targetLanes"_L1, stringListToJson(names));
    }
    if (!libraryRef.isEmpty())
        out.insert("libraryRef"_L1, libraryRef);
    if (cue.audioTrigger && cuejson::audioTriggerHasTarget(*cue.audioTrigger))
        out.insert("audioTrigger"_L1, audioTriggerToJson(*cue.audioTrigger));
    // Only scroll is written, as the reader takes anything else, a missing key included, as
    // slideCuts.
    if (cue.lyricsRenderMode == LyricsRenderMode::scroll)
        out.insert("lyricsRenderMode"_L1, u"scroll"_s);
    if (!cue.operatorNote.isEmpty())
        out.insert("operatorNote"_L1, cue.operatorNote);
    if (!cue.labelColor.isEmpty())
        out.insert("labelColor"_L1, cue.labelColor);
    if (!cue.lowerThirdRef.isEmpty())
        out.insert("lowerThirdRef"_L1, cue.lowerThirdRef);
    if (cue.atemTrigger && cuejson::atemTriggerHasTarget(*cue.atemTrigger)) {
        QJsonObject atem{{"programInput"_L1, cue.atemTrigger->programInput}};
        // A negative slot means none and is left out, while programInput is written even when it
        // is 0.
        if (cue.atemTrigger->macroSlot >= 0)
            atem.insert("macroSlot"_L1, cue.atemTrigger->macroSlot);
        out.insert("atemTrigger"_L1, atem);
    }
    // A trigger without actions is left out even if its confirm flag is set, so that flag is lost
    // with it.
    if (cue.streamTrigger && !cue.streamTrigger->actions.isEmpty())
        out.insert("streamTrigger"_L1, StreamTrigger::toJson(*cue.streamTrigger));
    if (cue.aiAssisted)
        out.insert("aiAssisted"_L1, true);
    if (cue.transition)
        out.insert("transition"_L1, cueTransitionToJson(*cue.transition));
    return out;
}

Cue cueFromDocumentJson(const QJsonObject &object)
{
    Cue cue;
    cue.id = json::id(object, cue.id);
    cue.title = json::text(object.value("title"_L1));
    cue.kind = cueKindFromDocumentName(json::text(object.value("kind"_L1)));
    // Must come before the arrangements below, which look their slide ids up in this list.
    cue.slides = slidesFromDocumentJson(object);
    cue.lookID = json::text(object.value("lookID"_L1));
    cue.themeID = json::text(object.value("themeID"_L1));
    // Read as a double, so a fraction such as 7.5 is rounded, here to 8.
    cue.autoAdvanceSeconds = roundedSeconds(json::number(object.value("autoAdvanceSeconds"_L1), 0));
    cue.plannedSeconds = json::int32(object.value("plannedSeconds"_L1), 0);
    cue.transition = cueTransitionFromJson(object.value("transition"_L1));
    for (const QJsonValue &element : json::array(object.value("arrangements"_L1))) {
        const QJsonObject arrangementObject = json::object(element);
        CueArrangement arrangement;
        arrangement.id = json::id(arrangementObject, arrangement.id);
        arrangement.name = json::text(arrangementObject.value("name"_L1));
        for (const QString &slideId : stringListFromJson(arrangementObject.value("slideIDs"_L1))) {
            // Turns each id back into a position. The first slide with the id wins, so duplicate
            // ids all lead to that one. An id without a slide is skipped: a, x, b over slides a
            // and b gives 0, 1.
            for (qsizetype i = 0; i < cue.slides.size(); ++i) {
                if (cue.slides.at(i).id == slideId) {
                    arrangement.order.append(qint32(i));
                    break;
                }
            }
        }
        cue.arrangements.append(arrangement);
    }
    const QJsonValue lanes = object.value("targetLanes"_L1);
    // Without an array the lanes stay absent. An array that holds only unknown names gives an
    // empty list instead, which means something different.
    if (lanes.isArray()) {
        QList<OutputRole> roles;
        for (const QJsonValue &element : lanes.toArray()) {
            if (const auto role = outputRoleFromName(json::text(element)))
                roles.append(*role);
        }
        cue.targetLanes = roles;
    }
    if (object.contains("audioTrigger"_L1))
        cue.audioTrigger = audioTriggerFromJson(json::object(object.value("audioTrigger"_L1)));
    cue.lyricsRenderMode = json::text(object.value("lyricsRenderMode"_L1)) == "scroll"_L1
                                   ? LyricsRenderMode::scroll
                                   : LyricsRenderMode::slideCuts;
    cue.operatorNote = json::text(object.value("operatorNote"_L1));
    cue.labelColor = json::text(object.value("labelColor"_L1));
    cue.lowerThirdRef = json::text(object.value("lowerThirdRef"_L1));
    if (object.contains("atemTrigger"_L1))
        cue.atemTrigger
                = cuejson::atemTriggerFromJson(json::object(object.value("atemTrigger"_L1)));
    cue.streamTrigger = streamTriggerFromJson(object.value("streamTrigger"_L1));
    cue.aiAssisted = json::boolean(object.value("aiAssisted"_L1), false);
    return cue;
}

QJsonObject libraryEntryToDocumentJson(const LibraryEntry &entry)
{
    QJsonArray slides;
    if (entry.kind != CueKind::song) {
        for (const Slide &slide : entry.slides)
            slides.append(slideToDocumentJson(slide));
    } else {
        // Counts how often each section has played so far, because slide ids within the entry have
        // to differ.
        QHash<QString, int> uses;
        for (const SongSection *section : sectionsInPlayOrder(entry)) {
            const QString &id = section->id;
            const int n = ++uses[id];
            Slide slide = Slide::fromLines(section->lines, section->label);
            // The first use keeps the bare section id and later ones get a number: V, C, V is
            // written as "V", "C", "V~2". sectionsFromSlides relies on this form.
            slide.id = n == 1 ? id : QStringLiteral("%1~%2").arg(id).arg(n);
            slide.notes = section->notes;
            slide.labelColor = section->labelColor;
            slides.append(slideToDocumentJson(slide));
        }
    }
    QJsonObject out{{"id"_L1, entry.id},
                    {"title"_L1, entry.title},
                    {"kind"_L1, cueKindDocumentName(entry.kind)},
                    {"slides"_L1, slides}};
    // Only written, never read here; libraryEntryFromDocumentJson tells a song by its kind.
    if (entry.kind == CueKind::song)
        out.insert("tags"_L1, QJsonArray{u"song"_s});
    if (!entry.artist.isEmpty())
        out.insert("artist"_L1, entry.artist);
    if (!entry.themeID.isEmpty())
        out.insert("themeID"_L1, entry.themeID);
    if (!entry.ccli.isEmpty())
        out.insert("ccli"_L1, entry.ccli);
    if (!entry.copyright.isEmpty())
        out.insert("copyright"_L1, entry.copyright);
    return out;
}

// Builds the result in a local entry and moves it out at the end, so on false the caller's entry
// is unchanged.
bool libraryEntryFromDocumentJson(const QJsonObject &object, LibraryEntry &entry)
{
    LibraryEntry read;
    read.id = json::id(object, read.id);
    read.title = json::text(object.value("title"_L1));
    read.artist = json::text(object.value("artist"_L1));
    read.ccli = json::text(object.value("ccli"_L1));
    read.copyright = json::text(object.value("copyright"_L1));
    read.themeID = json::text(object.value("themeID"_L1));
    const QString kind = json::text(object.value("kind"_L1));
    const QList<Slide> slides = slidesFromDocumentJson(object);
    // An object without a kind counts as a song and takes the branch that rebuilds sections.
    if (!kind.isEmpty() && kind != "song"_L1) {
        read.kind = cueKindFromDocumentName(kind);
        read.slides = slides;
        // One slide of whatever kind is enough here, even a blank one.
        if (read.slides.isEmpty())
            return false;
    } else {
        RebuiltSong song = sectionsFromSlides(slides);
        // A song needs at least one text or scripture slide: one made of images alone yields no
        // sections and is refused, though it has slides.
        if (song.sections.isEmpty())
            return false;
        read.sections = std::move(song.sections);
        read.arrangement = std::move(song.arrangement);
    }
    entry = std::move(read);
    return true;
}

} // namespace qiv
