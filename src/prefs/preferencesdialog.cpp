/*
 * Builds the preferences window and the helpers its pages are made of. The constructor creates the
 * pages, and addNavButton gives each one a number that is both its button's id and its index in
 * the stack. Checking a button is therefore the one way a page is changed: clicks, showNetworkPage
 * and setShowAdvanced all go through the group's idToggled signal. Switches and line edits made
 * here read their QSettings value once and write each user change straight back, so there is
 * nothing to apply on close.
 */
#include "prefs/preferencesdialog.h"

#include "model/labelcase.h"
#include "prefs/preferencepages.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/qivswitch.h"
#include "ui/wheelguard.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

constexpr auto kAccent = "#C8102E";
constexpr auto kRule = "#2a2a2a";

// Finds the main window as the parent of the window that holds origin. The result is null when
// origin is null, when its window has no parent, or when that parent isn't a QMainWindow. An
// origin placed directly in a parentless main window gives null too, since the search starts one
// level above its own window.
QMainWindow *mainWindowAbove(QWidget *origin)
{
    if (!origin)
        return nullptr;
    QWidget *top = origin->window();
    return top ? qobject_cast<QMainWindow *>(top->parentWidget()) : nullptr;
}

QLabel *styledLabel(const QString &text, const QFont &font, const QString &style, bool wrap)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(style);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

// Wraps a column of rows in a scroll area. The builder is called before this returns, so callers
// may rely on its side effects at once; an empty builder gives a blank page. The caller has to
// place the returned area in a parent.
QScrollArea *prefScrollPage(const std::function<void(QVBoxLayout *)> &builder)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the area, which the wrapping labels need to break their
    // lines.
    area->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    if (builder)
        builder(layout);
    // Takes up the spare height, so a short page keeps its rows at the top.
    layout->addStretch();
    // Scrolling the page over a combo box or a number field scrolls; it changes nothing.
    WheelGuard::install(content);
    area->setWidget(content);
    return area;
}

QLabel *prefSectionTitle(const QString &text)
{
    return styledLabel(upperCaseLabel(text), monoFont(11, 2),
                       QStringLiteral("color:%1;").arg(kAccent), false);
}

QLabel *prefRowLabel(const QString &text)
{
    return styledLabel(text, uiFont(11), QStringLiteral("color:rgba(255,255,255,0.7);"), false);
}

// Hints and notes wrap, as they hold whole sentences; section titles and row labels stay on one
// line.
QLabel *prefHint(const QString &text)
{
    return styledLabel(text, uiFont(10), QStringLiteral("color:rgba(255,255,255,0.45);"), true);
}

QLabel *prefNote(const QString &text)
{
    return styledLabel(text, uiFont(11), QStringLiteral("color:rgba(255,255,255,0.55);"), true);
}

QFrame *prefDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(kRule));
    return line;
}

QAbstractButton *prefSwitch(const QString &text, const QString &key, bool defaultValue)
{
    auto *toggle = new QivSwitch(text);
    toggle->setFont(uiFont(12));
    const QString fullKey = QStringLiteral("prefs/") + key;
    // Loaded before the connection is made, so showing the default doesn't write it to the
    // settings. A key never toggled stays absent and keeps following defaultValue.
    toggle->setChecked(QSettings().value(fullKey, defaultValue).toBool());
    QObject::connect(toggle, &QAbstractButton::toggled, toggle,
                     [fullKey](bool on) { QSettings().setValue(fullKey, on); });
    return toggle;
}

QLineEdit *prefLineEdit(const QString &placeholder, const QString &key)
{
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    const QString fullKey = QStringLiteral("prefs/") + key;
    edit->setText(QSettings().value(fullKey).toString());
    // textEdited is sent for typing but not for setText, so text set by code is shown without
    // being stored.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [fullKey](const QString &text) { QSettings().setValue(fullKey, text); });
    return edit;
}

// Searches the whole object tree of the main window by object name and takes the first match.
void triggerDetectionSettingsAction(QWidget *origin)
{
    QMainWindow *window = mainWindowAbove(origin);
    if (!window)
        return;
    const auto actions = window->findChildren<QAction *>(QStringLiteral("detectionSettingsAction"));
    if (!actions.isEmpty())
        actions.first()->activate(QAction::Trigger);
}

