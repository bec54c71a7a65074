// The theme editor window: layout, theme lists, working copy, history, Save
// and Make Active. The design list and its menus are in
// themeeditordialog_designs.cpp.

#include "editors/theme/themeeditordialog.h"

#include "editors/theme/inspectorrows.h"
#include "editors/theme/objectcanvaswidget.h"
#include "engine/revozoruvengine.h"
#include "model/ids.h"
#include "model/lowerthirdthemes.h"
#include "render/layoutchoice.h"
#include "ui/clearlayout.h"
#include "ui/editorwindows.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/theme.h"
#include "ui/wheelguard.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

// Used for the OBJECTS heading, the sidebar's Delete text and the fill of the Make Active button,
// so a change here recolours all three.
const QColor accent(0xc8, 0x10, 0x2e);

// `alpha` runs from 0, invisible, to 255, opaque; the dialog gets its grey texts and icons by
// fading white over the dark background.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

using inspector::iconButton;

// `button` may be null, which gives a heading with no action. The row is returned without a
// parent, so the caller must put it into a layout, which then takes ownership.
QHBoxLayout *headerRow(const QString &title, QToolButton *button)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *label = monoLabel(title, 10, 2, white(140));
    label->setMinimumWidth(1); // shrinks, elided, only when the row cannot hold it
    elideToWidth(label);
    row->addWidget(label, 1);
    if (button)
        row->addWidget(button);
    return row;
}

// Twice the frame plus each row's height and spacing, at most `limit`.
void fitListHeight(QListWidget *list, int limit)
{
    int height = 2 * list->frameWidth();
    for (int i = 0; i < list->count(); ++i)
        height += list->sizeHintForRow(i) + 2 * list->spacing();
    list->setFixedHeight(limit > 0 ? std::min(height, limit) : height);
}

// One object shared by all callers and kept for the life of the program. It gives objectForEdit
// something to return a reference to when there is no real object.
CanvasObject &scratchObject()
{
    static CanvasObject scratch;
    return scratch;
}

} // namespace

EditorBackground EditorBackground::of(const Theme &theme)
{
    // The values are matched to the struct's members by position: colour, mode, end colour, angle,
    // image path, fit, dim. Reordering either side, or adding a field in the middle, has to be
    // done in both of() functions together.
    return {theme.background,         theme.backgroundMode, theme.gradientEnd, theme.gradientAngle,
            theme.backgroundImagePath, theme.backgroundFit,  theme.backgroundDim};
}

EditorBackground EditorBackground::of(const ObjectCanvasWidget &canvas)
{
    return {canvas.backgroundColor,     canvas.backgroundMode, canvas.backgroundEndColor,
            canvas.gradientAngle,       canvas.backgroundImagePath, canvas.backgroundFit,
            canvas.backgroundDim};
}

// Touches just the seven background fields. composeTheme relies on this to lay the canvas
// background over a copy of the working theme without disturbing its designs.
void EditorBackground::writeTo(Theme &theme) const
{
    theme.background = color;
    theme.backgroundMode = mode;
    theme.gradientEnd = endColor;
    theme.gradientAngle = angle;
    theme.backgroundImagePath = imagePath;
    theme.backgroundFit = fit;
    theme.backgroundDim = dim;
}

void EditorBackground::applyTo(ObjectCanvasWidget &canvas) const
{
    canvas.backgroundColor = color;
    canvas.backgroundMode = mode;
    canvas.backgroundEndColor = endColor;
    canvas.gradientAngle = angle;
    canvas.backgroundImagePath = imagePath;
    canvas.backgroundFit = fit;
    canvas.backgroundDim = dim;
    // The path may have changed, so the picture held for the previous path is dropped. Without
    // this the canvas could keep an image that no longer belongs to backgroundImagePath.
    canvas.backgroundImage = QImage();
}

// The order matters: buildWindow creates the canvas and the lists and puts the active theme into
// m_workingTheme, and loadTheme then fills those widgets from it.
ThemeEditorDialog::ThemeEditorDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_themes(m_engine ? &m_engine->themeModel() : nullptr)
{
    buildWindow();
    loadTheme(m_workingTheme);
}

ThemeEditorDialog::~ThemeEditorDialog() = default;

// Both conditions are needed: a theme can carry lower third settings that are switched off, and it
// then belongs in the ordinary THEMES list.
bool ThemeEditorDialog::isLowerThirdTheme(const Theme &theme)
{
    return theme.contentLowerThirds && theme.contentLowerThirds->enabled;
}

// --- Building the window ---------------------------------------------------------------

