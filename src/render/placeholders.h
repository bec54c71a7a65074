#pragma once

// Helpers that fill the double-brace placeholders of theme object texts.

#include "model/slide.h"
#include "model/theme.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

using SlideFields = QMap<QString, QString>;

// "title", "subtitle", "quote", "attribution", "points", "body", "when", "caption".
const QStringList &structuredFieldNames();
// The order in which a field is chosen to receive the slide's plain text.
const QStringList &primaryFieldPriority();

// The lines a presentation slide shows for its fields.
QStringList fieldDisplayLines(const SlideFields &fields);
// The slide's fields while its lines are still exactly those the fields give.
std::optional<SlideFields> syncedFields(const Slide &slide);
// The field that takes the slide's plain text, or empty.
QString primaryTextField(const QStringList &texts, const std::optional<SlideFields> &fields);
// A statistic line as (value, label).
QPair<QString, QString> splitStatLine(const QString &line);
// Reference and translation joined by "  ·  ", each only when not empty.
QString referenceLine(const Slide &slide);
// Lines of any line-break style, trimmed, empty ones dropped.
QStringList splitNonEmptyLines(const QString &text);
// The texts of the text objects, in list order.
QStringList textObjectTexts(const QList<ThemeObject> &objects);

} // namespace qiv
