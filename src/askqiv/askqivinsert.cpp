// The last step of the assistant: the picked pictures saved one by one, the
// draft made into a plan cue (and a library entry), all handed to the engine.

#include "askqiv/askqivpanelmodel.h"

#include "assistant/draftslides.h"
#include "assistant/songsections.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace qiv {

using namespace askqiv;

// Takes the first group of a random UUID, eight hex digits such as 3F2A9C01, in upper case. That
// is 32 random bits with no check against ids already in use; the callers put a prefix in front
// that tells cues, themes and library entries apart.
QString AskQIVPanelModel::newShortId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
}

Theme AskQIVPanelModel::themeFromSpec(const ThemeSpec &spec, const QString &picturePath)
{
    return spec.buildTheme(QStringLiteral("theme-askqiv-") + newShortId(), picturePath);
}

// Builds the cue from the draft alone, without touching the model, so insert() can pass its own
// snapshot with the saved picture paths already in it. A theme is made only when useTheme is set
// and the draft carries one.
AskQIVPanelModel::PlannedCue AskQIVPanelModel::buildCue(const Draft &draft, bool useTheme,
                                                        const QString &themePicture, const QString &prompt,
                                                        bool aiAssisted)
{
    PlannedCue planned;
    if (useTheme && draft.theme)
        planned.theme = themeFromSpec(themeSpecFromDraft(*draft.theme), themePicture);
    // The title falls back in steps: the draft's own, then the first 60 characters of the trimmed
    // prompt, then "Ask QIV". A title of spaces only counts as missing because it is trimmed
    // before the test.
    QString title = draft.title.value_or(QString()).trimmed();
    if (title.isEmpty())
        title = prompt.trimmed().left(60);
    Cue &cue = planned.cue;
    cue.id = QStringLiteral("cue-askqiv-") + newShortId();
    cue.title = title.isEmpty() ? QStringLiteral("Ask QIV") : title;
    cue.kind = draft.kind == Mode::Song ? CueKind::song : CueKind::presentation;
    cue.slides = draftToSlides(draft, newAskSlideId);
    // The cue must carry the id of the very theme built above, since each call of themeFromSpec
    // makes a new id. Without a new theme, themeID keeps its default.
    if (planned.theme)
        cue.themeID = planned.theme->id;
    cue.aiAssisted = aiAssisted;
    return planned;
}

// Turns each lyrics slide into one section of its own, in slide order; slides with the same label
// are not merged. Returns nothing unless draft and cue are both songs and at least one slide has
// words.
std::optional<LibraryEntry> AskQIVPanelModel::songEntryFor(const Draft &draft, const Cue &cue)
{
    if (draft.kind != Mode::Song || cue.kind != CueKind::song)
        return std::nullopt;
    LibraryEntry entry;
    entry.id = QStringLiteral("song-askqiv-") + newShortId().toLower();
    entry.title = cue.title;
    for (const Slide &slide : cue.slides) {
        if (slide.kind != SlideKind::text || slide.layout != QLatin1String("lyrics"))
            continue;
        // Lines holding only spaces do not count as words, so a blank lyrics slide adds no empty
        // section to the song.
        const bool hasWords = std::any_of(slide.lines.cbegin(), slide.lines.cend(),
                                          [](const QString &line) { return !line.trimmed().isEmpty(); });
        if (!hasWords)
            continue;
        SongSection section;
        section.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        section.label = slide.sectionLabel;
        section.lines = slide.lines;
        section.notes = slide.notes;
        // A colour set on the slide wins. With no colour but a label such as "Chorus", the colour
        // comes from sectionColor; with neither, it stays empty.
        section.labelColor = !slide.labelColor.isEmpty() || slide.sectionLabel.isEmpty()
                ? slide.labelColor
                : sectionColor(slide.sectionLabel);
        entry.sections.append(section);
    }
    if (entry.sections.isEmpty())
        return std::nullopt;
    return entry;
}

std::optional<LibraryEntry> AskQIVPanelModel::presentationEntryFor(const Cue &cue)
{
    if (cue.kind != CueKind::presentation || cue.slides.isEmpty())
        return std::nullopt;
    LibraryEntry entry;
    entry.id = QStringLiteral("lib-pres-askqiv-") + newShortId().toLower();
    entry.title = cue.title;
    entry.kind = CueKind::presentation;
    entry.slides = cue.slides;
    entry.themeID = cue.themeID;
    return entry;
}

