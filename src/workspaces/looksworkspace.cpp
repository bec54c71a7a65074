/*
 * Builds a scrolling page with two grids of tiles, themes above and Looks below, filled from the
 * engine's models. A change in a model or in the picks empties the grid concerned and fills it
 * again, and then the pick bar above it, so no tile is updated in place. A click picks; a double
 * click, the context menu and the pick bar put the pick on the screens, which clears it, calls the
 * engine and rebuilds. An active Look takes the live mark from the themes, so a change of it
 * redraws both grids.
 */
#include "workspaces/looksworkspace.h"

#include "editors/lookeditordialog.h"
#include "editors/theme/themeeditordialog.h"
#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/panelhelpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);
const QString accentName = QStringLiteral("#c8102e");
// Marked here for translation in the class's context and looked up by tr(tileTip) when a tile is
// built, since a constant is set up before a translation can be loaded.
const char *const tileTip = QT_TRANSLATE_NOOP("qiv::LooksWorkspace",
                                          "Click to pick. Double-click or Make Live to put it on "
                                          "the screens.");

QWidget *makePickBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("PickBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    // The rule names the bar by its object name, so the labels and buttons inside do not take over
    // its background.
    bar->setStyleSheet(
            QStringLiteral("#PickBar{background:rgba(255,255,255,0.08);border-radius:6px;}"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    // Hidden until something is picked; the rebuild functions of the pick bars show it.
    bar->hide();
    return bar;
}

QPushButton *makeMakeLiveButton()
{
    // Made without a parent; adding it to the bar's row gives it one.
    auto *button = new QPushButton(LooksWorkspace::tr("Make Live"));
    button->setObjectName(QStringLiteral("MakeLive"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon(QStringLiteral("play.fill"), Qt::white, 10));
    button->setIconSize(QSize(10, 10));
    button->setFont(monoFont(10));
    button->setStyleSheet(QStringLiteral("QPushButton#MakeLive{background:%1;color:white;border:none;"
                                         "border-radius:5px;padding:3px 10px;}")
                                  .arg(accentName));
    return button;
}

QPushButton *makeTakeOffButton()
{
    auto *button = new QPushButton(LooksWorkspace::tr("Take Off Screens"));
    button->setObjectName(QStringLiteral("TakeOff"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon(QStringLiteral("stop.circle"), Qt::white, 10));
    button->setIconSize(QSize(10, 10));
    button->setFont(monoFont(10));
    button->setToolTip(LooksWorkspace::tr("Take this Look off the screens. They go back to the "
                                          "theme that is applied."));
    button->setStyleSheet(QStringLiteral(
            "QPushButton#TakeOff{background:transparent;color:white;border:1px solid "
            "rgba(255,255,255,0.35);border-radius:5px;padding:2px 9px;}"
            "QPushButton#TakeOff:hover{background:rgba(255,255,255,0.08);}"));
    return button;
}

QPushButton *makePickBarTextButton(const QString &text, const QColor &colour)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFont(10));
    // HexArgb keeps the colour's alpha, which plain name() drops: white at 153 becomes #99ffffff.
    button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;color:%1;"
                                         "padding:2px 4px;}")
                                  .arg(colour.name(QColor::HexArgb)));
    return button;
}

QLabel *nameLabel(const QString &text)
{
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(13);
    font.setStyleHint(QFont::SansSerif);
    QLabel *label = plainLabel(text, font, QStringLiteral("color:white;background:transparent;"));
    // The mouse goes through the label to the tile under it, which handles the clicks and shows
    // the tool tip.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *liveBadge()
{
    QLabel *badge = monoLabel(LooksWorkspace::tr("LIVE"), 9, 1, Qt::white, false);
    badge->setObjectName(QStringLiteral("LiveBadge"));
    badge->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:7px;"
                                        "padding:1px 5px;")
                                 .arg(accentName));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    return badge;
}

// Empties a pick bar's row.
QHBoxLayout *resetBar(QWidget *bar)
{
    // The cast is unchecked and relies on makePickBar() having given the bar a QHBoxLayout; both
    // have to change together.
    auto *row = static_cast<QHBoxLayout *>(bar->layout());
    clearLayout(row);
    return row;
}

