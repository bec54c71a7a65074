#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QTimer;
class QVBoxLayout;

namespace qiv {

class QivSwitch;
class RemoteAccessStore;

// The "Phone remote" section of the preferences: the remote's two switches, the phones waiting
// for approval with Deny and Allow, the approved phones with Remove and the phones turned away
// in this run with Allow. Rebuilt from the store after a change, at most once per frame.
class RemotePhonesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RemotePhonesPanel(RemoteAccessStore *store, QWidget *parent = nullptr);

    void rebuild();
    // The help button beside the title; the preferences make it (this folder cannot).
    void setHelpButton(QWidget *button);

    QivSwitch *serverSwitch() const { return m_serverSwitch; }
    QivSwitch *autoApproveSwitch() const { return m_autoApproveSwitch; }

private:
    struct RowButton
    {
        QString text;
        QString objectName;
        std::function<void()> run;
    };
    void addPhoneRow(const QString &label, const QList<RowButton> &buttons);
    // The switches follow the store at once, without writing it back.
    void syncSwitches();

    RemoteAccessStore *m_store;
    QHBoxLayout *m_header = nullptr;
    QivSwitch *m_serverSwitch = nullptr;
    QivSwitch *m_autoApproveSwitch = nullptr;
    QVBoxLayout *m_list = nullptr;
    QTimer *m_pending = nullptr;
};

} // namespace qiv
