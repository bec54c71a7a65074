/*
 * Builds one checkable card for each entry of allUsageModes() and hands the picked mode on when
 * Continue is pressed. The integer value of the mode ties the parts together: it selects the
 * description and icon, and it is the card's id in the exclusive button group. The constructor
 * lays the cards out without icons or ticks; refreshModeCards adds those, once at the end of
 * construction and again whenever a card is toggled.
 */
#include "editors/usagemodepickerdialog.h"

#include "render/renderfonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/usagemode.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

// The checked badge in refreshModeCards spells this same colour in decimal, rgba(200,16,46,...),
// so a change here has to be repeated there.
const QColor kAccent(0xC8, 0x10, 0x2E);

// The strings go through the dialog's tr() because a free function has no translation context of
// its own. They are looked up at each call, so they follow the translator installed at that
// moment.
QString modeDescription(int mode)
{
    switch (mode) {
    case 0:
        return UsageModePickerDialog::tr("Services, worship songs and Bible readings. QIV follows "
                                         "the songs and the preacher.");
    case 1:
        return UsageModePickerDialog::tr("Conferences, talks and awards. Speaker decks, guest "
                                         "lower thirds and live captions.");
    case 2:
        return UsageModePickerDialog::tr("Lessons and lectures. Your slides follow you as you "
                                         "teach, with notes for you alone.");
    case 3:
        return UsageModePickerDialog::tr("Plays and shows. Surtitles and cues that follow the "
                                         "actors.");
    case 4:
        return UsageModePickerDialog::tr("Streams, podcasts and live shows. A host teleprompter, "
                                         "captions on the stream and stream health.");
    default:
        return QString();
    }
}

} // namespace

// The cases must stay in step with modeDescription and the values of UsageMode, since all three
// are joined by the number alone.
QString UsageModePickerDialog::modeIcon(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("music.note.list");
    case 1: return QStringLiteral("person.2.wave.2");
    case 2: return QStringLiteral("graduationcap");
    case 3: return QStringLiteral("theatermasks");
    case 4: return QStringLiteral("dot.radiowaves.left.and.right");
    default: return QString();
    }
}

