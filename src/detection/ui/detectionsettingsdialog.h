#pragma once

#include "detection/ui/modelpathsetting.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace qiv {

class DetectionController;
class ExtrasManager;
class DetectionInputDevices;
class QivSwitch;
class SongBank;
class TunedSlider;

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
    void refreshEngineLine();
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
    void refreshModelDownload();
    void clickModelDownload();

    // While listening, asks before `apply` restarts it; false (and `apply` not run) when the
    // operator declines.
    bool askRestartListening(const std::function<void()> &apply);

    // The Audio Input section and its input check.
    void refreshInputList();
    void chooseInput(int index);
    void refreshChannelPicker();
    void refreshInputCheck();
    DetectionInputDevices *inputDevices() const { return m_inputDevices; }

    // Brings the listening level, the thresholds, song matching and "Restore recommended
    // settings" in line with the settings.
    void refreshTuning();
    // Stores the song-match threshold and hands it to a listening controller at once.
    void setMinMatchConfidence(double value);
    void restoreRecommended();
    void refreshLessonCounts();
    void switchDemo(bool on);

    // The Song Bank section: its list and status from the dialog's bank, "Add recordings…"
    // and "Remove".
    void refreshRecordings();
    void addRecordings();
    void removeRecording();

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
    QWidget *buildAudioInputSection();
    QWidget *buildListeningLevel();
    QWidget *buildAdvanced();
    QWidget *buildSongMatching();
    QWidget *buildLessons();
    QWidget *buildSongBankSection();
    void setSongBankBusy(bool busy);
    QWidget *buildDemo();
    void askRestoreRecommended();
    void askResetLessons();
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
    QLabel *m_engineLine = nullptr;
    // The sections that follow the back-end.
    QWidget *m_modelSection = nullptr;
    QWidget *m_cloudSection = nullptr;
    QWidget *m_audioInputSection = nullptr;
    // The demo switch of "Demo / troubleshooting".
    QivSwitch *m_demoSwitch = nullptr;

    // Language.
    QComboBox *m_languageCombo = nullptr;
    QLabel *m_languageHint = nullptr;

    // Detection model.
    QVBoxLayout *m_modelCard = nullptr;
    QList<ModelRow> m_modelRows;
    QLabel *m_modelNote = nullptr;
    QLabel *m_downloadNote = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QProgressBar *m_downloadBar = nullptr;
    ExtrasManager *m_extras = nullptr;
    QString m_downloadId;
    QString m_downloadError;
    QLabel *m_statusLine = nullptr;
    QPushButton *m_applyNow = nullptr;
    QLabel *m_applyNote = nullptr;
    QLabel *m_modelLine = nullptr;
    QLabel *m_pathLabel = nullptr;

    // Audio Input.
    DetectionInputDevices *m_inputDevices = nullptr;
    QString m_chosenInputId;
    QComboBox *m_inputCombo = nullptr;
    QWidget *m_notConnectedNote = nullptr;
    QWidget *m_channelBlock = nullptr;
    QToolButton *m_channelPicker = nullptr;
    QWidget *m_channelMismatchNote = nullptr;
    QLabel *m_channelHelpNote = nullptr;
    QLabel *m_inputHeadline = nullptr;
    QLabel *m_voicesLabel = nullptr;
    QLabel *m_inputReadout = nullptr;
    QLabel *m_inputAdvice = nullptr;
    QTimer *m_inputCheckTimer = nullptr;

    // Listening level and the advanced thresholds.
    QList<QPushButton *> m_roomCards;
    QWidget *m_roomPresetRow = nullptr;
    QWidget *m_roomCustom = nullptr;
    QLabel *m_levelHint = nullptr;
    QVBoxLayout *m_levelWarnings = nullptr;
    QivSwitch *m_vadSwitch = nullptr;
    TunedSlider *m_floorSlider = nullptr;
    TunedSlider *m_ceilingSlider = nullptr;

    // Song matching, lessons and the demo.
    QList<QPushButton *> m_matchCards;
    QWidget *m_matchCustom = nullptr;
    TunedSlider *m_matchSlider = nullptr;
    QVBoxLayout *m_matchWarnings = nullptr;
    QivSwitch *m_planOrderSwitch = nullptr;
    QivSwitch *m_structureSwitch = nullptr;
    QivSwitch *m_lyricSoundSwitch = nullptr;
    QLabel *m_lessonsInUse = nullptr;
    QLabel *m_lessonsWaiting = nullptr;
    QPushButton *m_lessonsReset = nullptr;
    QToolButton *m_demoDisclosure = nullptr;

    // Song Bank.
    std::shared_ptr<SongBank> m_songBank;
    QListWidget *m_recordingsList = nullptr;
    QLabel *m_songBankStatus = nullptr;
    QPushButton *m_addRecordings = nullptr;
    QPushButton *m_removeRecording = nullptr;
    QPushButton *m_revealSongBank = nullptr;
    bool m_songBankBusy = false;

    QPushButton *m_restoreRecommended = nullptr;
    QTimer *m_statusTimer = nullptr;

    std::function<void()> m_refreshSections;
};

} // namespace qiv
