// Stage layouts: their JSON in both directions, the default layout, bounds on stored
// sizes, and the engine's stage layout operations.

#include "engine/revozoruvengine.h"
#include "engine/stagelayout.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;

namespace {

// Text that does not parse gives an empty object and no failure, so a typing error in a literal
// shows up only as default values in the test.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QStringList ids(const QList<StageLayout> &layouts)
{
    QStringList list;
    for (const StageLayout &l : layouts)
        list.append(l.id);
    return list;
}

} // namespace

// Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name once
// for each row. The first slots check the JSON forms and their bounds without an engine; the last
// one needs an engine and its store.
class TestStageLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultObjectWritesOnlyItsFixedKeys();
    void fullObjectRoundTrips();
    void objectReading_data();
    void objectReading();
    void scalingBounds_data();
    void scalingBounds();
    void layoutReading();
    void oversizedAndZeroValuesAreBounded();
    void sourceTokens();
    void defaultLayout();
    void upsertAndRemovePersistAndAnnounce();
};

void TestStageLayouts::defaultObjectWritesOnlyItsFixedKeys()
{
    const QJsonObject json = StageObject().toJson();
    QStringList keys = json.keys();
    keys.sort();
    // Optional values that are not set, such as text, source, fill and scaling, must leave no key
    // behind. A new key that is written even when unset fails here.
    QCOMPARE(keys, (QStringList{"align", "fontColor", "fontSize", "frame", "id", "type"}));
    QCOMPARE(json.value("fontColor").toString(), QStringLiteral("#FFFFFF"));
    QCOMPARE(json.value("type").toString(), QStringLiteral("text"));
}

void TestStageLayouts::fullObjectRoundTrips()
{
    // The values differ from the defaults, so a field lost on the way out or back is noticed. The
    // fractions 1.5, 40.25 and 0.5 are exact in binary and can be compared directly.
    StageObject o;
    o.id = QStringLiteral("o1");
    o.type = StageObjectType::video;
    o.frame = QRectF(1.5, 2, 300, 40.25);
    o.text = QStringLiteral("Hello");
    o.source = StageObjectSource::next_scripture_verse;
    o.fontSize = 72;
    o.fontColor = QColor(255, 0, 0, 128);
    o.fontWeight = QStringLiteral("bold");
    o.fontFamily = QStringLiteral("Geist");
    o.align = StageTextAlign::right;
    o.fill = QColor(1, 2, 3);
    o.src = QStringLiteral("/tmp/a.mp4");
    o.opacity = 0.5;
    o.scaling = TextScaling{TextScalingMode::up, 20, 90};
    o.teleprompter = true;
    o.mirrored = true;
    StageLayout layout;
    layout.id = QStringLiteral("l");
    layout.name = QStringLiteral("Band");
    layout.canvasWidth = 1280;
    layout.canvasHeight = 720;
    layout.backgroundColor = QColor(16, 32, 48, 200);
    layout.objects = {o, StageObject()};

    const QJsonObject json = layout.toJson();
    const StageLayout back = StageLayout::fromJson(json);
    // Comparing the JSON covers the whole layout at once, but a value that was never written would
    // be missing on both sides. The checks below therefore look at single fields too.
    QCOMPARE(back.toJson(), json);
    QCOMPARE(back.backgroundColor, QColor(16, 32, 48, 200));
    // 16, 32, 48 and 200 are 10, 20, 30 and C8 in hex. Alpha comes last, whereas QColor's own
    // eight-digit form has it first.
    QCOMPARE(json.value("backgroundColor").toString(), QStringLiteral("#102030C8"));
    const StageObject &r = back.objects.first();
    QCOMPARE(r.frame, o.frame);
    QCOMPARE(r.source, o.source);
    QCOMPARE(r.fontColor, o.fontColor);
    QCOMPARE(r.fill, o.fill);
    QCOMPARE(r.scaling->mode, TextScalingMode::up);
    QCOMPARE(r.scaling->maxFontSize, 90.0);
    QVERIFY(r.teleprompter && r.mirrored);
    // Pins the key names and the mode token, which a round trip alone would not notice changing.
    QCOMPARE(json.value("objects").toArray().first().toObject().value("scaling").toObject(),
             parse(R"({"mode":"up","minFontSize":20,"maxFontSize":90})"));
}

