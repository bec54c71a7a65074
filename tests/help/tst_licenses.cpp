#include "help/opensourcelicensesdialog.h"
#include "support/filetree.h"
#include "support/widgetpart.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace qiv;
using namespace qiv::test;

namespace {

QPlainTextEdit *view(QWidget &d) { return part<QPlainTextEdit>(d, "licensesText"); }
QLineEdit *findField(QWidget &d) { return part<QLineEdit>(d, "licensesFind"); }

int selectionStart(QWidget &d) { return view(d)->textCursor().selectionStart(); }

bool isRed(QWidget &d) { return findField(d)->styleSheet().contains(u"#ef4444"_qs); }

} // namespace

class TstLicenses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builtInNoticesListEveryComponent();
    void findWrapsAround();
    void notFoundTurnsRed();
    void typingRefinesInPlace();
    void keys();
    void missingNotices();

private:
    QTemporaryDir m_dir;
    QString m_notices;
};

void TstLicenses::initTestCase()
{
    m_notices = m_dir.path() + u"/notices.txt"_qs;
    QVERIFY(writeTreeFile(m_notices, "Alpha 1.0\n=========\n\nMIT licence\n\n"
                                     "Beta 2.0\n========\n\nISC licence\n\n"
                                     "Gamma 3.0\n=========\n\nMIT licence again\n"));
}

void TstLicenses::builtInNoticesListEveryComponent()
{
    QFile notices(QLatin1String(OpenSourceLicensesDialog::builtInNotices));
    QVERIFY(notices.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(notices.readAll());
    for (const char *heading :
         {"Geist and Geist Mono 1.", "Lucide icons (lucide-static) 1.", "Qt 6.", "Qt SVG 6.",
          "Qt Multimedia 6.", "FFmpeg ", "libsodium 1.", "SQLite 3.",
          "King James Version (SWORD module)", "World English Bible (SWORD module)"})
        QVERIFY2(text.contains(u'\n' + QString::fromUtf8(heading)) || text.startsWith(QString::fromUtf8(heading)),
                 heading);
    QVERIFY(text.contains(u"SIL OPEN FONT LICENSE"_qs, Qt::CaseInsensitive));
    QVERIFY(text.contains(u"ISC"_qs));

    OpenSourceLicensesDialog dialog(nullptr);
    QCOMPARE(view(dialog)->toPlainText(), text);
    QCOMPARE(dialog.windowTitle(), u"Open Source Licenses"_qs);
    QVERIFY(view(dialog)->isReadOnly());
}

void TstLicenses::findWrapsAround()
{
    OpenSourceLicensesDialog dialog(nullptr, m_notices);
    const QString text = view(dialog)->toPlainText();
    const int first = text.indexOf(u"MIT"_qs);
    const int second = text.lastIndexOf(u"MIT"_qs);

    QVERIFY(dialog.find(u"mit"_qs, false));
    QCOMPARE(selectionStart(dialog), first);
    QVERIFY(dialog.find(u"MIT"_qs, false));
    QCOMPARE(selectionStart(dialog), second);
    // Past the last match the search starts again at the top.
    QVERIFY(dialog.find(u"MIT"_qs, false));
    QCOMPARE(selectionStart(dialog), first);
    // Before the first, backwards, it wraps to the last.
    QVERIFY(dialog.find(u"MIT"_qs, true));
    QCOMPARE(selectionStart(dialog), second);
    QCOMPARE(view(dialog)->textCursor().selectedText(), u"MIT"_qs);
    QVERIFY(!isRed(dialog));
    // The match is drawn in the accent red, also while the find field has the focus.
    dialog.show();
    QCOMPARE(view(dialog)->palette().color(QPalette::Inactive, QPalette::Highlight),
             QColor(0xc8, 0x10, 0x2e, 170));
}

void TstLicenses::notFoundTurnsRed()
{
    OpenSourceLicensesDialog dialog(nullptr, m_notices);
    dialog.show();
    dialog.showFind();
    QVERIFY(findField(dialog)->isVisible());
    QVERIFY(!isRed(dialog));
    QTest::keyClicks(findField(dialog), u"GPL"_qs);
    QVERIFY(isRed(dialog));
    QVERIFY(!dialog.find(u"GPL"_qs, false));
    // Clearing the field restores the normal look without a search.
    findField(dialog)->selectAll();
    QTest::keyClick(findField(dialog), Qt::Key_Backspace);
    QVERIFY(findField(dialog)->text().isEmpty());
    QVERIFY(!isRed(dialog));
    QVERIFY(!dialog.find(QString(), false));
    QVERIFY(!isRed(dialog));
}

void TstLicenses::typingRefinesInPlace()
{
    OpenSourceLicensesDialog dialog(nullptr, m_notices);
    dialog.show();
    dialog.showFind();
    const QString text = view(dialog)->toPlainText();
    QTest::keyClicks(findField(dialog), u"MIT licence"_qs);
    // Each keystroke searches from the start of the current match, so the
    // first match stays selected.
    QCOMPARE(selectionStart(dialog), text.indexOf(u"MIT licence"_qs));
    QTest::keyClicks(findField(dialog), u" again"_qs);
    QCOMPARE(selectionStart(dialog), text.indexOf(u"MIT licence again"_qs));
}

void TstLicenses::keys()
{
    OpenSourceLicensesDialog dialog(nullptr, m_notices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!findField(dialog)->isVisibleTo(&dialog));

    QTest::keySequence(&dialog, QKeySequence::Find);
    QVERIFY(findField(dialog)->isVisibleTo(&dialog));
    QTest::keyClicks(findField(dialog), u"licence"_qs);
    const int firstMatch = selectionStart(dialog);
    QTest::keyClick(findField(dialog), Qt::Key_Return);
    const int secondMatch = selectionStart(dialog);
    QVERIFY(secondMatch > firstMatch);
    QTest::keyClick(findField(dialog), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selectionStart(dialog), firstMatch);

    // Escape hides the find bar and leaves the dialog open.
    QTest::keyClick(findField(dialog), Qt::Key_Escape);
    QVERIFY(!findField(dialog)->isVisibleTo(&dialog));
    QVERIFY(dialog.isVisible());
    QVERIFY(view(dialog)->hasFocus());

    // Opening it again keeps the text, selected.
    dialog.showFind();
    QCOMPARE(findField(dialog)->text(), u"licence"_qs);
    QCOMPARE(findField(dialog)->selectedText(), u"licence"_qs);

    // Enter in the notices view is "Done".
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(view(dialog), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(accepted.count(), 1);
}

void TstLicenses::missingNotices()
{
    OpenSourceLicensesDialog dialog(nullptr, m_dir.path() + u"/absent.txt"_qs);
    QCOMPARE(view(dialog)->toPlainText(),
             u"The licence notices are missing from this copy of QIV Vavozarar — reinstall it to "
             "restore them."_qs);
}

QTEST_MAIN(TstLicenses)
#include "tst_licenses.moc"
