#include "detection/lyrics/learnedtimings.h"

#include "detection/lyrics/songtitles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace qiv {

QString learnedTimingSongKey(const Cue &cue)
{
    const QString folded = foldedName(cue.title);
    return folded.isEmpty() ? cue.id : QStringLiteral("t:") + folded;
}

QString learnedTimingSettingsKey(const QString &songKey)
{
    return QStringLiteral("songTimings/%1").arg(QString::fromLatin1(songKey.toUtf8().toBase64()));
}

LearnedTimings loadLearnedTimings(const QString &songKey)
{
    LearnedTimings timings;
    const QByteArray bytes = QSettings().value(learnedTimingSettingsKey(songKey)).toByteArray();
    if (bytes.isEmpty())
        return timings;
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (const QJsonValue &v : object.value(QStringLiteral("starts")).toArray())
        timings.starts << v.toDouble(0);
    for (const QJsonValue &v : object.value(QStringLiteral("slides")).toArray())
        timings.slides << v.toInt(0);
    if (timings.slides.size() != timings.starts.size()) {
        timings.slides.clear();
        for (int i = 0; i < timings.starts.size(); ++i)
            timings.slides << i;
    }
    return timings;
}

void saveLearnedTimings(const QString &songKey, const LearnedTimings &timings)
{
    QJsonArray starts, slides;
    for (double s : timings.starts)
        starts.append(s);
    for (int s : timings.slides)
        slides.append(s);
    const QJsonObject object{{QStringLiteral("starts"), starts}, {QStringLiteral("slides"), slides}};
    QSettings().setValue(learnedTimingSettingsKey(songKey), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void removeLearnedTimings(const QString &songKey)
{
    QSettings().remove(learnedTimingSettingsKey(songKey));
}

int slideAtTime(const LearnedTimings &timings, double seconds)
{
    int current = -1;
    for (int i = 0; i < timings.starts.size(); ++i) {
        if (seconds + 0.05 < timings.starts.at(i))
            break;
        current = i;
    }
    if (current < 0)
        return -1;
    return current < timings.slides.size() ? timings.slides.at(current) : current;
}

} // namespace qiv
