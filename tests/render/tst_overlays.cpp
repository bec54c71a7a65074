/*
 * Draws the countdown timer and the quick message screen into in-memory images and checks the
 * pixels, next to plain value checks of the countdown text, the seconds left and the stored timer
 * style. Two helpers make a fresh image per call, and the tests measure it by ink bounds, single
 * pixels or counts of similar colours. Times are taken relative to one fixed instant, so results
 * do not depend on the clock. The style tests pass their values through QSettings, and the
 * built-in fonts are registered before any text is measured.
 */
#include "rendertest.h"
#include "support/temphome.h"

#include "render/overlaypainters.h"
#include "render/timeroverlaystyle.h"
#include "resources/builtinfonts.h"

#include <QPainter>
#include <QSettings>
#include <QtTest>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

const QDateTime now = QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC);

// The offset is cut to whole milliseconds, so 2.5 seconds puts the deadline 2500 ms after `now`.
// With validDeadline false the deadline is a null QDateTime and secondsLeft has no effect.
QImage countdown(QSize size, double secondsLeft, const QString &label = {},
                 const TimerOverlayStyle &style = {}, bool validDeadline = true)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Format_ARGB32_Premultiplied images start uninitialised, so without this fill the
    // measurements would pick up random pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QDateTime deadline
            = validDeadline ? now.addMSecs(qint64(secondsLeft * 1000)) : QDateTime();
    paintCountdownTimer(painter, image.rect(), true, deadline, label, now, style);
    return image;
}

QImage quick(QSize size, const QString &message)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Opaque white gives the dimming a known result, which the tests use as the background colour
    // when they look for the panel.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintQuickScreen(painter, image.rect(), message);
    return image;
}

