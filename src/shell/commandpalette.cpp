/*
 * Collects entries into one flat list when the palette is constructed, then narrows it by
 * substring as the user types. A text change resets the selection and runs refresh(), which
 * rebuilds m_filtered, sizes the scroll area and ends in placeRows(), where a small pool of
 * widgets is bound to the entries in view. Arrow keys and Return reach the palette through an
 * event filter on the search field, so the focus stays there. m_filtered, m_selectedIndex and the
 * scroll position together decide what is drawn, so a change to one has to be followed by
 * placeRows(). Entries are a snapshot: later changes in the engine do not appear.
 */
#include "shell/commandpalette.h"

#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/usagemode.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kRule(42, 42, 42);
// Applies only while nothing is typed; a typed query lists every match.
constexpr int kEmptyQueryLimit = 20;
// Shows 8 whole rows of 42 pixels and 24 pixels of a ninth. Sizing, scrolling and row placement
// all use this limit and have to agree on it.
constexpr int kMaxRowsHeight = 360;

// The table holds untranslated words, marked for the translation tools under this class's context;
// the lookup at the end translates them on each call. A kind without an entry reads as "custom".
QString kindWord(CueKind kind)
{
    static const QHash<int, const char *> words = {
            {int(CueKind::song), QT_TRANSLATE_NOOP("qiv::CommandPalette", "song")},
            {int(CueKind::scripture), QT_TRANSLATE_NOOP("qiv::CommandPalette", "scripture")},
            {int(CueKind::media), QT_TRANSLATE_NOOP("qiv::CommandPalette", "media")},
            {int(CueKind::announcement),
             QT_TRANSLATE_NOOP("qiv::CommandPalette", "announcement")},
            {int(CueKind::sermon), QT_TRANSLATE_NOOP("qiv::CommandPalette", "sermon")},
            {int(CueKind::custom), QT_TRANSLATE_NOOP("qiv::CommandPalette", "custom")},
            {int(CueKind::presentation),
             QT_TRANSLATE_NOOP("qiv::CommandPalette", "presentation")},
            {int(CueKind::lowerThird), QT_TRANSLATE_NOOP("qiv::CommandPalette", "lower third")},
            {int(CueKind::prayer), QT_TRANSLATE_NOOP("qiv::CommandPalette", "prayer")},
            {int(CueKind::offering), QT_TRANSLATE_NOOP("qiv::CommandPalette", "offering")},
            {int(CueKind::timer), QT_TRANSLATE_NOOP("qiv::CommandPalette", "timer")},
    };
    return CommandPalette::tr(words.value(int(kind), "custom"));
}

QWidget *keyHint(const QString &key, const QString &caption)
{
    auto *hint = new QWidget;
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(monoLabel(key, 9, 1.0, QColor(255, 255, 255, 140)));
    row->addWidget(monoLabel(caption, 9, 1.0, QColor(255, 255, 255, 102)));
    return hint;
}

// The hint steers Qt to a similar face when the family is not installed.
QFont geistFont(const QString &family, int pixelSize, QFont::StyleHint hint)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(hint);
    return font;
}

} // namespace

// One reusable row: its widgets stay, their texts change with the entry shown.
struct CommandPalette::Row
{
    QWidget *widget = nullptr;
    QLabel *icon = nullptr;
    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
    QLabel *section = nullptr;
    // The icon last drawn, so that show() can skip rendering it again.
    QString iconName;
    // The highlight last applied. It starts false to match the transparent style sheet set in the
    // constructor; if the two differed, show() would skip a needed restyle.
    bool selected = false;

    Row()
    {
        widget = new QWidget;
        widget->setObjectName(QStringLiteral("CmdRow"));
        // Rows take no mouse input, so an entry is chosen from the keyboard only.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Scroll positions and pad heights are computed as multiples of rowHeight, so a row of
        // another height would shift the list against them.
        widget->setFixedHeight(rowHeight);
        widget->setStyleSheet(QStringLiteral("#CmdRow{background:transparent;}"));
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(12, 6, 12, 6);
        layout->setSpacing(8);
        icon = new QLabel;
        icon->setFixedWidth(16);
        layout->addWidget(icon);
        auto *block = new QVBoxLayout;
        block->setContentsMargins(0, 0, 0, 0);
        block->setSpacing(1);
        title = plainLabel(QString(), geistFont(QStringLiteral("Geist"), 13, QFont::SansSerif),
                           QStringLiteral("color:white;"));
        title->setObjectName(QStringLiteral("CmdRowTitle"));
        const bool rtl = isRightToLeftUiLanguage();
        subtitle = plainLabel(QString(),
                              rtl ? geistFont(QStringLiteral("Geist"), 9, QFont::SansSerif)
                                  : geistFont(QStringLiteral("Geist Mono"), 9, QFont::Monospace),
                              QStringLiteral("color:rgba(255,255,255,0.45);"));
        subtitle->setObjectName(QStringLiteral("CmdRowSubtitle"));
        block->addWidget(title);
        block->addWidget(subtitle);
        layout->addLayout(block, 1);
        section = monoLabel(QString(), 9, 1.5, QColor(255, 255, 255, 102));
        section->setObjectName(QStringLiteral("CmdRowSection"));
        layout->addWidget(section);
    }

