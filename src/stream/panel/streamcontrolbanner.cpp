#include "stream/panel/streamcontrolbanner.h"

#include "stream/core/streamcontrolcenter.h"
#include "stream/panel/streamschedulesection.h"
#include "ui/fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

QPushButton *bannerButton(const char *name, const QString &style)
{
    auto *button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setStyleSheet(style);
    return button;
}

} // namespace

StreamControlBanner::StreamControlBanner(StreamControlCenter *centre, QWidget *parent)
    : QWidget(parent)
    , m_centre(centre)
    , m_host(parent)
{
    setObjectName(QStringLiteral("StreamControlBanner"));
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_title = new QLabel;
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = uiFont(13);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    m_detail = new QLabel;
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setFont(monoFont(10));
    m_detail->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                    .arg(QColor(255, 255, 255, 140).name(QColor::HexArgb)));
    column->addWidget(m_title);
    column->addWidget(m_detail);
    row->addLayout(column, 1);

    m_no = bannerButton("StreamControlNo",
                        QStringLiteral("QPushButton{color:%1;background:#1A1A1A;border:none;"
                                       "border-radius:4px;padding:6px 10px;}")
                                .arg(QColor(255, 255, 255, 204).name(QColor::HexArgb)));
    m_yes = bannerButton("StreamControlYes",
                         QStringLiteral("QPushButton{color:white;font-weight:600;"
                                        "background:#C8102E;border:none;border-radius:4px;"
                                        "padding:6px 10px;}"));
    row->addWidget(m_no);
    row->addWidget(m_yes);
    connect(m_no, &QPushButton::clicked, this, [this] {
        if (m_centre && !m_shownId.isEmpty())
            m_centre->cancel(m_shownId);
    });
    connect(m_yes, &QPushButton::clicked, this, [this] {
        if (m_centre && !m_shownId.isEmpty())
            m_centre->confirm(m_shownId);
    });

    m_timer = std::make_unique<ClockTimer>(centre ? centre->clock() : Clock::system(), 1000,
                                           false, [this] { refresh(); });
    if (centre)
        connect(centre, &StreamControlCenter::stateChanged, this, &StreamControlBanner::refresh);
    if (parent)
        parent->installEventFilter(this);
    hide();
    refresh();
}

StreamControlBanner::~StreamControlBanner() = default;

void StreamControlBanner::refresh()
{
    if (!m_centre || m_centre->pending().isEmpty()) {
        m_shownId.clear();
        m_timer->stop();
        hide();
        return;
    }
    const StreamControlCenter::Request request = m_centre->pending().first();
    const QString labels = actionListLabel(request.actions);
    const QString source = StreamControlCenter::sourceLabel(request.source);
    if (const std::optional<int> left = m_centre->secondsLeft(request)) {
        m_title->setText(tr("%1 in %2 s").arg(labels).arg(*left));
        m_detail->setText(source);
        m_no->setText(tr("Cancel"));
        m_yes->setText(tr("Now"));
    } else {
        m_title->setText(tr("%1 wants to: %2").arg(source, labels));
        m_detail->setText(tr("Nothing happens until you choose."));
        m_no->setText(tr("Not now"));
        m_yes->setText(labels);
    }
    m_shownId = request.id;
    if (!m_timer->isActive())
        m_timer->start();
    if (isHidden())
        show();
    place();
}

void StreamControlBanner::place()
{
    if (!m_host)
        return;
    const int width = std::min(m_host->width() - 32, 560);
    const int height = sizeHint().height();
    setGeometry((m_host->width() - width) / 2, 52, width, height);
    raise();
}

bool StreamControlBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize && !isHidden())
        place();
    return QWidget::eventFilter(watched, event);
}

void StreamControlBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor outline(0xc8, 0x10, 0x2e);
    outline.setAlphaF(0.6);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(0x08, 0x08, 0x08));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace qiv
