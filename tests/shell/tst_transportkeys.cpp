// The transport keys on a real engine and library, across focus situations.

#include "ui/deletekeyrouter.h"
#include "shell/pillclick.h"
#include "shell/transportkeys.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using namespace qiv;

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

enum class Focus { Window, Button, EmptyLine, FilledLine, ReadOnlyLine, FilledPlain, Spin };

// A window with one widget of each focus kind, and the filter on the application.
struct Desk
{
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("Go"));
    QLineEdit *emptyLine = new QLineEdit;
    QLineEdit *filledLine = new QLineEdit(QStringLiteral("abc"));
    QLineEdit *readOnlyLine = new QLineEdit(QStringLiteral("read"));
    QPlainTextEdit *plain = new QPlainTextEdit(QStringLiteral("notes"));
    QSpinBox *spin = new QSpinBox;

    Desk()
    {
        auto *column = new QVBoxLayout(&window);
        readOnlyLine->setReadOnly(true);
        for (QWidget *w : std::initializer_list<QWidget *>{button, emptyLine, filledLine,
                                                           readOnlyLine, plain, spin})
            column->addWidget(w);
        window.show();
        window.activateWindow();
    }

    QWidget *focus(Focus f)
    {
        QWidget *target = nullptr;
        switch (f) {
        case Focus::Window:
            break;
        case Focus::Button:
            target = button;
            break;
        case Focus::EmptyLine:
            target = emptyLine;
            break;
        case Focus::FilledLine:
            target = filledLine;
            break;
        case Focus::ReadOnlyLine:
            target = readOnlyLine;
            break;
        case Focus::FilledPlain:
            target = plain;
            break;
        case Focus::Spin:
            target = spin;
            break;
        }
        if (QWidget *current = QApplication::focusWidget())
            current->clearFocus();
        if (target)
            target->setFocus(Qt::OtherFocusReason);
        return target ? target : &window;
    }
};

void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
           bool autoRepeat = false)
{
    const QString text = key == Qt::Key_B        ? QStringLiteral("b")
                         : key == Qt::Key_Period ? QStringLiteral(".")
                         : key == Qt::Key_Space  ? QStringLiteral(" ")
                                                 : QString();
    QKeyEvent down(QEvent::KeyPress, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &up);
}

} // namespace

class TestTransportKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void modalDialogTakesEveryKey();
    void clearKeys();
    void rowStepByHook();
    void spaceTogglesOnlyVideo();
    void deleteGoesToTheLastClickedList();
    void clickOutsideTextFieldsReturnsTheKeys();
    void arrowsReachWhatHasTheKeyboard_data();
    void arrowsReachWhatHasTheKeyboard();
    void clickOutsideAListReturnsTheKeys();
    void pillClicks();

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<TransportKeys> m_keys;
    QList<ClearKey> m_cleared;
};

void TestTransportKeys::init()
{
    m_fixture = std::make_unique<test::EngineFixture>();
    m_fixture->close();
    Cue video;
    video.title = QStringLiteral("Clip");
    Slide clip;
    clip.kind = SlideKind::video;
    video.slides.append(clip);
    m_fixture->putRunningOrder({test::textCue(QStringLiteral("Song"), 3), video});
    RevozoruvEngine *engine = m_fixture->reopen();
    QCOMPARE(engine->runningOrder().cues().size(), 2);
    engine->live().goLive(0, 1);
    m_cleared.clear();
    m_keys = std::make_unique<TransportKeys>(nullptr, engine);
    m_keys->setClearKeyAction([this](ClearKey key) { m_cleared << key; });
    qApp->installEventFilter(m_keys.get());
}

void TestTransportKeys::cleanup()
{
    m_keys.reset();
    m_fixture.reset();
}

