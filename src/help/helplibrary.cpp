#include "help/helplibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace qiv {

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool sameStructure(const QList<HelpTocGroup> &a, const QList<HelpTocGroup> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).pages != b.at(i).pages)
            return false;
    }
    return true;
}

using help::foldForSearch;

const QRegularExpression &termSeparator()
{
    static const QRegularExpression separator(QStringLiteral("[\\s\\p{P}]+"));
    return separator;
}

// Scripts written without spaces between words: a run of them is searched as it stands.
bool isCjk(char32_t c)
{
    if (c >= 0x3000 && c <= 0x30FF) // CJK punctuation, kana, the prolonged sound mark
        return true;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// The terms of a folded query: split at white space and punctuation, and where a run of
// Chinese, Japanese or Korean meets other letters ("ndi設定" gives "ndi" and "設定").
QStringList queryTerms(const QString &folded)
{
    QStringList terms;
    for (const QString &piece : folded.split(termSeparator(), Qt::SkipEmptyParts)) {
        QString term;
        int kind = -1;
        for (const char32_t c : piece.toUcs4()) {
            const int cjk = isCjk(c) ? 1 : 0;
            if (kind >= 0 && cjk != kind && !term.isEmpty()) {
                terms.append(term);
                term.clear();
            }
            kind = cjk;
            term.append(QString::fromUcs4(&c, 1));
        }
        if (!term.isEmpty())
            terms.append(term);
    }
    return terms;
}

// The body as the reader sees it: without link targets and emphasis marks, table cells
// apart, so that a run of words found on the page is found in the text.
QString searchableBody(const QString &body)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression marks(QStringLiteral("\\*+|`+|~~"));
    QString text = body;
    text.replace(link, QStringLiteral("\\1"));
    text.replace(marks, QString());
    text.replace(u'|', u' ');
    return text;
}

} // namespace

const HelpPage *HelpLibrary::page(const QString &id) const
{
    const auto it = pages.constFind(id);
    return it == pages.constEnd() ? nullptr : &it.value();
}

QList<HelpPage> HelpLibrary::pagesInTocOrder() const
{
    QList<HelpPage> ordered;
    for (const HelpTocGroup &group : groups) {
        for (const QString &id : group.pages) {
            if (const HelpPage *p = page(id))
                ordered.append(*p);
        }
    }
    return ordered;
}

QList<HelpPage> HelpLibrary::search(const QString &query) const
{
    const QStringList terms = queryTerms(foldForSearch(query));
    if (terms.isEmpty())
        return {};

    struct Hit
    {
        int score;
        qsizetype position;
    };
    const QList<HelpPage> ordered = pagesInTocOrder();
    QList<Hit> hits;
    for (qsizetype position = 0; position < ordered.size(); ++position) {
        const HelpPage &p = ordered.at(position);
        const QString title = foldForSearch(p.title);
        const QString keywords = foldForSearch(p.keywords.join(QLatin1Char(' ')));
        const QString summary = foldForSearch(p.summary);
        const QString body = foldForSearch(searchableBody(p.body));
        int score = 0;
        bool all = true;
        for (const QString &term : terms) {
            const int termScore = (title.contains(term) ? 10 : 0)
                                  + (keywords.contains(term) ? 6 : 0)
                                  + (summary.contains(term) ? 3 : 0)
                                  + (body.contains(term) ? 1 : 0);
            if (termScore == 0) {
                all = false;
                break;
            }
            score += termScore;
        }
        if (all)
            hits.append({score, position});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        return a.score != b.score ? a.score > b.score : a.position < b.position;
    });
    QList<HelpPage> results;
    results.reserve(hits.size());
    for (const Hit &hit : hits)
        results.append(ordered.at(hit.position));
    return results;
}

HelpLibrary loadBuiltInHelp(const QString &language)
{
    return loadHelpLibrary(QStringLiteral(":/help"), language, true);
}

HelpLibrary loadHelpLibrary(const QString &root, const QString &language, bool windowsPlatform)
{
    HelpLibrary library;
    library.language = language;
    const QString english = QStringLiteral("en");

    QFile tocFile(root + QStringLiteral("/en/_toc.json"));
    if (!tocFile.open(QIODevice::ReadOnly))
        return library;
    QList<HelpTocGroup> toc = parseHelpToc(tocFile.readAll());

    const bool translated = language != english;
    if (translated) {
        QFile local(root + u'/' + language + QStringLiteral("/_toc.json"));
        if (local.open(QIODevice::ReadOnly)) {
            const QList<HelpTocGroup> localToc = parseHelpToc(local.readAll());
            if (sameStructure(toc, localToc)) {
                for (qsizetype i = 0; i < toc.size(); ++i) {
                    if (!localToc.at(i).title.isEmpty())
                        toc[i].title = localToc.at(i).title;
                }
            }
        }
    }

    for (const HelpTocGroup &group : std::as_const(toc)) {
        HelpTocGroup kept{group.title, {}};
        for (const QString &id : group.pages) {
            std::optional<HelpPage> page;
            if (translated)
                page = parseHelpPage(readText(root + u'/' + language + u'/' + id
                                              + QStringLiteral(".md")),
                                     language, windowsPlatform);
            if (!page)
                page = parseHelpPage(readText(root + QStringLiteral("/en/") + id
                                              + QStringLiteral(".md")),
                                     english, windowsPlatform);
            if (!page)
                continue;
            library.pages.insert(id, *page);
            kept.pages.append(id);
        }
        library.groups.append(kept);
    }
    return library;
}

