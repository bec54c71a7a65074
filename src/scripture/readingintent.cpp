#include "scripture/readingintent.h"

#include "scripture/spokentext.h"

#include <QRegularExpression>

#include <algorithm>

namespace qiv {

namespace {

// The normalised previous line and line, joined by a space; the line alone when the previous
// one is empty.
QString joinedIntentText(const QString &normalisedLine, const QString &previousLine)
{
    const QString before = normalizeIntentText(previousLine);
    return before.isEmpty() ? normalisedLine : before + QLatin1Char(' ') + normalisedLine;
}

} // namespace

const QStringList &announcePhrases()
{
    static const QStringList phrases{
            QStringLiteral("turn with me to"), QStringLiteral("turn with me"),
            QStringLiteral("turn to"), QStringLiteral("turn in your bible"),
            QStringLiteral("open your bible"), QStringLiteral("open your bibles"),
            QStringLiteral("open to"), QStringLiteral("open up to"),
            QStringLiteral("go with me to"), QStringLiteral("go to"),
            QStringLiteral("look with me at"), QStringLiteral("look at"),
            QStringLiteral("our text today is"), QStringLiteral("our text is"),
            QStringLiteral("todays text is"), QStringLiteral("the word of god says"),
            QStringLiteral("the bible says"), QStringLiteral("scripture says"),
            QStringLiteral("lets read"), QStringLiteral("let us read"),
            QStringLiteral("we read in"), QStringLiteral("reading from"),
            QStringLiteral("found in"), QStringLiteral("if you have your bible"),
            QStringLiteral("follow along"), QStringLiteral("abran sus biblias"),
            QStringLiteral("abre tu biblia"), QStringLiteral("vamos a leer"),
            QStringLiteral("leamos"), QStringLiteral("en el libro de"),
            QStringLiteral("la palabra de dios dice"), QStringLiteral("la biblia dice"),
            QStringLiteral("nuestro texto de hoy"), QStringLiteral("vayan conmigo a"),
            QStringLiteral("ouvrez vos bibles"), QStringLiteral("ouvrez votre bible"),
            QStringLiteral("lisons"), QStringLiteral("allons lire"),
            QStringLiteral("dans le livre de"), QStringLiteral("la parole de dieu dit"),
            QStringLiteral("la bible dit"), QStringLiteral("notre texte aujourdhui"),
            QStringLiteral("abram suas biblias"), QStringLiteral("abra sua biblia"),
            QStringLiteral("vamos ler"), QStringLiteral("leiamos"),
            QStringLiteral("no livro de"), QStringLiteral("a palavra de deus diz"),
            QStringLiteral("a biblia diz"), QStringLiteral("nosso texto de hoje"),
            QStringLiteral("schlagt auf"), QStringLiteral("lasst uns lesen"),
            QStringLiteral("die bibel sagt"), QStringLiteral("im buch")};
    return phrases;
}

const QStringList &quotePhrases()
{
    static const QStringList phrases{
            QStringLiteral("it reads"),       QStringLiteral("and i quote"),
            QStringLiteral("it says"),        QStringLiteral("which says"),
            QStringLiteral("listen to this"), QStringLiteral("hear the word"),
            QStringLiteral("this is what it says"), QStringLiteral("verse says"),
            QStringLiteral("dice asi"),       QStringLiteral("que dice"),
            QStringLiteral("escuchen"),       QStringLiteral("il est ecrit"),
            QStringLiteral("qui dit"),        QStringLiteral("ecoutez"),
            QStringLiteral("esta escrito"),   QStringLiteral("que diz"),
            QStringLiteral("oucam")};
    return phrases;
}

const QStringList &passingMentionPhrases()
{
    static const QStringList phrases{
            QStringLiteral("favourite verse"),    QStringLiteral("favorite verse"),
            QStringLiteral("favourite scripture"), QStringLiteral("favorite scripture"),
            QStringLiteral("reminds me of"),      QStringLiteral("sounds like"),
            QStringLiteral("as we said"),         QStringLiteral("we talked about"),
            QStringLiteral("last week"),          QStringLiteral("next week"),
            QStringLiteral("i memorised"),        QStringLiteral("i memorized"),
            QStringLiteral("you all know"),       QStringLiteral("everybody knows"),
            QStringLiteral("we all know"),        QStringLiteral("versiculo favorito"),
            QStringLiteral("me recuerda a"),      QStringLiteral("la semana pasada"),
            QStringLiteral("verset prefere"),     QStringLiteral("me rappelle"),
            QStringLiteral("la semaine derniere"), QStringLiteral("me lembra"),
            QStringLiteral("semana passada")};
    return phrases;
}

QString normalizeIntentText(const QString &text)
{
    static const QRegularExpression notWordOrSpace(QStringLiteral("[^\\p{L}\\p{N}\\s]"));
    QString s = text.toLower().normalized(QString::NormalizationForm_D);
    s.remove(notWordOrSpace);
    return s.simplified();
}

double readingIntentScore(const QString &line, const QString &previousLine)
{
    static const QRegularExpression readingVerb(QStringLiteral(
            "\\b(turn|open|read|look|go|schlagt|abran|abra|ouvrez|leamos|vamos)\\b"));
    const QString current = normalizeIntentText(line);
    if (current.isEmpty())
        return 0.0;
    const QString joined = joinedIntentText(current, previousLine);
    double score = 0.0;
    if (containsAnyPhrase(joined, announcePhrases()))
        score = 1.0;
    else if (containsAnyPhrase(joined, quotePhrases()))
        score = 0.6;
    else if (readingVerb.match(current).hasMatch())
        score = 0.5;
    if (containsAnyPhrase(joined, passingMentionPhrases()))
        score -= 0.6;
    return std::clamp(score, 0.0, 1.0);
}

bool isPassingMention(const QString &line, const QString &previousLine)
{
    const QString current = normalizeIntentText(line);
    if (current.isEmpty())
        return false;
    return containsAnyPhrase(joinedIntentText(current, previousLine), passingMentionPhrases());
}

} // namespace qiv
