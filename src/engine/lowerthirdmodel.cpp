/*
 * Holds the banner library and tracks which banner is up and which one is going out, with the time
 * of each change. Expiry is computed from the time shown plus the banner's own seconds; the timer
 * is only a wake-up that checks this again. The content lower third runs beside the banners with
 * its own set of stamps, and both report through lowerThirdStateChanged. Edits to the library are
 * written to the store straight away.
 */
#include "engine/lowerthirdmodel.h"

#include "store/store.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Longest single run of the timer, 24 hours; it also keeps the delay within an int.
constexpr qint64 dayMs = 86'400'000;

// When the banner goes out by itself; none without an auto-hide time above zero.
std::optional<qint64> autoHideAtMs(const LowerThird &lt, qint64 shownAtMs)
{
    // Written as a negated "greater than" so that NaN is rejected along with zero and negative
    // values.
    if (!lt.autoHideSeconds || !(*lt.autoHideSeconds > 0))
        return std::nullopt;
    // Fractions of a millisecond are dropped: 2.5 s for a banner shown at 1000 gives 3500.
    return shownAtMs + qint64(std::trunc(*lt.autoHideSeconds * 1000.0));
}

} // namespace

LowerThirdModel::LowerThirdModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    m_autoHideTimer.setSingleShot(true);
    m_autoHideTimer.callOnTimeout([this] { autoHideStep(); });
}

void LowerThirdModel::setClock(Clock &clock)
{
    m_clock = &clock;
    // The timer must have the new clock before armAutoHide measures the remaining time on that
    // clock and starts it.
    m_autoHideTimer.setClock(clock);
    armAutoHide();
}

// The pointer leads into m_lowerThirds, so use it before the library changes again.
const LowerThird *LowerThirdModel::find(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (const LowerThird &lt : m_lowerThirds) {
        if (lt.id == id)
            return &lt;
    }
    return nullptr;
}

void LowerThirdModel::load()
{
    m_lowerThirds.clear();
    QString text = m_store.getJson(QStringLiteral("lowerThirds"));
    bool fromSetting = false;
    // A library saved as empty is the text "[]", not an empty text, so removing the last banner
    // does not bring the older setting back.
    if (text.isEmpty()) {
        text = QSettings().value(QStringLiteral("lowerThirds")).toString();
        fromSetting = true;
    }
    m_lowerThirds = lowerThirdsFromStoredText(text.toUtf8());
    if (fromSetting && !m_lowerThirds.isEmpty())
        save();
}

void LowerThirdModel::save()
{
    m_store.putJson(QStringLiteral("lowerThirds"),
                    QString::fromUtf8(lowerThirdsToStoredText(m_lowerThirds)));
}

void LowerThirdModel::store(const LowerThird &lowerThird)
{
    auto it = std::find_if(m_lowerThirds.begin(), m_lowerThirds.end(),
                           [&](const LowerThird &lt) { return lt.id == lowerThird.id; });
    if (it == m_lowerThirds.end())
        m_lowerThirds.append(lowerThird);
    else
        *it = lowerThird;
    save();
}

void LowerThirdModel::remove(const QString &id)
{
    const auto it = std::find_if(m_lowerThirds.cbegin(), m_lowerThirds.cend(),
                                 [&](const LowerThird &lt) { return lt.id == id; });
    if (it != m_lowerThirds.cend())
        m_lowerThirds.erase(it);
    // Saving and announcing happen even when no record had the id.
    save();
    Q_EMIT lowerThirdsChanged();
}

void LowerThirdModel::refreshShowing(const QString &id)
{
    if (m_showingId != id)
        return;
    armAutoHide();
    Q_EMIT lowerThirdStateChanged();
}

void LowerThirdModel::makeShowingOutgoing(qint64 hiddenAtMs)
{
    if (const LowerThird *lt = find(m_showingId)) {
        // A copy, so that the outgoing banner keeps its look when its record is edited or removed.
        m_outgoing = *lt;
        m_hiddenAtMs = hiddenAtMs;
    }
}

void LowerThirdModel::show(const QString &id)
{
    if (!find(id) || m_showingId == id)
        return;
    // Read once, so that the old banner's hide and the new one's show carry the same stamp. The
    // old one must be copied before m_showingId changes, since the copy is looked up by it.
    const qint64 now = nowMs();
    if (!m_showingId.isEmpty())
        makeShowingOutgoing(now);
    m_showingId = id;
    m_shownAtMs = now;
    armAutoHide();
    Q_EMIT lowerThirdStateChanged();
}

void LowerThirdModel::hide()
{
    if (m_showingId.isEmpty())
        return;
    qint64 hiddenAt = nowMs();
    if (const LowerThird *lt = find(m_showingId)) {
        // A late wake-up must not lengthen the banner's time: shown at 10000 with 5 s and hidden
        // at 17000, it is stamped 15000.
        if (const auto due = autoHideAtMs(*lt, m_shownAtMs))
            hiddenAt = std::min(hiddenAt, *due);
    }
    makeShowingOutgoing(hiddenAt);
    m_showingId.clear();
    m_autoHideTimer.stop();
    Q_EMIT lowerThirdStateChanged();
}

void LowerThirdModel::armAutoHide()
{
    m_autoHideTimer.stop();
    const LowerThird *lt = find(m_showingId);
    if (!lt)
        return;
    const auto due = autoHideAtMs(*lt, m_shownAtMs);
    if (!due)
        return;
    // An overdue banner gets a delay of 0 and still goes out through the timer. One due in 30
    // hours wakes after 24, and autoHideStep arms the remaining 6.
    m_autoHideTimer.start(int(qBound<qint64>(0, *due - nowMs(), dayMs)));
}

void LowerThirdModel::autoHideStep()
{
    const LowerThird *lt = find(m_showingId);
    const auto due = lt ? autoHideAtMs(*lt, m_shownAtMs) : std::nullopt;
    if (due && nowMs() >= *due)
        hide();
    else
        armAutoHide();
}

// Due content of the same kind replaces the current one in place and keeps its shown time. A
// different kind, or nothing due, sends the current one out. With nothing up, the due content
// simply starts. Equal content returns early, so repeated calls neither move a stamp nor emit a
// signal.
bool LowerThirdModel::syncContent(const std::optional<ContentFields> &due)
{
    if (due == m_currentContent)
        return m_currentContent.has_value();
    const qint64 now = nowMs();
    if (m_currentContent && due && due->kind == m_currentContent->kind) {
        m_previousContent = m_currentContent;
        m_contentChangedAtMs = now;
        m_currentContent = due;
    } else if (m_currentContent) {
        m_outgoingContent = m_currentContent;
        m_contentHiddenAtMs = now;
        m_currentContent = due;
        m_contentShownAtMs = due ? now : 0;
        m_previousContent.reset();
        m_contentChangedAtMs = 0;
    } else {
        m_currentContent = due;
        m_contentShownAtMs = now;
        m_previousContent.reset();
        m_contentChangedAtMs = 0;
    }
    Q_EMIT lowerThirdStateChanged();
    return m_currentContent.has_value();
}

} // namespace qiv
