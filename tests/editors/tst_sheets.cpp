/*
 * Checks the onboarding tour and the what's-new sheet, first as plain data and then as dialogs.
 * The page and item lists are read directly for their counts, wording and icons, while the dialogs
 * are driven by clicking their buttons. button() and dots() find widgets by caption and by size,
 * so a changed caption or dot size fails here even when the dialog still behaves the same.
 */
#include "editors/onboardingdialog.h"
#include "editors/whatsnewdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace qiv;

namespace {

// Compares the whole caption and returns the first match, or null when there is none. Some callers
// click the result directly and so depend on the caption being present.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The page dots, in page order.
QList<QLabel *> dots(QDialog &dialog)
{
    QList<QLabel *> found;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // The dots are recognised by size alone. Asking for the minimum size too leaves out a
        // label that merely happens to be laid out at 8 by 8.
        if (label->size() == QSize(8, 8) && label->minimumSize() == QSize(8, 8))
            found.append(label);
    }
    // findChildren() follows the object tree and not the screen, so the dots are sorted from left
    // to right. Their positions mean something only once the dialog has been laid out, which is
    // why tourPaging() shows it first.
    std::sort(found.begin(), found.end(),
              [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    return found;
}

} // namespace

class TstSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tourPagesAreComplete();
    void tourPaging();
    void tourSkip();
    void whatsNewPending_data();
    void whatsNewPending();
    void whatsNewItems();
    void whatsNewSheet();
};

void TstSheets::tourPagesAreComplete()
{
    const QList<TourPage> &pages = tourPages();
    QCOMPARE(pages.size(), 9);
    // Equal addresses show that each call returns the same list, so references to its pages stay
    // usable.
    QCOMPARE(&tourPages(), &pages);
    QCOMPARE(pages.first().title, u"Welcome to QIV Vavozarar"_qs);
    QCOMPARE(pages.last().title, u"Outputs, NDI & streaming"_qs);
    QVERIFY(pages.at(5).body.startsWith(u"Say a reference (\"John 3:16\")"_qs));
    for (const TourPage &page : pages) {
        QVERIFY2(!page.body.isEmpty() && !page.tip.isEmpty(), qPrintable(page.title));
        // The ":/" prefix is a Qt resource path, so this catches an icon name whose SVG was not
        // built into the program.
        QVERIFY2(QFile::exists(u":/icons/"_qs + page.icon + u".svg"_qs), qPrintable(page.icon));
    }
}

void TstSheets::tourPaging()
{
    OnboardingDialog dialog(nullptr);
    dialog.show();
    auto *stack = dialog.findChild<QStackedWidget *>();
    QPushButton *back = button(dialog, u"Back"_qs);
    // The pointer is fetched while the caption is still "Next" and then kept, because the same
    // button reads "Done" on the last page.
    QPushButton *next = button(dialog, u"Next"_qs);
    QVERIFY(back && next);
    QCOMPARE(dialog.size(), QSize(520, 360));
    const QList<QLabel *> pageDots = dots(dialog);
    QCOMPARE(pageDots.size(), 9);

    // Gives -1 when no dot is red and the dot's index when one is. Two red dots, say 2 and 5, give
    // -2, which matches no page.
    const auto redDot = [&] {
        int red = -1;
        for (int i = 0; i < pageDots.size(); ++i) {
            if (pageDots.at(i)->styleSheet().contains(u"#c8102e"_qs))
                red = red < 0 ? i : -2;
        }
        return red;
    };
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!back->isVisible());
    QCOMPARE(redDot(), 0);
    QVERIFY(pageDots.at(1)->styleSheet().contains(u"#2effffff"_qs));

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Eight clicks lead from page 0 to page 8, the last of the nine.
    for (int page = 1; page <= 8; ++page) {
        next->click();
        QCOMPARE(stack->currentIndex(), page);
        QCOMPARE(redDot(), page);
        QVERIFY(back->isVisible());
    }
    QCOMPARE(next->text(), u"Done"_qs);
    back->click();
    QCOMPARE(stack->currentIndex(), 7);
    QCOMPARE(next->text(), u"Next"_qs);
    // This click only returns from page 7 to page 8. The dialog is accepted by the next one, made
    // on the last page.
    next->click();
    QCOMPARE(accepted.count(), 0);
    next->click();
    QCOMPARE(accepted.count(), 1);

    // Every opening starts again on the first page.
    OnboardingDialog again(nullptr);
    QCOMPARE(again.findChild<QStackedWidget *>()->currentIndex(), 0);
}

void TstSheets::tourSkip()
{
    OnboardingDialog dialog(nullptr);
    dialog.show();
    // Two steps forward, so that Skip is tried from the middle of the tour.
    button(dialog, u"Next"_qs)->click();
    button(dialog, u"Next"_qs)->click();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    button(dialog, u"Skip"_qs)->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TstSheets::whatsNewPending_data()
{
    QTest::addColumn<QString>("lastShown");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("pending");
    QTest::newRow("never shown") << "" << "3.0.0" << true;
    QTest::newRow("earlier version") << "2.9.1" << "3.0.0" << true;
    QTest::newRow("same version") << "3.0.0" << "3.0.0" << false;
    // Versions are compared as exact strings, so a difference in case alone counts as a new
    // version.
    QTest::newRow("case-sensitive") << "3.0.0-RC" << "3.0.0-rc" << true;
    // Without a current version nothing is pending, even though the two strings differ.
    QTest::newRow("no version") << "3.0.0" << "" << false;
    QTest::newRow("neither") << "" << "" << false;
}

void TstSheets::whatsNewPending()
{
    QFETCH(QString, lastShown);
    QFETCH(QString, version);
    // The qiv:: prefix is needed because this member function hides the free function of the same
    // name. QTEST takes the expected value from the row's "pending" column.
    QTEST(qiv::whatsNewPending(lastShown, version), "pending");
}

void TstSheets::whatsNewItems()
{
    const QList<WhatsNewItem> items = qiv::whatsNewItems(u"3.0.0"_qs);
    QCOMPARE(items.size(), 30);
    QCOMPARE(items.first().title, u"QIV Follows Any Script"_qs);
    QCOMPARE(items.last().title, u"Also New"_qs);
    QVERIFY(items.at(7).text.contains(u"up to 4 places at once. If one"_qs));
    for (const WhatsNewItem &item : items)
        QVERIFY2(QFile::exists(u":/icons/"_qs + item.icon + u".svg"_qs), qPrintable(item.icon));

    // A version without notes of its own gets one general item with the version number in its
    // title.
    const QList<WhatsNewItem> generic = qiv::whatsNewItems(u"3.1.0"_qs);
    QCOMPARE(generic.size(), 1);
    QCOMPARE(generic.first().title, u"QIV Vavozarar 3.1.0"_qs);
    QCOMPARE(generic.first().icon, u"sparkles"_qs);
    QCOMPARE(generic.first().colour, QColor(0xc8, 0x10, 0x2e));
    QVERIFY(generic.first().text.startsWith(u"Performance improvements"_qs));
}

void TstSheets::whatsNewSheet()
{
    WhatsNewDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), u"What's New"_qs);
    QCOMPARE(dialog.size(), QSize(500, 560));
    bool version = false;
    // Any label with exactly this text will do, wherever it sits in the dialog.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        version = version || label->text() == u"Version 3.0.0"_qs;
    QVERIFY(version);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    button(dialog, u"Got it"_qs)->click();
    QCOMPARE(accepted.count(), 1);
}

QTEST_MAIN(TstSheets)
#include "tst_sheets.moc"
