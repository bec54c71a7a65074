/*
 * Checks the two places where an operator answers phones, the floating approval banner and the
 * panel of phones, against a real access store. The tests play the phone by calling the store and
 * the operator by clicking buttons, then compare what the widgets show and what the store now
 * says. Both views hold a pointer to the store, which has to outlive them. Helpers turn the widget
 * tree into lists of strings, finding widgets by object name, so those names and the wording are
 * part of what is tested. The views may catch up after a change in the store, so most comparisons
 * wait for them.
 */
#include "remote/remoteaccessstore.h"
#include "remote/remoteapprovalbanner.h"
#include "remote/remotephonespanel.h"
#include "support/temphome.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace qiv;

namespace {

// Takes every card, on screen or not, in the order of the child widgets; visibleQuestions is the
// one that looks at position.
QStringList questions(const QWidget &banner)
{
    QStringList texts;
    for (const QLabel *label : banner.findChildren<QLabel *>(QStringLiteral("RemoteApprovalQuestion")))
        texts << label->text();
    return texts;
}

// The questions of the cards an operator can see, top to bottom.
QStringList visibleQuestions(const QWidget &banner)
{
    QList<const QWidget *> cards;
    for (const QWidget *card : banner.findChildren<QWidget *>(QStringLiteral("RemoteApprovalCard"))) {
        // A card counts as seen when it is shown, has a height and lies wholly inside the banner.
        // One that is cut off at an edge does not.
        if (card->isVisible() && card->height() > 0
            && banner.rect().contains(card->geometry()))
            cards << card;
    }
    // findChildren follows the order of the children, which need not be the order on screen, so
    // the cards are sorted by their top edge.
    std::sort(cards.begin(), cards.end(),
              [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QWidget *card : cards)
        texts << card->findChild<QLabel *>(QStringLiteral("RemoteApprovalQuestion"))->text();
    return texts;
}

QString more(const QWidget &banner)
{
    const auto *button = banner.findChild<QToolButton *>(QStringLiteral("RemoteApprovalMore"));
    // A missing button and a hidden one both give an empty string, so callers need not care which
    // way the banner takes it away.
    return button && button->isVisible() ? button->text() : QString();
}

// Each row as "label [buttons]", in the panel's order.
QStringList rows(const QWidget &panel)
{
    QList<QWidget *> found = panel.findChildren<QWidget *>(QStringLiteral("RemotePhoneRow"));
    std::sort(found.begin(), found.end(),
              [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QWidget *row : found) {
        // Asks for isHidden and not for isVisible because the tests never show the panel: inside a
        // window that is not shown, isVisible is false for every row.
        if (row->isHidden())
            continue;
        QStringList buttons;
        for (const QPushButton *button : row->findChildren<QPushButton *>())
            buttons << button->text();
        texts << row->findChild<QLabel *>()->text() + QStringLiteral(" [")
                         + buttons.join(QLatin1Char('|')) + QLatin1Char(']');
    }
    return texts;
}

// Finds a button by the exact text of its row and its own text. It returns null when nothing
// matches and the callers click at once, so they wait for the row with rows() first.
QPushButton *rowButton(const QWidget &panel, const QString &label, const QString &text)
{
    for (const QWidget *row : panel.findChildren<QWidget *>(QStringLiteral("RemotePhoneRow"))) {
        if (row->isHidden() || row->findChild<QLabel *>()->text() != label)
            continue;
        for (QPushButton *button : row->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
    }
    return nullptr;
}

// A store and its banner floating on a host window of the given size, shown.
struct BannerOnHost
{
    RemoteAccessStore store;
    QWidget host;
    // The order of these members matters. The banner is given the store and the host, so both must
    // exist before it, and it must go before the host: a parent widget deletes the children it
    // still has, and this one is not on the heap.
    RemoteApprovalBanner banner{&store, &host};

    BannerOnHost(int width, int height)
    {
        host.resize(width, height);
        // The banner already exists at this point, so it lives through the host's first resize and
        // show.
        host.show();
    }
};

} // namespace

class TestRemoteViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // These names decide where a QSettings made without arguments keeps its values.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    // Every test starts with a new home, so what one store writes does not reach the next test.
    // The stores are locals of the tests and are gone before cleanup runs.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    // Cards newest first; answering one leaves the other; a turned-away phone asks in vain.
    void cardsAnswerAndOrder()
    {
        BannerOnHost view(1000, 700);
        RemoteAccessStore &store = view.store;
        RemoteApprovalBanner &banner = view.banner;
        QVERIFY(banner.isHidden());
        // The name contains markup on purpose. It must appear letter by letter in the question,
        // which is why the labels are checked for plain text below.
        store.request(QStringLiteral("192.168.1.20"), QStringLiteral("<b>Ann</b>"));
        // Without a name the question shows the address alone instead of a name with the address
        // in brackets.
        store.request(QStringLiteral("192.168.1.21"), QString());
        QTRY_COMPARE(questions(banner),
                     (QStringList{QStringLiteral("Allow ‘192.168.1.21’ to control QIV?"),
                                  QStringLiteral("Allow ‘<b>Ann</b> (192.168.1.20)’ to control QIV?")}));
        QVERIFY(banner.isVisible());
        for (const QLabel *label :
             banner.findChildren<QLabel *>(QStringLiteral("RemoteApprovalQuestion")))
            QCOMPARE(label->textFormat(), Qt::PlainText);

        // The last Deny button belongs to the older card, since the newest comes first. The status
        // check that follows would fail if the buttons answered for the wrong phone.
        banner.findChildren<QToolButton *>(QStringLiteral("RemoteApprovalDeny")).last()->click();
        QCOMPARE(store.status(QStringLiteral("192.168.1.20")), RemoteAccessStore::Denied);
        QTRY_COMPARE(questions(banner).size(), 1);
        banner.findChild<QToolButton *>(QStringLiteral("RemoteApprovalAllow"))->click();
        QCOMPARE(store.status(QStringLiteral("192.168.1.21")), RemoteAccessStore::Approved);
        QTRY_VERIFY(questions(banner).isEmpty());
        QVERIFY(banner.isHidden());

        // A denied address that asks again is not put back among the waiting, so no card appears.
        store.request(QStringLiteral("192.168.1.20"), QStringLiteral("Ann"));
        QVERIFY(questions(banner).isEmpty());
    }

    // Every rebuild while the banner is up (a new phone, a name, an answer) keeps the waiting
    // phones' cards on screen, the newest first; past a few, "+N more" counts the rest (those
    // that have waited longest).
    void cardsStayThroughRebuilds()
    {
        BannerOnHost view(1200, 800);
        RemoteAccessStore &store = view.store;
        RemoteApprovalBanner &banner = view.banner;
        // Positions and visibility mean something only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view.host));
        const auto ask = [&store](int i) { store.request(QStringLiteral("10.0.2.%1").arg(i), QString()); };
        const auto question = [](const QString &label) {
            return QStringLiteral("Allow ‘%1’ to control QIV?").arg(label);
        };
        ask(1);
        QTRY_COMPARE(visibleQuestions(banner), QStringList{question("10.0.2.1")});
        ask(2);
        QTRY_COMPARE(visibleQuestions(banner),
                     (QStringList{question("10.0.2.2"), question("10.0.2.1")}));
        // The name comes first and the address second. Renaming changes the text of the card but
        // not its place.
        store.rename(QStringLiteral("Pixel"), QStringLiteral("10.0.2.1"));
        QTRY_COMPARE(visibleQuestions(banner),
                     (QStringList{question("10.0.2.2"), question("Pixel (10.0.2.1)")}));
        for (int i = 3; i <= 6; ++i)
            ask(i);
        // The newest first, and the phone that has waited longest keeps the last card.
        QTRY_COMPARE(visibleQuestions(banner),
                     (QStringList{question("10.0.2.6"), question("10.0.2.5"),
                                  question("Pixel (10.0.2.1)")}));
        QCOMPARE(more(banner), QStringLiteral("+3 more"));
        // QRect::bottom() is one less than top plus height, so one is added to get the true lower
        // edge.
        QCOMPARE(banner.geometry().bottom() + 1, 800 - RemoteApprovalBanner::bottomMargin);

        // Answering a card brings the next phone up.
        for (QWidget *card : banner.findChildren<QWidget *>(QStringLiteral("RemoteApprovalCard"))) {
            if (card->isVisible()
                && card->findChild<QLabel *>(QStringLiteral("RemoteApprovalQuestion"))->text()
                        == question("10.0.2.6"))
                card->findChild<QToolButton *>(QStringLiteral("RemoteApprovalAllow"))->click();
        }
        // With phone 6 approved, phone 4 moves up into the free card. Phones 2 and 3 remain in the
        // count.
        QTRY_COMPARE(visibleQuestions(banner),
                     (QStringList{question("10.0.2.5"), question("10.0.2.4"),
                                  question("Pixel (10.0.2.1)")}));
        QCOMPARE(more(banner), QStringLiteral("+2 more"));
        QSignalSpy all(&banner, &RemoteApprovalBanner::showAllRequested);
        banner.findChild<QToolButton *>(QStringLiteral("RemoteApprovalMore"))->click();
        QCOMPARE(all.size(), 1);
        // Leaves phones 1 and 2, which both fit, so the button with the count has to disappear.
        for (int i = 3; i <= 5; ++i)
            store.dropPending(QStringLiteral("10.0.2.%1").arg(i));
        QTRY_COMPARE(visibleQuestions(banner), (QStringList{question("10.0.2.2"),
                                                            question("Pixel (10.0.2.1)")}));
        QCOMPARE(more(banner), QString());
    }

    // A phone that closes and asks again keeps its card's place; phones that keep coming back
    // go behind those that wait; the one that has waited longest is always in view.
    void cardsOfPhonesComingBack()
    {
        BannerOnHost view(1200, 800);
        RemoteAccessStore &store = view.store;
        RemoteApprovalBanner &banner = view.banner;
        const auto id = [](int i) { return QStringLiteral("10.0.4.%1").arg(i); };
        const auto question = [&id](int i) {
            return QStringLiteral("Allow ‘%1’ to control QIV?").arg(id(i));
        };
        for (int i = 1; i <= 4; ++i)
            store.request(id(i), QString());
        // Of four phones, 4, 3 and 1 have cards and 2 is the one counted.
        QTRY_COMPARE(visibleQuestions(banner),
                     (QStringList{question(4), question(3), question(1)}));
        // One close and one new request, as when a phone loses its connection for a moment. That
        // alone must not move it behind the others.
        store.dropPending(id(1));
        store.request(id(1), QString());
        for (int i : {3, 4}) {
            for (int round = 0; round < 3; ++round) {
                store.dropPending(id(i));
                store.noteAttempt(id(i));
                store.request(id(i), QString());
            }
        }
        // Phones 3 and 4 came back three times each and now stand below 2 and 1, which brings
        // phone 2 into view. Phone 3 is the one counted.
        QTRY_COMPARE(visibleQuestions(banner), (QStringList{question(2), question(1), question(4)}));
        QCOMPARE(more(banner), QStringLiteral("+1 more"));
    }

    // A phone renaming itself many times a second neither rebuilds its card nor the others'.
    void renamesKeepTheCards()
    {
        BannerOnHost view(1000, 700);
        RemoteAccessStore &store = view.store;
        RemoteApprovalBanner &banner = view.banner;
        for (int i = 1; i <= 3; ++i)
            store.request(QStringLiteral("10.0.3.%1").arg(i), QString());
        QTRY_COMPARE(visibleQuestions(banner).size(), 3);
        // The card pointers are kept to be compared after the renames. The same pointers in the
        // same order mean that no card was deleted and made anew.
        const QList<QWidget *> cards =
                banner.findChildren<QWidget *>(QStringLiteral("RemoteApprovalCard"));
        for (int round = 0; round < 200; ++round)
            store.rename(QStringLiteral("Name %1").arg(round), QStringLiteral("10.0.3.2"));
        // Newest first puts the second of three phones in the middle. value(1) gives an empty
        // string when the list is too short, so the wait goes on instead of reading past the end.
        QTRY_VERIFY(visibleQuestions(banner).value(1).contains(QStringLiteral("Name 199")));
        QCOMPARE(banner.findChildren<QWidget *>(QStringLiteral("RemoteApprovalCard")), cards);
    }

    void autoApproveAddsNoCard()
    {
        RemoteAccessStore store;
        // Set before the request, so the phone is approved as it asks and never waits; the banner
        // has nothing to show.
        store.setAutoApprove(true);
        QWidget host;
        RemoteApprovalBanner banner(&store, &host);
        store.request(QStringLiteral("10.0.0.5"), QStringLiteral("Tablet"));
        QVERIFY(questions(banner).isEmpty());
        QVERIFY(banner.isHidden());
    }

    void cornerAfterResize()
    {
        BannerOnHost view(900, 600);
        RemoteApprovalBanner &banner = view.banner;
        view.store.request(QStringLiteral("10.0.0.7"), QStringLiteral("Phone"));
        QTRY_VERIFY(banner.isVisible());
        // The banner is placed by hand in the host's lower right corner and not by a layout, so it
        // has to follow when the host changes size.
        view.host.resize(1400, 900);
        // As with bottom(), right() is one short of the true edge. The banner's own width stays at
        // 320 however wide the host becomes.
        QTRY_COMPARE(banner.geometry().right() + 1, 1400 - RemoteApprovalBanner::rightMargin);
        QCOMPARE(banner.geometry().bottom() + 1, 900 - RemoteApprovalBanner::bottomMargin);
        QCOMPARE(banner.width(), 320);
    }

    // Deny shows the phone under "Turned away", where Allow approves it; Remove forgets it.
    void panelLists()
    {
        RemoteAccessStore store;
        RemotePhonesPanel panel(&store);
        QCOMPARE(rows(panel), QStringList());
        store.request(QStringLiteral("10.0.0.8"), QStringLiteral("Bob"));
        store.deny(QStringLiteral("10.0.0.8"));
        QTRY_COMPARE(rows(panel), QStringList{QStringLiteral("Bob (10.0.0.8) [Allow]")});
        rowButton(panel, QStringLiteral("Bob (10.0.0.8)"), QStringLiteral("Allow"))->click();
        QCOMPARE(store.status(QStringLiteral("10.0.0.8")), RemoteAccessStore::Approved);
        QTRY_COMPARE(rows(panel), QStringList{QStringLiteral("Bob (10.0.0.8) [Remove]")});
        rowButton(panel, QStringLiteral("Bob (10.0.0.8)"), QStringLiteral("Remove"))->click();
        // Unknown and not Denied: a removed phone leaves both lists and may ask again.
        QCOMPARE(store.status(QStringLiteral("10.0.0.8")), RemoteAccessStore::Unknown);
        QTRY_COMPARE(rows(panel), QStringList());
    }

    // Phones that ask are listed first, each with Deny and Allow, and stay listed however many
    // there are.
    void panelListsWaitingPhones()
    {
        RemoteAccessStore store;
        RemotePhonesPanel panel(&store);
        for (int i = 1; i <= 6; ++i)
            store.request(QStringLiteral("10.0.1.%1").arg(i), QString());
        store.rename(QStringLiteral("Ann"), QStringLiteral("10.0.1.2"));
        // The panel lists waiting phones with the oldest first, the reverse of the banner, and a
        // new name does not move phone 2.
        QStringList expected;
        for (int i = 1; i <= 6; ++i)
            expected << (i == 2 ? QStringLiteral("Ann (10.0.1.2) [Deny|Allow]")
                                : QStringLiteral("10.0.1.%1 [Deny|Allow]").arg(i));
        QTRY_COMPARE(rows(panel), expected);
        rowButton(panel, QStringLiteral("Ann (10.0.1.2)"), QStringLiteral("Allow"))->click();
        rowButton(panel, QStringLiteral("10.0.1.5"), QStringLiteral("Deny"))->click();
        QCOMPARE(store.status(QStringLiteral("10.0.1.2")), RemoteAccessStore::Approved);
        QCOMPARE(store.status(QStringLiteral("10.0.1.5")), RemoteAccessStore::Denied);
        // Still waiting come first, then approved, then turned away. The two answered phones have
        // left the first group, and their buttons now offer the opposite of the answer given.
        QTRY_COMPARE(rows(panel), (QStringList{QStringLiteral("10.0.1.1 [Deny|Allow]"),
                                               QStringLiteral("10.0.1.3 [Deny|Allow]"),
                                               QStringLiteral("10.0.1.4 [Deny|Allow]"),
                                               QStringLiteral("10.0.1.6 [Deny|Allow]"),
                                               QStringLiteral("Ann (10.0.1.2) [Remove]"),
                                               QStringLiteral("10.0.1.5 [Allow]")}));
    }

    // A change made in one panel shows in the other without a second write.
    void switchesFollowWithoutWriting()
    {
        RemoteAccessStore store;
        RemotePhonesPanel first(&store);
        RemotePhonesPanel second(&store);
        QVERIFY(first.serverSwitch()->isChecked());
        // Two panels share one store. If the second wrote back the value it was just given, the
        // signal would come twice, so a count of one shows that it merely followed.
        QSignalSpy enabled(&store, &RemoteAccessStore::serverEnabledChanged);
        first.serverSwitch()->click();
        QCOMPARE(enabled.size(), 1);
        QVERIFY(!store.isServerEnabled());
        QVERIFY(!second.serverSwitch()->isChecked());
        // Created after the first switch was used, so it counts the changes made by the second
        // switch alone.
        QSignalSpy changed(&store, &RemoteAccessStore::changed);
        second.autoApproveSwitch()->click();
        QVERIFY(store.autoApprove());
        QVERIFY(first.autoApproveSwitch()->isChecked());
        QCOMPARE(changed.size(), 1);
    }
};

// Widgets need a QApplication, which this main function creates before the tests run.
QTEST_MAIN(TestRemoteViews)
#include "tst_remoteviews.moc"
