#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// A change of the live cue during a sermon session; seconds since the session began.
struct SermonChapterMarker
{
    QString id;
    double timestamp = 0;
    QString label;
    QString kind;

    bool operator==(const SermonChapterMarker &) const = default;
};

// A final transcript line heard during a sermon session; seconds since the session began.
struct SermonTranscriptLine
{
    QString id;
    double timestamp = 0;
    QString text;
    double confidence = 0;

    bool operator==(const SermonTranscriptLine &) const = default;
};

// One recorded sermon: its markers, transcript lines and (optional) WAV file. Its JSON form is
// the "<id>.json" file beside the audio path.
struct SermonSession
{
    QString id;
    QString title;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    QString audioPath;
    QList<SermonChapterMarker> chapterMarkers;
    QString languageCode;
    QList<SermonTranscriptLine> transcript;
    bool hasAudio = true;

    QJsonObject toJson() const;
    static std::optional<SermonSession> fromJson(const QJsonObject &object);
    std::optional<double> duration() const;

    bool operator==(const SermonSession &) const = default;
};

// An ISO 8601 date-time string, with milliseconds or without.
std::optional<QDateTime> parseSessionTime(const QJsonValue &value);

// The "startedAt" form: UTC to the second with a trailing "Z".
QString sessionTimeText(const QDateTime &time);

} // namespace qiv
