#pragma once

#include <QDialog>

namespace qiv {

class QivSwitch;

// Asks once whether usage data may be shared and, separately, whether song
// titles may be included. Only "Share usage data" grants consent; closing
// the dialog stores nothing.
class TelemetryConsentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TelemetryConsentDialog(QWidget *parent = nullptr);

private:
    QivSwitch *m_titles = nullptr;
};

} // namespace qiv
