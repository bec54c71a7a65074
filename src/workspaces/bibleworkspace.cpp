// The Bible workspace frame: widget tree, pickers, place setters, the
// remembered place, and the verse grid with its tiles and picks.

#include "workspaces/bibleworkspace.h"

#include "bible/liveversestepping.h"
#include "bible/scriptureslides.h"
#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "scripture/referencescan.h"
#include "ui/columncountpill.h"
#include "ui/fonts.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/scripturestudydialog.h"
#include "workspaces/versetile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QColor kRed(0xc8, 0x10, 0x2e);
const QLatin1String kRule("#2a2a2a");

int settingInt(const QSettings &settings, const QString &key, int fallback)
{
    return settings.value(key, fallback).toInt();
}

// The fallback applies only when the key is missing. A stored value may come back as text, as it
// does from an INI file, so "true" and "1" count as true in any letter case, and other text counts
// as false.
bool settingBool(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// A minimum width below 1 means the usual 104 pixels. The 22 pixels of right padding keep the text
// clear of the menu arrow.
QToolButton *pickerButton(int minimumWidth)
{
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:#1a1a1a;border:1px solid #2a2a2a;"
                           "border-radius:4px;padding:4px 22px 4px 10px;text-align:left;}"
                           "QToolButton:hover{border-color:#c8102e;}"
                           "QToolButton::menu-indicator{subcontrol-origin:padding;"
                           "subcontrol-position:right center;right:6px;width:10px;}"));
    button->setMinimumWidth(minimumWidth < 1 ? 104 : minimumWidth);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

// Without the arrow the indicator is styled down to nothing, but a menu set on the button still
// opens at the first press.
QToolButton *stripButton(const QString &text, bool menuArrow)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setStyleSheet(
            menuArrow ? QStringLiteral(
                    "QToolButton{color:rgba(255,255,255,0.8);background:transparent;"
                    "border:1px solid #2a2a2a;border-radius:4px;padding:4px 22px 4px 10px;"
                    "text-align:left;}"
                    "QToolButton::menu-indicator{subcontrol-origin:padding;"
                    "subcontrol-position:right center;right:6px;width:10px;}")
                      : QStringLiteral(
                              "QToolButton{color:rgba(255,255,255,0.8);background:transparent;"
                              "border:1px solid #2a2a2a;border-radius:4px;padding:4px 10px;}"
                              "QToolButton::menu-indicator{image:none;width:0px;}"));
    return button;
}

QFrame *verticalDivider()
{
    auto *rule = new QFrame;
    rule->setFixedSize(1, 18);
    rule->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(kRule));
    return rule;
}

QLabel *smallLabel(const QString &text)
{
    return plainLabel(text, uiFont(12),
                      QStringLiteral("color:rgba(255,255,255,0.55);background:transparent;"));
}

// The second strip row: the place pickers, then the display pickers on the same line
// when both fit, else on a line of their own below, so that no picker is squeezed or cut.
class WrappingRow : public QWidget
{
public:
    WrappingRow(QWidget *place, QWidget *display, QWidget *displayDivider)
        : m_place(place)
        , m_display(display)
        , m_displayDivider(displayDivider)
        , m_grid(new QGridLayout(this))
    {
        m_grid->setContentsMargins(12, 6, 12, 6);
        m_grid->setHorizontalSpacing(8);
        m_grid->setVerticalSpacing(6);
        // Starts on one line before any width is known; the first resize event runs fit(), which
        // corrects it.
        arrange(true);
    }

    QSize minimumSizeHint() const override
    {
        // The minimum is that of the wider group, not the sum of both. The layout's own one-line
        // minimum would hold the row too wide for it ever to be narrowed to the point where it
        // wraps.
        const QMargins m = m_grid->contentsMargins();
        return {m.left() + m.right()
                        + std::max(m_place->minimumSizeHint().width(),
                                   m_display->minimumSizeHint().width()),
                QWidget::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        fit();
    }

    bool event(QEvent *event) override
    {
        // A picker's text changed its width.
        if (event->type() == QEvent::LayoutRequest)
            fit();
        return QWidget::event(event);
    }

private:
    void fit()
    {
        const QMargins m = m_grid->contentsMargins();
        // Measured with the divider, so that the choice does not flip at the edge.
        int display = m_display->sizeHint().width();
        // A hidden divider is left out of the group's size hint, so its width and one spacing are
        // added back.
        if (m_displayDivider->isHidden())
            display += m_displayDivider->sizeHint().width() + m_grid->horizontalSpacing();
        // With a place group of 500 pixels and a display group of 350, one line needs 12 + 12 +
        // 500 + 8 + 350 = 882. At 881 the display pickers move to the second line.
        const bool fits = width() >= m.left() + m.right() + m_place->sizeHint().width()
                        + m_grid->horizontalSpacing() + display;
        // arrange() calls updateGeometry(), which leads to another layout request and so back
        // here. Acting only on a change ends that circle.
        if (fits != m_oneLine)
            arrange(fits);
    }

    void arrange(bool oneLine)
    {
        m_oneLine = oneLine;
        m_grid->removeWidget(m_place);
        m_grid->removeWidget(m_display);
        m_grid->addWidget(m_place, 0, 0, Qt::AlignLeft);
        m_grid->addWidget(m_display, oneLine ? 0 : 1, oneLine ? 1 : 0, Qt::AlignLeft);
        // The stretch goes to the last column in use, so spare width gathers at the right and the
        // groups stay together at the left.
        m_grid->setColumnStretch(0, oneLine ? 0 : 1);
        m_grid->setColumnStretch(1, oneLine ? 1 : 0);
        // A line that begins with the display pickers needs no divider before them.
        m_displayDivider->setVisible(oneLine);
        updateGeometry();
    }

    QWidget *m_place;
    QWidget *m_display;
    QWidget *m_displayDivider;
    QGridLayout *m_grid;
    bool m_oneLine = false;
};

QHBoxLayout *pickerGroupLayout(QWidget *group)
{
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return layout;
}

QLineEdit *placeBox(const QString &placeholder)
{
    auto *box = new QLineEdit;
    box->setPlaceholderText(placeholder);
    box->setFont(uiFont(13));
    box->setClearButtonEnabled(true);
    box->setStyleSheet(QStringLiteral("QLineEdit{background:#1a1a1a;color:white;"
                                      "border:1px solid #2a2a2a;border-radius:4px;"
                                      "padding:4px 8px;}"));
    return box;
}

} // namespace