void TestTransportKeys::keyTable_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("slide");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("emptyLineText");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("right") << Focus::Window << Qt::Key_Right << none << 2 << false << "";
    QTest::newRow("left") << Focus::Window << Qt::Key_Left << none << 0 << false << "";
    QTest::newRow("page down") << Focus::Window << Qt::Key_PageDown << none << 2 << false << "";
    QTest::newRow("page up") << Focus::Window << Qt::Key_PageUp << none << 0 << false << "";
    QTest::newRow("keypad right") << Focus::Window << Qt::Key_Right
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2 << false << "";
    QTest::newRow("b blanks") << Focus::Window << Qt::Key_B << none << 1 << true << "";
    QTest::newRow("full stop blanks") << Focus::Window << Qt::Key_Period << none << 1 << true << "";
    QTest::newRow("shift+right") << Focus::Window << Qt::Key_Right
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << false << "";
    QTest::newRow("ctrl+down") << Focus::Window << Qt::Key_Down
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << false << "";
    QTest::newRow("alt+left") << Focus::Window << Qt::Key_Left
                              << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << false << "";
    QTest::newRow("button focused") << Focus::Button << Qt::Key_Right << none << 2 << false << "";
    QTest::newRow("empty line: right")
            << Focus::EmptyLine << Qt::Key_Right << none << 2 << false << "";
    QTest::newRow("empty line: page up")
            << Focus::EmptyLine << Qt::Key_PageUp << none << 0 << false << "";
    QTest::newRow("empty line: b types")
            << Focus::EmptyLine << Qt::Key_B << none << 1 << false << "b";
    QTest::newRow("filled line: right moves the cursor")
            << Focus::FilledLine << Qt::Key_Right << none << 1 << false << "";
    QTest::newRow("read-only filled line")
            << Focus::ReadOnlyLine << Qt::Key_Left << none << 1 << false << "";
    QTest::newRow("filled plain text")
            << Focus::FilledPlain << Qt::Key_Right << none << 1 << false << "";
    QTest::newRow("spin box") << Focus::Spin << Qt::Key_Right << none << 1 << false << "";
}

void TestTransportKeys::keyTable()
{
    QFETCH(Focus, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, slide);
    QFETCH(bool, blank);
    QFETCH(QString, emptyLineText);

    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    QWidget *target = desk.focus(focus);
    if (focus != Focus::Window)
        QCOMPARE(QApplication::focusWidget(), target);
    press(target, key, mods);
    QCOMPARE(m_fixture->engine()->live().slideIndex(), slide);
    QCOMPARE(m_fixture->engine()->live().blank(), blank);
    QCOMPARE(desk.emptyLine->text(), emptyLineText);
    QCOMPARE(desk.filledLine->text(), QStringLiteral("abc"));
}

void TestTransportKeys::modalDialogTakesEveryKey()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    QDialog dialog(&desk.window);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ok->setFocus();
    press(ok, Qt::Key_Right);
    press(ok, Qt::Key_B);
    press(ok, Qt::Key_F5);
    QCOMPARE(m_fixture->engine()->live().slideIndex(), 1);
    QVERIFY(!m_fixture->engine()->live().blank());
    QVERIFY(m_cleared.isEmpty());
    dialog.close();
}

void TestTransportKeys::clearKeys()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    press(desk.focus(Focus::Window), Qt::Key_F2);
    press(&desk.window, Qt::Key_F4);
    press(&desk.window, Qt::Key_F5);
    QCOMPARE(m_cleared, (QList<ClearKey>{ClearKey::Text, ClearKey::LowerThird, ClearKey::All}));

    // Holding F3 clears media once; the repeats are swallowed.
    m_cleared.clear();
    press(&desk.window, Qt::Key_F3);
    press(&desk.window, Qt::Key_F3, Qt::NoModifier, true);
    press(&desk.window, Qt::Key_F3, Qt::NoModifier, true);
    QCOMPARE(m_cleared, QList<ClearKey>{ClearKey::Media});

    // A filled editable field keeps F2; an empty or read-only one does not.
    m_cleared.clear();
    press(desk.focus(Focus::FilledLine), Qt::Key_F2);
    QVERIFY(m_cleared.isEmpty());
    press(desk.focus(Focus::ReadOnlyLine), Qt::Key_F2);
    press(desk.focus(Focus::EmptyLine), Qt::Key_F2);
    QCOMPARE(m_cleared.size(), 2);
    // With a modifier F2 is not a clear key.
    press(desk.focus(Focus::Window), Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(m_cleared.size(), 2);
}

