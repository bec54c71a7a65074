#pragma once

#include <QWidget>

namespace qiv {

class RemoteAccessStore;

// The floating cards in the host's bottom-right corner, one per phone that asks to control the
// show, each with Deny and Allow. Rebuilt from the store on every change.
class RemoteApprovalBanner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rightMargin = 24;
    static constexpr int bottomMargin = 32;

    RemoteApprovalBanner(RemoteAccessStore *store, QWidget *host);

    void rebuild();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reposition();

    RemoteAccessStore *m_store;
    QWidget *m_host;
};

} // namespace qiv
