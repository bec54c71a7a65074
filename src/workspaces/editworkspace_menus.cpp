// The Edit workspace's cue and slide menus, and the one way slide edits are stored.

#include "workspaces/editworkspace.h"

#include "editors/addcuedialog.h"
#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "model/contentfields.h"
#include "model/presentationtemplates.h"
#include "model/slidelayouts.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/slidetables.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <QMenu>
#include <QPointer>
#include <QSet>

namespace qiv {

namespace {


// Tells a compare layout by its placeholders: one text object holding a numbered verse mark,
// {{verse:1}} to {{verse:8}}, is enough. An unnumbered {{verse}} or a number above 8 does not
// count, and objects of other kinds are passed over.
bool isCompareLayout(const ThemeLayout &layout)
{
    for (const ThemeObject &object : layout.objects) {
        if (object.kind != ThemeObjectKind::text)
            continue;
        for (int n = 1; n <= 8; ++n) {
            if (object.text.contains(QStringLiteral("{{verse:%1}}").arg(n)))
                return true;
        }
    }
    return false;
}

// Two unset transitions are equal, but an unset one never equals a set one, so the menu's default
// entry and an explicit crossfade are never both checked. When both are set, style and duration
// must both match.
bool sameTransition(const std::optional<CueTransition> &a, const std::optional<CueTransition> &b)
{
    // Settles every case with an unset side, so the dereferences below are reached only when both
    // hold a value.
    if (!a || !b)
        return !a && !b;
    return a->style == b->style && a->durationMs == b->durationMs;
}

// Runs a menu modally and then deletes it, so the caller hands over ownership. A null menu is
// accepted, since buildSlideMenu returns null for a missing cue or slide. Without an anchor the
// point is taken as a global position.
void runMenu(QMenu *menu, QWidget *anchor, const QPoint &point)
{
    if (!menu)
        return;
    // exec spins a nested event loop, in which the menu's parent, and the menu with it, can be
    // destroyed. The guard then turns null and the delete does nothing instead of freeing the menu
    // twice.
    QPointer<QMenu> guard(menu);
    menu->exec(anchor ? anchor->mapToGlobal(point) : point);
    delete guard.data();
}

} // namespace

void fillLabelColorMenu(QMenu *menu, const QString &current,
                        const std::function<void(const QString &)> &setter)
{
    for (const LabelColor &colour : labelColors()) {
        QAction *action = menu->addAction(QIcon(colorDotPixmap(parseHexColor(colour.value), 12)),
                                          colour.name);
        action->setCheckable(true);
        action->setChecked(current.compare(colour.value, Qt::CaseInsensitive) == 0);
        const QString value = colour.value;
        // Setter and value are captured by copy, because the references passed in may be gone by
        // the time the entry is triggered.
        QObject::connect(action, &QAction::triggered, menu, [setter, value] { setter(value); });
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(QCoreApplication::translate("", "Clear"));
    QObject::connect(clear, &QAction::triggered, menu, [setter] { setter(QString()); });
}

QStringList themeLayoutChoices(const Theme *theme)
{
    QStringList names;
    QSet<QString> seen;
    // Counts the names put in before the theme's own layouts are read, so that the check at the
    // end can tell whether the theme contributed any itself.
    qsizetype seeded = 0;
    if (theme) {
        const bool contentLowerThirds
                = theme->contentLowerThirds && theme->contentLowerThirds->enabled;
        // The lyrics and Bible names are offered up front only for a theme that has no custom
        // layouts and does not have content lower thirds enabled.
        if (!contentLowerThirds && !theme->hasCustomLayouts()) {
            names << displayNameFromSlug(lyricsTemplateKind())
                  << displayNameFromSlug(bibleTemplateKind());
            // The set holds slugs, not display names, so a theme layout whose slug equals one of
            // these two is not listed a second time.
            seen << lyricsTemplateKind() << bibleTemplateKind();
            seeded = 2;
        }
        for (const ThemeLayout &layout : theme->slides) {
            if (isLowerThirdLayout(layout) || isCompareLayout(layout))
                continue;
            const QString slug = toSlug(layout.name);
            // Names with the same slug count as one layout, and the first one in the theme's order
            // is kept.
            if (seen.contains(slug))
                continue;
            seen.insert(slug);
            names.append(layout.name);
        }
    }
    // True when the theme added nothing of its own. With two seeded names and only lower third
    // layouts, 2 <= 2 holds and the built-in list replaces both; with one further layout, 3 <= 2
    // fails and the names stay. A null theme gives 0 <= 0 and so the built-in list too.
    if (names.size() <= seeded) {
        names.clear();
        for (const QString &id : slideLayoutIds())
            names.append(displayNameFromSlug(id));
    }
    return names;
}

void EditWorkspace::applySlideEdit(const QString &cueId, int slideIndex,
                                   const std::function<void(Slide &)> &edit)
{
    const Cue *found = m_engine ? m_engine->runningOrder().find(cueId) : nullptr;
    if (!found)
        return;
    // The edit works on a copy of the whole cue, and the stored one changes only through
    // replaceCue. The index is resolved against the running order at this call, not when a menu
    // was built.
    Cue copy = *found;
    if (slideIndex < 0 || slideIndex >= copy.slides.size())
        return;
    edit(copy.slides[slideIndex]);
    m_engine->replaceCue(copy);
}

namespace {

// A slide whose words would be lost if it became a picture.
bool hasWords(const Slide &slide)
{
    // Lines of nothing but whitespace count as empty, so such a slide may still be turned into a
    // picture or video.
    const auto filled = [](const QStringList &texts) {
        return std::any_of(texts.cbegin(), texts.cend(),
                           [](const QString &text) { return !text.trimmed().isEmpty(); });
    };
    if (slide.kind == SlideKind::text)
        return filled(slide.lines);
    // A scripture slide with a reference but no verse text still has words to keep.
    if (slide.kind == SlideKind::scripture)
        return filled(slide.verses) || !slide.reference.trimmed().isEmpty();
    return false;
}

} // namespace

void EditWorkspace::chooseBackgroundMedia(const QString &cueId, int slideIndex)
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(cueId) : nullptr;
    // Checked before the chooser runs, so no file is asked for when there is no slide to put it
    // on.
    if (!cue || slideIndex < 0 || slideIndex >= cue->slides.size())
        return;
    const QString path = m_mediaChooser ? m_mediaChooser(this) : QString();
    if (path.isEmpty())
        return;
    static const QSet<QString> videoSuffixes{QStringLiteral("mp4"), QStringLiteral("mov"),
                                             QStringLiteral("m4v"), QStringLiteral("webm")};
    // Decided by the last suffix alone, ignoring case: "Clip.MP4" gives "mp4" and is a video. Any
    // suffix outside the set, or none at all, makes the file count as an image.
    const bool video = videoSuffixes.contains(QFileInfo(path).suffix().toLower());
    const Slide before = m_engine->runningOrder().find(cueId)->slides.at(slideIndex);
    // A slide with words keeps them, with the media behind; only a slide without any becomes
    // a picture or video slide.
    const bool keepsWords = hasWords(before);
    applySlideEdit(cueId, slideIndex, [path, video, keepsWords](Slide &slide) {
        slide.source = path;
        if (!keepsWords)
            slide.kind = video ? SlideKind::video : SlideKind::image;
    });
    // The slide is read back after the edit, so the undo record holds what is really stored;
    // canUndoBackground compares against exactly that.
    const Cue *edited = m_engine->runningOrder().find(cueId);
    if (!edited || slideIndex >= edited->slides.size())
        return;
    const Slide &after = edited->slides.at(slideIndex);
    // There is a single record, so a new change replaces the earlier undo. It keeps the slide's id
    // rather than its index, so the slide is still found after it moves within the cue. It is set
    // before the signal, so that a slot asking canUndoBackground already gets the new answer.
    m_backgroundUndo = BackgroundUndo{cueId, after.id, before.kind, before.source, after.kind,
                                      after.source};
    Q_EMIT backgroundChanged(keepsWords ? tr("Background set behind the slide’s words.")
                                        : tr("The slide now shows the chosen media."));
}

Slide *EditWorkspace::BackgroundUndo::slideIn(Cue &cue) const
{
    // The result points into the cue passed in, so it is valid only while that cue lives and its
    // slides are not rearranged.
    for (Slide &slide : cue.slides) {
        if (slide.id == slideId)
            return &slide;
    }
    return nullptr;
}

bool EditWorkspace::canUndoBackground() const
{
    if (!m_backgroundUndo || !m_engine)
        return false;
    const Cue *cue = m_engine->runningOrder().find(m_backgroundUndo->cueId);
    if (!cue)
        return false;
    // slideIn needs a cue it may hand out writable slides from, while the running order gives a
    // const one; the copy is only looked at.
    Cue copy = *cue;
    // Only while the slide still shows what the change gave it.
    const Slide *slide = m_backgroundUndo->slideIn(copy);
    // Other edits, such as disabling the slide or giving it a label colour, leave the undo
    // available. Clear Background empties the source, which then differs from the recorded path,
    // so the undo is refused.
    return slide && slide->kind == m_backgroundUndo->afterKind
           && slide->source == m_backgroundUndo->afterSource;
}

void EditWorkspace::undoBackground()
{
    if (!canUndoBackground()) {
        // A record that no longer fits is dropped for good, so setting the slide back by hand does
        // not revive it.
        m_backgroundUndo.reset();
        return;
    }
    const BackgroundUndo undo = *m_backgroundUndo;
    // Cleared before replaceCue, so that anything running during that call finds no undo left and
    // the change is taken back only once.
    m_backgroundUndo.reset();
    // The cue and, below, the slide are used without a null check because canUndoBackground has
    // just found both, and nothing in between touches the running order.
    Cue copy = *m_engine->runningOrder().find(undo.cueId);
    // The rest of the slide keeps what was done to it since.
    Slide *slide = undo.slideIn(copy);
    slide->kind = undo.beforeKind;
    slide->source = undo.beforeSource;
    m_engine->replaceCue(copy);
}

QMenu *EditWorkspace::buildCueMenu(const QString &cueId, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(tr("Edit Cue…"), this, [this, cueId] {
        // The entries capture the id and look the cue up when triggered, because a pointer taken
        // while building the menu could be stale by then.
        if (const Cue *cue = m_engine->runningOrder().find(cueId)) {
            AddCueDialog dialog(m_engine, this, cue);
            dialog.exec();
        }
    });
    QMenu *colours = menu->addMenu(tr("Label Color"));
    const Cue *cue = m_engine ? m_engine->runningOrder().find(cueId) : nullptr;
    fillLabelColorMenu(colours, cue ? cue->labelColor : QString(),
                       [this, cueId](const QString &value) {
                           const Cue *found = m_engine->runningOrder().find(cueId);
                           if (!found)
                               return;
                           Cue copy = *found;
                           copy.labelColor = value;
                           m_engine->replaceCue(copy);
                       });
    return menu;
}

QMenu *EditWorkspace::buildSlideMenu(const QString &cueId, int slideIndex, bool hasMedia,
                                     QWidget *parent)
{
    const Cue *cue = m_engine ? m_engine->runningOrder().find(cueId) : nullptr;
    if (!cue || slideIndex < 0 || slideIndex >= cue->slides.size())
        return nullptr;
    // A copy, used only to decide what the menu shows; the entries carry ids or the index and act
    // on the stored slide.
    const Slide slide = cue->slides.at(slideIndex);
    auto *menu = new QMenu(parent);

    menu->addAction(tr("Edit Slide…"), this,
                    [this, cueId, slideIndex] { editSlide(cueId, slideIndex); });
    // Splitting is offered only where slideContentFields yields something for this slide within
    // this kind of cue.
    if (slideContentFields(slide, cue->kind)) {
        const QString slideId = slide.id;
        menu->addAction(tr("Split in Two"), this,
                        [this, cueId, slideId] { m_engine->splitSlide(cueId, slideId); });
    }
    // The text reflects the state when the menu was built, while the action flips whatever state
    // the slide has when it is triggered.
    menu->addAction(slide.disabled ? tr("Enable (show live)") : tr("Disable (skip live)"), this,
                    [this, cueId, slideIndex] {
                        applySlideEdit(cueId, slideIndex,
                                       [](Slide &s) { s.disabled = !s.disabled; });
                    });
    fillLabelColorMenu(menu->addMenu(tr("Label Color")), slide.labelColor,
                       [this, cueId, slideIndex](const QString &value) {
                           applySlideEdit(cueId, slideIndex,
                                          [value](Slide &s) { s.labelColor = value; });
                       });
    if (slide.kind == SlideKind::text)
        fillSlideLayoutMenu(menu->addMenu(tr("Layout")), *cue, slideIndex);
    menu->addSeparator();

    QMenu *themes = menu->addMenu(tr("Apply Theme (this cue)"));
    for (const Theme &theme : m_engine->themeModel().themes()) {
        const QString themeId = theme.id;
        themes->addAction(menuText(theme.name), this, [this, cueId, themeId] {
            const Cue *found = m_engine->runningOrder().find(cueId);
            if (!found)
                return;
            Cue copy = *found;
            copy.themeID = themeId;
            m_engine->replaceCue(copy);
        });
    }

    QMenu *transitions = menu->addMenu(tr("Transition (this cue)"));
    struct TransitionEntry
    {
        QString text;
        std::optional<CueTransition> transition;
    };
    // Durations are in milliseconds. The default entry stores no transition at all, which is
    // different from storing a crossfade of a given length.
    const TransitionEntry entries[] = {
            {tr("Default (crossfade)"), std::nullopt},
            {tr("Cut (instant)"), CueTransition{CueTransition::cut, 0}},
            {tr("Crossfade — Fast"), CueTransition{CueTransition::crossfade, 200}},
            {tr("Crossfade — Normal"), CueTransition{CueTransition::crossfade, 350}},
            {tr("Crossfade — Slow"), CueTransition{CueTransition::crossfade, 700}},
    };
    for (const TransitionEntry &entry : entries) {
        QAction *action = transitions->addAction(entry.text);
        action->setCheckable(true);
        // A stored transition that equals none of the entries, for example a crossfade of 500 ms,
        // leaves them all unchecked.
        action->setChecked(sameTransition(entry.transition, cue->transition));
        const std::optional<CueTransition> value = entry.transition;
        connect(action, &QAction::triggered, this,
                [this, cueId, value] { m_engine->runningOrder().setCueTransition(cueId, value); });
    }
    menu->addSeparator();

    menu->addAction(tr("Background Media…"), this,
                    [this, cueId, slideIndex] { chooseBackgroundMedia(cueId, slideIndex); });
    QMenu *scaling = menu->addMenu(tr("Scaling"));
    const std::pair<const char *, ScalingMode> fits[] = {
            {"Fill", ScalingMode::fill}, {"Fit", ScalingMode::fit}, {"Stretch", ScalingMode::stretch}};
    for (const auto &[text, fit] : fits) {
        // A named copy, since a lambda cannot capture a structured binding before C++20.
        const ScalingMode mode = fit;
        scaling->addAction(QString::fromLatin1(text), this, [this, cueId, slideIndex, mode] {
            applySlideEdit(cueId, slideIndex, [mode](Slide &s) { s.fit = mode; });
        });
    }
    // The caller decides this flag; it is not derived from the slide here.
    if (hasMedia) {
        menu->addAction(tr("Clear Background"), this, [this, cueId, slideIndex] {
            applySlideEdit(cueId, slideIndex, [](Slide &s) {
                s.source.clear();
                s.kind = SlideKind::text;
            });
        });
    }
    return menu;
}

void EditWorkspace::fillSlideLayoutMenu(QMenu *menu, const Cue &cue, int slideIndex)
{
    menu->setObjectName(QStringLiteral("SlideLayoutMenu"));
    // Expects a valid index and an engine, as neither is checked here; buildSlideMenu has tested
    // both before it calls.
    const QString current = cue.slides.at(slideIndex).layout;
    const Theme &theme = m_engine->themeModel().themeById(cue.themeID);
    const QString cueId = cue.id;

    QAction *automatic = menu->addAction(tr("Automatic"));
    automatic->setCheckable(true);
    automatic->setChecked(current.isEmpty());
    connect(automatic, &QAction::triggered, this,
            [this, cueId, slideIndex] { m_engine->setSlideLayout(cueId, slideIndex, QString()); });
    menu->addSeparator();

    const QString currentSlug = toSlug(current);
    bool anyChecked = false;
    for (const QString &name : themeLayoutChoices(&theme)) {
        QAction *action = menu->addAction(menuText(slideLayoutDisplayName(name)));
        action->setCheckable(true);
        // Layouts are matched by slug, so a stored id and the theme's spelling of the same name
        // agree. The test for an empty slug keeps a name that reduces to nothing from matching
        // another such name.
        const bool checked = !current.isEmpty() && !currentSlug.isEmpty()
                             && currentSlug == toSlug(name);
        action->setChecked(checked);
        anyChecked = anyChecked || checked;
        const QString slug = toSlug(name);
        // A built-in layout is stored by its id, whatever spelling the theme uses; any other is
        // stored under the theme's own name.
        const QString value = slideLayoutIds().contains(slug) ? slug : name;
        connect(action, &QAction::triggered, this, [this, cueId, slideIndex, value] {
            m_engine->setSlideLayout(cueId, slideIndex, value);
        });
    }
    // Shows a stored layout that matched no choice, so the menu does not look as if nothing were
    // set. The entry is disabled and has no action: it reports the state and cannot be picked.
    if (!current.isEmpty() && !anyChecked) {
        menu->addSeparator();
        QAction *missing = menu->addAction(
                menuText(tr("%1 (not in this theme)").arg(slideLayoutDisplayName(current))));
        missing->setCheckable(true);
        missing->setChecked(true);
        missing->setEnabled(false);
    }
}

void EditWorkspace::showCueMenu(const QString &cueId, QWidget *row, const QPoint &point)
{
    // Parented to the workspace: an entry's change rebuilds the list and so the row.
    runMenu(buildCueMenu(cueId, this), row, point);
}

void EditWorkspace::showSlideMenu(const QString &cueId, int slideIndex, QWidget *tile,
                                  bool hasMedia, const QPoint &point)
{
    runMenu(buildSlideMenu(cueId, slideIndex, hasMedia, this), tile, point);
}

} // namespace qiv
