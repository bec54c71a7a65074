#pragma once

#include "model/cue.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// One line of a surtitle script: what is said on stage and what the audience is shown.
struct ScriptLine
{
    std::optional<QString> speaker;
    QString spoken; // on one line
    QString shown; // may hold several lines
};

enum class ScriptFormat : int { Csv = 0, Tsv = 1, Paragraphs = 2 };

// "csv" → Csv, "tsv" or "tab" → Tsv, anything else → Paragraphs.
ScriptFormat scriptFormatForSuffix(const QString &suffix);
// The lines of a script; bad input gives fewer or no lines.
QList<ScriptLine> parseScript(QString text, ScriptFormat format);
// parseScript on a worker thread ("qiv-script") while the caller keeps handling timers,
// painting and queued calls.
QList<ScriptLine> parseScriptResponsively(const QString &text, ScriptFormat format);

// Rows of a comma- or tab-separated text with double-quoted cells; a text ending inside
// quotes loses its last row.
QList<QStringList> parseDelimitedRows(const QString &text, QChar delimiter);
QList<ScriptLine> scriptLinesFromRows(const QList<QStringList> &rows);
QList<ScriptLine> scriptLinesFromParagraphs(const QString &text);
// The non-empty trimmed lines joined with single spaces.
QString collapseLines(const QString &text);
// The text without bracketed directions and capitalised speaker labels.
QString shownTextOf(const QString &text);
// Index of the first header cell that is one of names; -1 when none is.
int findColumn(const QStringList &header, const QSet<QString> &names);

// A presentation cue: one slide per line showing the shown text, the spoken line in its notes.
Cue scriptCue(const QList<ScriptLine> &lines, const QString &title);

} // namespace qiv
