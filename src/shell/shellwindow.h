#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace qiv {

// The program's main window. For now a top bar with the product mark and the
// list of files handed to this copy, waiting for their import.
class ShellWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ShellWindow(QWidget *parent = nullptr);

    // Files from the command line or from another start, in order.
    void openFiles(const QStringList &paths);
    // Shows, raises and activates the window, also when it was minimised.
    void bringToFront();

    QStringList pendingFiles() const { return m_pending; }

private:
    QStringList m_pending;
    QLabel *m_status = nullptr;
    QListWidget *m_files = nullptr;
};

} // namespace qiv
