#include "import/songselectimport.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QUrl>

#include <optional>

namespace qiv {
namespace {

constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;

const QRegularExpression &firstMark()
{
    static const QRegularExpression re(QStringLiteral("CCLI\\s+Song\\s*(#|No\\.|Number)"),
                                       caseless);
    return re;
}

const QRegularExpression &secondMark()
{
    static const QRegularExpression re(QStringLiteral("SongSelect|CCLI\\s+Licen[cs]e"), caseless);
    return re;
}

const QRegularExpression &footerNoise()
{
    static const QRegularExpression re(
            QStringLiteral("SongSelect|CCLI\\s+Licen[cs]e|^Note:|All rights reserved|ccli\\.com"),
            caseless);
    return re;
}

// Older downloads give the authors after the copyright line, parted by " / " or " | ":
// "Edwin Othello Excell / John Newton / John P. Rees". A notice that runs over two lines
// holds a publisher's words or a year, never only names.
bool isAuthorList(const QString &line)
{
    static const QRegularExpression separator(QStringLiteral("\\s+[/|]\\s+"));
    const QStringList names = line.split(separator, Qt::SkipEmptyParts);
    if (names.size() < 2)
        return false;
    static const QRegularExpression word(QStringLiteral("^(?:\\p{Lu}[\\p{L}'.-]*|de|da|di|du|la|le|van|von|der|den|y)$"));
    static const QRegularExpression notice(
            QStringLiteral("\\b(?:music|publishing|songs|records|ministries|admin|ltd|inc|llc|"
                           "church|worship|entertainment|group)\\b"),
            QRegularExpression::CaseInsensitiveOption);
    if (notice.match(line).hasMatch())
        return false;
    for (const QString &name : names) {
        const QStringList words = name.simplified().split(u' ');
        if (words.size() > 5)
            return false;
        for (const QString &w : words) {
            if (!word.match(w).hasMatch())
                return false;
        }
    }
    return true;
}

void finishSection(LibraryEntry &entry, std::optional<SongSection> &open)
{
    if (open && !open->lines.isEmpty())
        entry.sections.append(*open);
    open.reset();
}

} // namespace

const QRegularExpression &SongSelectImport::sectionHeadingPattern()
{
    static const QRegularExpression re(
            QStringLiteral("^(verse|chorus|bridge|pre[- ]?chorus|prechorus|tag|vamp|outro|intro|"
                           "interlude|refrain|ending|v|b|c|ch|br|pc)(?:\\s+(\\d+))?\\s*$"),
            caseless);
    return re;
}

const QRegularExpression &SongSelectImport::ccliNumberPattern()
{
    static const QRegularExpression re(
            QStringLiteral("^\\s*CCLI\\s+Song\\s*(?:#|No\\.|Number)\\s*:?\\s*(\\d+)"), caseless);
    return re;
}

bool SongSelectImport::looksLikeSongSelect(const QString &text)
{
    return firstMark().match(text).hasMatch() && secondMark().match(text).hasMatch();
}

QString SongSelectImport::canonicalSectionLabel(const QString &word)
{
    static const QHash<QString, QString> labels{
            {QStringLiteral("verse"), QStringLiteral("Verse")},
            {QStringLiteral("v"), QStringLiteral("Verse")},
            {QStringLiteral("chorus"), QStringLiteral("Chorus")},
            {QStringLiteral("ch"), QStringLiteral("Chorus")},
            {QStringLiteral("c"), QStringLiteral("Chorus")},
            {QStringLiteral("refrain"), QStringLiteral("Chorus")},
            {QStringLiteral("bridge"), QStringLiteral("Bridge")},
            {QStringLiteral("br"), QStringLiteral("Bridge")},
            {QStringLiteral("b"), QStringLiteral("Bridge")},
            {QStringLiteral("pre chorus"), QStringLiteral("Pre-Chorus")},
            {QStringLiteral("prechorus"), QStringLiteral("Pre-Chorus")},
            {QStringLiteral("pc"), QStringLiteral("Pre-Chorus")},
            {QStringLiteral("tag"), QStringLiteral("Tag")},
            {QStringLiteral("vamp"), QStringLiteral("Tag")},
            {QStringLiteral("intro"), QStringLiteral("Intro")},
            {QStringLiteral("interlude"), QStringLiteral("Interlude")},
            {QStringLiteral("outro"), QStringLiteral("Outro")},
            {QStringLiteral("ending"), QStringLiteral("Outro")},
    };
    const QString key = word.toLower().replace(u'-', u' ');
    const auto it = labels.constFind(key);
    if (it != labels.constEnd())
        return *it;
    if (key.isEmpty())
        return key;
    return key.left(1).toUpper() + key.mid(1);
}

SongSelectResult SongSelectImport::parse(const QString &text)
{
    SongSelectResult result;
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalized.split(u'\n');

    qsizetype footerStart = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (ccliNumberPattern().match(lines.at(i)).hasMatch()) {
            footerStart = i;
            break;
        }
    }

