#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

namespace qiv {

// The amber strip that names the displays lost since it was last cleared.
class HotPlugBanner : public QFrame
{
    Q_OBJECT
public:
    explicit HotPlugBanner(QWidget *parent = nullptr);

    QStringList lostDisplays() const { return m_lost; }
    QString detail() const;

    void displayLost(const QString &name);
    void clear();

signals:
    void reassignRequested();

private:
    void refresh();

    QStringList m_lost;
    QLabel *m_detail = nullptr;
};

} // namespace qiv
