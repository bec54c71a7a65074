// The panel's live controls: the top bar's pill, badges and detail line, the Go live button,
// the banner with the last failure and the ending line, and the frame-rate offer.

#include "stream/panel/streampaneldialog.h"

#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamschedule.h"
#include "stream/core/streamsecrets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/streamcontrolhost.h"
#include "ui/fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace qiv {

namespace {

using Status = StreamController::Status;

struct ToneColours
{
    const char *background;
    const char *text;
};

ToneColours toneColours(StatusTone tone)
{
    switch (tone) {
    case StatusTone::live:
        return {"#46c37b", "#0b0b0c"};
    case StatusTone::attention:
        return {"#f5a524", "#0b0b0c"};
    case StatusTone::problem:
        return {"#e5484d", "#0b0b0c"};
    case StatusTone::offAir:
        break;
    }
    return {"#3a3a3d", "#a1a1a6"};
}

} // namespace

QString maskStreamSecrets(const QString &text, const QList<StreamDestinationEntry> &destinations)
{
    QStringList secrets;
    for (const StreamDestinationEntry &entry : destinations) {
        for (const QString &secret : {entry.key.trimmed(), entry.passphrase.trimmed()}) {
            if (secret.isEmpty())
                continue;
            secrets.append(secret);
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
            if (encoded != secret)
                secrets.append(encoded);
        }
    }
    std::sort(secrets.begin(), secrets.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString masked = text;
    const QString dots = QStringLiteral("••••");
    for (const QString &secret : std::as_const(secrets))
        masked.replace(secret, dots, Qt::CaseInsensitive);
    return masked;
}

StreamController *StreamPanelDialog::verticalController() const
{
    if (!m_controller)
        return nullptr;
    return StreamExtras::of(m_controller)->verticalController();
}

void StreamPanelDialog::connectController(StreamController *controller, bool main)
{
    connect(controller, &StreamController::healthChanged, this,
            &StreamPanelDialog::onHealthChanged);
    connect(controller, &StreamController::statusChanged, this,
            &StreamPanelDialog::onStreamStateChanged);
    if (main) {
        connect(controller, &StreamController::failed, this, [this](const QString &reason) {
            m_lastFailure = maskStreamSecrets(reason, m_destinations);
            refreshBanner();
        });
        // Acknowledged elsewhere (the main window's stream pill): gone here too.
        connect(controller, &StreamController::failureChanged, this, [this] {
            if (m_controller && m_controller->lastFailure().isEmpty())
                m_lastFailure.clear();
            refreshBanner();
        });
    }
}

void StreamPanelDialog::connectLiveControls()
{
    connect(m_goLiveButton, &QPushButton::clicked, this, &StreamPanelDialog::toggleLive);
    connect(m_switchFrameRateButton, &QPushButton::clicked, this,
            &StreamPanelDialog::switchFrameRate);
    if (m_controller)
        connectController(m_controller, true);
    if (StreamController *vertical = verticalController()) {
        m_connectedVertical = vertical;
        connectController(vertical, false);
    }
    refreshGoLive();
    refreshBanner();
}

QList<StreamDestinationHealth> StreamPanelDialog::destinationStatuses() const
{
    QList<StreamDestinationHealth> statuses;
    if (m_controller)
        statuses = m_controller->destinationHealth();
    if (StreamController *vertical = verticalController())
        statuses += vertical->destinationHealth();
    return statuses;
}

bool StreamPanelDialog::verticalOnAir() const
{
    return streamIsActive(verticalController());
}

StatusInput StreamPanelDialog::currentStatusInput() const
{
    StatusInput input;
    StreamController *main = m_controller;
    StreamController *vertical = verticalController();
    const QList<StreamDestinationHealth> mainStatuses =
            main ? main->destinationHealth() : QList<StreamDestinationHealth>();
    input.mainStates = StreamPanelModel::destinationStates(mainStatuses);
    if (vertical)
        input.verticalStates = StreamPanelModel::destinationStates(vertical->destinationHealth());
    input.liveWithoutStatuses = main && main->status() == Status::Live && mainStatuses.isEmpty();
    input.mainOnAir = streamIsActive(main);
    input.verticalOnAir = streamIsActive(vertical);
    if (input.mainOnAir) {
        input.delaySeconds = main->delaySeconds();
        input.testMode = main->isTestMode();
    } else if (input.verticalOnAir) {
        input.delaySeconds = vertical->delaySeconds();
        input.testMode = vertical->isTestMode();
    } else {
        QSettings settings;
        input.delaySeconds =
                std::clamp(settings.value(QStringLiteral("qiv.stream.delaySeconds"), 0).toInt(), 0,
                           60);
        input.testMode = settings.value(QStringLiteral("qiv.stream.testMode"), false).toBool();
    }
    if (main)
        input.endingInSeconds = main->endingInSeconds();
    if (!input.endingInSeconds && vertical)
        input.endingInSeconds = vertical->endingInSeconds();
    // The clock counts from the first packet sent, not from Go live: a destination still
    // connecting is not on air.
    if (input.mainOnAir)
        input.startedAt = main->onAirSince();
    else if (vertical)
        input.startedAt = vertical->onAirSince();
    // Off air while every connection is down and being retried: since the first went down.
    const QList<StreamDestinationHealth> all = destinationStatuses();
    const bool anySending = std::any_of(all.cbegin(), all.cend(), [](const auto &row) {
        return row.state == StreamDestinationState::live
               || row.state == StreamDestinationState::congested;
    });
    if ((input.mainOnAir || input.verticalOnAir) && !anySending) {
        qint64 since = 0;
        for (const StreamDestinationHealth &row : all) {
            if (row.state == StreamDestinationState::reconnecting && row.downSinceMs > 0
                && (since == 0 || row.downSinceMs < since))
                since = row.downSinceMs;
        }
        if (since > 0)
            input.offAirSince = QDateTime::fromMSecsSinceEpoch(since);
        else if (main && main->reconnectingSince().isValid())
            input.offAirSince = main->reconnectingSince().toLocalTime();
    }
    const StreamSettings settings = currentStreamSettings();
    input.height = settings.height;
    input.fps = settings.fps;
    input.bitrateKbps = settings.bitrateKbps;
    input.schedule = StreamControlCenter::instance()->schedule();
    input.now = QDateTime::currentDateTime();
    input.locale = QLocale();
    return input;
}

StreamPanelStatus StreamPanelDialog::currentStatus() const
{
    return StreamPanelModel::status(currentStatusInput());
}

void StreamPanelDialog::refreshGoLive()
{
    const StreamPanelStatus s = currentStatus();
    const int w = width();

    const ToneColours colours = toneColours(s.tone);
    m_pill->setText(s.text);
    m_pill->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:12px;padding:0;")
                                  .arg(QLatin1String(colours.text),
                                       QLatin1String(colours.background)));

    m_delayBadge->setText(s.delayText);
    m_delayBadge->setVisible(!s.delayText.isEmpty());
    m_testBadge->setVisible(s.testMode);

    QFont font = monoFont(12);
    const int room = m_topDetail->contentsRect().width() - 6;
    while (font.pixelSize() >= 10 && QFontMetrics(font).horizontalAdvance(s.detail) > room)
        font.setPixelSize(font.pixelSize() - 1);
    m_topDetail->setFont(font);
    m_topDetail->setText(s.detail);
    m_topDetail->setToolTip(s.detail);

    m_presetCaption->setVisible(w > 1179);
    const bool detailShown = !s.detail.isEmpty() && w >= 1040;
    m_topDetail->setVisible(detailShown);
    m_pill->setToolTip(detailShown ? QString() : s.detail);

    QString text;
    QString tip;
    const char *background = "#2a9d58";
    const QString square = QStringLiteral("\u25A0 ");
    const QString circle = QStringLiteral("\u25CF ");
    if (s.endingInSeconds) {
        text = square + tr("Cut now (%1 s)").arg(*s.endingInSeconds);
        tip = tr("Stop every destination, the vertical stream included.");
        background = "#c8102e";
    } else if (s.onAir) {
        text = square + tr("Stop stream");
        tip = tr("Stop every destination, the vertical stream included.");
        background = "#c8102e";
    } else {
        text = circle + (s.testMode ? tr("Go live (test)") : tr("Go live"));
        tip = tr("Start streaming to every destination that is on.");
    }
    m_goLiveButton->setText(text);
    m_goLiveButton->setToolTip(tip);
    m_goLiveButton->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:10px;}"
                           "QPushButton:disabled{background:%2;color:rgba(255,255,255,0.4);}")
                    .arg(QLatin1String(background), QStringLiteral("#1c1c1e")));
    m_presetGroup->setEnabled(!s.onAir);
}