void ThemeEditorDialog::buildWindow()
{
    setWindowTitle(tr("Theme Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(0x0f, 0x0f, 0x0f).name()));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Toolbar.
    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 8, 12, 8);
    toolbar->setSpacing(8);
    toolbar->addWidget(monoLabel(tr("Theme Editor"), 13, 2, white(150)));
    toolbar->addStretch(1);
    QToolButton *rulers = iconButton(u"circle.grid.2x2"_s, tr("Toggle rulers"), this);
    rulers->setCheckable(true);
    QToolButton *guides
            = iconButton(u"rectangle.3.group"_s, tr("Toggle centre + thirds guides"), this);
    guides->setCheckable(true);
    QToolButton *play = iconButton(u"play.fill"_s,
                                   tr("Play the in, hold and out animation on a loop"), this);
    play->setCheckable(true);
    // selectDesign finds this button again by its object name, so the two strings must stay equal.
    // The button starts hidden and is shown while a lower third design is selected.
    play->setObjectName(u"lowerThirdPlay"_s);
    play->hide();
    toolbar->addWidget(rulers);
    toolbar->addWidget(guides);
    toolbar->addWidget(play);
    toolbar->addWidget(hairline(false));
    QToolButton *undoButton = iconButton(u"arrow.counterclockwise"_s, tr("Undo (Ctrl+Z)"), this);
    QToolButton *redoButton = iconButton(u"arrow.clockwise"_s, tr("Redo (Ctrl+Shift+Z)"), this);
    undoButton->setObjectName(u"UndoButton"_s);
    redoButton->setObjectName(u"RedoButton"_s);
    toolbar->addWidget(undoButton);
    toolbar->addWidget(redoButton);
    m_activeButton = new QPushButton(this);
    m_activeButton->setObjectName(u"MakeActiveButton"_s);
    m_activeButton->setCursor(Qt::PointingHandCursor);
    m_activeButton->setIcon(icon(u"checkmark"_s, white(255), 12));
    auto *saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName(u"SaveButton"_s);
    saveButton->setCursor(Qt::PointingHandCursor);
    saveButton->setToolTip(tr("Save these changes without changing which theme is live."));
    saveButton->setStyleSheet(
            u"background:transparent;color:rgba(255,255,255,0.85);border:1px solid %1;"
            "border-radius:6px;padding:5px 12px;"_s.arg(QColor(0x2a, 0x2a, 0x2a).name()));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(u"CloseButton"_s);
    closeButton->setCursor(Qt::PointingHandCursor);
    toolbar->addWidget(m_activeButton);
    toolbar->addWidget(saveButton);
    toolbar->addWidget(closeButton);
    root->addLayout(toolbar);
    root->addWidget(hairline(true));

    // Body.
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // Runs before m_canvas exists. rebuildThemeLists, called from there, checks for a null canvas
    // for this reason, and the left column also sets m_editedThemeId, which the button state below
    // needs.
    body->addWidget(buildLeftColumn());
    body->addWidget(hairline(false));
    auto *canvasArea = new QWidget(this);
    canvasArea->setStyleSheet(u"background:%1;"_s.arg(QColor(8, 8, 8).name()));
    auto *canvasLayout = new QVBoxLayout(canvasArea);
    canvasLayout->setContentsMargins(24, 24, 24, 24);
    // Starting point for the window: the theme that is live now, copied so that edits stay in the
    // dialog until Save or Make Active.
    m_workingTheme = m_themes->activeTheme();
    m_canvas = new ObjectCanvasWidget(canvasArea);
    canvasLayout->addWidget(m_canvas);
    body->addWidget(canvasArea, 1);
    body->addWidget(hairline(false));
    body->addWidget(buildRightColumn());
    root->addLayout(body, 1);

    auto *deleteShortcut = new QShortcut(QKeySequence::Delete, this);
    deleteShortcut->setObjectName(u"DeleteShortcut"_s);
    auto *undoShortcut = new QShortcut(QKeySequence::Undo, this);
    auto *redoShortcut = new QShortcut(QKeySequence::Redo, this);

    // The signals are connected after this point, so filling the lists and setting the first
    // current row during construction does not run the selection handlers.
    updateActiveButton(m_editedThemeId == m_themes->activeTheme().id);

    connect(rulers, &QToolButton::toggled, this, [this](bool on) {
        m_canvas->showRulers = on;
        m_canvas->update();
    });
    connect(guides, &QToolButton::toggled, this, [this](bool on) {
        m_canvas->showGuides = on;
        m_canvas->update();
    });
    connect(play, &QToolButton::toggled, m_canvas, &ObjectCanvasWidget::setPreviewPlaying);
    connect(undoButton, &QToolButton::clicked, this, &ThemeEditorDialog::undo);
    connect(redoButton, &QToolButton::clicked, this, &ThemeEditorDialog::redo);
    connect(undoShortcut, &QShortcut::activated, this, &ThemeEditorDialog::undo);
    connect(redoShortcut, &QShortcut::activated, this, &ThemeEditorDialog::redo);
    connect(m_activeButton, &QPushButton::clicked, this, &ThemeEditorDialog::makeActive);
    connect(saveButton, &QPushButton::clicked, this, &ThemeEditorDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_themesList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectThemeRow(m_themesList, m_lowerThirdThemesList, row); });
    connect(m_lowerThirdThemesList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectThemeRow(m_lowerThirdThemesList, m_themesList, row); });
    // m_deleteTarget records what the Delete key acts on: 0 for canvas objects, 1 for themes, 2
    // for designs. A press sets it even when the pressed row is already current, a case in which
    // currentRowChanged would stay silent.
    connect(m_themesList, &QListWidget::itemPressed, this, [this] { m_deleteTarget = 1; });
    connect(m_lowerThirdThemesList, &QListWidget::itemPressed, this,
            [this] { m_deleteTarget = 1; });
    connect(m_slidesList, &QListWidget::itemPressed, this, [this] { m_deleteTarget = 2; });
    connect(m_slidesList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Skips -1, which the list reports when it has no current row, and the design already on
        // the canvas. Selecting that one again would throw away its undo history for nothing.
        if (row >= 0 && row != m_currentDesign)
            selectDesign(row);
    });
    connect(m_slidesList, &QListWidget::itemChanged, this, &ThemeEditorDialog::commitDesignName);
    connect(m_slidesList, &QListWidget::customContextMenuRequested, this,
            &ThemeEditorDialog::showDesignMenu);
    connect(m_canvas, &ObjectCanvasWidget::selectionChanged, this, [this](int index) {
        // A selection can also be set by code, as when selectDesign picks the first object. Asking
        // whether the mouse is over the canvas keeps such a change from taking the Delete key away
        // from the list the user has just clicked.
        if (index >= 0 && m_canvas->underMouse())
            m_deleteTarget = 0;
        rebuildObjectList();
        rebuildInspector();
    });
    connect(m_canvas, &ObjectCanvasWidget::objectsChanged, this, [this] {
        rebuildObjectList();
        refreshDesignTooltips();
    });
    // Each finished edit on the canvas becomes one undo step. The rename in eventFilter emits the
    // same signal to get its own step.
    connect(m_canvas, &ObjectCanvasWidget::committed, this, &ThemeEditorDialog::recordHistory);
    connect(deleteShortcut, &QShortcut::activated, this, &ThemeEditorDialog::onDeleteKey);
    // Saving or removing a theme, here or in another window, comes back through this signal, so
    // save and deleteThemes do not refresh the lists themselves.
    connect(m_themes, &ThemeModel::themesChanged, this, &ThemeEditorDialog::rebuildThemeLists);
    // The live theme can be switched from outside this window. The comparison is made anew each
    // time, so the button follows whichever theme is being edited.
    connect(m_engine, &RevozoruvEngine::themeChanged, this,
            [this] { updateActiveButton(m_editedThemeId == m_themes->activeTheme().id); });
}

