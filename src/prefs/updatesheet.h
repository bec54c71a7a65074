#pragma once

#include "telemetry/updater.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qiv {

class ToastHost;

// The small sheet of "Check for Updates…": checking, a newer version with a
// button to its download page, up to date, or why the check failed.
class UpdateSheet : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateSheet(QWidget *parent = nullptr);

    void setOutcome(const UpdateOutcome &outcome);
    UpdateOutcome outcome() const { return m_outcome; }

    // The window's one sheet, made when missing, shown with the outcome.
    static UpdateSheet *showFor(QWidget *window, const UpdateOutcome &outcome);

private:
    UpdateOutcome m_outcome;
    QLabel *m_headline = nullptr;
    QLabel *m_detail = nullptr;
    QPushButton *m_download = nullptr;
};

// Outcomes for the window: every outcome of a check with the sheet goes to
// the sheet; a quiet check's newer version becomes an info toast whose action
// opens the sheet.
FeedUpdater::Reporter updateReporter(QWidget *window, ToastHost *toasts);

} // namespace qiv
