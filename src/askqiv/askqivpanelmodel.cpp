/*
 * Holds the state behind the assistant panel and runs its jobs. make(), change() and redoSlide()
 * each build a request for start(), which hands it to the generator; a good reply ends in
 * applyDraft(), which replaces the draft, drops outdated picks and starts a picture search. Found
 * pictures get previews, and the preview methods combine these with the draft on each call without
 * altering it. Replies arrive later, so callbacks first check that the model is alive, and serial
 * numbers shut out replies from older jobs and searches.
 */
#include "askqiv/askqivpanelmodel.h"

#include "assistant/connectivity.h"
#include "assistant/draftlayouts.h"
#include "assistant/draftreply.h"
#include "assistant/draftservice.h"
#include "assistant/draftslides.h"
#include "assistant/lyricslides.h"
#include "render/layoutchoice.h"

#include <QFileInfo>
#include <QPointer>

namespace qiv {

using namespace askqiv;

// The three services are borrowed and not deleted here. searcher and fetcher may be null, which
// turns pictures off; generator is used without a check and must outlive any running job.
AskQIVPanelModel::AskQIVPanelModel(Generating *generator, ImageSearching *searcher, ImageFetching *fetcher,
                                   std::optional<Theme> currentTheme, QStringList fonts, QString language,
                                   bool serviceReady, QObject *parent)
    : QObject(parent),
      serviceReady(serviceReady),
      generator(generator),
      searcher(searcher),
      fetcher(fetcher),
      currentTheme(std::move(currentTheme)),
      fonts(std::move(fonts)),
      language(std::move(language)),
      alive(std::make_shared<bool>(true))
{
    // Going online or offline changes blockingNotice() and the gates built on it, so the view has
    // to ask again.
    connect(&Connectivity::instance(), &Connectivity::changed, this, &AskQIVPanelModel::changed);
}

AskQIVPanelModel::~AskQIVPanelModel()
{
    *alive = false;
    // alive is already false at this point, so a callback fired from inside cancel() returns
    // without using the half-destroyed model. The guarded pointers alone would not catch that,
    // since they clear only in the QObject destructor.
    if (busy)
        generator->cancel(jobId);
}

// ---- Inputs ----

void AskQIVPanelModel::addFile(const QString &path)
{
    // Adds the file's words below what is already in the box, with a blank line between, so
    // several files can be gathered. On any error the box stays as it was and only the notice
    // changes.
    const QString name = QFileInfo(path).fileName();
    const askqivinputs::Reading reading = readFile(path);
    switch (reading.error) {
    case askqivinputs::ReadError::None: {
        const QString kept = pastedText.trimmed();
        pastedText = kept.isEmpty() ? reading.text : kept + QStringLiteral("\n\n") + reading.text;
        fileNotice = reading.truncated ? tr("Added the first part of %1 (it's long).").arg(name)
                                       : tr("Added the words of %1.").arg(name);
        break;
    }
    case askqivinputs::ReadError::Unsupported:
        fileNotice = askqivinputs::canRecogniseText()
                ? tr("QIV can't read %1. Try a photo, PowerPoint, Word, PDF or text file.").arg(name)
                : tr("QIV can't read %1. Try a PowerPoint, Word, PDF or text file.").arg(name);
        break;
    case askqivinputs::ReadError::NoText:
        fileNotice = tr("There are no words QIV can read in %1.").arg(name);
        break;
    case askqivinputs::ReadError::Unreadable:
        fileNotice = tr("QIV couldn't open %1.").arg(name);
        break;
    }
    Q_EMIT changed();
}

// The last two numbers of each entry are the mode and the theme choice that useExample() sets:
// "look" has 2 and 1, the look mode with a new theme.
QList<AskQIVPanelModel::Example> AskQIVPanelModel::examples()
{
    return {
        {QStringLiteral("announcements"), tr("Announcements"), QStringLiteral("megaphone"),
         tr("Six announcement slides for Youth Sunday, 2 Nov, 4 pm, hall B"), 0, 0},
        {QStringLiteral("sermon"), tr("Sermon slides from my notes"), QStringLiteral("text.book.closed"),
         tr("Sermon slides from my notes: a title, the main points, the scriptures and a closing quote, "
            "with speaker notes"),
         0, 0},
        {QStringLiteral("lyrics"), tr("Lyrics to slides"), QStringLiteral("music.note.list"),
         tr("Turn these lyrics into slides, 2 lines a slide"), 1, 0},
        {QStringLiteral("look"), tr("A new look"), QStringLiteral("paintbrush"),
         tr("A warm autumn look with big serif titles"), 2, 1},
        {QStringLiteral("agenda"), tr("Meeting agenda"), QStringLiteral("list.bullet.rectangle"),
         tr("An agenda for the members' meeting: welcome, reports, prayer and the close"), 0, 0},
    };
}

void AskQIVPanelModel::useExample(const Example &example)
{
    prompt = example.prompt;
    mode = Mode(example.mode);
    themeChoice = example.themeChoice;
    Q_EMIT changed();
}

QString AskQIVPanelModel::modeLabel(int mode)
{
    switch (mode) {
    case 0:
        return tr("Slides");
    case 1:
        return tr("Song");
    case 2:
        return tr("A look");
    default:
        return {};
    }
}

QString AskQIVPanelModel::themeChoiceLabel(int choice)
{
    return choice != 0 ? tr("New look from my prompt") : tr("Current theme");
}

// ---- Gates ----

QString AskQIVPanelModel::blockingNotice() const
{
    // Being offline is reported ahead of missing access. An empty result means nothing blocks, and
    // the gates for generator jobs rely on that.
    const bool online = Connectivity::instance().isOnline();
    if (online && serviceReady)
        return {};
    Failure failure;
    failure.kind = online ? Failure::Kind::NoAccess : Failure::Kind::Offline;
    return failureText(failure);
}

bool AskQIVPanelModel::canMake() const
{
    return blockingNotice().isEmpty() && !busy && !inserting && !prompt.trimmed().isEmpty();
}

bool AskQIVPanelModel::canChange() const
{
    return blockingNotice().isEmpty() && !busy && !inserting && draft && !changeText.trimmed().isEmpty();
}

bool AskQIVPanelModel::canRedoSlide() const
{
    return blockingNotice().isEmpty() && !busy && !inserting && draft && hasSelection && selectedIndex >= 0
        && selectedIndex < draft->slides.size();
}

bool AskQIVPanelModel::canLyricsToSlides() const
{
    // No check for connection or service here, because the lyrics are split without the generator.
    return mode == Mode::Song && !busy && !inserting && !pastedText.trimmed().isEmpty();
}

// ---- Jobs ----

QString AskQIVPanelModel::lyricFont(const std::optional<Theme> &theme)
{
    const QString fallback = QStringLiteral("Geist");
    if (!theme)
        return fallback;
    // An empty Slide asks for the theme's layout for a plain default slide. The first text object
    // there that holds the lyrics placeholder and names a font decides; in every other case the
    // fallback is used.
    const std::optional<ThemeLayout> layout = pickThemeLayout(*theme, Slide());
    if (!layout)
        return fallback;
    for (const ThemeObject &object : layout->objects) {
        if (object.kind == ThemeObjectKind::text && object.text.contains(QLatin1String("{{lyrics}}"))
            && !object.fontFamily.isEmpty())
            return object.fontFamily;
    }
    return fallback;
}

// Starts one job at a time, cancelling a running one first. A current draft marks the job as a
// revision. Without then, the reply becomes the new draft; with it, the caller handles the reply.
void AskQIVPanelModel::start(Mode jobMode, const QString &jobPrompt, const QString &pasted,
                             const std::optional<Draft> &current, std::function<void(const Draft &)> then)
{
    if (busy)
        generator->cancel(jobId);
    error.clear();
    busy = true;
    revising = current.has_value();
    Q_EMIT changed();

    Request request;
    request.prompt = jobPrompt;
    request.pasted = pasted;
    request.mode = jobMode;
    request.current = current;
    request.fonts = fonts;
    request.fallbackFont = lyricFont(currentTheme);
    request.language = language;

    // Each job takes a new number, and the callback compares it with the latest. If job 4 answers
    // after job 5 has started, its reply is dropped.
    const quint64 serial = ++jobSerial;
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);
    jobId = generator->start(request, [self, living, serial, then](Outcome outcome) {
        if (!*living || !self || self->jobSerial != serial)
            return;
        if (outcome.draft) {
            // then must clear busy, revising and redoing itself, on every path, or the panel stays
            // locked.
            if (then) {
                then(*outcome.draft);
            } else {
                self->aiAssisted = true;
                self->applyDraft(*outcome.draft);
            }
            return;
        }
        // A cancelled job leaves the state alone: cancel() resets it itself, and in start() the
        // flags already belong to the next job.
        if (outcome.failure.kind == Failure::Kind::Cancelled)
            return;
        self->busy = false;
        self->revising = false;
        self->redoing.reset();
        self->error = failureText(outcome.failure);
        Q_EMIT self->changed();
    });
}

