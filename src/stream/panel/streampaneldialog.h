#pragma once

#include "stream/panel/streampanelmodel.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace qiv {

class ElidedLabel;
class StreamController;
class StreamReliabilitySection;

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
    StreamPanelPage currentPage() const { return m_currentPage; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildBanner();
    QWidget *buildSidebar();
    void buildExtrasPage(QVBoxLayout *column);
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

    // Top bar readouts and controls; the live status fills them.
    QLabel *m_pill = nullptr;
    QLabel *m_delayBadge = nullptr;
    QLabel *m_testBadge = nullptr;
    QLabel *m_topDetail = nullptr;
    QWidget *m_presetGroup = nullptr;
    QPushButton *m_goLiveButton = nullptr;

    // The banner strip with the frame-rate offer.
    QWidget *m_banner = nullptr;
    QLabel *m_bannerText = nullptr;
    QWidget *m_offerStrip = nullptr;
    QLabel *m_offerText = nullptr;
    QPushButton *m_switchFrameRateButton = nullptr;

    ElidedLabel *m_destinationsHeaderLine = nullptr;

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
    QTimer *m_statusTimer = nullptr;
};

} // namespace qiv
