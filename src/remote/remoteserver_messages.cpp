// The messages the remote sends phones about the show, each read from the engine as it is
// built.

#include "remote/bibleversions.h"
#include "remote/remoteserver.h"

#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qiv {

namespace {

// Serves fixed message names and fixed values alike. Titles, ids and other text from the show go
// into a message as the QString they already are and must not pass through here, since bytes are
// read as Latin-1.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Has to keep the form serveHttp() takes apart: the fixed prefix, the id, the fixed suffix. An id
// "a1" gives base + "/media/a1/thumb.png". The id goes in as it is, and one that is empty or holds
// a slash is answered with 404 there.
QString mediaThumbnailUrl(const QString &base, const QString &id)
{
    return base + QStringLiteral("/media/") + id + QStringLiteral("/thumb.png");
}

// Any number without a case of its own, also one that is no CueKind at all, becomes "custom". A
// media cue is named "video" whatever it plays.
QString cueKindName(int kind)
{
    switch (CueKind(kind)) {
    case CueKind::song: return key("song");
    case CueKind::scripture: return key("scripture");
    case CueKind::media: return key("video");
    case CueKind::announcement: return key("announcement");
    case CueKind::sermon: return key("sermon");
    case CueKind::presentation: return key("presentation");
    case CueKind::lowerThird: return key("lowerThird");
    case CueKind::prayer: return key("prayer");
    case CueKind::offering: return key("offering");
    case CueKind::timer: return key("timer");
    default: return key("custom");
    }
}

// There is no default case, so a number outside the listed kinds falls out of the switch and gives
// an empty string. These capitalised names differ from the lower-case "mediaType" values in
// mediaLibraryMessage().
QString mediaKindName(int kind)
{
    switch (MediaAssetKind(kind)) {
    case MediaAssetKind::photo: return key("Photo");
    case MediaAssetKind::video: return key("Video");
    case MediaAssetKind::motion: return key("Motion");
    case MediaAssetKind::audio: return key("Audio");
    case MediaAssetKind::slides: return key("Slides");
    }
    return {};
}

// Turns a position in seconds into whole milliseconds without ever failing: 12.5 gives 12500,
// while a missing value, a string such as "12" or a negative number gives 0. Fractions of a
// millisecond are cut off, so 0.0019 gives 1.
qint64 seekMilliseconds(const QJsonValue &positionSec)
{
    if (!positionSec.isDouble())
        return 0;
    const double ms = positionSec.toDouble() * 1000.0;
    // Both range checks must come before the cast, because converting a double that does not fit
    // into a 64-bit integer is undefined in C++. Infinity passes this line and is caught by the
    // upper bound.
    if (std::isnan(ms) || ms <= 0)
        return 0;
    // 2^63 is exact as a double; anything at or beyond it has no 64-bit count.
    if (ms >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    return qint64(ms);
}

int RemoteServer::playedSlideCount(const Cue &cue) const
{
    // The slides the cue plays, as "slideIndex" and "go" count them: an active arrangement's
    // order, without the slides switched off.
    return int(LiveModel::slidesForCue(cue).size());
}

// Without a live cue the message still goes out, with slideCount 0 and isLive false, but cueID,
// slideIndex and cueTitle are left out. With a cue up and the screen blanked, isBlank is true and
// isLive false while the cue fields stay.
QJsonObject RemoteServer::stateMessage() const
{
    const Cue *cue = m_live->liveCue();
    QStringList cleared =
            clearedLayersByScreen().value(audienceRoleKey()).values();
    // Sorted so that the same set of cleared layers gives the same array each time, whatever order
    // the lookup hands them over in. A screen with no entry gives an empty array.
    std::sort(cleared.begin(), cleared.end());
    QJsonObject message{{key("type"), key("state")},
                        {key("slideCount"), cue ? playedSlideCount(*cue) : 0},
                        {key("isBlank"), m_live->blank()},
                        {key("isLive"), cue && !m_live->blank()},
                        {key("clearedLayers"), QJsonArray::fromStringList(cleared)}};
    if (cue) {
        message.insert(key("cueID"), cue->id);
        message.insert(key("slideIndex"), m_live->slideIndex());
        message.insert(key("cueTitle"), cue->title);
    }
    return message;
}

// Keeps the running order's own order. Its slideCount comes from the same function as the one in
// stateMessage(), so the two agree for the live cue.
QJsonObject RemoteServer::cuesMessage() const
{
    QJsonArray cues;
    for (const Cue &cue : m_engine->runningOrder().cues()) {
        cues.append(QJsonObject{{key("id"), cue.id},
                                {key("title"), cue.title},
                                {key("kind"), cueKindName(int(cue.kind))},
                                {key("slideCount"), playedSlideCount(cue)}});
    }
    return {{key("type"), key("cues")}, {key("cues"), cues}};
}

QJsonObject RemoteServer::cueMessage(const Cue &cue) const
{
    QJsonArray slides;
    // The index is the slide's position in cue.slides and is sent for each slide, also for the
    // kinds that get neither label nor preview below.
    for (int i = 0; i < cue.slides.size(); ++i) {
        const Slide &slide = cue.slides[i];
        QJsonObject entry{{key("index"), i}};
        switch (slide.kind) {
        case SlideKind::text:
            // A text slide without a section label has no "label" field at all, whereas a
            // scripture slide always carries its reference there, even an empty one.
            if (!slide.sectionLabel.isEmpty())
                entry.insert(key("label"), slide.sectionLabel);
            // Lines are joined with one space, so a slide of two lines reaches the phone as a
            // single line of preview text.
            entry.insert(key("preview"), slide.lines.join(QLatin1Char(' ')));
            break;
        case SlideKind::scripture:
            entry.insert(key("label"), slide.reference);
            entry.insert(key("preview"), slide.verses.join(QLatin1Char(' ')));
            break;
        case SlideKind::blank:
            entry.insert(key("label"), key("Blank"));
            break;
        default:
            break;
        }
        slides.append(entry);
    }
    return {{key("type"), key("cue")},
            {key("cueID"), cue.id},
            {key("title"), cue.title},
            {key("slides"), slides}};
}

QJsonObject RemoteServer::lowerThirdsMessage() const
{
    const LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
    QJsonArray items;
    for (const LowerThird &lowerThird : lowerThirds.lowerThirds()) {
        QJsonObject item{{key("id"), lowerThird.id}, {key("title"), lowerThird.title}};
        if (!lowerThird.subtitle.isEmpty())
            item.insert(key("subtitle"), lowerThird.subtitle);
        items.append(item);
    }
    QJsonObject message{{key("type"), key("lowerThirds")}, {key("items"), items}};
    const QString active = lowerThirds.showingId();
    // The showing id is sent only if the same model still holds a lower third with that id, so
    // activeID always points at one the phone can look up in the list.
    if (!active.isEmpty() && lowerThirds.find(active))
        message.insert(key("activeID"), active);
    return message;
}

QJsonObject RemoteServer::mediaStateMessage() const
{
    const Slide slide = m_live->displayedSlide();
    // Despite its name, screenRoleIncludes() returns true when the layer is hidden on that output.
    // A video therefore counts as live only while the audience can see the media layer; otherwise
    // playing and loop go out as false and both times as 0.
    const bool live = slide.kind == SlideKind::video
                      && !screenRoleIncludes(audienceRoleKey(), key("media"));
    QJsonObject message{
            {key("type"), key("mediaState")},
            {key("playing"), live && m_live->videoPlaying()},
            {key("positionSec"), live ? double(m_live->videoPositionMs()) / 1000.0 : 0.0},
            {key("durationSec"), live ? double(m_live->videoDurationMs()) / 1000.0 : 0.0},
            {key("loop"), live && slide.loops}};
    if (live) {
        for (const MediaAsset &asset : m_media->assets()) {
            // The slide knows its video only by source, so the library item is found by comparing
            // urls. The first match wins, and a video that is not in the library is sent without
            // itemID.
            if (asset.url == slide.source) {
                message.insert(key("itemID"), asset.id);
                break;
            }
        }
    }
    return message;
}

QJsonObject RemoteServer::screensMessage() const
{
    const ScreenModel &model = m_engine->lookModel().screenModel();
    QJsonArray screens;
    for (const Screen &screen : model.screens) {
        // Stands for any screen whose role is neither audience nor stage.
        QString role = key("output");
        if (screen.role == ScreenRole::audience)
            role = key("audience");
        else if (screen.role == ScreenRole::stage)
            role = key("stage");
        // A screen with no outputs assigned counts as enabled. With outputs, one that is not
        // disabled is enough: two outputs with one disabled give true, both disabled give false.
        bool enabled = screen.outputAssignments.isEmpty();
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            if (!isOutputDisabled(model, assignment.outputID)) {
                enabled = true;
                break;
            }
        }
        screens.append(QJsonObject{{key("id"), screen.id},
                                   {key("name"), screen.name},
                                   {key("role"), role},
                                   {key("enabled"), enabled}});
    }
    return {{key("type"), key("screens")}, {key("screens"), screens}};
}

QJsonObject RemoteServer::bibleVersionsMessage() const
{
    QJsonArray versions;
    // Flattens the versions of all languages into one list, language by language. The language
    // itself is not sent, and each built-in version is marked as not licensed.
    for (const BuiltInBibleLanguage &language : builtInBibleVersions()) {
        for (const BuiltInBibleVersion &version : language.versions) {
            versions.append(QJsonObject{{key("id"), version.id},
                                        {key("name"), version.name},
                                        {key("licensed"), false}});
        }
    }
    return {{key("type"), key("bibleVersions")}, {key("versions"), versions}};
}

QJsonObject RemoteServer::songJson(const LibraryEntry &song) const
{
    QJsonArray sections;
    for (const SongSection &section : song.sections) {
        sections.append(QJsonObject{{key("id"), section.id},
                                    {key("label"), section.label},
                                    {key("lines"), QJsonArray::fromStringList(section.lines)}});
    }
    // The sections and the order they are played in travel separately: "sections" follows the
    // stored list, "arrangement" is what playOrder() returns.
    QJsonObject json{{key("id"), song.id},
                     {key("title"), song.title},
                     {key("rev"), song.rev},
                     {key("sections"), sections},
                     {key("arrangement"), QJsonArray::fromStringList(song.playOrder())}};
    if (!song.artist.isEmpty())
        json.insert(key("artist"), song.artist);
    // Only songs with an entry in m_songUpdatedAt have a time; the others go out without the field
    // instead of with an invented one.
    const auto stamp = m_songUpdatedAt.constFind(song.id);
    if (stamp != m_songUpdatedAt.constEnd())
        json.insert(key("updatedAt"), *stamp);
    return json;
}

QJsonObject RemoteServer::songMessage(const LibraryEntry &song) const
{
    return {{key("type"), key("song")}, {key("song"), songJson(song)}};
}

QJsonObject RemoteServer::mediaLibraryMessage() const
{
    const QString base = baseUrl();
    QJsonArray items;
    for (const MediaAsset &asset : m_media->assets()) {
        QString type;
        switch (asset.kind) {
        case MediaAssetKind::photo: type = key("image"); break;
        case MediaAssetKind::video:
        case MediaAssetKind::motion: type = key("video"); break;
        case MediaAssetKind::audio: type = key("audio"); break;
        // Inside a switch, continue acts on the surrounding loop, so slide decks are left out of
        // the list altogether. Motion backgrounds are sent as ordinary video.
        case MediaAssetKind::slides: continue;
        }
        QJsonObject item{{key("id"), asset.id},
                         {key("name"), asset.name},
                         {key("mediaType"), type},
                         {key("thumbnailUrl"), mediaThumbnailUrl(base, asset.id)}};
        // A duration of 0 or less is treated as unknown and left out, as are empty tags.
        if (asset.durationSeconds > 0)
            item.insert(key("durationSec"), asset.durationSeconds);
        if (!asset.tags.isEmpty())
            item.insert(key("tags"), QJsonArray::fromStringList(asset.tags));
        items.append(item);
    }
    // The folder list is always present and always empty; all items stand side by side.
    return {{key("type"), key("mediaLibrary")}, {key("folders"), QJsonArray()},
            {key("items"), items}};
}

} // namespace qiv
