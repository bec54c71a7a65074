/*
 * Builds the Screen Setup dialog: a Screen page with an output list beside a detail pane, a
 * scrolling Audio page, a hidden undo bar and a footer. The selection lives in selectedOutputId
 * and selectedRole, and renamingOutputId marks the output being renamed. Handlers change these
 * fields first and then rebuild the panes they affect, instead of editing widgets in place. The
 * assigned display is looked up in QSettings under a key made from the selection, while output
 * names go through the look model.
 */
#include "setup/screens/screensetupdialog.h"

#include "engine/revozoruvengine.h"
#include "help/helpwindow.h"
#include "outputs/identifycards.h"
#include "render/renderfonts.h"
#include "setup/screens/screensetuphelpers.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/wheelguard.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

// engine must not be null. Q_ASSERT checks this in debug builds only, and looks, which is null
// without an engine, is later used without a check. Until an output is selected, selectedRole
// stands in for its id, see currentOutputKey().
ScreenSetupDialog::ScreenSetupDialog(QWidget *parent, RevozoruvEngine *engine)
    : QDialog(parent)
    , engine(engine)
    , looks(engine ? &engine->lookModel() : nullptr)
    , selectedRole(QStringLiteral("audience"))
{
    Q_ASSERT(engine);
    setObjectName(QStringLiteral("ScreenSetupDialog"));
    // The wheel scrolls the page; it changes a choice only once that choice is clicked.
    WheelGuard::install(this);
    setWindowTitle(tr("Screen Setup"));
    setMinimumSize(1000, 640);
    resize(1080, 720);
    // The QDialog selector keeps this background from cascading to every child widget.
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QWidget;
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    headerLayout->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addStretch();
    auto *title = new QLabel(tr("Screen Setup"));
    title->setFont(uiFontSemibold(22));
    title->setStyleSheet(QStringLiteral("color:white;"));
    title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(title);
    titleRow->addWidget(makeHelpButton(QStringLiteral("screen-setup"), 18), 0, Qt::AlignVCenter);
    titleRow->addStretch();
    headerLayout->addLayout(titleRow);
    QLabel *subtitle = uiLabel(
            tr("Assign each output to a physical display, or leave unassigned to run windowed."),
            12, QColor(255, 255, 255, 140), true);
    subtitle->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(subtitle);
    outer->addWidget(header);

    auto *tabBar = new QWidget;
    auto *tabLayout = new QHBoxLayout(tabBar);
    tabLayout->setContentsMargins(24, 0, 24, 0);
    tabLayout->setSpacing(0);
    auto *tabGroup = new QButtonGroup(this);
    tabGroup->setExclusive(true);
    // Button ids double as page indexes: Screen is 0 and Audio is 1, so the pages below must be
    // added in the same order as these tabs.
    int id = 0;
    for (const QString &text : {tr("Screen"), tr("Audio")}) {
        auto *tab = new QToolButton;
        tab->setText(text);
        tab->setCheckable(true);
        tab->setObjectName(QStringLiteral("WorkspaceTab"));
        tab->setFont(monoFont(11, 2));
        tab->setCursor(Qt::PointingHandCursor);
        tabGroup->addButton(tab, id++);
        tabLayout->addWidget(tab);
    }
    tabLayout->addStretch();
    outer->addWidget(tabBar);
    outer->addWidget(hairline(true));

    pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("SetupPages"));
    pages->addWidget(buildScreenPage());
    audioPage = new QWidget;
    audioPage->setObjectName(QStringLiteral("AudioPage"));
    auto *audioLayout = new QVBoxLayout(audioPage);
    audioLayout->setContentsMargins(24, 24, 24, 24);
    audioLayout->setSpacing(8);
    buildAudioTab(audioLayout);
    // The zones and the issues below the routing outgrow the dialog in a large room.
    auto *audioScroll = new QScrollArea;
    audioScroll->setObjectName(QStringLiteral("AudioScroll"));
    // Makes the page follow the viewport's width; with the horizontal bar off, a wider page would
    // be cut off.
    audioScroll->setWidgetResizable(true);
    audioScroll->setFrameShape(QFrame::NoFrame);
    audioScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    audioScroll->setWidget(audioPage);
    pages->addWidget(audioScroll);
    outer->addWidget(pages, 1);
    // A switch toggles two buttons, the one left and the one chosen; only the checked one may set
    // the page.
    connect(tabGroup, &QButtonGroup::idToggled, this, [this](int tabId, bool checked) {
        if (checked)
            pages->setCurrentIndex(tabId);
    });
    // Done after the connection, so the first tab takes the same path as a click.
    tabGroup->button(0)->setChecked(true);

    // Created up front but hidden; a hidden widget takes no room in the layout, so the footer
    // closes up.
    undoBar = buildUndoBar();
    undoBar->hide();
    outer->addWidget(undoBar);
    outer->addWidget(hairline(true));

    auto *footer = new QWidget;
    footer->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#080808")));
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    auto *identifyScreensButton = new QPushButton(tr("Identify: Screens"));
    identifyScreensButton->setObjectName(QStringLiteral("IdentifyScreens"));
    identifyScreensButton->setCursor(Qt::PointingHandCursor);
    identifyScreensButton->setIcon(
            icon(QStringLiteral("rectangle.on.rectangle.angled"), QColor(255, 255, 255, 180), 13));
    identifyScreensButton->setToolTip(tr("Flash a number on each connected display."));
    connect(identifyScreensButton, &QPushButton::clicked, this, [] { identifyAllScreens(); });
    footerLayout->addWidget(identifyScreensButton);
    auto *identifyOutputsButton = new QPushButton(tr("Identify: Outputs"));
    identifyOutputsButton->setObjectName(QStringLiteral("IdentifyOutputs"));
    identifyOutputsButton->setCursor(Qt::PointingHandCursor);
    identifyOutputsButton->setToolTip(tr("Flash each assigned output's role on its display."));
    connect(identifyOutputsButton, &QPushButton::clicked, this, [] { identifyOutputs(); });
    footerLayout->addWidget(identifyOutputsButton);
    footerLayout->addStretch();
    auto *done = new QPushButton(tr("Done"));
    done->setObjectName(QStringLiteral("Primary"));
    done->setCursor(Qt::PointingHandCursor);
    done->setDefault(true);
    done->setStyleSheet(QStringLiteral("QPushButton#Primary{background:%1;color:white;border:none;"
                                       "border-radius:8px;padding:6px 18px;}")
                                .arg(QStringLiteral("#c8102e")));
    // Nothing is saved here. A rename, for one, is stored by commitRename() as soon as it is made.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footerLayout->addWidget(done);
    outer->addWidget(footer);
}

