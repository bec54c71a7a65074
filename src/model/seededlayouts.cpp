/*
 * Builds the lyrics, Bible and compare layouts of a theme and adds those it lacks.
 * Theme::ensureSeededLayouts drives the work: it settles Lyrics first, since a new Bible layout is
 * placed relative to it, then puts the compare layouts ahead of the template ones, then calls
 * ensureTemplateLayouts and last upgradeBuiltInSectionLabels. Standard layouts are recognised by
 * name, template kinds by layout id prefix and by seededLayouts. Rectangles are fractions of the
 * frame, so a width of 0.9 at x 0.05 leaves equal side margins.
 */
#include "model/seededlayouts.h"

#include "model/presentationtemplates.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

const QString fillSuffix = u"fill"_s;

ThemeObject textObject(const QString &label, const QString &id, const QString &text,
                       const QRectF &rect, const QColor &color, double fontSize,
                       TextAlignment alignment, int z)
{
    ThemeObject object;
    object.label = label;
    object.id = id;
    object.kind = ThemeObjectKind::text;
    object.text = text;
    object.rect = rect;
    object.color = color;
    object.fontSize = fontSize;
    object.alignment = alignment;
    object.vAlign = VerticalAlignment::middle;
    object.zIndex = z;
    return object;
}

// Places the box under the first object whose text holds the reference placeholder, above the
// others in z order. Existing z values 0 and 1 give 2; an empty list, or only negative values,
// gives 0.
void appendTranslationBox(const Theme &theme, QList<ThemeObject> &objects)
{
    const ThemeObject *reference = nullptr;
    int highest = -1;
    bool any = false;
    for (const ThemeObject &object : objects) {
        if (!reference && object.text.contains("{{reference}}"_L1))
            reference = &object;
        highest = any ? std::max(highest, object.zIndex) : object.zIndex;
        any = true;
    }
    const int z = any ? std::max(0, highest + 1) : 0;
    // The box has to be finished before the append, because `reference` points into the same list
    // and growing it can move the elements.
    const ThemeObject box = makeTranslationObject(theme, fillSuffix, reference, z);
    objects.append(box);
}

// Relative comparison: the difference may be at most 1e-12 of the smaller size, so zero equals
// only zero.
bool fontSizesEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The look that marks a section label of a built-in theme as unedited; upgradeBuiltInSectionLabels
// changes only labels that still have it.
struct BuiltInSectionLook
{
    QLatin1String themeId;
    QColor color;
    double fontSize;
};

} // namespace

bool ThemeLayout::containsAnyPlaceholder(const QStringList &placeholders) const
{
    for (const ThemeObject &object : objects) {
        if (object.kind != ThemeObjectKind::text)
            continue;
        for (const QString &placeholder : placeholders) {
            if (object.text.contains(placeholder))
                return true;
        }
    }
    return false;
}

// The closing braces are part of the search, so the numbered placeholders of the compare layouts,
// such as {{translation:1}}, do not count.
bool hasTranslationObject(const QList<ThemeObject> &objects)
{
    return std::any_of(objects.begin(), objects.end(), [](const ThemeObject &object) {
        return object.kind == ThemeObjectKind::text && object.text.contains("{{translation}}"_L1);
    });
}

// The name "Lyrics" and the suffix "fill" give the id "lyrics-fill". The label band ends at about
// 0.077 (0.04 plus 40 / 1080), clear of the lyrics box at 0.1.
ThemeLayout makeLyricsLayout(const Theme &theme, const QString &name, const QString &suffix)
{
    ThemeLayout layout;
    layout.id = QStringLiteral("%1-%2").arg(name.toLower(), suffix);
    layout.name = name;
    layout.objects.append(textObject(u"Section label"_s, u"section-"_s + suffix, u"{{section}}"_s,
                                     QRectF(0.05, 0.04, 0.9, 40.0 / 1080), theme.sectionLabelColor,
                                     theme.sectionLabelFontSize, TextAlignment::center, 0));
    ThemeObject text
            = textObject(name, u"text-"_s + suffix, u"{{lyrics}}"_s, QRectF(0.05, 0.1, 0.9, 0.8),
                         theme.textColor, theme.lineFontSize, theme.textAlign, 1);
    text.lineSpacing = theme.lineSpacing;
    layout.objects.append(text);
    return layout;
}