// Saves the picks first and builds the cue only when the last one has been handled. done must be
// callable, as it is called without a check; onSaved may be empty. If the model is destroyed while
// pictures are saving, done is not called.
void AskQIVPanelModel::insert(RevozoruvEngine *engine, const QString &afterCueId, const QString &folder,
                              std::function<void(QString)> onSaved,
                              std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> done)
{
    if (!draft || draft->slides.isEmpty() || inserting || !engine) {
        done(std::nullopt);
        return;
    }
    inserting = true;
    Q_EMIT changed();

    // The downloads write file paths into this shared copy, so the draft on show keeps its own
    // pictures. themePicture is shared in the same way, to carry the background's path to the
    // final step.
    auto copy = std::make_shared<Draft>(*draft);
    auto themePicture = std::make_shared<QString>();
    QStringList queries = picks.keys();
    // Sorting gives the downloads a fixed order that does not depend on the container's.
    std::sort(queries.begin(), queries.end());
    QPointer<RevozoruvEngine> guardedEngine(engine);
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);

    downloadPicks(copy, queries, folder, onSaved, themePicture,
                  [self, living, guardedEngine, copy, themePicture, afterCueId, done] {
                      // When the engine has gone, endInserting has already called done with
                      // nothing, so returning here keeps done from being called twice.
                      if (!*living || !self || !self->endInserting(guardedEngine, done))
                          return;
                      const PlannedCue planned = buildCue(*copy, self->wantsNewTheme(), *themePicture,
                                                          self->prompt, self->aiAssisted);
                      std::optional<LibraryEntry> entry;
                      if (self->alsoSaveSong)
                          entry = songEntryFor(*copy, planned.cue);
                      // At most one entry is made: a song cue that gave no song entry is turned
                      // down by presentationEntryFor too, because it takes presentation cues only.
                      if (!entry && self->alsoSaveLibrary)
                          entry = presentationEntryFor(planned.cue);
                      done(guardedEngine->applyPlanInsert(planned.cue, afterCueId, planned.theme, entry));
                  });
}

bool AskQIVPanelModel::endInserting(const QPointer<RevozoruvEngine> &engine,
                                    const std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> &done)
{
    // The flag is cleared before the engine is checked, so the panel becomes usable again even
    // when the insert can't go through.
    inserting = false;
    Q_EMIT changed();
    if (engine)
        return true;
    done(std::nullopt);
    return false;
}

// Saves one pick per call and calls itself from the callback with the shorter list. With "harvest"
// and "leaves", the first call saves "harvest", the second "leaves", and the third finds the list
// empty and runs then. Without picks or a fetcher, then runs at once, before this returns.
void AskQIVPanelModel::downloadPicks(std::shared_ptr<Draft> copy, QStringList queries, const QString &folder,
                                     std::function<void(QString)> onSaved, std::shared_ptr<QString> themePicture,
                                     std::function<void()> then)
{
    if (queries.isEmpty() || !fetcher) {
        then();
        return;
    }
    const QString query = queries.takeFirst();
    const ImageCandidate candidate = pickFor(query);
    const std::optional<QString> background = themePictureKey();
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);
    fetcher->save(candidate, folder,
                  [self, living, copy, queries, folder, onSaved, themePicture, then, query,
                   background](QString path) {
                      if (!*living || !self)
                          return;
                      // An empty path means the save failed. That picture is left out and the
                      // chain goes on, so one failure does not stop the insert.
                      if (!path.isEmpty()) {
                          if (onSaved)
                              onSaved(path);
                          copy->setPicture(path, query);
                          // The same query can serve a slide and the theme's background, so the
                          // path is kept for both.
                          if (background && *background == query)
                              *themePicture = path;
                      }
                      self->downloadPicks(copy, queries, folder, onSaved, themePicture, then);
                  });
}

// Adds the draft's theme without a cue, under the same inserting flag as insert(), so the two
// can't overlap. The spec is copied up front and later changes to the draft don't reach it.
void AskQIVPanelModel::keepThemeOnly(RevozoruvEngine *engine, const QString &folder,
                                     std::function<void(QString)> onSaved,
                                     std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> done)
{
    if (!draft || !draft->theme || inserting || !engine) {
        done(std::nullopt);
        return;
    }
    inserting = true;
    Q_EMIT changed();
    const ThemeSpec spec = themeSpecFromDraft(*draft->theme);
    QPointer<RevozoruvEngine> guardedEngine(engine);
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);
    const auto finish = [self, living, guardedEngine, spec, done](const QString &path) {
        if (!*living || !self || !self->endInserting(guardedEngine, done))
            return;
        done(guardedEngine->applyPlanInsert(std::nullopt, QString(), themeFromSpec(spec, path), std::nullopt));
    };
    // The background is saved only if the theme asks for one and a picture was picked for it.
    // Otherwise, or if the save fails, the theme is built with an empty picture path.
    if (spec.backgroundImageQuery && picks.contains(*spec.backgroundImageQuery) && fetcher) {
        fetcher->save(picks.value(*spec.backgroundImageQuery), folder, [onSaved, finish](QString path) {
            if (!path.isEmpty() && onSaved)
                onSaved(path);
            finish(path);
        });
        return;
    }
    finish(QString());
}

} // namespace qiv
