/*
 * Turns the store's list of waiting phones into a few cards laid over the host widget, with a
 * counter button for those that get no card. The store's change signal starts a one-shot timer,
 * the timer runs rebuild(), and rebuild() ranks the requests, reuses or makes cards, drops the
 * rest and ends in reposition(). Deny and Allow on a card call the store and leave the card alone;
 * it goes away in the next rebuild that no longer finds its id among the pending ones.
 */
#include "remote/remoteapprovalbanner.h"

#include "remote/remoteaccessstore.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);
// About one frame at 60 Hz: how long a change of the store waits before the cards follow.
constexpr int kFrameMs = 16;

// Makes the counter and the card buttons alike. With Qt::NoFocus a click leaves the keyboard focus
// where it was, so keys go on reaching the widget that had them.
QToolButton *cardButton(const QString &text, const QString &objectName, const QString &style,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFont(9, 1.0));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(style);
    return button;
}

} // namespace

RemoteApprovalBanner::RemoteApprovalBanner(RemoteAccessStore *store, QWidget *host)
    : QWidget(host)
    , m_store(store)
    , m_host(host)
{
    setObjectName(QStringLiteral("RemoteApprovalBanner"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_more = cardButton(QString(), QStringLiteral("RemoteApprovalMore"),
                        QStringLiteral("QToolButton{color:white;background:rgba(0,0,0,217);"
                                       "border:1px solid rgba(255,255,255,0.2);border-radius:10px;"
                                       "padding:4px 12px;}"),
                        this);
    m_more->setToolTip(tr("Every phone that waits is listed in Preferences › Network."));
    connect(m_more, &QToolButton::clicked, this, &RemoteApprovalBanner::showAllRequested);
    column->addWidget(m_more, 0, Qt::AlignRight);
    m_more->hide();
    // Without a host nothing is filtered, and reposition() returns at once.
    if (m_host)
        m_host->installEventFilter(this);
    // Requests, names and answers can come many times a frame; the cards follow once.
    m_pending = new QTimer(this);
    m_pending->setSingleShot(true);
    m_pending->setInterval(kFrameMs);
    connect(m_pending, &QTimer::timeout, this, &RemoteApprovalBanner::rebuild);
    connect(m_store, &RemoteAccessStore::changed, this, [this] {
        // A running timer is left alone. Starting it again on each change would put the rebuild
        // off for as long as changes keep coming.
        if (!m_pending->isActive())
            m_pending->start();
    });
    // Requests that were waiting before the banner was made get their cards here, as no signal
    // will tell of them.
    rebuild();
}

// Builds one card for a request and hands it back without entering it in m_cards; rebuild() does
// that. The question label stays empty here, because rebuild() sets its text for new and kept
// cards alike.
RemoteApprovalBanner::Card RemoteApprovalBanner::makeCard(const QString &id)
{
    Card made;
    made.id = id;
    auto *card = new QWidget(this);
    made.widget = card;
    // The style sheet below picks the card by this name, which keeps its border and background off
    // the widgets inside it.
    card->setObjectName(QStringLiteral("RemoteApprovalCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedWidth(320);
    // Alpha 140 of 255 is about 55 %. HexArgb keeps it in the text, which comes out as #8cc8102e.
    QColor border = accent;
    border.setAlpha(140);
    card->setStyleSheet(QStringLiteral("#RemoteApprovalCard{background:rgba(0,0,0,217);"
                                       "border:1px solid %1;border-radius:6px;}")
                                .arg(border.name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto *icon = new QLabel(card);
    icon->setPixmap(iconPixmap(QStringLiteral("antenna.radiowaves.left.and.right"), Qt::white, 15));
    icon->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    row->addLayout(text, 1);
    const QString plain = QStringLiteral("background:transparent;border:none;");
    text->addWidget(plainLabel(tr("PHONE REMOTE"), monoFont(9, 1.5),
                               QStringLiteral("color:rgba(255,255,255,0.8);") + plain));
    made.question = plainLabel(QString(), uiFont(12), QStringLiteral("color:white;") + plain);
    made.question->setObjectName(QStringLiteral("RemoteApprovalQuestion"));
    made.question->setWordWrap(true);
    text->addWidget(made.question);
    // The server serves nothing to a phone that is not approved.
    QLabel *hint = plainLabel(tr("Until you answer, it can do nothing."), uiFont(10),
                              QStringLiteral("color:rgba(255,255,255,0.6);") + plain);
    hint->setWordWrap(true);
    text->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addStretch();
    QToolButton *deny = cardButton(
            tr("Deny"), QStringLiteral("RemoteApprovalDeny"),
            QStringLiteral("QToolButton{color:white;background:rgba(255,255,255,0.12);"
                           "border:none;border-radius:10px;padding:4px 12px;}"),
            card);
    // The lambda holds its own copy of the id, since the argument is a reference that need not
    // last until the click.
    connect(deny, &QToolButton::clicked, this, [this, id] { m_store->deny(id); });
    QToolButton *allow = cardButton(
            tr("Allow"), QStringLiteral("RemoteApprovalAllow"),
            QStringLiteral("QToolButton{color:white;background:%1;border:none;"
                           "border-radius:10px;padding:4px 12px;}")
                    .arg(accent.name()),
            card);
    connect(allow, &QToolButton::clicked, this, [this, id] { m_store->approve(id, QString()); });
    buttons->addWidget(deny);
    buttons->addWidget(allow);
    text->addLayout(buttons);
    return made;
}

void RemoteApprovalBanner::rebuild()
{
    // A direct call does the work of a scheduled one, so a waiting timer is dropped.
    m_pending->stop();
    const QList<RemoteDevice> pending = m_store->pending();
    // The newest first: a phone that has just asked is the one the operator is looking at.
    // The store keeps them in the order they first asked, so one that closes and comes back
    // does not come forward; and phones that keep coming back go behind those that wait.
    QList<RemoteDevice> ranked;
    ranked.reserve(pending.size());
    // Two passes, each from the back of the list: first the phones that wait, then those that keep
    // coming back. With A, B, C, D in the order they asked and C churning, ranked becomes D, B, A,
    // C.
    for (const bool churning : {false, true}) {
        for (qsizetype i = pending.size() - 1; i >= 0; --i) {
            if (m_store->isChurning(pending[i].id) == churning)
                ranked.append(pending[i]);
        }
    }
    const qsizetype shown = qMin<qsizetype>(ranked.size(), maxCards);
    // The phone that has waited longest always keeps a card in view: a crowd of newcomers
    // must not push it behind "+N more".
    for (const RemoteDevice &longest : pending) {
        if (m_store->isChurning(longest.id))
            continue;
        const auto at = std::find_if(ranked.begin(), ranked.end(),
                                     [&](const RemoteDevice &d) { return d.id == longest.id; });
        // An index of shown or more means no card. With A to E waiting and A the oldest, ranked is
        // E, D, C, B, A; A moves from index 4 to 2, which gives E, D, A, C, B.
        if (at - ranked.begin() >= shown && shown > 0) {
            // Copied first, because erase() ends the life of the element that the iterator points
            // to.
            const RemoteDevice moved = *at;
            ranked.erase(at);
            ranked.insert(shown - 1, moved);
        }
        break;
    }
    QList<Card> kept;
    for (qsizetype i = 0; i < shown; ++i) {
        const RemoteDevice &request = ranked[i];
        qsizetype at = -1;
        for (qsizetype j = 0; j < m_cards.size(); ++j) {
            if (m_cards[j].id == request.id) {
                at = j;
                break;
            }
        }
        // takeAt() removes the match from m_cards, so what is left there after the loop are the
        // cards without a shown request.
        Card card = at >= 0 ? m_cards.takeAt(at) : makeCard(request.id);
        const QString question = tr("Allow ‘%1’ to control QIV?").arg(remoteDeviceLabel(request));
        if (card.question->text() != question)
            card.question->setText(question);
        kept.append(card);
    }
    // Answered or gone.
    for (const Card &card : std::as_const(m_cards)) {
        // Hidden now, since deleteLater() waits for the event loop and the size measured below
        // must not count them.
        card.widget->hide();
        card.widget->deleteLater();
    }
    m_cards = kept;
    auto *column = static_cast<QBoxLayout *>(layout());
    // The cards take the indexes from 0 up in ranked order, which leaves the counter button last
    // in the column.
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        column->removeWidget(m_cards[i].widget);
        column->insertWidget(int(i), m_cards[i].widget);
        // Shown now, so that the size below counts it.
        m_cards[i].widget->show();
    }
    const qsizetype more = pending.size() - shown;
    m_more->setText(tr("+%1 more").arg(more));
    m_more->setVisible(more > 0);
    setVisible(!pending.isEmpty());
    reposition();
}

// Needs the cards to be final: activate() applies pending layout changes, so that adjustSize()
// works with the new size hint and the move below with the new size.
void RemoteApprovalBanner::reposition()
{
    if (!m_host)
        return;
    if (QLayout *column = layout())
        column->activate();
    adjustSize();
    // Positions are in the host's coordinates. A host of 1280 by 720 and a banner of 320 by 100
    // give x = 936 and y = 588.
    move(m_host->width() - width() - rightMargin, m_host->height() - height() - bottomMargin);
    raise();
}

bool RemoteApprovalBanner::eventFilter(QObject *watched, QEvent *event)
{
    // The host has its new size by the time this event arrives. The event is not consumed here, so
    // the host still handles it.
    if (watched == m_host && event->type() == QEvent::Resize)
        reposition();
    return QWidget::eventFilter(watched, event);
}

} // namespace qiv
