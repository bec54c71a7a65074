/*
 * Converts a session to and from its JSON object. Writing leaves out an unset end time and an
 * empty language; reading insists on id, title, file URL and start time and fills in defaults for
 * the rest. Times pass through one pair of helpers that settle on UTC, and the audio path is
 * stored as a file URL. Neither direction touches the disk, which is left to the caller.
 */
#include "recording/sermonsession.h"

#include <QJsonArray>
#include <QUrl>

namespace qiv {

namespace {

// A missing key or a value of another type reads as empty, so one odd field does not cost the
// whole session.
QString stringOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

double numberOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Numbers written as strings are not converted: "12.5" in quotes reads as 0.
    return value.isDouble() ? value.toDouble() : 0.0;
}

} // namespace

QString sessionTimeText(const QDateTime &time)
{
    // Fractions of a second are dropped, so a start at 10:00:00.750 reads back as 10:00:00 and a
    // reloaded session need not equal the one in memory.
    return time.toUTC().toString(Qt::ISODate);
}

std::optional<QDateTime> parseSessionTime(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    // An offset in the text is applied here: "10:00:00+02:00" becomes 08:00:00 UTC. A text without
    // an offset or "Z" is taken as local time first.
    return time.toUTC();
}

QJsonObject SermonSession::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), id);
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("startedAt"), sessionTimeText(startedAt));
    // The key is missing while a session is running, so a file without it belongs to one that has
    // not been stopped.
    if (endedAt)
        object.insert(QStringLiteral("endedAt"), sessionTimeText(*endedAt));
    object.insert(QStringLiteral("fileURL"), QUrl::fromLocalFile(audioPath).toString());
    if (!languageCode.isEmpty())
        object.insert(QStringLiteral("languageCode"), languageCode);
    object.insert(QStringLiteral("hasAudio"), hasAudio);
    QJsonArray markers;
    for (const SermonChapterMarker &marker : chapterMarkers)
        markers.append(QJsonObject{{QStringLiteral("id"), marker.id},
                                   {QStringLiteral("timestamp"), marker.timestamp},
                                   {QStringLiteral("label"), marker.label},
                                   {QStringLiteral("kind"), marker.kind}});
    object.insert(QStringLiteral("chapterMarkers"), markers);
    QJsonArray lines;
    for (const SermonTranscriptLine &line : transcript)
        lines.append(QJsonObject{{QStringLiteral("id"), line.id},
                                 {QStringLiteral("timestamp"), line.timestamp},
                                 {QStringLiteral("text"), line.text},
                                 {QStringLiteral("confidence"), line.confidence}});
    object.insert(QStringLiteral("transcript"), lines);
    return object;
}

std::optional<SermonSession> SermonSession::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue fileUrl = object.value(QStringLiteral("fileURL"));
    const std::optional<QDateTime> startedAt = parseSessionTime(object.value(QStringLiteral("startedAt")));
    // These four are required; a file lacking one of them, or with an unreadable start time, is no
    // session at all.
    if (!id.isString() || !title.isString() || !fileUrl.isString() || !startedAt)
        return std::nullopt;

    SermonSession session;
    session.id = id.toString();
    session.title = title.toString();
    session.startedAt = *startedAt;
    // A missing or unreadable end time leaves endedAt empty and does not reject the session.
    session.endedAt = parseSessionTime(object.value(QStringLiteral("endedAt")));
    const QString url = fileUrl.toString();
    const QUrl parsed(url);
    // A value without the file scheme, such as a plain path, is taken as it stands.
    session.audioPath = parsed.isLocalFile() ? parsed.toLocalFile() : url;
    session.languageCode = stringOf(object, "languageCode");
    const QJsonValue hasAudio = object.value(QStringLiteral("hasAudio"));
    // Files without the key count as having audio, like the default of the struct.
    session.hasAudio = hasAudio.isBool() ? hasAudio.toBool() : true;

    // A missing key or a value that is not an array gives no markers. An entry that is not an
    // object still adds one, with time 0 and empty texts.
    for (const QJsonValue &value : object.value(QStringLiteral("chapterMarkers")).toArray()) {
        const QJsonObject marker = value.toObject();
        const QJsonValue kind = marker.value(QStringLiteral("kind"));
        // The order of the values has to match the order of the fields in SermonChapterMarker, as
        // this is aggregate initialization: id, timestamp, label, kind.
        session.chapterMarkers.append({stringOf(marker, "id"), numberOf(marker, "timestamp"),
                                       stringOf(marker, "label"),
                                       kind.isString() ? kind.toString() : QStringLiteral("cueChange")});
    }
    for (const QJsonValue &value : object.value(QStringLiteral("transcript")).toArray()) {
        const QJsonObject line = value.toObject();
        session.transcript.append({stringOf(line, "id"), numberOf(line, "timestamp"),
                                   stringOf(line, "text"), numberOf(line, "confidence")});
    }
    return session;
}

std::optional<double> SermonSession::duration() const
{
    if (!endedAt)
        return std::nullopt;
    // Exact to the millisecond in memory but in whole seconds after a reload: a session from
    // 10:00:00.900 to 10:00:02.100 lasts 1.2, and 2 once read back from its file.
    return static_cast<double>(startedAt.msecsTo(*endedAt)) / 1000.0;
}

} // namespace qiv
