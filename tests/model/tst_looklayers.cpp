/*
 * Checks how the opacity, blend and transition settings of layers are read from JSON and written
 * back. Each data row gives one object to three readers that fill empty maps, and the three
 * writers turn those maps into JSON that is compared with one expected object per map. A separate
 * test starts from a map that already has an entry, and asks for the names of enum values that
 * have none.
 */
#include "model/looklayers.h"

#include "jsontest.h"

#include <QTest>

using namespace qiv;

class TestLookLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readers_data();
    void readers();
    void addsToTheGivenMaps();
};

void TestLookLayers::readers_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("opacity");
    QTest::addColumn<QByteArray>("blend");
    QTest::addColumn<QByteArray>("transition");

    // Layer keys match by exact case, so "Slide" neither counts as a layer nor replaces the 0.5 of
    // "slide".
    QTest::newRow("unknown and differently cased layers")
            << QByteArray(R"({"layerOpacity":{"slide":0.5,"Slide":0.2,"lyrics":1}})")
            << QByteArray(R"({"slide":0.5})") << QByteArray("{}") << QByteArray("{}");
    // A known layer with an unusable opacity stays in the map at 1. The 1.7 passes through, so
    // code that uses the map can't rely on a range of 0 to 1.
    QTest::newRow("opacity not a number, unclamped")
            << QByteArray(R"({"layerOpacity":{"media":"half","mask":1.7}})")
            << QByteArray(R"({"media":1,"mask":1.7})") << QByteArray("{}") << QByteArray("{}");
    // "Multiply" with a capital and the number 4 both end as normal, and their layers keep an
    // entry.
    QTest::newRow("blend names")
            << QByteArray(
                       R"({"layerBlend":{"media":"Multiply","props":"screen","background":4,"videoInput":"add","messages":"overlay"}})")
            << QByteArray("{}")
            << QByteArray(
                       R"({"media":"normal","props":"screen","background":"normal","videoInput":"add","messages":"overlay"})")
            << QByteArray("{}");
    // "dissolve" is accepted on input but written back as "crossfade". The unknown "wipe" becomes
    // a cut.
    QTest::newRow("transition names")
            << QByteArray(
                       R"({"layerTransition":{"slide":"dissolve","background":"crossfade","media":"cut","props":"wipe","announcements":"slideDown","mask":"fade"}})")
            << QByteArray("{}") << QByteArray("{}")
            << QByteArray(
                       R"({"slide":"crossfade","background":"crossfade","media":"cut","props":"cut","announcements":"slideDown","mask":"fade"})");
    QTest::newRow("members that are no objects")
            << QByteArray(
                       R"({"layerOpacity":[1],"layerBlend":"screen","layerTransition":["fade"]})")
            << QByteArray("{}") << QByteArray("{}") << QByteArray("{}");
}

void TestLookLayers::readers()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, opacity);
    QFETCH(QByteArray, blend);
    QFETCH(QByteArray, transition);
    const QJsonObject object = parseObject(input);
    QHash<LayerKind, double> opacityMap;
    QHash<LayerKind, LayerBlendMode> blendMap;
    QHash<LayerKind, LayerTransition> transitionMap;
    layerOpacityFromJson(object, QStringLiteral("layerOpacity"), opacityMap);
    layerBlendFromJson(object, QStringLiteral("layerBlend"), blendMap);
    layerTransitionFromJson(object, QStringLiteral("layerTransition"), transitionMap);
    QCOMPARE_JSON(layerOpacityToJson(opacityMap), parseObject(opacity));
    QCOMPARE_JSON(layerBlendToJson(blendMap), parseObject(blend));
    QCOMPARE_JSON(layerTransitionToJson(transitionMap), parseObject(transition));
}

void TestLookLayers::addsToTheGivenMaps()
{
    // The reader merges into the map it gets: mask keeps 0.3 and slide joins with 0.8, which makes
    // two entries.
    QHash<LayerKind, double> map{{LayerKind::mask, 0.3}};
    layerOpacityFromJson(parseObject(R"({"o":{"slide":0.8}})"), QStringLiteral("o"), map);
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(LayerKind::mask), 0.3);
    QCOMPARE(map.value(LayerKind::slide), 0.8);
    QCOMPARE(layerBlendModeName(LayerBlendMode(9)), QStringLiteral("normal"));
    QCOMPARE(layerTransitionName(LayerTransition(-1)), QStringLiteral("cut"));
}

QTEST_GUILESS_MAIN(TestLookLayers)
#include "tst_looklayers.moc"