// Pixels near `color` (opaque text drawn over the box).
int pixelsLike(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = test::pixel(image, x, y);
            // Each channel may differ by at most 11, so a wanted red of 245 accepts 234 and up.
            // Blended glyph edges mostly fall outside this, which is why callers ask for a minimum
            // count and not an exact one.
            if (c.alpha() > 240 && std::abs(c.red() - color.red()) < 12
                && std::abs(c.green() - color.green()) < 12
                && std::abs(c.blue() - color.blue()) < 12)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestOverlays : public QObject
{
    Q_OBJECT

private:
    // As a member it exists before the first test slot and until after the last, the whole span in
    // which the style tests write settings.
    test::TempHome m_home;

private Q_SLOTS:
    // Qt Test runs this once before the other slots and skips them if it fails, so no size is
    // measured with a substitute font.
    void initTestCase() { QVERIFY(registerBuiltInFonts().contains(u"Geist Mono"_s)); }

    // Seconds are rounded up to whole ones: 9.2 shows as 00:10 and 61.5 as 01:02.
    void format_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("9.2") << 9.2 << u"00:10"_s;
        QTest::newRow("10") << 10.0 << u"00:10"_s;
        // Rounding has to come before the split into minutes and seconds, or this would read
        // 00:60.
        QTest::newRow("just under a minute") << 59.9999999999 << u"01:00"_s;
        // Minutes are not folded into hours: 7500 / 60 is 125.
        QTest::newRow("125 minutes") << 7500.0 << u"125:00"_s;
        QTest::newRow("negative") << -4.0 << u"00:00"_s;
        QTest::newRow("zero") << 0.0 << u"00:00"_s;
        QTest::newRow("61.5") << 61.5 << u"01:02"_s;
    }
    void format()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatCountdown(seconds), text);
    }

    // A missing deadline and a passed one both give exactly zero, never a negative number, while
    // fractions of a second survive: 2500 ms is 2.5.
    void secondsLeft()
    {
        QCOMPARE(countdownSecondsLeft(QDateTime(), now), 0.0);
        QCOMPARE(countdownSecondsLeft(now.addMSecs(-500), now), 0.0);
        QCOMPARE(countdownSecondsLeft(now.addMSecs(2500), now), 2.5);
    }

    void styleLoad_data()
    {
        QTest::addColumn<QVariant>("scale");
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<double>("fontScale");
        QTest::addColumn<QString>("timeUpMessage");
        QTest::addColumn<QColor>("timeUpColor");
        // An invalid QVariant marks a key that styleLoad() leaves unset, which is different from a
        // key stored with an empty value.
        const QVariant none;
        // Expected when a stored colour is present but cannot be used, whereas an absent or blank
        // one gives the red default.
        const QColor amber(245, 158, 11);
        QTest::newRow("defaults") << none << none << none << 1.0 << u"TIME UP"_s
                                  << QColor(0xE5, 0x48, 0x4D);
        // A number stored as text is still read, then limited to the upper bound of 3.
        QTest::newRow("scale above") << QVariant(u"5"_s) << none << none << 3.0 << u"TIME UP"_s
                                     << QColor(0xE5, 0x48, 0x4D);
        QTest::newRow("scale below")
                << QVariant(0.2) << none << none << 0.6 << u"TIME UP"_s << QColor(0xE5, 0x48, 0x4D);
        // Unreadable text ends at the lower bound 0.6, not at the default 1.0 that an absent key
        // gives.
        QTest::newRow("scale not a number") << QVariant(u"big"_s) << none << none << 0.6
                                            << u"TIME UP"_s << QColor(0xE5, 0x48, 0x4D);
        // QVariant(QString()) is valid, so the key is written, and the empty message must not be
        // replaced by the default.
        QTest::newRow("empty message kept") << none << QVariant(QString()) << none << 1.0
                                            << QString() << QColor(0xE5, 0x48, 0x4D);
        // Surrounding spaces are trimmed and the leading # is optional.
        QTest::newRow("colour without sign, spaced") << none << none << QVariant(u"  00ff00 "_s)
                                                     << 1.0 << u"TIME UP"_s << QColor(0, 255, 0);
        QTest::newRow("three digits")
                << none << none << QVariant(u"#f00"_s) << 1.0 << u"TIME UP"_s << QColor(255, 0, 0);
        QTest::newRow("colour name")
                << none << none << QVariant(u"red"_s) << 1.0 << u"TIME UP"_s << amber;
        // Only three and six digit forms are accepted in these rows; eight digits, as with an
        // alpha part, fall back to amber.
        QTest::newRow("eight digits")
                << none << none << QVariant(u"#ff0000ff"_s) << 1.0 << u"TIME UP"_s << amber;
        QTest::newRow("blank colour gives the default") << none << none << QVariant(u"  "_s) << 1.0
                                                        << u"TIME UP"_s << QColor(0xE5, 0x48, 0x4D);
    }
    void styleLoad()
    {
        QFETCH(QVariant, scale);
        QFETCH(QVariant, message);
        QFETCH(QVariant, color);
        QFETCH(double, fontScale);
        QFETCH(QString, timeUpMessage);
        QFETCH(QColor, timeUpColor);
        QSettings settings;
        // Removes the whole group, so values from an earlier row or from styleSave() cannot leak
        // into this one.
        settings.remove(u"timer"_s);
        if (scale.isValid())
            settings.setValue(u"timer/fontScale"_s, scale);
        if (message.isValid())
            settings.setValue(u"timer/timeUpMessage"_s, message);
        if (color.isValid())
            settings.setValue(u"timer/timeUpColor"_s, color);
        // Writes the pending changes out before load() reads them.
        settings.sync();
        const TimerOverlayStyle style = TimerOverlayStyle::load();
        QCOMPARE(style.fontScale, fontScale);
        QCOMPARE(style.timeUpMessage, timeUpMessage);
        QCOMPARE(style.timeUpColor(), timeUpColor);
    }

    void styleSave()
    {
        TimerOverlayStyle style;
        // Above the upper bound on purpose: after the round trip it must come back as 3. The test
        // does not tell whether save() or load() applies the limit.
        style.fontScale = 9;
        style.timeUpMessage = u"Stop"_s;
        style.timeUpColorName = u"#123456"_s;
        style.save();
        const TimerOverlayStyle back = TimerOverlayStyle::load();
        QCOMPARE(back.fontScale, 3.0);
        QCOMPARE(back.timeUpMessage, u"Stop"_s);
        QCOMPARE(back.timeUpColor(), QColor(0x12, 0x34, 0x56));
    }

    // The amber warning starts strictly below ten seconds, so 10.0 itself is still white.
    void countdownColours_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<QColor>("color");
        QTest::newRow("under ten seconds") << 9.2 << QColor(245, 158, 11);
        QTest::newRow("ten seconds") << 10.0 << QColor(Qt::white);
        QTest::newRow("time up") << 0.0 << QColor(0xE5, 0x48, 0x4D);
    }
    void countdownColours()
    {
        QFETCH(double, left);
        QFETCH(QColor, color);
        const QImage image = countdown({1920, 1080}, left);
        QVERIFY2(pixelsLike(image, color) > 300,
                 qPrintable(QString::number(pixelsLike(image, color))));
        const QRect box = test::inkBounds(image);
        // QRect::right() and bottom() name the last pixel inside, hence the extra 1: a 40 pixel
        // margin puts the last column at 1879 and the last row at 1039.
        QCOMPARE(box.right(), 1920 - 40 - 1);
        QCOMPARE(box.bottom(), 1080 - 40 - 1);
    }

    void timeUpMessageAddsALine()
    {
        // Five seconds left shows the time alone, so this height is the baseline for a box with
        // one line.
        const int plain = test::inkBounds(countdown({1920, 1080}, 5)).height();
        const int up = test::inkBounds(countdown({1920, 1080}, 0)).height();
        QVERIFY(up > plain + 20);
        // An invalid deadline is time up too.
        QCOMPARE(test::inkBounds(countdown({1920, 1080}, 5, {}, {}, false)).height(), up);
        TimerOverlayStyle quiet;
        // A message of spaces counts as none, so even at zero the box stays as high as a running
        // one.
        quiet.timeUpMessage = u"   "_s;
        QCOMPARE(test::inkBounds(countdown({1920, 1080}, 0, {}, quiet)).height(), plain);
        const int labelled = test::inkBounds(countdown({1920, 1080}, 5, u"sermon"_s)).height();
        QVERIFY(labelled > plain + 10);
    }

    // Sizes follow the picture height relative to 1080, so 540 gives a factor of 0.5.
    void countdownScales_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::newRow("540") << QSize(960, 540) << 0.5;
        QTest::newRow("2160") << QSize(3840, 2160) << 2.0;
    }
    void countdownScales()
    {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        const QRect base = test::inkBounds(countdown({1920, 1080}, 75, u"Talk"_s));
        const QRect scaled = test::inkBounds(countdown(size, 75, u"Talk"_s));
        // Font metrics and edges round differently at each size, so the tolerance grows with the
        // factor: 3.5 pixels at 0.5 and 8 at 2.
        QVERIFY2(std::abs(scaled.width() - base.width() * factor) <= 3 * factor + 2,
                 qPrintable(u"%1 vs %2"_s.arg(scaled.width()).arg(base.width())));
        QVERIFY(std::abs(scaled.height() - base.height() * factor) <= 3 * factor + 2);
        // The margin scales too: at 960 wide it is 20 pixels and the last column is 939.
        QCOMPARE(scaled.right(), size.width() - int(40 * factor) - 1);
        TimerOverlayStyle big;
        big.fontScale = 2;
        // Asks for 1.8 times the width and not a full 2, to leave room for rounding.
        QVERIFY(test::inkBounds(countdown(size, 75, {}, big)).width()
                > 1.8 * test::inkBounds(countdown(size, 75)).width());
    }

    void inactiveOrEmptyDrawsNothing()
    {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintCountdownTimer(painter, image.rect(), false, now.addSecs(30), {}, now, {});
        paintCountdownTimer(painter, QRectF(), true, now.addSecs(30), {}, now, {});
        // Ends painting before the pixels are read.
        painter.end();
        QCOMPARE(test::alphaCount(image), 0);
        // A message with only blanks and line breaks must not even dim the picture, so no pixel
        // may differ from the white fill.
        QCOMPARE(test::inkBounds(quick({400, 300}, u"  \n \n"_s), Qt::white, 0), QRect());
    }

    void quickScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("540") << QSize(960, 540);
        QTest::newRow("1080") << QSize(1920, 1080);
        QTest::newRow("2160") << QSize(3840, 2160);
    }
    void quickScreen()
    {
        QFETCH(QSize, size);
        const double s = size.height() / 1080.0;
        // Black at alpha 102 leaves 153/255 of the white, which gives the 153 expected below.
        const QImage image = quick(size, u"Please silence your phones"_s);
        // The dimmed picture: white under black at alpha 102.
        QCOMPARE(test::pixel(image, 2, 2), QColor(153, 153, 153));
        // The panel is centred; under it black at 166 over the dimmed white.
        const QRect panel = test::inkBounds(image, QColor(153, 153, 153), 4);
        QVERIFY(std::abs(panel.center().x() - size.width() / 2) <= 1);
        QVERIFY(std::abs(panel.center().y() - size.height() / 2) <= 1);
        // Black at 166 leaves 89/255 of 153, about 53, within the accepted 51 to 53.
        QVERIFY(std::abs(test::pixel(image, panel.left() + 2, panel.top() + 2).red() - 52) <= 1);
        int red = 0; // the badge over the panel
        for (int y = panel.top(); y < panel.top() + int(90 * s); ++y) {
            for (int x = panel.left(); x <= panel.right(); ++x) {
                const QColor c = test::pixel(image, x, y);
                // White text and the greys have equal channels and are not counted; only clearly
                // red pixels in the top strip are.
                red += c.red() > c.green() + 60 ? 1 : 0;
            }
        }
        // Pixel counts grow with area, so the limits use s squared: 25 red pixels at 540, 100 at
        // 1080 and 400 at 2160.
        QVERIFY2(red > 100 * s * s, qPrintable(QString::number(red)));
        QVERIFY(pixelsLike(image, Qt::white) > 2000 * s * s);
        const QRect base = test::inkBounds(quick({1920, 1080}, u"Please silence your phones"_s),
                                           QColor(153, 153, 153), 4);
        QVERIFY(std::abs(panel.height() - base.height() * s) <= 2 + s);
        QVERIFY(std::abs(panel.width() - base.width() * s) <= 2 + 2 * s);
    }

    void quickScreenKeepsEmptyLines()
    {
        const QColor dimmed(153, 153, 153);
        // The difference between the two heights isolates the empty line: 1.3 x 72 + 16 is about
        // 110, in the middle of the accepted range.
        const int two = test::inkBounds(quick({1920, 1080}, u"One\nTwo"_s), dimmed, 4).height();
        const int gap = test::inkBounds(quick({1920, 1080}, u"One\n\nTwo"_s), dimmed, 4).height();
        // An empty line adds its font height (about 1.3 x 72) and the 16 pixel gap.
        QVERIFY2(gap - two > 95 && gap - two < 125, qPrintable(QString::number(gap - two)));
        // A long line wraps inside the panel, which never exceeds the picture.
        const QRect wide = test::inkBounds(quick({960, 540}, QString(60, u'W')), dimmed, 4);
        QVERIFY(wide.width() <= 960);
    }
};

// Font registration and text painting need a GUI application object, which this macro creates. The
// moc include after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
