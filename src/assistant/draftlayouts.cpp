/*
 * Moves a slide from one layout to another without losing its words, and offers the field access
 * this needs. Fields are addressed by name: textMember maps a name to a member of Draft::Slide,
 * while "points" is handled apart because it is a list. changeSlideLayout checks layoutChoices
 * first, then fills the blank fields of the new layout from the fallback table through
 * slideFieldTexts and setSlideField.
 */
#include "assistant/draftlayouts.h"

#include <QCoreApplication>

#include <QSet>
#include <utility>

namespace qiv::askqiv {

namespace {

// A field and the fields that may fill it when it is blank, best source first.
struct Fallback
{
    QString field;
    QStringList sources;
};

// Row order matters as well: earlier rows choose first, and a source they use is gone for later
// ones. So title gets the quote before body can.
const QList<Fallback> &fieldFallbacks()
{
    static const QList<Fallback> table{
        {QStringLiteral("title"),
         {QStringLiteral("quote"), QStringLiteral("caption"), QStringLiteral("body"), QStringLiteral("subtitle"),
          QStringLiteral("points")}},
        {QStringLiteral("quote"),
         {QStringLiteral("title"), QStringLiteral("body"), QStringLiteral("caption"), QStringLiteral("points")}},
        {QStringLiteral("points"), {QStringLiteral("body"), QStringLiteral("caption"), QStringLiteral("subtitle")}},
        {QStringLiteral("body"),
         {QStringLiteral("points"), QStringLiteral("subtitle"), QStringLiteral("caption"), QStringLiteral("quote")}},
        {QStringLiteral("caption"),
         {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("body"), QStringLiteral("quote")}},
        {QStringLiteral("subtitle"),
         {QStringLiteral("attribution"), QStringLiteral("when"), QStringLiteral("caption"), QStringLiteral("body")}},
        {QStringLiteral("attribution"), {QStringLiteral("subtitle")}},
    };
    return table;
}

// Returns a pointer to member, so that reading and writing share one table. An unknown name gives
// nullptr, and so does "points", which callers must handle first.
std::optional<QString> Draft::Slide::*textMember(const QString &field)
{
    static const QList<std::pair<QString, std::optional<QString> Draft::Slide::*>> members{
        {QStringLiteral("title"), &Draft::Slide::title},
        {QStringLiteral("subtitle"), &Draft::Slide::subtitle},
        {QStringLiteral("quote"), &Draft::Slide::quote},
        {QStringLiteral("attribution"), &Draft::Slide::attribution},
        {QStringLiteral("body"), &Draft::Slide::body},
        {QStringLiteral("caption"), &Draft::Slide::caption},
        {QStringLiteral("when"), &Draft::Slide::when},
    };
    for (const auto &[name, member] : members) {
        if (name == field)
            return member;
    }
    return nullptr;
}

} // namespace

QString layoutDisplayName(Layout layout)
{
    // Indexed by the number of the Layout value, so the order must follow the enum. A value beyond
    // the table gives an empty name.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("AskQIVText", "Title"),        QT_TRANSLATE_NOOP("AskQIVText", "Points"),
        QT_TRANSLATE_NOOP("AskQIVText", "Quote"),        QT_TRANSLATE_NOOP("AskQIVText", "Bible"),
        QT_TRANSLATE_NOOP("AskQIVText", "Image Left"),   QT_TRANSLATE_NOOP("AskQIVText", "Image Full"),
        QT_TRANSLATE_NOOP("AskQIVText", "Announcement"), QT_TRANSLATE_NOOP("AskQIVText", "Lyrics"),
        QT_TRANSLATE_NOOP("AskQIVText", "Section"),      QT_TRANSLATE_NOOP("AskQIVText", "Statement"),
        QT_TRANSLATE_NOOP("AskQIVText", "Welcome"),      QT_TRANSLATE_NOOP("AskQIVText", "Giving"),
        QT_TRANSLATE_NOOP("AskQIVText", "Stats"),
    };
    const int index = int(layout);
    if (index < 0 || index >= int(std::size(names)))
        return {};
    // Translated on each call, so the name follows the current language. The context must match
    // the one in the table's marks.
    return QCoreApplication::translate("AskQIVText", names[index]);
}

// Bible and lyrics slides have no choices, and no other slide may become one. For the rest, the
// list includes the slide's present layout.
QList<Layout> layoutChoices(const Draft::Slide &slide)
{
    if (slide.layout == Layout::Bible || slide.layout == Layout::Lyrics)
        return {};
    QList<Layout> choices;
    for (Layout layout : allLayouts()) {
        if (layout != Layout::Bible && layout != Layout::Lyrics)
            choices.append(layout);
    }
    return choices;
}

// An unset or unknown field gives an empty list, but a field set to empty text gives one empty
// string. Use slideFieldBlank to treat both as blank.
QStringList slideFieldTexts(const QString &field, const Draft::Slide &slide)
{
    if (field == QLatin1String("points"))
        return slide.points;
    if (const auto member = textMember(field)) {
        const std::optional<QString> &text = slide.*member;
        return text ? QStringList{*text} : QStringList{};
    }
    return {};
}

bool slideFieldBlank(const QString &field, const Draft::Slide &slide)
{
    for (const QString &text : slideFieldTexts(field, slide)) {
        if (!text.trimmed().isEmpty())
            return false;
    }
    return true;
}

void setSlideField(const QString &field, Draft::Slide &slide, const QStringList &texts)
{
    if (field == QLatin1String("points")) {
        QStringList points;
        for (const QString &text : texts) {
            // One text may hold several points: "a", an empty line and " b" become the two points
            // "a" and "b". The old points are replaced, not extended.
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                const QString trimmed = line.trimmed();
                if (!trimmed.isEmpty())
                    points.append(trimmed);
            }
        }
        slide.points = points;
        return;
    }
    // "when" can be read as a source but is left untouched on writing.
    if (field == QLatin1String("when"))
        return;
    if (const auto member = textMember(field))
        slide.*member = texts.join(QLatin1Char('\n'));
}

Draft::Slide changeSlideLayout(const Draft::Slide &slide, Layout layout)
{
    // An unavailable layout returns the slide as it was, which covers bible and lyrics slides and
    // requests for those layouts.
    if (!layoutChoices(slide).contains(layout))
        return slide;
    Draft::Slide copy = slide;
    copy.layout = layout;
    const QStringList fields = layoutFields(layout);
    // Starts with the new layout's own fields, so text already shown there is not repeated in
    // another field. A field filled below is in this set too and cannot pass its text on.
    QSet<QString> taken(fields.begin(), fields.end());
    for (const Fallback &row : fieldFallbacks()) {
        if (!fields.contains(row.field) || !slideFieldBlank(row.field, copy))
            continue;
        for (const QString &source : row.sources) {
            if (taken.contains(source) || slideFieldBlank(source, copy))
                continue;
            // Each source fills one field at most. With only a quote set, a layout of title and
            // body shows it as title and leaves body blank. The source keeps its text in the copy,
            // so nothing is lost when the layout changes again.
            taken.insert(source);
            setSlideField(row.field, copy, slideFieldTexts(source, copy));
            break;
        }
    }
    // Runs after the fallbacks, so a title filled just now can serve as the search text. An
    // existing query is kept; a new one comes from the first set field, cut to 60 characters.
    if (layoutShowsPicture(layout) && !copy.imageQuery) {
        for (const std::optional<QString> &text : {copy.title, copy.caption, copy.quote}) {
            if (text) {
                copy.imageQuery = text->left(60);
                break;
            }
        }
    }
    return copy;
}

} // namespace qiv::askqiv
