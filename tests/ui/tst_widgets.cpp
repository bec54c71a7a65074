/*
 * Checks the small widgets and helpers the interface is built from: the switch, the column pill,
 * shortened texts, a row that drops children when narrow, the stored column count and the
 * monospaced font. Each test builds its own widgets and compares sizes, pixels, texts or signals
 * with worked-out numbers. initTestCase() must run first, because the expected texts rest on the
 * English plurals and locale it sets. Two tests touch state shared by the process: gridColumns()
 * writes the settings, and monoFontFollowsDirection() changes the interface language and sets it
 * back to empty.
 */
#include "resources/builtinfonts.h"
#include "platform/uilanguage.h"
#include "support/englishplurals.h"
#include "support/temphome.h"
#include "ui/columncountpill.h"
#include "ui/elidelabel.h"
#include "ui/fitrow.h"
#include "ui/fonts.h"
#include "ui/gridcolumns.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace qiv;

namespace {

// A child with a fixed size hint, as the pills of a status row have.
class Block : public QWidget
{
public:
    // The Fixed policy with equal hints makes every block exactly 100 wide in the layout, which
    // the sums in fitRowHidesFirstRegisteredFirst() count on.
    explicit Block(QWidget *parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {100, 20}; }
    QSize minimumSizeHint() const override { return {100, 20}; }
};

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void switchSizeAndToggle();
    void switchPainting_data();
    void switchPainting();
    void pillSteps();
    void pillClampsWithoutSignal();
    void pillSingular();
    void elideLabel();
    void elideToWidthKeepsTheWholeText();
    void fitRowHidesFirstRegisteredFirst();
    void gridColumns();
    void monoFontFollowsDirection_data();
    void monoFontFollowsDirection();

private:
    // Built with the test object, so it is in place before initTestCase() and lasts until the
    // final test is over.
    test::TempHome m_home;
};

void TestWidgets::initTestCase()
{
    // Turns a count into "1 col" or "5 cols"; without it the accessible names of the pill would
    // not match.
    qiv::test::useEnglishPlurals();
    registerBuiltInFonts();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestWidgets::switchSizeAndToggle()
{
    QivSwitch bare;
    QCOMPARE(bare.sizeHint(), QSize(28, 16));
    QCOMPARE(bare.minimumSizeHint(), QSize(28, 16));

    QivSwitch labelled(QStringLiteral("&Follow the room"));
    const QSize text = labelled.fontMetrics().size(Qt::TextShowMnemonic, labelled.text());
    // The 36 beside the text hold the track of 28 and 8 more. The track's height of 16 is the
    // least height, whatever the font. The text is measured with TextShowMnemonic so that the &
    // adds no width.
    QCOMPARE(labelled.sizeHint(), QSize(text.width() + 36, std::max(text.height(), 16)));

    // A click on the text, far from the track, still toggles it.
    labelled.resize(labelled.sizeHint());
    QSignalSpy toggled(&labelled, &QCheckBox::toggled);
    QTest::mouseClick(&labelled, Qt::LeftButton, {},
                      QPoint(labelled.width() - 3, labelled.height() / 2));
    QVERIFY(labelled.isChecked());
    QCOMPARE(toggled.size(), 1);
}

// knobX is the knob's left edge. With a knob 12 wide and a margin of 2, it sits at 2 when off and
// at 28 - 2 - 12 = 14 when on.
void TestWidgets::switchPainting_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("height");
    QTest::addColumn<QColor>("track");
    QTest::addColumn<int>("knobX");
    QTest::addColumn<int>("knobAlpha");
    QTest::newRow("on") << true << true << 16 << QColor(0xC8, 0x10, 0x2E) << 14 << 255;
    QTest::newRow("off") << false << true << 16 << QColor(0x2B, 0x2B, 0x2B) << 2 << 255;
    QTest::newRow("disabled on") << true << false << 16 << QColor(0xC8, 0x10, 0x2E, 90) << 14
                                 << 140;
    // More height than the track needs moves the track down but does not stretch it.
    QTest::newRow("height 21") << true << true << 21 << QColor(0xC8, 0x10, 0x2E) << 14 << 255;
}

