/*
 * Builds a real CheatSheetDialog and reads back its labels, sizes and close button, so the tests
 * see what a user would see. The sections test stores the interface language before it constructs
 * the dialog, then checks captions, shortcut labels and letter spacing once per data row. The size
 * test shows the dialog, shrinks it and closes it by a click. init() gives each run a new
 * temporary home, which cleanup() drops.
 */
#include "platform/uilanguage.h"
#include "shell/cheatsheetdialog.h"
#include "support/temphome.h"
#include "ui/labels.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

QStringList captions(QDialog &sheet)
{
    QStringList texts;
    for (QLabel *label : sheet.findChildren<QLabel *>(u"cheatSheetCaption"_qs))
        texts << label->text();
    return texts;
}

QLabel *labelWithText(QDialog &sheet, const QString &text)
{
    // The first exact match wins, and null means no label has the text, which is what lets callers
    // pass the result straight to QVERIFY.
    for (QLabel *label : sheet.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

class TstCheatSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void sections_data();
    void sections();
    void closeAndSize();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TstCheatSheet::sections_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("left to right") << "en" << 2.0;
    // Arabic joins its letters, so spacing them out would break the words; the captions are still
    // expected in English.
    QTest::newRow("right to left") << "ar" << 0.0;
}

void TstCheatSheet::sections()
{
    QFETCH(QString, language);
    setUiLanguageSetting(language);
    CheatSheetDialog sheet(nullptr);
    QCOMPARE(captions(sheet),
             QStringList({u"NAVIGATION"_qs, u"OUTPUT"_qs, u"DETECTION"_qs, u"QUICK SCREEN"_qs,
                          u"FILE"_qs}));
    for (QLabel *caption : sheet.findChildren<QLabel *>(u"cheatSheetCaption"_qs)) {
        // QTEST compares against the "spacing" column of the current row, 2.0 or 0.0.
        QTEST(caption->font().letterSpacing(), "spacing");
        QVERIFY(caption->styleSheet().contains(u"#c8102e"_qs));
    }
    // Everything else is the same in either direction.
    QVERIFY(labelWithText(sheet, QStringLiteral("B  or  .")));
    // Key chips are marked to read in their own order right to left too.
    for (const char *chip : {"→", "←", "Ctrl+Shift+,", "F5", "Ctrl+?"})
        QVERIFY2(labelWithText(sheet, shortcutLabel(QString::fromUtf8(chip))), chip);
    QVERIFY(labelWithText(sheet, u"Hold detection (still listening; the screens are yours)"_qs));
}

void TstCheatSheet::closeAndSize()
{
    CheatSheetDialog sheet(nullptr);
    QCOMPARE(sheet.windowTitle(), u"Keyboard Shortcuts"_qs);
    // It opens tall enough for every row, even on a small screen.
    sheet.show();
    QVERIFY(sheet.height() >= sheet.sizeHint().height());
    QCOMPARE(sheet.minimumSize(), QSize(460, 480));
    sheet.resize(100, 100);
    // The request for 100 by 100 is held at the minimum of 460 by 480.
    QCOMPARE(sheet.size(), QSize(460, 480));
    QSignalSpy accepted(&sheet, &QDialog::accepted);
    sheet.findChild<QToolButton *>()->click();
    QCOMPARE(accepted.count(), 1);
}

QTEST_MAIN(TstCheatSheet)
#include "tst_cheatsheet.moc"
