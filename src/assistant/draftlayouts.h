#pragma once

// The layouts of a draft's slides as the operator sees them, and the change of
// one slide's layout without the model: texts kept, empty fields of the new
// layout filled from fields it does not show.

#include "assistant/draft.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qiv::askqiv {

// Translated ("AskQIVText"); empty for a value outside the layouts.
QString layoutDisplayName(Layout layout);
// Every layout but bible and lyrics; none for a bible or lyrics slide.
QList<Layout> layoutChoices(const Draft::Slide &slide);

QStringList slideFieldTexts(const QString &field, const Draft::Slide &slide);
bool slideFieldBlank(const QString &field, const Draft::Slide &slide);
void setSlideField(const QString &field, Draft::Slide &slide, const QStringList &texts);

// The slide unchanged when the layout is no choice for it.
Draft::Slide changeSlideLayout(const Draft::Slide &slide, Layout layout);

} // namespace qiv::askqiv