void TestStageLayouts::objectReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected"); // toJson of what was read

    // Read as red with alpha 80. QColor's own parser would take the leading ff as alpha and give
    // an opaque dark blue.
    QTest::newRow("alpha colour kept, written upper case")
            << QByteArray(R"({"fontColor":"#ff000080"})")
            << QByteArray(R"({"id":"","type":"text","frame":{"x":0,"y":0,"width":0,"height":0},)"
                          R"("fontSize":48,"fontColor":"#FF000080","align":"left"})");
    // QColor knows the name red, but the reader accepts only hex forms, so the default stays.
    QTest::newRow("colour name keeps white")
            << QByteArray(R"({"fontColor":"red"})")
            << QByteArray(R"({"id":"","type":"text","frame":{"x":0,"y":0,"width":0,"height":0},)"
                          R"("fontSize":48,"fontColor":"#FFFFFF","align":"left"})");
    // A missing fill means no fill, so a fill that is present but unreadable still has to give
    // some colour. Compare fontColor, which falls back to white.
    QTest::newRow("unreadable fill is gray, not none")
            << QByteArray(R"({"fill":"nope"})")
            << QByteArray(
                       R"({"id":"","type":"text","frame":{"x":0,"y":0,"width":0,"height":0},)"
                       R"("fontSize":48,"fontColor":"#FFFFFF","align":"left","fill":"#A0A0A4"})");
    // Timer is no known token, so the source is dropped, not replaced by another. Center is not
    // known either and becomes left.
    QTest::newRow("source is case-sensitive")
            << QByteArray(R"({"type":"linkedText","source":"Timer","align":"Center"})")
            << QByteArray(R"({"id":"","type":"linkedText","frame":{"x":0,"y":0,"width":0,)"
                          R"("height":0},"fontSize":48,"fontColor":"#FFFFFF","align":"left"})");
    // Values of the wrong type count as missing: fontSize goes back to 48 and opacity is not
    // written. The parts the frame lacks become 0.
    QTest::newRow("timer source, type and align")
            << QByteArray(R"({"type":"shape","source":"timer","align":"center","fontSize":"x",)"
                          R"("opacity":"x","fontWeight":"bold","frame":{"x":5}})")
            << QByteArray(R"({"id":"","type":"shape","frame":{"x":5,"y":0,"width":0,"height":0},)"
                          R"("source":"timer","fontSize":48,"fontColor":"#FFFFFF",)"
                          R"("fontWeight":"bold","align":"center"})");
    // Image with a capital is unknown and reads as text. A flag is written only when true, so
    // mirrored leaves no key.
    QTest::newRow("opacity and flags")
            << QByteArray(R"({"type":"Image","opacity":0.25,"teleprompter":true,"mirrored":false})")
            << QByteArray(R"({"id":"","type":"text","frame":{"x":0,"y":0,"width":0,"height":0},)"
                          R"("fontSize":48,"fontColor":"#FFFFFF","align":"left","opacity":0.25,)"
                          R"("teleprompter":true})");
}

void TestStageLayouts::objectReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const StageObject o = StageObject::fromJson(QJsonDocument::fromJson(json).object());
    // QJsonObject compares without regard to key order, so the expected text may list its keys in
    // any order, but a missing or extra key fails.
    QCOMPARE(o.toJson(), QJsonDocument::fromJson(expected).object());
}

void TestStageLayouts::scalingBounds_data()
{
    QTest::addColumn<QByteArray>("scaling");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // The mode as the number of its enum value: 0 when the JSON names no mode, 3 for down.
    // Reordering the enum breaks these rows.
    QTest::addColumn<int>("mode");

    // The minimum is raised from 0 to 1, while the maximum of 10 is kept.
    QTest::newRow("minimum below 1")
            << QByteArray(R"({"minFontSize":0,"maxFontSize":10})") << 1.0 << 10.0 << 0;
    // Without a maxFontSize the maximum is 400.
    QTest::newRow("default maximum")
            << QByteArray(R"({"minFontSize":50,"mode":"down"})") << 50.0 << 400.0 << 3;
    // A minimum of 500 lies above the default maximum of 400, so the maximum is raised to 500 and
    // the range never turns around.
    QTest::newRow("maximum follows minimum")
            << QByteArray(R"({"minFontSize":500})") << 500.0 << 500.0 << 0;
    // Both numbers are finite doubles, so they parse, and both are then cut to the same upper
    // bound.
    QTest::newRow("beyond any screen") << QByteArray(R"({"minFontSize":1e300,"maxFontSize":1e308})")
                                       << stageFontSizeMaximum << stageFontSizeMaximum << 0;
}

void TestStageLayouts::scalingBounds()
{
    QFETCH(QByteArray, scaling);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, mode);
    QJsonObject object;
    object.insert("scaling", QJsonDocument::fromJson(scaling).object());
    const StageObject o = StageObject::fromJson(object);
    QVERIFY(o.scaling);
    QCOMPARE(o.scaling->minFontSize, minimum);
    QCOMPARE(o.scaling->maxFontSize, maximum);
    QCOMPARE(int(o.scaling->mode), mode);
    // Scaling that is not an object is dropped whole, even though up would be a valid mode.
    QVERIFY(!StageObject::fromJson(parse(R"({"scaling":"up"})")).scaling);
}

void TestStageLayouts::layoutReading()
{
    // A number as id, null as name and a colour with too few digits each fall back to the default
    // on their own, without failing the layout.
    const StageLayout fallback
            = StageLayout::fromJson(parse(R"({"id":3,"name":null,"backgroundColor":"#12"})"));
    QCOMPARE(fallback.id, QStringLiteral("default"));
    QCOMPARE(fallback.name, QStringLiteral("Default"));
    QCOMPARE(fallback.backgroundColor, QColor(0, 0, 0));
    QVERIFY(fallback.objects.isEmpty());
    // An empty list is left out of the JSON, just like the unset values of an object.
    QVERIFY(!fallback.toJson().contains("objects"));

    // The 7 is not an object but still takes a place in the list, as an object with default
    // values, so x stays at index 1. Spaces around a colour are ignored.
    const StageLayout read = StageLayout::fromJson(
            parse(R"({"objects":[7,{"id":"x"}],"backgroundColor":" #00FF00 "})"));
    QCOMPARE(read.objects.size(), 2);
    QCOMPARE(read.objects.at(0).id, QString());
    QCOMPARE(read.objects.at(1).id, QStringLiteral("x"));
    QCOMPARE(read.backgroundColor, QColor(0, 255, 0));
}

void TestStageLayouts::oversizedAndZeroValuesAreBounded()
{
    const StageLayout zero = StageLayout::fromJson(
            parse(R"({"canvasWidth":0,"canvasHeight":-5,"objects":[{"fontSize":0}]})"));
    // A canvas size of zero or less goes back to the default size. A font size of 0 is handled
    // differently and is raised to the minimum.
    QCOMPARE(zero.canvasWidth, 1920.0);
    QCOMPARE(zero.canvasHeight, 1080.0);
    QCOMPARE(zero.objects.first().fontSize, stageFontSizeMinimum);
    const StageLayout huge = StageLayout::fromJson(
            parse(R"({"canvasWidth":1e308,"canvasHeight":2000,"objects":[{"fontSize":1e30}]})"));
    // Each side is bounded by itself: the width is cut to the maximum, while a height of 2000
    // passes unchanged.
    QCOMPARE(huge.canvasWidth, stageCanvasMaximum);
    QCOMPARE(huge.canvasHeight, 2000.0);
    QCOMPARE(huge.objects.first().fontSize, stageFontSizeMaximum);
}

void TestStageLayouts::sourceTokens()
{
    QCOMPARE(stageObjectSourceToken(StageObjectSource::current_slide),
             QStringLiteral("current_slide"));
    QCOMPARE(stageObjectSourceToken(StageObjectSource::next_scripture_verse),
             QStringLiteral("next_scripture_verse"));
    // 18 is one past the last source, and an unknown value is written as current_slide. Adding a
    // source means raising this number and the loop bound below.
    QCOMPARE(stageObjectSourceToken(StageObjectSource(18)), QStringLiteral("current_slide"));
    // Going from value to token and back for 0 to 17 also proves that no two sources share a
    // token.
    for (int i = 0; i < 18; ++i) {
        const auto source = StageObjectSource(i);
        QCOMPARE(stageObjectSourceFromToken(stageObjectSourceToken(source)), source);
    }
}

void TestStageLayouts::defaultLayout()
{
    const StageLayout layout = defaultStageLayout();
    QCOMPARE(layout.id, QStringLiteral("default"));
    QStringList objectIds;
    for (const StageObject &o : layout.objects)
        objectIds.append(o.id);
    // The order matters to the checks below, which pick objects by index: 0 is the clock, 3 the
    // label, 4 next and 5 the timer.
    QCOMPARE(objectIds,
             (QStringList{"clock", "ai-conf", "current", "next-label", "next", "timer"}));
    const StageObject &clock = layout.objects.at(0);
    QCOMPARE(clock.type, StageObjectType::linkedText);
    QCOMPARE(clock.source, StageObjectSource::system_clock);
    QCOMPARE(clock.frame, QRectF(1640, 30, 250, 70));
    QCOMPARE(clock.align, StageTextAlign::right);
    const StageObject &label = layout.objects.at(3);
    QCOMPARE(label.type, StageObjectType::text);
    QCOMPARE(label.text, QStringLiteral("NEXT"));
    QVERIFY(!label.source);
    QCOMPARE(label.fontColor, QColor(0x88, 0x88, 0x88));
    QCOMPARE(layout.objects.at(4).fontWeight, QStringLiteral("regular"));
    QCOMPARE(layout.objects.at(5).fontColor, QColor(0xF5, 0x9E, 0x0B));
    QVERIFY(!layout.objects.at(5).fill && !layout.objects.at(5).scaling);
    // The built-in layout must stay within the bounds applied on reading, or it would change once
    // stored and loaded.
    QCOMPARE(StageLayout::fromJson(layout.toJson()).toJson(), layout.toJson());
}

void TestStageLayouts::upsertAndRemovePersistAndAnnounce()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    QCOMPARE(ids(e->lookModel().stageLayouts()), QStringList{"default"});
    SignalLog &log = *new SignalLog(e); // owned by the engine
    // The list names the other signals of the look model as well, so that an operation announcing
    // more than it should is caught.
    log.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});

    e->lookModel().removeStageLayout(QStringLiteral("default")); // the last layout stays
    QCOMPARE(ids(e->lookModel().stageLayouts()), QStringList{"default"});
    // A refused removal must be silent too.
    QVERIFY(log.names().isEmpty());

    StageLayout band;
    band.id = QStringLiteral("band");
    band.name = QStringLiteral("Band");
    e->lookModel().upsertStageLayout(band);
    band.name = QStringLiteral("Band 2");
    // The same id again replaces the layout in its place: two signals, but still a single band
    // entry after default.
    e->lookModel().upsertStageLayout(band);
    QCOMPARE(log.names(), (QStringList{"stageLayoutsChanged", "stageLayoutsChanged"}));
    QCOMPARE(ids(e->lookModel().stageLayouts()), (QStringList{"default", "band"}));

    // The engine is a new one after this, so e is assigned again and a new log is attached to its
    // model.
    e = f.reopen();
    QCOMPARE(ids(e->lookModel().stageLayouts()), (QStringList{"default", "band"}));
    QCOMPARE(e->lookModel().stageLayouts().at(1).name, QStringLiteral("Band 2"));

    SignalLog &log2 = *new SignalLog(e); // owned by the engine
    log2.add(&e->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    // An unknown id changes nothing and announces nothing.
    e->lookModel().removeStageLayout(QStringLiteral("none"));
    QVERIFY(log2.names().isEmpty());
    // The same call that was refused above succeeds now, because band remains. The active id then
    // names band, and no further signal from the list is sent for that.
    e->lookModel().removeStageLayout(QStringLiteral("default"));
    QCOMPARE(log2.names(), QStringList{"stageLayoutsChanged"});
    QCOMPARE(e->lookModel().activeStageLayoutId(), QStringLiteral("band"));
    // Looks at the stored value directly, so the new active id is known to be saved before the
    // engine is reopened.
    QCOMPARE(f.storedJson(QStringLiteral("activeStageLayoutId")), QStringLiteral("band"));
    e = f.reopen();
    QCOMPARE(ids(e->lookModel().stageLayouts()), QStringList{"band"});
    QCOMPARE(e->lookModel().activeStageLayoutId(), QStringLiteral("band"));
}

// Runs on a QCoreApplication, so no display is needed. QColor and QRectF are plain values and work
// without one.
QTEST_GUILESS_MAIN(TestStageLayouts)
#include "tst_stagelayouts.moc"
