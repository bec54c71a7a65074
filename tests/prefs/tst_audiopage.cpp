// The Audio page against the private PulseAudio server: the order of the inputs, the
// "default" tag, the ACTIVE row, and a selection rebuilding the transcriber while listening.
#include "prefs/preferencesdialog.h"

#include "detection/controller/detectioncontroller.h"
#include "settingsfixture.h"
#include "speech/detectioninput.h"
#include "support/enginefixture.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QLabel>
#include <QLayout>
#include <QMediaDevices>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

struct Row
{
    QString name;
    bool isDefault = false;
    bool active = false;
    QString detail;
    QToolButton *button = nullptr;
};

QList<Row> rows(PreferencesDialog &dialog)
{
    QList<Row> out;
    auto *list = dialog.findChild<QWidget *>(QStringLiteral("AudioInList"));
    for (int i = 0; i < list->layout()->count(); ++i) {
        auto *button = qobject_cast<QToolButton *>(list->layout()->itemAt(i)->widget());
        if (!button)
            continue;
        Row row;
        row.button = button;
        row.name = button->findChild<QLabel *>(QStringLiteral("AudioInName"))->text();
        row.isDefault = button->findChild<QLabel *>(QStringLiteral("AudioInDefault")) != nullptr;
        row.active = button->findChild<QLabel *>(QStringLiteral("AudioInActive")) != nullptr;
        row.detail = button->findChild<QLabel *>(QStringLiteral("AudioInDetail"))->text();
        out.append(row);
    }
    return out;
}

} // namespace

class TestAudioPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    QList<int> m_modules;

    void plug(const QString &name, const QString &description, int channels)
    {
        bool ok = false;
        const int module = PulseAudioServer::pactl(
                                   {QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                                    QStringLiteral("source_name=") + name,
                                    QStringLiteral("channels=%1").arg(channels),
                                    QStringLiteral("description=") + description})
                                   .trimmed()
                                   .toInt(&ok);
        QVERIFY(ok);
        m_modules.append(module);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!PulseAudioServer::isRunning(&why))
            QSKIP(qPrintable(why));
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_pp_"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup()
    {
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
        m_modules.clear();
        m_home.reset();
    }

    void inputsAndSelection()
    {
        plug(QStringLiteral("qiv_pp_zeta"), QStringLiteral("zeta-mic"), 1);
        plug(QStringLiteral("qiv_pp_alpha"), QStringLiteral("Alpha-desk"), 4);
        plug(QStringLiteral("qiv_pp_beta"), QStringLiteral("beta-room"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(QMediaDevices::audioInputs().size() >= 3, 5000);

        test::EngineFixture fixture;
        test::TestDetection detection(fixture.engine());
        detection.controller.reloadBackend();
        detection.controller.start();
        QVERIFY(detection.controller.isListening());
        PreferencesDialog dialog(nullptr, &detection.controller, nullptr, nullptr);

        QList<Row> listed = rows(dialog);
        QVERIFY(listed.size() >= 3);
        // The system default leads, tagged and active while nothing is stored.
        QVERIFY(listed[0].isDefault);
        QVERIFY(listed[0].active);
        for (int i = 1; i < listed.size(); ++i) {
            QVERIFY(!listed[i].isDefault);
            QVERIFY(!listed[i].active);
            if (i > 1)
                QVERIFY(listed[i - 1].name.compare(listed[i].name, Qt::CaseInsensitive) <= 0);
        }
        int alpha = -1;
        for (int i = 0; i < listed.size(); ++i) {
            if (listed[i].name == QLatin1String("Alpha-desk"))
                alpha = i;
        }
        QVERIFY(alpha > 0);
        QAudioDevice alphaDevice;
        for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
            if (device.description() == QLatin1String("Alpha-desk"))
                alphaDevice = device;
        }
        QVERIFY(listed[alpha].detail.startsWith(QStringLiteral("%1 ch · ").arg(deviceChannelCount(alphaDevice))));

        const int made = detection.made;
        listed[alpha].button->click();
        QCOMPARE(QSettings().value(QStringLiteral("detection/audioInputId")).toString(),
                 QString::fromUtf8(alphaDevice.id()));
        QCOMPARE(detection.made, made + 1);
        QVERIFY(detection.controller.isListening());
        // The highlight moves once the click has been handled.
        QTRY_VERIFY(rows(dialog).size() == listed.size() && rows(dialog)[alpha].active);
        QVERIFY(!rows(dialog)[0].active);
        detection.controller.stop();
    }
};

QTEST_MAIN(TestAudioPage)
#include "tst_audiopage.moc"
