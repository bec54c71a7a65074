/*
 * Fills the Shared Library page and carries its switch from a click to the sync service.
 * rebuildSharedLibrary makes the rows anew each time the service reports enabledChanged, and hands
 * toggles to turnOnSharedLibrary. That function turns sync off, resumes it, or probes the account
 * first; the probe's answer goes to onSharedLibraryProbe, which asks the user and passes the
 * choice to turnOn as a number. A rebuild can replace the widgets in between, so later steps look
 * them up by object name instead of keeping pointers.
 */
#include "prefs/preferencepages.h"
#include "prefs/preferencesdialog.h"

#include "sharedlibrary/sharedlibrarysync.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

// Puts the switch back to off and usable after an attempt that didn't turn sync on. Signals are
// blocked because toggled(false) would run turnOnSharedLibrary again, which turns sync off if the
// service has become enabled in the meantime.
void resetSwitch(QAbstractButton *toggle)
{
    if (!toggle)
        return;
    const QSignalBlocker block(toggle);
    toggle->setChecked(false);
    toggle->setEnabled(true);
}

// Runs when the probe answers, possibly after the dialog is gone, hence the check first. An
// unreachable library resets the switch; otherwise the item count decides which question is asked.
void onSharedLibraryProbe(const QPointer<PreferencesDialog> &dialog, const QPointer<SharedLibrarySync> &sync,
                          const SharedLibrarySync::Probe &probe)
{
    if (!dialog)
        return;
    auto *toggle = dialog->findChild<QAbstractButton *>(QStringLiteral("SharedLibrarySwitch"));
    auto *status = dialog->findChild<QLabel *>(QStringLiteral("SharedLibraryStatus"));
    if (!probe.reachable) {
        resetSwitch(toggle);
        // A refused probe leaves the status text as it is; the offline text is for the other
        // failures.
        if (status && !probe.refused)
            status->setText(SharedLibrarySync::offlineStatusText());
        return;
    }
    // Stays -1 when the user cancels. The boxes set 1 to share this computer's library, 2 to use
    // the shared one and 3 to add to it; 0 is passed by turnOnSharedLibrary when it resumes.
    int mode = -1;
    if (probe.liveItems > 0) {
        QMessageBox box(QMessageBox::Question, tr("This account already has a shared library"),
                        tr("Use the shared library: this computer's songs, themes and saved services are backed "
                           "up to Documents › QIV Vavozarar, then replaced with the shared ones. Its venues are "
                           "kept and added to the shared library.")
                            + QStringLiteral("\n\n")
                            + tr("Add mine to it: this computer's items are added. Where both have the same item, "
                                 "the newer edit wins and the other is kept as a copy."),
                        QMessageBox::NoButton, dialog);
        QPushButton *use = box.addButton(tr("Use the shared library"), QMessageBox::AcceptRole);
        QPushButton *add = box.addButton(tr("Add mine to it"), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        // Enter takes the shared library. Escape counts as Cancel, so mode keeps its -1.
        box.setDefaultButton(use);
        box.setEscapeButton(cancel);
        box.exec();
        // Both choices have AcceptRole, so only the clicked button itself tells them apart.
        if (box.clickedButton() == use)
            mode = 2;
        else if (box.clickedButton() == add)
            mode = 3;
    } else {
        QMessageBox box(QMessageBox::Question, tr("The shared library is empty"), QString(),
                        QMessageBox::NoButton, dialog);
        QPushButton *share = box.addButton(tr("Share this computer's library"), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(share);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == share)
            mode = 1;
    }
    // exec() ran an event loop of its own, so the service pointer is tested again before use. A
    // mode of -1 falls through to the reset below.
    if (mode >= 0 && sync && dialog) {
        sync->turnOn(mode);
        return;
    }
    // The box may have outlived a rebuild.
    if (dialog)
        resetSwitch(dialog->findChild<QAbstractButton *>(QStringLiteral("SharedLibrarySwitch")));
}

// Handles each toggle of the switch. A state the service already has needs no work, which also
// ends the call when the switch merely catches up with the service.
void turnOnSharedLibrary(PreferencesDialog *dialog, const QPointer<SharedLibrarySync> &sync, bool checked)
{
    if (!sync || checked == sync->isEnabled())
        return;
    if (!checked) {
        sync->turnOff();
        return;
    }
    // A resumable setup goes straight on with mode 0: no probe and no question.
    if (sync->canResume()) {
        sync->turnOn(0);
        return;
    }
    // Disabled until the probe answers, so a second click can't start another probe. resetSwitch
    // enables it again on failure or Cancel.
    if (auto *toggle = dialog->findChild<QAbstractButton *>(QStringLiteral("SharedLibrarySwitch")))
        toggle->setEnabled(false);
    QPointer<PreferencesDialog> guard(dialog);
    sync->probe([guard, sync](SharedLibrarySync::Probe probe) { onSharedLibraryProbe(guard, sync, probe); });
}

} // namespace

