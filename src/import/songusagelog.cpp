#include "import/songusagelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace qiv {

namespace {

QString jsonText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Quotes a field that needs it. A field that a spreadsheet would take for a formula gets a
// leading apostrophe, since titles come from imports and other computers.
QString csvField(const QString &value)
{
    QString field = value;
    if (!field.isEmpty()
        && (field.front() == u'=' || field.front() == u'+' || field.front() == u'-'
            || field.front() == u'@'))
        field.prepend(QLatin1Char('\''));
    // A carriage return ends a row for a spreadsheet as a line feed does.
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

} // namespace

SongUsageLog &SongUsageLog::instance()
{
    // Looked up each time: once the data folder is pointed elsewhere (a test's home), the log
    // is written there and not into the folder that was.
    static SongUsageLog log{QString()};
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + QStringLiteral("/song-usage.jsonl");
    if (log.m_path != path)
        log = SongUsageLog(path);
    return log;
}

SongUsageLog::SongUsageLog(QString path)
    : m_path(std::move(path))
{
}

QString SongUsageLog::songKey(const QString &title, const QString &ccliNumber)
{
    return ccliNumber.isEmpty() ? title.toLower() : ccliNumber;
}

void SongUsageLog::record(SongUsageLog &log, const QString &title, const QString &authors,
                          const QString &ccliNumber, const QDate &date)
{
    const QString day = date.toString(Qt::ISODate);
    if (day != log.m_loggedDate) {
        log.m_loggedDate = day;
        log.m_loggedKeys.clear();
        for (const SongUse &use : read(log.m_path)) {
            if (use.date == day)
                log.m_loggedKeys.insert(songKey(use.title, use.ccliNumber));
        }
    }
    const QString key = songKey(title, ccliNumber);
    if (log.m_loggedKeys.contains(key))
        return;
    log.m_loggedKeys.insert(key);

    QDir().mkpath(QFileInfo(log.m_path).absolutePath());
    QFile file(log.m_path);
    // Unbuffered: what a full disk refused is not written later, when the file closes.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return;
    QJsonObject line{{QStringLiteral("date"), day}, {QStringLiteral("title"), title}};
    if (!authors.isEmpty())
        line.insert(QStringLiteral("authors"), authors);
    if (!ccliNumber.isEmpty())
        line.insert(QStringLiteral("ccliNumber"), ccliNumber);
    QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // A line cut short (the program killed while writing it) must not swallow this one.
    char last = '\n';
    const qint64 before = file.size();
    if (before > 0 && file.seek(before - 1) && file.getChar(&last) && last != '\n')
        bytes.prepend('\n');
    // A full disk takes part of the line: it is cut back off, and the song is logged at its
    // next use instead.
    if (file.write(bytes) != bytes.size()) {
        qWarning("song usage: a line could not be written whole to %s; it was taken back",
                 qPrintable(log.m_path));
        file.resize(before);
        log.m_loggedKeys.remove(key);
    }
}

QList<SongUse> SongUsageLog::read(const QString &path)
{
    QList<SongUse> uses;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return uses;
    while (!file.atEnd()) {
        const QJsonObject object = QJsonDocument::fromJson(file.readLine()).object();
        if (object.isEmpty())
            continue;
        uses.append({jsonText(object, "date"), jsonText(object, "title"),
                     jsonText(object, "authors"), jsonText(object, "ccliNumber")});
    }
    return uses;
}

QString SongUsageLog::csvReport(const QList<SongUse> &uses)
{
    QList<const SongUse *> sorted;
    sorted.reserve(uses.size());
    for (const SongUse &use : uses)
        sorted.append(&use);
    std::sort(sorted.begin(), sorted.end(), [](const SongUse *a, const SongUse *b) {
        if (a->date != b->date)
            return a->date > b->date;
        return a->title > b->title;
    });

    QString text = QStringLiteral("Date,Title,Authors,CCLI Song Number\n");
    for (const SongUse *use : std::as_const(sorted)) {
        text += csvField(use->date) + u',' + csvField(use->title) + u',' + csvField(use->authors)
                + u',' + csvField(use->ccliNumber) + u'\n';
    }
    text += QStringLiteral("\nTitle,CCLI Song Number,Times Used\n");

    struct Tally
    {
        const SongUse *first;
        int count;
    };
    QHash<QString, qsizetype> index;
    QList<Tally> tallies;
    for (const SongUse &use : uses) {
        const QString key = songKey(use.title, use.ccliNumber);
        const auto it = index.constFind(key);
        if (it == index.cend()) {
            index.insert(key, tallies.size());
            tallies.append({&use, 1});
        } else {
            ++tallies[*it].count;
        }
    }
    std::stable_sort(tallies.begin(), tallies.end(),
                     [](const Tally &a, const Tally &b) { return a.count > b.count; });
    for (const Tally &tally : std::as_const(tallies)) {
        text += csvField(tally.first->title) + u',' + csvField(tally.first->ccliNumber) + u','
                + QString::number(tally.count) + u'\n';
    }
    return text;
}

} // namespace qiv
