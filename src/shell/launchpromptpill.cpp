/*
 * Holds start-up sheets in a priority queue and offers the next one as a clickable pill. Each
 * timer tick asks the queue for a due sheet, passing in whether something is live and whether a
 * modal window or typing stands in the way; a click takes the first sheet without waiting. An
 * application-wide event filter feeds keys, clicks and wheel turns to the queue as operator input.
 * refresh ties the timer, the filter and the pill's visibility to the queue, so it has to run
 * after the queue changes.
 */
#include "shell/launchpromptpill.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace qiv {

void LaunchPromptQueue::add(LaunchPrompt kind, int priority, qint64 notBefore)
{
    // A kind already waiting keeps its first priority and time; the second request is dropped.
    if (std::any_of(m_entries.begin(), m_entries.end(),
                    [kind](const Entry &e) { return e.kind == kind; }))
        return;
    m_entries.append({kind, priority, notBefore});
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.priority < b.priority; });
}

std::optional<LaunchPrompt> LaunchPromptQueue::takeDue(qint64 now, const LaunchLiveness &liveness,
                                                       bool modalOpen)
{
    // Being live only switches tracking off. The quiet period then starts at the first call that
    // finds nothing live, not at the last live one.
    if (liveness.onAir || liveness.listening || liveness.showingLive) {
        m_quietTracking = false;
        return std::nullopt;
    }
    if (!m_quietTracking) {
        m_quietSince = now;
        m_quietTracking = true;
    }
    // With quiet since 5000, nothing is handed out before 15000. A modal window blocks without
    // moving m_quietSince, so a sheet may follow on the first tick after it closes.
    if (modalOpen || now - m_quietSince < quietNeeded)
        return std::nullopt;
    // Entries are in priority order, but one that is not due does not block those behind it: at
    // 12000, an entry held until 20000 is passed over for a later one held until 0.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).notBefore <= now)
            return m_entries.takeAt(i).kind;
    }
    return std::nullopt;
}

void LaunchPromptQueue::noteInput(qint64 now)
{
    m_quietSince = now;
    m_quietTracking = true;
}

std::optional<LaunchPrompt> LaunchPromptQueue::takeFirst()
{
    // Ignores both notBefore and the quiet period, which is what lets a click open a sheet early.
    if (m_entries.isEmpty())
        return std::nullopt;
    return m_entries.takeFirst().kind;
}

QList<LaunchPrompt> LaunchPromptQueue::kinds() const
{
    QList<LaunchPrompt> kinds;
    for (const Entry &e : m_entries)
        kinds.append(e.kind);
    return kinds;
}

LaunchPromptPill::LaunchPromptPill(Liveness liveness, ModalOpen modalOpen, Opener open,
                                   QWidget *parent)
    : QToolButton(parent)
    , m_liveness(std::move(liveness))
    , m_modalOpen(std::move(modalOpen))
    , m_open(std::move(open))
{
    setObjectName(QStringLiteral("LaunchPromptPill"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIcon(qiv::icon(QStringLiteral("megaphone"), Qt::white, 12));
    setFont(monoFont(9, 1));
    setStyleSheet(QStringLiteral("QToolButton#LaunchPromptPill{color:white;background:%1;"
                                 "border:1px solid rgba(255,255,255,0.2);border-radius:9px;"
                                 "padding:2px 10px;}")
                          .arg(QColor(26, 26, 26).name()));
    setToolTip(tr("Waiting for a quiet moment so it doesn't interrupt a live service. Click to "
                  "open it now."));
    connect(this, &QToolButton::clicked, this, &LaunchPromptPill::onClicked);
    m_timer.setInterval(1000);
    m_timer.callOnTimeout([this] { tick(); });
    m_timer.start();
    // The queue is still empty, so this stops the timer just started and hides the pill until
    // enqueue.
    refresh();
}

namespace {

bool isTextField(const QObject *object)
{
    if (qobject_cast<const QLineEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object))
        return true;
    // Read-only text views also receive keys, for scrolling or copying, but nothing is being typed
    // there.
    if (const auto *edit = qobject_cast<const QTextEdit *>(object))
        return !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(object))
        return !edit->isReadOnly();
    return false;
}

} // namespace

