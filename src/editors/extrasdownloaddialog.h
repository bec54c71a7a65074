#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class ExtrasManager;
struct ExtrasPackage;

// "Extras Download Manager": the optional packages by kind, with size and state,
// downloaded or deleted one by one or all missing ones at once. Every row is
// built from its own ExtrasManager; the list is rebuilt on each stateChanged.
class ExtrasDownloadDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExtrasDownloadDialog(QWidget *parent);

    ExtrasManager *manager() const { return m_manager; }

private:
    struct Row
    {
        QPointer<QLabel> status;
        QPointer<QPushButton> button;
        QPointer<QProgressBar> bar;
    };

    void rebuildList();
    QWidget *buildRow(const ExtrasPackage &package, bool installed);
    void onRowClicked(const QString &packageId);
    void onProgress(const QString &packageId, double fraction);
    void onFinished(const QString &packageId, bool ok, const QString &error);
    void downloadAll();

    ExtrasManager *m_manager = nullptr;
    QVBoxLayout *m_list = nullptr;
    QLabel *m_allValue = nullptr;
    QLabel *m_downloadedValue = nullptr;
    QLabel *m_sizeValue = nullptr;
    QHash<QString, Row> m_rows;
    // The last failure of each package, shown until its next download starts: the
    // rebuild that follows every finished download would otherwise wipe it at once.
    QHash<QString, QString> m_failures;
};

} // namespace qiv