// Gives the translation that restoring the place would have to switch to, in lower case. The
// result is empty when there is nothing to switch: no saved book, a book the library does not
// know, no saved translation, or one that is current already.
QString rememberedPlaceTranslation(const BibleService &library)
{
    QSettings settings;
    const QString book = settings.value(QStringLiteral("bible/place/book")).toString();
    const bool known = std::any_of(library.books.cbegin(), library.books.cend(),
                                   [&book](const BibleBook &b) { return b.name == book; });
    const QString translation
            = settings.value(QStringLiteral("bible/place/translation")).toString().toLower();
    if (book.isEmpty() || !known || translation == library.currentTranslation)
        return QString();
    return translation;
}

BibleWorkspace::BibleWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : BibleWorkspace(engine, nullptr, parent)
{ }

// Without a library the workspace makes its own BibleService. m_bible is set from m_ownBible in
// that case, so m_ownBible has to be declared before it in the class, since members are
// initialised in declaration order.
BibleWorkspace::BibleWorkspace(RevozoruvEngine *engine, BibleService *library, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_ownBible(library ? nullptr : std::make_unique<BibleService>())
    , m_bible(library ? *library : *m_ownBible)
{
    setObjectName(QStringLiteral("CenterStage"));
    setFocusPolicy(Qt::StrongFocus);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // An interval of 0 fires once per turn of the event loop. Each turn spends about 8
    // milliseconds on tiles and then lets other events run.
    m_tileTimer.setInterval(0);
    connect(&m_tileTimer, &QTimer::timeout, this,
            [this] { addTiles(QDeadlineTimer(8)); });
    // Runs out when a click on one of several picked verses was not followed by a second one. Only
    // then are the picks dropped and the clicked verse selected alone.
    m_pickTimer.setSingleShot(true);
    connect(&m_pickTimer, &QTimer::timeout, this, [this] {
        m_pickedVerses.clear();
        setVerse(m_pendingClickVerse);
    });

    // The build steps come first because the connections, menus and restorePlace() below use the
    // boxes, pickers and grid that they create.
    buildTopStrip(page);
    buildHeardWidgets(page);

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setHandleWidth(6);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle{background:#2a2a2a;}"
                                             "QSplitter::handle:hover{background:#c8102e;}"));
    m_splitter->addWidget(buildSuggestionsPanel());
    m_splitter->addWidget(buildVersePane());
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    page->addWidget(m_splitter, 1);

    QSettings settings;
    // Restored only after both panes are in the splitter, since the saved sizes are handed to the
    // panes it holds at that moment. With nothing saved, the stretch factors decide.
    const QByteArray split = settings.value(QStringLiteral("bible/splitState")).toByteArray();
    if (!split.isEmpty())
        m_splitter->restoreState(split);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        QSettings().setValue(QStringLiteral("bible/splitState"), m_splitter->saveState());
    });

    connect(m_referenceBox, &QLineEdit::returnPressed, this, &BibleWorkspace::goToTypedReference);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &BibleWorkspace::searchVerses);

    // The limits match those of the column pill: a stored 9 becomes 6 and a stored 0 becomes 2.
    // The value must be set before restorePlace(), which builds the first grid with it.
    m_columns = qBound(2, settingInt(settings, QStringLiteral("bible/columns"), 4), 6);
    m_columnPill->setValue(m_columns);

    rebuildBookMenu();
    restorePlace();
    // The first request of the process readies TLS, which takes a while: a workspace made out
    // of sight asks on a turn of its own.
    if (isVisible()) {
        refreshOnlineTranslations();
    } else {
        QTimer::singleShot(0, this, [this] {
            // Something else may have run or begun the listing before this turn came, and then it
            // is not asked for twice.
            if (!m_licensedListed && !m_discoveryRunning)
                refreshOnlineTranslations();
        });
    }
    connect(BibleChurchKey::instance(), &BibleChurchKey::changed, this,
            &BibleWorkspace::refreshOnlineTranslations);

    if (m_engine)
        connect(&m_engine->live(), &LiveModel::liveChangedAfterOutputs, this,
                &BibleWorkspace::refreshTileStates);
    installStepHooks();
}

BibleWorkspace::~BibleWorkspace()
{
    // The hooks hold a guarded pointer and answer false from here on; clearing
    // them also lets the engine step by itself again.
    if (m_engine) {
        m_engine->live().setVerseStepHook({});
        m_engine->live().setRowStepHook({});
    }
}

void BibleWorkspace::installStepHooks()
{
    if (!m_engine)
        return;
    QPointer<BibleWorkspace> self(this);
    RevozoruvEngine *engine = m_engine;
    // The first function makes the step, the second tells what the step would show. Both use the
    // same library and read the slide options at the time of the call, so the look-ahead follows
    // the same settings as the step.
    m_engine->live().setVerseStepHook(
            [self, engine](int direction) {
                if (!self)
                    return false;
                return stepLiveVerse(direction, *engine, self->m_bible,
                                     scriptureSlideOptionsFromSettings());
            },
            [self, engine]() -> std::optional<NextStep> {
                if (!self)
                    return std::nullopt;
                return liveVerseStepAhead(*engine, self->m_bible,
                                          scriptureSlideOptionsFromSettings());
            });
    // Unlike the verse hook, this one acts only while the workspace is visible. It then answers
    // true whatever the step did, which marks the key as handled; false leaves it to the caller.
    m_engine->live().setRowStepHook([self](int step, bool chapter) {
        if (!self || !self->isVisible())
            return false;
        chapter ? self->stepChapter(step) : self->stepRow(step);
        return true;
    });
}

