#include "cloud/accountsignin.h"
#include "cloud/extrasmanager.h"
#include "support/accounttoken.h"
#include "support/fakeclock.h"
#include "support/fakeservices.h"
#include "support/signallog.h"
#include "support/smalltmpfs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

namespace {

const QStringList kModels{"whisper-base.en", "whisper-base", "whisper-large-v3-turbo",
                          "whisper-tiny"};
// The built-in models less the one the test's manifest lists under the same id.
const QStringList kModelsButBase{"whisper-base.en", "whisper-large-v3-turbo", "whisper-tiny"};
const QStringList kBibles{"bible-synodal", "bible-greek", "bible-esperanto", "bible-vietnamese"};

QStringList idsOf(const ExtrasManager &manager)
{
    QStringList ids;
    for (const ExtrasPackage &package : manager.packages())
        ids.append(package.id);
    return ids;
}

} // namespace

class TestExtrasManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qiv::test::FakeServices> m_services;
    FakeHttpServer *m_fake = nullptr;

    QString extras(const QString &relative) const
    {
        return ExtrasManager::extrasFolder() + QLatin1Char('/') + relative;
    }

    // A manifest of packages of the categories given, each with one file.
    QByteArray manifestWith(const QList<std::pair<QString, QString>> &packages) const
    {
        QByteArray json = "{\"packages\":[";
        for (qsizetype i = 0; i < packages.size(); ++i) {
            const auto &[id, category] = packages.at(i);
            json += (i ? "," : "")
                    + QStringLiteral(R"({"id":"%1","name":"N %1","category":"%2","summary":"S",)"
                                     R"("sizeBytes":1048576,"files":[{"url":"%3/files/%1.bin",)"
                                     R"("path":"%1.bin","sizeBytes":1048576}]})")
                              .arg(id, category, m_fake->origin())
                              .toUtf8();
        }
        return json + "]}";
    }

    // A made-up model of 3 MiB and a catalogue entry that carries its digest; the
    // catalogue is read by each manager made afterwards.
    QByteArray m_model;

    void useTestModel(qint64 announced = -1)
    {
        m_model.resize(3 * 1048576);
        for (qsizetype i = 0; i < m_model.size(); ++i)
            m_model[i] = char((i * 7919) >> 5);
        const QByteArray sha1 = QCryptographicHash::hash(m_model, QCryptographicHash::Sha1).toHex();
        QSettings().setValue(
                QStringLiteral("app/extrasModelCatalogue"),
                QStringLiteral(R"({"packages":[{"id":"whisper-test","name":"Test model",
                    "category":"Detection Models","sizeBytes":%1,"files":[{"url":"%2/models/ggml-test.bin",
                    "path":"ggml-test.bin","sizeBytes":%1,"sha1":"%3"}]}]})")
                        .arg(announced >= 0 ? announced : m_model.size())
                        .arg(m_fake->origin(), QString::fromLatin1(sha1)));
    }

    // Answers a GET of the model with the whole file, or with the rest from a Range.
    FakeResponse servedModel(const qiv::test::RecordedRequest &request,
                             const QByteArray &body) const
    {
        const QByteArray range = request.header("range");
        if (!range.startsWith("bytes="))
            return FakeResponse::text(body);
        const qint64 from = range.mid(6, range.indexOf('-') - 6).toLongLong();
        if (from >= body.size())
            return FakeResponse::empty(416);
        FakeResponse rest = FakeResponse::text(body.mid(from), 206);
        rest.headers.append({"Content-Range", "bytes " + QByteArray::number(from) + '-'
                                                      + QByteArray::number(body.size() - 1) + '/'
                                                      + QByteArray::number(body.size())});
        return rest;
    }

    QString modelFile() const { return extras(QStringLiteral("whisper-test/ggml-test.bin")); }

    void signIn() { QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken())); }

    // Lists a manifest in the manager and waits for it.
    void loadManifest(ExtrasManager &manager, const QByteArray &manifest)
    {
        signIn();
        m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json(manifest));
        QSignalSpy changed(&manager, &ExtrasManager::stateChanged);
        manager.refreshManifest();
        QVERIFY(changed.wait());
    }

