#include "help/helpwindow.h"
#include "platform/uilanguage.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

constexpr int PageIdRole = Qt::UserRole + 1;

QTextBrowser *browser(QWidget *w) { return part<QTextBrowser>(w, "helpPage"); }
QTreeWidget *tree(QWidget *w) { return part<QTreeWidget>(w, "helpTree"); }
QLineEdit *search(QWidget *w) { return part<QLineEdit>(w, "helpSearch"); }
QToolButton *back(QWidget *w) { return part<QToolButton>(w, "helpBack"); }

QString shownTitle(QWidget *w)
{
    return browser(w)->document()->firstBlock().text();
}

QString selectedId(QWidget *w)
{
    QTreeWidgetItem *item = tree(w)->currentItem();
    return item ? item->data(0, PageIdRole).toString() : QString();
}

HelpPage helpPage(const QString &id, const QString &title, const QStringList &related = {})
{
    HelpPage p;
    p.id = id;
    p.title = title;
    p.body = QStringLiteral("Body of ") + title;
    p.related = related;
    p.language = QStringLiteral("en");
    return p;
}

// A library of three pages; "a" relates to "b" and to a page that does not exist.
HelpLibrary smallLibrary()
{
    HelpLibrary library;
    library.language = QStringLiteral("en");
    library.groups = {{QStringLiteral("First"), {QStringLiteral("a"), QStringLiteral("b")}},
                      {QStringLiteral("Second"), {QStringLiteral("c")}}};
    library.pages.insert(QStringLiteral("a"),
                         helpPage(QStringLiteral("a"), QStringLiteral("Alpha"),
                                  {QStringLiteral("missing"), QStringLiteral("b")}));
    library.pages.insert(QStringLiteral("b"), helpPage(QStringLiteral("b"), QStringLiteral("Beta")));
    library.pages.insert(QStringLiteral("c"),
                         helpPage(QStringLiteral("c"), QStringLiteral("Gamma"),
                                  {QStringLiteral("missing")}));
    return library;
}

// Receives the links the window hands to the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TstHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensAtPageWithHistory();
    void reopenKeepsOrRaises();
    void links();
    void treeSelectionAddsNoHistory();
    void searchResults();
    void returnAndNoMatch();
    void escapeTwice();
    void escapeFromEveryPart();
    void fitsASmallScreen();
    void relatedAndFooter();
    void emptyLibrary();
    void englishNotice();
    void rightToLeftPages();
    void movesOverModalDialog();
    void helpButton_data();
    void helpButton();

private:
    std::unique_ptr<TempHome> m_home;
    LinkCatcher m_links;
    std::unique_ptr<QWidget> m_main;
};

void TstHelpWindow::init()
{
    m_home = std::make_unique<TempHome>();
    setUiLanguageSetting(QStringLiteral("en"));
    m_links.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    m_main = std::make_unique<QWidget>();
    m_main->show();
}

void TstHelpWindow::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("qivHelpWindow"))
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_main.reset();
    m_home.reset();
}

void TstHelpWindow::opensAtPageWithHistory()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), QStringLiteral("screen-setup"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), m_main.get());
    QVERIFY(window->isWindow());
    QCOMPARE(window->size(), QSize(900, 640));
    QCOMPARE(window->windowTitle(), u"QIV Vavozarar Help"_qs);
    QCOMPARE(shownTitle(window), u"Screens and displays"_qs);
    QCOMPARE(selectedId(window), u"screen-setup"_qs);
    QVERIFY(back(window)->isVisibleTo(window));

    back(window)->click();
    QCOMPARE(shownTitle(window), u"Welcome to QIV Vavozarar"_qs);
    QCOMPARE(selectedId(window), u"welcome"_qs);
    QVERIFY(!back(window)->isVisibleTo(window));
    window->goBack(); // nothing left
    QCOMPARE(selectedId(window), u"welcome"_qs);
}

void TstHelpWindow::reopenKeepsOrRaises()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), QString());
    QCOMPARE(selectedId(window), u"welcome"_qs);
    QVERIFY(!back(window)->isVisibleTo(window));

    QCOMPARE(HelpWindow::open(m_main.get(), u"themes"_qs), window);
    QCOMPARE(HelpWindow::open(m_main.get(), QString()), window);
    QCOMPARE(selectedId(window), u"themes"_qs);
    // The page already shown and an unknown id add nothing to the history.
    HelpWindow::open(m_main.get(), u"themes"_qs);
    HelpWindow::open(m_main.get(), u"no-such-page"_qs);
    QCOMPARE(selectedId(window), u"themes"_qs);
    window->goBack();
    QCOMPARE(selectedId(window), u"welcome"_qs);
    QVERIFY(!back(window)->isVisibleTo(window));

    // Closing deletes the window; the next open builds a new one.
    QPointer<HelpWindow> old = window;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(selectedId(HelpWindow::open(nullptr, QString())), u"welcome"_qs);
}

