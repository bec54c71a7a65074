/*
 * Builds the NDI and Network preferences pages. The NDI page shows either a ready mark or download
 * instructions, depending on whether the runtime is found while the page is built. The Network
 * page lists this computer's IPv4 addresses with copy buttons and can end with a phones panel.
 * That panel comes from a factory registered through PreferencesDialog and kept in one shared
 * slot, so it has to be set before the page is built to appear.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "outputs/ndiruntime.h"
#include "ui/fonts.h"
#include "ui/icons.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// The NDI vendor's site and its download page for the runtime of this platform.
const QString kNdiWebsite = QStringLiteral("https://ndi.video/");
const QString kNdiHost = QStringLiteral("ndi.video");
const QString kNdiDownload = QStringLiteral("https://ndi.video/for-developers/ndi-sdk/download/");

// The function-local static is created on first use, so a factory can be registered without
// depending on the order in which static objects are initialised. The setter and getter below
// share this slot.
std::function<QWidget *()> &phonesPanelFactory()
{
    static std::function<QWidget *()> factory;
    return factory;
}

} // namespace

// Replaces the previous factory; passing an empty function removes it. Pages already built keep
// the panel they have.
void PreferencesDialog::setRemotePhonesPanelFactory(std::function<QWidget *()> factory)
{
    phonesPanelFactory() = std::move(factory);
}

const std::function<QWidget *()> &PreferencesDialog::remotePhonesPanelFactory()
{
    return phonesPanelFactory();
}

// Keeps the IPv4 addresses of interfaces that are up, running and not loopback, in the order given
// and without duplicates. An interface with one IPv4 and one IPv6 address adds one entry, and an
// IPv4 address found on two interfaces is listed once.
QStringList localInterfaceAddresses(const QList<InterfaceRecord> &interfaces)
{
    QStringList result;
    for (const InterfaceRecord &entry : interfaces) {
        if (!entry.up || !entry.running || entry.loopback)
            continue;
        for (const QHostAddress &address : entry.addresses) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const QString text = address.toString();
            // Catches the loopback address even when its interface is not flagged as loopback.
            if (text == QLatin1String("127.0.0.1") || result.contains(text))
                continue;
            result.append(text);
        }
    }
    return result;
}

// Copies what Qt reports into plain records and leaves the choice to the overload above, which
// therefore works on a supplied list without touching the network.
QStringList localInterfaceAddresses()
{
    QList<InterfaceRecord> records;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        InterfaceRecord record;
        const auto flags = interface.flags();
        record.up = flags.testFlag(QNetworkInterface::IsUp);
        record.running = flags.testFlag(QNetworkInterface::IsRunning);
        record.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            record.addresses.append(entry.ip());
        records.append(record);
    }
    return localInterfaceAddresses(records);
}

void buildNdi(QVBoxLayout *layout)
{
    layout->addWidget(prefSectionTitle(tr("NDI")));
    layout->addWidget(prefNote(tr("Send the audience output as an NDI stream over the local network.")));
    auto *link = new QLabel;
    link->setObjectName(QStringLiteral("NdiWebsiteLink"));
    link->setTextFormat(Qt::RichText);
    // The label opens the link itself, so no linkActivated handler is needed.
    link->setOpenExternalLinks(true);
    link->setFont(monoFont(10));
    // The translated text is escaped after the host is filled in, so characters such as < or &
    // cannot break the surrounding HTML.
    link->setText(QStringLiteral("<a href=\"%1\" style=\"color:rgba(255,255,255,0.55);\">%2</a>")
                      .arg(kNdiWebsite, tr("Learn more about NDI® at %1").arg(kNdiHost).toHtmlEscaped()));
    link->setToolTip(kNdiWebsite);
    layout->addWidget(link);
    // Checked once per build: a runtime installed while the page is open does not change it. When
    // the runtime is found, the early return skips the install instructions.
    if (ndiRuntimeAvailable()) {
        auto *ready = new QLabel(QStringLiteral("✓ ") + tr("NDI runtime ready"));
        ready->setObjectName(QStringLiteral("NdiReady"));
        ready->setFont(uiFont(12));
        ready->setStyleSheet(QStringLiteral("color:%1;").arg(QStringLiteral("#22c55e")));
        layout->addWidget(ready);
        return;
    }
    auto *missing = new QLabel(tr("NDI SDK NOT INSTALLED"));
    missing->setObjectName(QStringLiteral("NdiMissing"));
    missing->setFont(monoFont(11, 2));
    missing->setStyleSheet(QStringLiteral("color:%1;").arg(QStringLiteral("#C8102E")));
    layout->addWidget(missing);
    layout->addWidget(prefNote(
        tr("QIV uses the NDI runtime (libndi) of the free NDI SDK. Download the NDI SDK for Linux from %1, install it, "
           "then quit and relaunch QIV — the NDI badge in the top bar lights up once the runtime is found.")
            .arg(kNdiHost)));
    auto *install = new QPushButton(tr("Install NDI runtime…"));
    install->setObjectName(QStringLiteral("NdiInstall"));
    install->setCursor(Qt::PointingHandCursor);
    // Only opens the download page in the browser; the user does the installing.
    QObject::connect(install, &QPushButton::clicked, install,
                     [] { QDesktopServices::openUrl(QUrl(kNdiDownload)); });
    layout->addWidget(install, 0, Qt::AlignLeft);
}

void buildNetwork(QVBoxLayout *layout)
{
    layout->addWidget(prefSectionTitle(tr("Network")));
    layout->addWidget(prefDivider());
    layout->addWidget(prefRowLabel(tr("Local interfaces (for remote operator tablets)")));
    // The addresses are read while the page is built, so joining another network later does not
    // update the rows.
    for (const QString &address : localInterfaceAddresses()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *label = new QLabel(address);
        label->setObjectName(QStringLiteral("NetworkAddress"));
        label->setFont(monoFont(11));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);background:%1;border-radius:4px;padding:4px 8px;")
                                 .arg(QStringLiteral("#1a1a1a")));
        row->addWidget(label);
        auto *copy = new QToolButton;
        copy->setObjectName(QStringLiteral("NetworkCopy"));
        copy->setCursor(Qt::PointingHandCursor);
        copy->setIcon(icon(QStringLiteral("doc.on.doc"), QColor(255, 255, 255, 178), 12));
        copy->setToolTip(tr("Copy"));
        // The address is captured by copy, because the list being looped over is gone once the
        // page is built.
        QObject::connect(copy, &QToolButton::clicked, copy,
                         [address] { QGuiApplication::clipboard()->setText(address); });
        row->addWidget(copy);
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addWidget(prefHint(tr("A remote-operator app can reach the dashboard at one of these addresses.")));
    layout->addWidget(prefDivider());
    // An empty std::function tests false and would throw if called, so it is checked first. The
    // factory may also return null, in which case no panel is added. It runs again for each build
    // of the page, and the layout's widget takes over the panel it returns.
    if (const auto &factory = PreferencesDialog::remotePhonesPanelFactory()) {
        if (QWidget *panel = factory())
            layout->addWidget(panel);
    }
}

} // namespace qiv
