// The listening pill's level meter: its words for each level, the colour, and the five bar
// heights read back from the painted widget.

#include "audio/livelevelmeter.h"

#include <QApplication>
#include <QTest>

using namespace qiv;

namespace {

// Painted heights of the five bars, at four times the size so the half pixels show.
QList<double> barHeights(LiveLevelMeter &meter, QColor *colour)
{
    QImage image(meter.size() * 4, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(4);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<double> heights;
    for (int i = 0; i < 5; ++i) {
        const int x = int((i * 3.5 + 1) * 4); // the middle of bar i
        double coverage = 0;
        int strongest = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            coverage += qAlpha(pixel);
            if (qAlpha(pixel) > strongest) {
                strongest = qAlpha(pixel);
                if (colour)
                    *colour = QColor::fromRgba(qUnpremultiply(pixel));
            }
        }
        heights.append(strongest ? coverage / strongest / 4 : 0);
    }
    return heights;
}

} // namespace

class TestLiveLevelMeter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("silence") << 0.0 << "No sound is reaching QIV.";
        QTest::newRow("just below") << 0.039 << "No sound is reaching QIV.";
        QTest::newRow("threshold") << 0.04 << "Mic level 4%";
        QTest::newRow("half rounds up") << 0.125 << "Mic level 13%";
        QTest::newRow("above full") << 3.0 << "Mic level 100%";
        QTest::newRow("negative") << -1.0 << "No sound is reaching QIV.";
    }

    void texts()
    {
        QFETCH(double, level);
        QFETCH(QString, text);
        LiveLevelMeter meter;
        meter.setLevel(0.5);
        meter.setLevel(level);
        QCOMPARE(meter.accessibleDescription(), text);
        QCOMPARE(meter.accessibleName(), QString("Mic level"));
    }

    void smallChangesAreIgnored()
    {
        LiveLevelMeter meter;
        meter.setLevel(0.3);
        meter.setLevel(0.3015);
        QCOMPARE(meter.level(), 0.3);
        QCOMPARE(meter.accessibleDescription(), QString("Mic level 30%"));
    }

    void bars_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<bool>("green");
        QTest::newRow("silence") << 0.0 << QList<double>{3.2, 3.2, 3.2, 3.2, 3.2} << false;
        QTest::newRow("full") << 1.0 << QList<double>{8, 10.5, 12, 10, 7.5} << true;
        QTest::newRow("above full") << 5.0 << QList<double>{8, 10.5, 12, 10, 7.5} << true;
    }

    void bars()
    {
        QFETCH(double, level);
        QFETCH(QList<double>, heights);
        QFETCH(bool, green);
        LiveLevelMeter meter;
        QCOMPARE(meter.size(), QSize(16, 12));
        meter.setLevel(level);
        QColor colour;
        const QList<double> painted = barHeights(meter, &colour);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(painted[i] - heights[i]) < 0.35,
                     qPrintable(QString("bar %1: %2").arg(i).arg(painted[i])));
        if (green) {
            QCOMPARE(colour.rgba(), qRgba(34, 197, 94, 255));
        } else {
            QVERIFY(qAbs(colour.alpha() - 178) <= 1); // amber at 0.7
            QVERIFY(qAbs(colour.red() - 245) <= 2 && qAbs(colour.green() - 158) <= 2);
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLiveLevelMeter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livelevelmeter.moc"
