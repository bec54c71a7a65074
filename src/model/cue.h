#pragma once

#include "model/ids.h"
#include "model/slide.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace qiv {

// What a cue is; stored as its number.
enum class CueKind : int {
    song = 0,
    scripture = 1,
    media = 2,
    announcement = 3,
    sermon = 4,
    custom = 5,
    presentation = 6,
    lowerThird = 7,
    prayer = 8,
    offering = 9,
    timer = 10,
};

// The role of an output lane a cue is meant for; stored as its number.
enum class OutputRole : int {
    audienceVisual = 0,
    stageConfidence = 1,
    streamGraphic = 2,
    utility = 3,
    audioTranslation = 4,
};

// How a song cue's lyrics are presented.
enum class LyricsRenderMode : int { slideCuts = 0, scroll = 1 };

// One stream action of a cue or scene group, in the order it runs.
enum class StreamAction : int { goLive = 0, endStream = 1, startRecording = 2, stopRecording = 3 };

// A named order of a cue's slides: positions in the cue's slide list.
struct CueArrangement
{
    QString id = newId();
    QString name;
    QList<qint32> order;

    friend bool operator==(const CueArrangement &, const CueArrangement &) = default;
};

// The cue's own transition while it is live.
struct CueTransition
{
    enum Style : qint32 { cut = 0, crossfade = 1 };
    qint32 style = crossfade;
    qint32 durationMs = 350;

    friend bool operator==(const CueTransition &, const CueTransition &) = default;
};

// Audio played when the cue goes live.
struct AudioTrigger
{
    QString mediaAssetID;
    QMap<QString, QString> translationChannels; // channel -> media asset id
    double fadeInSeconds = 0;
    double fadeOutSeconds = 0;
    bool loops = false;
    double gainDB = 0;
    bool ducksOnQuickScreen = true;

    friend bool operator==(const AudioTrigger &, const AudioTrigger &) = default;
};

// The video switcher action of a cue.
struct AtemTrigger
{
    qint32 programInput = 0; // 0: none
    qint32 macroSlot = -1; // -1: none

    friend bool operator==(const AtemTrigger &, const AtemTrigger &) = default;
};

// Stream actions a cue or scene group runs, and whether to ask first.
struct StreamTrigger
{
    QList<StreamAction> actions;
    bool confirm = false;

    // The JSON object of both cue forms and of scene groups: "actions" and "confirm".
    static QJsonObject toJson(const StreamTrigger &trigger);

    friend bool operator==(const StreamTrigger &, const StreamTrigger &) = default;
};

// One item of the running order.
struct Cue
{
    QString id = newId();
    QString title;
    CueKind kind = CueKind::custom;
    QList<Slide> slides;
    QString themeID;
    QString lookID;
    QString labelColor;
    LyricsRenderMode lyricsRenderMode = LyricsRenderMode::slideCuts;
    qint32 autoAdvanceSeconds = 0;
    qint32 plannedSeconds = 0;
    QString operatorNote;
    std::optional<AudioTrigger> audioTrigger;
    std::optional<AtemTrigger> atemTrigger;
    std::optional<CueTransition> transition;
    std::optional<StreamTrigger> streamTrigger;
    bool aiAssisted = false;
    QList<CueArrangement> arrangements;
    QString activeArrangementId;
    QString lowerThirdRef;
    std::optional<QList<OutputRole>> targetLanes; // absent and empty differ

    friend bool operator==(const Cue &, const Cue &) = default;
};

} // namespace qiv
