/*
 * Checks how screen outputs become running feeds: which outputs get a sink and under what name,
 * when a picture is rendered, and what it shows. Tests edit the engine's screen model and emit its
 * change signal, and the publisher answers by starting, stopping or restarting sinks. The sinks
 * here write to a shared log, and the audio routing is a recorder, so both can be inspected after
 * the publisher is gone. Most ticks are driven by hand with renderTick(), and fades and countdowns
 * run on a fake clock. Some state belongs to the whole process, namely the frame store and the
 * keep-awake reasons.
 */
#include "audio/programaudiorouting.h"
#include "engine/revozoruvengine.h"
#include "outputs/screenndioutputs.h"
#include "outputs/screenoutputpublisher.h"
#include "platform/keepawake.h"
#include "recording/framestore.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QtTest>

#include <map>
#include <set>

using namespace qiv;

namespace {

// Receives program audio and says so.
class NullProgramAudio : public ProgramAudioOutput
{
public:
    void pushProgramAudio(const float *, const float *, int) override { }
    // Declines separate tracks.
    bool wantsProgramTracks() override { return false; }
    void pushProgramTracks(const float *, const float *, const float *, const float *, int) override
    { }
};

// The program audio mix as the publisher sees it: its output and consumer registries.
class RecordingRouting : public ProgramAudioRouting
{
public:
    // A null output removes the entry, and any other replaces what the key held. An empty map
    // therefore proves that everything registered was taken back.
    void setOutput(const std::string &key, std::shared_ptr<ProgramAudioOutput> output,
                   int aligned) override
    {
        if (output)
            outputs[key] = {std::move(output), aligned};
        else
            outputs.erase(key);
    }
    // Consumers form a set, so switching the same key on twice still needs just one switch off.
    void setConsumer(const std::string &key, bool active) override
    {
        if (active)
            consumers.insert(key);
        else
            consumers.erase(key);
    }

    std::map<std::string, std::pair<std::shared_ptr<ProgramAudioOutput>, int>> outputs;
    std::set<std::string> consumers;
};

// A feed that keeps what it is given.
struct TestSinkLog
{
    // Holds the names from all sinks in the order they were started, restarts included.
    QStringList started;
    int stopped = 0;
    QList<QImage> frames;
    // Gets one entry for each frame, at the same index as in the frame list.
    QList<std::optional<int>> alphaModes;
};

// Keeps its records in a log it shares with the test, so stops made while the publisher is being
// destroyed can still be counted afterwards.
class TestSink : public ScreenFrameSink
{
public:
    TestSink(std::shared_ptr<TestSinkLog> log, QSize preferred, bool startWorks)
        : m_log(std::move(log))
        , m_preferred(preferred)
        , m_startWorks(startWorks)
    { }

    bool start(const QString &name) override
    {
        // Logged before the outcome is known, so a failed start shows up here too.
        m_log->started << name;
        m_running = m_startWorks;
        return m_running;
    }
    void stop() override
    {
        ++m_log->stopped;
        m_running = false;
    }
    bool isRunning() const override { return m_running; }
    void sendFrame(const QImage &frame, std::optional<int> alphaMode) override
    {
        // QImage shares its pixels on copy, so the logged frame still points at the publisher's
        // buffer. The test for shared frames depends on that.
        m_log->frames << frame;
        m_log->alphaModes << alphaMode;
    }
    // An invalid size means no preference, and frames then arrive at the size they were rendered.
    QSize preferredSize() const override { return m_preferred; }
    std::shared_ptr<ProgramAudioOutput> programAudio() override { return m_audio; }

private:
    std::shared_ptr<TestSinkLog> m_log;
    QSize m_preferred;
    bool m_startWorks;
    bool m_running = false;
    std::shared_ptr<ProgramAudioOutput> m_audio = std::make_shared<NullProgramAudio>();
};

Output output(const QString &id, const QString &name, OutputKind kind = OutputKind::ndi)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = kind;
    return o;
}

// Assigns the outputs in the given order, each with a default group.
Screen screen(const QString &id, ScreenRole role, const QStringList &outputIds)
{
    Screen s;
    s.id = id;
    s.role = role;
    for (const QString &outputId : outputIds)
        s.outputAssignments.append({outputId, OutputGroup()});
    return s;
}

