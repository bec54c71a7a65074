/*
 * Shows the library as a searchable, filterable list and handles selecting, previewing, editing,
 * removing and dropping in entries. A change of text, filter, library or preview leads to
 * rebuildLibrary, which either redraws the result it has, searches at once when the text is empty,
 * or posts a search to a worker. The worker gets copies of the entries and of their folded text,
 * and its result comes back through takeSearch to showRows, which fills the model. Folding for
 * search runs in a second job, whose results takeFolds merges into m_folded. The m_ members are
 * read and written on the widget's side; a search job shares just the atomic ticket, which tells
 * it that it is out of date.
 */
#include "workspaces/librarylist.h"

#include "editors/createsongdialog.h"
#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "ui/confirmdelete.h"
#include "ui/deletekeyrouter.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/librarylistmodel.h"
#include "workspaces/librarylistview.h"
#include "workspaces/libraryrowdelegate.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/presentationdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QStringMatcher>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

// The handler for the delete key is registered under this number, and a click on a row makes it
// the current scope; both must use the same value.
constexpr int deleteScopeLibraryRows = 1;
const QColor kRed(0xC8, 0x10, 0x2E);

// An empty string counts as plain ASCII.
bool isPlainAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

// Gives the form in which lyrics and query are compared, without case and accents. "Café"
// decomposes to "Cafe" plus a combining accent, the accent is dropped, and "cafe" is left. Query
// and line must both pass through here, or they will not meet.
QString foldForSearch(const QString &text)
{
    // Most lyric lines are plain ASCII, which decomposition leaves as it is and which has
    // no marks to drop.
    if (isPlainAscii(text))
        return text.toCaseFolded();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Spacing marks stay, as they take up room of their own in the scripts that use them.
        if (c.category() != QChar::Mark_NonSpacing)
            kept.append(c);
    }
    return kept.toCaseFolded();
}

// Returns the first matching line in its original spelling, trimmed, or an empty string when there
// is no match or the query is blank. It folds the lines anew at each call, unlike hitIn, which
// works from text folded beforehand.
QString lyricHit(const LibraryEntry &entry, const QString &query)
{
    const QString q = foldForSearch(query.trimmed());
    if (q.isEmpty())
        return QString();
    for (const SongSection &section : entry.sections) {
        for (const QString &line : section.lines) {
            if (foldForSearch(line).contains(q))
                return line.trimmed();
        }
    }
    return QString();
}

// Keeps the local files that DeckRasterizer takes for decks and leaves out the rest, so a mixed
// drop yields its decks. An empty result means there is nothing to import.
QStringList deckPathsFromMime(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile() && DeckRasterizer::isDeckFile(url.toLocalFile()))
            paths.append(url.toLocalFile());
    }
    return paths;
}

// A selection wins over the fallback id, even when the fallback is not part of it. With neither,
// the result is empty.
QStringList selectedIdsOr(const TileSelection &selection, const QStringList &orderedIds,
                          const QString &fallbackId)
{
    if (!selection.isEmpty())
        return selection.stringsInSet(orderedIds);
    if (!fallbackId.isEmpty())
        return {fallbackId};
    return {};
}

// --- LibraryDeckDrop ---

LibraryDeckDrop::LibraryDeckDrop(std::function<void(const QStringList &)> import, QObject *parent)
    : QObject(parent)
    , m_import(std::move(import))
{ }