void BibleWorkspace::buildTopStrip(QVBoxLayout *page)
{
    auto *strip = new QWidget;
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("background:#141414;"));
    strip->setToolTip(tr("Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter"));
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);

    auto *rowOne = new QHBoxLayout;
    rowOne->setContentsMargins(12, 6, 12, 6);
    rowOne->setSpacing(8);
    m_referenceBox = placeBox(tr("John 3:1-36"));
    m_referenceBox->setFixedWidth(160);
    rowOne->addWidget(m_referenceBox);
    m_searchBox = placeBox(tr("Search reference or keywords…"));
    m_searchBox->setMinimumWidth(220);
    m_searchBox->setMaximumWidth(360);
    rowOne->addWidget(m_searchBox, 1);
    // The search box grows from 220 to at most 360 pixels. The stretch takes the rest and holds
    // Compare and Options at the right edge.
    rowOne->addStretch();
    m_compareButton = stripButton(tr("Compare"), false);
    rebuildCompareMenu();
    rowOne->addWidget(m_compareButton);
    m_optionsButton = stripButton(tr("Options"), true);
    buildOptionsMenu(m_optionsButton);
    rowOne->addWidget(m_optionsButton);
    stripLayout->addLayout(rowOne);

    auto *rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(kRule));
    stripLayout->addWidget(rule);

    auto *place = new QWidget;
    auto *rowTwo = pickerGroupLayout(place);
    m_translationPicker = pickerButton(104);
    m_translationPicker->setText(m_bible.translationName());
    rebuildTranslationMenu();
    rowTwo->addWidget(m_translationPicker);
    rowTwo->addWidget(verticalDivider());
    m_bookPicker = pickerButton(140);
    m_bookMenu = new QMenu(m_bookPicker);
    m_bookPicker->setMenu(m_bookMenu);
    rowTwo->addWidget(m_bookPicker);
    m_chapterPicker = pickerButton(104);
    m_chapterMenu = new QMenu(m_chapterPicker);
    m_chapterPicker->setMenu(m_chapterMenu);
    m_chapterPicker->setText(tr("Chapter %1").arg(m_chapter));
    rowTwo->addWidget(m_chapterPicker);
    m_versePicker = pickerButton(104);
    m_verseMenu = new QMenu(m_versePicker);
    m_versePicker->setMenu(m_verseMenu);
    m_versePicker->setText(tr("Verse %1").arg(m_firstVerse));
    rowTwo->addWidget(m_versePicker);

    auto *display = new QWidget;
    auto *displayRow = pickerGroupLayout(display);
    // The divider sits inside the display group but is also handed to the WrappingRow, which hides
    // it when that group starts a line of its own.
    QFrame *displayDivider = verticalDivider();
    displayRow->addWidget(displayDivider);
    displayRow->addWidget(smallLabel(tr("Verse:")));
    m_verseNumberPicker = pickerButton(120);
    displayRow->addWidget(m_verseNumberPicker);
    displayRow->addWidget(smallLabel(tr("Reference:")));
    m_referencePicker = pickerButton(120);
    displayRow->addWidget(m_referencePicker);
    // Needs both display pickers to exist, as it sets their texts and menus from the settings.
    rebuildDisplayPickers();
    stripLayout->addWidget(new WrappingRow(place, display, displayDivider));

    page->addWidget(strip);
}

QWidget *BibleWorkspace::buildVersePane()
{
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("BibleGridHeader"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(8);
    m_gridHeader = new QLabel;
    m_gridHeader->setTextFormat(Qt::PlainText);
    m_gridHeader->setFont(monoFont(10, 2));
    m_gridHeader->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.55);background:transparent;"));
    // The ignored width policy keeps a long heading from raising the minimum width of the pane;
    // the label takes the room it is given.
    m_gridHeader->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerLayout->addWidget(m_gridHeader, 1);
    m_columnPill = new ColumnCountPill(2, 6);
    connect(m_columnPill, &ColumnCountPill::valueChanged, this, &BibleWorkspace::setColumns);
    headerLayout->addWidget(m_columnPill);
    layout->addWidget(header);

    m_pickBar = new QWidget;
    m_pickBar->setObjectName(QStringLiteral("PickBar"));
    m_pickBar->setAttribute(Qt::WA_StyledBackground);
    m_pickBar->setStyleSheet(QStringLiteral("QWidget#PickBar{background:rgba(%1,%2,%3,%4);"
                                            "border-radius:4px;}")
                                     .arg(245)
                                     .arg(158)
                                     .arg(11)
                                     .arg(QLatin1String("0.15")));
    m_pickBar->setToolTip(tr("Ctrl-click adds a verse, Shift-click adds a run of verses. "
                             "Double-click a selected verse to show them all."));
    auto *pickLayout = new QHBoxLayout(m_pickBar);
    pickLayout->setContentsMargins(12, 6, 12, 6);
    pickLayout->setSpacing(8);
    m_pickLabel = new QLabel;
    m_pickLabel->setTextFormat(Qt::PlainText);
    m_pickLabel->setFont(monoFont(10));
    m_pickLabel->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.8);background:transparent;"));
    pickLayout->addWidget(m_pickLabel);
    pickLayout->addStretch();
    const auto pickButton = [](const QString &text, bool primary) {
        auto *button = new QPushButton(text);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
                primary ? QStringLiteral("QPushButton{background:#c8102e;color:white;border:none;"
                                         "border-radius:4px;padding:3px 12px;}")
                        : QStringLiteral("QPushButton{background:transparent;color:white;"
                                         "border:1px solid rgba(255,255,255,0.4);"
                                         "border-radius:4px;padding:3px 12px;}"));
        return button;
    };
    QPushButton *show = pickButton(tr("Show"), true);
    connect(show, &QPushButton::clicked, this, [this] { commitPicks(true); });
    pickLayout->addWidget(show);
    QPushButton *add = pickButton(tr("Add to plan"), false);
    connect(add, &QPushButton::clicked, this, [this] { commitPicks(false); });
    pickLayout->addWidget(add);
    QPushButton *clear = pickButton(tr("Clear"), false);
    connect(clear, &QPushButton::clicked, this, [this] {
        // A click still waiting on the timer would otherwise select its verse a moment after the
        // picks were cleared.
        m_pickTimer.stop();
        m_pickedVerses.clear();
        refreshTileStates();
        updatePickBar();
    });
    pickLayout->addWidget(clear);
    // Stays hidden until updatePickBar() counts more than one picked verse.
    m_pickBar->hide();
    layout->addWidget(m_pickBar);

    m_gridScroll = new QScrollArea;
    m_gridScroll->setObjectName(QStringLiteral("CenterStage"));
    m_gridScroll->setWidgetResizable(true);
    m_gridScroll->setFrameShape(QFrame::NoFrame);
    auto *gridHost = new QWidget;
    gridHost->setObjectName(QStringLiteral("CenterStage"));
    m_grid = new QGridLayout(gridHost);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    // Keeps a short chapter at the top with its normal row spacing, where the rows would otherwise
    // spread over the full height.
    m_grid->setAlignment(Qt::AlignTop);
    m_gridScroll->setWidget(gridHost);
    // The viewport is watched and not the scroll area, because its width leaves out the scroll bar
    // and is what the tile heights are worked out from.
    m_gridScroll->viewport()->installEventFilter(this);
    layout->addWidget(m_gridScroll, 1);

    m_compareContainer = new QWidget;
    m_compareContainer->setObjectName(QStringLiteral("CenterStage"));
    auto *compareLayout = new QVBoxLayout(m_compareContainer);
    compareLayout->setContentsMargins(0, 0, 0, 0);
    compareLayout->setSpacing(8);
    m_compareContainer->hide();
    layout->addWidget(m_compareContainer);

    m_attribution = new QLabel;
    m_attribution->setTextFormat(Qt::PlainText);
    m_attribution->setFont(uiFont(10));
    m_attribution->setWordWrap(true);
    m_attribution->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.4);background:transparent;"));
    layout->addWidget(m_attribution);
    return pane;
}

