#include "speech/ngramwriter.h"

#include "scripture/biblereference.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QRegularExpression>

#include <cmath>

namespace qiv {

QStringList languageModelWords(const QString &text)
{
    QStringList words;
    QString word;
    auto flush = [&] {
        while (word.startsWith(QLatin1Char('\'')))
            word.remove(0, 1);
        while (word.endsWith(QLatin1Char('\'')))
            word.chop(1);
        if (!word.isEmpty())
            words.append(word);
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetter())
            word.append(c.toLower());
        else if ((c == QLatin1Char('\'') || c == QChar(0x2019)) && !word.isEmpty())
            word.append(QLatin1Char('\''));
        else
            flush();
    }
    flush();
    return words;
}

QString spokenEnglishNumber(int value)
{
    static const char *const ones[] = {"",        "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char *const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (value <= 0 || value > 999)
        return {};
    QStringList parts;
    if (value >= 100) {
        parts << QLatin1String(ones[value / 100]) << QStringLiteral("hundred");
        value %= 100;
    }
    if (value >= 20) {
        parts << QLatin1String(tens[value / 10]);
        value %= 10;
    }
    if (value > 0)
        parts << QLatin1String(ones[value]);
    return parts.join(QLatin1Char(' '));
}

bool endsOpen(const QStringList &words)
{
    static const QSet<QString> joining = {
            "a",    "an",   "and",   "at",    "book",    "chapter", "chapters", "first", "for",
            "from", "his",  "in",    "is",    "my",      "of",      "on",       "our",   "psalm",
            "psalms", "second", "the", "third", "through", "to",   "unto",     "verse", "verses",
            "with", "your"};
    static const QSet<QString> units = {
            "one",     "two",      "three",   "four",     "five",      "six",      "seven",
            "eight",   "nine",     "ten",     "eleven",   "twelve",    "thirteen", "fourteen",
            "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
    static const QSet<QString> larger = {"twenty", "thirty", "forty",  "fifty",  "sixty",
                                         "seventy", "eighty", "ninety", "hundred"};
    static const QSet<QString> books = [] {
        QSet<QString> names;
        for (const QString &book : canonicalBookNames()) {
            const QStringList spoken = languageModelWords(book);
            if (!spoken.isEmpty())
                names.insert(spoken.last());
        }
        return names;
    }();
    if (words.isEmpty())
        return false;
    const QString &last = words.last();
    if (joining.contains(last) || larger.contains(last) || books.contains(last))
        return true;
    if (!units.contains(last))
        return false;
    qsizetype before = words.size() - 1;
    while (before > 0
           && (units.contains(words.at(before - 1)) || larger.contains(words.at(before - 1))))
        --before;
    if (before == 0)
        return false;
    const QString &named = words.at(before - 1);
    return named == QLatin1String("chapter") || books.contains(named);
}

QStringList spokenReferenceSentences()
{
    QStringList sentences;
    const QHash<QString, int> &chapters = bookChapterCounts();
    for (const QString &book : canonicalBookNames()) {
        const QString name = languageModelWords(book).join(QLatin1Char(' '));
        sentences << name << QStringLiteral("the book of ") + name;
        // How a book is brought in: "our reading is from …", "turn to …", "Paul writes in …".
        for (const char *before : {"from ", "to ", "in "}) {
            sentences << QLatin1String(before) + name;
            if (book == QLatin1String("Psalms"))
                sentences << QLatin1String(before) + QStringLiteral("psalm");
        }
        const int count = chapters.value(book, 1);
        for (int chapter = 1; chapter <= count; ++chapter) {
            const QString number = spokenEnglishNumber(chapter);
            sentences << name + QLatin1Char(' ') + number
                      << name + QStringLiteral(" chapter ") + number;
            // One psalm is named in the singular: "Psalm twenty three".
            if (book == QLatin1String("Psalms"))
                sentences << QStringLiteral("psalm ") + number;
        }
    }
    for (int chapter = 1; chapter <= 150; ++chapter) {
        for (int verse = 1; verse <= 40; verse += chapter % 3 + 1)
            sentences << QStringLiteral("chapter %1 verse %2")
                                 .arg(spokenEnglishNumber(chapter), spokenEnglishNumber(verse))
                      << QStringLiteral("%1 %2").arg(spokenEnglishNumber(chapter),
                                                     spokenEnglishNumber(verse));
    }
    for (int verse = 1; verse <= 176; ++verse)
        sentences << QStringLiteral("verse ") + spokenEnglishNumber(verse)
                  << QStringLiteral("verses %1 to %2")
                             .arg(spokenEnglishNumber(verse), spokenEnglishNumber(verse + 1));
    return sentences;
}

QByteArray writeArpaBigramModel(const QStringList &sentences, double discount)
{
    static const QString start = QStringLiteral("<s>");
    static const QString end = QStringLiteral("</s>");
    QMap<QString, qint64> unigrams;
    QMap<QString, QMap<QString, qint64>> bigrams;
    qint64 total = 0;
    for (const QString &sentence : sentences) {
        const QStringList words = languageModelWords(sentence);
        if (words.isEmpty())
            continue;
        QString previous = start;
        ++unigrams[start];
        for (const QString &word : words) {
            ++unigrams[word];
            ++bigrams[previous][word];
            ++total;
            previous = word;
        }
        ++unigrams[end];
        ++bigrams[previous][end];
        ++total;
    }
    if (total == 0)
        return {};

    // Unigrams: relative frequencies over the words that can be predicted (not <s>).
    const qint64 predicted = total;
    QHash<QString, double> unigramProb;
    for (auto it = unigrams.cbegin(); it != unigrams.cend(); ++it) {
        if (it.key() != start)
            unigramProb.insert(it.key(), double(it.value()) / double(predicted));
    }

    qint64 bigramCount = 0;
    for (const auto &followers : std::as_const(bigrams))
        bigramCount += followers.size();

    QByteArray out;
    out += "\\data\\\n";
    out += "ngram 1=" + QByteArray::number(unigrams.size()) + "\n";
    out += "ngram 2=" + QByteArray::number(bigramCount) + "\n\n";
    out += "\\1-grams:\n";
    auto log10f = [](double p) { return QByteArray::number(std::log10(p), 'f', 6); };
    for (auto it = unigrams.cbegin(); it != unigrams.cend(); ++it) {
        const QString &word = it.key();
        const QByteArray prob = word == start ? QByteArray("-99.000000") : log10f(unigramProb[word]);
        QByteArray line = prob + ' ' + word.toUtf8();
        const auto followers = bigrams.constFind(word);
        if (followers != bigrams.cend()) {
            // Backoff weight: the mass left by discounting, spread over the unseen followers.
            qint64 seen = 0;
            double seenUnigramMass = 0;
            for (auto f = followers->cbegin(); f != followers->cend(); ++f) {
                seen += f.value();
                seenUnigramMass += unigramProb.value(f.key());
            }
            const double left = discount * double(followers->size()) / double(seen);
            const double rest = std::max(1e-9, 1.0 - seenUnigramMass);
            line += ' ' + log10f(std::max(1e-9, left / rest));
        }
        out += line + '\n';
    }
    out += "\n\\2-grams:\n";
    for (auto it = bigrams.cbegin(); it != bigrams.cend(); ++it) {
        qint64 seen = 0;
        for (const qint64 count : it.value())
            seen += count;
        for (auto f = it->cbegin(); f != it->cend(); ++f) {
            const double p = (double(f.value()) - discount) / double(seen);
            out += log10f(std::max(p, 1e-9)) + ' ' + it.key().toUtf8() + ' ' + f.key().toUtf8()
                    + '\n';
        }
    }
    out += "\n\\end\\\n";
    return out;
}

} // namespace qiv