UsageModePickerDialog::UsageModePickerDialog(bool existingShow, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("What will you use QIV for?"));
    setFixedWidth(560);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(16);

    auto *heading = new QLabel(tr("What will you use QIV for?"), this);
    heading->setFont(uiFontSemibold(22));
    heading->setStyleSheet(QStringLiteral("color:white;"));
    main->addWidget(heading);
    main->addWidget(toolsDialogLabel(
            existingShow ? tr("QIV now runs events, lessons, theatre and broadcasts too. You're "
                              "set up for church; nothing changes unless you pick something else.")
                         : tr("QIV sets its words, its starting layout and how it listens to suit "
                              "what you do. You can change this any time."),
            13, QColor(255, 255, 255, 191), true));

    auto *cards = new QVBoxLayout;
    cards->setSpacing(8);
    m_cards = new QButtonGroup(this);
    m_cards->setExclusive(true);
    // With an existing show the current mode starts checked, so pressing Continue straight away
    // keeps it. Otherwise mode 0 is offered first.
    const int preselected = existingShow ? int(currentUsageMode()) : 0;
    for (UsageMode mode : allUsageModes()) {
        const int id = int(mode);
        auto *card = new QPushButton(this);
        card->setObjectName(QStringLiteral("ModeCard"));
        card->setProperty("mode", usageModeKey(mode));
        card->setCursor(Qt::PointingHandCursor);
        card->setCheckable(true);
        card->setStyleSheet(
                QStringLiteral("QPushButton#ModeCard{background:rgba(255,255,255,0.03);"
                               "border:1px solid rgba(255,255,255,0.08);border-radius:10px;"
                               "padding:12px;text-align:left;}QPushButton#ModeCard:checked{"
                               "background:rgba(255,255,255,0.07);border:1px solid %1;}")
                        .arg(kAccent.name()));
        // A push button works out its size hint from its own text and icon, not from a layout
        // placed on it, which is why the height is set by hand further down.
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(14);
        auto *badge = new QLabel(card);
        badge->setObjectName(QStringLiteral("ModeIcon"));
        badge->setFixedSize(36, 36);
        badge->setAlignment(Qt::AlignCenter);
        row->addWidget(badge, 0, Qt::AlignTop);
        auto *text = new QVBoxLayout;
        text->setSpacing(2);
        auto *name = new QLabel(ModeVocabulary::modeName(mode), card);
        QFont nameFont(QStringLiteral("Geist"));
        nameFont.setPixelSize(14);
        nameFont.setWeight(QFont::DemiBold);
        nameFont.setStyleHint(QFont::SansSerif);
        name->setFont(nameFont);
        name->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        text->addWidget(name);
        QLabel *description
                = toolsDialogLabel(modeDescription(id), 12, QColor(255, 255, 255, 166), true);
        description->setParent(card);
        // Appending keeps whatever style the helper already gave the label; setting a new sheet
        // would replace it.
        description->setStyleSheet(description->styleSheet()
                                   + QStringLiteral("background:transparent;"));
        // This fits the card: 512 wide, less 24 for margins, 36 for the badge, 28 for two gaps and
        // 18 for the tick, leaves 406.
        description->setMinimumWidth(382);
        text->addWidget(description);
        row->addLayout(text, 1);
        auto *tick = new QLabel(card);
        tick->setObjectName(QStringLiteral("ModeTick"));
        tick->setStyleSheet(QStringLiteral("background:transparent;"));
        row->addWidget(tick, 0, Qt::AlignVCenter);
        // Mouse events pass through the labels to the card, so its whole surface acts as one
        // button.
        for (QWidget *child : {static_cast<QWidget *>(badge), static_cast<QWidget *>(name),
                               static_cast<QWidget *>(description), static_cast<QWidget *>(tick)})
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // 512 is the dialog width of 560 less the two 24 margins. Wrapped descriptions make the
        // height depend on the width, so it is measured at that width, with 64 as the least
        // height. Changing the dialog width or margins means changing this number too.
        card->setMinimumHeight(std::max(64, row->hasHeightForWidth()
                                                    ? row->totalHeightForWidth(512)
                                                    : row->sizeHint().height()));
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        card->setChecked(id == preselected);
        m_cards->addButton(card, id);
        cards->addWidget(card);
    }
    main->addLayout(cards);

    auto *footer = new QHBoxLayout;
    footer->addWidget(toolsDialogLabel(tr("Saved with this show. Change it any time from File → "
                                          "Use QIV for."),
                                       11, QColor(255, 255, 255, 128), true),
                      1);
    QPushButton *go = primaryButton(tr("Continue"));
    go->setParent(this);
    // Enter presses Continue while no other push button has the focus.
    go->setDefault(true);
    footer->addWidget(go);
    main->addLayout(footer);

    // The initial check was made before the signal below was connected, so the first painting has
    // to be asked for.
    refreshModeCards();
    // One click toggles two cards, the new one on and the old one off, so this runs twice. That
    // does no harm, because each run repaints from the cards' present state.
    connect(m_cards, &QButtonGroup::idToggled, this, [this] { refreshModeCards(); });
    connect(go, &QPushButton::clicked, this, [this] {
        // checkedId() is -1 with no card checked, so the cast relies on one having been
        // preselected; an exclusive group does not let a click uncheck the current card. The
        // choice is made before accept(), so it is in place when the dialog finishes.
        UsageModeChoice::instance().choose(static_cast<UsageMode>(m_cards->checkedId()));
        accept();
    });
}

void UsageModePickerDialog::refreshModeCards()
{
    for (QAbstractButton *card : m_cards->buttons()) {
        const bool checked = card->isChecked();
        const int id = m_cards->id(card);
        // The labels are found by object name, so these names must match those set in the
        // constructor.
        if (auto *badge = card->findChild<QLabel *>(QStringLiteral("ModeIcon"))) {
            badge->setPixmap(iconPixmap(modeIcon(id),
                                        checked ? kAccent : QColor(255, 255, 255, 179), 17));
            // A radius of 18 is half the badge's fixed 36, which makes it a circle.
            badge->setStyleSheet(QStringLiteral("background:%1;border-radius:18px;")
                                         .arg(checked ? QStringLiteral("rgba(200,16,46,0.16)")
                                                      : QStringLiteral("rgba(255,255,255,0.06)")));
        }
        // Both pictures are asked for at size 18, so the text beside them keeps its width when the
        // selection moves.
        if (auto *tick = card->findChild<QLabel *>(QStringLiteral("ModeTick")))
            tick->setPixmap(checked ? iconPixmap(QStringLiteral("checkmark.circle.fill"), kAccent, 18)
                                    : iconPixmap(QStringLiteral("circle"),
                                                 QColor(255, 255, 255, 77), 18));
    }
}

} // namespace qiv