// Creates the three lists and fills the two theme lists. The slide list stays empty until
// loadTheme runs, since its rows come from the working copy.
QWidget *ThemeEditorDialog::buildLeftColumn()
{
    auto *column = new QWidget(this);
    column->setFixedWidth(240);
    column->setStyleSheet(u"background:%1;"_s.arg(QColor(8, 8, 8).name()));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    QToolButton *addTheme = iconButton(u"plus.circle"_s, tr("New theme"), column);
    addTheme->setObjectName(u"NewThemeButton"_s);
    connect(addTheme, &QToolButton::clicked, this, &ThemeEditorDialog::newTheme);
    layout->addLayout(headerRow(tr("THEMES"), addTheme));
    m_themesList = new QListWidget(column);
    m_themesList->setObjectName(u"ThemesList"_s);
    m_themesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_themesList);
    // Set before rebuildThemeLists is called, which uses this id to decide which row becomes
    // current.
    m_editedThemeId = m_themes->activeTheme().id;

    QToolButton *addLowerThird
            = iconButton(u"plus.circle"_s, tr("New lower third theme"), column);
    addLowerThird->setObjectName(u"NewLowerThirdThemeButton"_s);
    connect(addLowerThird, &QToolButton::clicked, this, &ThemeEditorDialog::newLowerThirdTheme);
    layout->addLayout(headerRow(tr("LOWER THIRD THEMES"), addLowerThird));
    m_lowerThirdThemesList = new QListWidget(column);
    m_lowerThirdThemesList->setObjectName(u"LowerThirdThemesList"_s);
    m_lowerThirdThemesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_lowerThirdThemesList);
    rebuildThemeLists();

    QToolButton *addDesignButton = iconButton(u"plus.circle"_s, tr("Add slide template"), column);
    addDesignButton->setObjectName(u"AddDesignButton"_s);
    addDesignButton->setPopupMode(QToolButton::InstantPopup);
    addDesignButton->setStyleSheet(
            u"QToolButton{border:none;background:transparent;}"
            "QToolButton::menu-indicator{image:none;width:0;}"_s);
    m_designMenu = new QMenu(addDesignButton);
    addDesignButton->setMenu(m_designMenu);
    // The menu is filled anew whenever it is about to open, so its entries can depend on the
    // working theme at that moment.
    connect(m_designMenu, &QMenu::aboutToShow, this, &ThemeEditorDialog::rebuildDesignMenu);
    layout->addLayout(headerRow(tr("SLIDES"), addDesignButton));
    m_slidesList = new QListWidget(column);
    m_slidesList->setObjectName(u"SlidesList"_s);
    m_slidesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_slidesList->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed);
    m_slidesList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_slidesList, 1);
    layout->addStretch(1);

    auto *deleteButton = new QPushButton(tr("Delete"), column);
    deleteButton->setObjectName(u"SidebarDelete"_s);
    deleteButton->setFlat(true);
    deleteButton->setCursor(Qt::PointingHandCursor);
    deleteButton->setStyleSheet(
            u"QPushButton{color:%1;background:transparent;border:none;text-align:left;}"_s.arg(
                    accent.name()));
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        // The sidebar button shares m_deleteTarget with the Delete key, but it does not act on
        // canvas objects: a value of 0 leads to the themes, as 1 does.
        if (m_deleteTarget == 2)
            deleteDesigns(-1);
        else
            deleteThemes();
    });
    layout->addWidget(deleteButton);
    return column;
}

