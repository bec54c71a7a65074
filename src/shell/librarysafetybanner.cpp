/*
 * Shows the health of the library store as a banner with one state at a time, and runs the hourly
 * backup. Store events arrive through a listener, pass through the GUI thread's event queue into
 * onEvent, and become a state there; setState then sets the colour, texts, buttons and visibility
 * together. The constructor hooks up the listener first and then reads the store's present
 * condition. The button handlers act on the store and either set a state themselves or leave that
 * to a later event.
 */
#include "shell/librarysafetybanner.h"

#include "store/storehealth.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/toasthost.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor red(239, 68, 68);
const QColor amber(245, 158, 11);

QToolButton *pillButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(monoFont(9, 1));
    button->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:rgba(255,255,255,0.2);border:none;"
                           "border-radius:9px;padding:3px 10px;}"));
    return button;
}

void openFolder(const QString &path)
{
    // An empty path is ignored rather than handed to the desktop.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

LibrarySafetyBanner::LibrarySafetyBanner(QWidget *parent)
    : QFrame(parent)
{
    // setState builds its style sheet selector from this name, so the two must stay the same.
    setObjectName(QStringLiteral("LibrarySafetyBanner"));
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);

    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(
            iconPixmap(QStringLiteral("exclamationmark.triangle.fill"), Qt::white, 15));
    iconLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    row->addWidget(iconLabel);

    auto *text = new QVBoxLayout;
    text->setSpacing(1);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LibrarySafetyTitle"));
    QFont titleFont = monoFont(9);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    m_title->setFont(titleFont);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("LibrarySafetyDetail"));
    m_detail->setFont(uiFont(12));
    m_detail->setWordWrap(true);
    for (QLabel *label : {m_title, m_detail}) {
        label->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
        text->addWidget(label);
    }
    row->addLayout(text, 1);

    // All four pills stay in the layout for good; setState decides which of them each state shows.
    m_restore = pillButton(tr("RESTORE BACKUP"), this);
    m_showFile = pillButton(tr("SHOW FILE"), this);
    m_showBackups = pillButton(tr("SHOW BACKUPS"), this);
    m_startFresh = pillButton(tr("START FRESH"), this);
    for (QToolButton *button : {m_restore, m_showFile, m_showBackups, m_startFresh})
        row->addWidget(button);
    connect(m_restore, &QToolButton::clicked, this, &LibrarySafetyBanner::restoreBackup);
    connect(m_showFile, &QToolButton::clicked, this, &LibrarySafetyBanner::showFile);
    connect(m_showBackups, &QToolButton::clicked, this, &LibrarySafetyBanner::showBackups);
    connect(m_startFresh, &QToolButton::clicked, this, &LibrarySafetyBanner::startFresh);

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("LibrarySafetyClose"));
    m_close->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 200), 12));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setToolTip(tr("Dismiss"));
    m_close->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &LibrarySafetyBanner::dismiss);

    // Events may come from any thread: they are queued to the GUI thread and dropped once
    // the banner is gone.
    QPointer<LibrarySafetyBanner> guard(this);
    // The call is queued on the application object, not on the banner, so the guard is tested in
    // the GUI thread, where the banner lives, just before use. The listener is in place before the
    // store is read below, so an event in between is queued and handled after construction.
    StoreHealth::instance().setListener([guard](StoreHealth::Kind kind, const QString &text) {
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, kind, text] {
                    if (guard)
                        guard->onEvent(int(kind), text);
                },
                Qt::QueuedConnection);
    });

    setState(State::Hidden, QString());
    // What happened before the banner existed (the store opens first).
    const StoreHealth &health = StoreHealth::instance();
    // The checks run from most to least serious: a library set aside, then changes not being
    // saved, then a journal kept aside. Each later one applies only if the banner is still hidden.
    const QString reason = health.currentQuarantine().reason;
    if (!reason.isEmpty())
        setState(State::SetAside, reason);
    if (m_state == State::Hidden)
        showNotSavingOrHide();
    if (m_state == State::Hidden && !health.keptJournalText().isEmpty())
        setState(State::JournalKeptAside, health.keptJournalText());

    m_backupTimer = new QTimer(this);
    // One hour in milliseconds. The first backup comes an hour after start, not at once; another
    // attempt is made when the application quits.
    m_backupTimer->setInterval(3600000);
    connect(m_backupTimer, &QTimer::timeout, this, &LibrarySafetyBanner::runBackup);
    m_backupTimer->start();
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &LibrarySafetyBanner::runBackup);
}

