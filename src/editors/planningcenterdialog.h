#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace qiv {

class RevozoruvEngine;

namespace pco {
class Client;
}

// Connects to Planning Center, lists service types and plans, and imports a plan's items as
// cues saved as a new plan. Nothing is written back to Planning Center.
class PlanningCenterDialog : public QDialog
{
    Q_OBJECT
public:
    PlanningCenterDialog(RevozoruvEngine *engine, QWidget *parent = nullptr);

    pco::Client *client() const { return m_client; }

private:
    void loadServiceTypes();
    void loadPlans();
    void importPlan();
    void fail(const QString &message);
    void showBusy(const QString &text);
    void showPageForToken();
    void updateImportEnabled();
    void connectInBrowser();
    void useToken();
    void disconnectAccount();
    void signInFinished(bool ok, const QString &message);

    RevozoruvEngine *m_engine = nullptr;
    QStackedWidget *m_accountPages = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_result = nullptr;
    QComboBox *m_services = nullptr;
    QComboBox *m_plans = nullptr;
    QWidget *m_pickers = nullptr;
    QPushButton *m_import = nullptr;
    QLineEdit *m_appId = nullptr;
    QLineEdit *m_secret = nullptr;
    pco::Client *m_client = nullptr;
    bool m_busy = false;
};

} // namespace qiv
