#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detectionlogtexts.h"
#include "speech/samplephrasestranscriber.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/signallog.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::logTexts;
using qiv::test::logTextsSince;

namespace {

PendingSuggestion suggestion(const QString &text, const QString &cueId = QString())
{
    PendingSuggestion s;
    s.text = text;
    s.detail = QStringLiteral("heard: ") + text.toLower();
    s.cueId = cueId;
    return s;
}

QStringList texts(const QList<DetectionSuggestion> &list)
{
    QStringList result;
    for (const DetectionSuggestion &s : list)
        result.append(s.text);
    return result;
}

} // namespace

class TestFollow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        makeController();
    }

    void cleanup()
    {
        m_controller.reset();
        m_fixture.reset();
    }

    void setModeTwiceChangesOnce()
    {
        QSignalSpy changed(m_controller.get(), &DetectionController::followModeChanged);
        m_controller->setFollowMode(follow::hold);
        m_controller->setFollowMode(follow::hold);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(logTexts().filter(QStringLiteral("follow mode")),
                 QStringList{QStringLiteral("follow mode -> HOLD")});
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("detection/followMode")).toString(),
                 QStringLiteral("hold"));
        QVERIFY(qAbs(settings.value(QStringLiteral("detection/followModeAt")).toLongLong()
                     - QDateTime::currentSecsSinceEpoch())
                <= 2);
    }

    void leavingSuggestClearsFirst()
    {
        m_controller->setFollowMode(follow::suggest);
        m_controller->gateMove(follow::takeSongOrOtherCue, suggestion(QStringLiteral("A")));
        test::SignalLog log(m_controller.get());
        QSignalSpy offered(m_controller.get(), &DetectionController::suggested);
        m_controller->setFollowMode(follow::follow);
        QCOMPARE(log.names(),
                 (QStringList{QStringLiteral("suggested"), QStringLiteral("suggestionsChanged"),
                              QStringLiteral("followModeChanged")}));
        QCOMPARE(offered.at(0), (QList<QVariant>{QString(), QString()}));
        QVERIFY(!m_controller->currentSuggestion());
        log.clear();
        m_controller->setFollowMode(follow::suggest);
        QCOMPARE(log.names(), QStringList{QStringLiteral("followModeChanged")});
    }

    void toggleHoldReturnsToTheModeBefore()
    {
        m_controller->setFollowMode(follow::suggest);
        m_controller->toggleHold();
        QCOMPARE(m_controller->followMode(), follow::hold);
        m_controller->toggleHold();
        QCOMPARE(m_controller->followMode(), follow::suggest);
    }

    void gateByModeAndKind_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<follow::MoveKind>("kind");
        QTest::addColumn<bool>("may");
        QTest::addColumn<bool>("offered");
        for (int k = 0; k < 4; ++k) {
            const auto kind = follow::MoveKind(k);
            const bool offers = kind == follow::takeSongOrOtherCue || kind == follow::takeScripture;
            QTest::addRow("follow %d", k) << follow::follow << kind << true << false;
            QTest::addRow("hold %d", k) << follow::hold << kind << false << false;
            QTest::addRow("suggest %d", k) << follow::suggest << kind << false << offers;
        }
    }

    void gateByModeAndKind()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(follow::MoveKind, kind);
        QFETCH(bool, may);
        QFETCH(bool, offered);
        m_controller->setFollowMode(mode);
        QSignalSpy suggestedSpy(m_controller.get(), &DetectionController::suggested);
        QCOMPARE(m_controller->gateMove(kind, suggestion(QStringLiteral("Amazing Grace"))), may);
        QCOMPARE(suggestedSpy.count(), offered ? 1 : 0);
        QCOMPARE(bool(m_controller->currentSuggestion()), offered);
        QCOMPARE(m_controller->mayMove(kind), mode == follow::follow);
        QCOMPARE(m_controller->gateMove(kind, PendingSuggestion()), mode == follow::follow);
    }

    void sameSuggestionNotRepeatedWithinTenSeconds_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("offers");
        QTest::newRow("9.9 s") << 9900 << 1;
        QTest::newRow("10 s") << 10000 << 2;
    }

    void sameSuggestionNotRepeatedWithinTenSeconds()
    {
        QFETCH(int, gapMs);
        QFETCH(int, offers);
        m_controller->setFollowMode(follow::suggest);
        QSignalSpy suggestedSpy(m_controller.get(), &DetectionController::suggested);
        m_controller->gateMove(follow::takeSongOrOtherCue,
                               suggestion(QStringLiteral("Amazing Grace")));
        QCOMPARE(m_controller->currentSuggestion()->id, quint64(1));
        m_clock.setWallNow(m_clock.wallNow().addMSecs(gapMs));
        m_controller->gateMove(follow::takeSongOrOtherCue,
                               suggestion(QStringLiteral("Amazing Grace")));
        QCOMPARE(suggestedSpy.count(), offers);
        QCOMPARE(logTexts()
                         .filter(QStringLiteral(
                                 "SUGGEST (not taken live): Amazing Grace — heard: amazing grace"))
                         .size(),
                 offers);
        QCOMPARE(m_controller->currentSuggestion()->id, quint64(offers));
        QCOMPARE(m_controller->currentSuggestion()->time,
                 m_clock.wallNow().addMSecs(offers == 2 ? 0 : -gapMs));
        QVERIFY(m_controller->earlierSuggestions().isEmpty());
    }

    void historyKeepsTwoNewestFirst()
    {
        m_controller->setFollowMode(follow::suggest);
        for (const char *text : {"A", "B", "C"}) {
            m_clock.setWallNow(m_clock.wallNow().addSecs(1));
            m_controller->gateMove(follow::takeScripture, suggestion(QString::fromLatin1(text)));
        }
        QCOMPARE(m_controller->currentSuggestion()->text, QStringLiteral("C"));
        QCOMPARE(texts(m_controller->earlierSuggestions()),
                 (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
        m_controller->gateMove(follow::takeScripture, suggestion(QStringLiteral("D")));
        QCOMPARE(texts(m_controller->earlierSuggestions()),
                 (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
        // An offer already in the history leaves it there no more.
        m_controller->gateMove(follow::takeScripture, suggestion(QStringLiteral("B")));
        QCOMPARE(m_controller->currentSuggestion()->text, QStringLiteral("B"));
        QCOMPARE(texts(m_controller->earlierSuggestions()),
                 (QStringList{QStringLiteral("D"), QStringLiteral("C")}));
    }

    void takeAndDismiss()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        const QString songId
                = engine->runningOrder().append(test::textCue(QStringLiteral("Grace"), 4));
        m_controller->setFollowMode(follow::suggest);
        PendingSuggestion grace = suggestion(QStringLiteral("Grace"), songId);
        grace.slide = 2;
        m_controller->gateMove(follow::takeSongOrOtherCue, grace);
        m_controller->gateMove(
                follow::takeSongOrOtherCue,
                suggestion(QStringLiteral("Missing"), QStringLiteral("no-such-cue")));
        const quint64 graceId = m_controller->earlierSuggestions().at(0).id;

        QSignalSpy changed(m_controller.get(), &DetectionController::suggestionsChanged);
        m_controller->takeEarlierSuggestion(999);
        QCOMPARE(changed.count(), 0);

        m_controller->takeCurrentSuggestion();
        QVERIFY(!m_controller->currentSuggestion());
        QCOMPARE(engine->live().cueIndex(), -1);
        QCOMPARE(m_controller->earlierSuggestions().size(), 1);

        const qsizetype logged = logTexts().size();
        m_controller->takeEarlierSuggestion(graceId);
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), 2);
        QVERIFY(m_controller->earlierSuggestions().isEmpty());
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("SUGGEST taken by the operator: Grace")));
        QCOMPARE(logTexts().filter(QStringLiteral("taken by the operator")).size(), 1);

        int fallbacks = 0;
        QVERIFY(!m_controller->dismissSuggestion([&] { ++fallbacks; }));
        QCOMPARE(fallbacks, 1);
        m_controller->gateMove(follow::takeSongOrOtherCue, suggestion(QStringLiteral("Other")));
        QVERIFY(m_controller->dismissSuggestion([&] { ++fallbacks; }));
        QCOMPARE(fallbacks, 1);
        QVERIFY(!m_controller->currentSuggestion());
    }

    void takeAppendsACarriedCue()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        m_controller->setFollowMode(follow::suggest);
        PendingSuggestion john = suggestion(QStringLiteral("John 3:16"));
        john.hasCue = true;
        john.cue = test::textCue(QStringLiteral("John 3"), 2, CueKind::scripture);
        m_controller->gateMove(follow::takeScripture, john);
        m_controller->takeCurrentSuggestion();
        QCOMPARE(engine->runningOrder().cues().size(), 1);
        QCOMPARE(engine->live().cueIndex(), 0);
        QCOMPARE(engine->runningOrder().cues().at(0).title, QStringLiteral("John 3"));
    }

    void demoRoundTrip_data()
    {
        QTest::addColumn<bool>("operatorChoosesFollow");
        QTest::newRow("mode restored") << false;
        QTest::newRow("operator's choice stays") << true;
    }

    void demoRoundTrip()
    {
        QFETCH(bool, operatorChoosesFollow);
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
        m_controller->setFollowMode(follow::hold);
        QSignalSpy demo(m_controller.get(), &DetectionController::demoModeChanged);
        m_controller->setBackend(QStringLiteral("stub"));
        QCOMPARE(demo.count(), 1);
        QCOMPARE(demo.at(0).at(0).toBool(), true);
        QVERIFY(m_controller->isDemoOn());
        QCOMPARE(m_controller->followMode(), follow::suggest);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("detection/demoBackendBefore")).toString(),
                 QStringLiteral("deepgram"));
        QCOMPARE(settings.value(QStringLiteral("detection/demoFollowModeBefore")).toString(),
                 QStringLiteral("hold"));
        QCOMPARE(m_controller->statusSnapshot().demo, true);

        if (operatorChoosesFollow)
            m_controller->setFollowMode(follow::follow);
        m_controller->setBackend(QStringLiteral("deepgram"));
        QCOMPARE(demo.count(), 2);
        QVERIFY(!m_controller->isDemoOn());
        QCOMPARE(m_controller->followMode(), operatorChoosesFollow ? follow::follow : follow::hold);
        QVERIFY(!settings.contains(QStringLiteral("detection/demoBackendBefore")));
        QVERIFY(!settings.contains(QStringLiteral("detection/demoFollowModeBefore")));
    }

    void demoNeverSurvivesARestart_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("backend");
        QTest::newRow("deepgram") << "deepgram"
                                  << "deepgram";
        QTest::newRow("stub before") << "stub"
                                     << "whisperkit";
        QTest::newRow("nothing before") << ""
                                        << "whisperkit";
    }

    void demoNeverSurvivesARestart()
    {
        QFETCH(QString, before);
        QFETCH(QString, backend);
        m_controller.reset();
        QSettings settings;
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("stub"));
        settings.setValue(QStringLiteral("detection/demoBackendBefore"), before);
        settings.setValue(QStringLiteral("detection/demoFollowModeBefore"), QStringLiteral("hold"));
        settings.setValue(QStringLiteral("detection/followMode"), QStringLiteral("suggest"));
        settings.setValue(QStringLiteral("detection/followModeAt"),
                          QDateTime::currentSecsSinceEpoch());
        makeController();
        QCOMPARE(settings.value(QStringLiteral("detection/backend")).toString(), backend);
        QVERIFY(!m_controller->isDemoOn());
        QCOMPARE(m_controller->followMode(), follow::hold);
        QVERIFY(!settings.contains(QStringLiteral("detection/demoBackendBefore")));
        QVERIFY(logTexts().contains(
                QStringLiteral("detection: demo (Sample Phrases) was on at quit -- back to ")
                + backend));
    }

    // The sample-phrase back-end of demo mode delivers its lines to the controller.
    void demoBackEndDeliversLines()
    {
        m_controller.reset();
        m_controller = std::make_unique<DetectionController>(m_fixture->engine());
        m_controller->setBackend(QStringLiteral("stub"));
        auto *demo = qobject_cast<SamplePhrasesTranscriber *>(m_controller->transcriber());
        QVERIFY(demo);
        demo->setClock(m_clock);
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        m_controller->start();
        m_clock.advance(SamplePhrasesTranscriber::kIntervalMs - 1);
        QVERIFY(finals.isEmpty());
        m_clock.advance(1);
        QTRY_VERIFY(!finals.isEmpty());
        QVERIFY(!finals.at(0).at(0).toString().isEmpty());
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::demo);
        m_controller->stop();
    }

private:
    void makeController()
    {
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
};

QTEST_GUILESS_MAIN(TestFollow)
#include "tst_follow.moc"
