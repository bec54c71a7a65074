/*
 * Formats a session's transcript lines and chapter markers as readable text and as caption cues,
 * and writes the two transcript forms to disk. The transcript functions sort copies by time, so
 * the session passed in stays unchanged. Exporting builds both texts first, then opens, writes and
 * flushes one file after the other and returns the paths that went through. No state is kept
 * between calls.
 */
#include "recording/sermonexports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString clockLabel(double seconds)
{
    // Rounded before the split into units, so that a carry reaches the minutes and hours: 59.6
    // becomes 60 and reads "1:00", 3599.7 becomes 3600 and reads "1:00:00".
    const qint64 s = static_cast<qint64>(std::round(seconds));
    if (s < 3600)
        return QStringLiteral("%1:%2").arg((s % 3600) / 60).arg(twoDigits(s % 60));
    return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(twoDigits((s % 3600) / 60), twoDigits(s % 60));
}

QString captionTimestamp(double seconds, QChar separator)
{
    const double x = seconds < 0 ? 0.0 : seconds;
    // Whole milliseconds, with a hair of slack so 12.345 does not read as 12.344.
    const qint64 total = static_cast<qint64>(std::floor(x * 1000.0 + 1e-6));
    // Both parts come from the same whole number of milliseconds, so they cannot disagree: 3661.5
    // s gives total 3661500, w 3661 and millis 500, which reads "01:01:01", the separator, "500".
    const qint64 w = total / 1000;
    const qint64 millis = total % 1000;
    return QStringLiteral("%1:%2:%3%4%5")
            .arg(twoDigits(w / 3600), twoDigits((w % 3600) / 60), twoDigits(w % 60))
            .arg(separator)
            .arg(millis, 3, 10, QLatin1Char('0'));
}

QList<SermonTranscriptLine> sortedTranscript(const SermonSession &session)
{
    QList<SermonTranscriptLine> lines = session.transcript;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SermonTranscriptLine &a, const SermonTranscriptLine &b) {
                         return a.timestamp < b.timestamp;
                     });
    return lines;
}

QString transcriptText(const SermonSession &session)
{
    // The merge below walks markers and lines once, side by side, so both have to be in time order
    // or headings would land in the wrong place.
    QList<SermonChapterMarker> markers = session.chapterMarkers;
    std::stable_sort(markers.begin(), markers.end(),
                     [](const SermonChapterMarker &a, const SermonChapterMarker &b) {
                         return a.timestamp < b.timestamp;
                     });
    QString text = session.title + QLatin1Char('\n');
    text += QStringLiteral("Recorded: ") + session.startedAt.toUTC().toString(Qt::ISODate)
            + QLatin1Char('\n');
    text += QString(32, QChar(0x2014)) + QStringLiteral("\n\n");
    qsizetype next = 0;
    for (const SermonTranscriptLine &line : sortedTranscript(session)) {
        // Puts out each heading that is due by this line; a marker with the line's own time goes
        // above it. Markers at 0 and 60 with lines at 5 and 70 give heading, line, heading, line.
        for (; next < markers.size() && markers.at(next).timestamp <= line.timestamp; ++next)
            text += QStringLiteral("\n## [%1] %2\n\n")
                            .arg(clockLabel(markers.at(next).timestamp), markers.at(next).label);
        // Both values go into a single arg() call, which fills the places in one pass: a "%1"
        // within the spoken text stays as it is.
        text += QStringLiteral("[%1] %2\n").arg(clockLabel(line.timestamp), line.text);
    }
    // Markers later than the last line, or all of them when there are no lines, still get their
    // heading.
    for (; next < markers.size(); ++next)
        text += QStringLiteral("\n## [%1] %2\n")
                        .arg(clockLabel(markers.at(next).timestamp), markers.at(next).label);
    return text;
}

QString transcriptSrt(const SermonSession &session)
{
    const QList<SermonTranscriptLine> lines = sortedTranscript(session);
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double t = lines.at(i).timestamp;
        // A cue lasts until the next line starts but at most 6 seconds, and the last one 4
        // seconds. For t = 10, a next line at 12 ends it at 12 and a next line at 30 ends it at
        // 16.
        double end = i + 1 < lines.size() ? std::min(t + 6.0, lines.at(i + 1).timestamp) : t + 4.0;
        // Keeps each cue up for at least a second, even past the start of the next: lines at 10
        // and 10.3 end the first cue at 11.
        end = std::max(end, t + 1.0);
        text += QString::number(i + 1) + QLatin1Char('\n');
        text += captionTimestamp(t, QLatin1Char(',')) + QStringLiteral(" --> ")
                + captionTimestamp(end, QLatin1Char(',')) + QLatin1Char('\n');
        text += lines.at(i).text + QStringLiteral("\n\n");
    }
    return text;
}

QStringList exportTranscriptFiles(const SermonSession &session)
{
    QStringList written;
    // Without lines no file is created, not even for a session that has chapter markers.
    if (session.transcript.isEmpty())
        return written;
    const QFileInfo audio(session.audioPath);
    const QString base = audio.absolutePath() + QLatin1Char('/') + audio.completeBaseName();
    const std::pair<const char *, QString> files[] = {{"txt", transcriptText(session)},
                                                      {"srt", transcriptSrt(session)}};
    for (const auto &[suffix, content] : files) {
        const QString path = base + QLatin1Char('.') + QLatin1String(suffix);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        // The result of write() counts bytes, so it is compared with the UTF-8 size and not with
        // the number of characters in the text.
        const QByteArray bytes = content.toUtf8();
        // A file the disk could not take is not reported as written.
        if (file.write(bytes) != bytes.size() || !file.flush())
            continue;
        written.append(path);
    }
    return written;
}

QString chapterCaptions(const QList<SermonChapterMarker> &markers, bool webVtt)
{
    QString text = webVtt ? QStringLiteral("WEBVTT\n\n") : QString();
    const QChar separator = webVtt ? QLatin1Char('.') : QLatin1Char(',');
    int k = 1;
    for (const SermonChapterMarker &marker : markers) {
        const double start = marker.timestamp < 0 ? 0.0 : marker.timestamp;
        // The 4 seconds count from the unclamped time, and the end never falls before the start: a
        // marker at -1 runs from 0 to 3, one at -10 from 0 to 0.
        const double end = std::max(marker.timestamp + 4.0, start);
        if (!webVtt)
            text += QString::number(k) + QLatin1Char('\n');
        text += captionTimestamp(start, separator) + QStringLiteral(" --> ")
                + captionTimestamp(end, separator) + QLatin1Char('\n');
        text += QStringLiteral("[%1]").arg(marker.label) + QStringLiteral("\n\n");
        ++k;
    }
    return text;
}

} // namespace qiv
