#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace qiv {

struct ToastAction
{
    QString label;
    std::function<void()> run;
    bool undoesAutoMove = false;
    bool undoesAssistantInsert = false;
};

// The stack of short-lived messages in the bottom-right corner of its parent.
class ToastHost : public QWidget
{
    Q_OBJECT
public:
    enum class Kind : int { Info = 0, Success = 1, Warning = 2, Error = 3 };

    // Starts the dismissal timer of a toast; replaceable so tests can run time by hand.
    using Scheduler = std::function<void(int msec, std::function<void()> fire)>;

    explicit ToastHost(QWidget *parent);

    void setScheduler(Scheduler scheduler);

    // seconds <= 0: the default for the kind and the action. Returns the toast's id.
    quint64 show(Kind kind, const QString &message, std::optional<ToastAction> action = {},
                 double seconds = 0);
    void dismiss(quint64 id);

    bool isShowing(const QString &message) const;
    bool hasAutoMoveUndoToast() const;
    bool hasAssistantUndoToast() const;
    // Showing messages, newest first.
    QStringList messages() const;

    static int durationMsec(Kind kind, const std::optional<ToastAction> &action, double seconds);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> row;
        bool undoesAutoMove = false;
        bool undoesAssistantInsert = false;
        QString message;
    };

    void reposition();

    QHash<quint64, Entry> m_entries;
    QList<quint64> m_showing;
    quint64 m_counter = 0;
    Scheduler m_scheduler;
};

namespace LibreOfficePrompt {
// The first call of a run asks with a modal question; later calls post a warning toast.
void offer(QWidget *parent, ToastHost *toasts, const QString &message);
} // namespace LibreOfficePrompt

} // namespace qiv