// Builds the frame of the inspector. The object rows and the property rows are added later to
// m_objectListLayout and m_inspectorLayout, by rebuildObjectList and rebuildInspector. The ADD
// OBJECT block sits outside the scroll area and so stays visible while the inspector scrolls.
QWidget *ThemeEditorDialog::buildRightColumn()
{
    const QString dark = u"background:%1;"_s.arg(QColor(8, 8, 8).name());
    m_rightColumn = new QWidget(this);
    m_rightColumn->setFixedWidth(360);
    auto *column = new QVBoxLayout(m_rightColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *scroll = new QScrollArea(m_rightColumn);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(360);
    scroll->setStyleSheet(dark);
    m_inspectorScroll = scroll;
    m_inspectorPanel = new QWidget;
    // Minimum and maximum are equal, which fixes the panel at 344 of the scroll area's 360 pixels.
    // The other 16 are left free at the side for the vertical scroll bar, and the horizontal bar
    // is off.
    m_inspectorPanel->setMinimumWidth(344);
    m_inspectorPanel->setMaximumWidth(344);
    m_inspectorPanel->setStyleSheet(dark);
    auto *panel = new QVBoxLayout(m_inspectorPanel);
    panel->setContentsMargins(12, 12, 12, 12);
    panel->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(monoLabel(tr("OBJECTS"), 10, 2, accent));
    header->addStretch(1);
    auto *reset = new QToolButton(m_inspectorPanel);
    reset->setObjectName(u"ResetLayoutButton"_s);
    reset->setIcon(icon(u"arrow.counterclockwise"_s, white(150), 14));
    reset->setIconSize(QSize(14, 14));
    reset->setCursor(Qt::PointingHandCursor);
    reset->setToolTip(tr("Reset this theme's layout to the built-in default"));
    reset->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    connect(reset, &QToolButton::clicked, this, &ThemeEditorDialog::resetDesignToBuiltIn);
    header->addWidget(reset);
    header->addWidget(monoLabel(tr("Z-ORDER"), 9, 1, white(90)));
    panel->addLayout(header);

    auto *objectList = new QWidget(m_inspectorPanel);
    m_objectListLayout = new QVBoxLayout(objectList);
    m_objectListLayout->setContentsMargins(0, 0, 0, 0);
    m_objectListLayout->setSpacing(2);
    panel->addWidget(objectList);
    panel->addWidget(hairline(true));
    auto *inspector = new QWidget(m_inspectorPanel);
    m_inspectorLayout = new QVBoxLayout(inspector);
    m_inspectorLayout->setContentsMargins(0, 0, 0, 0);
    m_inspectorLayout->setSpacing(8);
    panel->addWidget(inspector);
    panel->addStretch(1);
    // The panel was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(m_inspectorPanel);
    column->addWidget(scroll, 1);

    auto *addBlock = new QVBoxLayout;
    addBlock->setContentsMargins(12, 0, 12, 12);
    addBlock->setSpacing(8);
    addBlock->addWidget(hairline(true));
    addBlock->addWidget(monoLabel(tr("ADD OBJECT"), 10, 2, white(140)));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const QStringList names{tr("Aa  Text"), tr("Shape"), tr("Image")};
    // The position in `names` is the object kind handed to the canvas: 0 text, 1 shape, 2 image.
    // The fallback names in eventFilter use the same numbers, so a new entry belongs at the end
    // and needs a case there too.
    for (int kind = 0; kind < names.size(); ++kind) {
        auto *button = new QPushButton(names.at(kind), m_rightColumn);
        button->setObjectName(u"AddObject%1"_s.arg(kind));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, kind] { m_canvas->addObject(kind); });
        buttons->addWidget(button, 1);
    }
    addBlock->addLayout(buttons);
    column->addLayout(addBlock);
    return m_rightColumn;
}

// Shrinks the window to the screen it opens on and never enlarges it. With a minimum width of
// 1200, a window 1500 wide on a screen offering 1366 becomes min(1500, max(1200, 1326)) = 1326. On
// a screen offering 1024 it stops at 1200, because the minimum wins over the screen.
void ThemeEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QSize minimum = minimumSize();
    // The layout may need more room than the fixed 1200 by 720, for example with long translated
    // texts, so the larger value counts in each direction.
    if (layout())
        minimum = minimum.expandedTo(layout()->minimumSize());
    const int w = std::min(width(), std::max(minimum.width(), available.width() - 40));
    const int h = std::min(height(), std::max(minimum.height(), available.height() - 40));
    if (QSize(w, h) != size())
        resize(w, h);
}

// --- Themes ----------------------------------------------------------------------------