QString StreamPanelDialog::lastFailure() const
{
    // The controller keeps its failure across panels; a panel opened later shows it too.
    if (m_controller && !m_controller->lastFailure().isEmpty())
        return maskStreamSecrets(m_controller->lastFailure(), m_destinations);
    return m_lastFailure;
}

void StreamPanelDialog::dismissFailure()
{
    m_lastFailure.clear();
    m_bannerFollowsDestinations = false;
    if (m_controller)
        m_controller->acknowledgeFailure();
    // Its room stays while the pointer is on it; leaving it lets the pages move up.
    if (m_banner->underMouse()) {
        m_bannerHeld = true;
        m_banner->setMinimumHeight(m_banner->height());
    }
    refreshBanner();
}

bool StreamPanelDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_banner && event->type() == QEvent::Leave && m_bannerHeld) {
        m_bannerHeld = false;
        m_banner->setMinimumHeight(0);
        refreshBanner();
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

// The destinations down while the stream runs, as the banner names them; empty when none is.
QList<StreamDestinationHealth> downDestinations(const QList<StreamDestinationHealth> &rows)
{
    QList<StreamDestinationHealth> down;
    for (const StreamDestinationHealth &status : rows) {
        if ((status.state == StreamDestinationState::failed
             || status.state == StreamDestinationState::reconnecting)
            && !status.destinationId.isEmpty())
            down.append(status);
    }
    return down;
}

} // namespace