// Stacks the boxes without overlap: the verse ends at 0.84, the reference runs from 0.86 to 0.92,
// and the translation box starts where the reference ends.
ThemeLayout makeScriptureLayout(const Theme &theme, const QString &name, const QString &suffix)
{
    ThemeLayout layout;
    layout.id = QStringLiteral("%1-%2").arg(name.toLower(), suffix);
    layout.name = name;
    ThemeObject verse = textObject(u"Verse"_s, u"verse-"_s + suffix, u"{{verse}}"_s,
                                   QRectF(0.05, 0.1, 0.9, 0.74), theme.verseColor,
                                   theme.verseFontSize, theme.scriptureAlign, 0);
    verse.lineSpacing = 10;
    const ThemeObject reference = textObject(u"Reference"_s, u"ref-"_s + suffix, u"{{reference}}"_s,
                                             QRectF(0.05, 0.86, 0.9, 0.06), theme.referenceColor,
                                             theme.referenceFontSize, TextAlignment::center, 1);
    layout.objects = {verse, reference, makeTranslationObject(theme, suffix, &reference, 2)};
    return layout;
}

ThemeObject makeTranslationObject(const Theme &theme, const QString &suffix,
                                  const ThemeObject *reference, int z)
{
    QRectF rect(0.05, 0.92, 0.9, 0.05);
    TextAlignment alignment = TextAlignment::center;
    if (reference) {
        // The cap at 0.95 keeps a box 0.05 high inside the frame: a reference ending at 0.98 would
        // otherwise push it down to 1.03.
        rect = QRectF(reference->rect.x(),
                      std::min(0.95, reference->rect.y() + reference->rect.height()),
                      reference->rect.width(), 0.05);
        alignment = reference->alignment;
    }
    return textObject(u"Translation"_s, QStringLiteral("translation-%1").arg(suffix),
                      u"{{translation}}"_s, rect, theme.translationColor, theme.translationFontSize,
                      alignment, z);
}

// Splits the frame into a grid with one cell per translation. Placeholders are numbered from 1,
// cells from 0 along the rows.
ThemeLayout makeCompareLayout(const Theme &theme, int translations, const QString &suffix)
{
    const int n = translations;
    ThemeLayout layout;
    layout.id = QStringLiteral("compare%1-%2").arg(n).arg(suffix);
    layout.name = QStringLiteral("Compare %1").arg(n);
    // Leaving here keeps zero columns out of the division below; the layout then has an id and a
    // name but no objects.
    if (n < 1)
        return layout;
    // Up to three translations sit side by side, four make a 2 by 2 grid, and more use three
    // columns with the rows rounded up: 5 gives (5 + 2) / 3 = 2 rows.
    const int columns = n <= 3 ? n : n == 4 ? 2 : 3;
    const int rows = (n + columns - 1) / columns;
    // Cell height less a margin of 0.03 above and below: two rows give 0.5 - 0.06 = 0.44, which
    // label, verse and reference share.
    const double t = 1.0 / rows - 0.06;
    // Text shrinks with the column width, but not below 0.45: two columns give 0.5, three give
    // 0.45 instead of 0.33.
    const double scale = std::max(1.0 / columns, 0.45);
    int z = 0;
    for (int i = 1; i <= n; ++i) {
        const int k = i - 1;
        // The fourth of four has k = 3, hence column 1 and row 1, and starts at 0.53 both ways.
        // The row needs the integer division before the conversion to double.
        const double x = double(k % columns) / columns + 0.03;
        const double y = double(k / columns) / rows + 0.03;
        const double w = 1.0 / columns - 0.06;
        const QString key = QStringLiteral("%1-c%2-%3").arg(i).arg(n).arg(suffix);
        layout.objects.append(textObject(QStringLiteral("Label %1").arg(i), u"lbl"_s + key,
                                         QStringLiteral("{{translation:%1}}").arg(i),
                                         QRectF(x, y, w, 0.12 * t), theme.translationColor,
                                         scale * theme.translationFontSize, theme.scriptureAlign,
                                         z++));
        layout.objects.append(textObject(QStringLiteral("Translation %1").arg(i), u"verse"_s + key,
                                         QStringLiteral("{{verse:%1}}").arg(i),
                                         QRectF(x, y + 0.14 * t, w, 0.68 * t), theme.verseColor,
                                         scale * theme.verseFontSize, theme.scriptureAlign, z++));
        layout.objects.append(textObject(
                QStringLiteral("Reference %1").arg(i), u"ref"_s + key,
                QStringLiteral("{{reference:%1}}").arg(i), QRectF(x, y + 0.82 * t, w, 0.16 * t),
                theme.referenceColor, scale * theme.referenceFontSize, theme.scriptureAlign, z++));
    }
    return layout;
}

