#pragma once

#include "engine/holdingscreen.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamstatus.h"
#include "stream/panel/streampanelmodel.h"
#include "stream/panel/streampresets.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace qiv {

class ClockTimer;
class ElidedLabel;
class StreamController;
class StreamHoldingSection;
class StreamReliabilitySection;
class StreamScheduleSection;
class VerticalOutputSection;
class StreamVideoSection;
class QivSwitch;
class LazyCombo;

// The text with every key and passphrase of the destinations, and their percent-encoded forms,
// replaced by "••••"; the longest first, so a key inside another is not half shown.
QString maskStreamSecrets(const QString &text, const QList<StreamDestinationEntry> &destinations);

// The stream panel: a top bar, a banner strip, a sidebar of seven pages with the holding
// strip, and the page stack. Closing it stops nothing; the open page is remembered.
class StreamPanelDialog : public QDialog
{
    Q_OBJECT
public:
    // The controller must outlive the panel.
    StreamPanelDialog(StreamController *controller, QWidget *parent);
    ~StreamPanelDialog() override;

    void showPage(StreamPanelPage page);
    // The Destinations page scrolled to the first failed destination, whose card says why;
    // the banner above holds the failure until Dismiss.
    void showFailure();
    StreamPanelPage currentPage() const { return m_currentPage; }

    // Live controls and status (streampaneldialog_live.cpp).
    void refreshGoLive();
    void refreshBanner();
    void refreshFrameRateOffer();
    void switchFrameRate();
    void toggleLive();
    void onHealthChanged();
    void onStreamStateChanged();
    // The main controller's destination statuses, then the vertical stream's.
    QList<StreamDestinationHealth> destinationStatuses() const;
    // The operator's retry of the destination a status belongs to, on its controller.
    bool retryDestination(const StreamDestinationHealth &status);
    bool verticalOnAir() const;
    StatusInput currentStatusInput() const;
    StreamPanelStatus currentStatus() const;
    // The Video page (streampaneldialog_video.cpp): the stream's settings as it shows them.
    StreamSettings currentStreamSettings() const;
    void streamSettingsChanged();
    void applyCamera();
    void refreshCameraList();
    void refreshCameraPreview();
    void showStreamShowsNote(const QString &screenId);
    void streamShowsChosen();
    StreamVideoSection *videoSection() const { return m_videoSection; }
    // The failure shown on the banner: the panel's own (a Go live that could not start) and the
    // controller's, until dismissed.
    QString lastFailure() const;
    void dismissFailure();

    // The Destinations page (streampaneldialog_destinations.cpp).
    void rebuildDestinations();
    void refreshPlatformHints();
    void refreshUploadNeed();
    void addDestination();
    void removeDestination(const QString &id);
    void editDestination(const QString &id,
                         const std::function<void(StreamDestinationEntry &)> &change);
    void onDestinationUrlEdited(const QString &id, const QString &text);
    void forgetPreflightResults(const QString &id);
    const QList<StreamDestinationEntry> &destinations() const { return m_destinations; }
    // The seven page signs and the holding buttons (streampaneldialog_signs.cpp).
    void refreshPageSigns();
    // A sidebar holding button: through the control page's holding section.
    void toggleHoldingScreen(HoldingScreen::Kind kind);

