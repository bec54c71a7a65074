/*
 * Builds a one-row bar with an icon, a heading, a sentence, a link button and a dismiss button,
 * and brings it up on request. The two-argument show fills in the sentence and the link, makes the
 * widget visible and starts the hide timer. The timer and both buttons then lead to the same
 * hide(). Hiding clears nothing, so the last text and link stay readable until the next show
 * replaces them.
 */
#include "detection/ui/songsuggestionbanner.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QColor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

constexpr int hideAfterMs = 30000;
const char textStyle[] = "color:white;background:transparent;";

} // namespace

SongSuggestionBanner::SongSuggestionBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SongSuggestionBanner"));
    // A QWidget subclass does not paint its style sheet background by itself; without this
    // attribute the bar's colour and bottom line would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    // Neither the bar nor its buttons take focus, so a click here leaves keyboard input where it
    // was.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("#SongSuggestionBanner{background:%1;border-bottom:1px solid %2;}")
                          .arg(QColor(42, 42, 42).name(), QColor(26, 26, 26).name()));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);

    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(iconPixmap(QStringLiteral("music.note"), Qt::white, 15));
    iconLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    row->addWidget(iconLabel);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *heading = new QLabel(tr("SONG HEARD"), this);
    heading->setFont(monoFont(9, 1.5));
    heading->setStyleSheet(QString::fromLatin1(textStyle));
    m_textLabel = new QLabel(this);
    m_textLabel->setTextFormat(Qt::PlainText); // the title may come from an AI reply
    m_textLabel->setFont(uiFont(12));
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(QString::fromLatin1(textStyle));
    texts->addWidget(heading);
    texts->addWidget(m_textLabel);
    row->addLayout(texts, 1);

    m_findButton = new QToolButton(this);
    m_findButton->setObjectName(QStringLiteral("songSuggestionFind"));
    m_findButton->setText(tr("Find on SongSelect"));
    m_findButton->setCursor(Qt::PointingHandCursor);
    m_findButton->setFocusPolicy(Qt::NoFocus);
    m_findButton->setFont(uiFont(12));
    m_findButton->setStyleSheet(QStringLiteral(
            "QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;border-radius:9px;"
            "padding:3px 10px;}"));
    row->addWidget(m_findButton);

    auto *dismiss = new QToolButton(this);
    dismiss->setObjectName(QStringLiteral("songSuggestionDismiss"));
    dismiss->setCursor(Qt::PointingHandCursor);
    dismiss->setFocusPolicy(Qt::NoFocus);
    dismiss->setToolTip(tr("Dismiss"));
    QColor faint(Qt::white);
    faint.setAlpha(200);
    dismiss->setIcon(icon(QStringLiteral("xmark"), faint, 12));
    dismiss->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    row->addWidget(dismiss);

    m_hideTimer.setSingleShot(true);
    m_hideTimer.callOnTimeout([this] { hide(); });
    connect(dismiss, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_findButton, &QToolButton::clicked, this, [this] {
        if (!m_url.isEmpty()) {
            QDesktopServices::openUrl(QUrl(m_url));
            Q_EMIT linkOpened(m_url);
        }
        hide();
    });
    // Hidden explicitly, so that showing the parent does not bring up an empty bar before the
    // first song.
    setVisible(false);
}

// This overload hides QWidget::show() by name, hence the qualified call below. An early dismissal
// does not stop the timer; its timeout then hides a bar that is already hidden.
void SongSuggestionBanner::show(const QString &text, const QString &url)
{
    m_textLabel->setText(text);
    m_url = url;
    m_findButton->setVisible(!url.isEmpty());
    QWidget::show();
    m_hideTimer.start(hideAfterMs);
}

QString SongSuggestionBanner::text() const
{
    return m_textLabel->text();
}

} // namespace qiv