// Looks only at the direct entries of the menu bar's menus, so an entry moved into a submenu would
// no longer be found. The match is by object name, which doesn't change with the language of the
// menu text.
void triggerCheckForUpdatesAction(QWidget *dialog)
{
    QMainWindow *window = mainWindowAbove(dialog);
    if (!window || !window->menuBar())
        return;
    for (QAction *top : window->menuBar()->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        for (QAction *entry : menu->actions()) {
            if (entry->objectName() == QLatin1String("helpCheckForUpdatesAction")) {
                entry->activate(QAction::Trigger);
                return;
            }
        }
    }
}

// The order below matters: button group and stack first, then the pages, then the buttons that
// number them. The page builders receive a dialog that isn't finished, in which the three service
// pointers are set but no navigation button exists yet.
PreferencesDialog::PreferencesDialog(QWidget *parent, DetectionController *detection,
                                     BibleService *bible, RevozoruvEngine *engine)
    : QDialog(parent), m_detection(detection), m_bible(bible), m_engine(engine)
{
    setWindowTitle(tr("Preferences"));
    setFixedSize(776, 540);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *column = new QWidget;
    column->setFixedWidth(216);
    column->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#141414")));
    auto *navLayout = new QVBoxLayout(column);
    navLayout->setContentsMargins(12, 12, 12, 12);
    navLayout->setSpacing(2);
    navLayout->addWidget(styledLabel(tr("PREFERENCES"), monoFont(10, 2),
                                     QStringLiteral("color:%1;").arg(kAccent), false));
    navLayout->addSpacing(8);

    m_nav = new QButtonGroup(this);
    m_nav->setExclusive(true);
    m_stack = new QStackedWidget;

    // Built once, in navigation order.
    QWidget *sharedLibrary = buildSharedLibraryPage(this);
    QWidget *general = prefScrollPage([this](QVBoxLayout *l) { buildGeneral(l, m_engine); });
    QWidget *audio = prefScrollPage([this](QVBoxLayout *l) { buildAudio(l, this); });
    QWidget *biblePage = prefScrollPage([this](QVBoxLayout *l) { buildBible(l, this); });
    QWidget *atem = prefScrollPage([this](QVBoxLayout *l) { buildAtem(l, this); });
    // Null when the parent is missing or some other kind of widget; buildHotkeys is then called
    // with null.
    QMainWindow *mainWindow = qobject_cast<QMainWindow *>(parentWidget());
    QWidget *hotkeys = prefScrollPage([mainWindow](QVBoxLayout *l) { buildHotkeys(l, mainWindow); });
    QWidget *detectionPage = prefScrollPage([](QVBoxLayout *l) { buildDetection(l); });
    QWidget *network = prefScrollPage([](QVBoxLayout *l) { buildNetwork(l); });
    QWidget *ndi = prefScrollPage([](QVBoxLayout *l) { buildNdi(l); });
    QWidget *updates = prefScrollPage([](QVBoxLayout *l) { buildUpdates(l); });

    // The calls to addNavButton set the ids, whatever the order in which the pages were built:
    // Shared Library 0, General 1, up to Hotkeys 5, then Detection 6 to Updates 9. firstAdvancedId
    // must equal the id of Detection, and setShowAdvanced uses 1 for General, so a page inserted
    // earlier means changing both.
    m_navTarget = navLayout;
    addNavButton(QStringLiteral("books.vertical"), tr("Shared Library"), sharedLibrary);
    navLayout->addWidget(prefDivider());
    addNavButton(QStringLiteral("gearshape"), tr("General"), general);
    addNavButton(QStringLiteral("speaker.wave.2"), tr("Audio"), audio);
    addNavButton(QStringLiteral("book.closed"), tr("Bible"), biblePage);
    addNavButton(QStringLiteral("tv"), tr("ATEM"), atem);
    addNavButton(QStringLiteral("keyboard"), tr("Hotkeys"), hotkeys);

    m_advancedGroup = new QWidget;
    auto *advanced = new QVBoxLayout(m_advancedGroup);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->setSpacing(2);
    advanced->addWidget(prefDivider());
    advanced->addWidget(styledLabel(tr("ADVANCED"), monoFont(8, 2),
                                    QStringLiteral("color:rgba(255,255,255,0.4);"), false));
    m_navTarget = advanced;
    addNavButton(QStringLiteral("waveform"), tr("Detection"), detectionPage);
    // Read before the call below uses the number up, so it is the id Network is about to get, here
    // 7.
    m_networkId = m_nextId;
    addNavButton(QStringLiteral("network"), tr("Network"), network);
    addNavButton(QStringLiteral("antenna.radiowaves.left.and.right"), tr("NDI"), ndi);
    addNavButton(QStringLiteral("arrow.down.circle"), tr("Updates"), updates);
    navLayout->addWidget(m_advancedGroup);
    // addNavButton uses this pointer unchecked, so no button can be added after this point without
    // setting it again.
    m_navTarget = nullptr;

    navLayout->addStretch();
    navLayout->addWidget(prefDivider());
    auto *showAdvanced = new QivSwitch(tr("Show advanced"));
    showAdvanced->setObjectName(QStringLiteral("PrefShowAdvanced"));
    showAdvanced->setFont(monoFont(10));
    showAdvanced->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.7);"));
    const bool advancedOn = QSettings().value(QStringLiteral("prefs/showAdvanced"), false).toBool();
    showAdvanced->setChecked(advancedOn);
    // The group has a parent by now, through navLayout. Shown without one, it would open as a
    // window of its own.
    m_advancedGroup->setVisible(advancedOn);
    // Connected after setChecked, so restoring the stored state doesn't store it again.
    connect(showAdvanced, &QAbstractButton::toggled, this, &PreferencesDialog::setShowAdvanced);
    navLayout->addWidget(showAdvanced);
    navLayout->addWidget(prefDivider());
    auto *close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    navLayout->addWidget(close);

    // One change of page sends this twice, for the button released and for the one pressed; only
    // the second may choose the page.
    connect(m_nav, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_stack->setCurrentIndex(id);
    });
    // Comes after the connection above, so the first page takes the same path as a click.
    m_nav->button(0)->setChecked(true);

    root->addWidget(column);
    auto *rule = new QFrame;
    rule->setFixedWidth(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(kRule));
    root->addWidget(rule);
    root->addWidget(m_stack, 1);
}

