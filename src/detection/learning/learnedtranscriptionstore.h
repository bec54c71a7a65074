#pragma once

// Lines the operator taught detection for a slide ("LearnedTranscriptions.json" in the
// detection data folder).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace qiv {

// One captured line.
struct LearnedTranscription
{
    QString id; // upper-case UUID without braces
    QString cueID;
    int slideIndex = 0;
    QString sectionLabel;
    QString text; // trimmed
    double confidence = 0.9;
    QDateTime capturedAt; // UTC, whole seconds
};

// The captured lines, in capture order. Every operation takes the store's mutex for its whole
// work, the save included, so it may be called from any thread.
class LearnedTranscriptionStore
{
public:
    // An empty folder keeps the store in memory only. A file that cannot be read is moved
    // aside as "<name>.damaged-<UTC time>" before the first save.
    explicit LearnedTranscriptionStore(const QString &dataFolder);

    QList<LearnedTranscription> entries() const;
    // False when the text is empty after trimming or nearly repeats a line of the same cue
    // and slide.
    bool add(const QString &cueID, int slideIndex, const QString &sectionLabel,
             const QString &text, double confidence, const QDateTime &capturedAt);
    void remove(const QString &id);
    void clear();

    QString filePath() const { return m_path; }

    // Called after a change, outside the mutex, on the thread that made it.
    std::function<void()> onChanged;

private:
    void save();

    QString m_path;
    bool m_damaged = false; // the file could not be read and is still in place
    mutable std::mutex m_mutex;
    QList<LearnedTranscription> m_entries;
};

QList<LearnedTranscription> parseLearnedTranscriptions(const QByteArray &bytes);
QByteArray serializeLearnedTranscriptions(const QList<LearnedTranscription> &list);
// The words of at least three characters that the duplicate test compares, lower-cased.
QStringList learnedTextWords(const QString &text);

} // namespace qiv