// --- place ---

void BibleWorkspace::setBook(const QString &name)
{
    // Picks are bare verse numbers, which would mean other verses in another book. Setting the
    // same book again keeps them, which switchTranslation() relies on.
    if (name != m_book)
        m_pickedVerses.clear();
    m_book = name;
    m_bookPicker->setText(name);
    m_chapterMenu->clear();
    const int chapters = m_bible.chapterCount(name);
    // Each entry sets the chapter first and then verse 1. The chapter and verse members are not
    // touched by setBook() itself, so a caller moving to another book follows it with setChapter()
    // and a verse setter.
    for (int k = 1; k <= chapters; ++k) {
        m_chapterMenu->addAction(QString::number(k), this, [this, k] {
            setChapter(k);
            setVerse(1);
        });
    }
    refreshView();
}

void BibleWorkspace::setChapter(int chapter)
{
    // Only the lower end is held here. restorePlace() limits a saved chapter to the book's chapter
    // count before it calls this.
    chapter = std::max(chapter, 1);
    if (chapter != m_chapter)
        m_pickedVerses.clear();
    m_chapter = chapter;
    m_chapterPicker->setText(tr("Chapter %1").arg(chapter));
    rebuildVerseMenu();
    refreshView();
    ensureOnlineChapter(m_book, m_chapter);
}

void BibleWorkspace::setVerseRange(int first, int last)
{
    // Takes the ends in either order and keeps 1 <= first <= last: 20 and 16 become 16 to 20, and
    // 0 and 5 become 1 to 5. showPlace() counts on this order for a list that is not empty.
    m_firstVerse = std::max(std::min(first, last), 1);
    m_lastVerse = std::max(std::max(first, last), m_firstVerse);
    showPlace();
    refreshView();
}

void BibleWorkspace::setVerse(int verse)
{
    // Leaves the picks alone, because a Ctrl-click calls this while it builds them. Callers that
    // want a plain selection clear m_pickedVerses first.
    verse = std::max(verse, 1);
    m_firstVerse = verse;
    m_lastVerse = verse;
    showPlace();
    refreshView();
}

// Clears and refills the menu from the current translation's books. The second heading is placed
// before the book named exactly Matthew; without such a book, the whole list stays under the first
// heading.
void BibleWorkspace::rebuildBookMenu()
{
    m_bookMenu->clear();
    bool newTestament = false;
    for (qsizetype i = 0; i < m_bible.books.size(); ++i) {
        const QString name = m_bible.books.at(i).name;
        if (i == 0)
            m_bookMenu->addSection(tr("Old Testament"));
        if (!newTestament && name == QLatin1String("Matthew")) {
            m_bookMenu->addSection(tr("New Testament"));
            newTestament = true;
        }
        m_bookMenu->addAction(name, this, [this, name] {
            setBook(name);
            setChapter(1);
            setVerse(1);
        });
    }
}

void BibleWorkspace::rebuildVerseMenu()
{
    m_verseMenu->clear();
    // The count is fixed into the "All verses" entry when the menu is built, so the menu has to be
    // rebuilt whenever the chapter's verse count changes. With a count of 0 no verse entries are
    // made.
    const int count = m_bible.verseCount(m_book, m_chapter);
    if (count > 0)
        m_verseMenu->addAction(tr("All verses"), this, [this, count] { setVerseRange(1, count); });
    m_verseMenu->addSeparator();
    for (int i = 1; i <= count; ++i)
        m_verseMenu->addAction(QString::number(i), this, [this, i] { setVerse(i); });
}

void BibleWorkspace::switchTranslation(const QString &id)
{
    // A refused translation changes nothing: the place, the menus and the comparison stay as they
    // were.
    if (!m_bible.setTranslation(id))
        return;
    // The current translation is not compared with itself. If it was the only one chosen, the list
    // becomes empty and compare mode ends.
    m_compareTranslations.removeAll(m_bible.currentTranslation);
    m_compareMode = !m_compareTranslations.isEmpty();
    m_compareContainer->setVisible(m_compareMode);
    rebuildTranslationMenu();
    rebuildCompareMenu();
    rebuildBookMenu();
    // The same book and chapter are set again on purpose: their chapter and verse counts, and so
    // the menus, come from the new translation. Neither call alters the verse range, which is
    // therefore still there to be applied afterwards.
    setBook(m_book.isEmpty() ? QStringLiteral("John") : m_book);
    setChapter(m_chapter);
    if (m_firstVerse < m_lastVerse)
        setVerseRange(m_firstVerse, m_lastVerse);
    else
        setVerse(m_firstVerse);
}

