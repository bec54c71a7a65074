/*
 * Checks the translation overlay from its stored JSON to the painted band. The tests, the dialog
 * and the compositor meet in one settings value: a test seeds or reads it, the dialog's Show and
 * Clear change it and announce that on OverlayBus, and a new compositor picks it up in
 * reloadSettings. Tests that touch the settings construct a TempHome before the first QSettings
 * access or dialog.
 */
#include "editors/translationoverlaydialog.h"
#include "outputs/overlaybus.h"
#include "outputs/overlaycompositor.h"
#include "outputs/translationoverlaysettings.h"
#include "support/temphome.h"
#include "support/widgetpart.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using namespace qiv::test;

namespace {

const QString kKey = QStringLiteral("overlay/translation");

// Matches the visible text exactly and takes the first hit. A miss ends the whole test program
// through qFatal, so callers click the result without a null check.
QPushButton *button(QWidget &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    qFatal("no button %s", qPrintable(text));
}

// Callers pick a group by its place in this list. reading() relies on the position group being at
// index 0.
QList<QButtonGroup *> segments(QWidget &dialog)
{
    return dialog.findChildren<QButtonGroup *>();
}

// The alpha of the compositor's picture near the bottom-left corner, where a bottom band sits.
int bandAlpha()
{
    // A new compositor on each call means the result reflects the settings stored now, not an
    // earlier picture. The image has to be cleared first because a new QImage holds undefined
    // pixels; 0 then means nothing was drawn at that spot.
    OverlayCompositor compositor;
    compositor.resize(1920, 1080);
    compositor.reloadSettings();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    compositor.render(&image);
    return image.pixelColor(5, 1075).alpha();
}

} // namespace

class TestTranslationOverlay : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void reading_data();
    void reading();
    void showStoresTrimmedAndDrawsBand();
    void blankShowAndClearRemove();
    void cancelChangesNothing();
};

void TestTranslationOverlay::roundTrip()
{
    for (int position : {0, 1, 2}) {
        for (int style : {0, 1, 2}) {
            TranslationOverlaySettings value;
            value.text = QStringLiteral("Hola");
            value.languageCode = QStringLiteral("es");
            value.position = position;
            value.style = style;
            QCOMPARE(TranslationOverlaySettings::fromJson(TranslationOverlaySettings::toJson(value)), value);
        }
    }
    // Values outside 0 to 2 must still give valid names: position 9 is written as "bottom" and
    // style -1 as "lowerThird".
    TranslationOverlaySettings odd;
    odd.position = 9;
    odd.style = -1;
    const QJsonObject json = TranslationOverlaySettings::toJson(odd);
    QCOMPARE(json.value(QStringLiteral("position")).toString(), QStringLiteral("bottom"));
    QCOMPARE(json.value(QStringLiteral("style")).toString(), QStringLiteral("lowerThird"));
}

void TestTranslationOverlay::reading_data()
{
    // The first four columns are the JSON and what fromJson makes of it; the last two are what the
    // dialog shows. The position numbers differ: settings use 0 top, 1 bottom, 2 center, while
    // button ids run 0 top, 1 center, 2 bottom. So a stored "center" reads as 2 but checks button
    // 1.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<int>("positionButton");
    QTest::newRow("capital Top is bottom") << R"({"text":"x","position":"Top","style":"translucent"})"
                                           << "en" << 1 << 1 << "English" << 2;
    QTest::newRow("no language") << R"({"text":"x","position":"center","style":"textOnly"})" << "en" << 2
                                 << 2 << "English" << 1;
    // A missing language becomes "en", but an empty one is kept as it is. The combo box still
    // shows English for it.
    QTest::newRow("empty language stays") << R"({"languageCode":"","position":"top"})" << "" << 0 << 0
                                          << "English" << 0;
    QTest::newRow("known language") << R"({"languageCode":"ko","style":7})" << "ko" << 1 << 0 << "Korean"
                                    << 2;
    // QJsonDocument::object() returns an empty object for an array, so each field takes its
    // default.
    QTest::newRow("not an object") << "[1,2]" << "en" << 1 << 0 << "English" << 2;
}