void AskQIVPanelModel::make()
{
    if (!canMake())
        return;
    QString text = prompt.trimmed();
    // The look mode asks for a theme anyway, so the extra sentence is added only for slides and
    // songs.
    if (themeChoice == 1 && mode != Mode::Theme)
        text += QStringLiteral("\n\nAlso make a new look (a theme) for these slides.");
    const Mode jobMode = mode == Mode::Song ? Mode::Song : mode == Mode::Theme ? Mode::Theme : Mode::Deck;
    start(jobMode, text, pastedText, std::nullopt, nullptr);
}

void AskQIVPanelModel::change()
{
    if (!canChange())
        return;
    // Sends the whole draft along. changeText is cleared only in applyDraft(), so a failed job
    // leaves the wording there for another try.
    start(Mode::Revise, changeText.trimmed(), pastedText, draft, nullptr);
}

QString AskQIVPanelModel::redoRequestText(int index, int count, const QString &title, const QString &ask)
{
    const QString of = title.isEmpty() ? QString() : QStringLiteral(" of “%1”").arg(title);
    // For index 2 of 6 and the title Youth Sunday this begins "This is slide 3 of 6 of “Youth
    // Sunday”". The title is filled in last, so a "%1" inside it is not taken for a placeholder.
    QString text = QStringLiteral("This is slide %1 of %2%3. Give a fresh version of this one slide only: "
                                  "return just it (two slides only if it must split), in the same language, "
                                  "and keep the theme as it is.")
                           .arg(index + 1)
                           .arg(count)
                           .arg(of);
    if (!ask.isEmpty())
        text += QStringLiteral("\nThe operator asks: ") + ask;
    return text;
}

