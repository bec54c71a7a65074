#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qiv {

class RevozoruvEngine;

// Gathers files and folders (file dialog, folder dialog, drops, paths handed
// over), shows what each one is, imports them all in one pass into the engine
// and lists the outcome of every item. Steps: SOURCE, PREVIEW, IMPORT, SUMMARY.
class ImportWizardDialog : public QDialog
{
    Q_OBJECT

public:
    // Without an engine every item is skipped.
    explicit ImportWizardDialog(RevozoruvEngine *engine, QWidget *parent = nullptr);

    // Queues the importable items under the paths; returns how many were new.
    int addFiles(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLayout();
    void setStep(int step);
    void refreshQueue();
    // The preview step: one line per queued item, its kind and what it becomes.
    void refreshPreview();
    QString destination(const QString &path, const QString &kind) const;
    // Appends the paths not yet queued; returns how many.
    int appendToQueue(const QStringList &paths);
    void chooseFiles();
    void chooseProRevozoruvFolder();
    void goBack();
    void goNext();
    void runImport();
    void importItem(const QString &path, const QString &kind);
    std::function<bool()> m_keepGoing; // while a pass runs: serves events, false once cancelled
    void addResult(const QString &line);
    // During a pass the lines are shown a few times a second: the word-wrapped list lays out
    // every line again whenever one is added.
    void showPendingResults();
    QStringList m_pendingResults;
    QElapsedTimer m_resultsShown;
    bool m_holdResults = false;

    RevozoruvEngine *m_engine = nullptr;
    QStackedWidget *m_pages = nullptr;
    QListWidget *m_queueList = nullptr;
    QListWidget *m_previewList = nullptr;
    QListWidget *m_resultList = nullptr;
    QLabel *m_queueCountLabel = nullptr;
    QList<QLabel *> m_stepLabels;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QStringList m_queue;
    int m_step = 0;
    QString m_libreOfficeOffer; // the pass's first reason to offer LibreOffice
};

} // namespace qiv
