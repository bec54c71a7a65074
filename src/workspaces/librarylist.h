#pragma once

#include "model/libraryentry.h"
#include "workspaces/tileselection.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMimeData;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;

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

// The library list's scroll area: only as tall as its rows need.
class LibraryListScroll : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
    bool eventFilter(QObject *object, QEvent *event) override;
};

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

// Runs a function, on the next turn of the event loop, when a row is double-clicked.
class LibraryDoubleClick : public QObject
{
    Q_OBJECT
public:
    LibraryDoubleClick(QObject *context, std::function<void()> open, QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_context;
    std::function<void()> m_open;
};

// The LIBRARY section of the sidebar: find songs and presentations by title,
// artist or a lyric line, preview, add to the plan, edit, remove, and drop
// deck files to import them.
class LibraryList : public QWidget
{
    Q_OBJECT
public:
    explicit LibraryList(RevozoruvEngine *engine, QWidget *parent = nullptr);

    void rebuildLibrary();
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
    QWidget *listWidget() const { return m_list; }

    // The row's context menu, built as the operator would see it.
    QMenu *buildRowMenu(const QString &id, QWidget *parent);
    void onRowClicked(const QString &id, Qt::KeyboardModifiers modifiers);
    // Asks, then removes the entries; ids in display order.
    void removeEntries(const QStringList &ids, const QString &clickedTitle);

Q_SIGNALS:
    void learnTimingRequested(const QString &id);

private:
    QWidget *buildRow(const LibraryEntry &entry, const QString &hit);
    bool inFilter(const LibraryEntry &entry) const;
    bool matches(const LibraryEntry &entry, const QString &query) const;
    void openEditor(const QString &id, bool song);

    // The lyric lines of an entry, folded, for the revision they were folded at.
    struct FoldedLyrics
    {
        qint32 rev = 0;
        QStringList lines; // folded
        QStringList trimmed; // as shown in a hit line
    };
    const FoldedLyrics &foldedLyrics(const LibraryEntry &entry);
    QString cachedLyricHit(const LibraryEntry &entry, const QString &foldedQuery);

    QPointer<RevozoruvEngine> m_engine;
    QHash<QString, FoldedLyrics> m_folded; // by entry id
    QHash<QString, QWidget *> m_rows; // by what the row shows; see rebuildLibrary
    int m_libraryFilter = 0;
    bool m_libraryCollapsed = false;
    TileSelection m_librarySelection;
    QStringList m_visibleLibraryIds;
    QLineEdit *m_search = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_chevron = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_list = nullptr;
    LibraryListScroll *m_scroll = nullptr;
};

} // namespace qiv
