#include "import/scriptimport.h"

#include "model/responsivewait.h"

namespace qiv {

namespace {

const QSet<QString> &spokenNames()
{
    static const QSet<QString> names{
            QStringLiteral("said"), QStringLiteral("spoken"), QStringLiteral("original"),
            QStringLiteral("script"), QStringLiteral("line"), QStringLiteral("text"),
            QStringLiteral("source")};
    return names;
}

const QSet<QString> &shownNames()
{
    static const QSet<QString> names{
            QStringLiteral("shown"), QStringLiteral("surtitle"), QStringLiteral("surtitles"),
            QStringLiteral("translation"), QStringLiteral("subtitle"), QStringLiteral("caption"),
            QStringLiteral("target")};
    return names;
}

const QSet<QString> &speakerNames()
{
    static const QSet<QString> names{QStringLiteral("speaker"), QStringLiteral("character"),
                                     QStringLiteral("role"), QStringLiteral("name"),
                                     QStringLiteral("who")};
    return names;
}

QString cell(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).trimmed() : QString();
}

bool isSpeakerLabel(const QString &before)
{
    if (before.size() > 24 || before != before.toUpper())
        return false;
    for (const QChar c : before) {
        if (c.isLetter())
            return true;
    }
    return false;
}

} // namespace

ScriptFormat scriptFormatForSuffix(const QString &suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("csv"))
        return ScriptFormat::Csv;
    if (lower == QLatin1String("tsv") || lower == QLatin1String("tab"))
        return ScriptFormat::Tsv;
    return ScriptFormat::Paragraphs;
}

QList<ScriptLine> parseScript(QString text, ScriptFormat format)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    while (text.endsWith(QChar(0xFEFF)))
        text.chop(1);
    switch (format) {
    case ScriptFormat::Csv:
        return scriptLinesFromRows(parseDelimitedRows(text, QLatin1Char(',')));
    case ScriptFormat::Tsv:
        return scriptLinesFromRows(parseDelimitedRows(text, QLatin1Char('\t')));
    case ScriptFormat::Paragraphs:
        break;
    }
    return scriptLinesFromParagraphs(text);
}

QList<ScriptLine> parseScriptResponsively(const QString &text, ScriptFormat format)
{
    QList<ScriptLine> lines;
    waitResponsively("qiv-script", [&] { lines = parseScript(text, format); });
    return lines;
}

QList<QStringList> parseDelimitedRows(const QString &input, QChar delimiter)
{
    const QString text = input + QLatin1Char('\n');
    QList<QStringList> rows;
    QStringList row;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == u'"' && current.isEmpty()) {
            quoted = true;
        } else if (c == delimiter) {
            row.append(current);
            current.clear();
        } else if (c == u'\n') {
            row.append(current);
            current.clear();
            rows.append(row);
            row.clear();
        } else {
            current += c;
        }
    }
    return rows;
}

int findColumn(const QStringList &header, const QSet<QString> &names)
{
    for (int i = 0; i < header.size(); ++i) {
        if (names.contains(header.at(i)))
            return i;
    }
    return -1;
}

QList<ScriptLine> scriptLinesFromRows(const QList<QStringList> &allRows)
{
    QList<QStringList> rows;
    for (const QStringList &row : allRows) {
        const bool blank = std::all_of(row.cbegin(), row.cend(),
                                       [](const QString &c) { return c.trimmed().isEmpty(); });
        if (!blank)
            rows.append(row);
    }
    if (rows.isEmpty())
        return {};

    QStringList header;
    for (const QString &c : rows.first())
        header.append(c.trimmed().toLower());
    int spoken = findColumn(header, spokenNames());
    int shown = findColumn(header, shownNames());
    int speaker = -1;
    qsizetype first = 0;
    if (spoken < 0 && shown < 0) {
        qsizetype widest = 0;
        for (const QStringList &row : std::as_const(rows))
            widest = std::max(widest, row.size());
        if (widest >= 3) {
            speaker = 0;
            spoken = 1;
            shown = 2;
        } else {
            spoken = 0;
            shown = 1;
        }
    } else {
        first = 1;
        if (spoken < 0)
            spoken = 0;
        speaker = findColumn(header, speakerNames());
    }

    QList<ScriptLine> lines;
    for (qsizetype r = first; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        const QString spokenCell = cell(row, spoken);
        const QString shownCell = cell(row, shown);
        const QString spokenText = collapseLines(spokenCell);
        if (spokenText.isEmpty() && shownCell.isEmpty())
            continue;
        ScriptLine line;
        const QString speakerCell = cell(row, speaker);
        if (!speakerCell.isEmpty())
            line.speaker = speakerCell;
        line.spoken = spokenText;
        line.shown = shownCell.isEmpty() ? shownTextOf(spokenCell) : shownCell;
        lines.append(line);
    }
    return lines;
}

QList<ScriptLine> scriptLinesFromParagraphs(const QString &text)
{
    QList<ScriptLine> lines;
    QStringList paragraph;
    const auto endParagraph = [&] {
        const QString joined = paragraph.join(QLatin1Char('\n')).trimmed();
        paragraph.clear();
        if (joined.isEmpty())
            return;
        ScriptLine line;
        const qsizetype bar = joined.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            line.spoken = collapseLines(joined.left(bar));
            line.shown = joined.mid(bar + 1).trimmed();
        } else {
            line.spoken = collapseLines(joined);
            line.shown = shownTextOf(joined);
        }
        lines.append(line);
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            endParagraph();
        else
            paragraph.append(line);
    }
    endParagraph();
    return lines;
}

QString collapseLines(const QString &text)
{
    QStringList pieces;
    for (const QString &piece : text.split(QLatin1Char('\n'))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    return pieces.join(QLatin1Char(' '));
}

QString shownTextOf(const QString &input)
{
    // Bracketed directions go in one pass: each "[" up to the first "]" after it, until a
    // "[" has no "]" after it.
    QString text;
    text.reserve(input.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = input.indexOf(QLatin1Char('['), from);
        const qsizetype close = open < 0 ? -1 : input.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            text += QStringView(input).mid(from);
            break;
        }
        text += QStringView(input).mid(from, open - from);
        from = close + 1;
    }
    QStringList kept;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 1 && isSpeakerLabel(line.left(colon)))
            line = line.mid(colon + 1).trimmed();
        if (!line.isEmpty())
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

Cue scriptCue(const QList<ScriptLine> &lines, const QString &title)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::presentation;
    for (const ScriptLine &line : lines) {
        QStringList shown;
        for (const QString &piece : line.shown.split(QLatin1Char('\n'))) {
            const QString trimmed = piece.trimmed();
            if (!trimmed.isEmpty())
                shown.append(trimmed);
        }
        Slide slide = Slide::fromLines(shown, QString());
        slide.notes = line.speaker ? line.speaker->toUpper() + QStringLiteral(": ") + line.spoken
                                   : line.spoken;
        cue.slides.append(slide);
    }
    return cue;
}

} // namespace qiv