void TstHelpWindow::links()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), u"welcome"_qs);
    window->openLink(QUrl(u"help:welcome"_qs)); // the page already shown
    QVERIFY(!back(window)->isVisibleTo(window));
    window->openLink(QUrl(u"help:nowhere"_qs));
    window->openLink(QUrl(u"http://example.org/"_qs));
    window->openLink(QUrl(u"mailto:someone@example.org"_qs));
    window->openLink(QUrl(u"#anchor"_qs));
    QCOMPARE(selectedId(window), u"welcome"_qs);
    QVERIFY(m_links.urls.isEmpty());

    window->openLink(QUrl(u"https://example.org/page"_qs));
    QCOMPARE(m_links.urls, QList<QUrl>({QUrl(u"https://example.org/page"_qs)}));
    QCOMPARE(selectedId(window), u"welcome"_qs);

    // A click on a link of the rendered page.
    Q_EMIT browser(window)->anchorClicked(QUrl(u"help:first-run"_qs));
    QCOMPARE(shownTitle(window), u"Your first start"_qs);
    window->goBack();
    QCOMPARE(selectedId(window), u"welcome"_qs);

    QCOMPARE(helpLinkTarget(u"help:go-live"_qs), u"go-live"_qs);
    QVERIFY(helpLinkTarget(u"https://x/help:go-live"_qs).isEmpty());
    QVERIFY(!browser(window)->openLinks());
}

void TstHelpWindow::treeSelectionAddsNoHistory()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), QString());
    window->openLink(QUrl(u"help:go-live"_qs));
    QTreeWidget *toc = tree(window);
    for (const char *id : {"themes", "looks"}) {
        for (QTreeWidgetItemIterator it(toc); *it; ++it) {
            if ((*it)->data(0, PageIdRole).toString() == QLatin1String(id))
                toc->setCurrentItem(*it);
        }
        QCOMPARE(selectedId(window), QLatin1String(id));
    }
    QCOMPARE(shownTitle(window), u"Looks"_qs);
    window->goBack();
    QCOMPARE(selectedId(window), u"welcome"_qs);
    QVERIFY(!back(window)->isVisibleTo(window));

    // Group rows can be reached but not chosen.
    QTreeWidgetItem *group = toc->topLevelItem(0);
    QCOMPARE(group->text(0), u"GETTING STARTED"_qs);
    QVERIFY(!(group->flags() & Qt::ItemIsSelectable));
    QVERIFY(group->isExpanded());
    QVERIFY(group->data(0, PageIdRole).toString().isEmpty());
}

void TstHelpWindow::searchResults()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), u"stream-panel"_qs);
    QTreeWidget *toc = tree(window);
    QCOMPARE(toc->topLevelItemCount(), 13);

    QTest::keyClicks(search(window), u"STREAM"_qs);
    // A flat list, best first, with the shown page still selected.
    QVERIFY(toc->topLevelItemCount() > 1);
    for (int i = 0; i < toc->topLevelItemCount(); ++i)
        QCOMPARE(toc->topLevelItem(i)->childCount(), 0);
    const QStringList listed = window->listedPageIds();
    QVERIFY(listed.contains(u"stream-panel"_qs));
    QCOMPARE(selectedId(window), u"stream-panel"_qs);
    QVERIFY(!toc->topLevelItem(0)->toolTip(0).isEmpty());

    // Accents and letter case do not matter.
    search(window)->setText(u"RÉHEARSE"_qs);
    QVERIFY(window->listedPageIds().contains(u"before-the-service"_qs));

    search(window)->clear();
    QCOMPARE(toc->topLevelItemCount(), 13);
    QCOMPARE(window->listedPageIds().size(), 47);
    QCOMPARE(selectedId(window), u"stream-panel"_qs);
}