QList<QStringList> templateKindGroups()
{
    return {{u"section"_s, u"statement"_s, u"welcome"_s, u"giving"_s}, {u"stats"_s}};
}

// The kinds that ensureTemplateLayouts must not add again, even if their layouts have since been
// removed. Within a group, one layout present marks the whole group.
QSet<QString> seededTemplateKinds(const Theme &theme)
{
    QSet<QString> seeded(theme.seededLayouts.begin(), theme.seededLayouts.end());
    const QList<QStringList> groups = templateKindGroups();
    const auto anyLayoutIdStartsWith = [&](const QString &prefix) {
        return std::any_of(theme.slides.begin(), theme.slides.end(),
                           [&](const ThemeLayout &layout) { return layout.id.startsWith(prefix); });
    };
    // A single template layout is enough to count the ungrouped kinds as seeded. Grouped kinds are
    // left out here, so that they can still be added when their group has no layout yet.
    if (anyLayoutIdStartsWith(templateLayoutIdPrefix)) {
        for (const QString &kind : presentationTemplateKinds()) {
            const bool grouped
                    = std::any_of(groups.begin(), groups.end(),
                                  [&](const QStringList &g) { return g.contains(kind); });
            if (!grouped)
                seeded.insert(kind);
        }
    }
    for (const QStringList &group : groups) {
        const bool present = std::any_of(group.begin(), group.end(), [&](const QString &kind) {
            // The trailing hyphen makes the kind match as a whole, not as the beginning of a
            // longer kind.
            return anyLayoutIdStartsWith(templateLayoutIdPrefix + kind + u'-');
        });
        if (present) {
            for (const QString &kind : group)
                seeded.insert(kind);
        }
    }
    return seeded;
}

bool Theme::ensureTemplateLayouts()
{
    if (contentLowerThirds && contentLowerThirds->enabled)
        return false;
    const QSet<QString> seeded = seededTemplateKinds(*this);
    QStringList missing;
    for (const QString &kind : presentationTemplateKinds()) {
        if (!seeded.contains(kind))
            missing.append(kind);
    }
    if (missing.isEmpty())
        return false;
    const TemplateStyle style = templateStyleFromTheme(*this);
    bool added = false;
    for (const QString &kind : missing) {
        const QString slug = toSlug(kind);
        const bool blocked = std::any_of(slides.begin(), slides.end(), [&](const ThemeLayout &l) {
            return !isLowerThirdLayout(l) && toSlug(l.name) == slug;
        });
        if (blocked)
            continue;
        if (auto layout = presentationTemplateLayout(kind, style, u"std"_s)) {
            slides.append(*layout);
            added = true;
        }
    }
    // The full list is recorded, blocked kinds included, so removing the blocking layout later
    // does not bring the template in. If nothing was added, the list stays as it was and the
    // missing kinds are tried again on the next call.
    if (added)
        seededLayouts = presentationTemplateKinds();
    return added;
}

// Running this again changes nothing, since an upgraded label is bold and no longer passes the
// test for the listed look.
bool Theme::upgradeBuiltInSectionLabels()
{
    static const BuiltInSectionLook looks[] = {
            {"default-dark"_L1, QColor(200, 16, 46), 22},
            {"bold-red"_L1, QColor(255, 184, 192), 24},
            {"minimal-white"_L1, QColor(155, 11, 34), 20},
    };
    const BuiltInSectionLook *look = nullptr;
    for (const BuiltInSectionLook &candidate : looks) {
        if (id == candidate.themeId)
            look = &candidate;
    }
    if (!look)
        return false;
    bool changed = false;
    for (ThemeLayout &layout : slides) {
        if (isLowerThirdLayout(layout) || layout.name != "Lyrics"_L1)
            continue;
        for (ThemeObject &object : layout.objects) {
            if (object.kind != ThemeObjectKind::text || !object.text.contains("{{section}}"_L1))
                continue;
            // A difference in size, style, spacing or RGB value means the label was changed, and
            // it is left alone. Alpha is not compared.
            if (!fontSizesEqual(object.fontSize, look->fontSize) || object.bold || object.allCaps
                || std::abs(object.letterSpacing) > 1e-12 || object.color.red() != look->color.red()
                || object.color.green() != look->color.green()
                || object.color.blue() != look->color.blue())
                continue;
            object.fontSize = 44;
            object.bold = true;
            object.allCaps = true;
            object.letterSpacing = 4 / (44 * 0.0055);
            // A band of 40 / 1080, about 0.037, grows to 0.055; starting at 0.04 it then ends at
            // 0.095, still above a lyrics box at 0.1.
            if (object.rect.height() < 0.055)
                object.rect.setHeight(0.055);
            changed = true;
        }
    }
    return changed;
}