void TestTransportKeys::rowStepByHook()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    RevozoruvEngine *engine = m_fixture->engine();

    // Without a hook Alt+Down passes and nothing moves.
    press(desk.focus(Focus::Window), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(engine->live().slideIndex(), 1);

    QList<std::pair<int, bool>> calls;
    bool answer = true;
    engine->live().setRowStepHook([&](int step, bool chapter) {
        calls.append({step, chapter});
        return answer;
    });
    press(&desk.window, Qt::Key_Down, Qt::AltModifier);
    press(&desk.window, Qt::Key_Up, Qt::AltModifier);
    press(&desk.window, Qt::Key_Down);
    QCOMPARE(calls, (QList<std::pair<int, bool>>{{1, true}, {-1, true}, {1, false}}));
    QCOMPARE(engine->live().slideIndex(), 1);

    // A declining hook leaves the plain row step to the slide grid.
    answer = false;
    calls.clear();
    press(desk.focus(Focus::EmptyLine), Qt::Key_Up);
    QCOMPARE(calls, (QList<std::pair<int, bool>>{{-1, false}}));
    engine->live().setRowStepHook({});
}

void TestTransportKeys::spaceTogglesOnlyVideo()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    RevozoruvEngine *engine = m_fixture->engine();
    QSignalSpy toggles(&engine->live(), &LiveModel::videoTogglePlayRequested);
    QSignalSpy clicked(desk.button, &QPushButton::clicked);

    // On a text slide Space reaches the focused button.
    press(desk.focus(Focus::Button), Qt::Key_Space);
    QCOMPARE(toggles.count(), 0);
    QCOMPARE(clicked.count(), 1);

    engine->live().goLive(1, 0);
    press(desk.focus(Focus::Button), Qt::Key_Space);
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(clicked.count(), 1);
    press(desk.focus(Focus::EmptyLine), Qt::Key_Space);
    QCOMPARE(toggles.count(), 2);
    QCOMPARE(desk.emptyLine->text(), QString());
}

void TestTransportKeys::deleteGoesToTheLastClickedList()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    DeleteKeyRouter &router = DeleteKeyRouter::shared();
    router.currentScope = 0;
    int deletedFromService = 0;
    auto owner = std::make_unique<QObject>();
    router.setHandler(2, owner.get(), [&] { ++deletedFromService; });

    // Before any list was clicked Delete does nothing.
    press(desk.focus(Focus::Window), Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(deletedFromService, 0);

    router.currentScope = 2;
    press(&desk.window, Qt::Key_Delete);
    QCOMPARE(deletedFromService, 0); // runs after the key has been delivered
    QTRY_COMPARE(deletedFromService, 1);
    press(&desk.window, Qt::Key_Backspace);
    QTRY_COMPARE(deletedFromService, 2);

    // A text field keeps its Delete.
    press(desk.focus(Focus::FilledLine), Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(deletedFromService, 2);

    // A handler may replace itself.
    router.setHandler(2, owner.get(), [&] {
        ++deletedFromService;
        DeleteKeyRouter::shared().setHandler(2, owner.get(), [&] { deletedFromService += 10; });
    });
    QVERIFY(router.trigger());
    QVERIFY(router.trigger());
    QCOMPARE(deletedFromService, 13);

    owner.reset();
    QVERIFY(!router.hasHandler(2));
    press(desk.focus(Focus::Window), Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(deletedFromService, 13);
    QVERIFY(!router.trigger());
    router.currentScope = 0;
}

void TestTransportKeys::clickOutsideTextFieldsReturnsTheKeys()
{
    Desk desk;
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    desk.focus(Focus::FilledLine);
    desk.button->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(desk.button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), desk.filledLine); // on the next turn only
    QTRY_VERIFY(!desk.filledLine->hasFocus());

    // Clicking into another text field keeps the keys with the fields.
    desk.focus(Focus::FilledLine);
    QTest::mouseClick(desk.emptyLine, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), desk.emptyLine);

    // The right button never takes the focus away.
    desk.focus(Focus::FilledLine);
    QTest::mouseClick(desk.button, Qt::RightButton);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), desk.filledLine);
}

// Keys sent the way the windowing system sends them, through the window that has the keyboard.
void TestTransportKeys::arrowsReachWhatHasTheKeyboard_data()
{
    QTest::addColumn<QString>("taker"); // what has the keyboard
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("slide");
    QTest::newRow("nothing: the slides step") << "" << Qt::Key_Right << 2;
    QTest::newRow("an open menu") << "menu" << Qt::Key_Down << 1;
    QTest::newRow("an open menu, right") << "menu" << Qt::Key_Right << 1;
    QTest::newRow("an open submenu of the menu bar") << "menubar" << Qt::Key_Down << 1;
    QTest::newRow("a list") << "list" << Qt::Key_Down << 1;
    QTest::newRow("a list, page down") << "list" << Qt::Key_PageDown << 1;
    QTest::newRow("a combo box's list") << "combo" << Qt::Key_Down << 1;
    QTest::newRow("a combo box") << "combo box" << Qt::Key_Down << 1;
}