void TestWidgets::switchPainting()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(int, height);
    QFETCH(QColor, track);
    QFETCH(int, knobX);
    QFETCH(int, knobAlpha);

    QivSwitch toggle;
    toggle.setChecked(checked);
    toggle.setEnabled(enabled);
    toggle.resize(28, height);
    QImage image(28, height, QImage::Format_ARGB32);
    // Starts from full transparency, so that each alpha read later is what the widget itself
    // painted.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window's background out of the image;
    // with it, the pixels around the track would not be transparent.
    toggle.render(&image, {}, {}, QWidget::DrawChildren);

    // Rounds down: height 21 gives 2 rows above the track, height 16 gives none and the last check
    // is skipped.
    const int top = (height - 16) / 2;
    // Track colour away from the knob; knob colour at its centre.
    const int trackX = checked ? 6 : 22;
    // The knob covers x 14 to 25 when on and 2 to 13 when off, so 6 and 22 hit bare track. top + 8
    // is the middle row.
    const QColor trackPixel = image.pixelColor(trackX, top + 8);
    QCOMPARE(trackPixel.alpha(), track.alpha());
    // Colours may be off by 2 because painting at alpha 90 rounds them; the alpha itself must be
    // exact.
    QVERIFY2(qAbs(trackPixel.red() - track.red()) <= 2
                     && qAbs(trackPixel.green() - track.green()) <= 2
                     && qAbs(trackPixel.blue() - track.blue()) <= 2,
             qPrintable(trackPixel.name(QColor::HexArgb)));
    const QColor knob = image.pixelColor(knobX + 6, top + 8);
    if (enabled) {
        // rgb() drops the alpha, so the colour and the alpha are compared one after the other.
        QCOMPARE(knob.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(knob.alpha(), knobAlpha);
    } else {
        // White at alpha 140 over the track at alpha 90.
        const int expected = knobAlpha + track.alpha() * (255 - knobAlpha) / 255;
        // For the disabled row: 140 + 90 * 115 / 255 = 180, with 2 allowed for rounding in the
        // painting.
        QVERIFY2(qAbs(knob.alpha() - expected) <= 2, qPrintable(QString::number(knob.alpha())));
        // The track's green is only 0x10. White at 140 over it comes to about 201, above 0xC0
        // (192), so a knob lost in the track would fail here.
        QVERIFY(knob.green() > 0xC0);
    }
    // Above the track the widget is see-through.
    if (top > 0)
        QCOMPARE(image.pixelColor(14, top - 1).alpha(), 0);
}

void TestWidgets::pillSteps()
{
    // The pill starts at its minimum, so the minus button is disabled from the beginning.
    ColumnCountPill pill(2, 8);
    QCOMPARE(pill.objectName(), QStringLiteral("ColumnCountPill"));
    QCOMPARE(pill.value(), 2);
    const auto buttons = pill.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    // The tooltip tells which button is which, so the order in which the pill creates them does
    // not matter.
    QToolButton *minus = buttons.at(0)->toolTip() == QLatin1String("Fewer columns") ? buttons.at(0)
                                                                                    : buttons.at(1);
    QToolButton *plus = minus == buttons.at(0) ? buttons.at(1) : buttons.at(0);
    QCOMPARE(plus->toolTip(), QStringLiteral("More columns"));
    QVERIFY(!minus->isEnabled());
    QVERIFY(plus->isEnabled());

    QSignalSpy changed(&pill, &ColumnCountPill::valueChanged);
    // Each click is one step and one signal: 2 to 5 in three.
    for (int i = 0; i < 3; ++i)
        plus->click();
    QCOMPARE(pill.value(), 5);
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.last().at(0).toInt(), 5);
    QVERIFY(minus->isEnabled());
    QCOMPARE(pill.accessibleName(), QStringLiteral("Grid columns: 5 cols"));

    // Only three of the five clicks count, 5 to 8. The button is disabled at the maximum and
    // click() does nothing on a disabled button, so the signals end at 6 and not at 8.
    for (int i = 0; i < 5; ++i)
        plus->click();
    QCOMPARE(pill.value(), 8);
    QCOMPARE(changed.size(), 6);
    QVERIFY(!plus->isEnabled());
    QCOMPARE(pill.height(), 20);
}

