/*
 * Runs the NDI output path against a fake NDI runtime that records what was sent, so frames, audio
 * and sender names can be checked without a network. The tests climb from output selection and a
 * single sink to the overlay feed and the publisher that builds sinks from the screen model. One
 * engine, clock and fake runtime are shared by the whole run, while the fake's statistics are
 * reset before every test. Settings and the overlay singleton persist between tests, so the tests
 * put back what they change and their order matters.
 */
#include "audio/outputbus.h"
#include "outputs/ndisender.h"
#include "outputs/ndisink.h"
#include "outputs/overlayndioutput.h"
#include "outputs/screenndioutputs.h"
#include "outputs/screenoutputsettings.h"
#include "platform/keepawake.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include "support/fakendiruntime.h"

#include <QSettings>
#include <QtTest>

using namespace qiv;

namespace {

const QString fakePath = QString::fromUtf8(QIV_FAKE_NDI);

// The id doubles as the name, which lets screenFeedsPublish recognise its feed by the sender name
// "n1".
Output ndiOutput(const QString &id, bool enabled = true, OutputKind kind = OutputKind::ndi)
{
    Output o;
    o.id = id;
    o.name = id;
    o.kind = kind;
    o.enabled = enabled;
    return o;
}

} // namespace

// Qt Test runs the slots in declaration order. overlayFeedFollowsItsSetting has to stay ahead of
// the other test that binds the overlay, because it starts by checking that the singleton has no
// sender yet.
class TestNdiFeeds : public QObject
{
    Q_OBJECT

