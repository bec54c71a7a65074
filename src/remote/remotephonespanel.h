#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;
class QHBoxLayout;

namespace qiv {

class QivSwitch;
class RemoteAccessStore;

// The "Phone remote" section of the preferences: the remote's two switches, the approved
// phones with Remove and the phones turned away in this run with Allow. Rebuilt from the store
// on every change.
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
    void addPhoneRow(const QString &label, const QString &buttonText, std::function<void()> run);

    RemoteAccessStore *m_store;
    QHBoxLayout *m_header = nullptr;
    QivSwitch *m_serverSwitch = nullptr;
    QivSwitch *m_autoApproveSwitch = nullptr;
    QVBoxLayout *m_list = nullptr;
};

} // namespace qiv
