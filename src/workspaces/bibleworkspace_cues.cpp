// Scripture cues from the workspace's verses, and the Options menu whose
// "bible/" settings decide what a scripture slide shows.

#include "workspaces/bibleworkspace.h"

#include "bible/passageslides.h"
#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "model/ids.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include <algorithm>

namespace qiv {

namespace {

// One checkable action bound to "bible/" + name; `changed` runs after the value is stored.
QAction *addSettingToggle(QMenu *menu, const QString &text, const QString &name, bool defaultValue,
                          const std::function<void(bool)> &changed)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(bibleSettingOn(QStringLiteral("bible/") + name, defaultValue));
    // Connected after setChecked, so loading the stored value neither writes it back nor runs
    // `changed`. With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::toggled, menu, [name, changed](bool on) {
        QSettings().setValue(QStringLiteral("bible/") + name, on);
        // An empty std::function throws when called, so callers may pass one to mean that nothing
        // follows the store.
        if (changed)
            changed(on);
    });
    return action;
}

} // namespace

QString BibleWorkspace::passageReference(const QList<int> &verses) const
{
    // The qualifier is needed: inside the class the bare name finds this one-argument member,
    // which hides the free function.
    return qiv::passageReference(m_book, m_chapter, verses);
}

QList<Slide> BibleWorkspace::buildScriptureSlides(const QList<int> &verses, bool asOnePassage) const
{
    return passageSlides(const_cast<BibleService &>(m_bible), m_book, m_chapter, verses,
                         asOnePassage);
}

void BibleWorkspace::takeSelection(bool goLive)
{
    // Both ends are included, so first 3 and last 5 give 3, 4, 5. A last verse below the first
    // gives an empty list.
    QList<int> verses;
    for (int v = m_firstVerse; v <= m_lastVerse; ++v)
        verses.append(v);
    takeVerses(verses, goLive, false);
}

void BibleWorkspace::takeVerses(const QList<int> &verses, bool goLive, bool asOnePassage)
{
    if (m_book.isEmpty() || !m_engine)
        return;
    const QList<Slide> slides = buildScriptureSlides(verses, asOnePassage);
    // Stops before an empty cue could enter the running order.
    if (slides.isEmpty())
        return;
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::scripture;
    cue.title = passageReference(verses);
    cue.slides = slides;
    // findEquivalent gives a position, or a negative number for no match. Reusing a match keeps a
    // repeated take from adding a second cue.
    const int found = m_engine->runningOrder().findEquivalent(cue);
    if (found < 0) {
        // The new cue lands at the end, so its index is the size after the append minus one: with
        // four cues before, it goes live at index 4, slide 0.
        m_engine->runningOrder().append(cue);
        if (goLive)
            m_engine->live().goLive(int(m_engine->runningOrder().cues().size()) - 1, 0);
    } else if (goLive) {
        m_engine->live().goLive(found, 0);
    }
}

void BibleWorkspace::buildOptionsMenu(QToolButton *optionsButton)
{
    auto *menu = new QMenu(optionsButton);
    m_optionsMenu = menu;
    const auto refresh = [this](bool) { refreshView(); };
    addSettingToggle(menu, tr("Show verse numbers"), QStringLiteral("showVerseNumbers"), true,
                     refresh);
    addSettingToggle(menu, tr("Show reference"), QStringLiteral("showReference"), true, refresh);
    addSettingToggle(menu, tr("Show translation"), QStringLiteral("showTranslation"), true,
                     refresh);
    addSettingToggle(menu, tr("Break on new verse"), QStringLiteral("breakOnVerse"), true, refresh);
    // The handler uses m_slideLengthMenu, which is assigned further down. That works because the
    // handler is connected after the initial check is set, so it first runs on a later toggle.
    QAction *splitToggle
            = addSettingToggle(menu, tr("Split long verses"), QStringLiteral("splitLongVerses"),
                               false, [this](bool on) {
                                   m_slideLengthMenu->menuAction()->setVisible(on);
                                   refreshView();
                               });

    m_slideLengthMenu = menu->addMenu(tr("Slide length"));
    auto *lengths = new QActionGroup(m_slideLengthMenu);
    const int current = bibleSlideLength();
    const std::pair<QString, int> choices[]
            = {{tr("Short"), 110}, {tr("Medium"), 160}, {tr("Long"), 240}};
    for (const auto &[text, value] : choices) {
        QAction *action = m_slideLengthMenu->addAction(text);
        action->setCheckable(true);
        // If the current length is none of 110, 160 or 240, no entry starts checked.
        action->setChecked(value == current);
        lengths->addAction(action);
        // `triggered` fires for the entry picked, not for the one the exclusive group unchecks, so
        // a pick writes the setting once. The `value = value` form makes a copy, as a structured
        // binding can't be captured by plain name in C++17.
        connect(action, &QAction::triggered, this, [this, value = value] {
            QSettings().setValue(QStringLiteral("bible/splitLength"), value);
            refreshView();
        });
    }
    // The toggle's handler has not run yet, so the starting visibility is set here by hand.
    m_slideLengthMenu->menuAction()->setVisible(splitToggle->isChecked());

    menu->addSeparator();
    menu->addSection(tr("Reference placement"));
    auto *modes = new QActionGroup(menu);
    // With nothing stored, the placement is "each" and the first entry below is checked.
    const QString mode
            = QSettings()
                      .value(QStringLiteral("bible/referenceMode"), QStringLiteral("each"))
                      .toString();
    const std::pair<QString, QString> placements[]
            = {{tr("Passage — each slide"), QStringLiteral("each")},
               {tr("Passage — last slide"), QStringLiteral("last")},
               {tr("No reference"), QStringLiteral("none")}};
    for (const auto &[text, value] : placements) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(value == mode);
        modes->addAction(action);
        connect(action, &QAction::triggered, this, [this, value = value] {
            QSettings().setValue(QStringLiteral("bible/referenceMode"), value);
            refreshView();
        });
    }
    menu->addSeparator();
    // QToolButton does not take ownership of the menu; the button owns it because it was passed as
    // the menu's parent.
    optionsButton->setMenu(menu);
}

} // namespace qiv