void ThemeEditorDialog::updateActiveButton(bool active)
{
    const QString style = u"background:%1;color:white;border:none;border-radius:6px;"
                          "padding:5px 12px;"_s;
    if (active) {
        m_activeButton->setText(tr("Active"));
        m_activeButton->setEnabled(false);
        m_activeButton->setStyleSheet(style.arg(QColor(0x22, 0xc5, 0x5e).name()));
        m_activeButton->setToolTip(tr("This theme is already driving the audience output."));
    } else {
        m_activeButton->setText(tr("Make Active"));
        m_activeButton->setEnabled(true);
        m_activeButton->setStyleSheet(style.arg(accent.name()));
        m_activeButton->setToolTip(tr("Push this theme to the live audience output."));
    }
}

// Replaces the working copy, and with it any unsaved edits to the previous theme. The designs
// remembered for undoing a deletion belong to that theme as well and go with it.
void ThemeEditorDialog::loadTheme(const Theme &theme)
{
    m_workingTheme = theme;
    m_deletedDesigns.clear();
    m_workingTheme.ensureSeededLayouts();
    EditorBackground::of(m_workingTheme).applyTo(*m_canvas);
    m_canvas->update();
    // Must come before selectDesign, which first flushes the canvas into the current design. With
    // the old index still set, the previous theme's objects would be written into the new theme.
    // At -1 the flush returns at once.
    m_currentDesign = -1;
    rebuildDesignList();
    selectDesign(0);
}

// Puts one design on the canvas. An index outside the list changes nothing, so loadTheme can ask
// for design 0 without checking that there is one. The edits to the previous design are kept in
// the working copy, but its undo steps end here.
void ThemeEditorDialog::selectDesign(int index)
{
    if (index < 0 || index >= m_workingTheme.slides.size())
        return;
    // Has to run while m_currentDesign still names the old design and the canvas still holds its
    // objects. It also writes to the slide list, so the reference to the new design is taken
    // afterwards.
    flushCanvasToDesign();
    m_currentDesign = index;
    const ThemeLayout &design = m_workingTheme.slides.at(index);
    m_canvas->setObjects(toCanvasObjects(design.objects));
    m_canvas->setLowerThirdMode(design.role == lowerThirdRole);
    m_canvas->setLowerThirdContent(design.lowerThirdContent, m_workingTheme.contentLowerThirds);
    if (auto *play = findChild<QToolButton *>(u"lowerThirdPlay"_s)) {
        // With signals blocked, unchecking the button does not reach the canvas through its
        // toggled connection. The preview is therefore stopped by the direct call below, whichever
        // state the button was in.
        const QSignalBlocker blocker(play);
        play->setChecked(false);
        play->setVisible(design.role == lowerThirdRole);
        m_canvas->setPreviewPlaying(false);
    }
    if (!design.objects.isEmpty())
        m_canvas->setSelectedIndex(0);
    // When the user clicked the row, it is already current. This is for calls from code, such as
    // loadTheme, and blocking the signal stops the list from calling back while the switch is
    // under way.
    if (m_slidesList && m_slidesList->currentRow() != index) {
        const QSignalBlocker blocker(m_slidesList);
        m_slidesList->setCurrentRow(index);
    }
    m_objectSelection.clear();
    rebuildObjectList();
    rebuildInspector();
    refreshDesignTooltips();
    // Snapshots hold objects and background but no design index, so steps from another design must
    // not survive. The call to recordHistory stores the untouched state as entry 0, the point undo
    // can go back to.
    m_history.clear();
    m_historyIndex = -1;
    recordHistory();
}

// Copies just the objects back. Background changes stay on the canvas, which is shared by all
// designs of the theme, until composeTheme collects them.
void ThemeEditorDialog::flushCanvasToDesign()
{
    if (m_currentDesign < 0 || m_currentDesign >= m_workingTheme.slides.size())
        return;
    m_workingTheme.slides[m_currentDesign].objects = toThemeObjects(m_canvas->objects());
}

// Builds the theme handed to the model: the designs with the canvas edits flushed in, plus the
// background now on the canvas. The flush changes the working copy, which is why this is not
// const; the background goes into the returned copy alone.
Theme ThemeEditorDialog::composeTheme()
{
    flushCanvasToDesign();
    Theme theme = m_workingTheme;
    EditorBackground::of(*m_canvas).writeTo(theme);
    // The theme's own object list is set to the layout picked for a default Slide, so code that
    // reads theme.objects sees the edited design too. If no layout is picked, the list stays as it
    // was.
    if (const std::optional<ThemeLayout> layout = pickThemeLayout(theme, Slide()))
        theme.objects = layout->objects;
    return theme;
}

void ThemeEditorDialog::save()
{
    m_themes->upsert(composeTheme());
}

void ThemeEditorDialog::makeActive()
{
    m_themes->makeActive(composeTheme());
    updateActiveButton(true);
}

