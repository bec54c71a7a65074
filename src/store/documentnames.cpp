/*
 * Recognises document files by suffix and builds file names for new ones. A title first goes
 * through safeFileName, which makes it legal, and then, where nothing may be overwritten, through
 * uniqueMediaFileName, which makes it free in one folder. The free name is not reserved, so it
 * holds only until something else takes it.
 */
#include "store/documentnames.h"

#include "model/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace qiv {

namespace {

constexpr int maxTitleGraphemes = 120;

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

bool replaced(QChar c)
{
    switch (c.unicode()) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '<':
    case '>':
    case '|':
    case '"':
    case 0x0085:
    // These two are separators, not control characters, so the category test below would miss
    // them.
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return c.category() == QChar::Other_Control;
    }
}

bool trimmed(QChar c)
{
    return c.isSpace() || c == QLatin1Char('.');
}

bool taken(const QString &folder, const QString &name)
{
    const QFileInfo info(QDir(folder).filePath(name));
    // exists() follows links and is false for a dangling one, so the link itself is tested too.
    return info.exists() || info.isSymLink();
}

} // namespace

bool isSongDocumentFile(const QString &path)
{
    return isSongDocumentSuffix(suffixOf(path));
}

bool isPlaylistDocumentFile(const QString &path)
{
    return suffixOf(path) == QString(playlistDocumentSuffix).toLower();
}

bool isThemeDocumentFile(const QString &path)
{
    return suffixOf(path) == QString(themeDocumentSuffix).toLower();
}

QString safeFileName(const QString &title, const QString &suffix)
{
    QString name = title;
    for (QChar &c : name) {
        if (replaced(c))
            c = QLatin1Char('-');
    }
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && trimmed(name.at(from)))
        ++from;
    while (to > from && trimmed(name.at(to - 1)))
        --to;
    name = name.mid(from, to - from);
    if (name.isEmpty()) {
        name = QStringLiteral("Untitled");
    } else {
        // Counting graphemes rather than QChars keeps the cut from splitting a surrogate pair or a
        // letter from its combining marks.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
        int count = 0;
        while (graphemes.toNextBoundary() > 0) {
            if (++count == maxTitleGraphemes) {
                name.truncate(graphemes.position());
                break;
            }
        }
    }
    static const QRegularExpression reserved(
            QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
            QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored, so "con" becomes "con-" but "Console" stays.
    if (reserved.match(name).hasMatch())
        name += QLatin1Char('-');
    return name + QLatin1Char('.') + suffix;
}

QString uniqueMediaFileName(const QString &name, const QString &folder)
{
    if (!taken(folder, name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts a hidden name, not a suffix: ".qiv" becomes ".qiv 2", while
    // "a.qiv" becomes "a 2.qiv".
    const bool hasSuffix = dot >= 1;
    const QString base = hasSuffix ? name.left(dot) : name;
    const QString suffix = hasSuffix ? name.mid(dot + 1) : QString();
    for (qint64 n = 2;; ++n) {
        const QString number = QString::number(n);
        // The multi-argument arg() fills all places in one pass, so a "%1" within the base is left
        // alone.
        const QString candidate = hasSuffix ? QStringLiteral("%1 %2.%3").arg(base, number, suffix)
                                            : QStringLiteral("%1 %2").arg(base, number);
        if (!taken(folder, candidate))
            return candidate;
    }
}

} // namespace qiv