void TestTransportKeys::arrowsReachWhatHasTheKeyboard()
{
    QFETCH(QString, taker);
    QFETCH(Qt::Key, key);
    QFETCH(int, slide);
    Desk desk;
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    list->setCurrentRow(0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    auto *bar = new QMenuBar;
    QMenu *fileMenu = bar->addMenu(QStringLiteral("File"));
    for (const char *text : {"New", "Open", "Save"})
        fileMenu->addAction(QString::fromLatin1(text));
    desk.window.layout()->setMenuBar(bar);
    desk.window.layout()->addWidget(list);
    desk.window.layout()->addWidget(combo);
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    desk.focus(Focus::Window);
    QCOMPARE(QApplication::focusWidget(), nullptr);

    QMenu menu;
    for (const char *text : {"Cut", "Copy", "Paste"})
        menu.addAction(QString::fromLatin1(text));
    QWindow *target = desk.window.windowHandle();
    if (taker == QLatin1String("menu")) {
        menu.popup(desk.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(menu.actions().first());
        target = menu.windowHandle();
    } else if (taker == QLatin1String("menubar")) {
        bar->setActiveAction(fileMenu->menuAction());
        QTRY_VERIFY(fileMenu->isVisible());
        fileMenu->setActiveAction(fileMenu->actions().first());
        target = fileMenu->windowHandle();
    } else if (taker == QLatin1String("list")) {
        list->setFocus();
    } else if (taker == QLatin1String("combo")) {
        combo->setFocus();
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        target = QApplication::activePopupWidget()->windowHandle();
    } else if (taker == QLatin1String("combo box")) {
        combo->setFocus();
    }
    QVERIFY(target);
    QTest::keyClick(target, key);
    QCOMPARE(m_fixture->engine()->live().slideIndex(), slide);
    if (taker == QLatin1String("menu") && key == Qt::Key_Down)
        QCOMPARE(menu.activeAction(), menu.actions().at(1));
    if (taker == QLatin1String("menubar"))
        QCOMPARE(fileMenu->activeAction(), fileMenu->actions().at(1));
    if (taker == QLatin1String("list"))
        QVERIFY(list->currentRow() > 0);
    if (taker == QLatin1String("combo"))
        QCOMPARE(combo->view()->currentIndex().row(), 1);
    if (taker == QLatin1String("combo box"))
        QCOMPARE(combo->currentIndex(), 1);
    menu.close();
    fileMenu->close();
    combo->hidePopup();
}

// A click outside a list that has the keyboard gives the arrows back to the slides.
void TestTransportKeys::clickOutsideAListReturnsTheKeys()
{
    Desk desk;
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("one"), QStringLiteral("two")});
    desk.window.layout()->addWidget(list);
    QVERIFY(QTest::qWaitForWindowActive(&desk.window));
    desk.button->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::mouseClick(desk.button, Qt::LeftButton);
    QTRY_VERIFY(!list->hasFocus());
    QTest::keyClick(desk.window.windowHandle(), Qt::Key_Right);
    QCOMPARE(m_fixture->engine()->live().slideIndex(), 2);
}

void TestTransportKeys::pillClicks()
{
    QLabel pill(QStringLiteral("LISTEN"));
    pill.resize(80, 18);
    pill.show();
    auto *filter = new PillClick(&pill);
    pill.installEventFilter(filter);
    int clicks = 0;
    int doubles = 0;
    QTest::mouseClick(&pill, Qt::LeftButton);
    QCOMPARE(clicks, 0); // unset callbacks pass
    filter->onClick = [&] { ++clicks; };
    filter->onDoubleClick = [&] { ++doubles; };
    QTest::mouseClick(&pill, Qt::RightButton);
    QTest::mouseDClick(&pill, Qt::LeftButton);
    QVERIFY(clicks >= 1);
    QCOMPARE(doubles, 1);
}

QTEST_MAIN(TestTransportKeys)
#include "tst_transportkeys.moc"
