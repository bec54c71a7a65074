#pragma once

#include <QObject>
#include <QString>

namespace qiv {

// Appends one line to its log for every window that is shown (QIV_WINDOW_SPY=1).
class WindowSpy : public QObject
{
    Q_OBJECT
public:
    WindowSpy(QObject *parent, const QString &logPath);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_logPath;
};

} // namespace qiv
