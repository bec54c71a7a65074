/*
 * Shows the current detection suggestion as a strip with its age, a button to take it live, a
 * button to dismiss it, and a menu of the earlier suggestions it replaced. The owner pushes state
 * in through setSuggestion, and a timer calls refresh to update the ages and to hide the strip
 * once the suggestion is 90 seconds old. Clicks are passed on as signals; the banner neither takes
 * a suggestion live nor hides itself on a dismiss. The age check, the age texts and the timer all
 * go by the clock given to setClock.
 */
#include "detection/ui/detectionsuggestionbanner.h"

#include "detection/ui/suggestionage.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// The limit itself counts as too old: at 89 seconds the banner still shows, at 90 it goes.
constexpr qint64 kHideAfterSeconds = 90;

// Joins text and detail with a dash, or gives the text alone so that no dash is left hanging when
// there is no detail.
QString suggestionLine(const DetectionSuggestion &suggestion)
{
    if (suggestion.detail.isEmpty())
        return suggestion.text;
    return QStringLiteral("%1 — %2").arg(suggestion.text, suggestion.detail);
}

QLabel *styledLabel(const QString &text, const QFont &font, const QString &style)
{
    auto *label = new QLabel;
    // Plain text keeps song titles with characters such as < or & from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

} // namespace

DetectionSuggestionBanner::DetectionSuggestionBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetectionSuggestionBanner"));
    // A QWidget subclass doesn't paint a style sheet background without this attribute. The
    // selector below also depends on the object name set above.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
            QStringLiteral("#DetectionSuggestionBanner{background:%1;border-bottom:2px solid %2;}")
                    .arg(QColor(26, 26, 26).name(QColor::HexRgb),
                         QColor(245, 158, 11).name(QColor::HexRgb)));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->setSpacing(8);

    auto *iconLabel = new QLabel;
    iconLabel->setPixmap(iconPixmap(QStringLiteral("music.note"), Qt::white, 15));
    layout->addWidget(iconLabel);

    auto *block = new QVBoxLayout;
    block->setSpacing(1);
    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(6);
    captionRow->addWidget(
            styledLabel(tr("DETECTION SUGGESTS"), monoFont(10, 1.5),
                        QStringLiteral("color:rgba(255,255,255,0.8);background:transparent;")));
    m_ageLabel = styledLabel(QString(), monoFont(10, 0),
                             QStringLiteral("color:rgba(255,255,255,0.6);background:transparent;"));
    m_ageLabel->setObjectName(QStringLiteral("DetectionSuggestionAge"));
    captionRow->addWidget(m_ageLabel);
    captionRow->addStretch();
    block->addLayout(captionRow);
    m_suggestionLabel = styledLabel(QString(), uiFont(13),
                                    QStringLiteral("color:white;background:transparent;"));
    m_suggestionLabel->setObjectName(QStringLiteral("DetectionSuggestionText"));
    block->addWidget(m_suggestionLabel);
    layout->addLayout(block, 1);

    m_earlierButton = new QToolButton;
    m_earlierButton->setObjectName(QStringLiteral("DetectionSuggestionEarlier"));
    m_earlierButton->setCursor(Qt::PointingHandCursor);
    // None of the banner's buttons takes the focus, so a click leaves the keyboard where the
    // operator was working.
    m_earlierButton->setFocusPolicy(Qt::NoFocus);
    m_earlierButton->setPopupMode(QToolButton::InstantPopup);
    m_earlierButton->setFont(monoFont(10, 0));
    m_earlierButton->setStyleSheet(
            QStringLiteral("QToolButton{color:rgba(255,255,255,0.8);background:transparent;"
                           "border:none;}QToolButton::menu-indicator{image:none;}"));
    m_earlierButton->setToolTip(tr("Suggestions this one replaced — take one live from here."));
    // The menu belongs to the button and is kept for good; refresh just replaces its entries.
    m_earlierButton->setMenu(new QMenu(m_earlierButton));
    m_earlierButton->hide();
    layout->addWidget(m_earlierButton);

    m_takeButton = new QToolButton;
    m_takeButton->setObjectName(QStringLiteral("DetectionSuggestionTake"));
    m_takeButton->setText(tr("TAKE LIVE Alt+↵"));
    m_takeButton->setCursor(Qt::PointingHandCursor);
    m_takeButton->setFocusPolicy(Qt::NoFocus);
    m_takeButton->setFont(monoFont(10, 1));
    m_takeButton->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                           "border-radius:10px;padding:5px 12px;}"));
    m_takeButton->setToolTip(
            tr("Take it live (Alt+Enter, from a keyboard or a clicker mapped to it)."));
    connect(m_takeButton, &QToolButton::clicked, this, &DetectionSuggestionBanner::takeRequested);
    layout->addWidget(m_takeButton);

    m_dismissButton = new QToolButton;
    m_dismissButton->setObjectName(QStringLiteral("DetectionSuggestionDismiss"));
    m_dismissButton->setCursor(Qt::PointingHandCursor);
    m_dismissButton->setToolTip(tr("Dismiss (Esc)"));
    m_dismissButton->setAccessibleName(tr("Dismiss (Esc)"));
    m_dismissButton->setFocusPolicy(Qt::NoFocus);
    m_dismissButton->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 200), 12));
    m_dismissButton->setStyleSheet(
            QStringLiteral("QToolButton{border:none;background:transparent;padding:6px;}"));
    connect(m_dismissButton, &QToolButton::clicked, this, &DetectionSuggestionBanner::dismissed);
    layout->addWidget(m_dismissButton);

    m_timer.callOnTimeout([this] { refresh(); });

    // An explicit hide keeps the banner from appearing along with its parent before there is a
    // suggestion.
    hide();
}