// Shared by both theme lists, with `list` the one that changed. A row of -1 is ignored, as happens
// when a list loses its current row.
void ThemeEditorDialog::selectThemeRow(QListWidget *list, QListWidget *otherList, int row)
{
    if (row < 0 || row >= list->count())
        return;
    {
        // At most one theme list may show a selection. deleteThemes gathers the selected rows of
        // both, so a highlight left in the other list would put that theme up for deletion as
        // well.
        const QSignalBlocker blocker(otherList);
        otherList->clearSelection();
        otherList->setCurrentRow(-1);
    }
    const QString id = list->item(row)->data(Qt::UserRole).toString();
    // The row carries just an id, so the theme is read from the model, in its last saved state. A
    // row whose id the model does not hold leaves the editor as it is.
    for (const Theme &theme : m_themes->themes()) {
        if (theme.id != id)
            continue;
        m_editedThemeId = id;
        loadTheme(theme);
        updateActiveButton(id == m_themes->activeTheme().id);
        return;
    }
}

// The new theme exists as a list row and as the working copy; the model learns of it on Save or
// Make Active. Until then m_newThemePending tells rebuildThemeLists to put the row back when the
// lists are refilled.
void ThemeEditorDialog::newTheme()
{
    // Counted before the row is added: with three rows in the list, the name is “New Theme 3”.
    const QString name = tr("New Theme %1").arg(m_themesList->count());
    auto *item = new QListWidgetItem(name);
    {
        // The row has no id yet and the model does not know the theme, so the selection handlers
        // must not run for it. loadTheme is called directly instead.
        const QSignalBlocker a(m_themesList);
        const QSignalBlocker b(m_lowerThirdThemesList);
        m_themesList->addItem(item);
        m_themesList->setCurrentItem(item);
        m_lowerThirdThemesList->clearSelection();
        m_lowerThirdThemesList->setCurrentRow(-1);
    }
    Theme theme;
    theme.name = name;
    m_editedThemeId = theme.id;
    m_newThemePending = true;
    loadTheme(theme);
    item->setData(Qt::UserRole, theme.id);
    updateActiveButton(false);
}

void ThemeEditorDialog::newLowerThirdTheme()
{
    // One id serves the theme, its row and m_editedThemeId. rebuildThemeLists keeps an unsaved row
    // if the working theme's id equals m_editedThemeId.
    const QString id = newId();
    const Theme theme = builtinLowerThirdTheme(id, tr("New Lower Third Theme"), false);
    auto *item = new QListWidgetItem(theme.name);
    item->setData(Qt::UserRole, id);
    {
        const QSignalBlocker a(m_themesList);
        const QSignalBlocker b(m_lowerThirdThemesList);
        m_lowerThirdThemesList->addItem(item);
        m_lowerThirdThemesList->setCurrentItem(item);
        m_themesList->clearSelection();
        m_themesList->setCurrentRow(-1);
    }
    m_editedThemeId = id;
    m_newThemePending = true;
    loadTheme(theme);
    updateActiveButton(false);
}

