/*
 * Shows the outcome of an update check, either in a small window or as a toast. updateReporter
 * makes the callback for the updater: a check with interface goes to showFor, which reuses or
 * creates the sheet and passes the outcome to setOutcome. A check without interface shows a toast,
 * and only for a newer version; its Details button leads to the same sheet.
 */
#include "prefs/updatesheet.h"

#include "model/programversion.h"
#include "ui/fonts.h"
#include "ui/toasthost.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qiv {

UpdateSheet::UpdateSheet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateSheet"));
    setWindowTitle(tr("Check for Updates"));
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    m_headline = new QLabel;
    m_headline->setObjectName(QStringLiteral("updateHeadline"));
    QFont headlineFont = uiFont(16);
    headlineFont.setWeight(QFont::DemiBold);
    m_headline->setFont(headlineFont);
    m_headline->setWordWrap(true);
    m_detail = new QLabel;
    m_detail->setObjectName(QStringLiteral("updateDetail"));
    m_detail->setFont(uiFont(12));
    m_detail->setWordWrap(true);
    layout->addWidget(m_headline);
    layout->addWidget(m_detail);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_download = new QPushButton(tr("Open Download Page"));
    m_download->setObjectName(QStringLiteral("updateDownloadButton"));
    auto *close = new QPushButton(tr("Close"));
    buttons->addWidget(m_download);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Reads the stored outcome at the time of the click, so this one connection serves every later
    // setOutcome. Links other than https are not opened, and the click then does nothing.
    connect(m_download, &QPushButton::clicked, this, [this] {
        if (m_outcome.item.download.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(m_outcome.item.download);
    });
    // Has to come last, as setOutcome writes to the labels and the button created above.
    setOutcome({});
}

// Can be called again on an open sheet, for example to go from Checking to Newer. The outcome is
// kept for the download button, which shows only for a newer version that has a link.
void UpdateSheet::setOutcome(const UpdateOutcome &outcome)
{
    m_outcome = outcome;
    const QString current = programVersion();
    m_download->setVisible(outcome.kind == UpdateOutcome::Newer
                           && !outcome.item.download.isEmpty());
    switch (outcome.kind) {
    case UpdateOutcome::Checking:
        m_headline->setText(tr("Checking for updates…"));
        m_detail->setText(tr("You have version %1.").arg(current));
        break;
    case UpdateOutcome::Newer: {
        // The short version is preferred for display: with "2.1" and "210" the headline says 2.1,
        // and with no short version it says 210.
        const QString version = outcome.item.shortVersion.isEmpty() ? outcome.item.version
                                                                     : outcome.item.shortVersion;
        m_headline->setText(tr("QIV Vavozarar %1 is available").arg(version));
        // Both values go into a single arg() call, so a "%2" inside the title is left as text and
        // not replaced by the version.
        m_detail->setText(outcome.item.title.isEmpty()
                                  ? tr("You have version %1.").arg(current)
                                  : tr("%1\nYou have version %2.").arg(outcome.item.title, current));
        m_download->setDefault(true);
        break;
    }
    case UpdateOutcome::UpToDate:
        m_headline->setText(tr("QIV Vavozarar is up to date"));
        m_detail->setText(tr("Version %1 is the newest version.").arg(current));
        break;
    case UpdateOutcome::Failed:
        m_headline->setText(tr("Couldn't check for updates: %1").arg(outcome.reason));
        m_detail->setText(tr("You have version %1.").arg(current));
        break;
    }
}

// Keeps one sheet per window by looking for it among the direct children. With a null window there
// is nowhere to look, so each call makes a new sheet. The sheet deletes itself when closed, so
// callers shouldn't hold on to the returned pointer.
UpdateSheet *UpdateSheet::showFor(QWidget *window, const UpdateOutcome &outcome)
{
    UpdateSheet *sheet = window ? window->findChild<UpdateSheet *>(QString(), Qt::FindDirectChildrenOnly)
                                : nullptr;
    if (!sheet) {
        sheet = new UpdateSheet(window);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
    }
    sheet->setOutcome(outcome);
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    return sheet;
}

// The callback can outlive the window and the toast host, so it holds guarded pointers and does
// nothing once the window is gone.
FeedUpdater::Reporter updateReporter(QWidget *window, ToastHost *toasts)
{
    QPointer<QWidget> guardedWindow(window);
    QPointer<ToastHost> guardedToasts(toasts);
    return [guardedWindow, guardedToasts](const UpdateOutcome &outcome, bool withInterface) {
        if (!guardedWindow)
            return;
        if (withInterface) {
            UpdateSheet::showFor(guardedWindow, outcome);
            return;
        }
        // Without interface, a failed check or an up-to-date result stays silent.
        if (outcome.kind != UpdateOutcome::Newer || !guardedToasts)
            return;
        const QString version = outcome.item.shortVersion.isEmpty() ? outcome.item.version
                                                                    : outcome.item.shortVersion;
        // The action keeps its own copy of the outcome, so Details shows what the toast announced.
        // The window is checked again because the click can come much later.
        guardedToasts->show(
                ToastHost::Kind::Info,
                UpdateSheet::tr("QIV Vavozarar %1 is available.").arg(version),
                ToastAction{UpdateSheet::tr("Details"),
                            [guardedWindow, outcome] {
                                if (guardedWindow)
                                    UpdateSheet::showFor(guardedWindow, outcome);
                            }});
    };
}

} // namespace qiv