// prefScrollPage runs its builder before it returns, so the layout pointer is stored by the time
// rebuildSharedLibrary needs it. Rebuilding first would find a null layout and leave the page
// empty.
QWidget *buildSharedLibraryPage(PreferencesDialog *dialog)
{
    // The rows are refilled in place, so the page keeps its layout.
    QScrollArea *area = prefScrollPage([dialog](QVBoxLayout *layout) { dialog->sharedLibraryLayout() = layout; });
    dialog->rebuildSharedLibrary();
    // The dialog is the receiver, so the connection ends with it. Without a service the page is
    // built this once, with its controls disabled.
    if (SharedLibrarySync *sync = SharedLibrarySync::instance())
        QObject::connect(sync, &SharedLibrarySync::enabledChanged, dialog, &PreferencesDialog::rebuildSharedLibrary);
    return area;
}

// Does nothing until buildSharedLibraryPage has stored the layout. The rows are made even without
// a service, but then the switch and the button are disabled and the status stays blank.
void PreferencesDialog::rebuildSharedLibrary()
{
    QVBoxLayout *layout = m_sharedLibraryLayout;
    if (!layout)
        return;
    clearLayout(layout);
    // The widgets of the old rows are still children until deleted; rename them
    // so that lookups by name find the new ones.
    for (const char *name : {"SharedLibrarySwitch", "SharedLibraryStatus", "SharedLibrarySyncNow"}) {
        for (QObject *old : findChildren<QObject *>(QLatin1String(name)))
            old->setObjectName(QString());
    }
    QPointer<SharedLibrarySync> sync = SharedLibrarySync::instance();
    layout->addWidget(prefSectionTitle(tr("Shared Library")));
    layout->addWidget(prefNote(tr("Each computer keeps its own screens and audio devices for a venue. Pictures "
                                  "and videos aren't shared yet: they stay on each computer.")));
    auto *toggle = new QivSwitch(tr("Sync this computer's library"));
    toggle->setObjectName(QStringLiteral("SharedLibrarySwitch"));
    toggle->setFont(uiFont(12));
    toggle->setStyleSheet(QStringLiteral("color:white;"));
    // Set before toggled is connected at the end, so showing the present state isn't taken for a
    // click.
    toggle->setChecked(sync && sync->isEnabled());
    toggle->setEnabled(sync);
    layout->addWidget(toggle);
    auto *status = new QLabel;
    status->setObjectName(QStringLiteral("SharedLibraryStatus"));
    status->setFont(uiFont(11));
    status->setWordWrap(true);
    status->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.6);"));
    layout->addWidget(status);
    auto *syncNow = new QPushButton(tr("Sync now"));
    syncNow->setObjectName(QStringLiteral("SharedLibrarySyncNow"));
    syncNow->setCursor(Qt::PointingHandCursor);
    syncNow->setEnabled(sync && sync->isEnabled());
    layout->addWidget(syncNow, 0, Qt::AlignLeft);
    layout->addWidget(prefHint(tr("It never syncs during a service: it waits until the service ends.")));
    layout->addStretch();
    if (!sync)
        return;

    // The label is captured as a plain pointer. That holds because both connections below have the
    // label as their context and end when it is deleted.
    const auto refresh = [status, sync] {
        if (sync)
            status->setText(sync->statusLines().join(QLatin1Char('\n')));
    };
    refresh();
    connect(sync, &SharedLibrarySync::statusChanged, status, refresh);
    // Child of the label, so a rebuild that deletes the old label takes its timer along and timers
    // don't pile up. It renews the text every 30 seconds, even when the service sends no
    // statusChanged.
    auto *timer = new QTimer(status);
    timer->setObjectName(QStringLiteral("SharedLibraryStatusTimer"));
    timer->setInterval(30000);
    connect(timer, &QTimer::timeout, status, refresh);
    timer->start();
    connect(syncNow, &QPushButton::clicked, syncNow, [sync] {
        if (sync)
            sync->syncNow();
    });
    connect(toggle, &QAbstractButton::toggled, this,
            [this, sync](bool checked) { turnOnSharedLibrary(this, sync, checked); });
}

} // namespace qiv