// Hands the count label and the edit button out through the two pointers, which must not be null;
// the header owns both widgets. The button comes disabled, with what it waits for in a property,
// so the caller has to enable it after connecting it.
QWidget *sectionHeader(const QString &title, QLabel **count, const QString &helpPage,
                       QPushButton **edit, const QString &editText, const char *waitsFor)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("CenterStage"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(monoLabel(title, 11, 2, accent, false));
    *count = monoLabel(QString(), 10, 0, QColor(255, 255, 255, 102), false);
    row->addWidget(*count);
    row->addWidget(makeHelpButton(helpPage, 16), 0, Qt::AlignVCenter);
    row->addStretch();
    *edit = new QPushButton(editText);
    (*edit)->setCursor(Qt::PointingHandCursor);
    (*edit)->setFont(uiFont(11));
    // Disabled until its editor is wired.
    (*edit)->setEnabled(false);
    (*edit)->setProperty("waitsFor", QString::fromLatin1(waitsFor));
    row->addWidget(*edit);
    return header;
}

QGridLayout *tileGrid()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // Equal stretch holds the columns at the same width, and a column without tiles keeps its
    // share, so a single tile takes a third of the row. The rebuild functions place tiles by the
    // same number of columns.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    return grid;
}

} // namespace

DoubleClickFilter::DoubleClickFilter(std::function<void()> callback, QObject *parent)
    : QObject(parent), m_callback(std::move(callback))
{
}

bool DoubleClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The first press and release of a double click have already reached the button as a plain
    // click, so the tile is picked before the callback runs.
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (m_callback)
            m_callback();
        // Swallows the second press. The button is not pressed down by it, so the release that
        // follows gives no further clicked signal.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The engine is used while the members are set up, so it must not be null. Its models are held by
// reference and must outlive the page's use of them.
LooksWorkspace::LooksWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_looks(m_engine->lookModel())
    , m_themes(m_engine->themeModel())
{
    setObjectName(QStringLiteral("CenterStage"));
    // A subclass of QWidget does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#CenterStage{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    auto *themes = new QVBoxLayout;
    themes->setSpacing(12);
    themes->addWidget(sectionHeader(tr("THEMES"), &m_themeCount, QStringLiteral("themes"),
                                    &m_editThemes, tr("Edit Themes"), "ThemeEditorWindow"));
    m_editThemes->setEnabled(true);
    // An invalid QVariant removes the dynamic property, so the button no longer says that it waits
    // for an editor.
    m_editThemes->setProperty("waitsFor", QVariant());
    // window() is asked at the click, because the page may not be in its window yet while it is
    // being built.
    connect(m_editThemes, &QPushButton::clicked, this,
            [this] { openThemeEditor(m_engine, window()); });
    m_themePickBar = makePickBar();
    themes->addWidget(m_themePickBar);
    m_themeGrid = tileGrid();
    themes->addLayout(m_themeGrid);
    column->addLayout(themes);
    // The first filling. It needs the count label, the pick bar and the grid made above, and
    // touches no widget of the Looks section, which does not exist yet.
    rebuildThemes();
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &LooksWorkspace::rebuildThemes);
    connect(&m_themes, &ThemeModel::themesChanged, this, &LooksWorkspace::rebuildThemes);

    auto *looks = new QVBoxLayout;
    looks->setSpacing(12);
    looks->addWidget(sectionHeader(tr("LOOKS"), &m_lookCount, QStringLiteral("looks"), &m_editLooks,
                                   tr("Edit Looks"), "LookEditorDialog"));
    m_editLooks->setEnabled(true);
    m_editLooks->setProperty("waitsFor", QVariant());
    connect(m_editLooks, &QPushButton::clicked, this, [this] {
        auto *dialog = new LookEditorDialog(m_engine, window());
        // The dialog deletes itself when it closes, so the pointer must not be used after exec().
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    });
    m_looksNote = new QLabel;
    m_looksNote->setObjectName(QStringLiteral("LooksNote"));
    m_looksNote->setFont(uiFont(12));
    m_looksNote->setWordWrap(true);
    m_looksNote->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.45);background:rgba(26,26,"
                                              "26,0.4);border-radius:8px;padding:12px;"));
    looks->addWidget(m_looksNote);
    m_lookPickBar = makePickBar();
    looks->addWidget(m_lookPickBar);
    m_lookGrid = tileGrid();
    looks->addLayout(m_lookGrid);
    column->addLayout(looks);
    column->addStretch();
    // Comes after the note, the pick bar and the grid, since it writes to all three.
    rebuildLooks();
    connect(&m_looks, &LookModel::looksChanged, this, &LooksWorkspace::rebuildLooks);
    // The themes are redrawn too, because the applied theme loses its badge while a Look is active
    // and gets it back when the Look is taken off.
    connect(&m_looks, &LookModel::activeLookChanged, this, [this] {
        rebuildLooks();
        rebuildThemes();
    });
}

