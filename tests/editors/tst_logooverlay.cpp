#include "editors/propoverlayeditordialog.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/logooverlaysettings.h"
#include "outputs/overlaybus.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

const QString kKey = QStringLiteral("overlay/logo");

QJsonObject storedObject()
{
    return QJsonDocument::fromJson(QSettings().value(kKey).toByteArray()).object();
}

void store(const QByteArray &json)
{
    QSettings().setValue(kKey, json);
}

bool isRed(const QColor &colour)
{
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

} // namespace

class TstLogoOverlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void jsonRead_data();
    void jsonRead();
    void jsonWrite_data();
    void jsonWrite();
    void opensOnDefaultsAndWritesNothing();
    void storedValuesClampToSliders();
    void oneNoticePerStep();
    void choosingPictureTurnsLogoOn();
    void logoDrawnAtChosenCorner_data();
    void logoDrawnAtChosenCorner();

private:
    std::unique_ptr<EngineFixture> m_engine;
};

void TstLogoOverlay::init()
{
    m_engine = std::make_unique<EngineFixture>();
    QSettings().clear();
    PropOverlayEditorDialog::setImageChooser({});
}

void TstLogoOverlay::cleanup()
{
    PropOverlayEditorDialog::setImageChooser({});
    m_engine.reset();
}

void TstLogoOverlay::jsonRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("corner");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("margin");
    QTest::newRow("empty") << QByteArray("{}") << false << QString() << 3 << 0.12 << 0.85 << 0.04;
    QTest::newRow("all set")
            << QByteArray(R"({"enabled":true,"imagePath":"/a/logo.png","corner":"topLeading",)"
                          R"("widthFraction":0.3,"opacity":0.5,"marginFraction":0.1})")
            << true << u"/a/logo.png"_qs << 0 << 0.3 << 0.5 << 0.1;
    QTest::newRow("topTrailing") << QByteArray(R"({"corner":"topTrailing"})") << false << QString()
                                 << 1 << 0.12 << 0.85 << 0.04;
    QTest::newRow("bottomLeading") << QByteArray(R"({"corner":"bottomLeading"})") << false
                                   << QString() << 2 << 0.12 << 0.85 << 0.04;
    QTest::newRow("center") << QByteArray(R"({"corner":"center"})") << false << QString() << 4
                            << 0.12 << 0.85 << 0.04;
    QTest::newRow("corner in other case") << QByteArray(R"({"corner":"TopLeading"})") << false
                                          << QString() << 3 << 0.12 << 0.85 << 0.04;
    QTest::newRow("enabled as number") << QByteArray(R"({"enabled":1,"imagePath":5})") << false
                                       << QString() << 3 << 0.12 << 0.85 << 0.04;
    QTest::newRow("numbers as text, not clamped")
            << QByteArray(R"({"widthFraction":"0.2","opacity":3,"marginFraction":-1})") << false
            << QString() << 3 << 0.12 << 3.0 << -1.0;
}

void TstLogoOverlay::jsonRead()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, enabled);
    QFETCH(QString, path);
    QFETCH(int, corner);
    QFETCH(double, width);
    QFETCH(double, opacity);
    QFETCH(double, margin);
    const LogoOverlaySettings read
            = LogoOverlaySettings::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(read.enabled, enabled);
    QCOMPARE(read.imagePath, path);
    QCOMPARE(read.corner, corner);
    QCOMPARE(read.widthFraction, width);
    QCOMPARE(read.opacity, opacity);
    QCOMPARE(read.marginFraction, margin);
    // Through the setting, and a text that is no object gives the defaults.
    store(json);
    QCOMPARE(LogoOverlaySettings::load().corner, corner);
    store("not json");
    QCOMPARE(LogoOverlaySettings::load().corner, 3);
}

void TstLogoOverlay::jsonWrite_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("defaults")
            << 3 << false << QString()
            << QByteArray(R"({"corner":"bottomTrailing","marginFraction":0.04,"opacity":0.85,)"
                          R"("widthFraction":0.12})");
    QTest::newRow("on with picture")
            << 0 << true << u"/l.png"_qs
            << QByteArray(R"({"corner":"topLeading","enabled":true,"imagePath":"/l.png",)"
                          R"("marginFraction":0.04,"opacity":0.85,"widthFraction":0.12})");
    QTest::newRow("unknown corner") << 9 << false << QString()
                                    << QByteArray(R"({"corner":"bottomTrailing",)"
                                                  R"("marginFraction":0.04,"opacity":0.85,)"
                                                  R"("widthFraction":0.12})");
}