void TstHelpWindow::returnAndNoMatch()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), QString());
    QTest::keyClicks(search(window), u"zzqx"_qs);
    QTreeWidget *toc = tree(window);
    QCOMPARE(toc->topLevelItemCount(), 1);
    QCOMPARE(toc->topLevelItem(0)->text(0), u"No pages match “zzqx”."_qs);
    QCOMPARE(toc->topLevelItem(0)->flags(), Qt::NoItemFlags);
    QVERIFY(window->listedPageIds().isEmpty());
    QTest::keyClick(search(window), Qt::Key_Return);
    QCOMPARE(shownTitle(window), u"Welcome to QIV Vavozarar"_qs);
    QVERIFY(!back(window)->isVisibleTo(window));

    search(window)->setText(u"venue"_qs);
    const QString best = window->listedPageIds().first();
    QCOMPARE(best, u"venues"_qs);
    QTest::keyClick(search(window), Qt::Key_Return);
    QCOMPARE(selectedId(window), best);
    QVERIFY(back(window)->isVisibleTo(window));

    QTest::keyClick(search(window), Qt::Key_Down);
    QCOMPARE(window->focusWidget(), tree(window));
}

void TstHelpWindow::escapeTwice()
{
    QPointer<HelpWindow> window = HelpWindow::open(m_main.get(), QString());
    search(window)->setText(u"stream"_qs);
    QTest::keyClick(search(window), Qt::Key_Escape);
    QVERIFY(search(window)->text().isEmpty());
    QCOMPARE(tree(window)->topLevelItemCount(), 13);
    QVERIFY(window->isVisible());
    QTest::keyClick(search(window), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());

    // Escape reaching the window itself works the same way.
    window = HelpWindow::open(m_main.get(), QString());
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// Escape closes the window wherever the focus is: the contents, the page or the search field.
void TstHelpWindow::escapeFromEveryPart()
{
    for (const char *part : {"tree", "page"}) {
        QPointer<HelpWindow> window = HelpWindow::open(m_main.get(), u"screen-setup"_qs);
        QWidget *focus = qstrcmp(part, "tree") == 0 ? static_cast<QWidget *>(tree(window))
                                                    : static_cast<QWidget *>(browser(window));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(window.isNull(), part);
    }
}

// On a screen too small for its usual size, the window stays wholly on that screen.
void TstHelpWindow::fitsASmallScreen()
{
    QScreen *small = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == u"NETBOOK"_qs)
            small = screen;
    }
    QVERIFY(small);
    QWidget owner;
    owner.setGeometry(small->geometry().adjusted(20, 20, -20, -20));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpWindow *window = HelpWindow::open(&owner, QString());
    QVERIFY(small->availableGeometry().contains(window->geometry()));
    QVERIFY(window->height() < 640);
    QVERIFY(window->height() >= window->minimumHeight());
    window->close();
}

void TstHelpWindow::relatedAndFooter()
{
    HelpWindow window(smallLibrary(), nullptr);
    QCOMPARE(shownTitle(&window), u"Alpha"_qs);
    const QString markdown = browser(&window)->toMarkdown();
    QVERIFY(markdown.contains(u"Related"_qs));
    QVERIFY(markdown.contains(u"[Beta](help:b)"_qs));
    QVERIFY(!markdown.contains(u"missing"_qs));
    QVERIFY(markdown.contains(u"Still stuck?"_qs));
    QVERIFY(markdown.contains(QLatin1String(helpSupportUrl)));
    QCOMPARE(QUrl(QLatin1String(helpSupportUrl)).scheme(), u"https"_qs);
    QCOMPARE(QUrl(QLatin1String(helpSupportUrl)).path(), u"/support"_qs);
    QCOMPARE(browser(&window)->document()->documentMargin(), 18.0);

    window.openLink(QUrl(u"help:c"_qs));
    const QString gamma = browser(&window)->toMarkdown();
    QVERIFY(!gamma.contains(u"Related"_qs));
    QVERIFY(gamma.contains(u"Still stuck?"_qs));
    QVERIFY(!gamma.contains(u"your language"_qs));
}

void TstHelpWindow::emptyLibrary()
{
    HelpLibrary none;
    none.language = QStringLiteral("en");
    HelpWindow window(none, nullptr);
    QCOMPARE(tree(&window)->topLevelItemCount(), 0);
    QCOMPARE(browser(&window)->toPlainText().trimmed(), u"Choose a topic on the left, or search."_qs);
    QVERIFY(window.listedPageIds().isEmpty());
}

void TstHelpWindow::englishNotice()
{
    // A German library in which "b" had no German page and fell back to English.
    HelpLibrary german = smallLibrary();
    german.language = QStringLiteral("de");
    german.pages[QStringLiteral("a")].language = QStringLiteral("de");
    german.pages[QStringLiteral("c")].language = QStringLiteral("de");
    const QString notice = u"This page isn’t in your language yet, so it’s shown in English."_qs;
    HelpWindow window(german, nullptr);
    QCOMPARE(shownTitle(&window), u"Alpha"_qs);
    QVERIFY(!browser(&window)->toPlainText().contains(notice));
    QTest::keyClick(search(&window), Qt::Key_B);
    QTest::keyClick(search(&window), Qt::Key_Return);
    QCOMPARE(shownTitle(&window), u"Beta"_qs);
    QVERIFY(browser(&window)->toPlainText().contains(notice));

    // In English no notice is ever shown.
    HelpWindow english(smallLibrary(), nullptr);
    QVERIFY(!browser(&english)->toPlainText().contains(u"your language"_qs));
}