// The ids in the model's order. Clicks and the pick bar ask for them anew, so they follow the
// themes as they are then and not as they were when the tile was built.
QStringList LooksWorkspace::themeIds() const
{
    QStringList ids;
    for (const Theme &theme : m_themes.themes())
        ids.append(theme.id);
    return ids;
}

void LooksWorkspace::rebuildThemes()
{
    clearLayout(m_themeGrid);
    const QList<Theme> themes = m_themes.themes();
    m_themeCount->setText(QString::number(themes.size()));
    // While a Look is active no theme counts as live; the id stays empty and matches no theme that
    // has one.
    const QString liveId = m_looks.activeLookId().isEmpty() ? m_themes.activeTheme().id : QString();
    // Comes before the tiles and the pick bar are made, as both read the selection: a theme that
    // has been deleted must not be counted as picked any more.
    m_themeSelection.retain(themeIds());
    // Fills the grid row by row in threes: the fifth theme, i = 4, goes to row 1, column 1.
    for (int i = 0; i < themes.size(); ++i) {
        const Theme &theme = themes.at(i);
        m_themeGrid->addWidget(buildThemeTile(theme.id, theme.name, theme.background.name(),
                                              theme.textColor.name(),
                                              m_themeSelection.contains(theme.id),
                                              theme.id == liveId),
                               i / 3, i % 3);
    }
    // Last, so that the bar is built from the selection as trimmed above.
    rebuildThemePickBar();
}

// Builds a tile from plain values and keeps no link to the theme, so a changed theme shows once
// the grid is rebuilt. The two colours go into a style sheet and must be written as one accepts
// them, such as #rrggbb.
QToolButton *LooksWorkspace::buildThemeTile(const QString &id, const QString &name,
                                            const QString &background, const QString &text,
                                            bool selected, bool live)
{
    auto *tile = new QToolButton;
    tile->setObjectName(QStringLiteral("ThemeTile"));
    tile->setProperty("themeId", id);
    tile->setProperty("live", live);
    tile->setProperty("selected", selected);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tool button's size hint does not count a layout placed inside it, so the height is set
    // here. The swatch, margins and spacing take 96 + 16 + 8 = 120, which leaves 30 for the name.
    tile->setMinimumHeight(150);
    tile->setToolTip(tr(tileTip));
    // Being picked wins over being live for the border; a live theme that is picked is still known
    // by its badge.
    const QString border = selected ? QStringLiteral("rgba(255,255,255,0.85)")
                                    : (live ? QStringLiteral("#C8102E") : QStringLiteral("#2a2a2a"));
    tile->setStyleSheet(QStringLiteral("QToolButton#ThemeTile{background:rgba(26,26,26,0.9);border:2px "
                                       "solid %1;border-radius:8px;text-align:left;padding:0;}"
                                       "QToolButton#ThemeTile:hover{background:rgba(38,38,38,0.95);}")
                                .arg(border));
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    auto *swatch = new QLabel(QStringLiteral("Aa"));
    swatch->setFixedHeight(96);
    swatch->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    swatch->setContentsMargins(12, 12, 12, 12);
    QFont swatchFont(QStringLiteral("Geist"));
    swatchFont.setPixelSize(26);
    swatchFont.setWeight(QFont::DemiBold);
    swatch->setFont(swatchFont);
    swatch->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:4px;").arg(background, text));
    swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(swatch);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(nameLabel(name));
    row->addStretch();
    if (live)
        row->addWidget(liveBadge(), 0, Qt::AlignVCenter);
    column->addLayout(row);

    // The id is captured by value, because the reference passed in points into a list that ends
    // with rebuildThemes().
    connect(tile, &QToolButton::clicked, this, [this, id] {
        m_themeSelection.click(id, themeIds(), QApplication::keyboardModifiers());
        rebuildThemes();
    });
    // The filter is a child of the tile and goes with it.
    tile->installEventFilter(new DoubleClickFilter([this, id] { makeThemeLive(id); }, tile));
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tile, &QWidget::customContextMenuRequested, this, [this, tile, id](const QPoint &pos) {
        // The menu belongs to the page and not to the tile: a chosen action can rebuild the grid
        // while exec() is still running, and the menu has to be there afterwards for
        // deleteLater().
        QMenu *menu = buildThemeMenu(id, this);
        menu->exec(tile->mapToGlobal(pos));
        menu->deleteLater();
    });
    return tile;
}