void TstLogoOverlay::jsonWrite()
{
    QFETCH(int, corner);
    QFETCH(bool, enabled);
    QFETCH(QString, path);
    QFETCH(QByteArray, json);
    LogoOverlaySettings settings;
    settings.corner = corner;
    settings.enabled = enabled;
    settings.imagePath = path;
    const QJsonObject written = settings.toJson();
    QCOMPARE(QJsonDocument(written).toJson(QJsonDocument::Compact), json);
    const LogoOverlaySettings back = LogoOverlaySettings::fromJson(written);
    QCOMPARE(back.enabled, enabled);
    QCOMPARE(back.imagePath, path);
    QCOMPARE(back.corner, corner >= 0 && corner <= 4 ? corner : 3);
    for (int c = 0; c <= 4; ++c)
        QCOMPARE(LogoOverlaySettings::fromJson({{u"corner"_qs, logoCornerName(c)}}).corner, c);
}

void TstLogoOverlay::opensOnDefaultsAndWritesNothing()
{
    {
        PropOverlayEditorDialog dialog(nullptr);
        QVERIFY(!part<QCheckBox>(dialog, "logoShow")->isChecked());
        QCOMPARE(part<QComboBox>(dialog, "logoCorner")->currentText(), u"Bottom Right"_qs);
        QCOMPARE(part<QSlider>(dialog, "logoSize")->value(), 12);
        QCOMPARE(part<QSlider>(dialog, "logoOpacity")->value(), 85);
        QCOMPARE(part<QSlider>(dialog, "logoMargin")->value(), 4);
        QCOMPARE(part<QLabel>(dialog, "logoFileLabel")->text(), u"No image selected"_qs);
        dialog.accept();
    }
    QVERIFY(!QSettings().contains(kKey));
}

void TstLogoOverlay::storedValuesClampToSliders()
{
    store(R"({"widthFraction":0.5,"opacity":0.05,"marginFraction":0.29,"corner":"nowhere"})");
    PropOverlayEditorDialog dialog(nullptr);
    QCOMPARE(part<QSlider>(dialog, "logoSize")->value(), 40);
    QCOMPARE(part<QSlider>(dialog, "logoOpacity")->value(), 10);
    QCOMPARE(part<QSlider>(dialog, "logoMargin")->value(), 15);
    QCOMPARE(part<QComboBox>(dialog, "logoCorner")->currentIndex(), 3);
    QCOMPARE(storedObject().value(u"widthFraction"_qs).toDouble(), 0.5);
    part<QComboBox>(dialog, "logoCorner")->setCurrentIndex(0);
    const QJsonObject saved = storedObject();
    QCOMPARE(saved.value(u"widthFraction"_qs).toDouble(), 0.4);
    QCOMPARE(saved.value(u"opacity"_qs).toDouble(), 0.1);
    QCOMPARE(saved.value(u"marginFraction"_qs).toDouble(), 0.15);
    QCOMPARE(saved.value(u"corner"_qs).toString(), u"topLeading"_qs);
}

void TstLogoOverlay::oneNoticePerStep()
{
    QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
    {
        PropOverlayEditorDialog dialog(nullptr);
        QCOMPARE(changed.count(), 0);
        auto *size = part<QSlider>(dialog, "logoSize");
        for (int value = 13; value <= 20; ++value)
            size->setValue(value);
        QCOMPARE(changed.count(), 8);
        const QJsonObject saved = storedObject();
        QCOMPARE(saved.value(u"widthFraction"_qs).toDouble(), 0.2);
        QCOMPARE(saved.value(u"corner"_qs).toString(), u"bottomTrailing"_qs);
        QCOMPARE(saved.value(u"opacity"_qs).toDouble(), 0.85);
        QCOMPARE(saved.value(u"marginFraction"_qs).toDouble(), 0.04);
        QVERIFY(!saved.contains(u"enabled"_qs));
        QVERIFY(!saved.contains(u"imagePath"_qs));
        size->setValue(29);
    }
    PropOverlayEditorDialog reopened(nullptr);
    auto *size = part<QSlider>(reopened, "logoSize");
    QCOMPARE(size->value(), 29);
    part<QSlider>(reopened, "logoOpacity")->setValue(50);
    QCOMPARE(storedObject().value(u"widthFraction"_qs).toDouble(), 0.29);
}

