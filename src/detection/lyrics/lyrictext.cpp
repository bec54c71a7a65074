/*
 * Turns lyric text into words for comparison, at several strengths: lyricWords() strips accents
 * and simple endings, while the token functions only lower the case and split. On top of these sit
 * the filler list, the section label test, the word frequency table read from JSON, and
 * isHeardSongLine(), which compares a heard line with a slide through splitContentWords(). The
 * regular expressions and the filler set are built once, on first use, and shared from then on.
 */
#include "detection/lyrics/lyrictext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace qiv {

namespace {

const QRegularExpression &stageDirections()
{
    // Matches [..], (..) and *..*; an opening mark without its closing one matches nothing, so
    // that text stays.
    static const QRegularExpression re(QStringLiteral("\\[[^\\]]*\\]|\\([^)]*\\)|\\*[^*]*\\*"));
    return re;
}

const QRegularExpression &noteMarks()
{
    static const QRegularExpression re(QStringLiteral("[\\x{266A}\\x{266B}#]"));
    return re;
}

const QRegularExpression &nonWordRun()
{
    static const QRegularExpression re(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return re;
}

// Appends the finished word to out, if anything is left of it, and empties the buffer for the next
// one. Outer apostrophes go first, so a quoted 'grace' becomes grace while an inner one as in
// don't survives.
void flushLyricWord(QString &word, QStringList &out)
{
    if (word.isEmpty())
        return;
    qsizetype start = 0;
    while (start < word.size() && word.at(start) == QLatin1Char('\''))
        ++start;
    qsizetype end = word.size();
    while (end > start && word.at(end - 1) == QLatin1Char('\''))
        --end;
    QString w = word.mid(start, end - start);
    word.clear();
    // The possessive goes before the plural: "king's" gives "king" and "songs" gives "song". Words
    // of three letters or fewer and those ending in "ss" keep their s, so "his" and "bless" stay
    // whole.
    if (w.endsWith(QLatin1String("'s")))
        w.chop(2);
    if (w.size() > 3 && w.endsWith(QLatin1Char('s')) && !w.endsWith(QLatin1String("ss")))
        w.chop(1);
    if (!w.isEmpty())
        out.append(w);
}

} // namespace

QStringList lyricWords(const QString &text)
{
    QString s = text;
    // A space takes the place of the removed text, so the words on both sides do not fuse:
    // "holy(x2)lord" gives two words.
    s.replace(stageDirections(), QStringLiteral(" "));
    s.replace(noteMarks(), QStringLiteral(" "));
    // The curly apostrophe becomes the plain one, the only form the word loop and flushLyricWord()
    // recognise.
    s.replace(QChar(0x2019), QLatin1Char('\''));
    // Decomposition splits an accented letter into base letter and mark, and the loop below can
    // then drop the mark.
    s = s.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(s.size());
    for (const QChar c : std::as_const(s)) {
        if (!c.isMark())
            stripped.append(c);
    }
    stripped = stripped.toLower();

    QStringList out;
    QString word;
    word.reserve(stripped.size());
    for (qsizetype i = 0; i < stripped.size(); ++i) {
        const QChar c = stripped.at(i);
        // Letters outside the basic plane come as surrogate pairs.
        if (c.isHighSurrogate() && i + 1 < stripped.size() && stripped.at(i + 1).isLowSurrogate()) {
            const char32_t ucs = QChar::surrogateToUcs4(c, stripped.at(i + 1));
            if (QChar::isLetter(ucs)) {
                word.append(c);
                word.append(stripped.at(i + 1));
            } else {
                flushLyricWord(word, out);
            }
            // Skips the low surrogate, which was handled together with the high one.
            ++i;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('\''))
            word.append(c);
        else
            flushLyricWord(word, out);
    }
    // The last word has no separator after it, so it is flushed here.
    flushLyricWord(word, out);
    return out;
}

// Replaces each character that is neither letter nor number by a space and then splits, so "Don't
// stop" gives "don", "t" and "stop".
QStringList matchTokens(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t ucs = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isLetterOrNumber(ucs)) {
                const char32_t lower = QChar::toLower(ucs);
                s.append(QString::fromUcs4(&lower, 1));
            } else {
                s.append(QLatin1Char(' '));
            }
            ++i;
            continue;
        }
        s.append(c.isLetterOrNumber() ? c.toLower() : QLatin1Char(' '));
    }
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QSet<QString> contentWords(const QString &text)
{
    QSet<QString> out;
    for (const QString &t : matchTokens(text)) {
        // The size counts UTF-16 units, so a letter outside the basic plane counts as two.
        if (t.size() >= 3)
            out.insert(t);
    }
    return out;
}