// An Arabic page reads from the right: every block, and its tables with the first column on
// the right; a page that fell back to English keeps its own direction. The panes keep their
// margin on the window's outer side.
void TstHelpWindow::rightToLeftPages()
{
    HelpLibrary arabic = smallLibrary();
    arabic.language = QStringLiteral("ar");
    HelpPage &a = arabic.pages[QStringLiteral("a")];
    a.language = QStringLiteral("ar");
    a.body = u"نص.\n\n| المفتاح | ما يفعله |\n|---|---|\n| `F2` | إخفاء الكلمات |"_qs;

    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    HelpWindow window(arabic, nullptr);
    window.resize(900, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect field(search(&window)->mapTo(&window, QPoint()), search(&window)->size());
    // The outer margin of 10 px (mirroring may round a pixel away), not the splitter's side.
    const int outerGap = window.width() - field.right() - 1;
    QVERIFY2(outerGap >= 9 && outerGap <= 10, qPrintable(QString::number(outerGap)));

    QTextDocument *document = browser(&window)->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().layoutDirection(), Qt::RightToLeft);
    QTextTable *table = nullptr;
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(), u"ما يفعله"_qs);
    QCOMPARE(table->cellAt(1, 1).firstCursorPosition().block().text(), u"F2"_qs);
    QCOMPARE(table->format().alignment(), Qt::AlignRight);

    // "b" is English: its lines take their own direction.
    QTest::keyClicks(search(&window), u"Beta"_qs);
    QTest::keyClick(search(&window), Qt::Key_Return);
    QCOMPARE(shownTitle(&window), u"Beta"_qs);
    QCOMPARE(document->firstBlock().blockFormat().layoutDirection(), Qt::LayoutDirectionAuto);
}

void TstHelpWindow::movesOverModalDialog()
{
    HelpWindow *window = HelpWindow::open(m_main.get(), QString());
    window->setGeometry(QRect(120, 80, 700, 500));
    const QRect before = window->geometry();

    auto *dialog = new QDialog(m_main.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(dialog);
    QToolButton *help = makeHelpButton(u"room-zones"_qs, 18);
    layout->addWidget(help);
    dialog->setModal(true);
    dialog->show();
    QCOMPARE(QApplication::activeModalWidget(), dialog);

    help->click();
    QCOMPARE(HelpWindow::open(nullptr, QString()), window);
    QCOMPARE(window->parentWidget(), dialog);
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), before);
    QCOMPARE(selectedId(window), u"room-zones"_qs);

    // A dialog that deletes itself takes the help window with it.
    QPointer<HelpWindow> guard = window;
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TstHelpWindow::helpButton_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("radius");
    QTest::newRow("14") << 14 << 9 << 7;
    QTest::newRow("16") << 16 << 9 << 8;
    QTest::newRow("19") << 19 << 12 << 9;
    QTest::newRow("22") << 22 << 15 << 11;
}

void TstHelpWindow::helpButton()
{
    QFETCH(int, size);
    std::unique_ptr<QToolButton> button(makeHelpButton(u"tools"_qs, size));
    QVERIFY(!button->parent());
    QCOMPARE(button->objectName(), u"qivHelpButton"_qs);
    QCOMPARE(button->text(), u"?"_qs);
    QCOMPARE(button->size(), QSize(size, size));
    QCOMPARE(button->minimumSize(), button->maximumSize());
    QTEST(button->font().pixelSize(), "fontSize");
    QCOMPARE(button->font().weight(), QFont::Bold);
    QCOMPARE(button->toolTip(), u"Help"_qs);
    QCOMPARE(button->accessibleName(), u"Help"_qs);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QFETCH(int, radius);
    QVERIFY(button->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(radius)));

    button->click();
    HelpWindow *window = HelpWindow::open(nullptr, QString());
    QCOMPARE(selectedId(window), u"tools"_qs);
}

int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("LAPTOP"), QRect(0, 0, 1366, 768)},
                               {QStringLiteral("NETBOOK"), QRect(1366, 0, 1024, 600)}});
    QApplication app(argc, argv);
    TstHelpWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_helpwindow.moc"