ScreenSetupDialog::~ScreenSetupDialog() = default;

// Creates leftPane and detailHost, the two lasting containers whose contents are replaced later.
// It must run before selectOutput(), rebuildDetail() or commitRename(), which use them without a
// null check.
QWidget *ScreenSetupDialog::buildScreenPage()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    pageLayout->addLayout(columns, 1);

    leftPane = new QWidget;
    leftPane->setObjectName(QStringLiteral("LeftPane"));
    leftPane->setFixedWidth(240);
    leftPane->setMinimumHeight(320);
    leftPane->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#080808")));
    // The layout installs itself on leftPane, which then owns it, so the pointer need not be kept.
    new QVBoxLayout(leftPane);
    columns->addWidget(leftPane);
    // On this first call detailHost, audioPage and undoBar do not exist yet, so the rebuild must
    // not rely on them.
    rebuildLeftPane();
    columns->addWidget(hairline(false));

    detailHost = new QWidget;
    detailHost->setObjectName(QStringLiteral("DetailHost"));
    detailHost->setMinimumHeight(320);
    auto *detailLayout = new QVBoxLayout(detailHost);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    detailLayout->addWidget(buildDetail());
    columns->addWidget(detailHost, 1);

    pageLayout->addWidget(hairline(true));
    pageLayout->addWidget(buildAdvancedSection());
    return page;
}