// Returning true keeps the event from the watched widget; drags without a deck return false and go
// on to it.
bool LibraryDeckDrop::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Moves need an answer as well as the enter, since Qt asks again while the drag travels over
    // the widget. QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
    if (type == QEvent::DragEnter || type == QEvent::DragMove) {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (deckPathsFromMime(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (type == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = deckPathsFromMime(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The callback is copied, so the delayed call does not depend on this filter still
        // existing. The import waits for the event loop, which lets the drop finish first, and it
        // is dropped if the watched widget is destroyed before then.
        const auto import = m_import;
        QTimer::singleShot(0, watched, [import, paths] {
            if (import)
                import(paths);
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- LibraryList ---

LibraryList::LibraryList(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_songs(m_engine ? &m_engine->songLibrary() : nullptr)
{
    setObjectName(QStringLiteral("Sidebar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QToolButton;
    header->setObjectName(QStringLiteral("CueHeader"));
    header->setCursor(Qt::PointingHandCursor);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setMinimumHeight(34);
    header->setStyleSheet(QStringLiteral("QToolButton#CueHeader{background:transparent;border:none;"
                                         "text-align:left;}"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 8, 16, 8);
    headerLayout->setSpacing(6);
    m_chevron = iconLabel(QStringLiteral("chevron.down"), QColor(255, 255, 255, 140), 12);
    headerLayout->addWidget(m_chevron);
    headerLayout->addWidget(iconLabel(QStringLiteral("books.vertical"), kRed, 12));
    headerLayout->addWidget(monoLabel(tr("LIBRARY"), 11, 2, QColor(255, 255, 255, 153), false));
    headerLayout->addStretch();
    m_count = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 102), false);
    m_count->setObjectName(QStringLiteral("LibraryCount"));
    headerLayout->addWidget(m_count);
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("LibraryAddMenu"));
    add->setFixedSize(20, 20);
    add->setCursor(Qt::PointingHandCursor);
    add->setIcon(icon(QStringLiteral("plus.circle"), kRed, 13));
    add->setIconSize(QSize(13, 13));
    add->setToolTip(tr("New song or presentation"));
    add->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"
                                      "QToolButton::menu-indicator{image:none;width:0px;}"));
    // The menu opens on the press itself. The button sits inside the header button but takes its
    // own mouse events, so using it does not collapse the library.
    add->setPopupMode(QToolButton::InstantPopup);
    auto *addMenu = new QMenu(add);
    // An empty id asks the editor for a new entry; the row menu passes the id of an existing one.
    addMenu->addAction(tr("New Song…"), this, [this] { openEditor(QString(), true); });
    addMenu->addAction(tr("New Presentation…"), this, [this] { openEditor(QString(), false); });
    add->setMenu(addMenu);
    headerLayout->addWidget(add);
    connect(header, &QToolButton::clicked, this, &LibraryList::toggleLibraryCollapsed);
    column->addWidget(header);

    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("Sidebar"));
    // Maximum keeps the body from growing past its size hint when the column has room to spare.
    m_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Without this Qt sends the body no drag events, and the filter installed further down would
    // see nothing.
    m_body->setAcceptDrops(true);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    auto *searchRow = new QWidget;
    searchRow->setObjectName(QStringLiteral("Sidebar"));
    searchRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *searchRowLayout = new QHBoxLayout(searchRow);
    searchRowLayout->setContentsMargins(8, 6, 8, 6);
    auto *searchBox = new QWidget;
    searchBox->setObjectName(QStringLiteral("SearchBox"));
    searchBox->setAttribute(Qt::WA_StyledBackground);
    searchBox->setStyleSheet(QStringLiteral("#SearchBox{background:%1;border-radius:4px;}")
                                     .arg(QStringLiteral("#1a1a1a")));
    auto *searchLayout = new QHBoxLayout(searchBox);
    searchLayout->setContentsMargins(8, 4, 8, 4);
    searchLayout->setSpacing(6);
    searchLayout->addWidget(
            iconLabel(QStringLiteral("magnifyingglass"), QColor(255, 255, 255, 102), 12));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("LibrarySearch"));
    m_search->setPlaceholderText(tr("Search title or lyrics..."));
    m_search->setFont(uiFont(11));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    searchLayout->addWidget(m_search, 1);
    searchRowLayout->addWidget(searchBox);
    body->addWidget(searchRow);
    connect(m_search, &QLineEdit::textChanged, this, &LibraryList::rebuildLibrary);

    auto *filterRow = new QWidget;
    filterRow->setObjectName(QStringLiteral("Sidebar"));
    filterRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *filterLayout = new QHBoxLayout(filterRow);
    filterLayout->setContentsMargins(8, 0, 8, 6);
    filterLayout->setSpacing(2);
    auto *filters = new QButtonGroup(this);
    filters->setExclusive(true);
    const std::pair<QString, const char *> filterButtons[]
            = {{tr("All"), "LibraryFilterAll"},
               {tr("Songs"), "LibraryFilterSongs"},
               {tr("Presentations"), "LibraryFilterPresentations"}};
    // The loop value is the filter number that keeps() understands: 0 for all, 1 for songs, 2 for
    // the rest. The order of the array above must match it.
    for (int value = 0; value < 3; ++value) {
        auto *button = new QPushButton(filterButtons[value].first);
        button->setObjectName(QLatin1String(filterButtons[value].second));
        elideToWidth(button);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        button->setFont(uiFont(10));
        button->setStyleSheet(
                QStringLiteral("QPushButton{background:%1;color:rgba(255,255,255,0.6);"
                               "border:none;border-radius:3px;padding:2px 8px;}"
                               "QPushButton:checked{background:%2;color:white;}")
                        .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
        button->setChecked(value == m_libraryFilter);
        filters->addButton(button, value);
        filterLayout->addWidget(button);
        // Connected to clicked, which setChecked does not emit, so setLibraryFilter can check the
        // button without being called again.
        connect(button, &QPushButton::clicked, this, [this, value] { setLibraryFilter(value); });
    }
    filterLayout->addStretch();
    body->addWidget(filterRow);

    auto *separator = new QFrame;
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    body->addWidget(separator);

    // The rows are painted by the view for the entries on screen only; the list holds the
    // view and the empty-state text in its place.
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("Sidebar"));
    auto *listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_model = new LibraryListModel(this);
    m_view = new LibraryListView;
    m_view->setModel(m_model);
    listLayout->addWidget(m_view);
    m_empty = plainLabel(QString(), uiFont(11), QStringLiteral("color:rgba(255,255,255,0.4);"));
    m_empty->setObjectName(QStringLiteral("LibraryEmpty"));
    m_empty->setContentsMargins(12, 2, 12, 2);
    m_empty->setWordWrap(true);
    m_empty->hide();
    listLayout->addWidget(m_empty);
    body->addWidget(m_list);
    connect(m_view, &LibraryListView::rowClicked, this,
            [this](const QString &id) { onRowClicked(id, QApplication::keyboardModifiers()); });
    connect(m_view, &LibraryListView::addClicked, this, [this](const QString &id) {
        if (m_engine)
            m_engine->addSongToPlan(id);
    });
    connect(m_view, &LibraryListView::rowDoubleClicked, this, &LibraryList::openEditorLater);
    connect(m_view, &LibraryListView::menuRequested, this, &LibraryList::showRowMenu);
    column->addWidget(m_body);

    // The guard turns null if the engine is destroyed before the list, and a late drop then does
    // nothing.
    QPointer<RevozoruvEngine> engineGuard(m_engine);
    m_body->installEventFilter(new LibraryDeckDrop(
            [engineGuard](const QStringList &paths) {
                if (!engineGuard)
                    return;
                // The null check comes before this, so each override cursor set here is also
                // restored.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                for (const QString &path : paths)
                    engineGuard->importPresentationDeck(path, false, QString(), true);
                QApplication::restoreOverrideCursor();
            },
            m_body));

    // The handler acts on the current selection at the time of the key, not on what was selected
    // when it was registered.
    DeleteKeyRouter::shared().setHandler(deleteScopeLibraryRows, this,
                                         [this] { deleteSelectedLibraryItems(); });
    // Both jobs must exist before the connections and the first rebuild below, which can lead to a
    // post on them.
    m_foldJob = std::make_unique<LatestJob<FoldedLibrary>>(QStringLiteral("qiv-library-fold"),
                                                           this, [this] { takeFolds(); });
    m_searchJob = std::make_unique<LatestJob<SearchResult>>(QStringLiteral("qiv-library-search"),
                                                            this, [this] { takeSearch(); });
    if (m_engine) {
        // The folds come before the rebuild, which may need them.
        connect(m_songs, &SongLibraryModel::libraryChanged, this, &LibraryList::foldChangedEntries);
        // Direct connections run in the order they were made. The version must go up before
        // rebuildLibrary runs, or a result for the old library would pass as the answer for the
        // new one.
        connect(m_songs, &SongLibraryModel::libraryChanged, this, [this] { ++m_libraryVersion; });
        connect(m_songs, &SongLibraryModel::libraryChanged, this, &LibraryList::rebuildLibrary);
        // A new preview leaves the version alone, so the rebuild redraws the marks and does not
        // search again.
        connect(m_songs, &SongLibraryModel::previewedSongChanged, this,
                &LibraryList::rebuildLibrary);
    }
    rebuildLibrary();
    // The search text of the whole library is made off this thread once the event loop
    // runs (after the window is up), before the first key.
    QTimer::singleShot(0, this, &LibraryList::foldChangedEntries);
}

// A number other than 1 or 2 lets all entries through. It uses no member state, so the worker can
// call it as well.
bool LibraryList::keeps(int filter, const LibraryEntry &entry)
{
    if (filter == 1)
        return entry.kind == CueKind::song;
    if (filter == 2)
        return entry.kind != CueKind::song;
    return true;
}

bool LibraryList::inFilter(const LibraryEntry &entry) const
{
    return keeps(m_libraryFilter, entry);
}

// Title and artist are put in lower case with their accents kept, while lyric lines go through
// foldForSearch. The revision is stored so that a reader can tell whether the fold still fits the
// entry.
LibraryList::FoldedEntry LibraryList::fold(const LibraryEntry &entry)
{
    FoldedEntry folded;
    folded.rev = entry.rev;
    folded.title = entry.title.toLower();
    folded.artist = entry.artist.toLower();
    const bool ascii = std::all_of(entry.sections.cbegin(), entry.sections.cend(),
                                   [](const SongSection &section) {
                                       return std::all_of(section.lines.cbegin(),
                                                          section.lines.cend(), isPlainAscii);
                                   });
    // An empty line list tells hitIn to search the original lines without regard to case, which
    // saves a second copy of the text. One line outside ASCII makes all lines be folded, since
    // hitIn finds them by position.
    if (ascii)
        return folded;
    for (const SongSection &section : entry.sections) {
        for (const QString &line : section.lines)
            folded.lines.append(foldForSearch(line));
    }
    return folded;
}

// Brings m_folded in line with the library: new or edited entries go to the fold job, and folds of
// removed ids are dropped.
void LibraryList::foldChangedEntries()
{
    if (!m_engine)
        return;
    // Finished folds are merged first, so that entries already done are not posted again.
    takeFolds();
    const QList<LibraryEntry> &entries = m_songs->songs();
    QSet<QString> ids;
    ids.reserve(entries.size());
    QList<LibraryEntry> changed;
    for (const LibraryEntry &entry : entries) {
        ids.insert(entry.id);
        const auto it = m_folded.constFind(entry.id);
        // Compared with what has been merged, not with what was posted. An entry whose earlier job
        // has not delivered is therefore posted again, and a replaced job loses nothing.
        if (it == m_folded.constEnd() || it->rev != entry.rev)
            changed.append(entry);
    }
    // An id that left the library may come back with other words at the same revision.
    for (auto it = m_folded.begin(); it != m_folded.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = m_folded.erase(it);
    }
    if (changed.isEmpty())
        return;
    // The job holds its own copies of the entries and does not touch the model or this widget,
    // both of which may change while it runs.
    m_foldJob->post([changed] {
        FoldedLibrary made;
        made.reserve(changed.size());
        for (const LibraryEntry &entry : changed)
            made.insert(entry.id, fold(entry));
        return made;
    });
}

// Can be called at any time; without a finished result it does nothing.
void LibraryList::takeFolds()
{
    if (!m_foldJob)
        return;
    auto made = m_foldJob->take();
    if (!made)
        return;
    if (m_folded.isEmpty()) {
        m_folded = std::move(made->second);
        return;
    }
    // A job covers just the entries that had changed, so its folds are added one by one. Replacing
    // the whole map would lose the others: after 500 folds, editing one song delivers a single new
    // one.
    for (auto it = made->second.begin(); it != made->second.end(); ++it)
        m_folded.insert(it.key(), std::move(it.value()));
}

// Finds the first lyric line with the query and returns it as written, trimmed. The fold must
// belong to this revision of the entry, since its lines are matched by position.
QString LibraryList::hitIn(const LibraryEntry &entry, const FoldedEntry &folded,
                           const QString &foldedQuery, const QStringMatcher &anyCase)
{
    // An empty string is contained in every line. A query made of nothing but combining marks
    // folds to one, and must not match here.
    if (foldedQuery.isEmpty())
        return QString();
    // Counts through all sections without starting over, as the folded lines form one flat list.
    // With sections of 4 and 3 lines, the first line of the second section is number 4.
    qsizetype n = 0;
    for (const SongSection &section : entry.sections) {
        for (const QString &line : section.lines) {
            // A plain ASCII line folds to itself in lower case.
            const bool hit = folded.lines.isEmpty()
                                     ? anyCase.indexIn(line) >= 0
                                     : n < folded.lines.size()
                                               && folded.lines.at(n).contains(foldedQuery);
            if (hit)
                return line.trimmed();
            ++n;
        }
    }
    return QString();
}

// Takes all it needs as parameters, so it can run on the worker as well as directly from
// rebuildLibrary. The matches hold positions in the given entries and mean nothing with another
// list.
QList<LibraryList::SearchMatch> LibraryList::search(const QList<LibraryEntry> &entries,
                                                    const FoldedLibrary &folds,
                                                    const QString &text, int filter,
                                                    const std::function<bool()> &stop)
{
    // Two forms of the query: this one for title and artist, which fold() puts in lower case, and
    // the folded one for the lyrics.
    const QString query = text.toLower();
    const QString foldedQuery = foldForSearch(text);
    const QStringMatcher anyCase(foldedQuery, Qt::CaseInsensitive);
    QList<SearchMatch> matches;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Asks after each 256 entries, first at index 255, so the atomic is not read for each one.
        // A stopped search returns nothing, and its result is not meant to be shown.
        if (stop && i % 256 == 255 && stop())
            return {};
        const LibraryEntry &entry = entries.at(i);
        if (!keeps(filter, entry))
            continue;
        // Without a query each entry in the filter matches, and neither folds nor lyrics are
        // needed.
        if (query.isEmpty()) {
            matches.append({i, QString()});
            continue;
        }
        // Entries the fold worker has not reached, or edited since, are folded here.
        FoldedEntry own;
        const FoldedEntry *f = &own;
        // The revision must agree too, so a fold made before an edit is passed over and the entry
        // is folded on the spot.
        if (const auto it = folds.constFind(entry.id); it != folds.cend() && it->rev == entry.rev)
            f = &*it;
        else
            own = fold(entry);
        const bool titleHas = f->title.contains(query);
        // The hit line is looked up unless the title has the query.
        QString hit;
        if (!titleHas)
            hit = hitIn(entry, *f, foldedQuery, anyCase);
        // An entry found by its artist still has its lyrics searched, so its row can carry a hit
        // line; one found by its title does not.
        if (!titleHas && !f->artist.contains(query) && hit.isEmpty())
            continue;
        matches.append({i, hit});
    }
    return matches;
}

// Decides how much work a change needs, from redrawing the rows at hand to posting a new search.
// It may be called often, as a repeated question does not start a second search.
void LibraryList::rebuildLibrary()
{
    if (!m_engine) {
        m_wantedSearch = 0;
        m_shown = SearchResult();
        m_model->setRows({});
        return;
    }
    const QString text = m_search->text().trimmed();
    const QList<LibraryEntry> &entries = m_songs->songs();
    const int filter = m_libraryFilter;
    const quint64 version = m_libraryVersion;
    // The count follows the filter alone, so it stays the same while the user types.
    int inFilterCount = 0;
    for (const LibraryEntry &entry : entries)
        inFilterCount += keeps(filter, entry) ? 1 : 0;
    m_count->setText(QString::number(inFilterCount));

    // Text, filter and library version together make up the question a result answers.
    const auto asks = [&](const QString &t, int f, quint64 v) {
        return t == text && f == filter && v == version;
    };
    // The size check keeps a blank SearchResult, whose text is empty as well, from passing as the
    // answer for a library that has entries.
    if (asks(m_shown.text, m_shown.filter, m_shown.libraryVersion)
        && m_shown.entries.size() == entries.size()) {
        // Drops a search still under way. If "a" is shown, "ab" is being searched and the user
        // goes back to "a", the late result for "ab" must not replace the rows.
        m_wantedSearch = 0;
        showRows(); // the marks, or an entry saved since
        return;
    }
    if (text.isEmpty()) {
        // Every entry in the filter: no line is looked at.
        m_wantedSearch = 0;
        m_shown = SearchResult{entries, text, filter, version, search(entries, {}, text, filter)};
        showRows();
        return;
    }
    // The same search is already running, for instance when a row is clicked meanwhile, so only
    // the marks are brought up to date.
    if (m_wantedSearch && asks(m_asked.text, m_asked.filter, m_asked.libraryVersion)) {
        m_model->setMarks(m_librarySelection.ids(), m_songs->previewedId());
        return;
    }
    // Merged before the copy below is taken, so the worker has fewer entries to fold itself.
    takeFolds();
    // Holds just the question, for the comparison above; the entries come with the result.
    m_asked = SearchResult{QList<LibraryEntry>(), text, filter, version, {}};
    // Raising the ticket makes an earlier search see a number other than its own and stop. The
    // counter is held by a shared pointer, so a worker can still read it after this list is gone.
    const quint64 ticket = ++*m_searchTicket;
    const std::shared_ptr<std::atomic<quint64>> latest = m_searchTicket;
    const FoldedLibrary folds = m_folded;
    // Everything is captured by value, and later merges into m_folded do not reach the worker. The
    // returned number marks the awaited result; 0 in m_wantedSearch means none is awaited.
    m_wantedSearch = m_searchJob->post([entries, folds, text, filter, version, ticket, latest] {
        const auto superseded = [&] { return latest->load() != ticket; };
        return SearchResult{entries, text, filter, version,
                            search(entries, folds, text, filter, superseded)};
    });
    // The rows shown stay until the search is done; their marks follow now.
    m_model->setMarks(m_librarySelection.ids(), m_songs->previewedId());
}

void LibraryList::takeSearch()
{
    auto made = m_searchJob->take();
    if (!made || made->first != m_wantedSearch || !m_engine)
        return; // superseded by a later key or change
    m_wantedSearch = 0;
    m_shown = std::move(made->second);
    showRows();
}

// Does what takeSearch does, but waits for the running search instead of being called when it is
// done. With none awaited it returns at once.
void LibraryList::settleSearch()
{
    if (!m_wantedSearch)
        return;
    auto made = m_searchJob->waitForNewest();
    if (!made || made->first != m_wantedSearch || !m_engine)
        return;
    m_wantedSearch = 0;
    m_shown = std::move(made->second);
    showRows();
}

bool LibraryList::searchPending() const
{
    return m_wantedSearch != 0;
}

// Turns m_shown into rows. It uses the engine without a check, so callers must have made sure that
// there is one.
void LibraryList::showRows()
{
    QList<LibraryRow> rows;
    QStringList visible;
    rows.reserve(m_shown.matches.size());
    visible.reserve(m_shown.matches.size());
    for (const SearchMatch &match : std::as_const(m_shown.matches)) {
        // The index fits because m_shown carries the very list that was searched, even if the
        // library has changed since.
        const LibraryEntry &entry = m_shown.entries.at(match.index);
        visible.append(entry.id);
        rows.append({entry.id, entry.title, entry.artist, match.hit, entry.kind == CueKind::song,
                     m_engine->store().isSongUnsaved(entry.id)});
    }
    // Ids no longer shown leave the selection, so a later delete cannot reach rows the user does
    // not see. This has to come before the marks are set from the selection.
    m_librarySelection.retain(visible);
    m_visibleLibraryIds = visible;

    int height = 0;
    // The height also depends on the row's position and the number of rows, so it is added up row
    // by row.
    for (int i = 0; i < rows.size(); ++i) {
        height += LibraryRowDelegate::itemHeight(!rows.at(i).artist.isEmpty(),
                                                 !rows.at(i).hit.isEmpty(), i, int(rows.size()));
    }
    // Read before the rows are moved into the model, after which the local list can no longer be
    // relied on.
    const bool empty = rows.isEmpty();
    m_model->setMarks(m_librarySelection.ids(), m_songs->previewedId());
    m_model->setRows(std::move(rows));
    m_view->setContentHeight(height);
    m_view->setVisible(!empty);
    if (empty) {
        // The wording follows the result on show, not the search box, which may already hold newer
        // text.
        if (!m_shown.text.isEmpty())
            m_empty->setText(tr("No matches."));
        else if (m_shown.filter == 1)
            m_empty->setText(tr("No songs in the library yet."));
        else if (m_shown.filter == 2)
            m_empty->setText(tr("No presentations in the library yet."));
        else
            m_empty->setText(tr("Nothing in the library yet."));
    }
    m_empty->setVisible(empty);
}

// popup() returns at once, so the menu has to delete itself when it closes.
void LibraryList::showRowMenu(const QString &id, const QPoint &globalPos)
{
    QMenu *menu = buildRowMenu(id, m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void LibraryList::openEditorLater(const QString &id)
{
    // After the double click has returned; the first click already selected and previewed.
    QTimer::singleShot(0, this, [this, id] {
        // Looked up when the timer fires, as the entry may have been removed since the double
        // click.
        if (const LibraryEntry *entry = m_engine ? m_songs->find(id) : nullptr)
            openEditor(id, entry->kind == CueKind::song);
    });
}

// Builds the menu without showing it. An unknown id, or no engine, gives an empty menu rather than
// null, and the given parent owns it.
QMenu *LibraryList::buildRowMenu(const QString &id, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const LibraryEntry *entry = m_engine ? m_songs->find(id) : nullptr;
    if (!entry)
        return menu;
    // Copied because the actions run later, when the entry pointer may no longer hold. For the
    // same reason they capture the id and check the engine again.
    const QString title = entry->title;
    const QStringList shown = m_visibleLibraryIds;
    if (entry->kind == CueKind::song) {
        const bool previewed = m_songs->previewedId() == id;
        menu->addAction(tr("Preview Song"), this, [this, id] {
            if (m_engine)
                m_songs->setPreviewed(id);
        });
        if (previewed) {
            menu->addAction(tr("Close preview"), this, [this] {
                if (m_engine)
                    m_songs->setPreviewed(QString());
            });
        }
        menu->addAction(tr("Add to Cue Plan"), this, [this, id] {
            if (m_engine)
                m_engine->addSongToPlan(id);
        });
        menu->addSeparator();
        menu->addAction(tr("Edit Song…"), this, [this, id] { openEditor(id, true); });
        menu->addAction(tr("Learn Timing…"), this, [this, id] { Q_EMIT learnTimingRequested(id); });
        menu->addSeparator();
        // The whole selection is meant only if the clicked row is part of it. With three rows
        // selected, a click on one of them offers to remove 3 songs, while a click on a fourth row
        // offers to remove that one alone.
        const int n = m_librarySelection.contains(id) ? int(m_librarySelection.ids().size()) : 1;
        const QStringList ids = n >= 2 ? m_librarySelection.stringsInSet(shown) : QStringList{id};
        menu->addAction(n >= 2 ? tr("Remove %n songs from Library", nullptr, n)
                               : tr("Remove from Library"),
                        this, [this, ids, title] { removeEntries(ids, title); });
    } else {
        menu->addAction(tr("Add to Cue Plan"), this, [this, id] {
            if (m_engine)
                m_engine->addSongToPlan(id);
        });
        menu->addAction(tr("Edit Presentation…"), this, [this, id] { openEditor(id, false); });
        menu->addSeparator();
        menu->addAction(tr("Remove from Library"), this,
                        [this, id, title] { removeEntries({id}, title); });
    }
    return menu;
}

// The title is used in the question for a single id; for more, the question gives their number.
void LibraryList::removeEntries(const QStringList &ids, const QString &clickedTitle)
{
    if (ids.isEmpty() || !m_engine)
        return;
    const QString question = ids.size() == 1 ? tr("Remove \"%1\" from the library? Cues already in "
                                                  "the plan keep their words.")
                                                       .arg(clickedTitle)
                                             : tr("Remove %n songs from the library? Cues already "
                                                  "in the plan keep their words.", nullptr, int(ids.size()));
    if (QMessageBox::question(this, tr("Remove from Library"), question,
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    for (const QString &id : ids) {
        // The question ran its own event loop, in which the library may have changed. Each id is
        // looked up afresh, so one that is gone is skipped and the revision passed is the current
        // one.
        if (const LibraryEntry *entry = m_songs->find(id))
            m_songs->remove(id, entry->rev);
    }
    m_librarySelection.clear();
}

void LibraryList::deleteSelectedLibraryItems()
{
    if (!m_engine)
        return;
    const QStringList candidates = selectedIdsOr(m_librarySelection, m_visibleLibraryIds, {});
    QStringList ids;
    QStringList titles;
    // Titles are gathered together with the ids, so the confirmation names just those entries that
    // are still in the library.
    for (const QString &id : candidates) {
        if (const LibraryEntry *entry = m_songs->find(id)) {
            ids.append(id);
            titles.append(entry->title);
        }
    }
    if (!confirmDelete(this, titles, DeletePlace::library))
        return;
    for (const QString &id : std::as_const(ids)) {
        // Looked up again after the confirmation, since pointers and revisions from before it may
        // be out of date.
        if (const LibraryEntry *entry = m_songs->find(id))
            m_songs->remove(id, entry->rev);
    }
    m_librarySelection.clear();
    rebuildLibrary();
}

void LibraryList::onRowClicked(const QString &id, Qt::KeyboardModifiers modifiers)
{
    // Directs the delete key to the handler registered in the constructor.
    DeleteKeyRouter::shared().currentScope = deleteScopeLibraryRows;
    const int plain = m_librarySelection.click(id, m_visibleLibraryIds, modifiers);
    // The preview moves when the click leaves a single row selected, so gathering several rows
    // does not change it.
    if (plain == 1 && m_librarySelection.ids().size() == 1 && m_engine)
        m_songs->setPreviewed(id);
    // Needed for clicks that leave the preview as it is, which would otherwise not show the new
    // selection.
    rebuildLibrary();
}

// Out-of-range numbers go to the nearest filter: -1 becomes 0 and 7 becomes 2. The button is
// checked here too, so the row of filters stays right when the call does not come from a click.
void LibraryList::setLibraryFilter(int filter)
{
    m_libraryFilter = qBound(0, filter, 2);
    if (auto *button = findChild<QPushButton *>(
                m_libraryFilter == 0   ? QStringLiteral("LibraryFilterAll")
                : m_libraryFilter == 1 ? QStringLiteral("LibraryFilterSongs")
                                       : QStringLiteral("LibraryFilterPresentations")))
        button->setChecked(true);
    rebuildLibrary();
}

// Hides the body without resetting it, so the search text, filter and selection are still there
// when it opens again.
void LibraryList::toggleLibraryCollapsed()
{
    m_libraryCollapsed = !m_libraryCollapsed;
    m_body->setVisible(!m_libraryCollapsed);
    m_chevron->setPixmap(iconPixmap(m_libraryCollapsed ? QStringLiteral("chevron.right")
                                                       : QStringLiteral("chevron.down"),
                                    QColor(255, 255, 255, 140), 12));
}

void LibraryList::openEditor(const QString &id, bool song)
{
    QDialog *dialog = song ? static_cast<QDialog *>(new CreateSongDialog(m_engine, this, id))
                           : new PresentationDialog(m_engine, this, id);
    // The dialog deletes itself once closed, so the pointer must not be used after exec(), which
    // blocks until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace qiv