// Custom layouts are completed in place; without them, both layouts are derived from the theme's
// own objects, or made from scratch if it has none.
void Theme::ensureSeededLayouts()
{
    // With no slides the seeding goes on even for enabled lower thirds, though
    // ensureTemplateLayouts still adds nothing then.
    if (contentLowerThirds && contentLowerThirds->enabled && !slides.isEmpty())
        return;
    const QString lyricsName = u"Lyrics"_s;
    const QString bibleName = u"Bible"_s;
    const QStringList lyricsPlaceholder{u"{{lyrics}}"_s};

    if (hasCustomLayouts()) {
        if (indexOfLayoutNamed(slides, lyricsName) < 0) {
            for (ThemeLayout &layout : slides) {
                if (layout.name.compare("Default"_L1, Qt::CaseInsensitive) == 0
                    && layout.containsAnyPlaceholder(lyricsPlaceholder)) {
                    layout.name = lyricsName;
                    break;
                }
            }
        }
        // Looked up again because the rename above may have supplied the layout. A layout with the
        // lyrics placeholder under another name also prevents the insert.
        if (indexOfLayoutNamed(slides, lyricsName) < 0
            && std::none_of(slides.begin(), slides.end(), [&](const ThemeLayout &layout) {
                   return layout.containsAnyPlaceholder(lyricsPlaceholder);
               }))
            slides.insert(0, makeLyricsLayout(*this, lyricsName, fillSuffix));
        // This index has to be taken after the insert at 0, which shifts the layouts behind it.
        const int bible = indexOfLayoutNamed(slides, bibleName);
        if (bible >= 0 && !hasTranslationObject(slides.at(bible).objects))
            appendTranslationBox(*this, slides[bible].objects);
        if (bible < 0) {
            const int lyrics = indexOfLayoutNamed(slides, lyricsName);
            const qsizetype at = std::min<qsizetype>(lyrics < 0 ? 0 : lyrics + 1, slides.size());
            slides.insert(at, makeScriptureLayout(*this, bibleName, fillSuffix));
        }
    } else if (!objects.isEmpty()) {
        ThemeLayout lyrics;
        lyrics.id = QStringLiteral("lyrics-%1").arg(fillSuffix);
        lyrics.name = lyricsName;
        lyrics.objects = objects;
        ThemeLayout bible;
        bible.id = QStringLiteral("bible-%1").arg(fillSuffix);
        bible.name = bibleName;
        for (const ThemeObject &object : objects) {
            if (object.kind == ThemeObjectKind::text && object.text.trimmed() == "{{section}}"_L1)
                continue;
            ThemeObject copy = object;
            copy.text.replace("{{lyrics}}"_L1, "{{verse}}"_L1);
            // Keeps the ids distinct from those of the lyrics objects they are copied from.
            copy.id += "-bible"_L1;
            bible.objects.append(copy);
        }
        if (!hasTranslationObject(bible.objects))
            appendTranslationBox(*this, bible.objects);
        slides.insert(0, lyrics);
        slides.insert(std::min<qsizetype>(1, slides.size()), bible);
    } else {
        // Both go in at 0, so the one inserted second, Lyrics, ends up first.
        slides.insert(0, makeScriptureLayout(*this, bibleName, fillSuffix));
        slides.insert(0, makeLyricsLayout(*this, lyricsName, fillSuffix));
    }

    for (int n = 2; n <= 4; ++n) {
        if (indexOfLayoutNamed(slides, QStringLiteral("Compare %1").arg(n)) >= 0)
            continue;
        // Searched anew in each round, because an insert shifts positions and can invalidate
        // iterators. Without template layouts the insert goes to the end, so new compare layouts
        // keep their order 2, 3, 4.
        const auto firstTemplate = std::find_if(slides.begin(), slides.end(), isTemplateLayoutId);
        slides.insert(firstTemplate - slides.begin(), makeCompareLayout(*this, n, fillSuffix));
    }

    ensureTemplateLayouts();
    // Runs last so that it also reaches a Lyrics layout renamed or inserted above.
    upgradeBuiltInSectionLabels();
}

} // namespace qiv
