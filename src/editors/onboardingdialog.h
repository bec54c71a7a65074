#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace qiv {

// One page of the welcome tour.
struct TourPage
{
    QString icon;
    QString title;
    QString body;
    QString tip;
};

// The nine tour pages, translated once on first use.
const QList<TourPage> &tourPages();

// The welcome tour: one page per main area of the program, paged with Back
// and Next. It reads and writes no setting.
class OnboardingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OnboardingDialog(QWidget *parent);

    void refresh();

private:
    QStackedWidget *m_stack = nullptr;
    QList<QLabel *> m_dots;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
};

} // namespace qiv