    // Rebinds the row to another entry. This runs for each visible row on every scroll step, so
    // the icon and the style sheet, the costly parts, are touched only when they change.
    void show(const Item &item, bool isSelected)
    {
        if (iconName != item.iconName) {
            iconName = item.iconName;
            icon->setPixmap(iconPixmap(iconName, kAccent, 14));
        }
        title->setText(item.title);
        subtitle->setText(item.subtitle);
        // Without a subtitle the title has the text block to itself.
        subtitle->setVisible(!item.subtitle.isEmpty());
        section->setText(item.section);
        if (selected != isSelected) {
            selected = isSelected;
            widget->setStyleSheet(QStringLiteral("#CmdRow{background:%1;}")
                                          .arg(isSelected ? QStringLiteral("rgba(200,16,46,0.12)")
                                                          : QStringLiteral("transparent")));
        }
        // placeRows() hides surplus rows, so a reused one may be hidden at this point.
        widget->show();
    }
};

// The engine may be null, which leaves out cues, songs, looks and plans; otherwise it must outlive
// the palette, because the entries keep the raw pointer. The workspace and layout callbacks may be
// empty and are tested when an entry runs, while an empty onAsk leaves its entry out.
CommandPalette::CommandPalette(RevozoruvEngine *engine, std::function<void(int)> onWorkspace,
                               std::function<void(const QString &)> onLayoutPreset,
                               QWidget *parent, std::function<void()> onAsk)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_engine(engine),
      m_onWorkspace(std::move(onWorkspace)),
      m_onLayoutPreset(std::move(onLayoutPreset)),
      m_onAsk(std::move(onAsk))
{
    setObjectName(QStringLiteral("CommandPalette"));
    setFixedWidth(560);
    setStyleSheet(QStringLiteral("QDialog{background:%1;border:1px solid %2;border-radius:8px;}")
                          .arg(QColor(8, 8, 8).name(), kRule.name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 12);
    headerRow->setSpacing(8);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("command"), kAccent, 16));
    headerRow->addWidget(glyph);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("CmdSearch"));
    m_search->setPlaceholderText(tr("Search cues, library, looks, scenes…"));
    m_search->setFont(uiFont(16));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    headerRow->addWidget(m_search, 1);
    column->addWidget(header);

    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(kRule.name()));
    column->addWidget(line);

    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setMaximumHeight(kMaxRowsHeight);
    auto *rowsHost = new QWidget;
    m_rowsLayout = new QVBoxLayout(rowsHost);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // Entries above and below the view are stood in for by two pads of their height.
    m_topPad = new QWidget;
    m_topPad->setFixedHeight(0);
    m_bottomPad = new QWidget;
    m_bottomPad->setFixedHeight(0);
    m_noMatches = new QLabel(tr("No matches"));
    m_noMatches->setFont(uiFont(12));
    m_noMatches->setContentsMargins(16, 16, 16, 16);
    m_noMatches->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    m_noMatches->hide();
    m_rowsLayout->addWidget(m_noMatches);
    m_rowsLayout->addWidget(m_topPad);
    m_rowsLayout->addWidget(m_bottomPad);
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(rowsHost);
    column->addWidget(m_scroll);
    // Scrolling only changes which entries the pooled rows stand for.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { placeRows(); });

    auto *footer = new QWidget;
    footer->setStyleSheet(QStringLiteral("background:%1;").arg(QColor(20, 20, 20).name()));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(12, 6, 12, 6);
    footerRow->setSpacing(12);
    footerRow->addWidget(keyHint(QStringLiteral("↕"), tr("navigate")));
    footerRow->addWidget(keyHint(QStringLiteral("↵"), tr("select")));
    footerRow->addWidget(keyHint(QStringLiteral("esc"), tr("dismiss")));
    footerRow->addStretch(1);
    m_count = monoLabel(QString(), 9, 1.0, QColor(255, 255, 255, 102));
    m_count->setObjectName(QStringLiteral("CmdCount"));
    footerRow->addWidget(m_count);
    column->addWidget(footer);

    m_search->installEventFilter(this);
    // The selection is reset before refresh() uses it: keeping index 7 while the list shrinks to 3
    // entries would leave nothing highlighted and Return without effect.
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        m_selectedIndex = 0;
        refresh();
    });
    // Comes last because refresh() touches the labels, pads and scroll area made above, and reads
    // the list that buildItems() fills.
    buildItems();
    refresh();
    m_search->setFocus();
}

