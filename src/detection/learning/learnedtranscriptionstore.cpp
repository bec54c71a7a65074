/*
 * Holds the taught lines in a list and writes the whole list as JSON after each change. The
 * constructor reads the file once; add, remove and clear then work on the list, save it while they
 * hold the mutex, and call onChanged once the mutex is free. A file that the constructor could not
 * read blocks saving until it has been set aside. Parsing and serializing are free functions that
 * touch no store state.
 */
#include "detection/learning/learnedtranscriptionstore.h"

#include "detection/learning/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qiv {

namespace {

// Cuts the milliseconds without rounding, so 12:30:05.900 becomes 12:30:05. The file format has no
// fraction either, so a time captured by add reads back equal.
QDateTime wholeSecondsUtc(const QDateTime &time)
{
    QDateTime utc = time.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc;
}

// The shared words are measured against the smaller set, so a short line wholly contained in a
// longer one is a duplicate. Six shared of seven give 0.857 and pass; five of six give 0.833 and
// do not. A line without comparable words never counts as a duplicate.
bool nearDuplicate(const QSet<QString> &a, const QSet<QString> &b)
{
    const qsizetype smaller = std::min(a.size(), b.size());
    if (smaller == 0)
        return false;
    qsizetype shared = 0;
    for (const QString &word : a)
        shared += b.contains(word) ? 1 : 0;
    return double(shared) / double(smaller) >= 0.85;
}

QSet<QString> wordSet(const QString &text)
{
    const QStringList words = learnedTextWords(text);
    return QSet<QString>(words.begin(), words.end());
}

} // namespace

QStringList learnedTextWords(const QString &text)
{
    const QString lower = text.toLower();
    QStringList words;
    QString run;
    auto flush = [&] {
        if (run.size() >= 3)
            words.append(run);
        run.clear();
    };
    for (const QChar c : lower) {
        if (c.isLetterOrNumber())
            run.append(c);
        else
            flush();
    }
    // A word that reaches the end of the text has no separator after it, so it is taken here.
    flush();
    return words;
}

LearnedTranscriptionStore::LearnedTranscriptionStore(const QString &dataFolder)
{
    if (dataFolder.isEmpty())
        return;
    QDir().mkpath(dataFolder);
    m_path = QDir(dataFolder).filePath(QStringLiteral("LearnedTranscriptions.json"));
    // A link whose target is gone does not "exist", yet it occupies the path. It goes on to the
    // open below, which fails and marks the file damaged.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_damaged = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    // An empty file is damaged too, since it does not parse to an array. A bad entry inside a
    // valid array is not damage; parsing just leaves it out.
    m_damaged = file.error() != QFileDevice::NoError || !QJsonDocument::fromJson(bytes).isArray();
    if (!m_damaged)
        m_entries = parseLearnedTranscriptions(bytes);
}

QList<LearnedTranscription> LearnedTranscriptionStore::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

bool LearnedTranscriptionStore::add(const QString &cueID, int slideIndex,
                                    const QString &sectionLabel, const QString &text,
                                    double confidence, const QDateTime &capturedAt)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    {
        std::lock_guard lock(m_mutex);
        const QSet<QString> words = wordSet(trimmed);
        for (const LearnedTranscription &entry : std::as_const(m_entries)) {
            // The same words may be taught again for another cue or another slide.
            if (entry.cueID == cueID && entry.slideIndex == slideIndex
                && nearDuplicate(words, wordSet(entry.text)))
                return false;
        }
        LearnedTranscription made;
        made.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        made.cueID = cueID;
        made.slideIndex = slideIndex;
        made.sectionLabel = sectionLabel;
        made.text = trimmed;
        made.confidence = confidence;
        made.capturedAt = wholeSecondsUtc(capturedAt);
        m_entries.append(made);
        save();
    }
    // The lock ended with the block above. std::mutex is not recursive, so a listener that calls
    // entries() would deadlock if it were still held.
    if (onChanged)
        onChanged();
    return true;
}

