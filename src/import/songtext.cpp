#include "import/songtext.h"

#include "model/cuedocumentjson.h"
#include "model/ids.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qiv {
namespace {

bool isTrimmedSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Chords out, runs of blanks folded, trimmed.
QString cleanLyricLine(const QString &line)
{
    QString out;
    out.reserve(line.size());
    bool inChord = false;
    bool lastWasBlank = false;
    for (const QChar c : line) {
        if (c == u'[') {
            inChord = true;
            continue;
        }
        if (c == u']') {
            inChord = false;
            continue;
        }
        if (inChord)
            continue;
        if (c == u' ' || c == u'\t') {
            if (!lastWasBlank)
                out.append(u' ');
            lastWasBlank = true;
            continue;
        }
        lastWasBlank = false;
        out.append(c);
    }
    return trimSpaces(out);
}

} // namespace

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString titleCaseWords(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lower = i > 0 && (text.at(i - 1).isLetter() || text.at(i - 1) == u'\'');
        out.append(lower ? c.toLower() : c.toUpper());
    }
    return out;
}

std::optional<ChordProDirective> parseChordProDirective(const QString &line)
{
    if (line.size() < 2 || !line.startsWith(u'{') || !line.endsWith(u'}'))
        return std::nullopt;
    const QString inside = trimSpaces(line.mid(1, line.size() - 2));
    QString name;
    std::optional<QString> value;
    const qsizetype colon = inside.indexOf(u':');
    if (colon >= 0) {
        name = trimSpaces(inside.left(colon)).toLower();
        value = trimSpaces(inside.mid(colon + 1));
    } else {
        name = inside.toLower();
    }

    ChordProDirective directive;
    if (name == QLatin1String("title") || name == QLatin1String("t")) {
        directive.kind = ChordProDirective::Title;
        directive.text = value.value_or(QString());
        return directive;
    }
    const auto startSection = [&](const QString &sectionName) {
        directive.kind = ChordProDirective::StartSection;
        directive.text = sectionName;
        if (value && !value->isEmpty())
            directive.label = *value;
        return directive;
    };
    if (name.startsWith(QLatin1String("start_of_")))
        return startSection(name.mid(9));
    if (name.startsWith(QLatin1String("sov")))
        return startSection(QStringLiteral("verse"));
    if (name.startsWith(QLatin1String("soc")))
        return startSection(QStringLiteral("chorus"));
    if (name.startsWith(QLatin1String("sob")))
        return startSection(QStringLiteral("bridge"));
    if (name.startsWith(QLatin1String("end_of_")) || name == QLatin1String("eov")
        || name == QLatin1String("eoc") || name == QLatin1String("eob")) {
        directive.kind = ChordProDirective::EndSection;
        return directive;
    }
    directive.kind = ChordProDirective::Other;
    return directive;
}

ParsedSongText parseChordProText(const QString &text)
{
    std::optional<QString> title;
    QStringList pending;
    std::optional<QString> label;
    QList<Slide> slides;

    const auto flush = [&] {
        QStringList lines;
        for (const QString &line : std::as_const(pending)) {
            const QString cleaned = cleanLyricLine(line);
            if (!cleaned.isEmpty())
                lines.append(cleaned);
        }
        if (!lines.isEmpty()) {
            Slide slide;
            slide.kind = SlideKind::text;
            slide.lines = lines;
            slide.sectionLabel = label.value_or(QString());
            slides.append(slide);
        }
        pending.clear();
        label.reset();
    };

    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !isLineBreak(text.at(i)))
            continue;
        const QString line = trimSpaces(text.mid(start, i - start));
        start = i + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (const std::optional<ChordProDirective> directive = parseChordProDirective(line)) {
            switch (directive->kind) {
            case ChordProDirective::Title:
                title = directive->text;
                break;
            case ChordProDirective::StartSection:
                flush();
                label = directive->label ? *directive->label : titleCaseWords(directive->text);
                break;
            case ChordProDirective::EndSection:
                flush();
                break;
            case ChordProDirective::Other:
                break;
            }
            continue;
        }
        pending.append(line);
    }
    flush();

    ParsedSongText result;
    result.title = title ? *title : QStringLiteral("Imported Song");
    if (slides.isEmpty()) {
        Slide blank;
        blank.kind = SlideKind::blank;
        slides.append(blank);
    }
    result.slides = slides;
    return result;
}

LibraryEntry songEntryFromSlides(const QString &title, const QList<Slide> &slides)
{
    QJsonArray slideArray;
    for (Slide slide : slides) {
        if (slide.id.isEmpty())
            slide.id = newId();
        slideArray.append(slideToDocumentJson(slide));
    }
    QJsonObject object;
    object.insert(QStringLiteral("id"), newId());
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("kind"), QStringLiteral("song"));
    object.insert(QStringLiteral("slides"), slideArray);

    LibraryEntry entry;
    if (!libraryEntryFromDocumentJson(object, entry))
        entry = LibraryEntry();
    entry.title = title;
    return entry;
}

} // namespace qiv
