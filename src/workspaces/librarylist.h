#pragma once

#include "model/latestjob.h"
#include "model/libraryentry.h"
#include "ui/tileselection.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMimeData;
class QStringMatcher;

namespace qiv {

class LibraryListModel;
class LibraryListView;
class RevozoruvEngine;
class SongLibraryModel;

// Text as the lyric search compares it: decomposed, without non-spacing
// marks, case-folded ("Café" and "cafe" meet).
QString foldForSearch(const QString &text);

// The first lyric line of the entry (trimmed) that contains the query, folded; empty when none.
QString lyricHit(const LibraryEntry &entry, const QString &query);

// The local deck files among dropped URLs, in their order.
QStringList deckPathsFromMime(const QMimeData *mime);

// The selected ids in list order, else the fallback alone, else nothing.
QStringList selectedIdsOr(const TileSelection &selection, const QStringList &orderedIds,
                          const QString &fallbackId);

// Imports deck files dropped on the widget it watches, after the drop returned.
class LibraryDeckDrop : public QObject
{
    Q_OBJECT
public:
    LibraryDeckDrop(std::function<void(const QStringList &)> import, QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QStringList &)> m_import;
};

// The LIBRARY section of the sidebar: find songs and presentations by title,
// artist or a lyric line, preview, add to the plan, edit, remove, and drop
// deck files to import them.
class LibraryList : public QWidget
{
    Q_OBJECT
public:
    explicit LibraryList(RevozoruvEngine *engine, QWidget *parent = nullptr);

    // Shows the rows for the current query and filter. An empty query is answered at once;
    // a lyric search runs on the "qiv-library-search" worker and its rows follow when it is
    // done, unless a later key or change has superseded it.
    void rebuildLibrary();
    // Waits for the search in flight, if any, and shows its rows.
    void settleSearch();
    bool searchPending() const;
    void deleteSelectedLibraryItems();
    void setLibraryFilter(int filter);
    void toggleLibraryCollapsed();

    int libraryFilter() const { return m_libraryFilter; }
    bool libraryCollapsed() const { return m_libraryCollapsed; }
    TileSelection &librarySelection() { return m_librarySelection; }
    const QStringList &visibleLibraryIds() const { return m_visibleLibraryIds; }
    QLineEdit *searchField() const { return m_search; }
    QLabel *countLabel() const { return m_count; }
    QWidget *libraryBody() const { return m_body; }
    // Holds the view and the empty-state text.
    QWidget *listWidget() const { return m_list; }
    LibraryListView *listView() const { return m_view; }
    LibraryListModel *listModel() const { return m_model; }

    // The row's context menu, built as the operator would see it.
    QMenu *buildRowMenu(const QString &id, QWidget *parent);
    void onRowClicked(const QString &id, Qt::KeyboardModifiers modifiers);
    // Asks, then removes the entries; ids in display order.
    void removeEntries(const QStringList &ids, const QString &clickedTitle);

Q_SIGNALS:
    void learnTimingRequested(const QString &id);

private:
    bool inFilter(const LibraryEntry &entry) const;
    void openEditor(const QString &id, bool song);
    void openEditorLater(const QString &id);
    void showRowMenu(const QString &id, const QPoint &globalPos);

    // What the search compares of an entry, made once per revision: its title and artist
    // lower-cased and its lyric lines folded.
    struct FoldedEntry
    {
        qint32 rev = 0;
        QString title;
        QString artist;
        // The lyric lines folded, when some line is not plain ASCII; empty otherwise, and
        // the lines are matched as they stand, ignoring case (the same answer, no copy).
        QStringList lines;
    };
    using FoldedLibrary = QHash<QString, FoldedEntry>;
    static FoldedEntry fold(const LibraryEntry &entry);

    // A matching entry: its index in the searched entries and the lyric line shown under it.
    struct SearchMatch
    {
        qsizetype index = 0;
        QString hit;
    };
    // A search and what it found, over a snapshot of the library (shared with the engine's
    // list until one of them changes).
    struct SearchResult
    {
        QList<LibraryEntry> entries;
        QString text; // the search field's text, trimmed
        int filter = 0;
        quint64 libraryVersion = 0;
        QList<SearchMatch> matches;
    };
    // The entries of the snapshot that the query and the filter keep, in their order.
    static QList<SearchMatch> search(const QList<LibraryEntry> &entries,
                                     const FoldedLibrary &folds, const QString &text,
                                     int filter, const std::function<bool()> &stop = {});
    static bool keeps(int filter, const LibraryEntry &entry);
    void takeSearch();
    // Builds the rows of the shown search with the current marks.
    void showRows();
    // Folds, on the fold worker, the entries the cache lacks or holds at another revision,
    // and drops the cache's entries that left the library.
    void foldChangedEntries();
    // Takes over what the fold worker made.
    void takeFolds();
    // The first lyric line of the entry, trimmed, that contains the folded query (`anyCase`
    // matches it ignoring case).
    static QString hitIn(const LibraryEntry &entry, const FoldedEntry &folded,
                         const QString &foldedQuery, const QStringMatcher &anyCase);

    QPointer<RevozoruvEngine> m_engine;
    // The songs listed; gone with the engine.
    QPointer<SongLibraryModel> m_songs;
    FoldedLibrary m_folded; // by entry id
    quint64 m_libraryVersion = 0; // counts the engine's library changes
    SearchResult m_shown;
    SearchResult m_asked; // the query, filter and library of the search awaited (no entries)
    // Raised with every search handed to the worker; an older one in flight stops early.
    std::shared_ptr<std::atomic<quint64>> m_searchTicket
            = std::make_shared<std::atomic<quint64>>(0);
    quint64 m_wantedSearch = 0; // generation of the search whose rows are awaited; 0 for none
    int m_libraryFilter = 0;
    bool m_libraryCollapsed = false;
    TileSelection m_librarySelection;
    QStringList m_visibleLibraryIds;
    QLineEdit *m_search = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_chevron = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    LibraryListModel *m_model = nullptr;
    LibraryListView *m_view = nullptr;
    // Last members: their threads are joined before the state they fill goes.
    std::unique_ptr<LatestJob<FoldedLibrary>> m_foldJob;
    std::unique_ptr<LatestJob<SearchResult>> m_searchJob;
};

} // namespace qiv