using test::solidTheme;

// Compares every channel, alpha included, since blending and scaling can move a value by a step or
// two.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_engine;
    // Shared by all sinks of a test and replaced in init(), so counts start at zero.
    std::shared_ptr<TestSinkLog> m_log;
    // Read when a sink is created, so a test must set it before it makes its publisher.
    QSize m_preferred;
    bool m_startWorks = true;

    // A publisher of every NDI output, with test sinks.
    std::unique_ptr<ScreenOutputPublisher> publisher()
    {
        // The sinks are created and started during construction when screens are already set, so a
        // test can check them straight away.
        return std::make_unique<ScreenOutputPublisher>(
                m_engine->engine(), selectNdiOutputs,
                [this](const Output &) -> std::unique_ptr<ScreenFrameSink> {
                    return std::make_unique<TestSink>(m_log, m_preferred, m_startWorks);
                });
    }

    // Replaces both lists before the single signal, so the publisher does not see new screens
    // together with old outputs.
    void setScreens(const QList<Screen> &screens, const QList<Output> &outputs)
    {
        RevozoruvEngine *engine = m_engine->engine();
        engine->lookModel().screenModel().screens = screens;
        engine->lookModel().screenModel().outputs = outputs;
        Q_EMIT engine->lookModel().screensChanged();
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<test::EngineFixture>();
        m_log = std::make_shared<TestSinkLog>();
        m_preferred = QSize();
        m_startWorks = true;
    }
    // The test's own publisher has already been destroyed with its locals, so the engine it points
    // to may go now.
    void cleanup() { m_engine.reset(); }

    // The kinds are raw enum numbers, and names need to be unique only within one kind.
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QStringList>("expected");
        // Spaces around a name are trimmed and case is ignored when comparing, but the name keeps
        // its own case: " main " comes third and becomes "main 3".
        QTest::newRow("repeats are numbered without regard to case")
                << QStringList{"Main", "Main", " main "} << QList<int>{1, 1, 1}
                << QStringList{"Main", "Main 2", "main 3"};
        QTest::newRow("two outputs differing in case")
                << QStringList{"Main", "main"} << QList<int>{1, 1} << QStringList{"Main", "main 2"};
        // The two unnamed outputs are of different kinds, so they share the default name without a
        // number.
        QTest::newRow("unnamed, per kind") << QStringList{"", "  "} << QList<int>{1, 3}
                                           << QStringList{"QIV Vavozarar", "QIV Vavozarar"};
        // The third output would become "Lobby 2", but another output already has that name, so
        // counting goes on to 3.
        QTest::newRow("a taken number is skipped")
                << QStringList{"Lobby", "Lobby 2", "Lobby"} << QList<int>{1, 1, 1}
                << QStringList{"Lobby", "Lobby 2", "Lobby 3"};
    }

    void uniqueNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, expected);
        QList<Output> outputs;
        for (int i = 0; i < names.size(); ++i)
            outputs << output(QStringLiteral("o%1").arg(i), names[i], OutputKind(kinds[i]));
        // The result is keyed by output id, as the names may be equal on the way in.
        const QHash<QString, QString> unique = uniqueSinkNames(outputs);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(unique.value(QStringLiteral("o%1").arg(i)), expected[i]);
    }

    // The signature joins the sink name, display UUID, display id and SDI index with bars. Unset
    // parts stay blank, so the number of bars does not change.
    void signatures_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<int>("displayId");
        QTest::addColumn<int>("sdi");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sdi only") << QString() << -1 << 2 << QStringLiteral("Lobby|||2");
        QTest::newRow("display") << QStringLiteral("ABC") << 7 << -1
                                 << QStringLiteral("Lobby|ABC|7|");
        QTest::newRow("nothing") << QString() << -1 << -1 << QStringLiteral("Lobby|||");
    }

    void signatures()
    {
        QFETCH(QString, uuid);
        QFETCH(int, displayId);
        QFETCH(int, sdi);
        QFETCH(QString, expected);
        // The output's own name must not appear in the signature; the unique sink name is passed
        // in separately.
        Output o = output(QStringLiteral("x"), QStringLiteral("ignored"));
        o.displayUUID = uuid;
        // A value of -1 in the table means the optional field is left unset.
        if (displayId >= 0)
            o.displayID = displayId;
        if (sdi >= 0)
            o.sdiDeviceIndex = sdi;
        QCOMPARE(restartSignature(o, QStringLiteral("Lobby")), expected);
    }

    // Which outputs get a sink, and what restarts one.
    void sinksFollowTheScreens()
    {
        Output disabled = output(QStringLiteral("n3"), QStringLiteral("Off"));
        disabled.enabled = false;
        // Three of the five outputs must get no sink: n3 is assigned but disabled, s1 is of
        // another kind, and n4 is on no screen.
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience,
                           {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                            QStringLiteral("s1")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main")),
                    output(QStringLiteral("n2"), QStringLiteral("main")), disabled,
                    output(QStringLiteral("s1"), QStringLiteral("Spout"), OutputKind::spout),
                    output(QStringLiteral("n4"), QStringLiteral("Unassigned"))});
        auto pub = publisher();
        QSignalSpy live(pub.get(), &ScreenOutputPublisher::liveCountChanged);
        QCOMPARE(QSet<QString>(pub->sinks().keyBegin(), pub->sinks().keyEnd()),
                 QSet<QString>({QStringLiteral("n1"), QStringLiteral("n2")}));
        // The second output differs from the first just in case, so it is numbered.
        QCOMPARE(m_log->started, QStringList({"Main", "main 2"}));
        QCOMPARE(pub->liveCount(), 2);
        QVERIFY(pub->isOutputLive(QStringLiteral("n1")));
        QVERIFY(pub->isTicking());
        // While a feed is live, the publisher holds a keep-awake reason under its own key.
        QVERIFY(KeepAwake::shared().reasons().contains(pub->feedsKey()));
        QVERIFY(pub->feedsKey().startsWith(QStringLiteral("feeds:")));

        // Hidden layers and colour do not restart a sink; a new name does.
        RevozoruvEngine *engine = m_engine->engine();
        engine->lookModel().screenModel().outputs[0].hiddenLayers
                = QStringList{QStringLiteral("media")};
        engine->lookModel().screenModel().outputs[0].colorAdjustments = ColorAdjustments{0.2, 1, 1};
        Q_EMIT engine->lookModel().screensChanged();
        // Still the two starts from the beginning: neither change is part of the signature.
        QCOMPARE(m_log->started.size(), 2);
        engine->lookModel().screenModel().outputs[0].name = QStringLiteral("Lobby");
        Q_EMIT engine->lookModel().screensChanged();
        // The neighbour's number shifts with it, so it restarts too.
        QCOMPARE(m_log->started.mid(2), QStringList({"Lobby", "main"}));
        // A restart stops the old sink first, which makes one stop for each of the two outputs.
        QCOMPARE(m_log->stopped, 2);

        // With no outputs left, the sinks go, the ticking ends and the keep-awake reason is given
        // back.
        setScreens({}, {});
        QVERIFY(pub->sinks().isEmpty());
        QVERIFY(!pub->isTicking());
        QCOMPARE(pub->liveCount(), 0);
        QVERIFY(!KeepAwake::shared().reasons().contains(pub->feedsKey()));
        QCOMPARE(live.last().at(0).toInt(), 0);
    }

    void failedStartIsNotLive()
    {
        // A sink that fails to start stays in the map, but it is not live, keeps nothing awake and
        // gets no frames.
        m_startWorks = false;
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main"))});
        auto pub = publisher();
        QCOMPARE(pub->sinks().size(), 1);
        QCOMPARE(pub->liveCount(), 0);
        QVERIFY(!KeepAwake::shared().reasons().contains(pub->feedsKey()));
        pub->renderTick();
        QVERIFY(m_log->frames.isEmpty());
    }

    void programAudioRegistration()
    {
        Output withAudio = output(QStringLiteral("n1"), QStringLiteral("Main"));
        withAudio.sendsAudio = true;
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience,
                           {QStringLiteral("n1"), QStringLiteral("n2")})},
                   {withAudio, output(QStringLiteral("n2"), QStringLiteral("Silent"))});
        // Declared before the publisher, which holds a plain pointer to it and unregisters through
        // it when destroyed.
        RecordingRouting routing;
        auto pub = publisher();
        // Copied now, because the key is needed after the publisher is gone.
        const std::string consumer = pub->feedsKey().toStdString();
        QVERIFY(routing.consumers.empty());
        pub->programAudioRouting = &routing;
        // Qt Test fails the test if this message does not appear, so it also checks that one feed
        // was counted, not two.
        QTest::ignoreMessage(QtInfoMsg, "publisher: program audio on 1 screen feed(s)");
        // The routing was attached after construction, so registration has to be asked for.
        pub->routeProgramAudio();
        QCOMPARE(routing.outputs.size(), size_t(1));
        // Only the output that sends audio is registered, under a key built from its id.
        QCOMPARE(routing.outputs.begin()->first, std::string("screen:n1"));
        QCOMPARE(routing.outputs.begin()->second.second, 0);
        QVERIFY(routing.consumers.count(consumer));
        // The same registration again logs nothing new.
        pub->routeProgramAudio();

        // Destroying the publisher stops both sinks and withdraws its output, its consumer and its
        // keep-awake reason.
        pub.reset();
        QCOMPARE(m_log->stopped, 2);
        QVERIFY(routing.outputs.empty());
        QVERIFY(routing.consumers.empty());
        QVERIFY(!KeepAwake::shared().reasons().contains(QString::fromStdString(consumer)));
    }

    // The band is where the 1920 by 1080 picture lands. In a square of 1080 its height is 1080 *
    // 1080 / 1920 = 607.5, cut to 607, and its top is (1080 - 607) / 2 = 236.5, cut to 236.
    void letterboxesToThePreferredSize_data()
    {
        QTest::addColumn<QSize>("preferred");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QRect>("band");
        QTest::newRow("720p") << QSize(1280, 720) << false << QRect(0, 0, 1280, 720);
        QTest::newRow("square") << QSize(1080, 1080) << false << QRect(0, 236, 1080, 607);
        QTest::newRow("square with alpha") << QSize(1080, 1080) << true << QRect(0, 236, 1080, 607);
    }

    void letterboxesToThePreferredSize()
    {
        QFETCH(QSize, preferred);
        QFETCH(bool, alpha);
        QFETCH(QRect, band);
        // Has to be set before publisher() below creates the sink that reports it.
        m_preferred = preferred;
        RevozoruvEngine *engine = m_engine->engine();
        engine->themeModel().upsert(solidTheme(QStringLiteral("red"), QColor(200, 0, 0)));
        engine->setActiveTheme(QStringLiteral("red"));
        Output o = output(QStringLiteral("n1"), QStringLiteral("Main"));
        if (alpha)
            o.alphaMode = AlphaMode::straight;
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")})},
                   {o});
        auto pub = publisher();
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 1);
        const QImage frame = m_log->frames.first();
        QCOMPARE(frame.size(), preferred);
        // Straight alpha reaches the sink as mode 0; an output without an alpha mode passes no
        // value at all.
        QCOMPARE(m_log->alphaModes.first(), alpha ? std::optional<int>(0) : std::nullopt);
        // Four pixels inside the band, clear of the edge that scaling may blend with the bars.
        const QColor inside = frame.pixelColor(band.left() + 4, band.top() + 4);
        // The 720p frame has the same shape as the picture, so it has no bars to check.
        if (band.top() > 0) {
            // Samples the middle of the upper bar, row 118 in the square case.
            const QColor bar = frame.pixelColor(10, band.top() / 2);
            QCOMPARE(bar, alpha ? QColor(Qt::transparent) : QColor(Qt::black));
            // QRect::bottom() is the last row inside the band, 842 here, so row 852 lies in the
            // lower bar.
            QCOMPARE(frame.pixelColor(10, band.bottom() + 10), bar);
        }
        // The picture itself: the theme background, or nothing on an alpha output.
        QVERIFY2(alpha ? inside.alpha() == 0 : near(inside, QColor(200, 0, 0)),
                 qPrintable(inside.name(QColor::HexArgb)));
        // The store keeps the full picture the sink was scaled from.
        QCOMPARE(FrameStore::instance().frame(QStringLiteral("n1")).size(), QSize(1920, 1080));
    }

    // The store, the cache and the sink share the rendered pixels.
    void unscaledFramesAreShared()
    {
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main"))});
        auto pub = publisher();
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 1);
        // Equal addresses prove that both hold one buffer. Equal pixels would not show whether a
        // copy had been made.
        QCOMPARE(m_log->frames.first().constBits(),
                 FrameStore::instance().frame(QStringLiteral("n1")).constBits());
        QCOMPARE(m_log->frames.first().format(), QImage::Format_ARGB32_Premultiplied);
    }

    // Only what changed is rendered: dirty outputs, a countdown's new second, stage clocks.
    void rendersOnlyWhatChanged()
    {
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")}),
                    screen(QStringLiteral("stg"), ScreenRole::stage, {QStringLiteral("n2")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main")),
                    output(QStringLiteral("n2"), QStringLiteral("Stage"))});
        auto pub = publisher();
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 2);
        // The stamp is the time at which the store last received or confirmed the picture, in
        // milliseconds.
        const qint64 stamped = *FrameStore::instance().stampMs(QStringLiteral("n1"));
        // Long enough for the millisecond stamp to move on.
        QTest::qSleep(3);
        // If the wall clock passes into a new second just here, the stage output is rightly drawn
        // again, so up to three frames are accepted below.
        pub->renderTick();
        // Nothing changed within the second: nothing rendered, but both are stamped.
        QVERIFY(m_log->frames.size() <= 3);
        QVERIFY(*FrameStore::instance().stampMs(QStringLiteral("n1")) > stamped);
        const int before = m_log->frames.size();
        pub->markAllDirty();
        pub->renderTick();
        // Marking everything dirty forces both outputs to render, whatever the clock says.
        QCOMPARE(m_log->frames.size(), before + 2);

        // A stage output is refreshed at the next wall-clock second; the audience one is not.
        const int atSecond = m_log->frames.size();
        // Waits on the real clock until the second changes, so this step can take up to about a
        // second.
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        while (QDateTime::currentSecsSinceEpoch() == second)
            QTest::qSleep(20);
        pub->renderTick();
        // Exactly one more frame: the stage output's.
        QCOMPARE(m_log->frames.size(), atSecond + 1);
        // Writes the picture to the named folder for viewing by eye, and only when the variable is
        // set.
        if (qEnvironmentVariableIsSet("QIV_SAVE_FRAMES"))
            m_log->frames.last().save(qEnvironmentVariable("QIV_SAVE_FRAMES")
                                      + QStringLiteral("/stage.png"));
        QCOMPARE(pub->isStageOutput(QStringLiteral("n2")), true);
        QCOMPARE(pub->isStageOutput(QStringLiteral("n1")), false);
    }

    // A running countdown re-renders every output when its displayed time changes, and once
    // more when it stops.
    void countdownRerendersEverySecond()
    {
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main"))});
        auto pub = publisher();
        RevozoruvEngine *engine = m_engine->engine();
        test::FakeClock clock;
        qint64 now = 1'700'000'000'000;
        test::setWallMs(clock, now);
        engine->setClock(clock);
        // Puts the system clock back even when a failed check returns early. The guard is declared
        // after the fake clock, so it runs while that clock still exists.
        const auto systemClockAgain = qScopeGuard([engine] { engine->setClock(Clock::system()); });
        engine->overlays().startCountdown(90, MessageRoute::all, QStringLiteral("Service"));
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 1);
        // The fake clock has not moved, so the displayed time is the same and nothing is drawn.
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 1);
        // Just over a second, so the displayed time is sure to change.
        now += 1050;
        test::setWallMs(clock, now);
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 2);
        // One last render takes the countdown off the picture; the tick after it must draw
        // nothing.
        engine->overlays().stopCountdown();
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 3);
        pub->renderTick();
        QCOMPARE(m_log->frames.size(), 3);
    }

    // A cross-fade from the previous picture, eased in and out over the transition.
    void crossFadeWeights_data()
    {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<double>("weight");
        QTest::newRow("start") << 0 << 0.0;
        // The curve is a cubic ease in and out: 75 of 300 ms is a quarter, and 4 * 0.25^3 =
        // 0.0625. Halfway, 4 * 0.5^3 gives 0.5.
        QTest::newRow("quarter") << 75 << 0.0625;
        QTest::newRow("half") << 150 << 0.5;
        QTest::newRow("end") << 300 << 1.0;
        // Past the end, the weight stays at 1 and does not overshoot.
        QTest::newRow("after") << 450 << 1.0;
    }

    void crossFadeWeights()
    {
        QFETCH(int, atMs);
        QFETCH(double, weight);
        RevozoruvEngine *engine = m_engine->engine();
        test::FakeClock clock;
        qint64 now = 1'700'000'000'000;
        engine->setClock(clock);
        const auto systemClockAgain = qScopeGuard([engine] { engine->setClock(Clock::system()); });
        test::setWallMs(clock, now);
        engine->themeModel().upsert(solidTheme(QStringLiteral("red"), QColor(200, 0, 0)));
        engine->themeModel().upsert(solidTheme(QStringLiteral("blue"), QColor(0, 0, 200)));
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience, {QStringLiteral("n1")})},
                   {output(QStringLiteral("n1"), QStringLiteral("Main"))});
        Cue first = test::textCue(QStringLiteral("First"), 1);
        first.themeID = QStringLiteral("red");
        Cue second = test::textCue(QStringLiteral("Second"), 1);
        second.themeID = QStringLiteral("blue");
        // The transition belongs to the cue that comes in, so the fade into blue takes 300 ms.
        second.transition = CueTransition{CueTransition::crossfade, 300};
        engine->runningOrder().append(first);
        engine->runningOrder().append(second);
        // Created with an empty selector and sink factory: the test asks for pictures directly and
        // needs no feeds.
        ScreenOutputPublisher pub(engine, {}, {});
        engine->live().goLive(0, 0);
        // The first render never fades.
        QVERIFY(pub.needsFreshFrame(QStringLiteral("n1"), now));
        // This render also leaves behind the red picture that the later fade starts from.
        QVERIFY(near(pub.renderOutput(QStringLiteral("n1"), now).pixelColor(8, 8),
                     QColor(200, 0, 0)));
        // Red is drawn and nothing is fading, so no new frame is needed.
        QVERIFY(!pub.needsFreshFrame(QStringLiteral("n1"), now));

        now += 1000;
        test::setWallMs(clock, now);
        engine->live().goLive(1, 0);
        QCOMPARE(engine->transitionDurationMs(QStringLiteral("aud"), false), 300);
        QVERIFY(pub.needsFreshFrame(QStringLiteral("n1"), now));
        // The render time is an argument, so any point of the fade can be looked at without
        // waiting.
        const QColor c = pub.renderOutput(QStringLiteral("n1"), now + atMs).pixelColor(8, 8);
        // At a quarter of the way the weight is 0.0625, which gives red 187.5, rounded to 188, and
        // blue 12.5, rounded to 13.
        const QColor expected(qRound(200 * (1 - weight)), 0, qRound(200 * weight));
        QVERIFY2(near(c, expected),
                 qPrintable(c.name() + QStringLiteral(" vs ") + expected.name()));
        // Frames are needed as long as the fade runs and no longer once blue is fully in.
        QCOMPARE(pub.needsFreshFrame(QStringLiteral("n1"), now + atMs), weight < 1);
    }

    // Places media on the 1920 by 1080 canvas. A fitted portrait is 1080 * 1080 / 1920 = 607 wide
    // and starts at 656. A filled one is 1920 * 1920 / 1080 = 3413 high and starts at -1166, so it
    // is cropped equally above and below.
    void mediaPlacement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("720p fill") << QSize(1280, 720) << 0 << QRect(0, 0, 1920, 1080);
        QTest::newRow("portrait fit") << QSize(1080, 1920) << 1 << QRect(656, 0, 607, 1080);
        QTest::newRow("portrait fill") << QSize(1080, 1920) << 0 << QRect(0, -1166, 1920, 3413);
        QTest::newRow("portrait stretch") << QSize(1080, 1920) << 2 << QRect(0, 0, 1920, 1080);
        // Has the same rectangle as the plain fit, since it places the sharp picture and not the
        // blur around it.
        QTest::newRow("portrait blur fill") << QSize(1080, 1920) << 4 << QRect(656, 0, 607, 1080);
    }

    void mediaPlacement()
    {
        QFETCH(QSize, size);
        QFETCH(int, fit);
        QFETCH(QRect, expected);
        QCOMPARE(outputMediaRect(size, fit), expected);
    }

    // What an audience output shows of the layers, the blank and its alpha mode.
    void audiencePicture()
    {
        RevozoruvEngine *engine = m_engine->engine();
        engine->themeModel().upsert(solidTheme(QStringLiteral("red"), QColor(200, 0, 0)));
        engine->setActiveTheme(QStringLiteral("red"));
        Output alpha = output(QStringLiteral("a"), QStringLiteral("Alpha"));
        // An output with alpha leaves out the theme background, so its corner stays transparent
        // for keying.
        alpha.alphaMode = AlphaMode::premultiplied;
        Output clean = output(QStringLiteral("c"), QStringLiteral("Clean"));
        clean.cleanFeed = true;
        setScreens({screen(QStringLiteral("aud"), ScreenRole::audience,
                           {QStringLiteral("n"), QStringLiteral("a"), QStringLiteral("c")})},
                   {output(QStringLiteral("n"), QStringLiteral("Main")), alpha, clean});
        // Has no sinks; each picture below comes straight from renderOutput().
        ScreenOutputPublisher pub(engine, {}, {});
        const qint64 now = engine->clock();
        QVERIFY(near(pub.renderOutput(QStringLiteral("n"), now).pixelColor(8, 8),
                     QColor(200, 0, 0)));
        QCOMPARE(pub.renderOutput(QStringLiteral("a"), now).pixelColor(8, 8).alpha(), 0);
        // A clean feed shows the slide and props only: no theme background.
        QCOMPARE(pub.renderOutput(QStringLiteral("c"), now).pixelColor(8, 8), QColor(Qt::black));
        // An unknown output renders with the active theme.
        QVERIFY(near(pub.renderOutput(QStringLiteral("nowhere"), now).pixelColor(8, 8),
                     QColor(200, 0, 0)));
        // A live slide with a name banner over it.
        engine->runningOrder().append(test::textCue(QStringLiteral("Amazing grace"), 1));
        engine->live().goLive(0, 0);
        LowerThird banner;
        banner.id = QStringLiteral("lt");
        banner.title = QStringLiteral("Pastor John");
        banner.subtitle = QStringLiteral("Welcome");
        engine->saveLowerThird(banner);
        engine->lowerThirdModel().show(QStringLiteral("lt"));
        // Rendered five seconds ahead of the clock, so that the slide and the banner are not
        // caught in the middle of appearing.
        const QImage live = pub.renderOutput(QStringLiteral("n"), engine->clock() + 5000);
        if (qEnvironmentVariableIsSet("QIV_SAVE_FRAMES"))
            live.save(qEnvironmentVariable("QIV_SAVE_FRAMES") + QStringLiteral("/live.png"));
        // Looks at every eighth pixel both ways, 240 by 135 points, and counts those that are
        // clearly not the red background. Text and banner must account for more than 200, which
        // avoids comparing exact glyphs that vary with fonts.
        int lit = 0;
        for (int y = 0; y < live.height(); y += 8) {
            for (int x = 0; x < live.width(); x += 8)
                lit += !near(live.pixelColor(x, y), QColor(200, 0, 0), 20);
        }
        QVERIFY2(lit > 200, qPrintable(QString::number(lit)));

        engine->live().setBlank(true);
        // Past the blank's fade, only the canvas colour is left.
        const qint64 later = engine->clock() + 1000;
        QCOMPARE(pub.renderOutput(QStringLiteral("n"), later).pixelColor(8, 8), QColor(Qt::black));
    }
};

// Needs a GUI application, unlike the sender tests, because text is drawn into the pictures.
QTEST_MAIN(TestPublisher)
#include "tst_publisher.moc"
