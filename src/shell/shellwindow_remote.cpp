/*
 * Starts, stops and reports on the remote control server. The access store holds whether the
 * server should be enabled, and toggleRemote is the one place that starts or stops it, creating it
 * on first use. Changes in the store and the enabled state found at startup both lead there, after
 * a comparison with what is actually running. Progress and failures appear as short messages in
 * the window's status bar.
 */
#include "shell/shellwindow.h"

#include "engine/revozoruvengine.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteapprovalbanner.h"
#include "remote/remoteserver.h"
#include "workspaces/bibleworkspace.h"

#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

namespace qiv {

void ShellWindow::buildRemoteWiring()
{
    RemoteAccessStore *store = RemoteAccessStore::instance();
    // Phones asking to control the show, in the bottom-right corner above the toasts; the
    // preferences list every one of them.
    auto *banner = new RemoteApprovalBanner(store, this);
    connect(banner, &RemoteApprovalBanner::showAllRequested, this, [this] {
        // Out of the click first: the dialog runs its own loop.
        QTimer::singleShot(0, this, [this] { openPreferences(true); });
    });
    connect(store, &RemoteAccessStore::serverEnabledChanged, this, [this](bool enabled) {
        // toggleRemote flips whatever state it finds, so it may be called only when wanted and
        // running differ. A repeated "enabled" would otherwise stop a running server.
        const bool running = m_remote && m_remote->isRunning();
        if (enabled != running)
            toggleRemote();
    });
    if (store->isServerEnabled() && !QStandardPaths::isTestModeEnabled()) {
        QTimer::singleShot(0, this, [this] {
            // Checked when the timer fires, because the server may have been started in the
            // meantime and a toggle would then stop it.
            if (!m_remote || !m_remote->isRunning())
                toggleRemote();
        });
    }
}

void ShellWindow::toggleRemote()
{
    // The server object outlives a stop and is reused, so these connections are made once and
    // messages are not doubled after a restart.
    if (!m_remote) {
        m_remote = new RemoteServer(m_engine, this);
        m_remote->setBibleService(m_bibleWorkspace ? &m_bibleWorkspace->bible() : nullptr);
        connect(m_remote, &RemoteServer::clientCountChanged, this, [this](int count) {
            // A count that arrives once the server has stopped must not replace the "Remote
            // stopped" message.
            if (!m_remote || !m_remote->isRunning())
                return;
            QString text = tr("Remote: %1  ·  %n device(s)", nullptr, count)
                                   .arg(m_remote->baseUrl());
            // Phones asking are counted apart, so that none goes unseen.
            if (const qsizetype waiting = RemoteAccessStore::instance()->pending().size())
                text += tr("  ·  %1 waiting for approval").arg(waiting);
            statusBar()->showMessage(text, 3000);
        });
        connect(m_remote, &RemoteServer::screensConfigured, this, &ShellWindow::openOutputs);
    }
    if (m_remote->isRunning()) {
        m_remote->stop();
        setRemoteServerEnabled(false);
        statusBar()->showMessage(tr("Remote stopped"), 3000);
        return;
    }
    if (m_remote->start(7001)) {
        // Recorded as enabled only after the start succeeded; a failed bind just shows its
        // message.
        setRemoteServerEnabled(true);
        statusBar()->showMessage(tr("Remote: %1").arg(m_remote->baseUrl()), 6000);
    } else {
        statusBar()->showMessage(tr("Remote: failed to bind :7001"), 4000);
    }
}

} // namespace qiv
