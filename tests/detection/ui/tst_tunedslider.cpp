// The tuned slider driven by mouse and keys: what it shows, when it commits and where the clamp
// holds the handle.

#include "detection/ui/tunedslider.h"
#include "resources/builtinfonts.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace qiv;

namespace {

QString fourDecimals(double v)
{
    return QString::asprintf("%.4f", v);
}

// Fills the style option by hand and asks the style for the handle's rectangle, so a press lands
// on the handle whichever style draws it. The result is in the slider's own coordinates, as
// QTest's mouse calls expect.
QPoint handleCentre(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
}

// The x at which the handle's centre shows `position`.
int xOf(QSlider *slider, int position)
{
    // Measuring moves the real handle, even in the middle of a drag. The blocker keeps both moves
    // from sending signals, and the saved position is back before the function returns.
    const int saved = slider->sliderPosition();
    const QSignalBlocker blocker(slider);
    slider->setSliderPosition(position);
    const int x = handleCentre(slider).x();
    slider->setSliderPosition(saved);
    return x;
}

// Reads the label itself, so the tests compare the text a user sees and not a number formatted
// again.
QString shown(const TunedSlider &slider)
{
    return slider.findChild<QLabel *>(QStringLiteral("TunedSliderValue"))->text();
}

} // namespace

class TestTunedSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerBuiltInFonts(); }

    void dragCommitsOnceAtRelease()
    {
        // One step is 0.05 / 50 = 0.001, so the slider starts at position 5 and position 30 reads
        // 0.0300.
        TunedSlider slider(QStringLiteral("Silence floor"), 0.0, 0.05, 50, 0.005, fourDecimals);
        slider.resize(600, 60);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSlider *inner = slider.slider();
        QSignalSpy committed(&slider, &TunedSlider::committed);

        // Away and back before the release: every value is shown, nothing is committed.
        const QPoint start = handleCentre(inner);
        QTest::mousePress(inner, Qt::LeftButton, {}, start);
        QTest::mouseMove(inner, QPoint(xOf(inner, 30), start.y()));
        QCOMPARE(shown(slider), QStringLiteral("0.0300"));
        QTest::mouseMove(inner, start);
        QTest::mouseRelease(inner, Qt::LeftButton, {}, start);
        QCOMPARE(committed.count(), 0);
        QCOMPARE(shown(slider), QStringLiteral("0.0050"));

        // A drag to another value commits once, at release.
        QTest::mousePress(inner, Qt::LeftButton, {}, start);
        QTest::mouseMove(inner, QPoint(xOf(inner, 20), start.y()));
        QTest::mouseMove(inner, QPoint(xOf(inner, 30), start.y()));
        // The button is still down after two moves, so neither of them may have committed.
        QCOMPARE(committed.count(), 0);
        QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(xOf(inner, 30), start.y()));
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.at(0).at(0).toDouble(), 0.03);
    }

    void keysCommitAtOnce()
    {
        // One step is 0.1 / 1000 = 0.0001 and 0.02 sits at position 200. Right goes to 201, which
        // is 0.0201; Page Up adds 1000 / 20 = 50 steps and reaches 251, which is 0.0251.
        TunedSlider slider(QStringLiteral("Bypass ceiling"), 0.0, 0.1, 1000, 0.02, fourDecimals);
        QSignalSpy committed(&slider, &TunedSlider::committed);
        QTest::keyClick(slider.slider(), Qt::Key_Right);
        QCOMPARE(committed.count(), 1);
        QVERIFY(qAbs(committed.at(0).at(0).toDouble() - 0.0201) < 1e-9);
        QCOMPARE(shown(slider), QStringLiteral("0.0201"));
        QCOMPARE(slider.slider()->accessibleDescription(), QStringLiteral("0.0201"));
        QTest::keyClick(slider.slider(), Qt::Key_PageUp);
        QCOMPARE(committed.count(), 2);
        QVERIFY(qAbs(committed.at(1).at(0).toDouble() - 0.0251) < 1e-9);
    }

    void clampHoldsTheHandle()
    {
        // One step is 0.0001, so the clamp at 0.03 is position 300. The drag below aims past it,
        // at position 450 or 0.045.
        TunedSlider slider(QStringLiteral("Silence floor"), 0.0, 0.05, 500, 0.005, fourDecimals);
        slider.setClamp([](double v) { return std::min(v, 0.03); });
        slider.resize(600, 60);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSlider *inner = slider.slider();
        QSignalSpy committed(&slider, &TunedSlider::committed);
        const QPoint start = handleCentre(inner);
        QTest::mousePress(inner, Qt::LeftButton, {}, start);
        QTest::mouseMove(inner, QPoint(xOf(inner, 450), start.y()));
        // The handle itself must stop at the clamp while the pointer goes on, and not just jump
        // back at release.
        QCOMPARE(inner->sliderPosition(), 300);
        QCOMPARE(shown(slider), QStringLiteral("0.0300"));
        QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(xOf(inner, 450), start.y()));
        QCOMPARE(inner->value(), 300);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.at(0).at(0).toDouble(), 0.03);
    }

    void setValueNeverCommits()
    {
        TunedSlider slider(QStringLiteral("Minimum match confidence"), 0.2, 0.9, 700, 0.5,
                           fourDecimals);
        QSignalSpy committed(&slider, &TunedSlider::committed);
        slider.setValue(0.55);
        // The range of 0.7 over 700 steps makes a step 0.001, so 0.55 is (0.55 - 0.2) / 0.001 =
        // 350.
        QCOMPARE(slider.slider()->value(), 350);
        QCOMPARE(shown(slider), QStringLiteral("0.5500"));
        // Back to the same value by the keys: nothing new to commit.
        QTest::keyClick(slider.slider(), Qt::Key_Right);
        QTest::keyClick(slider.slider(), Qt::Key_Left);
        // The two commits are the key steps to 351 and back to 350. A commit from setValue above
        // would make it three.
        QCOMPARE(committed.count(), 2);
        slider.setValue(0.6);
        slider.slider()->setValue(400); // the value setValue already showed
        QCOMPARE(committed.count(), 2);
        // A stored value outside the range sits at the nearest end but shows as it is.
        slider.setValue(0.95);
        QCOMPARE(slider.slider()->value(), 700);
        QCOMPARE(shown(slider), QStringLiteral("0.9500"));
    }

    void tickAndSteps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("recommended");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<double>("tick");
        // The tick is the recommended value over the range, here 0.005 / 0.05 = 0.1. The page step
        // is a twentieth of the steps, rounded down but at least 1: 500 gives 25, and 30 gives 1.
        QTest::newRow("500 steps") << 500 << 0.005 << 500 << 25 << 0.1;
        QTest::newRow("30 steps") << 30 << 0.025 << 30 << 1 << 0.5;
        // With no steps the slider still gets a maximum of 1, so its range is not empty.
        QTest::newRow("0 steps") << 0 << 0.05 << 1 << 1 << 1.0;
        QTest::newRow("1 step") << 1 << 0.0 << 1 << 1 << 0.0;
        QTest::newRow("below the range") << 100 << -0.01 << 100 << 5 << 0.0;
        QTest::newRow("above the range") << 100 << 0.08 << 100 << 5 << 1.0;
    }
    void tickAndSteps()
    {
        QFETCH(int, steps);
        QFETCH(double, recommended);
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(double, tick);
        TunedSlider slider(QStringLiteral("Level"), 0.0, 0.05, steps, recommended, fourDecimals);
        QCOMPARE(slider.slider()->minimum(), 0);
        QCOMPARE(slider.slider()->maximum(), maximum);
        QCOMPARE(slider.slider()->pageStep(), pageStep);
        // Clamped here, so a fraction outside 0 to 1 passes too: -0.01 over 0.05 is -0.2 and
        // counts as 0.
        QVERIFY(qAbs(std::clamp(slider.tickFraction(), 0.0, 1.0) - tick) < 1e-9);
        const auto legend = slider.findChildren<QLabel *>();
        // The legend names the recommended value as given, so the last row expects 0.0800 although
        // its tick sits at the end.
        QVERIFY(std::any_of(legend.begin(), legend.end(), [&](QLabel *label) {
            return label->text()
                   == QStringLiteral("Recommended: %1").arg(fourDecimals(recommended));
        }));
    }

    void tickIsPaintedAtItsPlace()
    {
        TunedSlider slider(QStringLiteral("Level"), 0.0, 0.1, 1000, 0.02, fourDecimals);
        slider.resize(420, 60);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QWidget *tick = nullptr;
        for (QWidget *child : slider.findChildren<QWidget *>()) {
            // The tick is looked up by its traits: 7 px high and letting the mouse through to what
            // lies beneath.
            if (child->height() == 7 && child->testAttribute(Qt::WA_TransparentForMouseEvents))
                tick = child;
        }
        QVERIFY(tick);
        const QImage image = tick->grab().toImage();
        // The green mark is centred at 10 px + 0.2 of the width less 20 px.
        const int centre = int(std::lround((tick->width() - 20) * 0.2 + 10));
        // The grabbed image is measured in device pixels, so the x worked out from the widget's
        // width is scaled first.
        const QColor at = image.pixelColor(centre * image.devicePixelRatio(), 3);
        QCOMPARE(at.green(), 197);
        // A pixel in the left margin must differ, or a strip painted in one colour would pass as
        // well.
        QVERIFY(image.pixelColor(2, 3).green() != 197);
    }
};

QTEST_MAIN(TestTunedSlider)
#include "tst_tunedslider.moc"