PreferencesDialog::~PreferencesDialog() = default;

// Replaces both hooks; an empty function removes one. The Bible page was built before any hook
// existed, so the workspace is told at once and then the page's grid is refreshed, if the page has
// set a refresh function.
void PreferencesDialog::setBibleHooks(std::function<bool(const QString &)> selectTranslation,
                                      std::function<void()> translationsChanged)
{
    m_selectTranslationHook = std::move(selectTranslation);
    m_translationsChangedHook = std::move(translationsChanged);
    if (m_translationsChangedHook)
        m_translationsChangedHook();
    if (m_refreshBibleGrid)
        m_refreshBibleGrid();
}

// Adds a button and its page under the next number. m_navTarget must point to the layout that
// takes the button: the main column or the advanced group.
void PreferencesDialog::addNavButton(const QString &iconName, const QString &title, QWidget *page)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("PrefNav"));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon(iconName, QColor(255, 255, 255, 140), 15));
    button->setText(title);
    button->setFont(uiFont(12));
    elideToWidth(button);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(QStringLiteral(
        "QToolButton#PrefNav{background:transparent;color:rgba(255,255,255,0.75);border:none;"
        "border-radius:4px;padding:6px 8px;text-align:left;}"
        "QToolButton#PrefNav:checked{background:rgba(200,16,46,0.18);color:white;}"));
    // Button id and stack index agree only because both are added here, once per call, starting
    // from 0. A page put into the stack elsewhere would shift every later button to the wrong
    // page.
    m_nav->addButton(button, m_nextId);
    m_stack->addWidget(page);
    m_navTarget->addWidget(button);
    ++m_nextId;
}

// Checking the button switches the page through idToggled, and works on a hidden button as well.
// The stored "Show advanced" choice isn't touched.
void PreferencesDialog::showNetworkPage()
{
    // Shown even while the advanced group of the navigation is folded away.
    if (QAbstractButton *button = m_nav->button(m_networkId))
        button->setChecked(true);
}

void PreferencesDialog::setShowAdvanced(bool on)
{
    QSettings().setValue(QStringLiteral("prefs/showAdvanced"), on);
    m_advancedGroup->setVisible(on);
    // Hiding the group while one of its pages is open would leave that page without a visible
    // button, so General is opened instead. With Network (7) open the selection moves to 1; with
    // Hotkeys (5) open it stays.
    if (!on && m_nav->checkedId() >= firstAdvancedId)
        m_nav->button(1)->setChecked(true);
}

} // namespace qiv