// Deletes the selected themes of both lists after one question, or the edited theme if no row is
// selected.
void ThemeEditorDialog::deleteThemes()
{
    QStringList ids;
    for (QListWidget *list : {m_themesList, m_lowerThirdThemesList}) {
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const QString id = item->data(Qt::UserRole).toString();
            if (item->isSelected() && !id.isEmpty())
                ids.append(id);
        }
    }
    if (ids.isEmpty() && !m_editedThemeId.isEmpty())
        ids = {m_editedThemeId};
    // Keeps the ids the model knows, each once. A new theme that was never saved is not among
    // them, so asking to delete it alone ends without a question. The first name found is used
    // when the question is about a single theme.
    QStringList found;
    QString firstName;
    for (const QString &id : std::as_const(ids)) {
        for (const Theme &theme : m_themes->themes()) {
            if (theme.id == id && !found.contains(id)) {
                if (found.isEmpty())
                    firstName = theme.name;
                found.append(id);
            }
        }
    }
    // The model's last theme is not offered for deletion, since the editor falls back to the
    // active theme when the edited one disappears.
    if (found.isEmpty() || m_themes->themes().size() <= 1)
        return;
    const QString question = found.size() == 1
                                     ? tr("Delete “%1”? This cannot be undone.").arg(firstName)
                                     : tr("Delete %n themes? This cannot be undone.", nullptr,
                                          int(found.size()));
    if (QMessageBox::question(this, tr("Delete themes"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // If the edited theme is among those removed, rebuildThemeLists switches to the active theme.
    // The user has just confirmed the deletion, so the notice about a theme deleted from the main
    // window is held back for the length of the loop.
    m_suppressRemovedNotice = found.contains(m_editedThemeId);
    for (const QString &id : std::as_const(found))
        m_themes->remove(id);
    m_suppressRemovedNotice = false;
}

// Refills both lists from the model and restores the current row by id, since row numbers shift
// when themes come or go. If the edited theme is gone and was not a new unsaved one, the editor
// moves to the active theme.
void ThemeEditorDialog::rebuildThemeLists()
{
    bool matched = false;
    {
        // Clearing and refilling would otherwise fire currentRowChanged, and selectThemeRow would
        // reload a theme over the unsaved edits in the working copy.
        const QSignalBlocker a(m_themesList);
        const QSignalBlocker b(m_lowerThirdThemesList);
        m_themesList->clear();
        if (m_lowerThirdThemesList)
            m_lowerThirdThemesList->clear();
        for (const Theme &theme : m_themes->themes()) {
            QListWidget *list = isLowerThirdTheme(theme) && m_lowerThirdThemesList
                                        ? m_lowerThirdThemesList
                                        : m_themesList;
            auto *item = new QListWidgetItem(theme.name, list);
            item->setData(Qt::UserRole, theme.id);
            if (theme.id == m_editedThemeId) {
                list->setCurrentItem(item);
                matched = true;
            }
        }
        // A theme that was never saved is missing from the model without having been deleted. Its
        // row is added again from the working copy, so saving or deleting some other theme does
        // not end the work on it.
        if (!matched && m_newThemePending && m_workingTheme.id == m_editedThemeId) {
            QListWidget *list = isLowerThirdTheme(m_workingTheme) && m_lowerThirdThemesList
                                        ? m_lowerThirdThemesList
                                        : m_themesList;
            auto *item = new QListWidgetItem(m_workingTheme.name, list);
            item->setData(Qt::UserRole, m_workingTheme.id);
            list->setCurrentItem(item);
            matched = true;
        } else if (matched) {
            // The model now holds the edited theme. From here on its absence means it was removed,
            // so the exception for new themes ends.
            m_newThemePending = false;
        }
    }
    fitListHeight(m_themesList, 180);
    if (m_lowerThirdThemesList)
        fitListHeight(m_lowerThirdThemesList, 130);
    // Nothing more to do if the edited row was found. The other two checks cover an empty model,
    // which has no theme to fall back on, and the first call from buildLeftColumn, before the
    // canvas exists.
    if (matched || m_themes->themes().isEmpty() || !m_canvas)
        return;

    // The edited theme was removed elsewhere: show the live one.
    const bool suppressed = m_suppressRemovedNotice;
    m_editedThemeId = m_themes->activeTheme().id;
    for (QListWidget *list : {m_themesList, m_lowerThirdThemesList}) {
        // The fallback row is marked without running selectThemeRow; the theme is loaded once, by
        // the direct call below.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(-1);
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == m_editedThemeId)
                list->setCurrentRow(i);
        }
    }
    loadTheme(Theme(m_themes->activeTheme()));
    updateActiveButton(true);
    if (suppressed)
        return;
    // Created on the heap and shown with open(), which returns at once. This code runs inside the
    // model's themesChanged signal, and a blocking message box would hold up whoever changed the
    // model until it was closed.
    auto *notice = new QMessageBox(
            QMessageBox::Information, tr("Theme removed"),
            tr("The theme you were editing was deleted from the main window. Showing the active "
               "theme instead — your unsaved changes to the deleted theme were not saved."),
            QMessageBox::Ok, this);
    notice->setObjectName(u"ThemeRemovedNotice"_s);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowModality(Qt::WindowModal);
    notice->open();
}

// --- History ---------------------------------------------------------------------------

void ThemeEditorDialog::recordHistory()
{
    // A new edit after an undo drops the steps that could have been redone. With five entries and
    // the index at 2, entries 3 and 4 go, the new one is appended as 3, and redo has nothing left.
    if (m_historyIndex >= 0 && m_historyIndex < m_history.size() - 1)
        m_history.erase(m_history.begin() + m_historyIndex + 1, m_history.end());
    m_history.append(EditorSnapshot{m_canvas->objects(), EditorBackground::of(*m_canvas)});
    // At the limit the oldest step goes and the others move down by one. The index is therefore
    // computed from the new size and not counted up.
    if (m_history.size() > historyLimit)
        m_history.removeFirst();
    m_historyIndex = int(m_history.size()) - 1;
}

void ThemeEditorDialog::undo()
{
    // Entry 0 is the state the design was opened in, so there is no earlier canvas state. From
    // here a further undo brings back deleted designs instead.
    if (m_historyIndex < 1) {
        undoDesignDeletion();
        return;
    }
    --m_historyIndex;
    applySnapshot(m_history.at(m_historyIndex));
}

void ThemeEditorDialog::redo()
{
    if (m_historyIndex >= m_history.size() - 1)
        return;
    ++m_historyIndex;
    applySnapshot(m_history.at(m_historyIndex));
}

// Restores a stored state without recording it. Calling recordHistory here would cut off the very
// steps redo needs.
void ThemeEditorDialog::applySnapshot(const EditorSnapshot &snapshot)
{
    snapshot.background.applyTo(*m_canvas);
    m_canvas->update();
    m_canvas->setObjects(snapshot.objects);
    rebuildObjectList();
    rebuildInspector();
}

// --- Inspector services ------------------------------------------------------------------

CanvasObject &ThemeEditorDialog::objectForEdit(int index)
{
    if (CanvasObject *object = m_canvas->objectAt(index))
        return *object;
    CanvasObject &scratch = scratchObject();
    scratch = CanvasObject();
    return scratch;
}