// Keeps a pointer to the clock without owning it, so the clock must outlive the banner. A running
// timer is started again on the new clock.
void DetectionSuggestionBanner::setClock(Clock &clock)
{
    m_clock = &clock;
    const bool running = m_timer.isActive();
    m_timer.setClock(clock);
    if (running)
        m_timer.start();
}

void DetectionSuggestionBanner::setSuggestion(bool shown, const DetectionSuggestion &current,
                                              const QList<DetectionSuggestion> &earlier)
{
    m_shown = shown;
    m_current = current;
    m_earlier = earlier;
    // The old texts stay in the labels, but with m_shown false a later refresh returns at once and
    // can't bring them back to life.
    if (!shown) {
        hide();
        m_timer.stop();
        return;
    }
    m_suggestionLabel->setText(suggestionLine(current));
    setAccessibleName(tr("Detection suggests %1").arg(current.text));
    // Fills in the ages and the menu before the banner is shown, so it doesn't appear with those
    // of the previous suggestion.
    refresh();
    // A suggestion that is already too old is not shown at all.
    if (m_current.time.isValid() && m_current.time.secsTo(m_clock->wallNow()) >= kHideAfterSeconds)
        return;
    // isHidden tells whether the banner itself was hidden, whereas isVisible would also be false
    // when just a parent is.
    if (isHidden())
        show();
    m_timer.start();
}

void DetectionSuggestionBanner::refresh()
{
    if (!m_shown)
        return;
    const QDateTime now = m_clock->wallNow();
    // A suggestion without a valid time isn't hidden by age. The limit applies to the current
    // suggestion; earlier ones stay in the menu however old they are.
    if (m_current.time.isValid() && m_current.time.secsTo(now) >= kHideAfterSeconds) {
        hide();
        m_timer.stop();
        return;
    }
    m_ageLabel->setText(suggestionAgeText(m_current.time, now));

    QMenu *menu = m_earlierButton->menu();
    // The entries are rebuilt on every refresh because their texts contain ages that move on.
    menu->clear();
    for (const DetectionSuggestion &entry : std::as_const(m_earlier)) {
        QAction *action = menu->addAction(
                tr("Take live: %1 (%2)")
                        .arg(suggestionLine(entry), suggestionAgeText(entry.time, now)));
        // The id is copied because the list may be replaced before the operator picks the entry.
        const quint64 id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { Q_EMIT takeEarlierRequested(id); });
    }
    m_earlierButton->setText(tr("%1 earlier").arg(m_earlier.size()));
    m_earlierButton->setVisible(!m_earlier.isEmpty());
}

} // namespace qiv
