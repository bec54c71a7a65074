#pragma once

#include "bible/bibleservice.h"
#include "bible/passageslides.h"
#include "bible/licensedbibles.h"
#include "bible/versetextindex.h"
#include "model/slide.h"
#include "scripture/spokenreferencetracker.h"
#include "workspaces/heardreference.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class ColumnCountPill;
class RevozoruvEngine;
class VerseTile;

// A line of the keyword search menu: "John 3:16  —  " and the verse's first 52 characters.
QString searchResultLine(const BibleSearchHit &hit);
// The translation of the remembered place ("bible/place/translation") when that place names a
// book of the library ("bible/place/book") and another translation is current; else empty.
QString rememberedPlaceTranslation(const BibleService &library);

// The scripture page of the main window: pick a translation, book, chapter and
// verses, see the chapter as verse tiles, and put verses on screen or into the
// plan. Also shows what detection heard: the "Detected:" banner, the recent
// references and the suggested verses.
class BibleWorkspace : public QWidget
{
    Q_OBJECT
public:
    explicit BibleWorkspace(RevozoruvEngine *engine, QWidget *parent = nullptr);
    // On a library of the caller's, which must outlive the workspace.
    BibleWorkspace(RevozoruvEngine *engine, BibleService *library, QWidget *parent = nullptr);
    ~BibleWorkspace() override;

    // The workspace's library; detection matches against its translation.
    BibleService &bible() { return m_bible; }
    // Takes in translation files installed since (an extras download) and offers
    // them in the translation and compare menus.
    void rescanTranslations();
    // Switches to a translation of the catalogue; whether it is current afterwards.
    bool useTranslation(const QString &id);
    void applyPendingTranslation();
    const QString &book() const { return m_book; }
    int chapter() const { return m_chapter; }
    int firstVerse() const { return m_firstVerse; }
    int lastVerse() const { return m_lastVerse; }
    int columns() const { return m_columns; }
    const QSet<int> &pickedVerses() const { return m_pickedVerses; }
    const QString &pendingTranslation() const { return m_pendingTranslation; }
    // The chapter's tiles, all made (a hidden workspace makes them in slices).
    const QList<VerseTile *> &tiles();
    const HeardReference &heard() const { return m_heard; }
    const QList<HeardReference> &recent() const { return m_recent; }
    bool suggestionsExpanded() const { return m_suggestionsExpanded; }

    // Place setters: each ends in refreshView, which saves the place.
    void setBook(const QString &name);
    void setChapter(int chapter);
    void setVerse(int verse);
    void setVerseRange(int first, int last);
    // Selects every verse of the current chapter.
    void selectWholeChapter();
    void switchTranslation(const QString &id);

    void restorePlace();
    void savePlace();
    void refreshView();
    void rebuildVerseGrid();
    void rebuildBookMenu();
    void rebuildVerseMenu();
    void rebuildTranslationMenu();
    void rebuildCompareMenu();
    void rebuildDisplayPickers();
    // Online translations: discovery through the gateway, and the chapter of
    // the current one fetched when the view moves to it.
    void refreshOnlineTranslations();
    void onOnlineDiscovery(const licensedbibles::Discovery &answer, int generation);
    void ensureOnlineChapter(const QString &book, int chapter);
    // fetchOnlineChapter for other components (detection): into this workspace's
    // library the workspace is the context, whatever the caller passed.
    void fetchChapterFor(BibleService *library, const QString &translation, const QString &book,
                         int chapter, QObject *context, std::function<void()> done);
    int discoveryGeneration() const { return m_discoveryGeneration; }
    bool discoveryRunning() const { return m_discoveryRunning; }
    bool licensedListed() const { return m_licensedListed; }

    // The compare view: the first selected verse in the current and each ticked translation.
    void toggleCompareTranslation(const QString &id);
    void clearComparison();
    void rebuildCompare();
    void goLiveCompare();
    const QStringList &compareTranslations() const { return m_compareTranslations; }
    bool compareMode() const { return m_compareMode; }
    QWidget *compareContainer() const { return m_compareContainer; }
    QToolButton *compareButton() const { return m_compareButton; }

    // Tiles and picks.
    void setColumns(int value);
    int tileTextHeight() const;
    void applyTileHeights();
    QSet<int> liveVersesInChapter() const;
    void refreshTileStates();
    void updatePickBar();
    // The verse picker and the reference box say which verses the workspace is on.
    void showPlace();
    void commitPicks(bool live);
    void onVerseClicked(int verse, Qt::KeyboardModifiers modifiers);
    void onVerseDoubleClicked(int verse);
    void showVerseMenu(int verse, const QPoint &globalPosition);
    // The Scripture Study dialog at that verse, modal.
    void openStudy(const QString &book, int chapter, int verse);
    // The reference box, the search box and the arrow keys.
    void goToTypedReference();
    // Goes to the first reference written in text: nothing when it names none, false when its
    // book is not in the current translation.
    std::optional<bool> goToWrittenReference(const QString &text);
    void searchVerses();
    void stepVerse(int delta);
    void stepRow(int delta);
    void stepChapter(int delta);
    QLineEdit *referenceBox() const { return m_referenceBox; }
    QLineEdit *searchBox() const { return m_searchBox; }

    // Scripture cues.
    void takeSelection(bool goLive);
    void takeVerses(const QList<int> &verses, bool goLive, bool asOnePassage);
    QList<Slide> buildScriptureSlides(const QList<int> &verses, bool asOnePassage) const;
    QString passageReference(const QList<int> &verses) const;
    void buildOptionsMenu(QToolButton *optionsButton);