void BibleWorkspace::restorePlace()
{
    QSettings settings;
    const QString savedBook = settings.value(QStringLiteral("bible/place/book")).toString();
    bool known = false;
    for (const BibleBook &b : std::as_const(m_bible.books))
        known = known || b.name == savedBook;
    if (savedBook.isEmpty() || !known) {
        // The remembered translation is not applied here, but it is kept, so
        // that a book name from another program does not cost the choice.
        const QString remembered
                = settings.value(QStringLiteral("bible/place/translation")).toString().toLower();
        if (!remembered.isEmpty() && remembered != m_bible.currentTranslation)
            m_pendingTranslation = remembered;
        // These calls reach savePlace() through refreshView(). The pending translation has to be
        // noted before them, or the current one would be written over the remembered choice.
        setBook(QStringLiteral("John"));
        setChapter(3);
        m_firstVerse = 16;
        m_lastVerse = 16;
        m_versePicker->setText(tr("Verse %1").arg(16));
        refreshView();
        return;
    }

    // While this is set, savePlace() does nothing. setBook() and setChapter() below refresh the
    // view, and without the flag they would overwrite the saved verses before those are read.
    m_restoring = true;
    const QString translation = rememberedPlaceTranslation(m_bible);
    if (!translation.isEmpty()) {
        // When the translation cannot be set now, it is kept as pending, so later saves write it
        // back and the choice is not lost.
        if (m_bible.setTranslation(translation)) {
            rebuildTranslationMenu();
            rebuildCompareMenu();
            rebuildBookMenu();
        } else {
            m_pendingTranslation = translation;
        }
    }

    int chapter = settingInt(settings, QStringLiteral("bible/place/chapter"), 1);
    // Limits the chapter to the book: a saved 30 in a book of 21 chapters becomes 21. A chapter
    // count of 0 is raised to 1 first, so the result is at least 1.
    chapter = std::max(std::min(chapter, std::max(m_bible.chapterCount(savedBook), 1)), 1);
    setBook(savedBook);
    setChapter(chapter);

    int first = std::max(settingInt(settings, QStringLiteral("bible/place/verse"), 1), 1);
    int last = settingInt(settings, QStringLiteral("bible/place/verseEnd"), first);
    const int n = m_bible.verseCount(m_book, m_chapter);
    last = std::max(first, last);
    // With 36 verses, a saved 40 to 45 becomes first 36 and last 36, a single verse. A count of 0
    // gives no limit to apply, so the saved numbers are kept as they are.
    if (n > 0) {
        first = std::min(first, n);
        last = std::max(first, std::min(last, n));
    }
    // Cleared before the last setter, so that the complete restored place is saved once.
    m_restoring = false;
    if (first < last)
        setVerseRange(first, last);
    else
        setVerse(first);
}

void BibleWorkspace::savePlace()
{
    if (m_restoring || m_book.isEmpty())
        return;
    QSettings settings;
    // A translation that could not be applied takes precedence over the current one, which is only
    // standing in for it.
    settings.setValue(QStringLiteral("bible/place/translation"),
                      m_pendingTranslation.isEmpty() ? m_bible.currentTranslation
                                                     : m_pendingTranslation);
    settings.setValue(QStringLiteral("bible/place/book"), m_book);
    settings.setValue(QStringLiteral("bible/place/chapter"), m_chapter);
    settings.setValue(QStringLiteral("bible/place/verse"), m_firstVerse);
    settings.setValue(QStringLiteral("bible/place/verseEnd"), m_lastVerse);
}

// --- view and grid ---

void BibleWorkspace::refreshView()
{
    // The place setters come through here, so each change of place is saved, shown in the header
    // and pickers, and carried to the grid. Without a book there is no place to save or show.
    if (m_book.isEmpty())
        return;
    savePlace();
    const QString base = QStringLiteral("%1 %2").arg(upperCaseLabel(m_book)).arg(m_chapter);
    // A single verse shows the size of the whole chapter in the header, a range shows its own
    // first and last verse.
    if (m_firstVerse == m_lastVerse)
        m_gridHeader->setText(
                tr("%1   —   %n VERSES", nullptr, m_bible.verseCount(m_book, m_chapter)).arg(base));
    else
        m_gridHeader->setText(
                tr("%1   —   VERSES %2–%3").arg(base).arg(m_firstVerse).arg(m_lastVerse));
    showPlace();
    const QString attribution = m_bible.attributions.value(m_bible.currentTranslation);
    m_attribution->setText(attribution.isEmpty() ? QString()
                                                 : QStringLiteral("%1 — %2").arg(
                                                         m_bible.translationName(), attribution));
    rebuildVerseGrid();
    if (m_compareMode)
        rebuildCompare();
}

