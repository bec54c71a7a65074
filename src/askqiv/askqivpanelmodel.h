#pragma once

// The state and the operations behind the Ask QIV window: what the operator
// entered, the draft with its selected slide, the picture candidates and
// picks, and the busy, inserting and error states. The dialog is a view over
// it: it writes the inputs, calls the operations and rebuilds on changed().

#include "assistant/askqivinputs.h"
#include "assistant/draft.h"
#include "assistant/draftimages.h"
#include "assistant/drafttheme.h"
#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/slide.h"
#include "model/theme.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qiv::askqiv {
class Generating;
}

namespace qiv {

class AskQIVPanelModel : public QObject
{
    Q_OBJECT
public:
    // One "Try one" idea.
    struct Example
    {
        QString id;
        QString label;
        QString icon;
        QString prompt;
        int mode = 0;
        int themeChoice = 0;
    };

    // What buildCue makes of a draft.
    struct PlannedCue
    {
        Cue cue;
        std::optional<Theme> theme;
    };

    AskQIVPanelModel(askqiv::Generating *generator, askqiv::ImageSearching *searcher,
                     askqiv::ImageFetching *fetcher, std::optional<Theme> currentTheme, QStringList fonts,
                     QString language, bool serviceReady, QObject *parent = nullptr);
    ~AskQIVPanelModel() override;

    // Inputs, written by the dialog.
    QString prompt;
    QString pastedText;
    askqiv::Mode mode = askqiv::Mode::Deck;
    int themeChoice = 0;
    QString changeText;
    bool alsoSaveSong = true;
    bool alsoSaveLibrary = true;
    QString redoText;
    std::function<askqivinputs::Reading(const QString &)> readFile = askqivinputs::read;

    // Outputs.
    QString fileNotice;
    QString error;

    // Selection.
    int selectedIndex = 0;
    bool hasSelection = false;

    // Given at construction.
    bool serviceReady = false;
    askqiv::Generating *generator = nullptr;
    askqiv::ImageSearching *searcher = nullptr;
    askqiv::ImageFetching *fetcher = nullptr;
    std::optional<Theme> currentTheme;
    QStringList fonts;
    QString language;

    // Draft and jobs.
    std::optional<askqiv::Draft> draft;
    bool busy = false;
    bool revising = false;
    bool inserting = false;
    bool aiAssisted = false;
    std::optional<int> redoing;
    quint64 jobSerial = 0;
    qint64 jobId = 0;
    quint64 candidateSerial = 0;

    // Pictures.
    askqiv::ImageCandidates candidates;
    QHash<QString, askqiv::ImageCandidate> picks;
    QHash<QString, QString> previews; // candidate id -> local file
    QSet<QString> pendingPreviews;

    std::shared_ptr<bool> alive;

    void addFile(const QString &path);
    static QList<Example> examples();
    void useExample(const Example &example);
    static QString modeLabel(int mode);
    static QString themeChoiceLabel(int choice);

    QString blockingNotice() const;
    bool canMake() const;
    bool canChange() const;
    bool canRedoSlide() const;
    bool canLyricsToSlides() const;

    void make();
    void change();
    void redoSlide();
    void lyricsToSlides();
    void cancel();
    void startOver();

    std::optional<askqiv::Draft::Slide> selectedSlide() const;
    QList<askqiv::Layout> layoutChoices() const;
    void setSlideLayout(int layout);
    void setPick(const std::optional<askqiv::ImageCandidate> &candidate, const QString &query);
    askqiv::ImageCandidate pickFor(const QString &query) const;
    std::optional<QString> themePictureKey() const;
    bool wantsNewTheme() const;

    QList<QList<Slide>> previewPieces() const;
    QList<Slide> previewSlides() const;
    int previewSlideCount() const;
    std::optional<Theme> previewTheme() const;
    static QString piecesLabel(const QList<Slide> &piece);
    QStringList noticeTexts() const;
    bool offersSongSave() const;
    bool offersLibrarySave() const;

    // Puts the reviewed draft into the plan after afterCueId (empty: at the end);
    // done is called exactly once unless the model goes first.
    void insert(RevozoruvEngine *engine, const QString &afterCueId, const QString &folder,
                std::function<void(QString)> onSaved,
                std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> done);
    // Adds only the draft's theme.
    void keepThemeOnly(RevozoruvEngine *engine, const QString &folder, std::function<void(QString)> onSaved,
                       std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> done);

    static PlannedCue buildCue(const askqiv::Draft &draft, bool useTheme, const QString &themePicture,
                               const QString &prompt, bool aiAssisted);
    static std::optional<LibraryEntry> songEntryFor(const askqiv::Draft &draft, const Cue &cue);
    static std::optional<LibraryEntry> presentationEntryFor(const Cue &cue);
    static Theme themeFromSpec(const askqiv::ThemeSpec &spec, const QString &picturePath);
    static QString newShortId();

    static QString redoRequestText(int index, int count, const QString &title, const QString &ask);
    static QString lyricFont(const std::optional<Theme> &theme);

Q_SIGNALS:
    void changed();

private:
    void start(askqiv::Mode jobMode, const QString &jobPrompt, const QString &pasted,
               const std::optional<askqiv::Draft> &current, std::function<void(const askqiv::Draft &)> then);
    void applyDraft(const askqiv::Draft &next);
    void redoSlideDone(int index, const askqiv::Draft &reply);
    void loadCandidates();
    void setCandidates(askqiv::ImageCandidates found);
    void fetchPreview(const askqiv::ImageCandidate &candidate);
    // Leaves the inserting state; false (done told of no record) when the engine is gone.
    bool endInserting(const QPointer<RevozoruvEngine> &engine,
                      const std::function<void(std::optional<RevozoruvEngine::PlanInsert>)> &done);
    void downloadPicks(std::shared_ptr<askqiv::Draft> copy, QStringList queries, const QString &folder,
                       std::function<void(QString)> onSaved, std::shared_ptr<QString> themePicture,
                       std::function<void()> then);
};

} // namespace qiv
