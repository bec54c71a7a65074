#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;
class QToolButton;

namespace qiv {

class ToastHost;

// The strip that tells the operator the library is set aside, restored or not being saved,
// with the ways out. It listens to StoreHealth and runs the hourly backup.
class LibrarySafetyBanner : public QFrame
{
    Q_OBJECT
public:
    enum class State : int {
        Hidden = 0,
        SetAside = 1,
        Restored = 2,
        NotSaving = 3,
        JournalKeptAside = 4,
    };

    explicit LibrarySafetyBanner(QWidget *parent = nullptr);
    ~LibrarySafetyBanner() override;

    State state() const { return m_state; }
    QString title() const;
    QString detail() const;
    QString setAsidePath() const { return m_setAsidePath; }

    void setState(State state, const QString &detail);

    // Where a failed hourly backup is reported; it is logged in any case.
    void setToastHost(ToastHost *toasts);

    // One hourly backup; a failure is reported once until a backup succeeds again.
    void runBackup();

private:
    void onEvent(int kind, const QString &text);
    void showNotSavingOrHide();
    // The cause with the count of changes kept in memory until they can be written.
    static QString notSavingText(const QString &cause);
    void restoreBackup();
    void showFile();
    void showBackups();
    void startFresh();
    void dismiss();

    State m_state = State::Hidden;
    QString m_setAsidePath;
    QString m_cause;
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
    QToolButton *m_restore = nullptr;
    QToolButton *m_showFile = nullptr;
    QToolButton *m_showBackups = nullptr;
    QToolButton *m_startFresh = nullptr;
    QToolButton *m_close = nullptr;
    QTimer *m_backupTimer = nullptr;
    bool m_backupFailing = false;
    QPointer<ToastHost> m_toasts;
};

} // namespace qiv
