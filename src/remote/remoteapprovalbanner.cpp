#include "remote/remoteapprovalbanner.h"

#include "remote/remoteaccessstore.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);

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
    if (m_host)
        m_host->installEventFilter(this);
    connect(m_store, &RemoteAccessStore::changed, this, &RemoteApprovalBanner::rebuild);
    rebuild();
}

void RemoteApprovalBanner::rebuild()
{
    QLayout *column = layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const QList<RemoteDevice> pending = m_store->pending();
    for (const RemoteDevice &request : pending) {
        auto *card = new QWidget(this);
        card->setObjectName(QStringLiteral("RemoteApprovalCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setFixedWidth(320);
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
        QLabel *question = plainLabel(tr("Allow ‘%1’ to control QIV?").arg(remoteDeviceLabel(request)),
                                      uiFont(12), QStringLiteral("color:white;") + plain);
        question->setObjectName(QStringLiteral("RemoteApprovalQuestion"));
        question->setWordWrap(true);
        text->addWidget(question);
        // The server serves nothing to a phone that is not approved.
        QLabel *hint = plainLabel(tr("Until you answer, it can do nothing."), uiFont(10),
                                  QStringLiteral("color:rgba(255,255,255,0.6);") + plain);
        hint->setWordWrap(true);
        text->addWidget(hint);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->setContentsMargins(0, 4, 0, 0);
        buttons->addStretch();
        const QString id = request.id;
        QToolButton *deny = cardButton(
                tr("Deny"), QStringLiteral("RemoteApprovalDeny"),
                QStringLiteral("QToolButton{color:white;background:rgba(255,255,255,0.12);"
                               "border:none;border-radius:10px;padding:4px 12px;}"),
                card);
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
        column->addWidget(card);
    }
    setVisible(!pending.isEmpty());
    reposition();
}

void RemoteApprovalBanner::reposition()
{
    if (!m_host)
        return;
    adjustSize();
    move(m_host->width() - width() - rightMargin, m_host->height() - height() - bottomMargin);
    raise();
}

bool RemoteApprovalBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        reposition();
    return QWidget::eventFilter(watched, event);
}

} // namespace qiv
