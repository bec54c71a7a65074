/*
 * Shows the store's settings and phone lists and passes clicks back to the store. A change of the
 * store sets the two switches at once and starts a one-shot timer, whose rebuild() empties the
 * list layout and fills it again from the pending, approved and denied phones. The switches and
 * row buttons write to the store and never touch the rows themselves; the rows follow when the
 * store reports the change.
 */
#include "remote/remotephonespanel.h"

#include "remote/remoteaccessstore.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace qiv {

namespace {

QLabel *hint(const QString &text)
{
    QLabel *label = plainLabel(text, uiFont(10), QStringLiteral("color:rgba(255,255,255,0.45);"));
    label->setWordWrap(true);
    return label;
}

QLabel *caption(const QString &text)
{
    return plainLabel(text, monoFont(9, 1.5), QStringLiteral("color:rgba(255,255,255,0.5);"));
}

} // namespace

RemotePhonesPanel::RemotePhonesPanel(RemoteAccessStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("RemotePhonesPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_header = new QHBoxLayout;
    m_header->setSpacing(6);
    m_header->addWidget(plainLabel(tr("Phone remote"), uiFont(11),
                                  QStringLiteral("color:rgba(255,255,255,0.7);")));
    m_header->addStretch();
    column->addLayout(m_header);

    m_serverSwitch = new QivSwitch(tr("Let phones connect (QIV Vavozarar Remote)"), this);
    m_serverSwitch->setObjectName(QStringLiteral("RemoteServerSwitch"));
    m_serverSwitch->setFont(uiFont(12));
    // The switch writes straight to the store. The way back goes through syncSwitches(), which
    // keeps this connection silent.
    connect(m_serverSwitch, &QivSwitch::toggled, m_store, &RemoteAccessStore::setServerEnabled);
    column->addWidget(m_serverSwitch);
    column->addWidget(hint(tr("Off closes every phone’s connection.")));

    m_autoApproveSwitch = new QivSwitch(tr("Approve new phones automatically"), this);
    m_autoApproveSwitch->setObjectName(QStringLiteral("RemoteAutoApproveSwitch"));
    m_autoApproveSwitch->setFont(uiFont(12));
    connect(m_autoApproveSwitch, &QivSwitch::toggled, m_store, &RemoteAccessStore::setAutoApprove);
    column->addWidget(m_autoApproveSwitch);
    column->addWidget(hint(tr("Any phone on this network could then control QIV.")));

    m_list = new QVBoxLayout;
    m_list->setSpacing(6);
    column->addLayout(m_list);
    column->addWidget(
            hint(tr("A phone is recognised by its network address — if it gets a new one, it asks again.")));

    // A busy network changes the lists many times a frame; the panel follows once.
    m_pending = new QTimer(this);
    m_pending->setSingleShot(true);
    m_pending->setInterval(16);
    connect(m_pending, &QTimer::timeout, this, &RemotePhonesPanel::rebuild);
    connect(m_store, &RemoteAccessStore::changed, this, [this] {
        // Not left to the timer, so a switch does not show an old setting while the list waits for
        // its rebuild.
        syncSwitches();
        // A timer already running is not started again, or a steady flow of changes would keep the
        // list from ever being rebuilt.
        if (!m_pending->isActive())
            m_pending->start();
    });
    rebuild();
}

// Index 1 lies between the title at 0 and the stretch, so the button stands right beside the title
// and the stretch still fills the rest.
void RemotePhonesPanel::setHelpButton(QWidget *button)
{
    m_header->insertWidget(1, button, 0, Qt::AlignVCenter);
}

void RemotePhonesPanel::syncSwitches()
{
    // Without the blockers setChecked() would emit toggled and call the store's setters while the
    // store is still reporting a change. They end with this function. Other listeners of toggled
    // hear nothing of such a change either.
    const QSignalBlocker serverBlock(m_serverSwitch);
    const QSignalBlocker autoBlock(m_autoApproveSwitch);
    m_serverSwitch->setChecked(m_store->isServerEnabled());
    m_autoApproveSwitch->setChecked(m_store->autoApprove());
}

void RemotePhonesPanel::rebuild()
{
    // This call does what a waiting timer would have done, so the timer is dropped.
    m_pending->stop();
    syncSwitches();
    // takeAt() hands over the layout item, and deleting an item does not delete its widget, so
    // both are disposed of. The widget is hidden at once because deleteLater() waits for the event
    // loop; until then it would lie among the new rows.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const QList<RemoteDevice> waiting = m_store->pending();
    if (!waiting.isEmpty()) {
        m_list->addWidget(caption(tr("Waiting for approval")));
        for (const RemoteDevice &device : waiting) {
            // The button's function outlives this loop and its list, so it needs an id of its own
            // and not a reference into the device.
            const QString id = device.id;
            addPhoneRow(remoteDeviceLabel(device),
                        {{tr("Deny"), QStringLiteral("RemotePhoneDeny"), [this, id] { m_store->deny(id); }},
                         {tr("Allow"), QStringLiteral("RemotePhoneAllow"),
                          [this, id] { m_store->approve(id, QString()); }}});
        }
    }
    // Unlike the other two captions this one is shown for an empty list too, followed by a hint in
    // place of the rows.
    m_list->addWidget(caption(tr("Approved phones")));
    const QList<RemoteDevice> approved = m_store->approved();
    if (approved.isEmpty())
        m_list->addWidget(hint(tr("No phones approved yet.")));
    for (const RemoteDevice &device : approved) {
        const QString id = device.id;
        addPhoneRow(remoteDeviceLabel(device),
                    {{tr("Remove"), QStringLiteral("RemotePhoneRemove"), [this, id] { m_store->forget(id); }}});
    }
    const QList<RemoteDevice> denied = m_store->denied();
    if (!denied.isEmpty()) {
        m_list->addWidget(caption(tr("Turned away this session")));
        for (const RemoteDevice &device : denied) {
            const QString id = device.id;
            addPhoneRow(remoteDeviceLabel(device),
                        {{tr("Allow"), QStringLiteral("RemotePhoneAllow"),
                          [this, id] { m_store->approve(id, QString()); }}});
        }
    }
}

// Appends one row to the end of the list, so a row belongs to whichever caption rebuild() added
// last.
void RemotePhonesPanel::addPhoneRow(const QString &label, const QList<RowButton> &buttons)
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("RemotePhoneRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(
            QStringLiteral("#RemotePhoneRow{background:%1;border-radius:4px;}").arg(QColor(26, 26, 26).name()));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    QLabel *name = plainLabel(label, monoFont(11),
                             QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
    name->setObjectName(QStringLiteral("RemotePhoneLabel"));
    layout->addWidget(name);
    layout->addStretch();
    for (const RowButton &entry : buttons) {
        auto *button = new QPushButton(entry.text, row);
        button->setObjectName(entry.objectName);
        button->setCursor(Qt::PointingHandCursor);
        // The function is copied into the lambda, as the list of RowButton ends with the call.
        // With the row as context the connection ends when the row is deleted.
        connect(button, &QPushButton::clicked, row, [run = entry.run] { run(); });
        layout->addWidget(button);
    }
    m_list->addWidget(row);
}

} // namespace qiv