CommandPalette::~CommandPalette()
{
    // Frees the Row structs only. Their widgets were parented to the scroll area's content by the
    // layout and go with it.
    qDeleteAll(m_rows);
}

// The order here is the order on screen, and it decides what an empty query shows. With the
// assistant entry, 12 cues and 30 songs, the limit of 20 leaves room for the first 7 songs and
// nothing after them.
void CommandPalette::buildItems()
{
    m_items.clear();
    const auto add = [this](const QString &icon, const QString &title, const QString &subtitle,
                            const QString &section, std::function<void()> action) {
        m_items.append({icon, title, subtitle, section, std::move(action)});
    };
    if (m_onAsk)
        add(QStringLiteral("sparkles"), tr("Ask QIV — make slides from a prompt"), QString(),
            tr("ACTION"), m_onAsk);
    if (m_engine) {
        const QList<Cue> &cues = m_engine->runningOrder().cues();
        for (int i = 0; i < cues.size(); ++i) {
            // The entry remembers the cue's position, not its identity, so it holds only while the
            // running order stays as it was when the palette was built.
            add(QStringLiteral("list.bullet.rectangle"), cues[i].title, kindWord(cues[i].kind),
                tr("CUE"), [engine = m_engine, i] { engine->live().goLive(i, 0); });
        }
        for (const LibraryEntry &entry : m_engine->songLibrary().songs()) {
            add(QStringLiteral("books.vertical"), entry.title, entry.artist, tr("LIBRARY"),
                [engine = m_engine, id = entry.id] { engine->songLibrary().setPreviewed(id); });
        }
    }
    // The position in this array is the number handed to m_onWorkspace, so reordering it changes
    // where the entries lead.
    static const char *const workspaces[] = {
            QT_TR_NOOP("Stage"), QT_TR_NOOP("Song"),  QT_TR_NOOP("Edit"),
            QT_TR_NOOP("Bible"), QT_TR_NOOP("Looks"), QT_TR_NOOP("Cue Plan"),
    };
    const bool bibleShown = bibleWorkspaceShown();
    for (int index = 0; index < 6; ++index) {
        // Skipping, rather than removing, Bible keeps the later numbers: Looks is still 4 and Cue
        // Plan 5.
        if (index == 3 && !bibleShown)
            continue;
        add(QStringLiteral("rectangle.3.group"), tr(workspaces[index]), QString(),
            tr("WORKSPACE"), [this, index] {
                if (m_onWorkspace)
                    m_onWorkspace(index);
            });
    }
    if (m_engine) {
        for (const Theme &theme : m_engine->themeModel().themes()) {
            add(QStringLiteral("paintpalette"), theme.name, tr("Look"), tr("LOOK"),
                [engine = m_engine, id = theme.id] { engine->setActiveTheme(id); });
        }
        // Plan entries differ in their text only; each one opens workspace 5, Cue Plan.
        for (const ServiceTemplate &plan : m_engine->runningOrder().presentation().serviceTemplates) {
            add(QStringLiteral("list.bullet.rectangle"), plan.name, tr("Service Plan"), tr("PLAN"),
                [this] {
                    if (m_onWorkspace)
                        m_onWorkspace(5);
                });
        }
    }
    static const char *const presets[] = {QT_TR_NOOP("General"), QT_TR_NOOP("Sermon"),
                                          QT_TR_NOOP("Conference"), QT_TR_NOOP("Stream"),
                                          QT_TR_NOOP("Custom")};
    for (const char *preset : presets) {
        // The title is translated, but the callback receives the English name, which stays the
        // same in every interface language.
        add(QStringLiteral("rectangle.3.offgrid.fill"), tr(preset), QString(), tr("LAYOUT"),
            [this, name = QString::fromLatin1(preset)] {
                if (m_onLayoutPreset)
                    m_onLayoutPreset(name);
            });
    }
    // Lower-cased once here so that typing does not repeat it for the whole library. refresh()
    // pairs the two lists by index, so they must be rebuilt together.
    m_haystacks.clear();
    m_haystacks.reserve(m_items.size());
    for (const Item &item : std::as_const(m_items))
        m_haystacks.append({item.title.toLower(), item.subtitle.toLower(), item.section.toLower()});
}

