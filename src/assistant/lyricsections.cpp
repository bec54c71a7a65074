/*
 * Splits pasted lyrics into labelled sections. parseLyricSections cuts the text into blocks at
 * blank lines and asks sectionHeading whether a block's first line is a heading. A block with a
 * heading takes that label, and one without is named Chorus if its text repeats, or else the next
 * numbered Verse. An empty string from sectionHeading means that the line is a lyric.
 */
#include "assistant/lyricsections.h"

#include "model/sectionlabels.h"

#include <QHash>
#include <QRegularExpression>

namespace qiv {

namespace {

// Lower-case heading word to its label.
const QHash<QString, QString> &canonicalSectionLabel()
{
    // Built once, on the first call. Keys must be lower case because the lookups lower-case their
    // text first.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const auto add = [&t](std::initializer_list<const char *> words, const char *label) {
            for (const char *word : words)
                t.insert(QString::fromLatin1(word), QString::fromLatin1(label));
        };
        add({"verse", "v"}, "Verse");
        add({"chorus", "ch", "c"}, "Chorus");
        add({"refrain", "ref"}, "Refrain");
        add({"bridge", "br", "b"}, "Bridge");
        add({"pre-chorus", "pre chorus", "prechorus", "pc"}, "Pre-Chorus");
        add({"post-chorus", "post chorus", "postchorus"}, "Post-Chorus");
        add({"hook", "h"}, "Hook");
        add({"pre-hook", "pre hook", "prehook"}, "Pre-Hook");
        add({"post-hook", "post hook", "posthook"}, "Post-Hook");
        add({"tag"}, "Tag");
        add({"intro"}, "Intro");
        add({"outro"}, "Outro");
        add({"ending"}, "Ending");
        add({"coda"}, "Coda");
        add({"interlude"}, "Interlude");
        add({"instrumental"}, "Instrumental");
        return t;
    }();
    return table;
}

// A null QChar means that the character opens no bracket; the caller tests for it before comparing
// the last character.
QChar closingBracket(QChar open)
{
    switch (open.unicode()) {
    case '[':
        return u']';
    case '(':
        return u')';
    case '{':
        return u'}';
    case '<':
        return u'>';
    default:
        return QChar();
    }
}

} // namespace

QString normaliseLineEnds(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QString sectionHeading(const QString &line)
{
    QString s = line.trimmed();
    if (s.size() > 2) {
        const QChar close = closingBracket(s.front());
        // Bracketed text skips the table and the length limit: "[Verse 2:]" gives "Verse 2" and
        // "[Guitar solo]" stays as it is. Brackets around blanks give an empty string, hence no
        // heading.
        if (!close.isNull() && s.back() == close) {
            QString inner = s.mid(1, s.size() - 2).trimmed();
            if (inner.endsWith(u':') || inner.endsWith(u'-') || inner.endsWith(QChar(0xFF1A)))
                inner.chop(1);
            return inner.trimmed(); // a bracketed heading is the label as typed
        }
    }
    if (s.endsWith(u':') || s.endsWith(QChar(0xFF1A)))
        s.chop(1);
    s = s.trimmed();
    // Drops a closing remark, so "Chorus (x2)" is looked up as "Chorus".
    static const QRegularExpression trailingParentheses(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    s.remove(trailingParentheses);
    s = s.trimmed();
    // More than 20 characters is taken for a line of lyrics.
    if (s.isEmpty() || s.size() > 20)
        return QString();
    const QHash<QString, QString> &table = canonicalSectionLabel();
    // The whole text is tried before its first word, since "pre chorus" is a key of its own but
    // "pre" is not.
    const auto whole = table.constFind(s.toLower());
    if (whole != table.cend())
        return whole.value();
    const qsizetype space = s.indexOf(u' ');
    const QString first = space < 0 ? s : s.left(space);
    const QString rest = space < 0 ? QString() : s.mid(space + 1).trimmed();
    const auto word = table.constFind(first.toLower());
    if (word == table.cend())
        return sectionLabelOfHeading(s);
    if (rest.isEmpty())
        return word.value();
    // A short single word after the heading word is kept as its number: "v 2" becomes "Verse 2". A
    // longer rest marks a lyric, so "Hook me up" is no heading.
    if (rest.size() <= 3 && !rest.contains(u' '))
        return word.value() + u' ' + rest;
    return QString();
}

QList<LyricSection> parseLyricSections(const QString &text)
{
    QList<QStringList> blocks;
    for (const QString &part : normaliseLineEnds(text).split(QStringLiteral("\n\n"))) {
        QStringList lines;
        for (const QString &line : part.split(u'\n'))
            lines.append(line.trimmed());
        // Three or more line ends in a row leave empty lines at a block's edge. They must go,
        // because the first line is tested as the heading and the joined lines are compared for
        // repeats.
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            blocks.append(lines);
    }

    // Counts blocks without a heading, ignoring case, before any is labelled, so the first copy of
    // a repeated block is already known as a chorus.
    QHash<QString, int> repeats;
    for (const QStringList &block : std::as_const(blocks)) {
        if (sectionHeading(block.first()).isEmpty())
            ++repeats[block.join(u'\n').toLower()];
    }

    QList<LyricSection> sections;
    int n = 1;
    for (const QStringList &block : std::as_const(blocks)) {
        const QString heading = sectionHeading(block.first());
        if (!heading.isEmpty()) {
            if (block.size() < 2)
                continue; // a heading alone names nothing
            const QStringList words = heading.split(u' ');
            if (words.size() == 2 && words.first() == QLatin1String("Verse")) {
                bool ok = false;
                const int v = words.last().toInt(&ok);
                // Numbering goes on after the highest verse number typed: after a heading "Verse
                // 3" the next unlabelled block is "Verse 4". A lower number does not move it back.
                if (ok && v + 1 > n)
                    n = v + 1;
            }
            sections.append({heading, block.mid(1)});
            continue;
        }
        // A chorus uses up no verse number. Blocks A, B, A, C become Chorus, Verse 1, Chorus,
        // Verse 2.
        if (repeats.value(block.join(u'\n').toLower()) >= 2) {
            sections.append({QStringLiteral("Chorus"), block});
        } else {
            sections.append({QStringLiteral("Verse %1").arg(n), block});
            ++n;
        }
    }
    return sections;
}

} // namespace qiv