void TestWidgets::pillClampsWithoutSignal()
{
    ColumnCountPill pill(2, 8);
    QSignalSpy changed(&pill, &ColumnCountPill::valueChanged);
    // Values set by the program are limited to 2..8 and stay silent even when they change the
    // pill; valueChanged is for steps made with the buttons.
    pill.setValue(12);
    QCOMPARE(pill.value(), 8);
    QVERIFY(pill.findChild<QLabel *>(QString(), Qt::FindChildrenRecursively));
    QCOMPARE(pill.accessibleName(), QStringLiteral("Grid columns: 8 cols"));
    pill.setValue(-3);
    QCOMPARE(pill.value(), 2);
    QCOMPARE(changed.size(), 0);

    // A maximum below the minimum is raised to it, leaving 5 as the only value.
    ColumnCountPill inverted(5, 3);
    QCOMPARE(inverted.maximum(), 5);
    QCOMPARE(inverted.value(), 5);
}

void TestWidgets::pillSingular()
{
    ColumnCountPill pill(1, 6);
    QCOMPARE(pill.accessibleName(), QStringLiteral("Grid columns: 1 col"));
    // The singular must go away on setValue() too, not only when the pill is built.
    pill.setValue(2);
    QCOMPARE(pill.accessibleName(), QStringLiteral("Grid columns: 2 cols"));
}

void TestWidgets::elideLabel()
{
    // A title from an import that looks like markup must stay literal in the tooltip.
    const QString text = QStringLiteral("Great Is Thy <b>Faithfulness</b> (Hymn 140)");
    ElideLabel label(text);
    QCOMPARE(label.fullText(), text);
    label.show();
    // 20 more than the text needs, so nothing is shortened and no tooltip is due.
    label.resize(label.sizeHint().width() + 20, 20);
    QCOMPARE(label.text(), text);
    QVERIFY(label.toolTip().isEmpty());

    label.resize(60, 20);
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QVERIFY(label.text().size() < text.size());
    QCOMPARE(label.toolTip(), plainTextToolTip(text));
    // The angle brackets arrive escaped, so the tooltip shows them as typed instead of making the
    // word bold.
    QVERIFY(label.toolTip().contains(QLatin1String("&lt;b&gt;")));

    // The size hint must still be that of the whole text while a shortened one is shown. If it
    // followed the shown text, a layout would never give the label its room back.
    label.resize(label.sizeHint().width(), 20);
    QCOMPARE(label.text(), text);
    QVERIFY(label.toolTip().isEmpty());
    // The label can shrink down to one wide letter and the ellipsis.
    QCOMPARE(label.minimumSizeHint().width(),
             label.fontMetrics().horizontalAdvance(QStringLiteral("W…")));
}