QMenu *LooksWorkspace::buildThemeMenu(const QString &themeId, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // The same rule as for the badge: under an active Look even the applied theme can be made live
    // from here.
    const bool live = m_looks.activeLookId().isEmpty() && m_themes.activeTheme().id == themeId;
    QAction *makeLive = menu->addAction(tr("Make Live"));
    makeLive->setEnabled(!live);
    connect(makeLive, &QAction::triggered, this, [this, themeId] { makeThemeLive(themeId); });
    menu->addSeparator();
    // On a picked theme the menu acts on the whole selection, on another theme on that one alone.
    // With A and B picked, the menu of A offers to delete 2 themes and the menu of C just its own.
    const int n = m_themeSelection.contains(themeId) ? int(m_themeSelection.ids().size()) : 1;
    QAction *remove
            = menu->addAction(n >= 2 ? tr("Delete %n themes", nullptr, n) : tr("Delete theme"));
    // Settled when the menu is built, so the action deletes as many themes as its text says, even
    // if the selection changes while the menu is open.
    const QStringList ids = n >= 2 ? m_themeSelection.stringsInSet(themeIds()) : QStringList{themeId};
    connect(remove, &QAction::triggered, this, [this, ids] { deleteThemes(ids); });
    return menu;
}

void LooksWorkspace::rebuildThemePickBar()
{
    QHBoxLayout *row = resetBar(m_themePickBar);
    // Set before the early return, so that the bar disappears with the last pick.
    m_themePickBar->setVisible(!m_themeSelection.isEmpty());
    if (m_themeSelection.isEmpty())
        return;
    row->addWidget(iconLabel(QStringLiteral("checkmark.circle.fill"), QColor(255, 255, 255, 217), 12));
    row->addWidget(monoLabel(tr("%1 selected").arg(m_themeSelection.ids().size()), 10, 0,
                             QColor(255, 255, 255, 217), false));
    row->addStretch();
    const QStringList selected = m_themeSelection.stringsInSet(themeIds());
    const bool lookActive = !m_looks.activeLookId().isEmpty();
    // Make Live needs a single pick that is not on the screens already. With a Look active the
    // applied theme qualifies as well, since choosing it is a way back from the Look.
    if (selected.size() == 1 && (lookActive || selected.first() != m_themes.activeTheme().id)) {
        QPushButton *makeLive = makeMakeLiveButton();
        const QString id = selected.first();
        connect(makeLive, &QPushButton::clicked, this, [this, id] { makeThemeLive(id); });
        row->addWidget(makeLive);
    }
    QPushButton *remove = makePickBarTextButton(tr("Delete"), accent);
    remove->setObjectName(QStringLiteral("PickBarDelete"));
    // Reads the selection at the click, in the order of the grid.
    connect(remove, &QPushButton::clicked, this,
            [this] { deleteThemes(m_themeSelection.stringsInSet(themeIds())); });
    row->addWidget(remove);
    QPushButton *clear = makePickBarTextButton(tr("Clear"), QColor(255, 255, 255, 153));
    clear->setObjectName(QStringLiteral("PickBarClear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        m_themeSelection.clear();
        rebuildThemes();
    });
    row->addWidget(clear);
}

