// The MESSAGES page: a quick-screen message on a route, its named presets and the recently
// shown messages (both in the settings), and the live banner while one is up.

#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

using namespace panelstyle;

namespace {

// Lets the operator put a short text on the outputs, and keeps named presets and recently shown
// texts for reuse. A text comes from the entry field, a preset chip or a recent row; it goes to
// the engine with the selected route, is noted among the recents, and the list is then rebuilt.
// Both lists live in QSettings and are read again at each rebuild, so a change is written first
// and refreshMessages called after it. While a message is up, the list gives way to a banner.
// Presets are stored as one string each, with a tab between name and message.
const QString presetsKey = QStringLiteral("quickScreens/presets");
const QString recentsKey = QStringLiteral("quickScreens/recents");
constexpr int keptRecents = 10;
// Fewer are shown than kept, so deleting a visible row lets the sixth stored text move up into
// view.
constexpr int shownRecents = 5;

QString redButtonStyle()
{
    return QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;"
                          "padding:4px 12px;}")
            .arg(QStringLiteral("#c8102e"));
}

// Puts the text at the front and drops its earlier copy, so a repeated message moves up instead of
// appearing twice: A, B, C becomes B, A, C when B is shown again.
void noteRecent(const QString &text)
{
    QSettings settings;
    QStringList recents = settings.value(recentsKey).toStringList();
    recents.removeAll(text);
    recents.prepend(text);
    // A loop rather than a single removal, so that a stored list of any length is cut down to the
    // limit.
    while (recents.size() > keptRecents)
        recents.removeLast();
    settings.setValue(recentsKey, recents);
}

// Removes every entry equal to value from the string list stored under key.
void removeFromList(const QString &key, const QString &value)
{
    QSettings settings;
    QStringList list = settings.value(key).toStringList();
    list.removeAll(value);
    settings.setValue(key, list);
}

} // namespace