void AskQIVPanelModel::redoSlide()
{
    if (!canRedoSlide())
        return;
    // The index is fixed now, so selecting another slide during the job does not redirect the
    // reply.
    const int index = selectedIndex;
    Draft context;
    context.kind = draft->kind;
    context.title = draft->title;
    context.art = draft->art;
    context.theme = draft->theme;
    // Only this slide is sent, with the draft's kind, title, art and theme around it, so the reply
    // holds its replacement and not the whole deck.
    context.slides = {draft->slides.at(index)};
    const QString text = redoRequestText(index, int(draft->slides.size()), draft->title.value_or(QString()),
                                         redoText.trimmed());
    redoing = index;
    start(Mode::Revise, text, pastedText, context,
          [this, index](const Draft &reply) { redoSlideDone(index, reply); });
}

void AskQIVPanelModel::redoSlideDone(int index, const Draft &reply)
{
    // If the slide's place no longer exists, the reply is taken as a complete draft instead of
    // being lost.
    if (!draft || index < 0 || index >= draft->slides.size()) {
        aiAssisted = true;
        applyDraft(reply);
        return;
    }
    // At most two slides are used, matching the request text. An empty reply leaves the draft
    // untouched, and the flags are reset by hand because applyDraft() isn't reached.
    const QList<Draft::Slide> taken = reply.slides.mid(0, 2);
    if (taken.isEmpty()) {
        busy = false;
        revising = false;
        redoing.reset();
        error = tr("QIV couldn't redo that slide, so it's as it was.");
        Q_EMIT changed();
        return;
    }
    Draft copy = *draft;
    // Redoing index 2 of 6 with two new slides removes the old one and inserts at 2 and 3, which
    // gives 7. Only slides and notices come from the reply; the theme stays the draft's own.
    copy.slides.removeAt(index);
    for (qsizetype i = 0; i < taken.size(); ++i)
        copy.slides.insert(index + i, taken.at(i));
    copy.notices.append(reply.notices);
    redoText.clear();
    aiAssisted = true;
    applyDraft(copy);
    // Set after applyDraft(), which keeps whatever selection was current, so the view returns to
    // the redone slide.
    selectedIndex = index;
    hasSelection = true;
    Q_EMIT changed();
}

void AskQIVPanelModel::lyricsToSlides()
{
    if (!canLyricsToSlides())
        return;
    // The namespace is needed: inside the class the bare name would find this method. If no slides
    // can be made, the present draft is kept and an error shown.
    const std::optional<Draft> made = askqiv::lyricsToSlides(pastedText, linesPerSlideRequest(prompt));
    if (made) {
        error.clear();
        aiAssisted = false;
        applyDraft(*made);
        return;
    }
    error = tr("There are no lyrics in the box to make slides from.");
    Q_EMIT changed();
}

