/*
 * Lets an operator type a message, choose where it goes and push it to the screens through the
 * engine, while a shelf of earlier messages is kept in QSettings. The checked route button drives
 * both the label of the push button and the route number sent to the engine. Edits and route
 * changes run through updatePushButton, which blocks pushing blank text. The stored list keeps the
 * messages with their line breaks, and the shelf shows one-line versions that a click turns back
 * into editor text. The button, header and recents helpers are free functions declared in the
 * header for use outside the dialog.
 */
#include "editors/quickscreensdialog.h"

#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);
const QString kRecentsKey = QStringLiteral("quickScreens/recents");
// Used in both directions: quickScreenRecentRow puts it in place of line breaks, and a click on a
// row turns it back into them.
const QString kRowSeparator = QStringLiteral(" \u00b7 ");
constexpr int kMaxRecents = 12;

QPushButton *sheetButton(const QString &text, const QString &style)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

QPushButton *flatButton(const QString &text, const QString &style)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

// The returned layout already belongs to main, so callers only fill it. The stretch decides who
// takes spare height: the shelf passes 1 and grows, the compose area keeps the default 0.
QVBoxLayout *section(QVBoxLayout *main, int spacing, int stretch = 0)
{
    auto *box = new QVBoxLayout;
    box->setContentsMargins(16, 12, 16, 12);
    box->setSpacing(spacing);
    main->addLayout(box, stretch);
    return box;
}

} // namespace

QPushButton *secondaryButton(const QString &text)
{
    return sheetButton(text, QStringLiteral("QPushButton{background:transparent;color:white;border:1px "
                                            "solid %1;border-radius:6px;padding:6px 14px;}")
                                     .arg(QStringLiteral("#2a2a2a")));
}

QPushButton *accentButton(const QString &text)
{
    return sheetButton(text, QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                            "border-radius:6px;padding:6px 14px;}")
                                     .arg(kAccent.name()));
}

// The returned layout has no parent yet; the caller must add it to the dialog's layout, which also
// gives the label and the button their parent.
QHBoxLayout *sheetHeader(QDialog *dialog, const QString &iconName, int iconSize,
                         const QString &title)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    header->setSpacing(6);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(iconName, kAccent, iconSize));
    header->addWidget(glyph);
    header->addWidget(monoLabel(title, 11, 2, QColor(255, 255, 255, 178)));
    header->addStretch();
    QPushButton *close = flatButton(
            QuickScreensDialog::tr("Close"),
            QStringLiteral("color:rgba(255,255,255,178);border:none;background:transparent;"));
    close->setObjectName(QStringLiteral("sheetClose"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    header->addWidget(close);
    return header;
}

// A missing key gives an invalid variant and so an empty list. An empty string also gives an empty
// list, not a list with one blank row.
QStringList quickScreenRecents()
{
    const QVariant value = QSettings().value(kRecentsKey);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    return value.toStringList();
}

QString quickScreenRecentRow(const QString &message)
{
    QString row = message;
    // Windows line breaks go first so that each becomes a single separator: "a\r\nb" ends as "a ·
    // b". Replacing only "\n" would leave a stray "\r" in the row.
    row.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    row.replace(QLatin1Char('\n'), kRowSeparator);
    return row;
}

// Builds the sheet from top to bottom, then connects the signals, and last fills the shelf and
// sets the push button, since those two steps need every widget to exist.
QuickScreensDialog::QuickScreensDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent), m_engine(engine)
{
    setWindowTitle(tr("Quick Screen"));
    setMinimumSize(520, 480);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    QHBoxLayout *header = sheetHeader(this, QStringLiteral("text.bubble"), 13, tr("QUICK SCREEN"));
    main->addLayout(header);
    main->addWidget(hairline(true));

    // Compose.
    QVBoxLayout *compose = section(main, 8);
    compose->addWidget(monoLabel(tr("Text to push"), 9, 1.5, QColor(255, 255, 255, 140)));
    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("quickScreenText"));
    m_editor->setFixedHeight(80);
    m_editor->setFont(uiFont(14));
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:white;border:1px "
                                           "solid %2;border-radius:4px;}")
                                    .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a")));
    compose->addWidget(m_editor);
    auto *routeRow = new QHBoxLayout;
    routeRow->setSpacing(8);
    routeRow->addWidget(monoLabel(tr("Route"), 9, 1.5, QColor(255, 255, 255, 140)));
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(0);
    // The ids given below (0 audience, 1 stage, 2 all) are what target and updatePushButton switch
    // on, so the three places must change together.
    m_route = new QButtonGroup(this);
    m_route->setExclusive(true);
    const QString routes[] = {tr("Audience"), tr("Stage"), tr("All")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(routes[i]);
        button->setCheckable(true);
        // The first button is checked before its signal is connected. m_push is not created until
        // the footer, and updatePushButton would use it while still null.
        button->setChecked(i == 0);
        m_route->addButton(button, i);
        pillRow->addWidget(button);
        connect(button, &QToolButton::toggled, this, &QuickScreensDialog::updatePushButton);
    }
    routeRow->addWidget(pill);
    routeRow->addStretch();
    compose->addLayout(routeRow);
    main->addWidget(hairline(true));

    // Recent shelf.
    QVBoxLayout *recent = section(main, 6, 1);
    auto *recentRow = new QHBoxLayout;
    recentRow->addWidget(monoLabel(tr("RECENT"), 9, 1.5, QColor(255, 255, 255, 140)));
    recentRow->addStretch();
    m_clearShelf = flatButton(
            tr("Clear"),
            QStringLiteral("color:rgba(255,255,255,115);border:none;background:transparent;"));
    m_clearShelf->setObjectName(QStringLiteral("quickScreenClearShelf"));
    QFont clearFont = monoFont(9);
    if (!isRightToLeftUiLanguage())
        clearFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    m_clearShelf->setFont(clearFont);
    recentRow->addWidget(m_clearShelf);
    recent->addLayout(recentRow);
    m_emptyHint = uiLabel(tr("Type a message above to start a recent shelf."), 11,
                          QColor(255, 255, 255, 102), false);
    m_emptyHint->setObjectName(QStringLiteral("quickScreenEmptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    recent->addWidget(m_emptyHint);
    m_recents = new QListWidget;
    m_recents->setObjectName(QStringLiteral("quickScreenRecents"));
    m_recents->setFrameShape(QFrame::NoFrame);
    m_recents->setStyleSheet(QStringLiteral("QListWidget{background:transparent;color:rgba(255,255,"
                                            "255,217);} QListWidget::item{padding:5px 8px;}"));
    recent->addWidget(m_recents, 1);
    main->addWidget(hairline(true));

    // Footer.
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    QPushButton *clearScreen = secondaryButton(tr("Clear screen"));
    clearScreen->setObjectName(QStringLiteral("quickScreenClearScreen"));
    footer->addWidget(clearScreen);
    footer->addStretch();
    m_push = accentButton(tr("Push to audience"));
    m_push->setObjectName(QStringLiteral("quickScreenPush"));
    footer->addWidget(m_push);
    main->addLayout(footer);

    // Return and the keypad's Enter are different keys to Qt, so each gets its own shortcut. Plain
    // Return stays free for line breaks in the editor.
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                    QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setObjectName(QStringLiteral("QuickScreenPushShortcut"));
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // Going through the button puts the shortcut under the same rule as a mouse click:
            // blank text can't be pushed.
            if (m_push->isEnabled())
                m_push->click();
        });
    }

    connect(m_editor, &QPlainTextEdit::textChanged, this, &QuickScreensDialog::updatePushButton);
    connect(m_push, &QPushButton::clicked, this, &QuickScreensDialog::push);
    // Takes the message down and closes the sheet; the typed text is dropped and the shelf stays
    // as it was.
    connect(clearScreen, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->dismissQuickScreen();
        reject();
    });
    connect(m_clearShelf, &QPushButton::clicked, this, [this] {
        QSettings().remove(kRecentsKey);
        fillShelf({});
    });
    // Only loads the message for editing or another push, nothing is sent yet. Setting the text
    // fires textChanged, which enables the push button, and it replaces whatever was in the
    // editor.
    connect(m_recents, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        QString text = item->text();
        text.replace(kRowSeparator, QStringLiteral("\n"));
        m_editor->setPlainText(text);
    });

    fillShelf(quickScreenRecents());
    updatePushButton();
}

