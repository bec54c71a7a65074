#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

namespace qiv {

class RemoteAccessStore;

// The floating cards in the host's bottom-right corner, one per phone that asks to control the
// show (the few that first asked last, those that keep coming back after the rest), each with
// Deny and Allow, and "+N more" for the rest.
// Follows the store, at most once per frame; a card stays while its phone waits.
class RemoteApprovalBanner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rightMargin = 24;
    static constexpr int bottomMargin = 32;
    static constexpr int maxCards = 3;

    RemoteApprovalBanner(RemoteAccessStore *store, QWidget *host);

    // Brings the cards in line with the store now.
    void rebuild();
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // "+N more" was clicked: every waiting phone is listed in the preferences.
    void showAllRequested();

private:
    struct Card
    {
        QString id;
        QWidget *widget = nullptr;
        QLabel *question = nullptr;
    };
    Card makeCard(const QString &id);
    void reposition();

    RemoteAccessStore *m_store;
    QWidget *m_host;
    QTimer *m_pending;
    QList<Card> m_cards;
    QToolButton *m_more;
};

} // namespace qiv