void TstLogoOverlay::choosingPictureTurnsLogoOn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"church.png"_qs);
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(path));

    QString answer;
    PropOverlayEditorDialog::setImageChooser([&answer](QWidget *) { return answer; });
    PropOverlayEditorDialog dialog(nullptr);
    auto *choose = part<QPushButton>(dialog, "logoChooseImage");
    QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
    choose->click();
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QSettings().contains(kKey));

    answer = path;
    choose->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(part<QCheckBox>(dialog, "logoShow")->isChecked());
    QCOMPARE(part<QLabel>(dialog, "logoFileLabel")->text(), u"church.png"_qs);
    QVERIFY(!part<QLabel>(dialog, "logoPreview")->pixmap().isNull());
    QCOMPARE(storedObject().value(u"enabled"_qs), QJsonValue(true));
    QCOMPARE(storedObject().value(u"imagePath"_qs).toString(), path);

    // A file that is no picture: the placeholder, but the path is kept.
    answer = dir.filePath(u"missing.png"_qs);
    choose->click();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(part<QLabel>(dialog, "logoFileLabel")->text(), u"No image selected"_qs);
    QCOMPARE(storedObject().value(u"imagePath"_qs).toString(), answer);
}

void TstLogoOverlay::logoDrawnAtChosenCorner_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    // 640 x 360 picture, Size 20 (128 x 64 logo), Margin 5 (32 px).
    QTest::newRow("top left") << 0 << QPoint(96, 64) << QPoint(544, 296);
    QTest::newRow("top right") << 1 << QPoint(544, 64) << QPoint(96, 64);
    QTest::newRow("bottom left") << 2 << QPoint(96, 296) << QPoint(544, 296);
    QTest::newRow("bottom right") << 3 << QPoint(544, 296) << QPoint(96, 296);
    QTest::newRow("center") << 4 << QPoint(320, 180) << QPoint(544, 296);
}

void TstLogoOverlay::logoDrawnAtChosenCorner()
{
    QFETCH(int, corner);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"logo.png"_qs);
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(path));

    LiveOutputWindow audience(m_engine->engine(), nullptr, QString());
    audience.setWindowFlag(Qt::FramelessWindowHint);
    audience.resize(640, 360);
    audience.show();
    QVERIFY(QTest::qWaitForWindowExposed(&audience));
    audience.resize(640, 360);
    QTRY_COMPARE(audience.size(), QSize(640, 360));
    QVERIFY(!isRed(audience.grab().toImage().pixelColor(inside)));

    PropOverlayEditorDialog::setImageChooser([path](QWidget *) { return path; });
    PropOverlayEditorDialog dialog(nullptr);
    part<QSlider>(dialog, "logoOpacity")->setValue(100);
    part<QSlider>(dialog, "logoSize")->setValue(20);
    part<QSlider>(dialog, "logoMargin")->setValue(5);
    part<QComboBox>(dialog, "logoCorner")->setCurrentIndex(corner);
    part<QPushButton>(dialog, "logoChooseImage")->click();
    QCoreApplication::processEvents();
    const QImage picture = audience.grab().toImage();
    QVERIFY2(isRed(picture.pixelColor(inside)),
             qPrintable(picture.pixelColor(inside).name()));
    QVERIFY(!isRed(picture.pixelColor(outside)));

    // Turned off: gone at once.
    part<QCheckBox>(dialog, "logoShow")->setChecked(false);
    QCoreApplication::processEvents();
    QVERIFY(!isRed(audience.grab().toImage().pixelColor(inside)));
}

QTEST_MAIN(TstLogoOverlay)
#include "tst_logooverlay.moc"