void ThemeEditorDialog::editMotion(int index, const std::function<void(ObjectMotion &)> &change)
{
    CanvasObject *object = m_canvas->objectAt(index);
    if (!object)
        return;
    // An object without motion is edited from a default one. If no part remains after the change,
    // the optional is emptied again, so “no motion” has a single form. An index with no object is
    // ignored, and `change` is not called.
    ObjectMotion motion = object->motion.value_or(ObjectMotion());
    change(motion);
    if (motion.hasParts())
        object->motion = motion;
    else
        object->motion.reset();
}

// Reads the background from the canvas, lets `edit` change the values and writes them back with a
// repaint. It records no undo step of its own.
void ThemeEditorDialog::editBackground(const std::function<void(BackgroundEdit &)> &edit)
{
    BackgroundEdit values = EditorBackground::of(*m_canvas);
    values.color = m_canvas->backgroundColor;
    edit(values);
    values.color = m_canvas->backgroundColor;
    values.applyTo(*m_canvas);
    m_canvas->update();
}

// --- Keys and object rows ----------------------------------------------------------------

void ThemeEditorDialog::onDeleteKey()
{
    if (m_deleteTarget == 0) {
        // Rows picked in the object list come first and are removed together by id. A plain click
        // leaves m_objectSelection empty and selects on the canvas, and the canvas then deletes
        // its own selected object.
        if (!m_objectSelection.isEmpty()) {
            m_canvas->removeObjects(m_objectSelection.ids());
            m_objectSelection.clear();
        } else {
            m_canvas->deleteSelected();
        }
        rebuildObjectList();
        rebuildInspector();
        return;
    }
    // The theme and design deletions wait until the key handler has returned, because deleteThemes
    // asks a question that runs its own event loop. The target is copied, since m_deleteTarget may
    // change before then, and the guarded pointer covers the dialog being destroyed in the
    // meantime.
    const QPointer<ThemeEditorDialog> self(this);
    const int target = m_deleteTarget;
    QTimer::singleShot(0, this, [self, target] {
        if (!self)
            return;
        if (target == 1)
            self->deleteThemes();
        else
            self->deleteDesigns(-1);
    });
}

// Handles clicks on the widgets of the object list, which are recognised by a dynamic property
// holding the index of their object. A double click on a name renames, a press selects. Handled
// events return true and go no further; others pass to QDialog.
bool ThemeEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QVariant renameIndex = watched->property("qivRenameIndex");
        if (renameIndex.isValid()) {
            CanvasObject *object = m_canvas->objectAt(renameIndex.toInt());
            if (object) {
                const QString fallback = object->kind == 1   ? tr("Shape")
                                         : object->kind == 2 ? tr("Image")
                                                             : tr("Text");
                bool ok = false;
                const QString answer = QInputDialog::getText(
                        this, tr("Rename object"), tr("Name"), QLineEdit::Normal,
                        object->label.isEmpty() ? fallback : object->label, &ok);
                // The input dialog runs its own event loop, during which the object list can
                // change and leave the earlier pointer dangling. The object is therefore looked up
                // again, and a vanished one is skipped.
                object = m_canvas->objectAt(renameIndex.toInt());
                if (ok && object) {
                    object->label = answer.trimmed();
                    // Sent after the label is set, because recordHistory takes its snapshot from
                    // the canvas at that moment.
                    Q_EMIT m_canvas->committed();
                    rebuildObjectList();
                }
            }
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        QVariant index = watched->property("qivObjectIndex");
        // The name part of a row carries the rename property instead, so pressing on the name
        // selects the object just as pressing elsewhere on the row does.
        if (!index.isValid())
            index = watched->property("qivRenameIndex");
        if (index.isValid()) {
            m_deleteTarget = 0;
            const int i = index.toInt();
            QList<CanvasObject> ordered = m_canvas->objects();
            // The selection receives the ids from the highest z-index down, so a range runs in
            // stacking order. Objects with equal z-index keep their canvas order. For z-indexes 0,
            // 2, 1 the ids go in as second, third, first. The sort works on a copy, so `i` still
            // refers to the canvas order.
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const CanvasObject &a, const CanvasObject &b) {
                                 return a.zIndex > b.zIndex;
                             });
            QStringList ids;
            for (const CanvasObject &object : std::as_const(ordered))
                ids.append(object.id);
            const CanvasObject *object = m_canvas->objectAt(i);
            const QString id = object ? object->id : QString();
            const auto modifiers = static_cast<QMouseEvent *>(event)->modifiers();
            const int result = m_objectSelection.click(id, ids, modifiers);
            // A result of 1, or a row whose object is gone, is treated as choosing a single
            // object: the row selection is emptied and the canvas holds the choice. With other
            // results the canvas selection is left alone and the rows are redrawn.
            if (id.isEmpty() || result == 1) {
                m_objectSelection.clear();
                m_canvas->setSelectedIndex(i);
                rebuildInspector();
            }
            rebuildObjectList();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Opening -----------------------------------------------------------------------------

QWidget *openThemeEditor(RevozoruvEngine *engine, QWidget *parent)
{
    // Kept between calls, so the open window can be found again. The guarded pointer turns null
    // when that window is destroyed and so never refers to a dead dialog.
    static QPointer<QDialog> slot;
    return editorwindows::open<ThemeEditorDialog>(slot, u"theme"_s, engine, parent);
}

} // namespace qiv