void BibleWorkspace::rebuildVerseGrid()
{
    if (!m_grid || m_book.isEmpty())
        return;
    QSettings settings;
    const bool showReference = settingBool(settings, QStringLiteral("bible/showReference"), true);
    const bool showNumbers = settingBool(settings, QStringLiteral("bible/showVerseNumbers"), true);
    const bool showTranslation
            = settingBool(settings, QStringLiteral("bible/showTranslation"), true);
    const int n = m_bible.verseCount(m_book, m_chapter);
    // An online chapter not here yet says why the grid is empty.
    QString emptyNote;
    if (n == 0 && m_bible.onlineIds.contains(m_bible.currentTranslation))
        emptyNote = m_bible.isChapterUnavailable(m_bible.currentTranslation, m_book, m_chapter)
                            ? tr("Not in this translation")
                            : tr("Loading…");

    // Stepping from verse to verse changes only the tiles' states: the tiles
    // stay while everything they show is the same.
    const QString signature = QStringLiteral("%1|%2|%3|%4|%5|%6%7%8|%9")
                                      .arg(m_book)
                                      .arg(m_chapter)
                                      .arg(m_bible.currentTranslation)
                                      .arg(m_columns)
                                      .arg(n)
                                      .arg(int(showReference))
                                      .arg(int(showNumbers))
                                      .arg(int(showTranslation))
                                      .arg(emptyNote);
    // The same signature is enough only if its tiles are complete or still being made. A new
    // display option has to join the signature, or changing it would leave the old tiles standing.
    if (signature == m_gridSignature && (m_tileBuild || m_tiles.size() == n)) {
        // An unfinished build is completed as soon as the grid is needed on screen. addTiles()
        // then updates the states, the pick bar and the scroll position itself, so nothing more is
        // done here.
        if (m_tileBuild && isVisible()) {
            finishTiles();
            return;
        }
        refreshTileStates();
        updatePickBar();
        for (VerseTile *tile : std::as_const(m_tiles)) {
            if (tile->state() == 1) {
                ensureTileVisible(tile);
                break;
            }
        }
        return;
    }
    m_gridSignature = signature;
    // The list of tiles, the build and its timer are dropped together with the widgets. A leftover
    // slice would otherwise add tiles of the old chapter to the new grid, and m_tiles would point
    // to removed ones.
    clearLayout(m_grid);
    m_tiles.clear();
    m_tileBuild.reset();
    m_tileTimer.stop();

    if (!emptyNote.isEmpty()) {
        auto *note = plainLabel(emptyNote, uiFont(14),
                                QStringLiteral("color:rgba(255,255,255,0.45);background:transparent;"));
        note->setObjectName(QStringLiteral("BibleGridEmpty"));
        m_grid->addWidget(note, 0, 0, 1, m_columns);
    }
    for (int c = 0; c < m_columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // The options are read once and kept for the whole build, so tiles made on later turns look
    // like the first ones. An empty code means that no translation is shown.
    TileBuild build;
    build.count = n;
    build.showReference = showReference;
    build.showNumbers = showNumbers;
    build.code = m_bible.currentTranslation.toUpper();
    if (!showTranslation)
        build.code.clear();
    QFont badgeFont = monoFont(9);
    badgeFont.setWeight(QFont::Bold);
    // The same sum as in applyTileHeights(), and the two must agree. With a text height of 60 and
    // a badge line of 14, a tile is 60 + 26 + 14 + 6 = 106 high, where the 6 is the spacing above
    // the badge.
    build.height = tileTextHeight() + 26;
    if (showReference || showNumbers)
        build.height += QFontMetrics(badgeFont).lineSpacing() + 6;
    m_tileBuild = build;
    // A chapter's tiles are a few hundred widgets: out of sight they are made a slice of
    // time at a time on later turns of the event loop, so that the workspace made in the
    // background never holds the window up. Shown, or asked for, they are made at once.
    if (isVisible())
        finishTiles();
    else
        m_tileTimer.start();
}

void BibleWorkspace::addTiles(const QDeadlineTimer &until)
{
    // Without a build there is nothing left to do, which lets finishTiles() be called at any time.
    if (!m_tileBuild)
        return;
    TileBuild &build = *m_tileBuild;
    QFont badgeFont = monoFont(9);
    badgeFont.setWeight(QFont::Bold);
    // The first tile of a build is made even if the time is already up. After that, the deadline
    // is looked at before each tile, so a slice can overrun by the making of one tile.
    while (build.next < build.count && (build.next == 0 || !until.hasExpired())) {
        // build.next is the number of tiles made so far, and raising it gives the verse number of
        // the new one: the first pass turns 0 into verse 1. Tile i in m_tiles is therefore verse i
        // + 1, which the state updates depend on.
        const int v = ++build.next;
        auto *tile = new VerseTile;
        auto *layout = new QVBoxLayout(tile);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(6);
        // Verse text comes from translation files: escaped before it joins the markup.
        QString html = m_bible.verseText(m_book, m_chapter, v).toHtmlEscaped();
        if (!build.code.isEmpty())
            html += QStringLiteral(" <span style=\"color:rgba(255,255,255,0.35);\">&mdash; "
                                   "%1</span>")
                            .arg(build.code.toHtmlEscaped());
        auto *text = new QLabel;
        text->setTextFormat(Qt::RichText);
        text->setText(html);
        text->setWordWrap(true);
        text->setFont(uiFont(13));
        text->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // A rich-text label takes the mouse for itself: the clicks are the tile's.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(text, 1);
        // There is one badge at most: the full reference when that is on, else the bare verse
        // number.
        if (build.showReference || build.showNumbers) {
            auto *second = new QLabel(build.showReference ? verseReference(m_book, m_chapter, v)
                                                          : QString::number(v));
            second->setTextFormat(Qt::PlainText);
            second->setFont(badgeFont);
            second->setAttribute(Qt::WA_TransparentForMouseEvents);
            second->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:none;")
                                          .arg(kRed.name()));
            layout->addWidget(second, 0);
        }
        tile->setFixedHeight(build.height);
        // The callbacks hold only the verse number and take the book and chapter from the
        // workspace when clicked. This fits because a change of either gives a new signature and
        // so new tiles.
        tile->onClick
                = [this, v](Qt::KeyboardModifiers modifiers) { onVerseClicked(v, modifiers); };
        tile->onDoubleClick = [this, v] { onVerseDoubleClicked(v); };
        tile->onContextMenu = [this, v](const QPoint &at) { showVerseMenu(v, at); };
        m_tiles.append(tile);
        // Verses count from 1 and cells from 0: with four columns, verse 6 goes to row 5 / 4 = 1
        // and column 5 % 4 = 1.
        m_grid->addWidget(tile, (v - 1) / m_columns, (v - 1) % m_columns);
    }
    // Done after every slice, so that a half-built grid already shows its selected and live
    // verses.
    refreshTileStates();
    if (build.next < build.count)
        return;
    // The local reference build points into m_tileBuild and must not be used after this reset.
    m_tileBuild.reset();
    m_tileTimer.stop();
    updatePickBar();
    // Scrolls to the first selected or picked verse, which can only be done once its tile exists,
    // so it waits for the end of the build.
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const int v = int(i) + 1;
        if ((v >= m_firstVerse && v <= m_lastVerse) || m_pickedVerses.contains(v)) {
            ensureTileVisible(m_tiles.at(i));
            break;
        }
    }
}

void BibleWorkspace::finishTiles()
{
    addTiles(QDeadlineTimer(QDeadlineTimer::Forever));
}

// Completes a build in progress first, so callers get one tile for each verse even when the
// workspace is out of sight.
const QList<VerseTile *> &BibleWorkspace::tiles()
{
    finishTiles();
    return m_tiles;
}

void BibleWorkspace::ensureTileVisible(VerseTile *tile)
{
    // On the next turn of the event loop, once the grid has its geometry; a
    // newer rebuild may have deleted the tile by then.
    QPointer<VerseTile> guarded(tile);
    QTimer::singleShot(0, this, [this, guarded] {
        if (!guarded)
            return;
        // The tiles of a new chapter get their places only when the grid's layout runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Tested again because the layout events just delivered can run other code, and the tile
        // may be gone after it.
        if (guarded)
            m_gridScroll->ensureWidgetVisible(guarded, 0, 40);
    });
}