void LearnedTranscriptionStore::remove(const QString &id)
{
    {
        std::lock_guard lock(m_mutex);
        const qsizetype removed = m_entries.removeIf(
                [&](const LearnedTranscription &entry) { return entry.id == id; });
        // An unknown id changes nothing, so it causes neither a write nor a callback.
        if (removed == 0)
            return;
        save();
    }
    if (onChanged)
        onChanged();
}

void LearnedTranscriptionStore::clear()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_entries.isEmpty())
            return;
        m_entries.clear();
        save();
    }
    if (onChanged)
        onChanged();
}

// Takes no lock itself: the caller must already hold m_mutex, since the list and the damaged flag
// are both used here.
void LearnedTranscriptionStore::save()
{
    if (m_path.isEmpty())
        return;
    // A file that could not be read may still hold the operator's lines.
    if (m_damaged) {
        // If the file cannot be moved, nothing is written and the flag stays set, so the next
        // change tries again. Until then the new lines live in memory only.
        if (!setDamagedFileAside(m_path, QDateTime::currentDateTimeUtc(), "learned transcriptions"))
            return;
        m_damaged = false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(serializeLearnedTranscriptions(m_entries));
    file.commit();
}

QByteArray serializeLearnedTranscriptions(const QList<LearnedTranscription> &list)
{
    QJsonArray array;
    for (const LearnedTranscription &entry : list) {
        QJsonObject object;
        object.insert(QStringLiteral("capturedAt"),
                      wholeSecondsUtc(entry.capturedAt).toString(Qt::ISODate));
        object.insert(QStringLiteral("confidence"), entry.confidence);
        object.insert(QStringLiteral("cueID"), entry.cueID);
        object.insert(QStringLiteral("id"), entry.id);
        // An empty label is left out; when read back, the missing key gives an empty string again.
        if (!entry.sectionLabel.isEmpty())
            object.insert(QStringLiteral("sectionLabel"), entry.sectionLabel);
        object.insert(QStringLiteral("slideIndex"), entry.slideIndex);
        object.insert(QStringLiteral("text"), entry.text);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QList<LearnedTranscription> parseLearnedTranscriptions(const QByteArray &bytes)
{
    QList<LearnedTranscription> list;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return list;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        LearnedTranscription entry;
        entry.id = object.value(QStringLiteral("id")).toString();
        entry.cueID = object.value(QStringLiteral("cueID")).toString();
        entry.text = object.value(QStringLiteral("text")).toString();
        const QJsonValue slide = object.value(QStringLiteral("slideIndex"));
        const QJsonValue confidence = object.value(QStringLiteral("confidence"));
        if (entry.id.isEmpty() || entry.cueID.isEmpty() || entry.text.isEmpty()
            || !slide.isDouble() || !confidence.isDouble())
            continue;
        const double slideNumber = slide.toDouble();
        // A fraction, a negative number or one beyond int becomes slide 0: 2.0 gives 2, but 2.5
        // and -1 give 0. The range is checked before the cast because converting a double that
        // does not fit an int is undefined.
        entry.slideIndex = (std::floor(slideNumber) == slideNumber && slideNumber >= 0
                            && slideNumber <= std::numeric_limits<int>::max())
                ? int(slideNumber)
                : 0;
        entry.confidence = confidence.toDouble();
        // An out-of-range confidence such as 1.2 falls back to the default instead of costing the
        // entry.
        if (!(entry.confidence >= 0.0 && entry.confidence <= 1.0))
            entry.confidence = 0.9;
        entry.sectionLabel = object.value(QStringLiteral("sectionLabel")).toString();
        const QString at = object.value(QStringLiteral("capturedAt")).toString();
        QDateTime time = QDateTime::fromString(at, Qt::ISODateWithMs);
        if (!time.isValid())
            time = QDateTime::fromString(at, Qt::ISODate);
        // An entry without a readable time is dropped, unlike one with a bad slide number or
        // confidence.
        if (!time.isValid())
            continue;
        entry.capturedAt = time.toUTC();
        list.append(entry);
    }
    return list;
}

} // namespace qiv