// The common end of every successful job: it clears the busy flags, replaces the draft and keeps
// what still fits it.
void AskQIVPanelModel::applyDraft(const Draft &next)
{
    busy = false;
    revising = false;
    redoing.reset();
    draft = next;
    changeText.clear();
    if (!next.slides.isEmpty()) {
        // Keeps the selected position where possible: with index 7 selected and a new draft of 5
        // slides it becomes 4. With nothing selected it starts at 0.
        selectedIndex = std::min(int(next.slides.size()) - 1, hasSelection ? selectedIndex : 0);
        hasSelection = true;
    } else {
        hasSelection = false;
    }
    // Picks are keyed by query text, so a revision that keeps a query keeps its picture. Picks for
    // queries that are gone are erased, or insert() would still save them.
    const QStringList queries = images::queryTexts(next);
    for (auto it = picks.begin(); it != picks.end();) {
        if (queries.contains(it.key()))
            ++it;
        else
            it = picks.erase(it);
    }
    Q_EMIT changed();
    loadCandidates();
}

void AskQIVPanelModel::cancel()
{
    if (busy)
        generator->cancel(jobId);
    // The new number makes a reply already on its way count as outdated. Draft and error stay as
    // they are.
    ++jobSerial;
    busy = false;
    revising = false;
    redoing.reset();
    Q_EMIT changed();
}

void AskQIVPanelModel::startOver()
{
    cancel();
    // Drops the result of a search still running, which would otherwise fill the cleared
    // candidates again. The prompt, the pasted text and the preview files are kept.
    ++candidateSerial;
    draft.reset();
    candidates.clear();
    picks.clear();
    hasSelection = false;
    changeText.clear();
    redoText.clear();
    error.clear();
    aiAssisted = false;
    Q_EMIT changed();
}

// ---- Pictures ----

void AskQIVPanelModel::loadCandidates()
{
    if (!draft || !searcher || images::queryTexts(*draft).isEmpty())
        return;
    // Only the newest search may deliver. Until it does, the earlier candidates remain on show.
    const quint64 serial = ++candidateSerial;
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);
    images::candidates(*draft, searcher, 6, [self, living, serial](ImageCandidates found) {
        if (*living && self && self->candidateSerial == serial)
            self->setCandidates(std::move(found));
    });
}

void AskQIVPanelModel::setCandidates(ImageCandidates found)
{
    candidates = std::move(found);
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        for (const ImageCandidate &candidate : it.value())
            fetchPreview(candidate);
    }
    Q_EMIT changed();
}

void AskQIVPanelModel::fetchPreview(const ImageCandidate &candidate)
{
    // Each candidate is fetched once, even if several queries find it or it is picked while
    // loading. A failed fetch leaves no trace in either set, so a later call tries again.
    if (previews.contains(candidate.id) || pendingPreviews.contains(candidate.id) || !fetcher)
        return;
    pendingPreviews.insert(candidate.id);
    const std::shared_ptr<bool> living = alive;
    QPointer<AskQIVPanelModel> self(this);
    fetcher->fetchPreview(candidate, [self, living, id = candidate.id](QString path) {
        if (!*living || !self)
            return;
        self->pendingPreviews.remove(id);
        if (!path.isEmpty()) {
            self->previews.insert(id, path);
            Q_EMIT self->changed();
        }
    });
}

void AskQIVPanelModel::setPick(const std::optional<ImageCandidate> &candidate, const QString &query)
{
    if (candidate) {
        picks.insert(query, *candidate);
        fetchPreview(*candidate);
    } else {
        picks.remove(query);
    }
    Q_EMIT changed();
}

ImageCandidate AskQIVPanelModel::pickFor(const QString &query) const
{
    // Gives a default-made candidate when nothing is picked for the query.
    return picks.value(query);
}

// ---- Selection and layouts ----

std::optional<Draft::Slide> AskQIVPanelModel::selectedSlide() const
{
    if (!draft || !hasSelection || selectedIndex < 0 || selectedIndex >= draft->slides.size())
        return std::nullopt;
    return draft->slides.at(selectedIndex);
}

QList<Layout> AskQIVPanelModel::layoutChoices() const
{
    const std::optional<Draft::Slide> slide = selectedSlide();
    return slide ? askqiv::layoutChoices(*slide) : QList<Layout>{};
}

void AskQIVPanelModel::setSlideLayout(int layout)
{
    if (!draft || !hasSelection || busy || selectedIndex < 0 || selectedIndex >= draft->slides.size())
        return;
    const Draft::Slide &current = draft->slides.at(selectedIndex);
    // The new version is compared first, so choosing the layout already in use changes nothing and
    // sends no signal.
    const Draft::Slide next = changeSlideLayout(current, Layout(layout));
    if (next == current)
        return;
    draft->slides[selectedIndex] = next;
    Q_EMIT changed();
    // A new layout can bring in a picture query that had no search so far; a known one keeps its
    // candidates.
    if (next.imageQuery && !candidates.contains(*next.imageQuery))
        loadCandidates();
}

