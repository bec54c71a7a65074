#pragma once

// A draft's theme made into a program theme: text and scripture styles, the
// background, the seeded and template layouts in the draft's fonts, the
// decoration as shapes in every layout and a wash over picture backgrounds.

#include "assistant/draft.h"
#include "assistant/draftcolour.h"
#include "model/theme.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace qiv::askqiv {

// The theme of a draft with its colours read.
struct ThemeSpec
{
    QString name;
    QColor background;
    QColor foreground;
    QColor accent;
    QString displayFont;
    QString bodyFont;
    BackgroundStyle backgroundStyle = BackgroundStyle::Solid;
    std::optional<QString> backgroundImageQuery;
    Decoration decoration = Decoration::None;

    // An empty picture path makes an image background solid.
    Theme buildTheme(const QString &themeId, const QString &picturePath) const;
};

// The colour of the text, opaque, or the fallback.
QColor colourOrFallback(const QString &text, const QColor &fallback);
ThemeSpec themeSpecFromDraft(const DraftTheme &theme);
// The decoration's pieces as shapes below every object of a layout.
QList<ThemeObject> decorationObjects(Decoration decoration, const QColor &accent, const QColor &foreground,
                                     double strength, const QString &layoutId, int lowestZ);
// The layout with a wash of the background colour under its objects.
ThemeLayout pictureWash(const ThemeSpec &spec, ThemeLayout layout);

} // namespace qiv::askqiv