QWidget *OutputPanel::buildMessagesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->addWidget(pageHeading(tr("MESSAGES")));
    header->addStretch();
    m_quickClearButton = new QToolButton;
    m_quickClearButton->setObjectName(QStringLiteral("QuickScreenClear"));
    m_quickClearButton->setText(tr("CLEAR"));
    m_quickClearButton->setCursor(Qt::PointingHandCursor);
    m_quickClearButton->setFont(monoFont(9, 1));
    m_quickClearButton->setStyleSheet(QStringLiteral("QToolButton{color:white;background:%1;"
                                                     "border:none;border-radius:9px;padding:2px "
                                                     "6px;}")
                                              .arg(QStringLiteral("#f59e0b")));
    // The click goes straight to the engine. Whether the button shows at all is decided in
    // refreshMessages.
    connect(m_quickClearButton, &QToolButton::clicked, m_engine,
            &RevozoruvEngine::dismissQuickScreen);
    header->addWidget(m_quickClearButton);
    layout->addLayout(header);

    auto *routeRow = new QHBoxLayout;
    routeRow->setSpacing(6);
    routeRow->addWidget(monoLabel(tr("ROUTE"), 9, 1.5, white(128), false));
    // Set before the chips are made, because the same value is handed to addRouteChips as its
    // argument.
    m_quickScreenRoute = 1;
    QButtonGroup *routes
            = addRouteChips(routeRow, this, m_quickScreenRoute,
                            {tr("Broadcast to every output (audience + stage)"),
                             tr("Stage display only — operator → speaker channel"),
                             tr("Audience only — ticker/announcement on the projector")});
    // QButtonGroup gives negative ids to buttons added without one; the clamp to 0 keeps a
    // negative number out of the MessageRoute cast made when a message is sent.
    connect(routes, &QButtonGroup::idClicked, this,
            [this](int id) { m_quickScreenRoute = std::max(id, 0); });
    routeRow->addStretch();
    layout->addLayout(routeRow);

    auto *entry = new QHBoxLayout;
    entry->setSpacing(6);
    m_messageField = new QLineEdit;
    m_messageField->setObjectName(QStringLiteral("QuickScreenMessage"));
    m_messageField->setPlaceholderText(tr("Type a quick screen message…"));
    m_messageField->setFont(uiFont(12));
    // Return in the field and the SHOW button share one slot, so both trim, note and clear in the
    // same way.
    connect(m_messageField, &QLineEdit::returnPressed, this, &OutputPanel::sendQuickScreen);
    entry->addWidget(m_messageField, 1);
    auto *show = new QPushButton(tr("SHOW"));
    show->setObjectName(QStringLiteral("QuickScreenShow"));
    show->setCursor(Qt::PointingHandCursor);
    show->setStyleSheet(redButtonStyle());
    connect(show, &QPushButton::clicked, this, &OutputPanel::sendQuickScreen);
    entry->addWidget(show);
    QToolButton *bookmark = iconButton(QStringLiteral("bookmark"), white(178), 13,
                                       tr("Save current message as a preset"));
    bookmark->setObjectName(QStringLiteral("QuickScreenBookmark"));
    entry->addWidget(bookmark);
    layout->addLayout(entry);

    m_presetNameRow = new QWidget;
    clearGround(m_presetNameRow);
    auto *nameRow = new QHBoxLayout(m_presetNameRow);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(6);
    m_presetNameField = new QLineEdit;
    m_presetNameField->setObjectName(QStringLiteral("PresetName"));
    m_presetNameField->setPlaceholderText(tr("Preset name"));
    m_presetNameField->setFont(uiFont(11));
    nameRow->addWidget(m_presetNameField, 1);
    auto *save = new QPushButton(tr("Save"));
    save->setObjectName(QStringLiteral("PresetSave"));
    save->setCursor(Qt::PointingHandCursor);
    save->setStyleSheet(redButtonStyle());
    connect(save, &QPushButton::clicked, this, &OutputPanel::savePreset);
    nameRow->addWidget(save);
    m_presetNameRow->hide();
    layout->addWidget(m_presetNameRow);
    connect(bookmark, &QToolButton::clicked, this, [this] {
        // isHidden() asks about this row's own flag. isVisible() would also be false whenever a
        // parent is hidden, and the toggle would then go the wrong way.
        m_presetNameRow->setVisible(m_presetNameRow->isHidden());
        // Suggests the first 30 characters of the message as the name; a shorter message is taken
        // whole.
        m_presetNameField->setText(m_messageField->text().left(30));
    });

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("MessageList"));
    clearGround(list);
    m_messageList = new QVBoxLayout(list);
    m_messageList->setContentsMargins(0, 0, 0, 0);
    m_messageList->setSpacing(8);
    layout->addWidget(list);
    layout->addStretch();

    // Has to follow the creation of m_messageList and m_quickClearButton, as it fills the one and
    // shows or hides the other.
    refreshMessages();
    return page;
}

// Sends what is typed. ensureInspectorPage comes before the first use of m_messageField, which is
// created only in buildMessagesPage. Blank input changes nothing and stays in the field.
void OutputPanel::sendQuickScreen()
{
    ensureInspectorPage(1);
    const QString text = m_messageField->text().trimmed();
    if (text.isEmpty())
        return;
    // Shown first and the list refreshed last, so that the refresh already sees the new state of
    // the quick screen.
    m_engine->showQuickScreen(text, MessageRoute(m_quickScreenRoute));
    noteRecent(text);
    m_messageField->clear();
    refreshMessages();
}

// Shows a stored text again, for preset chips and recent rows. It uses the route selected now,
// since neither list stores the route a message was sent on, and it leaves the entry field alone,
// so a half-typed message survives.
void OutputPanel::showQuickScreenText(const QString &text)
{
    m_engine->showQuickScreen(text, MessageRoute(m_quickScreenRoute));
    // The engine ignores a blank text; so does the list of recents.
    if (!text.trimmed().isEmpty())
        noteRecent(text);
    refreshMessages();
}

