/*
 * Tests PreachingManagerDialog against a real engine and a fake HTTP service that plays the
 * outline generator. Typed text goes from the outline field into the running order's sermon notes,
 * while a generated outline first appears in a result field and joins the notes when Append is
 * pressed. Requests are answered asynchronously, so each test sets the fake's answer before
 * calling generate and then waits with the QTRY macros, which keep the event loop running. The
 * fixture has to exist before the fake services, and the key is stored after both.
 */
#include "detection/ui/preachingmanagerdialog.h"

#include "assistant/sermonoutlineassistant.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeservices.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

using namespace qiv;
using qiv::test::FakeResponse;
using qiv::test::RecordedRequest;

namespace {

// Builds the smallest body the tests use as an answer: a "content" array with a single block of
// type "text".
QByteArray textAnswer(const QString &text)
{
    return QJsonDocument(QJsonObject{{"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}}})
            .toJson(QJsonDocument::Compact);
}

// Both the type and the object name must match, so renaming a widget in the dialog means renaming
// it in these tests too.
template<typename T>
T *child(const QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestPreachingManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The engine first: the services' home then holds the settings (its addresses, the key).
        m_fixture = std::make_unique<test::EngineFixture>();
        m_services = std::make_unique<test::FakeServices>(QStringLiteral("/gw"));
        QVERIFY(m_services->isListening());
        QSettings().setValue(QStringLiteral("prefs/anthropicKey"), QStringLiteral("sk"));
    }
    // Takes things down in the opposite order of init, so the services go while the fixture they
    // were set up on still exists.
    void cleanup()
    {
        m_services.reset();
        m_fixture.reset();
    }

    // Every keystroke is stored in the library database; a new dialog shows the text again.
    void outlineStored()
    {
        {
            PreachingManagerDialog dialog(m_fixture->engine());
            auto *outline = child<QPlainTextEdit>(dialog, "preachingOutline");
            QVERIFY(outline->toPlainText().isEmpty());
            outline->setFocus();
            // Types character by character into the field; no save is called, and the notes
            // already hold the text. The "<b>" has to come through as plain characters.
            QTest::keyClicks(outline, QStringLiteral("1. Faith <b>"));
            QCOMPARE(m_fixture->engine()->runningOrder().presentation().sermonNotes, QStringLiteral("1. Faith <b>"));
        }
        // The first dialog is gone by now, so the text can only come from the database. The engine
        // is fetched again after reopening.
        m_fixture->reopen();
        PreachingManagerDialog again(m_fixture->engine());
        QCOMPARE(child<QPlainTextEdit>(again, "preachingOutline")->toPlainText(),
                 QStringLiteral("1. Faith <b>"));
        auto *pages = again.findChild<QStackedWidget *>();
        QCOMPARE(pages->currentIndex(), 0);
    }

    // Generate needs a scripture; the answer is shown and appended with one empty line between.
    void generateAndAppend()
    {
        m_services->fake().setFallback(
                [](const RecordedRequest &) { return FakeResponse::json(textAnswer("I. Hope")); });
        m_fixture->engine()->runningOrder().setSermonNotes(QStringLiteral("Intro"));
        PreachingManagerDialog dialog(m_fixture->engine());
        auto *generate = child<QPushButton>(dialog, "preachingGenerate");
        auto *scripture = child<QLineEdit>(dialog, "preachingScripture");
        child<QLineEdit>(dialog, "preachingAngle")->setText(QStringLiteral("hope"));
        // A theme angle alone doesn't enable the button, and neither do the blanks set next: the
        // scripture is judged without its outer spaces, though it is sent with them.
        QVERIFY(!generate->isEnabled());
        scripture->setText(QStringLiteral("   "));
        QVERIFY(!generate->isEnabled());
        scripture->setText(QStringLiteral(" Hebrews 11:1 "));
        QVERIFY(generate->isEnabled());

        dialog.generate();
        QVERIFY(!generate->isEnabled());
        // Editing the scripture would normally enable the button; while an answer is pending it
        // must stay off, so a second request can't start.
        scripture->setText(QStringLiteral("Romans 5"));
        QVERIFY(!generate->isEnabled());
        auto *result = child<QPlainTextEdit>(dialog, "preachingResult");
        // isHidden is used because the dialog is not shown in this test: isVisible would be false
        // for every child, while isHidden tells whether the widget itself was hidden.
        QTRY_VERIFY(!result->isHidden());
        QCOMPARE(result->toPlainText(), QStringLiteral("I. Hope"));
        QVERIFY(generate->isEnabled());
        QVERIFY(child<QLabel>(dialog, "preachingError")->isHidden());
        // The prompt is the content of the first message in the request body.
        const QJsonObject body
                = QJsonDocument::fromJson(m_services->fake().lastRequest().body).object();
        const QString sent
                = body.value("messages").toArray().first().toObject().value("content").toString();
        // Both fields go exactly as typed.
        QVERIFY(sent.contains(QStringLiteral("Scripture:  Hebrews 11:1 \nTheme angle: hope\n")));

        QTest::mouseClick(child<QPushButton>(dialog, "preachingAppend"), Qt::LeftButton);
        QCOMPARE(m_fixture->engine()->runningOrder().presentation().sermonNotes, QStringLiteral("Intro\n\nI. Hope"));
        // Empties the stored notes as well as the field, so the second append starts from nothing.
        // The result must then come without the empty line that separated it from "Intro".
        m_fixture->engine()->runningOrder().setSermonNotes(QString());
        child<QPlainTextEdit>(dialog, "preachingOutline")->clear();
        QTest::mouseClick(child<QPushButton>(dialog, "preachingAppend"), Qt::LeftButton);
        QCOMPARE(m_fixture->engine()->runningOrder().presentation().sermonNotes, QStringLiteral("I. Hope"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::addColumn<QByteArray>("body");
        // The code handed to failureMessage: 1 for a refused key, 2 for no answer in time, 3 for
        // other errors.
        QTest::addColumn<int>("failure");
        QTest::newRow("401") << 401 << QByteArray("{}") << 1;
        QTest::newRow("no answer") << 0 << QByteArray() << 2;
        QTest::newRow("503") << 503 << QByteArray("{}") << 3;
        // Status 200 with a blank text is still a failure, with the same message as a 503.
        QTest::newRow("empty answer") << 200 << textAnswer(QStringLiteral(" ")) << 3;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, failure);
        m_services->fake().setFallback([status, body](const RecordedRequest &) {
            // Status 0 makes the fake take the request and say nothing, so the assistant's timeout
            // has to end it.
            if (status == 0) {
                FakeResponse silent;
                silent.silent = true;
                return silent;
            }
            return FakeResponse::json(body, status);
        });
        PreachingManagerDialog dialog(m_fixture->engine());
        // Shortened before the request starts, so the silent row ends after 300 ms, well within
        // the time QTRY_VERIFY waits.
        dialog.findChild<SermonOutlineAssistant *>()->timeoutMs = 300;
        child<QLineEdit>(dialog, "preachingScripture")->setText(QStringLiteral("John 1"));
        // Has to be set before the message is logged. It is a check as well: the test fails if no
        // such message arrives.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("sermon outline: no outline"));
        dialog.generate();
        auto *error = child<QLabel>(dialog, "preachingError");
        QTRY_VERIFY(!error->isHidden());
        QCOMPARE(error->text(), SermonOutlineAssistant::failureMessage(failure));
        QVERIFY(child<QPlainTextEdit>(dialog, "preachingResult")->isHidden());
        QVERIFY(child<QPushButton>(dialog, "preachingAppend")->isHidden());
        // Enabled again, so the user can retry after a failure.
        QVERIFY(child<QPushButton>(dialog, "preachingGenerate")->isEnabled());
    }

    // An answer arriving after the dialog closed touches nothing.
    void closedWhileAsking()
    {
        m_services->fake().setFallback([](const RecordedRequest &) {
            FakeResponse late = FakeResponse::json(textAnswer("Late"));
            late.delayMs = 200;
            return late;
        });
        m_fixture->engine()->runningOrder().setSermonNotes(QStringLiteral("Kept"));
        // WA_DeleteOnClose deletes the dialog, so it must live on the heap; the QPointer turns
        // null when that happens.
        QPointer<PreachingManagerDialog> dialog = new PreachingManagerDialog(m_fixture->engine());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        child<QLineEdit>(*dialog, "preachingScripture")->setText(QStringLiteral("John 1"));
        dialog->generate();
        // Closing waits until the request has reached the service, so an answer is really on its
        // way when the dialog goes.
        QTRY_COMPARE(m_services->fake().requestCount(), 1);
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // The answer is due 200 ms after the request; 400 ms leaves time for it to arrive with the
        // dialog already deleted.
        QTest::qWait(400);
        QCOMPARE(m_fixture->engine()->runningOrder().presentation().sermonNotes, QStringLiteral("Kept"));
        PreachingManagerDialog again(m_fixture->engine());
        QCOMPARE(child<QPlainTextEdit>(again, "preachingOutline")->toPlainText(),
                 QStringLiteral("Kept"));
        // Unlike the outline, the scripture belongs to the dialog and is not stored.
        QVERIFY(child<QLineEdit>(again, "preachingScripture")->text().isEmpty());
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    // Declared after the fixture, so it is also destroyed first if cleanup didn't run.
    std::unique_ptr<test::FakeServices> m_services;
};

QTEST_MAIN(TestPreachingManager)
#include "tst_preachingmanager.moc"
