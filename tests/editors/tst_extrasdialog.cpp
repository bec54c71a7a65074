#include "cloud/accountsignin.h"
#include "cloud/extrasmanager.h"
#include "editors/extrasdownloaddialog.h"
#include "support/accounttoken.h"
#include "support/fakeservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::FakeHttpServer;
using qiv::test::FakeResponse;

namespace {

QWidget *row(const ExtrasDownloadDialog &dialog, const QString &id)
{
    // Rows of an earlier build are hidden until they are deleted.
    for (QWidget *candidate : dialog.findChildren<QWidget *>(QStringLiteral("extrasRow:") + id)) {
        if (!candidate->isHidden())
            return candidate;
    }
    return nullptr;
}

QString statusOf(const ExtrasDownloadDialog &dialog, const QString &id)
{
    QWidget *r = row(dialog, id);
    return r ? r->findChild<QLabel *>(QStringLiteral("extrasStatus"))->text() : QString();
}

QPushButton *buttonOf(const ExtrasDownloadDialog &dialog, const QString &id)
{
    QWidget *r = row(dialog, id);
    return r ? r->findChild<QPushButton *>(QStringLiteral("extrasAction")) : nullptr;
}

QStringList headings(const ExtrasDownloadDialog &dialog)
{
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("extrasHeading"))) {
        if (!label->isHidden())
            texts.append(label->text());
    }
    return texts;
}

QStringList counters(const ExtrasDownloadDialog &dialog)
{
    QStringList values;
    for (const char *name : {"extrasAllPackages", "extrasDownloaded", "extrasSize"})
        values.append(dialog.findChild<QLabel *>(QString::fromLatin1(name))->text());
    return values;
}