void ScreenSetupDialog::rebuildDetail()
{
    // Without clearing first, the new detail would be added below the old one, as the layout
    // appends.
    clearLayout(detailHost->layout());
    detailHost->layout()->addWidget(buildDetail());
}

// Both selection fields are set before the rebuilds, so the panes never see a new id with the
// previous output's role. Selecting the current output again does nothing, which spares the
// rebuild.
void ScreenSetupDialog::selectOutput(const QString &outputId)
{
    if (outputId == selectedOutputId)
        return;
    selectedOutputId = outputId;
    // An output without a known role leaves selectedRole as it was; a role other than stage counts
    // as audience.
    if (const auto role = screenRoleForOutput(looks->screenModel().screens, outputId))
        selectedRole = *role == int(ScreenRole::stage) ? QStringLiteral("stage")
                                                        : QStringLiteral("audience");
    rebuildLeftPane();
    rebuildDetail();
}

// Starts a rename on a double click. Widgets take part by having this dialog as event filter and
// their output id in the "qivOutputId" property. Without that property the id is empty and the
// event goes on to QDialog.
bool ScreenSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QString id = watched->property("qivOutputId").toString();
        if (!id.isEmpty()) {
            // Set before the rebuild, so that the new pane can tell which output is being renamed.
            renamingOutputId = id;
            rebuildLeftPane();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ScreenSetupDialog::showCardBriefly(QWidget *card)
{
    showBriefly(card);
}

void ScreenSetupDialog::showTestPatternForSelection()
{
    // The screen is null when no display is assigned or the assigned one is not connected.
    showTestPattern(currentDisplayScreen());
}

QString ScreenSetupDialog::currentOutputKey() const
{
    return selectedOutputId.isEmpty() ? selectedRole : selectedOutputId;
}

// Gives, for example, "screen/audienceDisplay" while no output is selected. This is a stored
// settings key: changing its form would lose the displays users have already assigned.
QString ScreenSetupDialog::displayKey() const
{
    return QStringLiteral("screen/%1Display").arg(currentOutputKey());
}

// Finds the assigned display by name among those connected now. A display that is unplugged gives
// null, but its setting stays, so it is found again once it returns. Qt owns the QScreen and
// deletes it when the display goes, so look it up anew instead of keeping the pointer.
QScreen *ScreenSetupDialog::currentDisplayScreen() const
{
    const QString name = QSettings().value(displayKey()).toString();
    if (name.isEmpty())
        return nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QString ScreenSetupDialog::displayLabel(const QScreen *screen)
{
    if (!screen)
        return tr("Click to choose where this screen goes");
    const QString name = screen->name().isEmpty() ? tr("Display") : screen->name();
    const QString primary
            = screen == QGuiApplication::primaryScreen() ? tr(" · primary") : QString();
    // Reads, for example, "HDMI-1 — 1920×1080 · primary". The size is in device-independent
    // pixels, so a 3840×2160 display scaled by 2 shows as 1920×1080.
    return QStringLiteral("%1 — %2×%3%4")
            .arg(name)
            .arg(screen->size().width())
            .arg(screen->size().height())
            .arg(primary);
}

// Ends a rename; blank text cancels it and keeps the old name. outputId is a reference and must
// not refer to renamingOutputId, which is cleared before it is used.
void ScreenSetupDialog::commitRename(const QString &outputId, const QString &text)
{
    renamingOutputId.clear();
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        // The order matters: the model changes first, then it is saved, then listeners are told,
        // so they find the new name in place.
        looks->screenModel().renameOutput(outputId, trimmed);
        looks->saveScreens();
        emit looks->screensChanged();
    }
    // Also needed after a cancelled rename, to redraw the list now that renamingOutputId is empty.
    rebuildLeftPane();
    rebuildDetail();
}

} // namespace qiv
