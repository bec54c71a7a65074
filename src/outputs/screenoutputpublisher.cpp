/*
 * Keeps a sink for each selected output and feeds the running ones from a repeating timer. Most
 * model signals do not render anything: they mark the entries in m_sinks dirty, and tick later
 * composes the outputs that are due, stores their frames and sends them. Changes to the screens go
 * through syncSinks, which stops and starts sinks, switches the timer, then updates the live count
 * and the audio routing. A separate path asks for slide pictures ahead of the tick, so that
 * workers can paint them meanwhile.
 */
#include "outputs/screenoutputpublisher.h"

#include "audio/mediadecoder.h"
#include "audio/outputbus.h"
#include "audio/programaudiorouting.h"
#include "engine/revozoruvengine.h"
#include "outputs/overlaybus.h"
#include "outputs/stagedisplaywindow.h"
#include "platform/keepawake.h"
#include "recording/framestore.h"
#include "render/overlaypainters.h"
#include "speech/livecaptions.h"

#include <QDateTime>
#include <QPainter>

namespace qiv {

// The name is part of it because a sink receives its name just once, at start, so a rename has to
// restart it. Unset values stay empty, which keeps them apart from 0: an output named "Main" with
// SDI device 2 and no display gives "Main|||2".
QString restartSignature(const Output &output, const QString &uniqueName)
{
    return uniqueName + QLatin1Char('|') + output.displayUUID + QLatin1Char('|')
           + (output.displayID ? QString::number(*output.displayID) : QString()) + QLatin1Char('|')
           + (output.sdiDeviceIndex ? QString::number(*output.sdiDeviceIndex) : QString());
}

QHash<QString, QString> uniqueSinkNames(const QList<Output> &outputs)
{
    QHash<QString, QString> names;
    QHash<int, QSet<QString>> used; // by kind, lower case
    for (const Output &output : outputs) {
        QString base = output.name.trimmed();
        if (base.isEmpty())
            base = QStringLiteral("QIV Vavozarar");
        QSet<QString> &taken = used[int(output.kind)];
        QString candidate = base;
        // Earlier outputs keep their names and later ones are numbered from 2: "Main", "main",
        // "Main" of one kind become "Main", "main 2", "Main 3". Reordering outputs can therefore
        // change a name, and with it the signature that decides on a restart.
        for (int counter = 2; taken.contains(candidate.toLower()); ++counter)
            candidate = QStringLiteral("%1 %2").arg(base).arg(counter);
        taken.insert(candidate.toLower());
        names.insert(output.id, candidate);
    }
    return names;
}

ScreenOutputPublisher::ScreenOutputPublisher(RevozoruvEngine *engine, Selector selector,
                                             SinkFactory sinkFactory, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_selector(std::move(selector))
    , m_sinkFactory(std::move(sinkFactory))
{
    m_renderTimer.setInterval(tickMs);
    connect(&m_renderTimer, &QTimer::timeout, this, [this] { tick(true); });
    // Without an engine nothing is connected and no sink is made, since syncSinks returns early
    // too.
    if (!engine)
        return;
    connect(&engine->live(), &LiveModel::liveChanged, this, &ScreenOutputPublisher::markAllDirty);
    connect(&engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
            &ScreenOutputPublisher::markAllDirty);
    for (auto signal : {&RevozoruvEngine::themeChanged, &RevozoruvEngine::timersChanged})
        connect(engine, signal, this, &ScreenOutputPublisher::markAllDirty);
    connect(&engine->lowerThirdModel(), &LowerThirdModel::lowerThirdStateChanged, this,
            &ScreenOutputPublisher::markAllDirty);
    connect(&engine->overlays(), &OverlayModel::quickScreenChanged, this,
            &ScreenOutputPublisher::markAllDirty);
    LookModel &looks = engine->lookModel();
    connect(&engine->themeModel(), &ThemeModel::themesChanged, this,
            &ScreenOutputPublisher::markAllDirty);
    for (auto signal :
         {&LookModel::looksChanged, &LookModel::activeLookChanged, &LookModel::stageLayoutsChanged})
        connect(&looks, signal, this, &ScreenOutputPublisher::markAllDirty);
    // Several signals raised in a row are merged into one queued call, which runs once control is
    // back in the event loop. With the render timer off there are no sinks to prepare for.
    const auto prefetch = [this] {
        if (m_prefetchQueued || !m_renderTimer.isActive())
            return;
        m_prefetchQueued = true;
        QTimer::singleShot(0, this, &ScreenOutputPublisher::prefetchPictures);
    };
    connect(&engine->live(), &LiveModel::liveChanged, this, prefetch);
    connect(engine, &RevozoruvEngine::themeChanged, this, prefetch);
    connect(&engine->themeModel(), &ThemeModel::themesChanged, this, prefetch);
    for (auto signal : {&LookModel::looksChanged, &LookModel::activeLookChanged})
        connect(&looks, signal, this, prefetch);
    // Sinks that survive the sync keep their old dirty flag, so they have to be marked as well;
    // new entries start dirty.
    connect(&looks, &LookModel::screensChanged, this, [this] {
        syncSinks();
        markAllDirty();
    });
    connect(OverlayBus::instance(), &OverlayBus::changed, this,
            &ScreenOutputPublisher::markAllDirty);
    connect(LiveCaptions::instance(), &LiveCaptions::changed, this,
            &ScreenOutputPublisher::markAllDirty);
    connect(OutputBus::instance(), &OutputBus::changed, this, &ScreenOutputPublisher::markAllDirty);
    connect(MediaDecoder::video(), &MediaDecoder::frameReady, this,
            &ScreenOutputPublisher::markAllDirty);
    connect(MediaDecoder::background(), &MediaDecoder::frameReady, this,
            &ScreenOutputPublisher::markAllDirty);
    syncSinks();
}

ScreenOutputPublisher::~ScreenOutputPublisher()
{
    // The receivers are taken out of the routing while their sinks are still open. The routing is
    // not owned, so it must outlive this object, or its owner must null the pointer first.
    if (programAudioRouting) {
        for (const QString &id : std::as_const(m_audioFeeds))
            programAudioRouting->setOutput(screenAudioKey(id), nullptr, 0);
        programAudioRouting->setConsumer(feedsKey().toStdString(), false);
    }
    for (const SinkEntry &entry : std::as_const(m_sinks)) {
        if (entry.sink)
            entry.sink->stop();
    }
    // The reason is held under this object's key and would otherwise outlast it.
    KeepAwake::shared().setReason(feedsKey(), false);
    qDeleteAll(m_stageWindows);
    m_stageWindows.clear();
}

// The address keeps publishers that exist side by side apart, so one going idle does not clear the
// keep-awake reason or the audio consumer of another.
QString ScreenOutputPublisher::feedsKey() const
{
    return QStringLiteral("feeds:") + QString::number(quintptr(this), 16);
}

std::string ScreenOutputPublisher::screenAudioKey(const QString &outputId)
{
    return "screen:" + outputId.toStdString();
}

// Brings m_sinks into line with the screen model. An output whose signature is unchanged keeps its
// sink, so an unrelated edit does not interrupt a running feed.
void ScreenOutputPublisher::syncSinks()
{
    if (!m_engine)
        return;
    const ScreenModel &model = m_engine->lookModel().screenModel();
    const QList<Output> selected = m_selector ? m_selector(model) : QList<Output>();
    QList<Output> kept;
    for (const Output &output : selected) {
        // Outputs that no screen uses are dropped before names are given out, so they do not take
        // a name from one that is published.
        if (!output.enabled || !screenRoleForOutput(model.screens, output.id))
            continue;
        kept.append(output);
    }
    const QHash<QString, QString> names = uniqueSinkNames(kept);
    QHash<QString, QString> desired; // id -> signature
    for (const Output &output : std::as_const(kept))
        desired.insert(output.id, restartSignature(output, names.value(output.id)));

    // Old sinks are stopped before new ones start, so that a source name is released before
    // another output opens a feed under it.
    for (auto it = m_sinks.begin(); it != m_sinks.end();) {
        const auto wanted = desired.constFind(it.key());
        if (wanted == desired.constEnd() || wanted.value() != it->signature) {
            if (it->sink)
                it->sink->stop();
            it = m_sinks.erase(it);
        } else {
            ++it;
        }
    }
    for (const Output &output : std::as_const(kept)) {
        if (m_sinks.contains(output.id))
            continue;
        SinkEntry entry;
        entry.signature = desired.value(output.id);
        // The entry is added even when the factory returns null or start fails. Later syncs then
        // leave it alone until its signature changes or the output goes away, and other methods
        // test the sink and isRunning.
        if (m_sinkFactory)
            entry.sink = m_sinkFactory(output);
        if (entry.sink)
            entry.sink->start(names.value(output.id));
        m_sinks.insert(output.id, entry);
    }

    for (auto it = m_pictureClients.begin(); it != m_pictureClients.end();) {
        if (m_sinks.contains(it.key()))
            ++it;
        else
            it = m_pictureClients.erase(it);
    }

    // A stage window goes when its output has left the model, not when the output is merely
    // disabled or its sink restarted.
    for (auto it = m_stageWindows.begin(); it != m_stageWindows.end();) {
        if (!model.findOutput(it.key())) {
            delete it.value();
            it = m_stageWindows.erase(it);
        } else {
            ++it;
        }
    }

    if (m_sinks.isEmpty())
        m_renderTimer.stop();
    else if (!m_renderTimer.isActive())
        m_renderTimer.start();
    // Both calls ask the sinks whether they are running, so they come after the stops and starts
    // above.
    announceLiveCount();
    routeProgramAudio();
}

void ScreenOutputPublisher::announceLiveCount()
{
    const int n = liveCount();
    if (n != m_announcedLiveCount) {
        // Stored before the signal, so a slot that leads back here does not announce the same
        // count again.
        m_announcedLiveCount = n;
        Q_EMIT liveCountChanged(n);
    }
    KeepAwake::shared().setReason(feedsKey(), n > 0);
}

void ScreenOutputPublisher::markAllDirty()
{
    for (SinkEntry &entry : m_sinks)
        entry.dirty = true;
}

// Builds the set of running sinks that send audio and have a receiver, then clears the feeds that
// dropped out. With a and b registered before and b and c found now, b and c are set and a is
// cleared. A feed already registered is set again because a restarted sink may bring a different
// receiver under the same id.
void ScreenOutputPublisher::routeProgramAudio()
{
    if (!programAudioRouting || !m_engine)
        return;
    const ScreenModel &model = m_engine->lookModel().screenModel();
    QSet<QString> fresh;
    for (auto it = m_sinks.cbegin(); it != m_sinks.cend(); ++it) {
        const Output *output = model.findOutput(it.key());
        if (!output || !output->sendsAudio || !it->sink || !it->sink->isRunning())
            continue;
        std::shared_ptr<ProgramAudioOutput> receiver = it->sink->programAudio();
        if (!receiver)
            continue;
        fresh.insert(it.key());
        programAudioRouting->setOutput(screenAudioKey(it.key()), std::move(receiver), 0);
    }
    for (const QString &id : std::as_const(m_audioFeeds)) {
        if (!fresh.contains(id))
            programAudioRouting->setOutput(screenAudioKey(id), nullptr, 0);
    }
    programAudioRouting->setConsumer(feedsKey().toStdString(), !fresh.isEmpty());
    if (fresh != m_audioFeeds)
        qInfo("publisher: program audio on %lld screen feed(s)", qlonglong(fresh.size()));
    m_audioFeeds = fresh;
}

int ScreenOutputPublisher::liveCount() const
{
    int n = 0;
    for (const SinkEntry &entry : m_sinks) {
        if (entry.sink && entry.sink->isRunning())
            ++n;
    }
    return n;
}

bool ScreenOutputPublisher::isOutputLive(const QString &outputId) const
{
    const auto it = m_sinks.constFind(outputId);
    return it != m_sinks.constEnd() && it->sink && it->sink->isRunning();
}

QString ScreenOutputPublisher::screenIdOf(const QString &outputId) const
{
    return m_engine ? m_engine->lookModel().screenModel().screenIdForOutput(outputId) : QString();
}

void ScreenOutputPublisher::clearDirty(const QString &outputId)
{
    // find, unlike operator[], adds no entry for an unknown id.
    const auto it = m_sinks.find(outputId);
    if (it != m_sinks.end())
        it->dirty = false;
}

void ScreenOutputPublisher::prefetchPictures()
{
    // Reset first, so a signal arriving during the loop can queue another run.
    m_prefetchQueued = false;
    for (auto it = m_sinks.cbegin(); it != m_sinks.cend(); ++it) {
        if (!it->sink || !it->sink->isRunning())
            continue;
        const auto picture = slidePictureFor(it.key());
        if (!picture)
            continue;
        std::shared_ptr<SlidePictureClient> &client = m_pictureClients[it.key()];
        // Made with an empty callback and kept for the output's later requests.
        if (!client)
            client = std::make_shared<SlidePictureClient>(std::function<void()>());
        client->request(picture->first, picture->second);
    }
}

void ScreenOutputPublisher::renderTick()
{
    tick(false);
}

void ScreenOutputPublisher::tick(bool deferPending)
{
    if (!m_engine)
        return;
    const qint64 nowMs = m_engine->clock();
    QString countdownText;
    if (const Countdown &countdown = m_engine->overlays().countdown(); countdown.running)
        countdownText = formatCountdown(
                countdownSecondsLeft(countdown.deadline, m_engine->timeSource().wallNow()));
    // The outputs are redrawn when the visible countdown text changes, not on each tick. Stopping
    // the countdown makes the text empty, which causes one more redraw to remove it.
    if (countdownText != m_lastCountdownText) {
        m_lastCountdownText = countdownText;
        markAllDirty();
    }
    // Stage outputs are redrawn when the engine clock enters another second: ticks at 12,990 and
    // 13,023 ms give 12 and 13. The start value of -1 makes the first tick count as a change for a
    // clock at zero or later.
    const qint64 second = nowMs / 1000;
    const qint64 previousSecond = m_lastSecond;
    m_lastSecond = second;

    FrameStore &store = FrameStore::instance();
    const ScreenModel &model = m_engine->lookModel().screenModel();
    // The sinks may be replaced while one renders (a slot reacting to a sink): work on a copy.
    const QStringList ids = m_sinks.keys();
    for (const QString &outputId : ids) {
        // Looked up afresh, since rendering an earlier output may have removed this one.
        const auto it = m_sinks.constFind(outputId);
        if (it == m_sinks.constEnd() || !it->sink || !it->sink->isRunning())
            continue;
        // This copy keeps the sink alive until its frame is sent, even if the entry is erased in
        // the meantime.
        const std::shared_ptr<ScreenFrameSink> sink = it->sink;
        // Done for a running output even when no new frame is due.
        store.stamp(outputId);
        const bool must = it->dirty
                          || animationTestObjects(screenIdOf(outputId)).isAnimatingAt(nowMs)
                          || needsFreshFrame(outputId, nowMs)
                          || (previousSecond != second && isStageOutput(outputId));
        if (!must)
            continue;
        std::optional<int> alphaMode;
        if (const Output *output = model.findOutput(outputId); output && output->alphaMode)
            alphaMode = int(*output->alphaMode);
        const std::optional<QImage> composed = composeOutput(outputId, nowMs, deferPending);
        // None means that a worker is still painting the slide picture. Moving on lets the other
        // outputs get their frames in this tick.
        if (!composed)
            continue;
        const QImage &frame = *composed;
        // The store gets the frame as rendered, before it is fitted to the size the sink wants.
        store.store(outputId, frame);
        const QSize size = sink->preferredSize();
        if (size.isValid() && size != frame.size() && !frame.isNull()) {
            // The frame is scaled to fit and centred: 1920 x 1080 into 1024 x 768 becomes 1024 x
            // 576 with bars of 96 px above and below. The bars are transparent when the output has
            // an alpha mode, otherwise black.
            QImage boxed(size, QImage::Format_ARGB32_Premultiplied);
            boxed.fill(alphaMode ? QColor(Qt::transparent) : QColor(Qt::black));
            const QSize scaled = frame.size().scaled(size, Qt::KeepAspectRatio);
            QPainter painter(&boxed);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRect(QPoint((size.width() - scaled.width()) / 2,
                                           (size.height() - scaled.height()) / 2),
                                    scaled),
                              frame);
            painter.end();
            sink->sendFrame(boxed, alphaMode);
        } else {
            sink->sendFrame(frame, alphaMode);
        }
    }
    // Sinks may start or stop running between syncs, so the count is checked after each round.
    announceLiveCount();
}

} // namespace qiv
