/*
 * Keeps the learned slide start times of songs in the application settings, one compact JSON
 * object per song. A cue is first turned into a song key, and the same key must then be used for
 * saving and loading.
 */
#include "detection/lyrics/learnedtimings.h"

#include "model/cue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace qiv {

namespace {

// Base64 of the UTF-8 bytes keeps blanks, accents and other scripts of a title out of the settings
// key.
QString settingsKey(const QString &key)
{
    return QStringLiteral("%1/%2").arg(QStringLiteral("songTimings"),
                                       QString::fromLatin1(key.toUtf8().toBase64()));
}

// Canonical decomposition, marks dropped, letters and digits lower-cased, every other
// character a word break, words joined by single blanks.
QString foldedName(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        // A mark is skipped without ending the word: "Réveille-nous!" folds to "reveille nous".
        if (c.isMark())
            continue;
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words.join(QLatin1Char(' '));
}

} // namespace

// Cues whose titles differ just in case, accents or punctuation share one key, and so one set of
// timings: "Amen" and "AMEN!" both give "t:amen".
QString learnedTimingSongKey(const Cue &cue)
{
    const QString folded = foldedName(cue.title);
    return folded.isEmpty() ? cue.id : QStringLiteral("t:") + folded;
}

LearnedTimings loadLearnedTimings(const QString &key)
{
    LearnedTimings timings;
    const QJsonObject object
            = QJsonDocument::fromJson(QSettings().value(settingsKey(key)).toString().toUtf8())
                      .object();
    for (const QJsonValue &start : object.value(QStringLiteral("starts")).toArray())
        timings.starts.append(start.toDouble());
    for (const QJsonValue &slide : object.value(QStringLiteral("slides")).toArray())
        timings.slides.append(slide.toInt());
    // After this step both lists can be read side by side by index.
    if (timings.slides.size() != timings.starts.size()) {
        timings.slides.clear();
        for (int i = 0; i < timings.starts.size(); ++i)
            timings.slides.append(i);
    }
    return timings;
}

// Replaces what was stored under the key. The lengths are not compared here; loading settles a
// mismatch.
void saveLearnedTimings(const QString &key, const LearnedTimings &timings)
{
    QJsonArray starts;
    for (const double start : timings.starts)
        starts.append(start);
    QJsonArray slides;
    for (const int slide : timings.slides)
        slides.append(slide);
    const QJsonObject object{{QStringLiteral("starts"), starts}, {QStringLiteral("slides"), slides}};
    QSettings().setValue(settingsKey(key),
                         QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

} // namespace qiv