    test::FakeNdiRuntime m_fake;
    test::FakeClock m_clock;
    // Declared last, so it is destroyed before the clock and the fake runtime. It is a pointer
    // because the fixture must not be built before initTestCase has set the environment.
    std::unique_ptr<test::EngineFixture> m_engine;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString()));
        // Set before the engine or a sender exists, so that whatever looks the runtime up from
        // here on finds the fake.
        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
        m_engine = std::make_unique<test::EngineFixture>();
        m_engine->engine()->setClock(m_clock);
    }

    // Runs before every test and every data row. Checks such as "exactly one audio frame" depend
    // on counting from zero.
    void init() { m_fake.reset(); }

    void cleanupTestCase()
    {
        // The overlay output is a singleton that outlives the fixture, so its sender is stopped
        // while the engine still exists. The sender is null if no test has bound the overlay.
        if (NdiSender *sender = OverlayNdiOutput::instance()->sender())
            sender->stop();
        m_engine.reset();
    }

    void selectsEnabledNdiOutputs()
    {
        ScreenModel model;
        model.outputs = {ndiOutput(QStringLiteral("a")), ndiOutput(QStringLiteral("off"), false),
                         ndiOutput(QStringLiteral("spout"), true, OutputKind::spout),
                         ndiOutput(QStringLiteral("b"))};
        QStringList ids;
        for (const Output &o : selectNdiOutputs(model))
            ids << o.id;
        // Disabled outputs and other kinds drop out, and the remaining ones keep their model
        // order: a, off, spout, b gives a, b.
        QCOMPARE(ids, QStringList({"a", "b"}));
    }

    // Premultiplied frames go out as they are; straight ones and those without a mode are
    // un-premultiplied by the sender.
    void alphaModes_data()
    {
        // An int column stands in for the optional mode, with -1 meaning no mode at all. Undoing
        // the premultiplication of red 100 at alpha 128 gives 100 * 255 / 128, about 199, while
        // the premultiplied row keeps 100.
        QTest::addColumn<int>("alphaMode");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("premultiplied") << 1 << QColor(100, 0, 0, 128);
        QTest::newRow("straight") << 0 << QColor(199, 0, 0, 128);
        QTest::newRow("none") << -1 << QColor(199, 0, 0, 128);
    }

    void alphaModes()
    {
        QFETCH(int, alphaMode);
        QFETCH(QColor, expected);
        NdiSink sink;
        QVERIFY(sink.start(QStringLiteral("Feed")));
        QVERIFY(sink.isRunning());
        QVERIFY(!sink.preferredSize().isValid());
        QImage frame(64, 36, QImage::Format_ARGB32_Premultiplied);
        // The integer overload of fill stores the value untouched, whereas a QColor would be
        // converted to the image's format first.
        frame.fill(qRgba(100, 0, 0, 128)); // raw premultiplied values
        const std::optional<int> mode = alphaMode < 0 ? std::nullopt : std::optional(alphaMode);
        sink.sendFrame(frame, mode);
        // Polled, because the frame may be counted some time after sendFrame returns.
        QTRY_VERIFY(m_fake.stats().videoFrames >= 1);
        const QRgb sent = m_fake.stats().lastFirstPixel;
        const QColor got(qRed(sent), qGreen(sent), qBlue(sent), qAlpha(sent));
        // Red may be off by one from rounding in the division. Alpha takes no part in that
        // arithmetic and must match exactly.
        QVERIFY2(qAbs(got.red() - expected.red()) <= 1 && got.alpha() == expected.alpha(),
                 qPrintable(got.name(QColor::HexArgb)));
        sink.stop();
        QVERIFY(!sink.isRunning());
    }

    // The relabelled frame wraps the renderer's pixels instead of copying them.
    void relabelKeepsThePixels()
    {
        QImage frame(16, 8, QImage::Format_ARGB32_Premultiplied);
        frame.fill(qRgba(10, 20, 30, 40));
        const QImage relabelled = relabelPremultipliedAsArgb32(frame);
        QCOMPARE(relabelled.format(), QImage::Format_ARGB32);
        // Equal data pointers prove that nothing was copied. constBits is used because bits would
        // detach the image and so give it a new buffer.
        QCOMPARE(relabelled.constBits(), frame.constBits());
        // With the new format, pixel returns the stored value as it is. Read through the
        // premultiplied format, red 10 at alpha 40 would come back as about 64.
        QCOMPARE(relabelled.pixel(3, 3), qRgba(10, 20, 30, 40));
        frame = QImage(); // the wrapped copy keeps the pixels alive
        QCOMPARE(relabelled.pixel(0, 0), qRgba(10, 20, 30, 40));
    }

    void programAudioReachesTheSender()
    {
        auto sink = std::make_unique<NdiSink>();
        QVERIFY(sink->start(QStringLiteral("Feed")));
        // Shared ownership lets the receiver outlive the sink, which the end of this test relies
        // on.
        const std::shared_ptr<ProgramAudioOutput> receiver = sink->programAudio();
        QVERIFY(receiver);
        QVERIFY(!receiver->wantsProgramTracks());
        std::vector<float> left(480, 0.25f), right(480, -0.5f);
        // A missing channel and a zero length must both be refused before anything is queued, so
        // the count is checked ahead of the first valid block.
        receiver->pushProgramAudio(nullptr, right.data(), 480);
        receiver->pushProgramAudio(left.data(), right.data(), 0);
        QCOMPARE(sink->sender()->queuedAudioBlocks(), 0);
        // 480 samples at 48000 Hz make a 10 ms block. The channels hold different values so that a
        // swap would show.
        receiver->pushProgramAudio(left.data(), right.data(), 480);
        QTRY_COMPARE(m_fake.stats().audioFrames, 1);
        const FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.lastAudioRate, 48000);
        QCOMPARE(s.lastAudioChannels, 2);
        QCOMPARE(s.lastAudioSamples, 480);
        QCOMPARE(s.lastAudioFirst, 0.25f);
        QCOMPARE(s.lastAudioSecond, -0.5f);

        // The mixer may keep the receiver after the sink is gone: blocks are dropped.
        sink.reset();
        receiver->pushProgramAudio(left.data(), right.data(), 480);
        // An absence can't be polled for, so a fixed wait gives a stray block time to arrive
        // before the count is compared again.
        QTest::qWait(100);
        QCOMPARE(m_fake.stats().audioFrames, 1);
    }

    void overlaySourceNames()
    {
        QSettings settings;
        settings.remove(QStringLiteral("stream/ndiName"));
        QCOMPARE(OverlayNdiOutput::overlaySourceName(), QStringLiteral("QIV Vavozarar Overlays"));
        settings.setValue(QStringLiteral("stream/ndiName"), QStringLiteral("Chapel"));
        QCOMPARE(OverlayNdiOutput::overlaySourceName(), QStringLiteral("Chapel Overlays"));
        // Back to the default name, which overlayFeedFollowsItsSetting expects to see on the
        // sender.
        settings.remove(QStringLiteral("stream/ndiName"));
    }

    // The switch in screen setup turns the overlay source on and off through the output bus.
    void overlayFeedFollowsItsSetting()
    {
        OverlayNdiOutput *overlay = OverlayNdiOutput::instance();
        QVERIFY(!overlay->sender());
        overlay->bind(m_engine->engine());
        NdiSender *sender = overlay->sender();
        QVERIFY(sender);
        // Binding a second time must keep the existing sender, so callers may repeat it.
        overlay->bind(m_engine->engine());
        QCOMPARE(overlay->sender(), sender);
        QVERIFY(!OverlayNdiOutput::enabledSetting());
        QCOMPARE(sender->status(), NdiSender::Installed);

        // The signal carries an id and no value, so the setting has to be written before it is
        // emitted. The status is compared straight after, which requires the change to take effect
        // within the emit.
        QSettings().setValue(QStringLiteral("stream/ndiOverlaysEnabled"), true);
        Q_EMIT OutputBus::instance()->changed(QStringLiteral("ndiOverlays"));
        QCOMPARE(sender->status(), NdiSender::Live);
        QCOMPARE(QString::fromUtf8(m_fake.stats().lastSenderName),
                 QStringLiteral("QIV Vavozarar Overlays"));
        QVERIFY(KeepAwake::shared().reasons().contains(QStringLiteral("overlayFeed")));
        // A full-size frame, transparent where nothing is drawn.
        QTRY_VERIFY(m_fake.stats().videoFrames >= 1);
        FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.lastXres, 1920);
        QCOMPARE(s.lastYres, 1080);
        QCOMPARE(qAlpha(s.lastFirstPixel), 0);
        const QImage frame = overlay->renderFrame();
        QCOMPARE(frame.size(), QSize(1920, 1080));
        QCOMPARE(frame.pixelColor(960, 540).alpha(), 0);
        // Other outputs' changes re-render; nothing else happens.
        Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
        QCOMPARE(sender->status(), NdiSender::Live);

        QSettings().setValue(QStringLiteral("stream/ndiOverlaysEnabled"), false);
        Q_EMIT OutputBus::instance()->changed(QStringLiteral("ndiOverlays"));
        QCOMPARE(sender->status(), NdiSender::Installed);
        QVERIFY(!KeepAwake::shared().reasons().contains(QStringLiteral("overlayFeed")));
        QVERIFY(!overlay->isAnimationTimerActive());
    }

    // The overlay frame carries the lower thirds unless the audience output hides props.
    void overlayHonoursHiddenLayers()
    {
        RevozoruvEngine *engine = m_engine->engine();
        OverlayNdiOutput *overlay = OverlayNdiOutput::instance();
        // Repeats the bind so that this test also works when it is run alone.
        overlay->bind(engine);
        Screen audience;
        audience.id = QStringLiteral("aud");
        audience.outputAssignments = {{QStringLiteral("audience"), OutputGroup()}};
        engine->lookModel().screenModel().screens = {audience};
        engine->lookModel().screenModel().outputs
                = {ndiOutput(QStringLiteral("audience"), true, OutputKind::hdmi)};
        LowerThird banner;
        banner.id = QStringLiteral("lt");
        banner.title = QStringLiteral("Pastor John");
        banner.subtitle = QStringLiteral("Welcome");
        engine->saveLowerThird(banner);
        engine->lowerThirdModel().show(QStringLiteral("lt"));
        // The banner's animation follows the fake clock, so time is moved on by hand instead of
        // waiting.
        m_clock.advance(1500); // past the entrance
        // Counts non-transparent pixels on every fourth row and column. A 1920 by 1080 frame gives
        // 480 * 270 = 129600 samples, so the threshold of 100 asks for a visible banner and not
        // its exact shape.
        const auto drawn = [](const QImage &frame) {
            int n = 0;
            for (int y = 0; y < frame.height(); y += 4) {
                const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                for (int x = 0; x < frame.width(); x += 4)
                    n += qAlpha(line[x]) > 0;
            }
            return n;
        };
        QVERIFY(drawn(overlay->renderFrame()) > 100);

        // Loads the stored output first and changes one field, so the rest of it is saved back as
        // it was.
        Output stored = loadScreenOutput(QStringLiteral("audience"));
        stored.hiddenLayers = QStringList{QStringLiteral("props")};
        saveScreenOutput(QStringLiteral("audience"), stored);
        QCOMPARE(drawn(overlay->renderFrame()), 0);
        // Clearing the optional and hiding the banner keep both from leaking into later tests.
        stored.hiddenLayers.reset();
        saveScreenOutput(QStringLiteral("audience"), stored);
        engine->lowerThirdModel().hide();
    }

    // The NDI publisher makes one running NDI sink per enabled, assigned NDI output.
    void screenFeedsPublish()
    {
        RevozoruvEngine *engine = m_engine->engine();
        Screen screen;
        screen.id = QStringLiteral("aud");
        screen.outputAssignments
                = {{QStringLiteral("n1"), OutputGroup()}, {QStringLiteral("s1"), OutputGroup()}};
        // The model is edited in place without a signal. That is enough here because the publisher
        // is constructed afterwards and has its sinks ready when the constructor returns.
        engine->lookModel().screenModel().screens = {screen};
        engine->lookModel().screenModel().outputs
                = {ndiOutput(QStringLiteral("n1")),
                   ndiOutput(QStringLiteral("s1"), true, OutputKind::spout)};
        ScreenNdiOutputs feeds(engine);
        QCOMPARE(feeds.sinks().size(), 1);
        QCOMPARE(feeds.liveCount(), 1);
        QCOMPARE(QString::fromUtf8(m_fake.stats().lastSenderName), QStringLiteral("n1"));
        // Drives one render by hand, so the test need not wait for a timer.
        feeds.renderTick();
        QTRY_VERIFY(m_fake.stats().videoFrames >= 1);
        QCOMPARE(m_fake.stats().lastXres, 1920);
        engine->lookModel().screenModel().screens.clear();
        engine->lookModel().screenModel().outputs.clear();
        // Clearing the lists notifies nobody; this signal makes the publisher drop its sinks. The
        // live count must fall at once, while the runtime's sender count is polled.
        Q_EMIT engine->lookModel().screensChanged();
        QCOMPARE(feeds.liveCount(), 0);
        QTRY_COMPARE(m_fake.stats().liveSenders, 0);
    }
};

QTEST_MAIN(TestNdiFeeds)
#include "tst_ndifeeds.moc"