// Translates the button id into the number cast to MessageRoute in push. The two count in opposite
// directions: audience is 0 here and 2 there, stage is 1 in both, and all is 2 here and 0 there.
// With no button checked the id is -1, which falls to the audience route.
int QuickScreensDialog::target() const
{
    switch (m_route->checkedId()) {
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        return 2;
    }
}

// Runs on each edit and each route change. A route change calls it twice, once for the button
// released and once for the one pressed, which does no harm as it only derives the label and state
// anew.
void QuickScreensDialog::updatePushButton()
{
    switch (m_route->checkedId()) {
    case 1:
        m_push->setText(tr("Push to stage"));
        break;
    case 2:
        m_push->setText(tr("Push to all screens"));
        break;
    default:
        m_push->setText(tr("Push to audience"));
        break;
    }
    // Uses the same trimmed test as push, so text made only of spaces or line breaks leaves the
    // button disabled.
    m_push->setEnabled(!m_editor->toPlainText().trimmed().isEmpty());
}

// Shows the given list without reading or writing the settings; callers keep the two in step.
// Either the list with its Clear button is visible or the hint is, never both.
void QuickScreensDialog::fillShelf(const QStringList &recents)
{
    m_recents->clear();
    for (const QString &message : recents)
        m_recents->addItem(quickScreenRecentRow(message));
    const bool empty = recents.isEmpty();
    m_recents->setVisible(!empty);
    m_clearShelf->setVisible(!empty);
    m_emptyHint->setVisible(empty);
}

// Sends the trimmed text, records it on the shelf and closes the sheet.
void QuickScreensDialog::push()
{
    const QString text = m_editor->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    // Without an engine nothing is shown, but the message is still recorded and the sheet still
    // closes.
    if (m_engine)
        m_engine->showQuickScreen(text, MessageRoute(target()));
    QStringList recents = quickScreenRecents();
    // Removing before prepending moves a repeated message to the front instead of listing it
    // twice. The match is exact, so a difference in case or inner spacing makes a new entry.
    recents.removeAll(text);
    recents.prepend(text);
    // With 12 stored messages a new one makes 13, and the oldest, at the end, is dropped. A loop
    // also shortens a stored list that is longer by more than one.
    while (recents.size() > kMaxRecents)
        recents.removeLast();
    QSettings().setValue(kRecentsKey, recents);
    accept();
}

} // namespace qiv