    // Presets of destinations and settings (streampaneldialog_presets.cpp).
    QList<StreamPreset> presets;
    void fillPresetMenu();
    void refreshPresetButton();
    void saveAsPreset();
    void applyPreset(const StreamPreset &preset);
    void updatePreset(const QString &id);
    void renamePreset(const QString &id, const QString &currentName);
    void deletePreset(const QString &id, const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildBanner();
    QWidget *buildSidebar();
    void buildExtrasPage(QVBoxLayout *column);
    void buildVideoPage(QVBoxLayout *pageLayout);
    void refreshVideoLock();
    // Limits a custom bitrate being typed; false when no custom bitrate is chosen.
    bool commitCustomBitrate();
    void connectLiveControls();
    void buildDestinationsPage(QVBoxLayout *pageLayout);
    QWidget *buildDestinationCard(const StreamDestinationEntry &entry,
                                  const QList<StreamDestinationHealth> &statuses, bool streaming,
                                  bool testMode, const StreamSettings &settings);
    QWidget *buildDestinationFields(const StreamDestinationEntry &entry);
    StreamDestinationEntry *destinationById(const QString &id);
    void saveDestinations();
    void rebuildLater();
    bool streaming() const;
    void connectController(StreamController *controller, bool main);
    StreamController *verticalController() const;
    void connectPageSigns();
    void buildPresetControl(QHBoxLayout *group);
    void buildSoundPage(QVBoxLayout *column); // streampaneldialog_sound.cpp
    void buildCaptionsPage(QVBoxLayout *column); // streampaneldialog_sound.cpp

    // The Recording page (streampaneldialog_recording.cpp).
    void buildRecordingPage(QVBoxLayout *column);
    QWidget *buildProgramRecordingCard();
    void onRecordingChoiceChanged();
    void refreshRecordButton();
    // The Video page's stream resolution shown as the first recording resolution item.
    void setRecordingMatchStream(const QString &resolutionText);

    QPointer<StreamController> m_controller;
    StreamPanelPage m_currentPage = StreamPanelPage::destinations;
    QStackedWidget *m_pageStack = nullptr;
    QList<QPushButton *> m_pageButtons;
    QList<QLabel *> m_pageSigns;
    QWidget *m_sidebar = nullptr;
    QList<QPushButton *> m_holdingButtons;
    StreamReliabilitySection *m_reliability = nullptr;
    StreamScheduleSection *m_schedule = nullptr;
    StreamHoldingSection *m_holding = nullptr;
    // The Extra outputs page's vertical section and the destination list it switches.
    VerticalOutputSection *m_vertical = nullptr;
    QList<StreamDestinationEntry> m_verticalDestinations;

    // Top bar readouts and controls; the live status fills them.
    QLabel *m_pill = nullptr;
    QLabel *m_delayBadge = nullptr;
    QLabel *m_testBadge = nullptr;
    QLabel *m_topDetail = nullptr;
    QWidget *m_presetGroup = nullptr;
    QLabel *m_presetCaption = nullptr;
    QToolButton *m_presetButton = nullptr;
    QMenu *m_presetMenu = nullptr;
    QPushButton *m_goLiveButton = nullptr;

    // The banner strip with the frame-rate offer.
    QWidget *m_banner = nullptr;
    QLabel *m_bannerText = nullptr;
    QPushButton *m_dismissFailure = nullptr;
    QWidget *m_offerStrip = nullptr;
    QLabel *m_offerText = nullptr;
    QPushButton *m_switchFrameRateButton = nullptr;

    ElidedLabel *m_destinationsHeaderLine = nullptr;
    QList<StreamDestinationEntry> m_destinations;
    QSet<QString> m_editingIds;
    QList<QPair<QString, QPointer<QLabel>>> m_platformHints;
    QLabel *m_uploadWarning = nullptr;
    QWidget *m_cardsContainer = nullptr;
    QPushButton *m_addDestinationButton = nullptr;
    ElidedLabel *m_planLine = nullptr;
    bool m_rebuildQueued = false;
    QString m_lastFailure;
    // The banner names the destinations that are down while others are on air, kept current
    // until none is or it is dismissed.
    bool m_bannerFollowsDestinations = false;
    // Dismissed under the pointer: the banner keeps its room until the pointer leaves it, so
    // the pages do not move under it.
    bool m_bannerHeld = false;
    QPointer<StreamController> m_connectedVertical;

    // The Recording page's Program Recording card.
    QPushButton *m_recordButton = nullptr;
    QLabel *m_recordTime = nullptr;
    QComboBox *m_recordResolution = nullptr;
    QComboBox *m_recordFps = nullptr;
    QComboBox *m_recordFormat = nullptr;
    QLabel *m_recordFormatHint = nullptr;
    QLabel *m_recordSaved = nullptr;
    QPushButton *m_showInExplorer = nullptr;
    QLabel *m_recordError = nullptr;
    std::unique_ptr<ClockTimer> m_statusTimer; // the signs and Go Live, every second

    // The Video page.
    QComboBox *m_streamShows = nullptr;
    QLabel *m_streamShowsNote = nullptr;
    QivSwitch *m_cameraSwitch = nullptr;
    LazyCombo *m_cameraList = nullptr;
    QLabel *m_cameraPreview = nullptr;
    std::unique_ptr<ClockTimer> m_previewTimer;
    bool m_cameraListLoaded = false;
    QComboBox *m_resolutionList = nullptr;
    QComboBox *m_frameRateList = nullptr;
    QComboBox *m_bitrateList = nullptr;
    QLineEdit *m_customBitrate = nullptr;
    StreamVideoSection *m_videoSection = nullptr;
};

} // namespace qiv
