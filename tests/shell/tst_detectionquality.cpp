/*
 * Opens a complete ShellWindow and checks which usage events it records while detection starts,
 * matches, is corrected and stops. No speech is involved: the test emits the DetectionController's
 * signals itself and moves the engine's live position, and recorded() then reads the events back
 * from the shared Telemetry instance. The order matters, because a live move counts as detection's
 * own only when a jump to it was announced first. init() grants consent and cleanup() withdraws it
 * again around each data row.
 */
#include "detection/controller/detectioncontroller.h"
#include "engine/revozoruvengine.h"
#include "shell/shellwindow.h"
#include "support/enginefixture.h"
#include "support/temphome.h"
#include "telemetry/telemetry.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

// Every recorded usage event as "name key=value …" of the keys asked for.
QStringList recorded(const QString &name, const QStringList &keys)
{
    // Events may already be packed into queued JSON batches or still be pending, so both are read.
    // Batches come first to keep the older events in front, which the test needs when it takes
    // last() as the newest.
    QList<QVariantMap> events;
    Telemetry &telemetry = Telemetry::instance();
    for (const QByteArray &batch : telemetry.queuedBatches())
        for (const QJsonValue &v : QJsonDocument::fromJson(batch).object().value("events").toArray())
            events.append(v.toObject().toVariantMap());
    events.append(telemetry.pendingEvents());
    QStringList out;
    for (const QVariantMap &event : events) {
        if (event.value("name").toString() != name)
            continue;
        const QVariantMap props = event.value("props").toMap();
        QStringList parts{name};
        // A property the event lacks comes out as "key=" with nothing after it. With no keys the
        // entry is just the name, which is enough for counting.
        for (const QString &key : keys)
            parts.append(key + QLatin1Char('=') + props.value(key).toString());
        out.append(parts.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace

// The main window feeds detection's quality events from the controller and the engine.
class TestDetectionQualityWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
        QSettings settings;
        settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
        settings.setValue(QStringLiteral("remote/enabled"), false);
        settings.setValue(QStringLiteral("detection/acousticId"), false);
        // An address on this machine, stored before consent is granted below, so no recorded event
        // is sent elsewhere.
        settings.setValue(QStringLiteral("telemetry/endpoint"),
                          QStringLiteral("http://127.0.0.1:9/v1/events"));
        Telemetry::instance().setConsent(Telemetry::Granted);
    }

    void cleanup()
    {
        Telemetry::instance().setConsent(Telemetry::Denied);
        m_home.reset();
    }

    void listeningMatchesAndCueChanges_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("modelPath");
        QTest::addColumn<QString>("model");
        // The cloud row stores a model path as well, to show that the path does not decide the
        // reported model when the backend is a cloud one.
        QTest::newRow("cloud") << "deepgram" << "/models/ggml-base.en.bin" << "nova";
        // The reported model is the file name without folder and last suffix:
        // "/models/ggml-base.en.bin" becomes "ggml-base.en", keeping the inner dot.
        QTest::newRow("on-device") << "whisperkit" << "/models/ggml-base.en.bin"
                                   << "ggml-base.en";
        QTest::newRow("no model") << "whisperkit" << "" << "none";
    }

    void listeningMatchesAndCueChanges()
    {
        QFETCH(QString, backend);
        QFETCH(QString, modelPath);
        QFETCH(QString, model);
        // These settings have to be stored before the window is constructed, so that they are in
        // place whenever it reads them.
        QSettings().setValue(QStringLiteral("detection/cloudSpeechDefault30"), true);
        QSettings().setValue(QStringLiteral("detection/backend"), backend);
        QSettings().setValue(QStringLiteral("detection/modelPath"), modelPath);
        QSettings().setValue(QStringLiteral("detection/language"), QStringLiteral("en"));
        ShellWindow window;
        window.engine()->runningOrder().append(
                test::textCue(QStringLiteral("Amazing Grace"), 3, CueKind::song));
        window.engine()->runningOrder().append(
                test::textCue(QStringLiteral("Notices"), 1, CueKind::custom));
        auto *detection = window.findChild<DetectionController *>();
        QVERIFY(detection);

        Q_EMIT detection->listeningChanged(true);
        // Comparing the whole list also proves that only one start was recorded.
        QCOMPARE(recorded("detect_start", {"engine", "model", "mode", "lang"}),
                 QStringList{QStringLiteral("detect_start engine=%1 model=%2 mode=auto lang=en")
                                     .arg(backend, model)});

        // Detection's own move, then the operator's to another cue.
        Q_EMIT detection->jumped(0, 1, 0.812);
        // This is the place the jump just announced, cue 0 and slide 1, so the change is put down
        // to detection. Without that announcement it would count as the operator's.
        window.engine()->live().goLive(0, 1);
        QTRY_COMPARE(recorded("cue_change", {"source", "cue_kind"}),
                     QStringList{"cue_change source=detection cue_kind=song"});
        // No jump was announced for cue 1, so this one is the operator's. The cue was added with
        // kind custom, which is reported as "generic".
        window.engine()->live().goLive(1, 0);
        QTRY_COMPARE(recorded("cue_change", {"source", "cue_kind"}).size(), 2);
        QCOMPARE(recorded("cue_change", {"source", "cue_kind"}).last(),
                 QStringLiteral("cue_change source=operator cue_kind=generic"));
        // The confidence is recorded with two decimals, 0.812 as 0.81.
        QCOMPARE(recorded("detect_match", {"conf", "cue_kind"}),
                 QStringList{"detect_match conf=0.81 cue_kind=song"});
        // The operator leaving for another cue after a match counts as a manual correction of it.
        QCOMPARE(recorded("detect_correct", {"kind"}), QStringList{"detect_correct kind=manual"});
        // A jump outside the running order is no match.
        Q_EMIT detection->jumped(7, 0, 0.9);
        // The running order holds two cues, so index 7 names none of them and the count stays at
        // one.
        QCOMPARE(recorded("detect_match", {}).size(), 1);

        Q_EMIT detection->listeningChanged(false);
        // The totals cover the whole listening period: the one valid match, without the jump to
        // cue 7, and the one correction.
        QCOMPARE(recorded("detect_stop", {"reason", "matches", "corrections"}),
                 QStringList{"detect_stop reason=operator matches=1 corrections=1"});
    }
};

QTEST_MAIN(TestDetectionQualityWiring)
#include "tst_detectionquality.moc"