void placeFile(const QString &path, const QByteArray &bytes = "[]")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestExtrasDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qiv::test::FakeServices> m_services;
    FakeHttpServer *m_fake = nullptr;

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<qiv::test::FakeServices>();
        QVERIFY(m_services->isListening());
        m_fake = &m_services->fake();
    }

    void cleanup()
    {
        m_fake = nullptr;
        m_services.reset();
    }

    void builtInRows()
    {
        placeFile(ExtrasManager::extrasFolder() + "/bible-greek/greek.json");
        ExtrasDownloadDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Extras Download Manager"));
        QCOMPARE(headings(dialog), (QStringList{"DETECTION MODELS", "BIBLES"}));
        QCOMPARE(counters(dialog), (QStringList{"8", "1", "8 MB"}));
        QCOMPARE(statusOf(dialog, "bible-greek"), QStringLiteral("Downloaded"));
        QCOMPARE(buttonOf(dialog, "bible-greek")->text(), QStringLiteral("Delete"));
        QCOMPARE(statusOf(dialog, "bible-synodal"), QStringLiteral("Not downloaded"));
        QCOMPARE(buttonOf(dialog, "bible-synodal")->text(), QStringLiteral("Download"));
        QCOMPARE(m_fake->requestCount(), 0); // no manifest without an account
    }

    void manifestGroupsAndEmptyList()
    {
        QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken()));
        m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json(R"({"packages":[
            {"id":"z1","name":"Z","category":"Zeta","sizeBytes":734003200,"files":[{"url":"https:\/\/x/z","path":"z"}]},
            {"id":"b1","name":"B","category":"bible","files":[{"url":"https:\/\/x/b","path":"b.json"}]},
            {"id":"m1","name":"M","category":"Detection Models","sizeBytes":1610612736,"files":[{"url":"https:\/\/x/m","path":"m"}]}
        ]})"));
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy changed(dialog.manager(), &ExtrasManager::stateChanged);
        QVERIFY(changed.wait());
        QCOMPARE(headings(dialog), (QStringList{"DETECTION MODELS", "ZETA", "BIBLES"}));
        QCOMPARE(counters(dialog), (QStringList{"7", "0", "—"}));
        QVERIFY(row(dialog, "z1") && row(dialog, "b1") && row(dialog, "m1"));

        placeFile(ExtrasManager::extrasFolder() + "/m1/m");
        placeFile(ExtrasManager::extrasFolder() + "/z1/z");
        m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json(R"({"packages":[]})"));
        dialog.manager()->refreshManifest();
        QVERIFY(changed.wait());
        // Detection models stay across manifests.
        QCOMPARE(counters(dialog), (QStringList{"5", "1", "1.5 GB"}));
        QCOMPARE(headings(dialog), QStringList{"DETECTION MODELS"});
    }

    void noPackagesAtAll()
    {
        QVERIFY(AccountSignIn::instance().signIn(qiv::test::freshAccountToken()));
        m_fake->route("GET", "/v1/extras/manifest", FakeResponse::json("not json"));
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy changed(dialog.manager(), &ExtrasManager::stateChanged);
        QVERIFY(changed.wait());
        QCOMPARE(headings(dialog), QStringList{"DETECTION MODELS"});
        QCOMPARE(counters(dialog), (QStringList{"4", "0", "—"}));
    }

    void downloadAndDelete()
    {
        FakeResponse bible = FakeResponse::json(R"([{"abbrev":"gn","chapters":[["En la komenco"]]}])");
        bible.delayMs = 200;
        m_fake->route("GET", "/bibles/eo_esperanto.json", bible);
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy finished(dialog.manager(), &ExtrasManager::finished);
        QPushButton *button = buttonOf(dialog, "bible-esperanto");
        button->click();
        // While it downloads, the row's button cancels it.
        QCOMPARE(button->text(), QStringLiteral("Cancel"));
        QCOMPARE(statusOf(dialog, "bible-esperanto"), QStringLiteral("Downloading…"));
        QVERIFY(!row(dialog, "bible-esperanto")->findChild<QProgressBar *>("extrasProgress")->isHidden());
        QVERIFY(finished.wait());
        QCOMPARE(statusOf(dialog, "bible-esperanto"), QStringLiteral("Downloaded"));
        QCOMPARE(buttonOf(dialog, "bible-esperanto")->text(), QStringLiteral("Delete"));
        QCOMPARE(counters(dialog), (QStringList{"8", "1", "4 MB"}));
        QVERIFY(QFile::exists(ExtrasManager::bibleTranslationsFolder() + "/esperanto.json"));

        // Deleting asks nothing.
        buttonOf(dialog, "bible-esperanto")->click();
        QCOMPARE(statusOf(dialog, "bible-esperanto"), QStringLiteral("Not downloaded"));
        QCOMPARE(counters(dialog), (QStringList{"8", "0", "—"}));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void failedDownload()
    {
        m_fake->route("GET", "/bibles/ru_synodal.json", FakeResponse::text("gone", 404));
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy finished(dialog.manager(), &ExtrasManager::finished);
        buttonOf(dialog, "bible-synodal")->click();
        QVERIFY(finished.wait());
        QCOMPARE(statusOf(dialog, "bible-synodal"), QStringLiteral("Failed"));
        QLabel *status = row(dialog, "bible-synodal")->findChild<QLabel *>("extrasStatus");
        QVERIFY(status->toolTip().contains(finished.first().at(2).toString().toHtmlEscaped()));
        QVERIFY(!finished.first().at(2).toString().isEmpty());
        QVERIFY(buttonOf(dialog, "bible-synodal")->isEnabled());
        QCOMPARE(buttonOf(dialog, "bible-synodal")->text(), QStringLiteral("Download"));
        QVERIFY(row(dialog, "bible-synodal")->findChild<QProgressBar *>("extrasProgress")->isHidden());
    }

    // A server's Bible that claims a hundred million verses in a chapter is read with the
    // Bible reader before it is put in place: refused, and never in the Bible folder.
    void bibleBeyondAnyBibleIsRefused()
    {
        m_fake->route("GET", "/bibles/ru_synodal.json",
                      FakeResponse::json(R"({"verses":[{"book_name":"John","chapter":1,)"
                                         R"("verse":100000000,"text":"claimed"}]})"));
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy finished(dialog.manager(), &ExtrasManager::finished);
        buttonOf(dialog, "bible-synodal")->click();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("Russian Synodal 1876 was not installed: it claims more verses or "
                                "chapters than any Bible has."));
        QCOMPARE(statusOf(dialog, "bible-synodal"), QStringLiteral("Failed"));
        QVERIFY(!QFile::exists(ExtrasManager::extrasFolder() + "/bible-synodal/synodal.json"));
        QVERIFY(!QFile::exists(ExtrasManager::bibleTranslationsFolder() + "/synodal.json"));
    }

    void downloadAll()
    {
        placeFile(ExtrasManager::extrasFolder() + "/bible-greek/greek.json");
        placeFile(ExtrasManager::extrasFolder() + "/bible-synodal/synodal.json");
        for (const char *model : {"base.en", "base", "large-v3-turbo", "tiny"})
            placeFile(ExtrasManager::extrasFolder()
                      + QStringLiteral("/whisper-%1/ggml-%1.bin").arg(model));
        m_fake->setFallback([](const qiv::test::RecordedRequest &) {
            return FakeResponse::json(R"([{"name":"Genesis","chapters":[["In the beginning"]]}])");
        });
        ExtrasDownloadDialog dialog(nullptr);
        QSignalSpy finished(dialog.manager(), &ExtrasManager::finished);
        QPushButton *all = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
        QCOMPARE(all->text(), QStringLiteral("Download All"));
        all->click();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(m_fake->requestCount(), 2);
        QStringList paths;
        for (const auto &request : m_fake->requests())
            paths.append(QString::fromLatin1(request.path));
        paths.sort();
        QCOMPARE(paths, (QStringList{"/bibles/eo_esperanto.json", "/bibles/vi_vietnamese.json"}));
        QCOMPARE(counters(dialog).at(1), QStringLiteral("8"));

        // Everything installed: nothing to do.
        all->click();
        QTest::qWait(100);
        QCOMPARE(m_fake->requestCount(), 2);
    }
};

QTEST_MAIN(TestExtrasDialog)
#include "tst_extrasdialog.moc"