// Stores the typed message under the typed name. Both are needed; if either is blank the row stays
// open with its contents. The message field is not cleared afterwards, so the same text can still
// be sent with SHOW.
void OutputPanel::savePreset()
{
    ensureInspectorPage(1);
    const QString name = m_presetNameField->text().trimmed();
    const QString message = m_messageField->text().trimmed();
    if (name.isEmpty() || message.isEmpty())
        return;
    QSettings settings;
    QStringList presets = settings.value(presetsKey).toStringList();
    // The name comes first and the tab ends it; refreshMessages splits at the first tab. Entries
    // are appended without a check for an equal name, so two presets may share one.
    presets.append(name + QLatin1Char('\t') + message);
    settings.setValue(presetsKey, presets);
    m_presetNameField->clear();
    m_presetNameRow->hide();
    refreshMessages();
}

// Takes the whole stored string, not just the name, so of two presets with one name and different
// messages only the chosen one goes. Identical entries go together.
void OutputPanel::deletePreset(const QString &entry)
{
    removeFromList(presetsKey, entry);
    refreshMessages();
}

// Matches on the full text, which noteRecent keeps unique in the list.
void OutputPanel::deleteRecent(const QString &text)
{
    removeFromList(recentsKey, text);
    refreshMessages();
}

// Rebuilds the list from the overlay model and the settings. The result is either the live banner
// alone, or the presets followed by the recents, each section left out when it has no entries.
void OutputPanel::refreshMessages()
{
    // This check covers m_quickClearButton too, because buildMessagesPage creates the button
    // before the layout.
    if (!m_messageList)
        return;
    const bool up = m_overlays.quickScreenActive();
    m_quickClearButton->setVisible(up);
    clearLayout(m_messageList);
    if (up) {
        auto *banner = new QWidget;
        banner->setObjectName(QStringLiteral("QuickScreenLiveBanner"));
        // Lets a plain QWidget draw the border and rounded corners of its style sheet. The
        // selector by object name keeps that box off the labels inside.
        banner->setAttribute(Qt::WA_StyledBackground);
        banner->setStyleSheet(QStringLiteral("#QuickScreenLiveBanner{background:rgba(87,199,115,"
                                             "0.15);border:1px solid rgba(87,199,115,0.45);"
                                             "border-radius:4px;}"));
        auto *row = new QHBoxLayout(banner);
        row->setContentsMargins(8, 5, 8, 5);
        row->setSpacing(6);
        auto *dot = new QLabel(QStringLiteral("●"));
        dot->setStyleSheet(
                QStringLiteral("color:%1;font-size:8px;").arg(QStringLiteral("#22c55e")));
        row->addWidget(dot);
        row->addWidget(monoLabel(tr("Quick Screen is live"), 11, 0, white(217), false));
        row->addStretch();
        m_messageList->addWidget(banner);
        // Presets and recents are not offered while a message is up; they return with the first
        // refresh after it has gone.
        return;
    }

    const QSettings settings;
    const QStringList presets = settings.value(presetsKey).toStringList();
    if (!presets.isEmpty()) {
        m_messageList->addWidget(monoLabel(tr("PRESETS"), 9, 1.5, white(128), false));
        auto *chips = new QWidget;
        clearGround(chips);
        auto *chipRow = new QHBoxLayout(chips);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(4);
        chipRow->setAlignment(Qt::AlignLeft);
        for (const QString &entry : presets) {
            // For "Doors<tab>Open at 7" the tab is at 5, so the name is left(5), "Doors", and the
            // message is mid(6), "Open at 7". An entry without a tab becomes a name with an empty
            // message. Later tabs stay in the message.
            const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
            const QString name = tab < 0 ? entry : entry.left(tab);
            const QString message = tab < 0 ? QString() : entry.mid(tab + 1);
            auto *chip = new QWidget;
            chip->setObjectName(QStringLiteral("PresetChip"));
            chip->setAttribute(Qt::WA_StyledBackground);
            // The border colour carries its alpha into the style sheet: 115 is 73 in hex, giving
            // #73c8102e.
            chip->setStyleSheet(QStringLiteral("#PresetChip{background:%1;border:1px solid %2;"
                                               "border-radius:10px;}")
                                        .arg(QStringLiteral("#1a1a1a"),
                                             QColor(200, 16, 46, 115).name(QColor::HexArgb)));
            auto *chipLayout = new QHBoxLayout(chip);
            chipLayout->setContentsMargins(10, 3, 5, 3);
            chipLayout->setSpacing(3);
            auto *nameButton = new QToolButton;
            nameButton->setObjectName(QStringLiteral("PresetChipName"));
            nameButton->setText(menuText(name));
            nameButton->setFont(uiFont(11));
            nameButton->setCursor(Qt::PointingHandCursor);
            nameButton->setStyleSheet(
                    QStringLiteral("QToolButton{color:white;background:transparent;border:none;}"));
            // The message is captured by value, as it is a local of this loop pass and the click
            // comes later.
            connect(nameButton, &QToolButton::clicked, this,
                    [this, message] { showQuickScreenText(message); });
            chipLayout->addWidget(nameButton);
            QToolButton *remove
                    = iconButton(QStringLiteral("xmark"), white(110), 10, tr("Delete preset"));
            // Captures the undivided entry, since deletion compares whole strings and name and
            // message alone would not match.
            connect(remove, &QToolButton::clicked, this, [this, entry] { deletePreset(entry); });
            chipLayout->addWidget(remove);
            chipRow->addWidget(chip);
        }
        chipRow->addStretch();
        m_messageList->addWidget(chips);
    }

    const QStringList recents = settings.value(recentsKey).toStringList();
    // With nothing recent, the heading and CLEAR ALL are left out as well.
    if (recents.isEmpty())
        return;
    auto *recentHeader = new QHBoxLayout;
    recentHeader->addWidget(monoLabel(tr("RECENT"), 9, 1.5, white(128), false));
    recentHeader->addStretch();
    auto *clearAll = new QToolButton;
    clearAll->setObjectName(QStringLiteral("RecentClearAll"));
    clearAll->setText(tr("CLEAR ALL"));
    clearAll->setFont(monoFont(9, 1));
    clearAll->setCursor(Qt::PointingHandCursor);
    clearAll->setStyleSheet(QStringLiteral("QToolButton{color:rgba(255,255,255,115);background:"
                                           "transparent;border:none;}"));
    connect(clearAll, &QToolButton::clicked, this, [this] {
        // Removes the key itself, including the texts beyond the visible five. Presets have their
        // own key and stay. A missing key reads back as an empty list.
        QSettings().remove(recentsKey);
        refreshMessages();
    });
    recentHeader->addWidget(clearAll);
    m_messageList->addLayout(recentHeader);
    // mid() copes with a list shorter than five and returns what there is.
    for (const QString &text : recents.mid(0, shownRecents)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("RecentMessage"));
        button->setText(menuText(text));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFont(uiFont(11));
        button->setCursor(Qt::PointingHandCursor);
        // The text button takes the spare width, which lines the delete buttons up at the right
        // edge.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral(
                "QToolButton{color:rgba(255,255,255,191);background:rgba(26,26,26,0.4);border:"
                "none;border-radius:3px;padding:2px 6px;text-align:left;}"));
        // Sends the stored text, not the button's label, which has been through menuText. Showing
        // it also moves it to the front of the recents.
        connect(button, &QToolButton::clicked, this, [this, text] { showQuickScreenText(text); });
        row->addWidget(button, 1);
        QToolButton *remove = iconButton(QStringLiteral("xmark"), white(102), 11, QString());
        connect(remove, &QToolButton::clicked, this, [this, text] { deleteRecent(text); });
        row->addWidget(remove);
        m_messageList->addLayout(row);
    }
}

} // namespace qiv