QList<HelpTocGroup> parseHelpToc(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue groups = document.object().value(QStringLiteral("groups"));
    if (!groups.isArray())
        return {};
    QList<HelpTocGroup> toc;
    for (const QJsonValue &entry : groups.toArray()) {
        HelpTocGroup group;
        if (entry.isObject()) {
            const QJsonObject object = entry.toObject();
            group.title = object.value(QStringLiteral("title")).toString();
            for (const QJsonValue &id : object.value(QStringLiteral("pages")).toArray())
                group.pages.append(id.toString());
        }
        toc.append(group);
    }
    return toc;
}

std::optional<HelpPage> parseHelpPage(const QString &text, const QString &language,
                                      bool windowsPlatform)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    const QString fence = QStringLiteral("---");
    if (lines.isEmpty() || lines.first().trimmed() != fence)
        return std::nullopt;
    qsizetype closing = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == fence) {
            closing = i;
            break;
        }
    }
    if (closing < 0)
        return std::nullopt;

    QMap<QString, QString> fields;
    for (qsizetype i = 1; i < closing; ++i) {
        const QString &line = lines.at(i);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        fields.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }

    HelpPage page;
    page.id = fields.value(QStringLiteral("id"));
    page.title = fields.value(QStringLiteral("title"));
    if (page.id.isEmpty() || page.title.isEmpty())
        return std::nullopt;
    page.summary = fields.value(QStringLiteral("summary"));
    page.keywords = frontMatterList(fields, QStringLiteral("keywords"));
    page.related = frontMatterList(fields, QStringLiteral("related"));
    page.body = helpPlatformBlocks(lines.mid(closing + 1).join(QLatin1Char('\n')),
                                   windowsPlatform)
                        .trimmed();
    page.language = language;
    return page;
}

QStringList frontMatterList(const QMap<QString, QString> &fields, const QString &key)
{
    QStringList pieces;
    const auto it = fields.constFind(key);
    if (it == fields.constEnd())
        return pieces;
    for (const QString &piece : it.value().split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    return pieces;
}

QString helpPlatformBlocks(const QString &body, bool windowsPlatform)
{
    const QString platform = windowsPlatform ? QStringLiteral("windows") : QStringLiteral("mac");
    const QStringList lines = body.split(QLatin1Char('\n'));
    QStringList kept;
    QString block;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String(":::"))) {
            block = trimmed.mid(3).trimmed().toLower();
            continue;
        }
        if (block.isEmpty() || block == platform)
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace qiv

namespace qiv::help {

namespace {

// Marks that make a letter of its own rather than an accent: the kana voicing marks
// (ガ is not カ), Cyrillic й and Ukrainian ї. Other marks go (ё is searched as е).
bool marksALetter(QChar base, QChar mark)
{
    switch (mark.unicode()) {
    case 0x3099:
    case 0x309A:
        return true;
    case 0x0306:
        return base == QChar(0x0438) || base == QChar(0x0418);
    case 0x0308:
        return base == QChar(0x0456) || base == QChar(0x0406);
    default:
        return false;
    }
}

} // namespace

QString foldForSearch(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    QChar base;
    bool recompose = false;
    for (const QChar c : decomposed) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
            if (marksALetter(base, c)) {
                kept.append(c);
                recompose = true;
            }
            continue;
        case QChar::Other_Format: // direction marks, zero-width joiners, soft hyphens
            continue;
        default:
            break;
        }
        base = c;
        switch (c.unicode()) {
        case 0x0640: // Arabic tatweel only stretches a word
            continue;
        case 0x0649: // alef maksura is searched as yeh
            kept.append(QChar(0x064A));
            continue;
        case 0x00DF: // ß and ẞ as ss
        case 0x1E9E:
            kept.append(QLatin1String("ss"));
            continue;
        default:
            break;
        }
        if (c.unicode() >= 0x1100 && c.unicode() <= 0x11FF)
            recompose = true; // Hangul syllables come back whole
        kept.append(c);
    }
    if (recompose)
        kept = kept.normalized(QString::NormalizationForm_C);
    return kept.toCaseFolded();
}

} // namespace qiv::help