private Q_SLOTS:
    void init()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(" 3.2.1 "));
        m_services = std::make_unique<qiv::test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
    }

    void cleanup()
    {
        m_fake = nullptr;
        m_services.reset();
    }

    void builtInCatalogue()
    {
        ExtrasManager manager(nullptr);
        QCOMPARE(idsOf(manager), kModels + kBibles);
        QCOMPARE(manager.categories(), (QStringList{"Detection Models", "Bible"}));
        // The whisper models as the whisper.cpp models list publishes them, into the folders
        // the model search reads.
        const ExtrasPackage turbo = *manager.package(QStringLiteral("whisper-large-v3-turbo"));
        QCOMPARE(turbo.name, QStringLiteral("Whisper Large v3 Turbo"));
        QCOMPARE(turbo.sizeBytes, qint64(1624555275));
        QCOMPARE(turbo.files.size(), 1);
        QCOMPARE(turbo.files.first().url, m_fake->origin() + "/models/ggml-large-v3-turbo.bin");
        QCOMPARE(turbo.files.first().path, QStringLiteral("ggml-large-v3-turbo.bin"));
        QCOMPARE(turbo.files.first().sha1, QByteArray("4af2b29d7ec73d781377bfd1758ca957a807e941"));
        const ExtrasPackage english = *manager.package(QStringLiteral("whisper-base.en"));
        QCOMPARE(english.name, QStringLiteral("Whisper Base (English)"));
        QCOMPARE(english.files.first().path, QStringLiteral("ggml-base.en.bin"));
        const ExtrasPackage greek = *manager.package(QStringLiteral("bible-greek"));
        QCOMPARE(greek.name, QStringLiteral("Greek NT (Textus Receptus)"));
        QCOMPARE(greek.summary, QStringLiteral("Greek · public domain"));
        QCOMPARE(greek.sizeBytes, 8 * 1048576);
        QCOMPARE(greek.files.size(), 1);
        QCOMPARE(greek.files.first().url, m_fake->origin() + "/bibles/el_greek.json");
        QCOMPARE(greek.files.first().path, QStringLiteral("greek.json"));
        QCOMPARE(greek.sizeText(), QStringLiteral("8 MB"));
        QVERIFY(!manager.isInstalled(greek));
        QVERIFY(!manager.package(QStringLiteral("nothing")));
    }

    void manifestWithoutTokenSendsNothing()
    {
        ExtrasManager manager(nullptr);
        QSignalSpy changed(&manager, &ExtrasManager::stateChanged);
        manager.refreshManifest();
        QTest::qWait(100);
        QCOMPARE(m_fake->requestCount(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(manager.packages().size(), 8);
    }

    void manifest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("ids");
        const QStringList builtIn = kModels + kBibles;
        QTest::newRow("listed") << 200 << QByteArray(R"({"packages":[
            {"id":"whisper-base","name":"Whisper","category":"Detection Models","sizeBytes":1.5e8,
             "files":[{"url":"http:\/\/cdn/base","path":"models/base.bin","sizeBytes":1}]},
            {"id":"","category":"Themes","files":[{"url":"https:\/\/x/p","path":"p"}]},
            {"id":"no-files","category":"Themes","files":[]},
            {"id":"../escape","category":"Themes","files":[{"url":"https:\/\/x/p","path":"p"}]},
            {"id":"..","category":"Themes","files":[{"url":"https:\/\/x/p","path":"p"}]},
            {"id":"abs-path","category":"Themes","files":[{"url":"https:\/\/x/p","path":"/etc/passwd"}]},
            {"id":"dotdot-path","category":"Themes","files":[{"url":"https:\/\/x/p","path":"a/../../b"}]},
            {"id":"local-file","category":"Themes","files":[{"url":"file:\/\/\/etc/hosts","path":"h"}]},
            {"id":"theme.dark_1","category":"Themes","files":[{"url":"https:\/\/cdn/t","path":"dark/theme.json"}]}
        ]})") << true << kModelsButBase + QStringList{"whisper-base", "theme.dark_1"};
        QTest::newRow("refused") << 403 << QByteArray(R"({"packages":[]})") << false << builtIn;
        QTest::newRow("created is not ok") << 201 << QByteArray(R"({"packages":[]})") << false
                                           << builtIn;
        QTest::newRow("broken json")
                << 200 << QByteArray(R"({"packages":[{"id")") << true << kModels;
        // A size that is no 64-bit count makes the manifest as unreadable as broken JSON.
        QTest::newRow("package size of 1e300") << 200 << QByteArray(R"({"packages":[
            {"id":"ok","category":"Themes","files":[{"url":"https:\/\/cdn/t","path":"t"}]},
            {"id":"huge","category":"Themes","sizeBytes":1e300,
             "files":[{"url":"https:\/\/cdn/t","path":"t"}]}]})")
                                               << true << kModels;
        QTest::newRow("file size of -1e300") << 200 << QByteArray(R"({"packages":[
            {"id":"huge","category":"Themes",
             "files":[{"url":"https:\/\/cdn/t","path":"t","sizeBytes":-1e300}]}]})")
                                             << true << kModels;
    }

    void manifest()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, changed);
        QFETCH(QStringList, ids);
        signIn();
        m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json(body, status));
        ExtrasManager manager(nullptr);
        QSignalSpy spy(&manager, &ExtrasManager::stateChanged);
        manager.refreshManifest();
        QVERIFY(m_fake->waitForRequests(1));
        if (changed)
            QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(100);
        QCOMPARE(spy.count(), changed ? 1 : 0);
        QCOMPARE(idsOf(manager), ids);

        const auto request = m_fake->lastRequest();
        QCOMPARE(request.query, QByteArray("appVersion=3.2.1"));
        QCOMPARE(request.header("authorization"), "Bearer " + GatewayClientToken());
        if (status == 200 && changed && ids != kModels) {
            // A second manifest keeps the detection models and replaces the rest.
            m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json(R"({"packages":[]})"));
            manager.refreshManifest();
            QTRY_COMPARE(spy.count(), 2);
            QCOMPARE(idsOf(manager), kModelsButBase + QStringList{"whisper-base"});
            QCOMPARE(manager.package("whisper-base")->sizeText(), QStringLiteral("143 MB"));
        }
    }

    void manifestTimeOut()
    {
        signIn();
        FakeResponse silent;
        silent.silent = true;
        m_fake->route("GET", "/v1/extras/manifest", silent);
        ExtrasManager manager(nullptr);
        manager.setManifestTimeoutMs(200);
        QSignalSpy spy(&manager, &ExtrasManager::stateChanged);
        manager.refreshManifest();
        QVERIFY(m_fake->waitForRequests(1));
        QTest::qWait(500);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(manager.packages().size(), 8);
    }

    void categoriesInOrder()
    {
        ExtrasManager manager(nullptr);
        loadManifest(manager, manifestWith({{"t", "Themes"}, {"z", "Zeta"}, {"b", "Bible"},
                                            {"a", "Alpha"}, {"b2", "Bible"}}));
        QCOMPARE(manager.categories(),
                 (QStringList{"Detection Models", "Bible", "Themes", "Alpha", "Zeta"}));
    }

    void installBible()
    {
        const QByteArray bible = R"([{"abbrev":"mt","chapters":[["Biblos geneseos"]]}])";
        FakeResponse file;
        file.chunks = {bible.left(10), bible.mid(10)};
        file.chunkPauseMs = 300;
        m_fake->route("GET", "/bibles/el_greek.json", file);
        ExtrasManager manager(nullptr);
        qiv::test::SignalLog log(&manager);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("bible-greek"));
        QVERIFY(manager.isInstalling(QStringLiteral("bible-greek")));

        // While the file streams it is written as ".part" and is not installed yet.
        const QString part = extras("bible-greek/greek.json.part");
        QTRY_VERIFY(QFileInfo(part).size() > 0);
        QVERIFY(!QFile::exists(extras("bible-greek/greek.json")));
        QVERIFY(!manager.isInstalled(*manager.package("bible-greek")));
        manager.install(QStringLiteral("bible-greek")); // refused while running

        QVERIFY(finished.wait());
        QCOMPARE(finished.first(), (QVariantList{"bible-greek", true, QString()}));
        QCOMPARE(m_fake->requestCount(), 1);
        QVERIFY(!m_fake->lastRequest().hasHeader("authorization"));
        QVERIFY(!QFile::exists(part));
        QFile installed(extras("bible-greek/greek.json"));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), bible);
        QFile copy(ExtrasManager::bibleTranslationsFolder() + "/greek.json");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bible);
        QStringList order = log.names();
        order.removeAll(QStringLiteral("progress"));
        QCOMPARE(order, (QStringList{"bibleTranslationsChanged", "finished", "stateChanged"}));
        QCOMPARE(manager.installPath(*manager.package("bible-greek")), installed.fileName());
        QVERIFY(!manager.isInstalling(QStringLiteral("bible-greek")));

        // Removing deletes the package folder; the copied translation stays.
        log.clear();
        manager.remove(QStringLiteral("bible-greek"));
        QVERIFY(!manager.isInstalled(*manager.package("bible-greek")));
        QVERIFY(!QFileInfo::exists(extras("bible-greek")));
        QVERIFY(QFile::exists(copy.fileName()));
        QCOMPARE(log.names(), QStringList{"stateChanged"});
    }

    void progressIsReported()
    {
        FakeResponse file;
        file.generatedLength = 3 * 1024 * 1024;
        m_fake->route("GET", "/bibles/eo_esperanto.json", file);
        ExtrasManager manager(nullptr);
        QSignalSpy progress(&manager, &ExtrasManager::progress);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("bible-esperanto"));
        QVERIFY(finished.wait());
        QVERIFY(!progress.isEmpty());
        double last = 0;
        for (const QVariantList &args : progress) {
            QCOMPARE(args.at(0).toString(), QStringLiteral("bible-esperanto"));
            QVERIFY(args.at(1).toDouble() >= last);
            last = args.at(1).toDouble();
        }
        QCOMPARE(last, 1.0);
        QCOMPARE(QFileInfo(extras("bible-esperanto/esperanto.json")).size(), 3 * 1024 * 1024);
    }

    void severalFilesInstallOnce()
    {
        ExtrasManager manager(nullptr);
        const QString origin = m_fake->origin();
        loadManifest(manager, QStringLiteral(R"({"packages":[{"id":"pack","category":"Themes",
            "files":[{"url":"%1/a","path":"one/a.txt"},{"url":"%1/b","path":"two/b.txt"}]}]})")
                                      .arg(origin)
                                      .toUtf8());
        FakeResponse slow = FakeResponse::text("B");
        slow.delayMs = 300;
        m_fake->route("GET", "/a", FakeResponse::text("A"));
        m_fake->route("GET", "/b", slow);
        m_fake->clearRequests();
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy translations(&manager, &ExtrasManager::bibleTranslationsChanged);
        manager.install(QStringLiteral("pack"));
        manager.install(QStringLiteral("pack")); // each file would be written twice at once
        QVERIFY(finished.wait());
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(1).toBool(), true);
        QCOMPARE(m_fake->requestCount(), 2);
        QVERIFY(QFile::exists(extras("pack/one/a.txt")));
        QVERIFY(QFile::exists(extras("pack/two/b.txt")));
        QCOMPARE(translations.count(), 0); // not a Bible
    }

    void failedDownload()
    {
        ExtrasManager manager(nullptr);
        const QString origin = m_fake->origin();
        loadManifest(manager, QStringLiteral(R"({"packages":[{"id":"pack","category":"bible",
            "files":[{"url":"%1/a","path":"a.json"},{"url":"%1/missing","path":"b.json"}]}]})")
                                      .arg(origin)
                                      .toUtf8());
        m_fake->route("GET", "/a", FakeResponse::text("A"));
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy translations(&manager, &ExtrasManager::bibleTranslationsChanged);
        manager.install(QStringLiteral("pack"));
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!finished.first().at(2).toString().isEmpty());
        QVERIFY(QFile::exists(extras("pack/a.json"))); // what arrived stays
        QVERIFY(!QFile::exists(extras("pack/b.json")));
        QVERIFY(!QFile::exists(extras("pack/b.json.part")));
        QCOMPARE(translations.count(), 0);
        QVERIFY(!QFile::exists(ExtrasManager::bibleTranslationsFolder() + "/a.json"));
    }

    void downloadCutShort()
    {
        FakeResponse cut = FakeResponse::json(QByteArray(64 * 1024, 'x'));
        cut.closeMidBody = true;
        m_fake->route("GET", "/bibles/ru_synodal.json", cut);
        ExtrasManager manager(nullptr);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("bible-synodal"));
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!manager.isInstalled(*manager.package("bible-synodal")));
        QVERIFY(!QFile::exists(extras("bible-synodal/synodal.json.part")));
        QVERIFY(!QFile::exists(ExtrasManager::bibleTranslationsFolder() + "/synodal.json"));
    }

    void unwritablePartEndsOnce()
    {
        ExtrasManager manager(nullptr);
        const QString origin = m_fake->origin();
        loadManifest(manager, QStringLiteral(R"({"packages":[{"id":"pack","category":"Themes",
            "files":[{"url":"%1/a","path":"a.txt"},{"url":"%1/b","path":"b.txt"}]}]})")
                                      .arg(origin)
                                      .toUtf8());
        m_fake->clearRequests();
        // A folder where the second ".part" file should go cannot be opened as a file.
        QVERIFY(QDir().mkpath(extras("pack/b.txt.part")));
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("pack"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(),
                 (QVariantList{"pack", false, QStringLiteral("Cannot write to %1").arg(extras("pack"))}));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_fake->requestCount(), 0);
        QVERIFY(!QFile::exists(extras("pack/a.txt.part")));
        QVERIFY(!manager.isInstalling(QStringLiteral("pack")));
    }

    void renameFailureFails()
    {
        ExtrasManager manager(nullptr);
        m_fake->route("GET", "/bibles/vi_vietnamese.json", FakeResponse::json("[]"));
        // A non-empty folder in the way of the finished file cannot be replaced.
        QVERIFY(QDir().mkpath(extras("bible-vietnamese/vietnamese.json/inner")));
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy translations(&manager, &ExtrasManager::bibleTranslationsChanged);
        manager.install(QStringLiteral("bible-vietnamese"));
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(finished.first().at(2).toString().startsWith(QLatin1String("Cannot write to")));
        QVERIFY(!QFile::exists(extras("bible-vietnamese/vietnamese.json.part")));
        QCOMPARE(translations.count(), 0);
    }

    // A model with a digest: a dropped connection or a part left by an earlier run goes on
    // from where it stopped; what does not match its digest is never put in place.
    void modelDownload_data()
    {
        QTest::addColumn<QString>("serve");
        QTest::addColumn<int>("leftBefore"); // bytes of a ".part" from an earlier run
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("resumed"); // a later request asked for the rest
        QTest::newRow("whole") << "whole" << 0 << true << 1 << false;
        QTest::newRow("dropped mid-file, asked again for the rest")
                << "dropOnce" << 0 << true << 2 << true;
        QTest::newRow("part of an earlier run") << "whole" << 1000000 << true << 1 << true;
        QTest::newRow("server ignores the range") << "ignoreRange" << 1000000 << true << 1 << true;
        QTest::newRow("damaged on the way") << "damaged" << 0 << false << 1 << false;
        QTest::newRow("part longer than the file") << "whole" << 4 * 1048576 << true << 2 << true;
    }

    void modelDownload()
    {
        QFETCH(QString, serve);
        QFETCH(int, leftBefore);
        QFETCH(bool, ok);
        QFETCH(int, requests);
        QFETCH(bool, resumed);
        useTestModel();
        if (leftBefore > 0) {
            QVERIFY(QDir().mkpath(extras(QStringLiteral("whisper-test"))));
            QFile part(modelFile() + ".part");
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(leftBefore <= m_model.size() ? m_model.left(leftBefore)
                                                    : QByteArray(leftBefore, 'g'));
        }
        int served = 0;
        m_fake->route("GET", "/models/ggml-test.bin",
                      [&](const qiv::test::RecordedRequest &request) {
                          ++served;
                          if (serve == QLatin1String("ignoreRange"))
                              return FakeResponse::text(m_model);
                          if (serve == QLatin1String("damaged")) {
                              QByteArray damaged = m_model;
                              damaged[damaged.size() / 2] = char(~damaged.at(damaged.size() / 2));
                              return FakeResponse::text(damaged);
                          }
                          FakeResponse answer = servedModel(request, m_model);
                          if (serve == QLatin1String("dropOnce") && served == 1)
                              answer.closeMidBody = true;
                          return answer;
                      });
        test::FakeClock clock; // outlives the manager
        ExtrasManager manager(nullptr);
        manager.setClock(clock);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy installed(&manager, &ExtrasManager::detectionModelInstalled);
        manager.install(QStringLiteral("whisper-test"));
        // The pauses before asking again pass on the clock.
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(2000), !finished.isEmpty()), 15000);
        QCOMPARE(finished.first().at(1).toBool(), ok);
        QCOMPARE(m_fake->requestCount(), requests);
        bool askedForRest = false;
        for (const auto &request : m_fake->requests())
            askedForRest = askedForRest || request.hasHeader("range");
        QCOMPARE(askedForRest, resumed);
        QVERIFY(!QFile::exists(modelFile() + ".part"));
        if (ok) {
            QFile file(modelFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == m_model);
            QCOMPARE(installed.count(), 1);
        } else {
            QVERIFY(!QFile::exists(modelFile()));
            QCOMPARE(finished.first().at(2).toString(),
                     QStringLiteral("The download of Test model was damaged, so it was deleted. "
                                    "Try again."));
            QCOMPARE(installed.count(), 0);
        }
    }

    // A model whose server keeps failing keeps what arrived for the next try.
    void modelServerGoneKeepsPart()
    {
        useTestModel();
        m_fake->route("GET", "/models/ggml-test.bin", [&](const qiv::test::RecordedRequest &) {
            FakeResponse answer = FakeResponse::text(m_model);
            answer.closeMidBody = true;
            return answer;
        });
        test::FakeClock clock; // outlives the manager
        ExtrasManager manager(nullptr);
        manager.setClock(clock);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("whisper-test"));
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(2000), !finished.isEmpty()), 15000);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!finished.first().at(2).toString().isEmpty());
        QVERIFY(QFileInfo(modelFile() + ".part").size() > 0);
        QVERIFY(!QFile::exists(modelFile()));
    }

    void modelCancelled()
    {
        useTestModel();
        FakeResponse slow;
        for (int i = 0; i < 30; ++i)
            slow.chunks.append(m_model.mid(i * 100000, 100000));
        slow.chunkPauseMs = 100;
        m_fake->route("GET", "/models/ggml-test.bin", slow);
        ExtrasManager manager(nullptr);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy progress(&manager, &ExtrasManager::progress);
        manager.install(QStringLiteral("whisper-test"));
        QVERIFY(manager.isInstalling(QStringLiteral("whisper-test")));
        QTRY_VERIFY(QFileInfo(modelFile() + ".part").size() > 0);
        manager.cancel(QStringLiteral("whisper-test"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), (QVariantList{"whisper-test", false, QString()}));
        QVERIFY(!manager.isInstalling(QStringLiteral("whisper-test")));
        QVERIFY(!QFile::exists(modelFile() + ".part"));
        QVERIFY(!QFile::exists(modelFile()));
    }

    void notEnoughSpaceAsksNothing()
    {
        useTestModel(qint64(1) << 52); // 4 PiB
        ExtrasManager manager(nullptr);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("whisper-test"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(finished.first().at(2).toString().startsWith(
                QLatin1String("Not enough free space for Test model: it needs ")));
        QCOMPARE(m_fake->requestCount(), 0);
        QVERIFY(!QFile::exists(modelFile() + ".part"));
    }

    // The drive fills while the model arrives: a 40 MB tmpfs where the package goes, and a
    // file of 12 MB put there by someone else after the first MB of a 6 MB model. The drive
    // holds the library too: the download stops before it takes the last of it.
    void driveFillsMidDownload()
    {
        useTestModel(6 * 1048576);
        const QString folder = extras(QStringLiteral("whisper-test"));
        const qiv::test::SmallTmpfs drive(folder, QStringLiteral("40m"));
        if (!drive.isMounted())
            QSKIP("a tmpfs cannot be mounted here (needs root)");
        FakeResponse large;
        large.generatedLength = 6 * 1048576;
        bool filled = false;
        large.generator = [&](qint64 offset, char *buffer, qint64 length) {
            memset(buffer, 'm', length);
            if (offset >= 1048576 && !filled) {
                filled = true;
                QFile other(folder + QLatin1String("/other"));
                if (other.open(QIODevice::WriteOnly))
                    other.write(QByteArray(12 * 1048576, 'o'));
            }
        };
        m_fake->route("GET", "/models/ggml-test.bin", large);
        ExtrasManager manager(nullptr);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        manager.install(QStringLiteral("whisper-test"));
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("The drive is full: %1 could not be written.").arg(modelFile()));
        QVERIFY(!QFile::exists(modelFile() + ".part"));
        QVERIFY(!QFile::exists(modelFile()));
        // Stopped while the drive still had room: no more than the 40 MB less the other
        // file, and what the download had written before it was let go, was ever taken.
        QVERIFY(QStorageInfo(folder).bytesAvailable() >= 24 * 1048576);
    }

    // Servers that lie: a body without end for a file announced at 1,000 bytes, a length past
    // the announced one, a reply that stops, one that never starts, one that trickles a byte at
    // a time, and a gzip bomb. Each download ends with a reason, nothing is installed and no
    // more than the announced size was ever written.
    void lyingServer_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("error");
        const QString tooMuch = QStringLiteral(
                "The server sent more of N pack than it announced, so the download was stopped.");
        const QString stopped =
                QStringLiteral("The server stopped sending N pack, so the download was given up.");
        QTest::newRow("endless body") << "endless" << tooMuch;
        QTest::newRow("a length past the announced") << "long" << tooMuch;
        QTest::newRow("stalls after 100 bytes") << "stall" << stopped;
        QTest::newRow("never answers") << "silent" << stopped;
        QTest::newRow("a byte every 20 ms") << "trickle" << stopped;
        QTest::newRow("gzip bomb")
                << "bomb"
                << QStringLiteral("The server sent N pack compressed (gzip), which was not "
                                  "asked for, so it was not installed.");
    }

    void lyingServer()
    {
        QFETCH(QString, mode);
        QFETCH(QString, error);
        const QByteArray announced(1000, 'a');
        FakeResponse answer = FakeResponse::text(announced);
        if (mode == QLatin1String("endless")) {
            answer = FakeResponse();
            answer.endless = true;
        } else if (mode == QLatin1String("long")) {
            answer = FakeResponse();
            answer.generatedLength = qint64(1) << 40;
        } else if (mode == QLatin1String("stall")) {
            answer.stallAfterBytes = 100;
        } else if (mode == QLatin1String("silent")) {
            answer.silent = true;
        } else if (mode == QLatin1String("trickle")) {
            answer.trickleIntervalMs = 20;
        } else {
            answer = FakeResponse::gzipBomb(qint64(100) << 20);
            QVERIFY(answer.body.size() < 1 << 20);
        }
        test::FakeClock clock; // outlives the manager
        ExtrasManager manager(nullptr);
        manager.setClock(clock);
        manager.setStallTimeoutMs(1000);
        loadManifest(manager, QStringLiteral(R"({"packages":[{"id":"pack","name":"N pack",
            "category":"Themes","sizeBytes":1000,"files":[{"url":"%1/f","path":"f.bin",
            "sizeBytes":1000}]}]})")
                                      .arg(m_fake->origin())
                                      .toUtf8());
        m_fake->route("GET", "/f", answer);
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        qint64 largest = 0;
        manager.install(QStringLiteral("pack"));
        // The stall watch runs on the clock, which moves only where a row stalls.
        const bool stalls = error.contains(QLatin1String("stopped sending"));
        QTRY_VERIFY_WITH_TIMEOUT(
                (largest = std::max(largest, QFileInfo(extras("pack/f.bin.part")).size()),
                 stalls ? clock.advance(250) : void(), !finished.isEmpty()),
                15000);
        QCOMPARE(finished.first(), (QVariantList{"pack", false, error}));
        QVERIFY(largest <= 1000);
        QVERIFY(!QFile::exists(extras("pack/f.bin")));
        QVERIFY(!QFile::exists(extras("pack/f.bin.part")));
        QVERIFY(!manager.isInstalling(QStringLiteral("pack")));
    }

    // A downloaded file of a Bible goes through the check the owner gives before it is put in
    // place; a refused one is deleted and never reaches the Bible folder.
    void fileCheckRefuses_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused") << true;
        QTest::newRow("taken") << false;
    }

    void fileCheckRefuses()
    {
        QFETCH(bool, refused);
        m_fake->route("GET", "/bibles/el_greek.json", FakeResponse::json(R"({"verses":[]})"));
        ExtrasManager manager(nullptr);
        QStringList checked;
        manager.setFileCheck([&checked, refused](const QString &category, const QString &path) {
            checked.append(category + QLatin1Char(' ') + QFileInfo(path).fileName());
            return refused ? QStringLiteral("it claims too much") : QString();
        });
        QSignalSpy finished(&manager, &ExtrasManager::finished);
        QSignalSpy translations(&manager, &ExtrasManager::bibleTranslationsChanged);
        manager.install(QStringLiteral("bible-greek"));
        QVERIFY(finished.wait());
        QCOMPARE(checked, QStringList{"Bible greek.json.part"});
        const QString copy = ExtrasManager::bibleTranslationsFolder() + "/greek.json";
        if (refused) {
            QCOMPARE(finished.first(),
                     (QVariantList{"bible-greek", false,
                                   QStringLiteral("Greek NT (Textus Receptus) was not installed: "
                                                  "it claims too much.")}));
            QVERIFY(!QFile::exists(extras("bible-greek/greek.json")));
            QVERIFY(!QFile::exists(extras("bible-greek/greek.json.part")));
            QVERIFY(!QFile::exists(copy));
            QCOMPARE(translations.count(), 0);
        } else {
            QCOMPARE(finished.first(), (QVariantList{"bible-greek", true, QString()}));
            QVERIFY(QFile::exists(copy));
        }
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("6 MiB") << qint64(6) * 1048576 << "6 MB";
        QTest::newRow("700 MiB") << qint64(734003200) << "700 MB";
        QTest::newRow("1023.6 MiB rounds") << qint64(1073322394) << "1024 MB";
        QTest::newRow("1 GiB") << qint64(1024) * 1048576 << "1.0 GB";
        QTest::newRow("1.5 GiB") << qint64(1610612736) << "1.5 GB";
        QTest::newRow("zero") << qint64(0) << "—";
        QTest::newRow("negative") << qint64(-5) << "—";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        ExtrasPackage package;
        package.sizeBytes = bytes;
        QCOMPARE(package.sizeText(), text);
    }

private:
    static QByteArray GatewayClientToken() { return AccountSignIn::instance().token().toUtf8(); }
};

QTEST_GUILESS_MAIN(TestExtrasManager)
#include "tst_extrasmanager.moc"