LibrarySafetyBanner::~LibrarySafetyBanner()
{
    // Detaches the banner from the store, which lives on without it. Events already queued are
    // dropped by the guard.
    StoreHealth::instance().setListener({});
}

QString LibrarySafetyBanner::title() const
{
    return m_title->text();
}

QString LibrarySafetyBanner::detail() const
{
    return m_detail->text();
}

void LibrarySafetyBanner::onEvent(int kind, const QString &text)
{
    // A skipped write is as unsaved as a failed one; set-aside and restored say more. The
    // kept journal is news, not a standing state: unsaved changes take its place.
    const bool mayShowNotSaving = m_state == State::Hidden || m_state == State::NotSaving
                                  || m_state == State::JournalKeptAside;
    switch (StoreHealth::Kind(kind)) {
    // Replaces whatever is showing, since this state explains why saving has stopped.
    case StoreHealth::Kind::Quarantined:
        setState(State::SetAside, text);
        break;
    case StoreHealth::Kind::WriteFailed:
    case StoreHealth::Kind::SavingPaused:
        if (mayShowNotSaving)
            setState(State::NotSaving, text);
        break;
    // One cause has ended, but the other may still stand: after a recovered write, saving can
    // still be paused. The store is asked again instead of simply hiding.
    case StoreHealth::Kind::WriteRecovered:
    case StoreHealth::Kind::SavingResumed:
        if (m_state == State::NotSaving)
            showNotSavingOrHide();
        break;
    // Sets the same state with the same cause so that the text is rebuilt with the new count of
    // unsaved changes.
    case StoreHealth::Kind::Unsaved:
        if (m_state == State::NotSaving)
            setState(State::NotSaving, m_cause);
        break;
    case StoreHealth::Kind::Restored:
        setState(State::Restored, text);
        break;
    // Shown only when nothing else is, so it never covers a more serious state.
    case StoreHealth::Kind::JournalKeptAside:
        if (m_state == State::Hidden)
            setState(State::JournalKeptAside, text);
        break;
    }
}

// Shows whichever cause of unsaved changes still stands, or hides.
void LibrarySafetyBanner::showNotSavingOrHide()
{
    // A write error goes before a pause when both stand; the pause then shows once the error is
    // gone.
    const StoreHealth &health = StoreHealth::instance();
    const QString error = health.lastError();
    const QString paused = health.savingPaused();
    if (!error.isEmpty())
        setState(State::NotSaving, error);
    else if (!paused.isEmpty())
        setState(State::NotSaving, paused);
    else
        setState(State::Hidden, QString());
}

void LibrarySafetyBanner::setState(State state, const QString &detail)
{
    m_state = state;
    // Amber marks news; the other visible states are red.
    const bool news = state == State::Restored || state == State::JournalKeptAside;
    setStyleSheet(QStringLiteral("#LibrarySafetyBanner{background:%1;}")
                          .arg((news ? amber : red).name()));
    m_restore->setVisible(state == State::SetAside);
    m_showFile->setVisible(state == State::SetAside || state == State::JournalKeptAside);
    m_startFresh->setVisible(state == State::SetAside);
    m_showBackups->setVisible(state != State::Hidden && state != State::JournalKeptAside);
    // A library set aside and a restored one have no close button: the first offers its own
    // choices, the second stays until the restart it asks for.
    m_close->setVisible(state == State::NotSaving || state == State::JournalKeptAside);
    // Cleared on each change so that Show File cannot open the path of an earlier state; the two
    // states that offer the button set it again below.
    m_setAsidePath.clear();
    // detail may refer to m_cause itself, as in the Unsaved case. For NotSaving it gets its own
    // value back, so detail is still intact when the text is built below.
    m_cause = state == State::NotSaving ? detail : QString();

    switch (state) {
    case State::Hidden:
        hide();
        // Returns early, because the code after the switch shows the banner.
        return;
    case State::SetAside:
        m_setAsidePath = StoreHealth::instance().currentQuarantine().quarantinedPath;
        m_title->setText(tr("LIBRARY SET ASIDE — SAVING PAUSED"));
        m_detail->setText(
                m_setAsidePath.isEmpty()
                        ? tr("%1, so it was set aside, not deleted.").arg(detail)
                        : tr("%1, so it was moved aside, not deleted, to %2.")
                                  .arg(detail, QDir::toNativeSeparators(m_setAsidePath)));
        break;
    case State::Restored:
        m_title->setText(tr("RESTORED — RESTART TO LOAD"));
        m_detail->setText(tr("The latest backup is back in place. Restart QIV when you are ready "
                             "to load it; saving stays paused until then so nothing on screen "
                             "overwrites it."));
        break;
    case State::NotSaving:
        m_title->setText(tr("CHANGES ARE NOT BEING SAVED"));
        m_detail->setText(notSavingText(detail));
        break;
    case State::JournalKeptAside:
        m_setAsidePath = StoreHealth::instance().keptJournalPath();
        m_title->setText(tr("LIBRARY JOURNAL KEPT ASIDE"));
        m_detail->setText(detail);
        break;
    }
    // Without a parent, show would open the banner as a window of its own. The call is put off
    // until the event loop runs, when the owner may have placed it, and parent and state are
    // checked again because either may have changed.
    if (parentWidget()) {
        show();
    } else {
        QTimer::singleShot(0, this, [this] {
            if (parentWidget() && m_state != State::Hidden)
                show();
        });
    }
}

