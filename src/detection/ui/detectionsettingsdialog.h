#pragma once

#include "detection/ui/modelpathsetting.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace qiv {

class DetectionController;
class QivSwitch;

// The one modal window in which the operator sets up detection. Every control writes its
// setting at once; a change that needs a new transcriber goes through the controller after
// the restart question. The controller may be null.
class DetectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    DetectionSettingsDialog(DetectionController *controller, QWidget *parent);
    // `folders` says where model files are looked for (the running program's by default).
    DetectionSettingsDialog(DetectionController *controller, QWidget *parent,
                            const ModelFolders &folders);

    // Back-end rows, sections and the language.
    void refreshBackendRows();
    void chooseBackend(const QString &id);
    void applyBackend(const QString &id);
    void selectStoredLanguage();
    void changeLanguage(int index);
    void updateLanguageHint();

    // The Detection model section.
    void refreshModelRows();
    void refreshModelNote();
    void refreshModelStatus();
    void chooseModelFile();
    void applyModelNow();

    // While listening, asks before `apply` restarts it; false (and `apply` not run) when the
    // operator declines.
    bool askRestartListening(const std::function<void()> &apply);

    // The listening-level and thresholds refresh; it also updates "Restore recommended
    // settings".
    void refreshTuning();

private:
    struct ModelRow
    {
        QPushButton *button = nullptr;
        QString path; // empty: Automatic
        QLabel *running = nullptr;
        QLabel *nextStart = nullptr;
    };

    void build();
    void addSection(QVBoxLayout *content, const QString &title, QWidget *card);
    QWidget *buildBackendCard();
    QWidget *buildModelSection();
    void addModelRow(const QString &title, const QString &description, const QString &path);
    void clickModelRow(const QString &path);
    QWidget *buildCloudSection();
    QWidget *buildLanguageSection();
    QWidget *buildLearnedEntry();
    QWidget *buildSwitchSection(const QString &header, const QString &title,
                                const QString &description, const QString &key, bool fallback,
                                const QString &closingNote,
                                QVBoxLayout **cardLayout = nullptr);
    QWidget *buildDiagnosticsSection();
    QLayout *buildLicencesRow();
    QWidget *buildFooter();
    void openLearnedTranscriptions();
    void revealDiagnosticsFolder();

    DetectionController *m_controller = nullptr;
    ModelFolders m_folders;

    // Backend.
    QButtonGroup *m_backendGroup = nullptr;
    QWidget *m_demoNote = nullptr;
    QLabel *m_restartNote = nullptr;
    // The sections that follow the back-end; the audio input section comes with its own
    // controls and stays null until then.
    QWidget *m_modelSection = nullptr;
    QWidget *m_cloudSection = nullptr;
    QWidget *m_audioInputSection = nullptr;
    // The demo switch of "Demo / troubleshooting"; null until that section is built.
    QivSwitch *m_demoSwitch = nullptr;

    // Language.
    QComboBox *m_languageCombo = nullptr;
    QLabel *m_languageHint = nullptr;

    // Detection model.
    QVBoxLayout *m_modelCard = nullptr;
    QList<ModelRow> m_modelRows;
    QLabel *m_modelNote = nullptr;
    QLabel *m_statusLine = nullptr;
    QPushButton *m_applyNow = nullptr;
    QLabel *m_applyNote = nullptr;
    QLabel *m_modelLine = nullptr;
    QLabel *m_pathLabel = nullptr;

    QPushButton *m_restoreRecommended = nullptr;
    QTimer *m_statusTimer = nullptr;

    std::function<void()> m_refreshSections;
};

} // namespace qiv
