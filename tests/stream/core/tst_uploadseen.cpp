#include "stream/core/uploadseen.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

StreamDestinationEntry ready(const QString &id, int ownBitrate = 0, bool vertical = false)
{
    StreamDestinationEntry d;
    d.id = id;
    d.url = QStringLiteral("rtmp://x.example/live");
    d.key = QStringLiteral("key");
    d.output.bitrateKbps = ownBitrate;
    d.vertical = vertical;
    return d;
}

} // namespace

class TestUploadSeen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void storedForm()
    {
        QCOMPARE(loadUploadSeen(), UploadSeen());
        UploadSeen seen{5000, std::nullopt};
        seen.save();
        QCOMPARE(QSettings().value(QStringLiteral("stream/uploadSeen")).toByteArray(),
                 QByteArray(R"({"carriedKbps":5000})"));
        seen.limitKbps = 3000;
        seen.save();
        QCOMPARE(loadUploadSeen(), seen);
        QSettings().setValue(QStringLiteral("stream/uploadSeen"), QByteArray("{broken"));
        QCOMPARE(loadUploadSeen(), UploadSeen());
    }

    void note()
    {
        UploadSeen seen;
        seen.note(0, true);
        seen.note(-5, false);
        QCOMPARE(seen, UploadSeen());
        seen.note(4000, false);
        seen.note(2000, false);
        QCOMPARE(seen.carriedKbps, 4000);
        seen.note(3000, true);
        QCOMPARE(seen.limitKbps, std::optional<int>(3000));
        QCOMPARE(seen.carriedKbps, 4000);
        seen.note(2500, false); // below the limit: the limit stays
        QCOMPARE(seen.limitKbps, std::optional<int>(3000));
        seen.note(3500, false);
        QVERIFY(!seen.limitKbps);
        QCOMPARE(seen.carriedKbps, 4000);
    }

    void advice_data()
    {
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("limit"); // 0: none known
        QTest::addColumn<QString>("text");
        QTest::newRow("limit below the need")
                << 9000 << 3000
                << "Last time your upload got only about 3 Mb/s out; this needs about 4.6 Mb/s. "
                   "Lower the bitrate, or stream to fewer places.";
        QTest::newRow("limit above the need") << 1000 << 5000 << "";
        QTest::newRow("carried enough") << 5000 << 0 << "";
        QTest::newRow("carried less") << 4000 << 0
                                      << "Your upload has carried up to 4 Mb/s so far; this "
                                         "needs about 4.6 Mb/s. Try it before the service.";
        QTest::newRow("nothing seen") << 0 << 0 << "";
        // 4580 and 4628 both read 4.6 Mb/s; 4540 reads 4.5.
        QTest::newRow("carried what rounds to the need") << 4580 << 0 << "";
        QTest::newRow("carried a tenth less")
                << 4540 << 0
                << "Your upload has carried up to 4.5 Mb/s so far; this needs about 4.6 Mb/s. "
                   "Try it before the service.";
    }

    void advice()
    {
        QFETCH(int, carried);
        QFETCH(int, limit);
        UploadSeen seen;
        seen.carriedKbps = carried;
        if (limit > 0)
            seen.limitKbps = limit;
        QTEST(seen.advice(4628), "text");
    }

    void lines_data()
    {
        QTest::addColumn<int>("destinations"); // 0 none, 1 one ready, 2 one ready and a vertical
        QTest::addColumn<int>("lastTest");
        QTest::addColumn<bool>("onAir");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<bool>("advises");
        QTest::newRow("nothing ready, no test") << 0 << 0 << false << "" << false << false;
        QTest::newRow("nothing ready, a test")
                << 0 << 4500 << false << "last test: 4.5 Mb/s available" << false << false;
        QTest::newRow("one ready")
                << 1 << 0 << false << "Needs about 4.6 Mb/s of upload" << true << true;
        QTest::newRow("on air") << 1 << 3000 << true
                                << "Needs about 4.6 Mb/s of upload \u00b7 last test: 3 Mb/s "
                                   "available"
                                << false << true;
        // A test that found room for the stream has done what "try it" asks.
        QTest::newRow("a test with room")
                << 1 << 8000 << false
                << "Needs about 4.6 Mb/s of upload \u00b7 last test: 8 Mb/s available" << false
                << false;
        // 4500 + 128, and the vertical stream's 8000 + 128 whatever its own output says.
        QTest::newRow("with a vertical one")
                << 2 << 0 << false << "Needs about 12.8 Mb/s of upload" << true << true;
    }

    void lines()
    {
        QFETCH(int, destinations);
        QFETCH(int, lastTest);
        QFETCH(bool, onAir);
        QFETCH(bool, warns);
        QFETCH(bool, advises);
        UploadSeen{4000, std::nullopt}.save();
        QList<StreamDestinationEntry> list{ready("off")};
        list.first().enabled = false;
        if (destinations >= 1)
            list.append(ready("main", 4500));
        if (destinations >= 2)
            list.append(ready("vertical", 2000, true));
        const StreamSettings settings = makeStreamSettings(1080, 60, 6000, {});
        const UploadNeedLines l = uploadNeedLines(list, settings, lastTest, onAir);
        QTEST(l.header, "header");
        QCOMPARE(l.warningVisible, warns);
        QCOMPARE(!l.warning.isEmpty(), advises);
    }

    void lastTestSetting()
    {
        QCOMPARE(lastUploadTestKbps(), 0);
        QSettings().setValue(QStringLiteral("stream/preflight/lastKbps"), QStringLiteral("7300"));
        QCOMPARE(lastUploadTestKbps(), 7300);
    }
};

QTEST_GUILESS_MAIN(TestUploadSeen)
#include "tst_uploadseen.moc"