QString LibrarySafetyBanner::notSavingText(const QString &cause)
{
    // With three unsaved changes the cause is followed by the count and the warning about
    // quitting; with none, the cause stands alone. tr fills in %n first, then arg puts the cause
    // in place of %1.
    const int unsaved = StoreHealth::instance().unsavedCount();
    if (unsaved == 0)
        return cause;
    return tr("%1 — %n change(s) kept in memory, saved as soon as the library can be written; "
              "quitting before then loses them.",
              nullptr, unsaved)
            .arg(cause);
}

void LibrarySafetyBanner::setToastHost(ToastHost *toasts)
{
    m_toasts = toasts;
}

void LibrarySafetyBanner::runBackup()
{
    const StoreHealth &health = StoreHealth::instance();
    // Without hooks no backup is attempted and the failure flag keeps its value.
    if (!health.hasHooks())
        return;
    const QString written = health.backupNow();
    bool failed = false;
    // An empty result alone proves nothing: it is looked into only when saving is not paused and
    // no library is set aside.
    if (written.isEmpty() && health.savingPaused().isEmpty()
        && health.currentQuarantine().reason.isEmpty()) {
        // An unchanged library writes no new backup; with no backup at all, one failed.
        const QString folder = health.backupsFolder();
        // One older .db file in the folder is enough to read the result as "nothing new to back
        // up". A folder that does not exist lists no files and so counts as a failure.
        failed = !folder.isEmpty()
                 && QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty();
    }
    // Warns on the change from working to failing, not every hour. A later run that does not fail
    // clears the flag, so a new failure is announced again.
    if (failed && !m_backupFailing) {
        qWarning("library: the hourly backup could not be written");
        if (m_toasts)
            m_toasts->show(ToastHost::Kind::Error,
                           tr("The library backup could not be written. Check the free space "
                              "in the backups folder."));
    }
    m_backupFailing = failed;
}

void LibrarySafetyBanner::restoreBackup()
{
    // Only the empty result is handled here, and the banner keeps its state and buttons. The
    // Restored state is set nowhere but in onEvent, when the store reports it.
    if (StoreHealth::instance().restoreLatestBackup().isEmpty())
        m_detail->setText(tr("No readable backup was found. Use Show Backups to pick a file by "
                             "hand."));
}

void LibrarySafetyBanner::showFile()
{
    // Opens the folder that holds the file, not the file itself.
    if (!m_setAsidePath.isEmpty())
        openFolder(QFileInfo(m_setAsidePath).absolutePath());
}

void LibrarySafetyBanner::showBackups()
{
    const QString folder = StoreHealth::instance().backupsFolder();
    if (folder.isEmpty())
        return;
    // Creates the folder if needed, so there is something to open before the first backup.
    QDir().mkpath(folder);
    openFolder(folder);
}

void LibrarySafetyBanner::startFresh()
{
    // The quarantine has to be dismissed before the store is asked again below, so that the answer
    // reflects the dismissal.
    StoreHealth::instance().dismissQuarantine();
    setState(State::Hidden, QString());
    // Dismissing may leave saving paused for another reason (another copy holds the lock).
    showNotSavingOrHide();
}

void LibrarySafetyBanner::dismiss()
{
    // The next failure, even with the same text, is announced again.
    StoreHealth::instance().clearLastError();
    // Hides without asking the store whether saving is still paused, so a dismissed banner stays
    // away until a new event brings it back. The unsaved changes themselves are not touched.
    setState(State::Hidden, QString());
}

} // namespace qiv