void BibleWorkspace::rebuildDisplayPickers()
{
    const auto rebuild = [this](QToolButton *picker, const QString &key, const QString &onText,
                                const QString &offText) {
        const bool value = settingBool(QSettings(), key, true);
        picker->setText(value ? onText : offText);
        QMenu *old = picker->menu();
        auto *menu = new QMenu(picker);
        auto *group = new QActionGroup(menu);
        for (const bool choice : {true, false}) {
            QAction *action = menu->addAction(choice ? onText : offText);
            action->setCheckable(true);
            action->setChecked(choice == value);
            group->addAction(action);
            // The setting is stored first, since both calls after it read it back. The changed
            // value alters the grid's signature, and that makes the tiles new.
            connect(action, &QAction::triggered, this, [this, key, choice] {
                QSettings().setValue(key, choice);
                rebuildDisplayPickers();
                rebuildVerseGrid();
            });
        }
        picker->setMenu(menu);
        // This may be running from an action of the old menu, so that menu is deleted later, when
        // control is back in the event loop.
        if (old)
            old->deleteLater();
    };
    rebuild(m_verseNumberPicker, QStringLiteral("bible/showVerseNumbers"), tr("Numbers"),
            tr("No numbers"));
    rebuild(m_referencePicker, QStringLiteral("bible/showReference"), tr("Shown"), tr("Hidden"));
}

void BibleWorkspace::setColumns(int value)
{
    m_columns = qBound(2, value, 6);
    QSettings().setValue(QStringLiteral("bible/columns"), m_columns);
    m_columnPill->setValue(m_columns);
    // A grid layout keeps the stretch of columns that are no longer used. Going from 6 columns to
    // 3 would otherwise leave three empty ones taking half the width.
    for (int c = 0; c < 8; ++c)
        m_grid->setColumnStretch(c, 0);
    rebuildVerseGrid();
    applyTileHeights();
}

int BibleWorkspace::tileTextHeight() const
{
    const int w = m_gridScroll ? m_gridScroll->viewport()->width() : 0;
    // A viewport of 400 pixels or less, or none at all, is not taken as a measure, and 1200 stands
    // in for it. The real width is used once a resize leads to applyTileHeights().
    const int base = w > 400 ? w : 1200;
    const int columns = std::max(m_columns, 1);
    // There is one gap of 12 fewer than there are columns: 1200 wide with four columns gives (1200
    // - 48 + 12) / 4 = 291. The tile's side margins of 12 each then leave 267 for the text.
    const int columnWidth = (base - 12 * columns + 12) / columns;
    const int textWidth = std::max(columnWidth, 140) - 24;
    const QFontMetrics metrics(uiFont(13));
    int height = metrics.lineSpacing();
    const int n = m_bible.verseCount(m_book, m_chapter);
    // All tiles of a chapter share one height, that of the longest verse, so each text is wrapped
    // and measured. The start value of one line remains when the chapter has no text.
    for (int v = 1; v <= n; ++v) {
        const QString text = m_bible.verseText(m_book, m_chapter, v);
        if (text.isEmpty())
            continue;
        height = std::max(
                height, metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text)
                                .height());
    }
    return height;
}

void BibleWorkspace::applyTileHeights()
{
    if (!m_grid)
        return;
    QSettings settings;
    int height = tileTextHeight() + 26;
    if (settingBool(settings, QStringLiteral("bible/showReference"), true)
        || settingBool(settings, QStringLiteral("bible/showVerseNumbers"), true)) {
        QFont badgeFont = monoFont(9);
        badgeFont.setWeight(QFont::Bold);
        height += 6 + QFontMetrics(badgeFont).lineSpacing();
    }
    // Tiles still to be made take their height from the build, so it must follow the new width
    // along with those already in the grid.
    if (m_tileBuild)
        m_tileBuild->height = height;
    for (int i = 0; i < m_grid->count(); ++i) {
        if (QWidget *widget = m_grid->itemAt(i)->widget())
            widget->setFixedHeight(height);
    }
}

bool BibleWorkspace::eventFilter(QObject *object, QEvent *event)
{
    if (m_gridScroll && object == m_gridScroll->viewport() && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent *>(event)->size().width();
        // Measuring a whole chapter takes time, so changes of up to 8 pixels are passed over. The
        // comparison is with the last width acted on, so small steps add up: from 1000, a change
        // to 1006 is skipped and one to 1010 acts.
        if (std::abs(width - m_lastViewportWidth) > 8) {
            m_lastViewportWidth = width;
            applyTileHeights();
        }
    }
    return QWidget::eventFilter(object, event);
}

QSet<int> BibleWorkspace::liveVersesInChapter() const
{
    QSet<int> live;
    if (!m_engine || m_engine->live().blank())
        return live;
    const Cue *cue = m_engine->live().liveCue();
    if (!cue || cue->kind != CueKind::scripture)
        return live;
    // The slide's own reference is tried first, so that a passage spread over several slides marks
    // just the verses now shown. The cue's title serves when the slide names none in this chapter.
    QStringList candidates;
    const Slide slide = m_engine->live().liveSlide();
    if (slide.kind == SlideKind::scripture && !slide.reference.isEmpty())
        candidates.append(slide.reference);
    candidates.append(cue->title);
    for (const QString &candidate : std::as_const(candidates)) {
        const auto parsed = parseScriptureReference(candidate);
        // A reference that cannot be read, or that belongs to another book or chapter, marks
        // nothing here, and the next candidate is tried.
        if (!parsed || parsed->book != m_book || parsed->chapter != m_chapter)
            continue;
        for (const int v : parsed->verses)
            live.insert(v);
        if (!live.isEmpty())
            break;
    }
    return live;
}

void BibleWorkspace::refreshTileStates()
{
    const QSet<int> live = liveVersesInChapter();
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const int k = int(i) + 1;
        // State 0 is plain, 1 is selected or picked, and 2 is live. Live is set last and so wins
        // over the selection.
        int state = (k >= m_firstVerse && k <= m_lastVerse) || m_pickedVerses.contains(k) ? 1 : 0;
        if (live.contains(k))
            state = 2;
        m_tiles.at(i)->setState(state);
    }
}