    qsizetype bodyStart = 0;
    for (qsizetype i = 0; i < footerStart; ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (!sectionHeadingPattern().match(line).hasMatch()) {
            result.entry.title = line;
            bodyStart = i + 1;
        }
        break;
    }

    // Today's downloads put the authors on a line of their own just before the number line,
    // set apart from the last section by a blank line, or right under its last line (the
    // footer then goes on with the copyright); several authors are parted by " | ".
    qsizetype bodyEnd = footerStart;
    if (footerStart < lines.size()) {
        qsizetype last = footerStart - 1;
        while (last >= bodyStart && lines.at(last).trimmed().isEmpty())
            --last;
        qsizetype previous = last - 1;
        while (previous >= bodyStart && lines.at(previous).trimmed().isEmpty())
            --previous;
        const QString candidate = last >= bodyStart ? lines.at(last).trimmed() : QString();
        // The line above is a lyric line: the section keeps words.
        const bool afterLyric = previous >= bodyStart
                                && !sectionHeadingPattern().match(lines.at(previous).trimmed()).hasMatch();
        const auto copyrightFollows = [&] {
            for (qsizetype i = footerStart + 1; i < lines.size(); ++i) {
                const QString line = lines.at(i).trimmed();
                if (!line.isEmpty())
                    return line.startsWith(QChar(0x00A9)) || line.toLower().startsWith(u"copyright");
            }
            return false;
        };
        const bool setApart = afterLyric
                              && (previous < last - 1 || candidate.contains(QLatin1String(" | "))
                                  || (last == footerStart - 1 && copyrightFollows()));
        if (!candidate.isEmpty() && setApart
            && !sectionHeadingPattern().match(candidate).hasMatch()
            && !candidate.startsWith(QChar(0x00A9))
            && !candidate.toLower().startsWith(u"copyright")
            && !footerNoise().match(candidate).hasMatch()) {
            result.entry.artist = candidate;
            bodyEnd = last;
        }
    }

    for (qsizetype i = footerStart; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch number = ccliNumberPattern().match(line);
        if (number.hasMatch())
            result.entry.ccli = number.captured(1);
        else if (line.startsWith(QChar(0x00A9)) || line.toLower().startsWith(u"copyright"))
            result.copyrightLines.append(line);
        else if (footerNoise().match(line).hasMatch())
            continue;
        else if (result.entry.artist.isEmpty() && result.copyrightLines.isEmpty())
            result.entry.artist = line;
        else if (result.entry.artist.isEmpty() && isAuthorList(line))
            result.entry.artist = line;
        else if (!result.copyrightLines.isEmpty())
            result.copyrightLines.append(line);
    }

    std::optional<SongSection> open;
    for (qsizetype i = bodyStart; i < bodyEnd; ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch heading = sectionHeadingPattern().match(line);
        if (heading.hasMatch()) {
            finishSection(result.entry, open);
            SongSection section;
            section.label = canonicalSectionLabel(heading.captured(1));
            if (!heading.captured(2).isEmpty())
                section.label += QLatin1Char(' ') + heading.captured(2);
            open = section;
            continue;
        }
        if (!open) {
            SongSection section;
            section.label = QStringLiteral("Verse 1");
            open = section;
        }
        open->lines.append(line);
    }
    finishSection(result.entry, open);

    result.entry.copyright = result.copyrightLines.join(QLatin1Char(' '));
    if (!result.entry.sections.isEmpty()) {
        result.ok = true;
        if (result.entry.title.isEmpty())
            result.entry.title = QStringLiteral("Imported Song");
    } else {
        result.error = QCoreApplication::translate("qiv::SongSelectImport", "no lyrics in it");
    }
    return result;
}

QString songSelectOrigin()
{
    QString origin = QSettings().value(QStringLiteral("import/songSelectOrigin")).toString().trimmed();
    const QUrl url(origin);
    if (origin.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        origin = QStringLiteral("https://songselect.ccli.com");
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

QString songSelectSearchUrl(const QString &name)
{
    return songSelectOrigin() + QStringLiteral("/search/results?search=")
           + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString SongSelectImport::searchUrl(const QString &query)
{
    return songSelectSearchUrl(query);
}

} // namespace qiv