void CommandPalette::refresh()
{
    // Folded like the haystacks: "  Grace " searches for "grace".
    const QString query = m_search->text().trimmed().toLower();
    m_filtered.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        if (query.isEmpty()) {
            if (m_filtered.size() >= kEmptyQueryLimit)
                break;
        } else {
            const Haystack &hay = m_haystacks[i];
            // The query has to appear as one unbroken piece in a single field: "grace amazing"
            // does not find "Amazing Grace". A section name matches all of its entries.
            if (!hay.title.contains(query) && !hay.subtitle.contains(query)
                && !hay.section.contains(query))
                continue;
        }
        m_filtered.append(m_items[i]);
    }
    m_noMatches->setVisible(m_filtered.isEmpty());
    m_count->setText(tr("%n result(s)", nullptr, int(m_filtered.size())));
    // The area is as tall as its rows up to its limit, so a short list leaves no gap.
    const int wanted = m_filtered.isEmpty() ? m_noMatches->sizeHint().height()
                                            : int(m_filtered.size()) * rowHeight;
    // Three entries give 126 pixels; nine would need 378 and are held at 360.
    m_scroll->setFixedHeight(std::min(wanted, kMaxRowsHeight));
    m_scroll->widget()->setMinimumHeight(m_filtered.isEmpty() ? 0 : int(m_filtered.size()) * rowHeight);
    // The range is set by hand because the scroll area updates its own only once the content is
    // resized, and the bar limits setValue() to the range in force. A change of value calls
    // placeRows() at once, which is why m_filtered is complete by now.
    m_scroll->verticalScrollBar()->setRange(
            0, std::max(0, int(m_filtered.size()) * rowHeight - m_scroll->viewport()->height()));
    keepSelectionInView();
    // Needed even after the call above, since the bar signals only when its value changes.
    placeRows();
    // The window follows the list's height, so a short list leaves no gap.
    if (QLayout *column = layout())
        column->activate();
    adjustSize();
}

// Scrolls by the least amount that shows the whole selected row. From the top with index 10, the
// row spans 420 to 462, so the bar moves to 462 - 360 = 102.
void CommandPalette::keepSelectionInView()
{
    QScrollBar *bar = m_scroll->verticalScrollBar();
    const int view = std::min(int(m_filtered.size()) * rowHeight, kMaxRowsHeight);
    const int top = m_selectedIndex * rowHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight > bar->value() + view)
        bar->setValue(top + rowHeight - view);
    // An empty list has a view of 0, for which the branch above asks for 42; this puts it back at
    // the top.
    if (m_filtered.isEmpty() || m_selectedIndex == 0)
        bar->setValue(0);
}

// Binds pooled rows to the entries in view and lets the pads stand for the rest. With 50 entries
// and the bar at 102, first is 2 and last is 12, so ten rows show entries 2 to 11.
void CommandPalette::placeRows()
{
    const int count = int(m_filtered.size());
    const int view = std::min(count * rowHeight, kMaxRowsHeight);
    const int first = std::clamp(m_scroll->verticalScrollBar()->value() / rowHeight, 0,
                                 std::max(0, count - 1));
    // The division drops the partial row, and a view that starts inside a row cuts another; the 2
    // covers both ends.
    const int last = std::min(count, first + view / rowHeight + 2);
    const int shown = count == 0 ? 0 : last - first;
    // The pool grows on demand and does not shrink; the height limit keeps it to 8 + 2 = 10 rows.
    // Inserting before the bottom pad keeps layout order equal to list order.
    while (m_rows.size() < shown) {
        auto *row = new Row;
        m_rowsLayout->insertWidget(m_rowsLayout->indexOf(m_bottomPad), row->widget);
        m_rows.append(row);
    }
    // Pads and rows add up to the full list height, so the scroll range stays put. In the example
    // above that is 84 + 420 + 1596 = 2100, or 50 rows of 42.
    m_topPad->setFixedHeight(first * rowHeight);
    m_bottomPad->setFixedHeight((count - first - shown) * rowHeight);
    for (int r = 0; r < m_rows.size(); ++r) {
        if (r < shown)
            m_rows[r]->show(m_filtered[first + r], first + r == m_selectedIndex);
        else
            m_rows[r]->widget->hide();
    }
}

// Returning true keeps a key from the search field; other keys fall through and edit the query as
// usual.
bool CommandPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_search || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int count = int(m_filtered.size());
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no matches the index is 0 and count is 0, so Return does nothing and the palette
        // stays open.
        if (m_selectedIndex >= 0 && m_selectedIndex < count) {
            // A copy, so the function stays alive even if running it changes m_filtered. It runs
            // before the dialog closes.
            const std::function<void()> action = m_filtered[m_selectedIndex].action;
            if (action)
                action();
            accept();
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (count > 0) {
            const int step = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up ? -1 : 1;
            // Stops at both ends instead of wrapping: with 5 entries, Down on index 4 stays at 4.
            m_selectedIndex = std::max(0, std::min(count - 1, m_selectedIndex + step));
            keepSelectionInView();
            // The highlight has to move even when the list did not scroll.
            placeRows();
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace qiv