bool LaunchPromptPill::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isTextField(watched))
            m_typedIn = static_cast<QWidget *>(watched);
        // Counts for every key press, whether or not the receiver is a text field.
        m_queue.noteInput(now());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click outside the field typed in ends the typing there, focus moved or not.
        if (m_typedIn && watched != m_typedIn
            && !(watched->isWidgetType()
                 && m_typedIn->isAncestorOf(static_cast<QWidget *>(watched))))
            m_typedIn = nullptr;
        // The filter sees events for all objects of the application, window objects included; only
        // those delivered to widgets count as clicks.
        if (watched->isWidgetType())
            m_queue.noteInput(now());
        break;
    case QEvent::Wheel:
        if (watched->isWidgetType())
            m_queue.noteInput(now());
        break;
    default:
        break;
    }
    // The filter only observes: it passes on the base class's answer, so the input still reaches
    // its target.
    return QToolButton::eventFilter(watched, event);
}

QString LaunchPromptPill::label(LaunchPrompt kind)
{
    switch (kind) {
    case LaunchPrompt::Tour: return tr("TOUR");
    case LaunchPrompt::WhatsNew: return tr("WHAT'S NEW");
    case LaunchPrompt::PrivacyChoice: return tr("PRIVACY CHOICE");
    case LaunchPrompt::UsageModePick: return tr("USE QIV FOR");
    }
    return QString();
}

qint64 LaunchPromptPill::now() const
{
    return m_clock->wallNow().toMSecsSinceEpoch();
}

void LaunchPromptPill::setClock(Clock &clock)
{
    m_clock = &clock;
    // Restarts the timer only if it was running, so an empty queue stays without ticks. Entries
    // already queued keep the times computed from the previous clock.
    const bool ticking = m_timer.isActive();
    m_timer.setClock(clock);
    if (ticking)
        m_timer.start();
}

void LaunchPromptPill::enqueue(LaunchPrompt kind, int priority, qint64 delay)
{
    m_queue.add(kind, priority, now() + delay);
    refresh();
}

void LaunchPromptPill::tick()
{
    // If the opener runs its own event loop, ticks keep arriving while the sheet is up; this stops
    // them from opening a second one.
    if (m_opening)
        return;
    // A sheet opening now would take the keys from the field being typed in.
    const bool typing = m_typedIn && m_typedIn == QApplication::focusWidget();
    // Typing is passed on as if a modal window were open, so it holds sheets back. A missing
    // callback counts as no modal window, or as nothing live.
    const bool modal = (m_modalOpen && m_modalOpen()) || typing;
    const std::optional<LaunchPrompt> due
            = m_queue.takeDue(now(), m_liveness ? m_liveness() : LaunchLiveness{}, modal);
    // The sheet has already left the queue, so the pill names the next one, or hides, before the
    // opener runs.
    refresh();
    if (due) {
        openSheet(*due);
        refresh();
    }
}

void LaunchPromptPill::onClicked()
{
    // A click skips the delays and the quiet period, but not an open modal window or a sheet that
    // is being opened.
    if (!(m_modalOpen && m_modalOpen()) && !m_opening) {
        if (const std::optional<LaunchPrompt> first = m_queue.takeFirst()) {
            refresh();
            openSheet(*first);
        }
    }
    refresh();
}

void LaunchPromptPill::openSheet(LaunchPrompt kind)
{
    m_opening = true;
    if (m_open)
        m_open(kind);
    m_opening = false;
}

void LaunchPromptPill::refresh()
{
    const QList<LaunchPrompt> kinds = m_queue.kinds();
    if (kinds.isEmpty()) {
        // Nothing can become due until a sheet is queued again.
        m_timer.stop();
        qApp->removeEventFilter(this);
        m_watchingInput = false;
        hide();
        return;
    }
    if (!m_timer.isActive())
        m_timer.start();
    // The flag keeps repeated refreshes from installing the filter again while it is in place.
    if (!m_watchingInput) {
        qApp->installEventFilter(this);
        m_watchingInput = true;
    }
    QString text = label(kinds.first());
    // With three sheets queued and the tour first, the pill reads "TOUR  +2".
    if (kinds.size() > 1)
        text += QStringLiteral("  +%1").arg(kinds.size() - 1);
    setText(text);
    show();
}

} // namespace qiv
