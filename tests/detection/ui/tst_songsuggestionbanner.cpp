/*
 * Checks the banner that offers a song by text, with a link button when there is a URL to open. A
 * handler registered for https catches the links, so a click on the button is recorded and starts
 * no browser. The time limit is tested on a fake clock, with no real waiting.
 */
#include "detection/ui/songsuggestionbanner.h"
#include "support/fakeclock.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace qiv;

// Stands in for the desktop's link handler.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by its name, "open", so it has to remain a slot with that name
    // and a single QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

class TestSongSuggestionBanner : public QObject
{
    Q_OBJECT

    LinkCatcher m_links;

private Q_SLOTS:
    void initTestCase() { QDesktopServices::setUrlHandler("https", &m_links, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    void linkOrNone()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *banner = new SongSuggestionBanner;
        auto *editor = new QLineEdit;
        layout->addWidget(banner);
        layout->addWidget(editor);
        window.show();
        editor->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(banner->isHidden());
        auto *find = banner->findChild<QToolButton *>("songSuggestionFind");

        banner->show("Amazing Grace is in your Library — added to the plan, not taken live.", QString());
        QVERIFY(banner->isVisible());
        QVERIFY(!find->isVisible());
        // The banner appears while the user may be typing, so showing it must leave the focus in
        // the editor.
        QCOMPARE(QApplication::focusWidget(), editor);

        const QString url = "https://songselect.ccli.com/search/results?search=Way%20Maker";
        banner->show("Sounds like <b>Way Maker</b>.", url);
        QVERIFY(find->isVisible());
        // Plain text: markup from a reply is shown, not rendered.
        auto labels = banner->findChildren<QLabel *>();
        bool plain = false;
        for (QLabel *label : labels)
            plain |= label->text() == "Sounds like <b>Way Maker</b>." && label->textFormat() == Qt::PlainText;
        QVERIFY(plain);
        // Following the link also closes the banner.
        QTest::mouseClick(find, Qt::LeftButton);
        QCOMPARE(m_links.opened, (QList<QUrl>{QUrl(url)}));
        QVERIFY(banner->isHidden());

        banner->show("x", QString());
        QTest::mouseClick(banner->findChild<QToolButton *>("songSuggestionDismiss"), Qt::LeftButton);
        QVERIFY(banner->isHidden());
    }

    // In clock time, the first text starts at 0 ms and the second at 1000 ms. After 29999 ms more
    // the time is 30999, past the first song's limit of 30000, and the banner must still be up; it
    // goes at 31000. No running timer at the end means that the first one was not left behind.
    void secondSongRestartsTheTimer()
    {
        test::FakeClock clock; // outlives the banner
        SongSuggestionBanner banner;
        banner.setClock(clock);
        banner.show("first", QString());
        clock.advance(1000);
        banner.show("second", QString());
        QCOMPARE(banner.text(), QStringLiteral("second"));
        // Thirty seconds from the second song, not from the first.
        clock.advance(29999);
        QVERIFY(banner.isVisible());
        clock.advance(1);
        QVERIFY(banner.isHidden());
        QCOMPARE(clock.runningTimers(), 0);
    }
};

QTEST_MAIN(TestSongSuggestionBanner)
#include "tst_songsuggestionbanner.moc"