void StreamPanelDialog::refreshBanner()
{
    QStringList lines;
    QString failure = lastFailure();
    if (failure.isEmpty() && m_bannerFollowsDestinations) {
        const QList<StreamDestinationHealth> down
                = streaming() ? downDestinations(destinationStatuses())
                              : QList<StreamDestinationHealth>();
        if (down.isEmpty())
            m_bannerFollowsDestinations = false;
        else
            failure = maskStreamSecrets(destinationStatusLines(down), m_destinations);
    }
    if (!failure.isEmpty())
        lines.append(failure);
    if (m_controller) {
        if (const std::optional<int> ending = m_controller->endingInSeconds())
            lines.append(tr("Ending in %1 s: the delayed pictures are still going out.")
                                 .arg(*ending));
    }
    m_bannerText->setText(lines.join(QLatin1Char('\n')));
    m_bannerText->setVisible(!lines.isEmpty());
    m_dismissFailure->setVisible(!failure.isEmpty());
    setLabelColour(m_bannerText, failure.isEmpty() ? QColor(0xf5, 0xa5, 0x24)
                                                   : QColor(0xe5, 0x48, 0x4d));
    refreshFrameRateOffer();
    m_banner->setVisible(!lines.isEmpty() || m_offerStrip->isVisibleTo(m_banner) || m_bannerHeld);
}

void StreamPanelDialog::refreshFrameRateOffer()
{
    std::optional<FrameRateOffer> offer;
    if (m_controller && m_controller->status() == Status::Live)
        offer = m_controller->frameRateOffer();
    m_offerStrip->setVisible(offer.has_value());
    if (!offer)
        return;
    m_offerText->setText(tr("This PC is making about %1 of the %2 frames a second. It can do %3p "
                            "at %4 fps reliably — switch?")
                                 .arg(offer->makesFps)
                                 .arg(offer->fps)
                                 .arg(offer->height)
                                 .arg(offer->offeredFps));
    m_switchFrameRateButton->setText(tr("Switch to %1 fps").arg(offer->offeredFps));
    m_switchFrameRateButton->setToolTip(tr("The stream carries on at %1 fps without "
                                           "disconnecting. Nothing changes unless you click.")
                                                .arg(offer->offeredFps));
}

void StreamPanelDialog::switchFrameRate()
{
    if (!m_controller)
        return;
    const std::optional<FrameRateOffer> offer = m_controller->frameRateOffer();
    if (!offer || !m_controller->setLiveFrameRate(offer->offeredFps))
        return;
    // The video page's frame-rate list follows once it is built; the stored rate follows now.
    StreamSettings settings = loadStreamSettings();
    if (settings.fps != offer->offeredFps
        && makeStreamSettings(settings.height, offer->offeredFps, settings.bitrateKbps,
                              settings.video)
                           .fps
                == offer->offeredFps) {
        settings.fps = offer->offeredFps;
        saveStreamSettings(settings);
    }
    refreshFrameRateOffer();
    m_banner->setVisible(!m_bannerText->text().isEmpty() || m_offerStrip->isVisibleTo(m_banner)
                         || m_bannerHeld);
}

void StreamPanelDialog::toggleLive()
{
    StreamController *vertical = verticalController();
    if (!streamIsActive(m_controller) && !streamIsActive(vertical)) {
        if (commitCustomBitrate())
            streamSettingsChanged();
        if (!saveStreamDestinations(m_destinations, streamSecretStore()))
            qWarning().noquote() << "stream panel: the destinations could not be saved before Go "
                                    "live";
        m_lastFailure.clear();
        if (m_controller) {
            const QString error = startGoLive(m_controller);
            if (!error.isEmpty())
                m_lastFailure = maskStreamSecrets(error, m_destinations);
        }
    } else {
        const bool flush = !stopModeIsDrop();
        if (streamIsActive(m_controller))
            m_controller->stop(flush);
        if (m_controller)
            StreamExtras::of(m_controller)->stopVertical(flush);
    }
    onStreamStateChanged();
}

void StreamPanelDialog::onHealthChanged()
{
    if (streaming() || (m_controller && m_controller->status() == Status::Error))
        rebuildDestinations();
    refreshGoLive();
    refreshBanner();
}

void StreamPanelDialog::onStreamStateChanged()
{
    // A vertical stream made by this Go live reports to the panel too.
    StreamController *vertical = verticalController();
    if (vertical && m_connectedVertical != vertical) {
        m_connectedVertical = vertical;
        connectController(vertical, false);
    }
    if (m_controller && m_controller->status() == Status::Live)
        m_lastFailure.clear();
    rebuildDestinations();
    refreshVideoLock();
    refreshGoLive();
    refreshBanner();
}

} // namespace qiv
