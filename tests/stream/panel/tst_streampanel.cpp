// The stream panel's frame and its reliability section on a real stream controller: the saved
// page, Ctrl+1…7, the sidebar's Up and Down, Enter and Escape, closing while live; the delay,
// stop and test choices, their locks and hints on air, the test hint and Cut now.

#include "stream/panel/streampaneldialog.h"
#include "stream/panel/streamreliabilitysection.h"

#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "support/enginefixture.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace qiv;
using Status = StreamController::Status;

// Lets the page enum travel through the QVariant-based columns that QTest::addColumn and QFETCH
// use. The macro has to stand outside any namespace, so the type is named in full.
Q_DECLARE_METATYPE(qiv::StreamPanelPage)

namespace {

// Searches the whole tree below the parent and gives null unless a descendant has both the name
// and the type T. The tests mostly use the result unchecked, so the object names set in the panel
// are part of what they depend on.
template<typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Lists the stored keys with the "qiv.stream." prefix. The "stream/..." keys that smallStream
// writes do not match it, which is why a test can expect an empty list although init has already
// stored settings.
QStringList streamKeys()
{
    QStringList keys;
    for (const QString &key : QSettings().allKeys())
        if (key.startsWith(QLatin1String("qiv.stream.")))
            keys.append(key);
    return keys;
}

// Stores a light stream, 720p at 30 fps and 1500 kb/s with the "speed" quality, so the tests that
// really go live have little to encode. It must run before the stream starts.
void smallStream()
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    settings.setValue(QStringLiteral("stream/fps"), 30);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    StreamVideoSettings video;
    video.quality = QStringLiteral("speed");
    saveStreamVideoSettings(video);
}

// The name doubles as the id, so names within one saved list have to differ. The key follows from
// it too: "Sunday" gets "key-Sunday". The address stays on the local machine.
StreamDestinationEntry destination(const QString &name, bool isTest)
{
    StreamDestinationEntry d;
    d.id = name;
    d.name = name;
    d.url = QStringLiteral("rtmp://127.0.0.1:1/live");
    d.key = QStringLiteral("key-") + name;
    d.isTest = isTest;
    return d;
}

} // namespace

class TestStreamPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and again before each row of a data table. The controller is built on
    // the fixture's engine, so the fixture has to come first.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_stream = std::make_unique<StreamController>(m_fixture->engine());
        smallStream();
    }
    // Runs after a failed test as well, and closingWhileLive returns with the stream still on air,
    // so the stream is stopped here. The controller then goes before the engine it was built on.
    void cleanup()
    {
        if (m_stream)
            m_stream->stop();
        m_stream.reset();
        m_fixture.reset();
    }

    // Saved page names and the page each must open. Page ids are matched with their case, and
    // whatever matches no id falls back to the destinations page.
    void savedPage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<StreamPanelPage>("page");
        QTest::newRow("video") << QVariant("video") << StreamPanelPage::video;
        QTest::newRow("control") << QVariant("control") << StreamPanelPage::control;
        QTest::newRow("capital") << QVariant("Video") << StreamPanelPage::destinations;
        QTest::newRow("no page") << QVariant("lighting") << StreamPanelPage::destinations;
        // An invalid QVariant marks the row that stores nothing: savedPage checks isValid() and
        // leaves the setting unset.
        QTest::newRow("unset") << QVariant() << StreamPanelPage::destinations;
    }
    void savedPage()
    {
        QFETCH(QVariant, stored);
        QFETCH(StreamPanelPage, page);
        if (stored.isValid())
            QSettings().setValue("stream/panel/page", stored);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QCOMPARE(panel.currentPage(), page);
        // The enum's values are used as indexes into the page stack, so the order of the enum and
        // the order in which the pages are added must stay the same.
        QCOMPARE(child<QStackedWidget>(&panel, "StreamPages")->currentIndex(), int(page));
        const QString id = StreamPanelModel::pageId(page);
        // Exactly the current page's button may be checked. The prefix test skips the panel's
        // other buttons, such as Close.
        for (QPushButton *button : panel.findChildren<QPushButton *>()) {
            if (button->objectName().startsWith("StreamPage_"))
                QCOMPARE(button->isChecked(), button->objectName() == "StreamPage_" + id);
        }
        // Opening the panel writes the resolved id back. A stored "Video" is thus replaced by the
        // id of the destinations page, and the unset row ends with a value as well.
        QCOMPARE(QSettings().value("stream/panel/page").toString(), id);

        // The next panel opens where this one was left.
        panel.showPage(StreamPanelPage::recording);
        // The first panel is still open here, so the second can only know the page if showPage
        // stored it at once and not on closing.
        StreamPanelDialog next(m_stream.get(), nullptr);
        QCOMPARE(next.currentPage(), StreamPanelPage::recording);
    }

    void keyboard()
    {
        StreamPanelDialog panel(m_stream.get(), nullptr);
        panel.show();
        // Focus and key handling depend on an active window; without this wait focusWidget() could
        // still be null.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QWidget *sidebar = child(&panel, "StreamSections");
        QCOMPARE(QApplication::focusWidget(), sidebar);

        // Ctrl+1…7 from anywhere.
        for (int number = 7; number >= 1; --number) {
            // The digit keys have consecutive codes, so Key_0 + 7 is Key_7. Counting down makes
            // the very first press a real change: a fresh panel stands on the destinations page,
            // which is number 1.
            QTest::keyClick(&panel, Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
            QCOMPARE(int(panel.currentPage()), number - 1);
        }
        QTest::keyClick(&panel, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(panel.currentPage(), StreamPanelPage::captions);

        // Up and Down in the sidebar, held at both ends.
        QTest::keyClick(sidebar, Qt::Key_Down);
        QCOMPARE(panel.currentPage(), StreamPanelPage::extras);
        // From extras the first press reaches control and the second has nowhere further to go.
        // The eight Up presses below likewise exceed what seven pages need, so wrapping round
        // would show in both places.
        QTest::keyClick(sidebar, Qt::Key_Down);
        QTest::keyClick(sidebar, Qt::Key_Down);
        QCOMPARE(panel.currentPage(), StreamPanelPage::control);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(sidebar, Qt::Key_Up);
        QCOMPARE(panel.currentPage(), StreamPanelPage::destinations);

        // A page button shows its page and gives the sidebar the focus back.
        child<QPushButton>(&panel, "StreamPage_control")->click();
        QCOMPARE(panel.currentPage(), StreamPanelPage::control);
        QCOMPARE(QApplication::focusWidget(), sidebar);

        // Enter in a field neither closes the panel nor clicks a button.
        auto *delay = child<QComboBox>(&panel, "StreamDelay");
        delay->setFocus();
        int clicks = 0;
        // Counts clicks on any button of the panel, because a dialog answers Enter by clicking its
        // default button, whichever that is. It is connected after the page button's click above,
        // so that one is not counted.
        for (QPushButton *button : panel.findChildren<QPushButton *>())
            connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::keyClick(delay, Qt::Key_Return);
        QTest::keyClick(delay, Qt::Key_Enter);
        // Sent to the dialog itself this time, where QDialog's own handling of Return sits,
        // without a field in between.
        QTest::keyClick(&panel, Qt::Key_Return);
        QVERIFY(panel.isVisible());
        QCOMPARE(clicks, 0);
        // Zero is the result of a dialog that was not accepted, so Enter has not gone through
        // accept() either.
        QCOMPARE(panel.result(), 0);

        // Escape closes it.
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!panel.isVisible());
    }

    // The wheel scrolls a page: over a choice, a number or a slider it changes nothing until
    // that control was clicked into (the codec box once switched H.264 to AV1 this way).
    void wheelChangesNothingByAccident_data()
    {
        QTest::addColumn<StreamPanelPage>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("codec") << StreamPanelPage::video << "StreamCodec";
        QTest::newRow("bitrate") << StreamPanelPage::video << "StreamBitrate";
        QTest::newRow("delay") << StreamPanelPage::control << "StreamDelay";
        QTest::newRow("sound level slider") << StreamPanelPage::sound << "";
    }
    void wheelChangesNothingByAccident()
    {
        QFETCH(StreamPanelPage, page);
        QFETCH(QString, name);
        StreamPanelDialog panel(m_stream.get(), nullptr);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.showPage(page);
        // Looks for the control inside the shown page, so a widget of the same name or type on
        // another page cannot be taken by mistake.
        QWidget *pageWidget = child<QStackedWidget>(&panel, "StreamPages")->currentWidget();
        QWidget *control = nullptr;
        // A row without a name takes the first slider that is both visible and enabled; a disabled
        // one would ignore the wheel anyway and prove nothing.
        if (name.isEmpty()) {
            for (QSlider *slider : pageWidget->findChildren<QSlider *>()) {
                if (slider->isVisible() && slider->isEnabled()) {
                    control = slider;
                    break;
                }
            }
        } else {
            control = pageWidget->findChild<QWidget *>(name);
        }
        QVERIFY(control && control->isVisible());
        // Reads a combo box's index or a slider's value as one number. A control of any other type
        // would give a null cast here, so a new row in the table must name one of these two.
        const auto value = [control]() -> int {
            if (auto *combo = qobject_cast<QComboBox *>(control))
                return combo->currentIndex();
            return qobject_cast<QSlider *>(control)->value();
        };
        const int before = value();
        // Sends one wheel event to the middle of the control, bypassing the real mouse. A delta of
        // 120 is one notch; positive turns away from the user, which means up.
        const auto wheel = [control](int delta) {
            const QPointF at(control->width() / 2.0, control->height() / 2.0);
            QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &event);
        };
        // The three notches do not cancel out. A combo box on its first entry that obeyed them
        // would go to 1, back to 0 and to 1 again, and the comparison below would see it.
        wheel(-120);
        wheel(120);
        wheel(-120);
        QCOMPARE(value(), before);
        QVERIFY(!control->hasFocus());
        // StrongFocus takes focus by Tab and click but not by the wheel. With WheelFocus, the
        // first notch would focus the control and the next ones would change it.
        QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
        // Clicked into, it takes the wheel as always.
        control->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // The slider is turned up and the combo boxes down to the next entry, so the slider needs
        // room above its value and each combo box an entry below its current one.
        wheel(name.isEmpty() ? 120 : -120);
        QVERIFY(value() != before);
    }

    void frame()
    {
        StreamPanelDialog panel(m_stream.get(), nullptr);
        QCOMPARE(panel.windowTitle(), QString("Stream"));
        // The control page holds the reliability section; the holding strip has its kinds.
        auto *pages = child<QStackedWidget>(&panel, "StreamPages");
        // The page is fetched by its enum value as a stack index, the same mapping that savedPage
        // checks.
        QVERIFY(pages->widget(int(StreamPanelPage::control))
                        ->findChild<StreamReliabilitySection *>());
        QStringList holding;
        for (const char *name : {"SideHolding_startingSoon", "SideHolding_beRightBack",
                                 "SideHolding_ended"})
            holding.append(child<QPushButton>(&panel, name)->text());
        QCOMPARE(holding, QStringList({"Starting soon", "Be right back", "Thank you for watching"}));
        // With no default and no auto-default button, QDialog finds nothing to click on Enter. The
        // part of keyboard() about Enter rests on this holding for new buttons too.
        for (QPushButton *button : panel.findChildren<QPushButton *>())
            QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
        QCOMPARE(child<QPushButton>(&panel, "StreamPage_captions")->toolTip(),
                 QString("Captions & chapters (Ctrl+5)"));
    }

    // Closing the panel while live stops nothing; the next panel shows the stream on air.
    void closingWhileLive()
    {
        QSettings settings;
        // Test mode kept on this machine sends the stream nowhere, so it can go live without a
        // server. The settings are written before the panel is built and the stream started.
        settings.setValue("qiv.stream.testMode", true);
        settings.setValue("qiv.stream.testLocalOnly", true);
        settings.setValue("qiv.stream.delaySeconds", 5);
        {
            // Lives on the heap with WA_DeleteOnClose so that closing really destroys it. The
            // QPointer turns null at that moment, which is how the test knows the panel is gone.
            auto *panel = new StreamPanelDialog(m_stream.get(), nullptr);
            panel->setAttribute(Qt::WA_DeleteOnClose);
            QPointer<StreamPanelDialog> guard(panel);
            panel->show();
            // An empty string means the start was accepted. Being live comes later through the
            // event loop, hence the long wait that follows.
            QCOMPARE(startGoLive(m_stream.get()), QString());
            QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
            child<QPushButton>(panel, "StreamClose")->click();
            // Deletion on close is deferred to the event loop, so the guard cannot be checked
            // directly after the click.
            QTRY_VERIFY(!guard);
        }
        QCOMPARE(m_stream->status(), Status::Live);
        // This panel is built when the stream is already on air and sees no change of status, so
        // it has to read its locks from the controller while it is being built.
        StreamPanelDialog again(m_stream.get(), nullptr);
        auto *delay = child<QComboBox>(&again, "StreamDelay");
        QVERIFY(!delay->isEnabled());
        auto *section = again.findChild<StreamReliabilitySection *>();
        // The second panel is never shown, so isVisible() would be false for all of it.
        // isVisibleTo asks whether the badge would show if the section did.
        QVERIFY(child<QLabel>(section, "StreamTestBadge")->isVisibleTo(section));
        QVERIFY(!child<QivSwitch>(&again, "StreamTestMode")->isEnabled());
    }

    // With no settings at all, and building writes none.
    void reliabilityDefaults()
    {
        StreamReliabilitySection section(m_stream.get(), nullptr, false);
        auto *delay = child<QComboBox>(&section, "StreamDelay");
        auto *stop = child<QComboBox>(&section, "StreamDelayStop");
        QCOMPARE(delay->currentText(), QString("Off"));
        QCOMPARE(delay->count(), 8);
        // The entries carry their delay in seconds as item data, apart from the text; the last of
        // the eight is a minute.
        QCOMPARE(delay->itemData(7).toInt(), 60);
        QCOMPARE(stop->currentIndex(), 0);
        // The text of the first stop choice contains the current delay, so with the delay off it
        // reads 0 s. choicesStore checks that it follows a new one.
        QCOMPARE(stop->currentText(), QString("Send the last 0 s, then end"));
        QCOMPARE(stop->itemText(1), QString("End at once"));
        QVERIFY(!child<QivSwitch>(&section, "StreamTestMode")->isChecked());
        QVERIFY(!child<QivSwitch>(&section, "StreamTestLocalOnly")->isChecked());
        QVERIFY(!child<QLabel>(&section, "StreamTestBadge")->isVisibleTo(&section));
        QVERIFY(!child(&section, "StreamEnding")->isVisibleTo(&section));
        QCOMPARE(child<QLabel>(&section, "StreamTestHint")->text(),
                 QString("Go Live never streams to a destination marked as a test one."));
        // Merely building the section must leave these keys unset, otherwise a default would be
        // stored as if the operator had chosen it.
        QCOMPARE(streamKeys(), QStringList());
    }

    void storedDelay_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten") << 10 << "10 s";
        // Values above the range are held to the largest entry, so 90 shows as 60 s. A value
        // inside the range that has no entry, such as 7, is not rounded to a neighbour but shows
        // as Off.
        QTest::newRow("too long") << 90 << "60 s";
        QTest::newRow("negative") << -5 << "Off";
        QTest::newRow("not offered") << 7 << "Off";
    }
    void storedDelay()
    {
        QFETCH(int, stored);
        QSettings().setValue("qiv.stream.delaySeconds", stored);
        // A word that is not one of the stop choices selects the first of them.
        QSettings().setValue("qiv.stream.delayStop", "sometimes");
        StreamReliabilitySection section(m_stream.get(), nullptr, false);
        QTEST(child<QComboBox>(&section, "StreamDelay")->currentText(), "shown");
        QCOMPARE(child<QComboBox>(&section, "StreamDelayStop")->currentIndex(), 0);
        // Kept until the operator picks a value.
        QCOMPARE(QSettings().value("qiv.stream.delaySeconds").toInt(), stored);
        QCOMPARE(QSettings().value("qiv.stream.delayStop").toString(), QString("sometimes"));
    }

    // Each choice stores its own key and nothing else.
    void choicesStore_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("delay") << "StreamDelay" << "qiv.stream.delaySeconds" << "10";
        QTest::newRow("stop") << "StreamDelayStop" << "qiv.stream.delayStop" << "drop";
        QTest::newRow("test") << "StreamTestMode" << "qiv.stream.testMode" << "true";
        QTest::newRow("local") << "StreamTestLocalOnly" << "qiv.stream.testLocalOnly" << "true";
    }
    void choicesStore()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        StreamReliabilitySection section(m_stream.get(), nullptr, false);
        QWidget *widget = section.findChild<QWidget *>(control);
        // Index 2 of the delay box is 10 s and index 1 of the stop box is "End at once", stored as
        // "drop". Both differ from the defaults, which matters because selecting the current index
        // again emits no change.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(control == "StreamDelay" ? 2 : 1);
        else
            qobject_cast<QivSwitch *>(widget)->setChecked(true);
        // Compares the whole list, so a choice that also wrote a neighbour's key would fail here.
        QCOMPARE(streamKeys(), QStringList(key));
        QTEST(QSettings().value(key).toString(), "value");
        if (control == "StreamDelay") {
            QCOMPARE(child<QComboBox>(&section, "StreamDelayStop")->itemText(0),
                     QString("Send the last 10 s, then end"));
            // The explaining label is recognised by the start of its text among all labels of the
            // section, and it must be one that would be shown.
            const QList<QLabel *> labels = section.findChildren<QLabel *>();
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&section](QLabel *label) {
                return label->isVisibleTo(&section)
                       && label->text().startsWith("Viewers see everything");
            }));
        }
        if (control == "StreamTestMode")
            QVERIFY(child<QLabel>(&section, "StreamTestBadge")->isVisibleTo(&section));
    }

    // The test hint names what the next Go Live would open, as plain text.
    void testHint()
    {
        // The order of the saved list is the order of the names in the hint. "Sunday" is not
        // marked as a test destination and so must be missing from it.
        QVERIFY(saveStreamDestinations({destination("Sunday", false),
                                        destination("Rehearsal", true),
                                        destination("<b>Band</b>", true)},
                                       streamSecretStore()));
        StreamReliabilitySection section(m_stream.get(), nullptr, false);
        auto *hint = child<QLabel>(&section, "StreamTestHint");
        // With the format set to plain text, a name like "<b>Band</b>" is shown as typed and not
        // rendered as bold.
        QCOMPARE(hint->textFormat(), Qt::PlainText);
        child<QivSwitch>(&section, "StreamTestMode")->setChecked(true);
        QCOMPARE(hint->text(), QString("Go Live streams only to: Rehearsal, <b>Band</b>. Public "
                                       "destinations are never opened."));
        // Staying local overrides the marked destinations: they are still saved, yet the hint no
        // longer names them.
        child<QivSwitch>(&section, "StreamTestLocalOnly")->setChecked(true);
        QCOMPARE(hint->text(), QString("Go Live runs the whole stream here (encoder, delay, "
                                       "health) and sends it nowhere."));
        child<QivSwitch>(&section, "StreamTestLocalOnly")->setChecked(false);
        QVERIFY(saveStreamDestinations({destination("Sunday", false)}, streamSecretStore()));
        // The list was saved past the section, so it is told to read it again. With test mode on
        // and no test destination left, the result is the same as for staying local.
        section.refresh();
        QCOMPARE(hint->text(), QString("Go Live runs the whole stream here (encoder, delay, "
                                       "health) and sends it nowhere."));
    }

    // On air the delay and the test choices lock; ending after the delay counts down, and
    // Cut now ends at once.
    void onAirAndCutNow()
    {
        QSettings settings;
        settings.setValue("qiv.stream.testMode", true);
        settings.setValue("qiv.stream.testLocalOnly", true);
        settings.setValue("qiv.stream.delaySeconds", 10);
        // Built before the stream starts, unlike the second panel in closingWhileLive, so here the
        // locks have to arrive with the change of status.
        StreamReliabilitySection section(m_stream.get(), nullptr, false);
        QCOMPARE(startGoLive(m_stream.get()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_stream->status(), Status::Live, 20000);
        auto *delay = child<QComboBox>(&section, "StreamDelay");
        QVERIFY(!delay->isEnabled());
        QVERIFY(delay->toolTip().startsWith("A new delay applies from the next Go Live"));
        QVERIFY(!child<QivSwitch>(&section, "StreamTestMode")->isEnabled());
        QVERIFY(!child<QivSwitch>(&section, "StreamTestLocalOnly")->isEnabled());
        // How the stream ends is decided when it stops, so this choice stays open on air while the
        // delay itself is locked.
        QVERIFY(child<QComboBox>(&section, "StreamDelayStop")->isEnabled());
        QVERIFY(child<QLabel>(&section, "StreamTestBadge")->isVisibleTo(&section));
        // The list is used again after the stop, so the section must keep its labels and change
        // their texts, not replace them.
        const QList<QLabel *> labels = section.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&section](QLabel *label) {
            return label->isVisibleTo(&section)
                   && label->text().startsWith("On air with a 10 s delay. A new delay applies");
        }));
        // The stream keeps the delay it started with.
        settings.setValue("qiv.stream.delaySeconds", 30);
        section.refresh();
        QCOMPARE(child<QComboBox>(&section, "StreamDelayStop")->itemText(0),
                 QString("Send the last 10 s, then end"));

        QTest::qWait(1200); // a second of pictures in the delay
        // Asks for an ending that lets the delay run out. The status stays Live meanwhile, as
        // checked below.
        m_stream->stop(true);
        QWidget *ending = child(&section, "StreamEnding");
        QTRY_VERIFY(ending->isVisibleTo(&section));
        // "Ending in 1" fits a countdown that has just begun at 10 s but not one already at 9, so
        // nothing slow may be put between the stop and this check.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](QLabel *label) {
            return label->text().startsWith("Ending in 1") && label->text().endsWith(
                           "s: the delayed pictures are still going out.");
        }));
        QCOMPARE(m_stream->status(), Status::Live);
        child<QPushButton>(&section, "StreamCutNow")->click();
        // The default wait of QTRY_COMPARE is five seconds, shorter than the ten-second delay, so
        // a Cut now that let the delay run out would not pass.
        QTRY_COMPARE(m_stream->status(), Status::Idle);
        QTRY_VERIFY(!ending->isVisibleTo(&section));
        QVERIFY(delay->isEnabled());
    }

private:
    // Members are destroyed in reverse order, so even without cleanup the controller would go
    // before the fixture whose engine it uses.
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<StreamController> m_stream;
};

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestStreamPanel)
#include "tst_streampanel.moc"