void TestTranslationOverlay::reading()
{
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(int, position);
    QFETCH(int, style);
    QFETCH(QString, comboText);
    QFETCH(int, positionButton);
    const TranslationOverlaySettings value
            = TranslationOverlaySettings::fromJson(QJsonDocument::fromJson(stored.toUtf8()).object());
    QCOMPARE(value.languageCode, language);
    QCOMPARE(value.position, position);
    QCOMPARE(value.style, style);

    TempHome home;
    QSettings().setValue(kKey, stored.toUtf8());
    TranslationOverlayDialog dialog(nullptr);
    QCOMPARE(dialog.findChild<QComboBox *>()->currentText(), comboText);
    QCOMPARE(segments(dialog).at(0)->checkedId(), positionButton);
}

void TestTranslationOverlay::showStoresTrimmedAndDrawsBand()
{
    TempHome home;
    QCOMPARE(bandAlpha(), 0);
    TranslationOverlayDialog dialog(nullptr);
    QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Show strips the outer spaces but keeps the tags, and the plain text format makes the preview
    // show them literally.
    part<QPlainTextEdit>(dialog, "translationText")->setPlainText(QStringLiteral("  <b>Hola</b>  "));
    QCOMPARE(part<QLabel>(dialog, "translationPreview")->textFormat(), Qt::PlainText);
    dialog.findChild<QComboBox *>()->setCurrentIndex(1);
    button(dialog, QStringLiteral("Show"))->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(accepted.size(), 1);
    const QJsonObject stored = QJsonDocument::fromJson(QSettings().value(kKey).toByteArray()).object();
    QCOMPARE(stored.value(QStringLiteral("text")).toString(), QStringLiteral("<b>Hola</b>"));
    QCOMPARE(stored.value(QStringLiteral("languageCode")).toString(), QStringLiteral("es"));
    QCOMPARE(stored.value(QStringLiteral("position")).toString(), QStringLiteral("bottom"));
    QCOMPARE(stored.value(QStringLiteral("style")).toString(), QStringLiteral("lowerThird"));
    QVERIFY(bandAlpha() > 200);
}

void TestTranslationOverlay::blankShowAndClearRemove()
{
    TempHome home;
    // No position is stored, so the band falls to the bottom, where bandAlpha() samples.
    QSettings().setValue(kKey, QByteArray(R"({"text":"Hola"})"));
    QVERIFY(bandAlpha() > 0);
    {
        TranslationOverlayDialog dialog(nullptr);
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        part<QPlainTextEdit>(dialog, "translationText")->setPlainText(QStringLiteral("   "));
        button(dialog, QStringLiteral("Show"))->click();
        // Showing only spaces counts as removal: the key disappears instead of holding a blank
        // text, and the change is still announced once.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!QSettings().contains(kKey));
        QCOMPARE(bandAlpha(), 0);
    }
    // Seeded again because the blank Show above removed the key, which would leave Clear nothing
    // to remove.
    QSettings().setValue(kKey, QByteArray(R"({"text":"Hola"})"));
    TranslationOverlayDialog dialog(nullptr);
    QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
    button(dialog, QStringLiteral("Clear"))->click();
    QCOMPARE(changed.size(), 1);
    QVERIFY(!QSettings().contains(kKey));
}

void TestTranslationOverlay::cancelChangesNothing()
{
    TempHome home;
    const QByteArray before(R"({"text":"Hola","position":"top"})");
    QSettings().setValue(kKey, before);
    TranslationOverlayDialog dialog(nullptr);
    QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
    part<QPlainTextEdit>(dialog, "translationText")->setPlainText(QStringLiteral("other"));
    button(dialog, QStringLiteral("Cancel"))->click();
    QCOMPARE(changed.size(), 0);
    // Comparing raw bytes also catches a rewrite that means the same but adds defaults, such as a
    // style.
    QCOMPARE(QSettings().value(kKey).toByteArray(), before);
}

// The dialog is a widget, so the test needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestTranslationOverlay)
#include "tst_translationoverlay.moc"
