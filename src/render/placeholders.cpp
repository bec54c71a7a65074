#include "render/placeholders.h"

#include <QRegularExpression>

namespace qiv {

using namespace Qt::StringLiterals;

const QStringList &structuredFieldNames()
{
    static const QStringList names{u"title"_s,  u"subtitle"_s, u"quote"_s, u"attribution"_s,
                                   u"points"_s, u"body"_s,     u"when"_s,  u"caption"_s};
    return names;
}

const QStringList &primaryFieldPriority()
{
    static const QStringList names{u"points"_s, u"quote"_s,    u"caption"_s, u"title"_s,
                                   u"body"_s,   u"subtitle"_s, u"when"_s,    u"attribution"_s};
    return names;
}

QStringList splitNonEmptyLines(const QString &text)
{
    QString normalized = text;
    normalized.replace("\r\n"_L1, "\n"_L1);
    normalized.replace(u'\r', u'\n');
    QStringList lines;
    for (const QString &piece : normalized.split(u'\n')) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

QStringList fieldDisplayLines(const SlideFields &fields)
{
    QStringList lines;
    for (const QString &name : structuredFieldNames()) {
        const auto it = fields.constFind(name);
        if (it == fields.constEnd())
            continue;
        const QStringList parts = splitNonEmptyLines(it.value());
        if (parts.isEmpty())
            continue;
        if (name == "attribution"_L1)
            lines.append(u"\u2014 "_s + parts.join(u' '));
        else
            lines.append(parts);
    }
    return lines;
}

std::optional<SlideFields> syncedFields(const Slide &slide)
{
    if (slide.kind != SlideKind::text || slide.fields.isEmpty())
        return std::nullopt;
    const QStringList display = fieldDisplayLines(slide.fields);
    if (display.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const QString &line : slide.lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    if (lines != display)
        return std::nullopt;
    return slide.fields;
}

QString primaryTextField(const QStringList &texts, const std::optional<SlideFields> &fields)
{
    auto used = [&](const QString &name) {
        const QString token = "{{"_L1 + name + "}}"_L1;
        for (const QString &text : texts) {
            if (text.contains(token) || (name == "points"_L1 && text.contains("{{stat"_L1)))
                return true;
        }
        return false;
    };
    QStringList usedNames;
    for (const QString &name : structuredFieldNames()) {
        if (used(name))
            usedNames.append(name);
    }
    if (usedNames.isEmpty())
        return {};
    if (fields) {
        for (const QString &name : usedNames) {
            if (!fields->value(name).trimmed().isEmpty())
                return {};
        }
    }
    for (const QString &name : primaryFieldPriority()) {
        if (usedNames.contains(name))
            return name;
    }
    return {};
}

QPair<QString, QString> splitStatLine(const QString &line)
{
    const QString text = line.trimmed();
    static const QStringList separators{u" \u2014 "_s, u" \u2013 "_s, u" - "_s,
                                        u" | "_s,      u": "_s,       u"|"_s};
    for (const QString &separator : separators) {
        const qsizetype at = text.indexOf(separator);
        if (at < 0)
            continue;
        const QString before = text.left(at).trimmed();
        if (before.isEmpty())
            continue;
        return {before, text.mid(at + separator.size()).trimmed()};
    }
    const qsizetype space = text.indexOf(u' ');
    const QString word = space < 0 ? text : text.left(space);
    static const QString allowed = u"$£€₦¥%+.,kKmM×x#"_s;
    bool digit = false;
    bool valid = !word.isEmpty();
    for (const QChar c : word) {
        if (c.isDigit())
            digit = true;
        else if (!allowed.contains(c))
            valid = false;
    }
    if (valid && digit)
        return {word, space < 0 ? QString() : text.mid(space + 1).trimmed()};
    return {text, QString()};
}

QString referenceLine(const Slide &slide)
{
    QStringList parts;
    if (!slide.reference.isEmpty())
        parts.append(slide.reference);
    if (!slide.translation.isEmpty())
        parts.append(slide.translation);
    return parts.join(u"  \u00b7  "_s);
}

QStringList textObjectTexts(const QList<ThemeObject> &objects)
{
    QStringList texts;
    for (const ThemeObject &object : objects) {
        if (object.kind == ThemeObjectKind::text)
            texts.append(object.text);
    }
    return texts;
}

} // namespace qiv