void BibleWorkspace::showPlace()
{
    if (!m_versePicker || !m_referenceBox)
        return;
    // Picked verses, when there are several, are what the workspace acts on.
    QList<int> verses;
    // A single pick does not count as a group, so the first to last verse of the passage is used
    // instead. The picks come from a set, which has no order, and are sorted for the first and
    // last below.
    if (m_pickedVerses.size() > 1) {
        verses = QList<int>(m_pickedVerses.cbegin(), m_pickedVerses.cend());
        std::sort(verses.begin(), verses.end());
    } else {
        for (int v = m_firstVerse; v <= m_lastVerse; ++v)
            verses.append(v);
    }
    const int first = verses.first();
    const int last = verses.last();
    // Tells a run from a list with gaps: picks 2, 3 and 5 are 3 verses over a span of 4, so only
    // their number is shown, while 2, 3 and 4 show as a range.
    if (verses.size() != last - first + 1)
        m_versePicker->setText(tr("%n verses selected", nullptr, int(verses.size())));
    else if (first == last)
        m_versePicker->setText(tr("Verse %1").arg(first));
    else
        m_versePicker->setText(tr("Verses %1–%2").arg(first).arg(last));
    // The reference box shows where the workspace is, however it got there; what the operator
    // is typing stays.
    if (m_book.isEmpty())
        return;
    const QString place = passageReference(verses);
    // Typed text is cleared only when the place has really changed. A refresh at the same place
    // leaves the box alone.
    if (m_referenceBox->placeholderText() != place) {
        m_referenceBox->setPlaceholderText(place);
        if (!m_referenceBox->hasFocus() && !m_goingToTypedReference)
            m_referenceBox->clear();
    }
}

void BibleWorkspace::updatePickBar()
{
    showPlace();
    if (!m_pickBar)
        return;
    if (m_pickedVerses.size() > 1) {
        m_pickLabel->setText(tr("%n verses selected", nullptr, int(m_pickedVerses.size())));
        m_pickBar->show();
    } else {
        m_pickBar->hide();
    }
}

void BibleWorkspace::commitPicks(bool live)
{
    QList<int> verses(m_pickedVerses.cbegin(), m_pickedVerses.cend());
    if (verses.isEmpty())
        return;
    // The picks are held in a set without order, and the passage has to be taken in verse order.
    std::sort(verses.begin(), verses.end());
    // Works on the sorted copy, so the picks can be cleared afterwards. The timer is stopped as
    // well, or a waiting click would still change the selection.
    takeVerses(verses, live, true);
    m_pickTimer.stop();
    m_pickedVerses.clear();
    refreshTileStates();
    updatePickBar();
}

void BibleWorkspace::onVerseClicked(int verse, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        // The first Ctrl-click starts from the selected passage, so it adds to it: with verse 3
        // selected, a Ctrl-click on 5 picks 3 and 5. This must come before setVerse() moves the
        // passage.
        if (m_pickedVerses.isEmpty()) {
            for (int v = m_firstVerse; v <= m_lastVerse; ++v)
                m_pickedVerses.insert(v);
        }
        // remove() answers false when the verse was not picked, and then it is added; so a second
        // Ctrl-click takes a verse out again.
        if (!m_pickedVerses.remove(verse))
            m_pickedVerses.insert(verse);
        // Also brings the tile states and the pick bar up to date, by way of refreshView() and the
        // grid.
        setVerse(verse);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        // The run reaches from the selected passage to the verse, so it never drops a verse
        // that was selected.
        m_pickedVerses.clear();
        // With 5 to 6 selected, a Shift-click on 9 picks 5 to 9 and one on 2 picks 2 to 6. The
        // passage itself does not move, so the next Shift-click reaches from the same place.
        for (int v = std::min(m_firstVerse, verse); v <= std::max(m_lastVerse, verse); ++v)
            m_pickedVerses.insert(v);
        refreshTileStates();
        updatePickBar();
        return;
    }
    // This may be the first half of a double-click, which shows all the picks. Clearing them at
    // once would leave nothing to show, so the click waits for the double-click interval.
    if (m_pickedVerses.size() > 1 && m_pickedVerses.contains(verse)) {
        m_pendingClickVerse = verse;
        m_pickTimer.start(QApplication::doubleClickInterval());
        return;
    }
    m_pickedVerses.clear();
    setVerse(verse);
}

void BibleWorkspace::onVerseDoubleClicked(int verse)
{
    // The first click of the pair may have started the timer, which would clear the picks and
    // select one verse after the passage has been taken.
    m_pickTimer.stop();
    if (m_pickedVerses.size() > 1 && m_pickedVerses.contains(verse)) {
        commitPicks(true);
        return;
    }
    m_pickedVerses.clear();
    setVerse(verse);
    takeSelection(true);
}

void BibleWorkspace::showVerseMenu(int verse, const QPoint &globalPosition)
{
    // A click inside the picked verses or the selected passage keeps them: the entries act
    // on all of them.
    const bool onPicks = m_pickedVerses.size() > 1 && m_pickedVerses.contains(verse);
    // A right-click elsewhere selects its verse first, so that the menu acts on what was clicked.
    if (!onPicks && (verse < m_firstVerse || verse > m_lastVerse)) {
        m_pickedVerses.clear();
        setVerse(verse);
    }
    QMenu menu(this);
    menu.addAction(tr("Take Passage Live"), this, [this, onPicks] {
        onPicks ? commitPicks(true) : takeSelection(true);
    });
    menu.addAction(tr("Add Passage to Plan"), this, [this, onPicks] {
        onPicks ? commitPicks(false) : takeSelection(false);
    });
    menu.addSeparator();
    menu.addAction(tr("Preview (select)"));
    menu.addSeparator();
    // Copied now because other events run while the menu is open and the workspace may move on.
    // The study entry then still opens the place named in its text.
    const QString book = m_book;
    const int chapter = m_chapter;
    menu.addAction(menuText(tr("Study %1 %2:%3…").arg(book).arg(chapter).arg(verse)), this,
                   [this, book, chapter, verse] { openStudy(book, chapter, verse); });
    menu.exec(globalPosition);
}

void BibleWorkspace::openStudy(const QString &book, int chapter, int verse)
{
    auto *dialog = new ScriptureStudyDialog(m_engine, &m_bible, {book, chapter, verse}, this);
    // The dialog is deleted when exec() returns, so the pointer must not be used after that call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace qiv