// A tab or caption of fixed room: shortened with its whole text as tooltip, whole again when
// it has the room, and a text set later is the one shortened.
void TestWidgets::elideToWidthKeepsTheWholeText()
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *tab = new QToolButton;
    tab->setText(QStringLiteral("ABLAUFPLANUNG"));
    tab->setToolTip(QString());
    // The button keeps its normal size here; only the caption, fixed at 40, is too narrow from the
    // start.
    elideToWidth(tab);
    auto *caption = new QLabel(QStringLiteral("Großbuchstaben"));
    caption->setFixedWidth(40);
    elideToWidth(caption);
    row->addWidget(tab);
    row->addWidget(caption);
    row->addStretch(1);
    window.resize(400, 60);
    window.show();
    // The layout hands out the widths when the window appears, so the texts are read only after
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(tab->text(), QStringLiteral("ABLAUFPLANUNG"));
    QVERIFY(tab->toolTip().isEmpty());
    QVERIFY(caption->text().endsWith(QChar(0x2026)));
    QCOMPARE(caption->toolTip(), plainTextToolTip(QStringLiteral("Großbuchstaben")));

    // A narrow window squeezes the tab; a wide one gives it its whole text back.
    tab->setFixedWidth(40);
    // The new width reaches the button through the event loop, hence the waiting checks from here
    // on.
    QTRY_VERIFY(tab->text().endsWith(QChar(0x2026)));
    QCOMPARE(tab->toolTip(), plainTextToolTip(QStringLiteral("ABLAUFPLANUNG")));
    // setFixedWidth() set both limits, so both have to be lifted before the layout can widen the
    // tab.
    tab->setMinimumWidth(0);
    tab->setMaximumWidth(QWIDGETSIZE_MAX);
    window.resize(420, 60);
    QTRY_COMPARE(tab->text(), QStringLiteral("ABLAUFPLANUNG"));
    QTRY_VERIFY(tab->toolTip().isEmpty());

    // A neighbour in the row (a pill) squeezes the tab and then goes away: the room is back,
    // and so is the whole text, with no change of the window's size.
    auto *pill = new QLabel(QStringLiteral("STREAM 00:10:09"));
    // In a window of 440 the pill's 330 and the caption's 40 leave the tab at most 70, less
    // margins and spacing, which is too little for its text.
    pill->setFixedWidth(330);
    row->insertWidget(1, pill);
    // An explicit minimum replaces the size hint as the least width the layout must give; without
    // it the row would not squeeze the tab.
    tab->setMinimumWidth(40);
    // Fixed, so that hiding the pill cannot resize the window: the room must come back from the
    // layout alone.
    window.setFixedWidth(440);
    QTRY_VERIFY(tab->text().endsWith(QChar(0x2026)));
    pill->hide();
    QTRY_COMPARE(tab->text(), QStringLiteral("ABLAUFPLANUNG"));
    QTRY_VERIFY(tab->toolTip().isEmpty());
    window.setMinimumWidth(0);
    window.setMaximumWidth(QWIDGETSIZE_MAX);

    caption->setText(QStringLiteral("Zeilenabstand"));
    caption->update();
    // The caption's width did not change with its text, so the new text must be noticed without a
    // resize.
    QTRY_COMPARE(caption->toolTip(), plainTextToolTip(QStringLiteral("Zeilenabstand")));
    QVERIFY(caption->text().startsWith(QStringLiteral("Ze")));
    // Wide enough for the new text. What comes back must be that one and not the text the caption
    // had when elideToWidth() was called.
    caption->setFixedWidth(300);
    QTRY_COMPARE(caption->text(), QStringLiteral("Zeilenabstand"));
}

void TestWidgets::fitRowHidesFirstRegisteredFirst()
{
    // With margins of 4 + 4 and a spacing of 6, n visible blocks need 8 + 100 n + 6 (n - 1). Every
    // width in this test comes from that sum.
    FitRow row;
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    QList<QWidget *> children;
    for (int i = 0; i < 4; ++i) {
        auto *child = new Block(&row);
        layout->addWidget(child);
        children << child;
    }
    // The first three are optional; the last always stays.
    for (int i = 0; i < 3; ++i)
        row.addHideable(children.at(i));
    // The argument is how many of the hideable children are taken away: none gives 426, two give
    // 214 for the two blocks left.
    QCOMPARE(row.widthNeeded(0), 8 + 400 + 3 * 6);
    QCOMPARE(row.widthNeeded(2), 8 + 200 + 6);
    // The smallest width counts only the block that can never be hidden, 108.
    QCOMPARE(row.minimumSizeHint().width(), 8 + 100);
    // isVisible() is true only inside a shown parent.
    row.show();

    row.resize(8 + 400 + 18, 30);
    QVERIFY(std::all_of(children.begin(), children.end(),
                        [](QWidget *w) { return w->isVisible(); }));
    // 320 is exactly right for three blocks, so a single one goes, the first registered.
    row.resize(8 + 300 + 12, 30);
    QVERIFY(children.at(0)->isHidden());
    QVERIFY(children.at(1)->isVisible() && children.at(2)->isVisible());
    // Narrower even than the 108 of the last block, which stays all the same.
    row.resize(50, 30);
    QVERIFY(children.at(0)->isHidden() && children.at(1)->isHidden() && children.at(2)->isHidden());
    QVERIFY(children.at(3)->isVisible());

    // Widening brings them back, the last hidden first.
    row.resize(8 + 200 + 6, 30);
    QVERIFY(children.at(0)->isHidden() && children.at(1)->isHidden());
    QVERIFY(children.at(2)->isVisible());
    row.resize(1000, 30);
    QVERIFY(children.at(0)->isVisible() && children.at(1)->isVisible());
}

