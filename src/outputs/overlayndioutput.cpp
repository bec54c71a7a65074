/*
 * Draws the overlays onto a transparent frame and hands it to an NDI sender, redrawing on change
 * and on time. Engine signals, the two buses and both timers lead to renderAndSend, which gets its
 * picture from renderFrame. That call also leaves the drawn objects in m_objects, and
 * renderAndSend then asks them whether to run the repeating timer or to wait for one later event.
 * bind has to come first, since it creates the sender and the compositor; until then setEnabled
 * merely stores the setting.
 */
#include "outputs/overlayndioutput.h"

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/logooverlaysettings.h"
#include "outputs/ndisender.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaycompositor.h"
#include "outputs/screenoutputsettings.h"
#include "outputs/translationoverlaysettings.h"
#include "platform/keepawake.h"

#include <QImage>
#include <QSettings>

#include <algorithm>

namespace qiv {

namespace {

const QString enabledKey = QStringLiteral("stream/ndiOverlaysEnabled");

} // namespace

OverlayNdiOutput *OverlayNdiOutput::instance()
{
    static OverlayNdiOutput *output = new OverlayNdiOutput;
    return output;
}

bool OverlayNdiOutput::enabledSetting()
{
    return QSettings().value(enabledKey, false).toBool();
}

QString OverlayNdiOutput::overlaySourceName()
{
    return QSettings()
                   .value(QStringLiteral("stream/ndiName"), QStringLiteral("QIV Vavozarar"))
                   .toString()
           + QStringLiteral(" Overlays");
}

bool OverlayNdiOutput::isAnimationTimerActive() const
{
    return m_animationTimer.isActive();
}

bool OverlayNdiOutput::isEventTimerActive() const
{
    return m_eventTimer.isActive();
}

// Needs m_engine to be set. The animation timer's clock stands for all three, because they are
// changed together here; a clock set on just one of them would break that test.
void OverlayNdiOutput::followEngineClock()
{
    Clock &clock = m_engine->timeSource();
    if (&m_animationTimer.clock() == &clock)
        return;
    m_animationTimer.setClock(clock);
    m_eventTimer.setClock(clock);
    m_compositor->setClock(clock);
}

void OverlayNdiOutput::bind(RevozoruvEngine *engine)
{
    // A null engine leaves the object unbound, so a later call can still bind it.
    if (m_sender || !engine)
        return;
    m_engine = engine;
    m_sender = new NdiSender(this);
    m_compositor = new OverlayCompositor;
    m_compositor->setAttribute(Qt::WA_DontShowOnScreen);
    m_compositor->resize(1920, 1080);
    m_animationTimer.setInterval(33);
    m_eventTimer.setSingleShot(true);
    followEngineClock();

    // The sender can change status by itself after start, so the keep-awake reason follows its
    // signal as well as setEnabled.
    connect(m_sender, &NdiSender::statusChanged, this, [](NdiSender::Status status) {
        KeepAwake::shared().setReason(QStringLiteral("overlayFeed"), status == NdiSender::Live);
    });
    m_animationTimer.callOnTimeout([this] { renderAndSend(); });
    m_eventTimer.callOnTimeout([this] { renderAndSend(); });
    connect(&engine->lowerThirdModel(), &LowerThirdModel::lowerThirdStateChanged, this,
            &OverlayNdiOutput::renderAndSend);
    connect(&engine->lowerThirdModel(), &LowerThirdModel::lowerThirdsChanged, this,
            &OverlayNdiOutput::renderAndSend);
    connect(engine, &RevozoruvEngine::themeChanged, this, &OverlayNdiOutput::renderAndSend);
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &OverlayNdiOutput::renderAndSend);
    // The id "ndiOverlays" means that the stored switch has to be read again; another id just
    // causes a redraw.
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString &id) {
        if (id == QLatin1String("ndiOverlays"))
            setEnabled(enabledSetting());
        else
            renderAndSend();
    });
    if (enabledSetting())
        setEnabled(true);
}

void OverlayNdiOutput::setEnabled(bool on)
{
    // Stored before the sender is checked, so a call made before bind takes effect when bind reads
    // the setting.
    QSettings().setValue(enabledKey, on);
    if (!m_sender)
        return;
    if (on) {
        if (m_sender->start(overlaySourceName()))
            renderAndSend();
    } else {
        // renderAndSend returns before its timer handling when the sender is not live, so a
        // repeating timer left running here would go on firing for nothing.
        m_animationTimer.stop();
        m_eventTimer.stop();
        m_sender->stop();
    }
    KeepAwake::shared().setReason(QStringLiteral("overlayFeed"),
                                  m_sender->status() == NdiSender::Live);
}

QImage OverlayNdiOutput::renderFrame()
{
    RevozoruvEngine *engine = m_engine.data();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!engine || !m_compositor)
        return image;
    followEngineClock();
    m_compositor->setLogo(LogoOverlaySettings::load());
    m_compositor->setTranslation(TranslationOverlaySettings::load());
    const bool slideHidden
            = screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("slide"));
    const bool propsHidden
            = screenRoleIncludes(QStringLiteral("audience"), QStringLiteral("props"));
    // Kept in a member because renderAndSend takes its timing from the same objects that were
    // drawn.
    m_objects = screenObjectsById(engine, audienceScreenId(engine), !propsHidden, !slideHidden);
    m_compositor->setObjects(m_objects);
    // DrawChildren without DrawWindowBackground keeps the widget's own background off the
    // transparent pixels.
    m_compositor->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    return image;
}

void OverlayNdiOutput::renderAndSend()
{
    if (!m_sender || !m_engine || m_sender->status() != NdiSender::Live)
        return;
    followEngineClock();
    const qint64 now = m_engine->clock();
    // Has to run before the tests below: renderFrame refreshes m_objects, and older objects would
    // give the wrong timing.
    m_sender->sendVideo(renderFrame());
    if (m_objects.isAnimatingAt(now)) {
        if (!m_animationTimer.isActive())
            m_animationTimer.start();
        return;
    }
    m_animationTimer.stop();
    // With nothing moving, one shot at the next event replaces the 33 ms timer. At now = 5000 an
    // event at 8000 gives a delay of 3000 ms. An event further off than a day is cut to 86,400,000
    // ms, which fits an int; the timer then fires early, renders and is set again.
    if (const auto change = m_objects.nextEventAfter(now))
        m_eventTimer.start(int(std::clamp<qint64>(*change - now, 0, 86'400'000)));
}

} // namespace qiv