QSet<QString> splitContentWords(const QString &text)
{
    QSet<QString> out;
    const QStringList parts = text.toLower().split(nonWordRun(), Qt::SkipEmptyParts);
    for (const QString &p : parts) {
        if (p.size() >= 3)
            out.insert(p);
    }
    return out;
}

const QSet<QString> &fillerWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char *w :
             {"yeah", "yea",   "yeh",   "oh",    "ooh",  "oo", "ohh",       "hey",
              "ah",   "aah",   "eh",    "hmm",   "mm",   "la", "na",        "whoa",
              "wo",   "uh",    "huh",   "c'mon", "come", "on", "everybody", "somebody",
              "say",  "gonna", "wanna", "gotta", "okay"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

bool isFillerWord(const QString &word)
{
    return fillerWords().contains(word);
}

// Strips opening brackets, then looks for a known prefix that ends at a word boundary: "[Chorus
// 2]" and "Tag" pass, "Tagline" does not.
bool isRepeatingSectionLabel(const QString &label)
{
    QString l = label.trimmed().toLower();
    while (!l.isEmpty()
           && (l.at(0) == QLatin1Char('[') || l.at(0) == QLatin1Char('(')
               || l.at(0) == QLatin1Char('{') || l.at(0) == QLatin1Char('<')))
        l.remove(0, 1);
    l = l.trimmed();
    static const char *const prefixes[]
            = {"pre-chorus", "pre chorus", "prechorus", "chorus", "refrain", "bridge", "tag"};
    for (const char *p : prefixes) {
        const QLatin1String prefix(p);
        if (!l.startsWith(prefix))
            continue;
        // The character after the prefix decides; a digit, blank or closing bracket is accepted, a
        // letter is not.
        return l.size() == prefix.size() || !l.at(prefix.size()).isLetter();
    }
    return false;
}

// Broken JSON or a root that is not an object yields an empty table, not an error.
WordFrequencyTable parseWordFrequency(const QByteArray &bytes)
{
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    WordFrequencyTable table;
    const QJsonValue songs = root.value(QLatin1String("songs"));
    const double songsNumber = songs.toDouble();
    // Just a whole number is taken over; a string or a fraction such as 2.5 leaves songs at 0.
    if (songs.isDouble() && songsNumber == double(qint32(songsNumber)))
        table.songs = qint32(songsNumber);
    table.averageWords = root.value(QLatin1String("averageWords")).toDouble(0.0);
    const QJsonObject df = root.value(QLatin1String("df")).toObject();
    table.df.reserve(df.size());
    for (auto it = df.begin(); it != df.end(); ++it) {
        const double n = it.value().toDouble();
        const bool integral = it.value().isDouble() && n == double(qint32(n));
        // A word whose value is not a whole number stays in the table with a count of 0.
        table.df.insert(it.key(), integral ? qint32(n) : 0);
    }
    return table;
}

WordFrequencyTable loadWordFrequency()
{
    QFile file(QStringLiteral(":/detection/worship-word-frequency.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseWordFrequency(file.readAll());
}

bool isHeardSongLine(const QString &heard, int slideIndex, double score, const Cue &cue)
{
    // The index is checked before the slide is read, so a caller may pass -1 or an index past the
    // end.
    if (score < 0.6 || slideIndex < 0 || slideIndex >= cue.slides.size())
        return false;
    const Slide &slide = cue.slides.at(slideIndex);
    if (slide.kind != SlideKind::text)
        return false;
    const QSet<QString> s = splitContentWords(slide.lines.join(QLatin1Char(' ')));
    const QSet<QString> h = splitContentWords(heard);
    for (const QString &w : h) {
        // One shared word is enough, but fillers do not count: "oh yeah" matches no slide, however
        // often the slide repeats it.
        if (!isFillerWord(w) && s.contains(w))
            return true;
    }
    return false;
}

} // namespace qiv
