#include "workspaces/librarylist.h"

#include "editors/createsongdialog.h"
#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "shell/confirmdelete.h"
#include "shell/deletekeyrouter.h"
#include "shell/fonts.h"
#include "shell/icons.h"
#include "workspaces/panelhelpers.h"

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
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

constexpr int deleteScopeLibraryRows = 1;
const QColor kRed(0xC8, 0x10, 0x2E);
const QColor kAmber(245, 158, 11);

} // namespace

QString foldForSearch(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            kept.append(c);
    }
    return kept.toCaseFolded();
}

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

QStringList selectedIdsOr(const TileSelection &selection, const QStringList &orderedIds,
                          const QString &fallbackId)
{
    if (!selection.isEmpty())
        return selection.stringsInSet(orderedIds);
    if (!fallbackId.isEmpty())
        return {fallbackId};
    return {};
}

// --- LibraryListScroll ---

QSize LibraryListScroll::sizeHint() const
{
    QSize hint = QScrollArea::sizeHint();
    const int content = widget() ? widget()->sizeHint().height() + 2 * frameWidth() : 0;
    hint.setHeight(std::min(content, 24 * fontMetrics().height()));
    return hint;
}

bool LibraryListScroll::eventFilter(QObject *object, QEvent *event)
{
    if (object == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(object, event);
}

// --- LibraryDeckDrop ---

LibraryDeckDrop::LibraryDeckDrop(std::function<void(const QStringList &)> import, QObject *parent)
    : QObject(parent)
    , m_import(std::move(import))
{ }

bool LibraryDeckDrop::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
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
        const auto import = m_import;
        QTimer::singleShot(0, watched, [import, paths] {
            if (import)
                import(paths);
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- LibraryDoubleClick ---

LibraryDoubleClick::LibraryDoubleClick(QObject *context, std::function<void()> open,
                                       QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_open(std::move(open))
{ }

bool LibraryDoubleClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (m_context) {
            const auto open = m_open;
            QTimer::singleShot(0, m_context.data(), [open] {
                if (open)
                    open();
            });
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- LibraryList ---

LibraryList::LibraryList(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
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
    add->setPopupMode(QToolButton::InstantPopup);
    auto *addMenu = new QMenu(add);
    addMenu->addAction(tr("New Song…"), this, [this] { openEditor(QString(), true); });
    // The presentation editor is not part of this build yet.
    addMenu->addAction(tr("New Presentation…"))->setEnabled(false);
    add->setMenu(addMenu);
    headerLayout->addWidget(add);
    connect(header, &QToolButton::clicked, this, &LibraryList::toggleLibraryCollapsed);
    column->addWidget(header);

    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("Sidebar"));
    m_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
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
    for (int value = 0; value < 3; ++value) {
        auto *button = new QPushButton(filterButtons[value].first);
        button->setObjectName(QLatin1String(filterButtons[value].second));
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
        connect(button, &QPushButton::clicked, this, [this, value] { setLibraryFilter(value); });
    }
    filterLayout->addStretch();
    body->addWidget(filterRow);

    auto *separator = new QFrame;
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    body->addWidget(separator);

    m_scroll = new LibraryListScroll;
    m_scroll->setObjectName(QStringLiteral("LibraryListScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setMaximumHeight(280);
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("Sidebar"));
    m_scroll->setWidget(m_list);
    m_list->installEventFilter(m_scroll);
    body->addWidget(m_scroll);
    column->addWidget(m_body);

    QPointer<RevozoruvEngine> engineGuard(m_engine);
    m_body->installEventFilter(new LibraryDeckDrop(
            [engineGuard](const QStringList &paths) {
                if (!engineGuard)
                    return;
                QApplication::setOverrideCursor(Qt::WaitCursor);
                for (const QString &path : paths)
                    engineGuard->importPresentationDeck(path, false, QString(), true);
                QApplication::restoreOverrideCursor();
            },
            m_body));

    DeleteKeyRouter::shared().setHandler(deleteScopeLibraryRows, this,
                                         [this] { deleteSelectedLibraryItems(); });
    if (m_engine) {
        connect(m_engine, &RevozoruvEngine::libraryChanged, this, &LibraryList::rebuildLibrary);
        connect(m_engine, &RevozoruvEngine::previewedSongChanged, this,
                &LibraryList::rebuildLibrary);
    }
    rebuildLibrary();
}

bool LibraryList::inFilter(const LibraryEntry &entry) const
{
    if (m_libraryFilter == 1)
        return entry.kind == CueKind::song;
    if (m_libraryFilter == 2)
        return entry.kind != CueKind::song;
    return true;
}

bool LibraryList::matches(const LibraryEntry &entry, const QString &query) const
{
    return query.isEmpty() || entry.title.toLower().contains(query)
           || entry.artist.toLower().contains(query);
}

const LibraryList::FoldedLyrics &LibraryList::foldedLyrics(const LibraryEntry &entry)
{
    auto it = m_folded.find(entry.id);
    if (it == m_folded.end() || it->rev != entry.rev) {
        FoldedLyrics folded;
        folded.rev = entry.rev;
        for (const SongSection &section : entry.sections) {
            for (const QString &line : section.lines) {
                folded.lines.append(foldForSearch(line));
                folded.trimmed.append(line.trimmed());
            }
        }
        it = m_folded.insert(entry.id, folded);
    }
    return *it;
}

// lyricHit with the entry's lines folded once per revision instead of on
// every keystroke.
QString LibraryList::cachedLyricHit(const LibraryEntry &entry, const QString &foldedQuery)
{
    if (foldedQuery.isEmpty())
        return QString();
    const FoldedLyrics &folded = foldedLyrics(entry);
    for (qsizetype i = 0; i < folded.lines.size(); ++i) {
        if (folded.lines.at(i).contains(foldedQuery))
            return folded.trimmed.at(i);
    }
    return QString();
}

void LibraryList::rebuildLibrary()
{
    // Rows that show exactly what they showed before are kept: typing in
    // the search mostly narrows the list, and building thousands of styled
    // rows per keystroke would stall the GUI thread.
    QHash<QString, QWidget *> previous;
    previous.swap(m_rows);
    QSet<QWidget *> kept;
    for (QWidget *widget : std::as_const(previous))
        kept.insert(widget);
    QLayout *old = m_list->layout();
    if (old) {
        while (QLayoutItem *item = old->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                if (kept.contains(widget)) {
                    delete item;
                    continue; // placed again or deleted below
                }
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
        delete old;
    }
    auto *rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(2);
    if (!m_engine) {
        for (QWidget *widget : std::as_const(previous))
            widget->deleteLater();
        return;
    }

    const QString query = m_search->text().trimmed().toLower();
    const QString foldedQuery = foldForSearch(m_search->text().trimmed());
    const QList<LibraryEntry> &entries = m_engine->songs();
    QStringList visible;
    QList<QPair<const LibraryEntry *, QString>> shown; // entry, hit line
    int inFilterCount = 0;
    for (const LibraryEntry &entry : entries) {
        if (!inFilter(entry))
            continue;
        ++inFilterCount;
        const bool byText = matches(entry, query);
        const bool titleHas = !query.isEmpty() && entry.title.toLower().contains(query);
        // The hit line is looked up unless the query is empty or the title has it.
        const QString hit
                = query.isEmpty() || titleHas ? QString() : cachedLyricHit(entry, foldedQuery);
        if (!byText && hit.isEmpty())
            continue;
        visible.append(entry.id);
        shown.append({&entry, hit});
    }
    m_librarySelection.retain(visible);
    m_visibleLibraryIds = visible;

    const QString previewedId = m_engine->previewedSongId();
    for (const auto &[entry, hit] : std::as_const(shown)) {
        const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6\x1f%7")
                                    .arg(entry->id, entry->title, entry->artist, hit)
                                    .arg(entry->rev)
                                    .arg(int(m_librarySelection.contains(entry->id)))
                                    .arg(int(entry->id == previewedId));
        QWidget *row = previous.take(key);
        if (!row)
            row = buildRow(*entry, hit);
        m_rows.insert(key, row);
        rows->addWidget(row); // a new row shows with the list, not one by one
    }
    for (QWidget *widget : std::as_const(previous)) {
        widget->hide();
        widget->deleteLater();
    }
    if (shown.isEmpty()) {
        QString text;
        if (!query.isEmpty())
            text = tr("No matches.");
        else if (m_libraryFilter == 1)
            text = tr("No songs in the library yet.");
        else if (m_libraryFilter == 2)
            text = tr("No presentations in the library yet.");
        else
            text = tr("Nothing in the library yet.");
        QLabel *empty
                = plainLabel(text, uiFont(11), QStringLiteral("color:rgba(255,255,255,0.4);"));
        empty->setObjectName(QStringLiteral("LibraryEmpty"));
        empty->setContentsMargins(12, 12, 12, 12);
        empty->setWordWrap(true);
        rows->addWidget(empty);
    }
    rows->addStretch();
    m_count->setText(QString::number(inFilterCount));
}

QWidget *LibraryList::buildRow(const LibraryEntry &entry, const QString &hit)
{
    const bool song = entry.kind == CueKind::song;
    const bool selected = m_librarySelection.contains(entry.id);
    const bool previewed = entry.id == m_engine->previewedSongId();
    QString border = QStringLiteral("1px solid transparent");
    QString background = QStringLiteral("rgba(26,26,26,0.4)");
    QColor iconColour = kRed;
    if (selected) {
        border = QStringLiteral("1px solid rgba(200,16,46,0.65)");
        background = QStringLiteral("rgba(200,16,46,0.22)");
        iconColour = previewed ? kAmber : kRed;
    } else if (previewed) {
        border = QStringLiteral("1px solid rgba(245,158,11,0.5)");
        background = QStringLiteral("rgba(245,158,11,0.15)");
        iconColour = kAmber;
    }

    auto *row = new QToolButton;
    row->setObjectName(QStringLiteral("SongRow"));
    row->setProperty("entryId", entry.id);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setMinimumHeight(28 + (entry.artist.isEmpty() ? 0 : 10) + (hit.isEmpty() ? 0 : 14));
    row->setStyleSheet(QStringLiteral("QToolButton#SongRow{border:%2;border-radius:4px;"
                                      "text-align:left;background:%1;}")
                               .arg(background, border));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    layout->addWidget(iconLabel(song ? QStringLiteral("music.note")
                                     : QStringLiteral("rectangle.on.rectangle"),
                                iconColour, 13));
    auto *text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(1);
    QLabel *titleLabel
            = plainLabel(entry.title, uiFont(12), QStringLiteral("color:rgba(255,255,255,0.9);"));
    titleLabel->setObjectName(QStringLiteral("SongTitle"));
    text->addWidget(titleLabel);
    if (!entry.artist.isEmpty())
        text->addWidget(plainLabel(entry.artist, monoFont(9),
                                   QStringLiteral("color:rgba(255,255,255,0.5);")));
    if (!hit.isEmpty()) {
        QFont italic = uiFont(10);
        italic.setItalic(true);
        QColor hitColour = kRed;
        hitColour.setAlphaF(0.85);
        QLabel *hitLabel = plainLabel(QStringLiteral("“%1”").arg(hit), italic,
                                      QStringLiteral("color:%1;background:transparent;")
                                              .arg(hitColour.name(QColor::HexArgb)));
        hitLabel->setObjectName(QStringLiteral("SongLyricHit"));
        hitLabel->setToolTip(plainTextToolTip(hit));
        hitLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        text->addWidget(hitLabel);
    }
    layout->addLayout(text, 1);
    auto *addButton = new QToolButton;
    addButton->setObjectName(QStringLiteral("SongRowAdd"));
    addButton->setCursor(Qt::PointingHandCursor);
    addButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    QColor addColour = kRed;
    addColour.setAlpha(217);
    addButton->setIcon(icon(QStringLiteral("plus.circle.fill"), addColour, 14));
    addButton->setToolTip(tr("Add to Cue Plan"));
    const QString id = entry.id;
    connect(addButton, &QToolButton::clicked, this, [this, id] {
        if (m_engine)
            m_engine->addSongToPlan(id);
    });
    layout->addWidget(addButton);

    connect(row, &QToolButton::clicked, this,
            [this, id] { onRowClicked(id, QApplication::keyboardModifiers()); });
    row->installEventFilter(new LibraryDoubleClick(
            this, [this, id, song] { openEditor(id, song); }, row));
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this, [this, id, row](const QPoint &at) {
        QMenu *menu = buildRowMenu(id, row);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(row->mapToGlobal(at));
    });
    return row;
}

QMenu *LibraryList::buildRowMenu(const QString &id, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const LibraryEntry *entry = m_engine ? m_engine->findSong(id) : nullptr;
    if (!entry)
        return menu;
    const QString title = entry->title;
    const QStringList shown = m_visibleLibraryIds;
    if (entry->kind == CueKind::song) {
        const bool previewed = m_engine->previewedSongId() == id;
        menu->addAction(tr("Preview Song"), this, [this, id] {
            if (m_engine)
                m_engine->setPreviewedSong(id);
        });
        if (previewed) {
            menu->addAction(tr("Close preview"), this, [this] {
                if (m_engine)
                    m_engine->setPreviewedSong(QString());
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
        const int n = m_librarySelection.contains(id) ? int(m_librarySelection.ids().size()) : 1;
        const QStringList ids = n >= 2 ? m_librarySelection.stringsInSet(shown) : QStringList{id};
        menu->addAction(n >= 2 ? tr("Remove %1 songs from Library").arg(n)
                               : tr("Remove from Library"),
                        this, [this, ids, title] { removeEntries(ids, title); });
    } else {
        menu->addAction(tr("Add to Cue Plan"), this, [this, id] {
            if (m_engine)
                m_engine->addSongToPlan(id);
        });
        // The presentation editor is not part of this build yet.
        menu->addAction(tr("Edit Presentation…"))->setEnabled(false);
        menu->addSeparator();
        menu->addAction(tr("Remove from Library"), this,
                        [this, id, title] { removeEntries({id}, title); });
    }
    return menu;
}

void LibraryList::removeEntries(const QStringList &ids, const QString &clickedTitle)
{
    if (ids.isEmpty() || !m_engine)
        return;
    const QString question = ids.size() == 1 ? tr("Remove \"%1\" from the library? Cues already in "
                                                  "the plan keep their words.")
                                                       .arg(clickedTitle)
                                             : tr("Remove %1 songs from the library? Cues already "
                                                  "in the plan keep their words.")
                                                       .arg(ids.size());
    if (QMessageBox::question(this, tr("Remove from Library"), question,
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    for (const QString &id : ids) {
        if (const LibraryEntry *entry = m_engine->findSong(id))
            m_engine->deleteSong(id, entry->rev);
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
    for (const QString &id : candidates) {
        if (const LibraryEntry *entry = m_engine->findSong(id)) {
            ids.append(id);
            titles.append(entry->title);
        }
    }
    if (!confirmDelete(this, titles, tr("the Library")))
        return;
    for (const QString &id : std::as_const(ids)) {
        if (const LibraryEntry *entry = m_engine->findSong(id))
            m_engine->deleteSong(id, entry->rev);
    }
    m_librarySelection.clear();
    rebuildLibrary();
}

void LibraryList::onRowClicked(const QString &id, Qt::KeyboardModifiers modifiers)
{
    DeleteKeyRouter::shared().currentScope = deleteScopeLibraryRows;
    const int plain = m_librarySelection.click(id, m_visibleLibraryIds, modifiers);
    if (plain == 1 && m_librarySelection.ids().size() == 1 && m_engine)
        m_engine->setPreviewedSong(id);
    rebuildLibrary();
}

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
    if (!song)
        return; // the presentation editor is not part of this build yet
    auto *dialog = new CreateSongDialog(m_engine, this, id);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace qiv