// ---- What the view shows ----

bool AskQIVPanelModel::wantsNewTheme() const
{
    // A new theme can be asked for by the theme choice, the look mode or a draft that is itself a
    // look, but it counts only once the draft holds one.
    return (themeChoice == 1 || mode == Mode::Theme || (draft && draft->kind == Mode::Theme)) && draft
        && draft->theme;
}

std::optional<QString> AskQIVPanelModel::themePictureKey() const
{
    if (!wantsNewTheme())
        return std::nullopt;
    return themeSpecFromDraft(*draft->theme).backgroundImageQuery;
}

std::optional<Theme> AskQIVPanelModel::previewTheme() const
{
    if (!wantsNewTheme())
        return currentTheme;
    // The path stays empty until a picture is picked and its preview has arrived; the theme is
    // then built without it.
    QString path;
    if (const std::optional<QString> key = themePictureKey(); key && picks.contains(*key))
        path = previews.value(picks.value(*key).id);
    return themeSpecFromDraft(*draft->theme).buildTheme(QStringLiteral("askqiv-preview"), path);
}

QList<QList<Slide>> AskQIVPanelModel::previewPieces() const
{
    if (!draft)
        return {};
    // Preview files go into a copy, so the draft never holds their paths and insert() starts from
    // the real picks.
    Draft copy = *draft;
    for (auto it = picks.cbegin(); it != picks.cend(); ++it) {
        const QString file = previews.value(it.value().id);
        if (!file.isEmpty())
            copy.setPicture(file, it.key());
    }
    QList<QList<Slide>> pieces;
    for (qsizetype i = 0; i < copy.slides.size(); ++i) {
        const QString base = QStringLiteral("askqiv-preview-%1").arg(i);
        int calls = 0;
        // One draft slide can yield several slides, each needing its own id. Three pieces of slide
        // 2 get askqiv-preview-2, askqiv-preview-2-1 and askqiv-preview-2-2, the same on each
        // call, so the view can match them again.
        pieces.append(draftSlideToSlides(copy.slides.at(i), [base, &calls]() {
            return calls++ == 0 ? base : base + QStringLiteral("-%1").arg(calls - 1);
        }));
    }
    return pieces;
}

QList<Slide> AskQIVPanelModel::previewSlides() const
{
    QList<Slide> slides;
    for (const QList<Slide> &piece : previewPieces())
        slides.append(piece);
    return slides;
}

int AskQIVPanelModel::previewSlideCount() const
{
    return int(previewSlides().size());
}

// Shortens the references of a passage spread over several slides: "1 John 3:16" and "1 John 3:17"
// give "1 John 3:16 · 3:17". Fewer than two scripture slides give an empty label.
QString AskQIVPanelModel::piecesLabel(const QList<Slide> &piece)
{
    QStringList references;
    for (const Slide &slide : piece) {
        if (slide.kind == SlideKind::scripture)
            references.append(slide.reference);
    }
    if (references.size() < 2)
        return {};
    // The last space is used because a book name can contain spaces itself. A reference from
    // another book doesn't start with the prefix and stays whole.
    const qsizetype space = references.first().lastIndexOf(QLatin1Char(' '));
    const QString prefix = space < 0 ? QString() : references.first().left(space + 1);
    for (qsizetype i = 1; i < references.size(); ++i) {
        if (!prefix.isEmpty() && references.at(i).startsWith(prefix))
            references[i] = references.at(i).mid(prefix.size());
    }
    return references.join(QStringLiteral(" · "));
}

QStringList AskQIVPanelModel::noticeTexts() const
{
    QStringList texts;
    if (draft) {
        for (const DraftNotice &notice : draft->notices)
            texts.append(noticeText(notice));
    }
    return texts;
}

bool AskQIVPanelModel::offersSongSave() const
{
    if (!draft || draft->kind != Mode::Song)
        return false;
    for (const Draft::Slide &slide : draft->slides) {
        if (slide.layout == Layout::Lyrics && !slide.lines.isEmpty())
            return true;
    }
    return false;
}

bool AskQIVPanelModel::offersLibrarySave() const
{
    // Songs are left out because they have their own offer, and a look without slides has nothing
    // to store as a presentation.
    return draft && draft->kind != Mode::Song && !draft->slides.isEmpty();
}

} // namespace qiv