    // Heard references and suggestions.
    void showHeardReference(const QString &book, int chapter, int verse, int endVerse,
                            const QString &alsoLabel);
    void rebuildRecentRow();
    void toggleSuggestionsExpanded();

    // Widgets tests and the shell look at.
    QWidget *heardBanner() const { return m_heardBanner; }
    QLabel *heardLabel() const { return m_heardLabel; }
    QTimer *heardTimer() const { return m_heardTimer; }
    QWidget *recentRow() const { return m_recentRow; }
    QWidget *suggestionsPanel() const { return m_suggestionsPanel; }
    QLabel *suggestionsTitle() const { return m_suggestionsTitle; }
    QScrollArea *suggestionsList() const { return m_suggestionsList; }
    QLabel *gridHeader() const { return m_gridHeader; }
    QWidget *pickBar() const { return m_pickBar; }
    QToolButton *versePicker() const { return m_versePicker; }
    QToolButton *bookPicker() const { return m_bookPicker; }
    QToolButton *chapterPicker() const { return m_chapterPicker; }
    QToolButton *translationPicker() const { return m_translationPicker; }
    QMenu *bookMenu() const { return m_bookMenu; }
    QMenu *chapterMenu() const { return m_chapterMenu; }
    QMenu *verseMenu() const { return m_verseMenu; }
    QMenu *optionsMenu() const { return m_optionsMenu; }
    QMenu *translationMenu() const;
    QMenu *compareMenu() const;

public Q_SLOTS:
    void onTranscript(const QString &line);
    void showVerseSuggestions(const QList<VerseHit> &hits);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildTopStrip(QVBoxLayout *page);
    void buildHeardWidgets(QVBoxLayout *page);
    QWidget *buildSuggestionsPanel();
    QWidget *buildVersePane();
    void installStepHooks();
    void ensureTileVisible(VerseTile *tile);
    // Makes the pending tiles until the deadline (one at least), then ends the build.
    void addTiles(const QDeadlineTimer &until);
    void finishTiles();

    QPointer<RevozoruvEngine> m_engine; // the shell may delete the engine first
    std::unique_ptr<BibleService> m_ownBible; // without a library of the caller's
    BibleService &m_bible;
    QString m_book;
    int m_chapter = 1;
    int m_firstVerse = 1;
    int m_lastVerse = 1;
    int m_columns = 4;
    QSet<int> m_pickedVerses;
    int m_pendingClickVerse = 0;
    QTimer m_pickTimer;
    QList<VerseTile *> m_tiles;
    // The tiles rebuildVerseGrid still has to make.
    struct TileBuild
    {
        int count = 0;
        int next = 0; // tiles made so far
        int height = 0;
        bool showReference = true;
        bool showNumbers = true;
        QString code; // the translation's code after each verse; empty: none
    };
    std::optional<TileBuild> m_tileBuild;
    QTimer m_tileTimer;
    QString m_gridSignature; // what the tiles show; see rebuildVerseGrid
    bool m_restoring = false;
    // The reference box keeps the text it takes the workspace to.
    bool m_goingToTypedReference = false;
    QString m_pendingTranslation;
    QStringList m_compareTranslations;
    bool m_compareMode = false;
    QSet<QString> m_compareFetches; // "id|book|chapter" being fetched for the compare view
    QSet<QString> m_chapterFetches; // the same, for the current translation's grid
    int m_discoveryGeneration = 0;
    bool m_discoveryRunning = false;
    bool m_licensedListed = false;
    int m_lastViewportWidth = 0;
    bool m_suggestionsExpanded = true;
    HeardReference m_heard;
    QList<HeardReference> m_recent;
    SpokenReferenceTracker m_tracker;

    QLineEdit *m_referenceBox = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QToolButton *m_compareButton = nullptr;
    QToolButton *m_optionsButton = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_slideLengthMenu = nullptr;
    QToolButton *m_translationPicker = nullptr;
    QToolButton *m_bookPicker = nullptr;
    QToolButton *m_chapterPicker = nullptr;
    QToolButton *m_versePicker = nullptr;
    QToolButton *m_verseNumberPicker = nullptr;
    QToolButton *m_referencePicker = nullptr;
    QMenu *m_bookMenu = nullptr;
    QMenu *m_chapterMenu = nullptr;
    QMenu *m_verseMenu = nullptr;
    QSplitter *m_splitter = nullptr;

    QWidget *m_heardBanner = nullptr;
    QLabel *m_heardLabel = nullptr;
    QTimer *m_heardTimer = nullptr;
    QWidget *m_recentRow = nullptr;
    QHBoxLayout *m_recentLayout = nullptr;

    QWidget *m_suggestionsPanel = nullptr;
    QLabel *m_suggestionsTitle = nullptr;
    QToolButton *m_expandButton = nullptr;
    QScrollArea *m_suggestionsList = nullptr;
    QVBoxLayout *m_suggestionsLayout = nullptr;

    QLabel *m_gridHeader = nullptr;
    ColumnCountPill *m_columnPill = nullptr;
    QWidget *m_pickBar = nullptr;
    QLabel *m_pickLabel = nullptr;
    QScrollArea *m_gridScroll = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_compareContainer = nullptr;
    QLabel *m_attribution = nullptr;
};

} // namespace qiv