void LooksWorkspace::makeThemeLive(const QString &id)
{
    // Cleared before the engine is called, since its signals can rebuild the grid at once and
    // would draw the old pick again.
    m_themeSelection.clear();
    m_engine->setActiveTheme(id);
    // Draws the cleared pick even if the engine had nothing to change and sent no signal.
    rebuildThemes();
}

// Asks once for the whole list and then removes the themes one by one. Removing can set off a
// rebuild in the middle of the loop, so ids must not refer to anything a rebuild changes; the
// callers pass a list of their own.
void LooksWorkspace::deleteThemes(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    const QString text = ids.size() == 1 ? tr("Delete this theme? This cannot be undone.")
                                         : tr("Delete %n themes? This cannot be undone.", nullptr,
                                              int(ids.size()));
    // A confirm function, when set, answers in place of the message box, and no dialog opens.
    const bool yes = m_confirm ? m_confirm(text)
                               : QMessageBox::question(this, tr("Delete themes"), text,
                                                       QMessageBox::Yes | QMessageBox::No)
                                         == QMessageBox::Yes;
    if (!yes)
        return;
    for (const QString &id : ids)
        m_themes.remove(id);
    // Ends the whole selection, also when the menu deleted a single theme that was not picked.
    m_themeSelection.clear();
    rebuildThemes();
}

void LooksWorkspace::rebuildLooks()
{
    clearLayout(m_lookGrid);
    // A reference to the model's list and not a copy, so nothing in this function may change the
    // Looks while the loop runs.
    const QList<Look> &looks = m_looks.looks();
    m_lookCount->setText(QString::number(looks.size()));
    m_looksNote->setText(tr("No Looks authored. A Look is a named per-screen theme assignment — for "
                            "example, Worship's audience screen on a warm theme while the stage "
                            "screen runs a high-contrast cue list."));
    m_looksNote->setVisible(looks.isEmpty());
    // Forgets a pick whose Look is gone, before the tiles and the pick bar use it.
    if (!m_looks.findLook(m_pickedLookId))
        m_pickedLookId.clear();
    const QString activeId = m_looks.activeLookId();
    for (int i = 0; i < looks.size(); ++i) {
        const Look &look = looks.at(i);
        m_lookGrid->addWidget(buildLookTile(look.id, look.name, int(look.screenAssignments.size()),
                                            look.id == m_pickedLookId, look.id == activeId),
                              i / 3, i % 3);
    }
    rebuildLookPickBar();
}

// Looks are picked one at a time by id, unlike themes, which have a selection. The screen count is
// the number of the Look's assignments.
QToolButton *LooksWorkspace::buildLookTile(const QString &id, const QString &name, int screens,
                                           bool picked, bool live)
{
    auto *tile = new QToolButton;
    tile->setObjectName(QStringLiteral("LookTile"));
    tile->setProperty("lookId", id);
    tile->setProperty("live", live);
    tile->setProperty("picked", picked);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tile->setMinimumHeight(56);
    tile->setToolTip(tr(tileTip));
    QString background = QStringLiteral("rgba(26,26,26,0.5)");
    int width = 1;
    QString border = QStringLiteral("#2a2a2a");
    // The pick decides the frame before the live state does; a tile that is both shows the bright
    // frame and the badge.
    if (picked) {
        background = QStringLiteral("rgba(255,255,255,0.12)");
        width = 2;
        border = QStringLiteral("rgba(255,255,255,0.85)");
    } else if (live) {
        background = QStringLiteral("rgba(26,26,26,0.9)");
        width = 2;
        border = QStringLiteral("#C8102E");
    }
    // Each arg() fills the lowest marker left, so the order has to be background, width, colour.
    tile->setStyleSheet(QStringLiteral("QToolButton#LookTile{background:%1;border:%2px solid %3;"
                                       "border-radius:8px;text-align:left;padding:0;}"
                                       "QToolButton#LookTile:hover{background:rgba(38,38,38,0.95);}")
                                .arg(background)
                                .arg(width)
                                .arg(border));
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    QLabel *glyph = iconLabel(QStringLiteral("rectangle.stack"), accent, 14);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(glyph);
    auto *block = new QVBoxLayout;
    block->setSpacing(2);
    block->addWidget(nameLabel(name));
    // The count goes in for %n, and a loaded translation can choose the singular or plural form by
    // it.
    QLabel *count = monoLabel(tr("%n screen(s)", nullptr, int(screens)), 9, 0, QColor(255, 255, 255, 115), false);
    count->setAttribute(Qt::WA_TransparentForMouseEvents);
    block->addWidget(count);
    row->addLayout(block);
    row->addStretch();
    if (live)
        row->addWidget(liveBadge(), 0, Qt::AlignVCenter);

    // Keyboard modifiers play no part here. A click on the picked Look leaves it picked; Clear,
    // Make Live or Take Off Screens ends the pick.
    connect(tile, &QToolButton::clicked, this, [this, id] {
        m_pickedLookId = id;
        rebuildLooks();
    });
    tile->installEventFilter(new DoubleClickFilter([this, id] { makeLookLive(id); }, tile));
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tile, &QWidget::customContextMenuRequested, this, [this, tile, id](const QPoint &pos) {
        // Owned by the page for the same reason as the theme menu: its action rebuilds the Looks
        // grid before exec() returns.
        QMenu *menu = buildLookMenu(id, this);
        menu->exec(tile->mapToGlobal(pos));
        menu->deleteLater();
    });
    return tile;
}

