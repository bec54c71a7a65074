// A verse read aloud in another local translation reaches the Bible workspace's suggested
// verses, as the main window connects them: the detection translation's text, marked with the
// translation it was heard in. The full KJV and WEB.

#include "detection/controller/detectioncontroller.h"
#include "support/enginefixture.h"
#include "testbibles.h"
#include "testtranscriber.h"
#include "workspaces/bibleworkspace.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

using namespace qiv;

class TestHeardInWorkspace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void otherTranslationSuggested()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        test::EngineFixture fixture;
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv"), QStringLiteral("web")}, &error),
                 qPrintable(error));
        QSettings().setValue(QStringLiteral("app/gatewayOrigin"),
                             QStringLiteral("http://127.0.0.1:9"));

        BibleWorkspace workspace(fixture.engine());
        workspace.resize(1400, 900);
        DetectionController controller(fixture.engine(), nullptr,
                                       [] { return std::make_unique<test::TestTranscriber>(); });
        connect(&controller, &DetectionController::transcriptFinal, &workspace,
                &BibleWorkspace::onTranscript);
        connect(&controller, &DetectionController::verseSuggestions, &workspace,
                &BibleWorkspace::showVerseSuggestions);
        workspace.show();
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.otherVersionsIndex().runs.isEmpty(), 20000);

        static_cast<test::TestTranscriber *>(controller.transcriber())
                ->queueLine(QString::fromUtf8("For God didn’t send his Son into the world to "
                                              "judge the world, but that the world should be "
                                              "saved through him."));
        QTRY_VERIFY(!workspace.suggestionsPanel()->isHidden());
        QCOMPARE(workspace.suggestionsTitle()->text(), QStringLiteral("SUGGESTED VERSES (1)"));
        QStringList texts;
        for (QLabel *label : workspace.suggestionsList()->widget()->findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY2(texts.contains(QStringLiteral("HEARD IN WEB")), qPrintable(texts.join('|')));
        QVERIFY(texts.filter(QStringLiteral("condemn the world")).size() == 1);
        const QString shot = qEnvironmentVariable("QIV_SHOT");
        if (!shot.isEmpty()) {
            QTest::qWait(200); // the splitter lays the shown panel out
            workspace.grab().save(shot);
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestHeardInWorkspace test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_heardinworkspace.moc"
