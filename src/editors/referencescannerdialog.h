#pragma once

#include "scripture/biblereference.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QThread;
class QTimer;
class QVBoxLayout;

namespace qiv {

class BibleService;
class RevozoruvEngine;
class TextRecognizer;

// Tools › Reference Scanner…: reads a bulletin picture (or pasted text), lists the Bible
// references in it and adds any of them as a scripture cue at the end of the running order.
class ReferenceScannerDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty recognizer takes this platform's.
    ReferenceScannerDialog(RevozoruvEngine *engine, QWidget *parent,
                           std::shared_ptr<TextRecognizer> recognizer = {});
    ~ReferenceScannerDialog() override;

    // Starts reading the picture on a worker; only the latest scan's result is applied.
    void scanImage(const QImage &image);

    static bool isAcceptedImageFile(const QString &path);

Q_SIGNALS:
    void scanFinished();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct ScanResult;

    void showStatus(const QString &text);
    void showResultsPage();
    void pickFile();
    void loadFile(const QString &path);
    void applyResult(const ScanResult &result);
    void rebuildReferences();
    void addReference(int index);

    RevozoruvEngine *m_engine = nullptr;
    std::shared_ptr<TextRecognizer> m_recognizer;
    std::unique_ptr<BibleService> m_bible;
    QList<BibleReference> m_references;
    int m_generation = 0;
    QTimer *m_debounce = nullptr;

    QStackedWidget *m_pages = nullptr;
    QLabel *m_dropHint = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_count = nullptr;
    QVBoxLayout *m_list = nullptr;
    QPushButton *m_pickDifferent = nullptr;
};

} // namespace qiv