QMenu *LooksWorkspace::buildLookMenu(const QString &lookId, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // Offers the one action that fits: an active Look can be taken off, another one made live.
    if (lookId == m_looks.activeLookId()) {
        QAction *off = menu->addAction(tr("Take Off Screens"));
        connect(off, &QAction::triggered, this, &LooksWorkspace::takeLookOff);
    } else {
        QAction *live = menu->addAction(tr("Make Live"));
        connect(live, &QAction::triggered, this, [this, lookId] { makeLookLive(lookId); });
    }
    return menu;
}

void LooksWorkspace::rebuildLookPickBar()
{
    QHBoxLayout *row = resetBar(m_lookPickBar);
    // Holds its own copy of the Look, so the name and id used below do not depend on the model's
    // list. No pick gives an empty value, which hides the bar.
    const std::optional<Look> picked
            = m_pickedLookId.isEmpty() ? std::nullopt : m_looks.findLook(m_pickedLookId);
    m_lookPickBar->setVisible(picked.has_value());
    if (!picked)
        return;
    row->addWidget(iconLabel(QStringLiteral("checkmark.circle.fill"), QColor(255, 255, 255, 217), 12));
    QLabel *name = monoLabel(picked->name, 10, 0, QColor(255, 255, 255, 217), false);
    name->setObjectName(QStringLiteral("PickedLookName"));
    row->addWidget(name);
    row->addStretch();
    // The button follows the active Look, so a change of it must lead here again;
    // activeLookChanged does that through rebuildLooks().
    if (picked->id == m_looks.activeLookId()) {
        QPushButton *off = makeTakeOffButton();
        connect(off, &QPushButton::clicked, this, &LooksWorkspace::takeLookOff);
        row->addWidget(off);
    } else {
        QPushButton *live = makeMakeLiveButton();
        // Copied for the lambda, as the picked Look ends with this function while the button
        // stays.
        const QString id = picked->id;
        connect(live, &QPushButton::clicked, this, [this, id] { makeLookLive(id); });
        row->addWidget(live);
    }
    QPushButton *clear = makePickBarTextButton(tr("Clear"), QColor(255, 255, 255, 153));
    clear->setObjectName(QStringLiteral("PickBarClear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        m_pickedLookId.clear();
        rebuildLooks();
    });
    row->addWidget(clear);
}

// The id must not be a reference to m_pickedLookId, which is emptied first; the callers pass the
// copy held by their lambda. Emptying it before the engine call keeps a rebuild set off by the
// engine from showing the old pick.
void LooksWorkspace::makeLookLive(const QString &id)
{
    m_pickedLookId.clear();
    m_engine->makeLookLive(id);
    rebuildLooks();
}

// Acts on whichever Look is active and needs no id. Just the Looks are redrawn here; the theme
// tiles get their live mark back through activeLookChanged.
void LooksWorkspace::takeLookOff()
{
    m_pickedLookId.clear();
    m_engine->takeLookOff();
    rebuildLooks();
}

} // namespace qiv