void TestWidgets::gridColumns()
{
    // Removes the key so that the default of 3 is read, and so that the first write below finds
    // nothing stored.
    QSettings().remove(QStringLiteral("stage/columns"));
    QCOMPARE(GridColumns::songColumns(), 3);
    QSignalSpy changed(GridColumns::instance(), &GridColumns::songColumnsChanged);

    GridColumns::setSongColumns(3); // missing key: written although it is the default
    QCOMPARE(changed.size(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("stage/columns")).toInt(), 3);
    GridColumns::setSongColumns(3);
    QCOMPARE(changed.size(), 1);

    // Below the range: 1 is raised to 2, and the signal carries the limited value, not the one
    // asked for.
    GridColumns::setSongColumns(1);
    QCOMPARE(GridColumns::songColumns(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 2);
    GridColumns::setSongColumns(20);
    QCOMPARE(QSettings().value(QStringLiteral("stage/columns")).toInt(), 8);

    // A hand-edited value out of range or not a number is limited on reading.
    QSettings().setValue(QStringLiteral("stage/columns"), QStringLiteral("12"));
    QCOMPARE(GridColumns::songColumns(), 8);
    // toInt() would read "many" as 0, which the limits would turn into 2. The expected 3 shows
    // that a value that is no number counts as missing.
    QSettings().setValue(QStringLiteral("stage/columns"), QStringLiteral("many"));
    QCOMPARE(GridColumns::songColumns(), 3);
}

// An empty setting follows the system's language; a setting of its own wins over the system in
// both directions.
void TestWidgets::monoFontFollowsDirection_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("empty, Persian system")
            << "" << QLocale(QLocale::Persian, QLocale::Iran) << true;
    QTest::newRow("empty, Urdu system") << "" << QLocale(QLocale::Urdu, QLocale::Pakistan) << true;
    QTest::newRow("empty, German system")
            << "" << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("ar setting") << "ar" << QLocale(QLocale::German, QLocale::Germany) << true;
    QTest::newRow("de setting on Arabic system")
            << "de" << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
}

void TestWidgets::monoFontFollowsDirection()
{
    QFETCH(QString, setting);
    QFETCH(QLocale, system);
    QFETCH(bool, rightToLeft);
    QCOMPARE(isRightToLeftUiLanguage(setting, system), rightToLeft);
    // An empty setting would make the rest depend on the language of the machine running the test,
    // as no system locale is passed below.
    if (setting.isEmpty())
        return;
    setUiLanguageSetting(setting);
    QCOMPARE(isRightToLeftUiLanguage(), rightToLeft);
    const QFont font = monoFont(9, 1);
    QCOMPARE(font.pixelSize(), 9);
    if (rightToLeft) {
        QCOMPARE(font.family(), QStringLiteral("Geist"));
        // Extra letter spacing would tear apart the joined letters of Arabic script, so the
        // spacing asked for is dropped along with the monospaced family.
        QCOMPARE(font.letterSpacing(), 0.0);
        QCOMPARE(font.styleHint(), QFont::SansSerif);
    } else {
        QCOMPARE(font.family(), QStringLiteral("Geist Mono"));
        // The type matters as much as the number: 1.0 is a distance here, while as
        // PercentageSpacing it would be one percent.
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(font.letterSpacing(), 1.0);
        QCOMPARE(font.styleHint(), QFont::Monospace);
    }
    QCOMPARE(uiFont(12).family(), QStringLiteral("Geist"));
    // The setting holds for the whole process and must not reach the next row or test.
    setUiLanguageSetting(QString());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
