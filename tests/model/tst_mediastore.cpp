/*
 * Checks the JSON form of media assets, playlists and service templates. The golden tests fix what
 * a default object writes, the data-driven tests read odd input and look at what is written back,
 * and the round trips fill the optional members to show that none gets lost. Because results are
 * mostly judged through the writer, a failing row can come from either the reader or the writer.
 */
#include "model/mediastorejson.h"

#include "jsontest.h"

#include <QTest>

using namespace qiv;

class TestMediaStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assetGolden();
    void playlistGolden();
    void assetReader_data();
    void assetReader();
    void playlistReader_data();
    void playlistReader();
    void serviceReader_data();
    void serviceReader();
    void roundTrips();
};

void TestMediaStore::assetGolden()
{
    const MediaAsset asset = mediaAssetFromJson(QJsonObject());
    // A missing id is replaced by a generated one that differs between runs, so it is checked by
    // itself and removed before the comparison with fixed text.
    QVERIFY(isNewId(asset.id));
    QCOMPARE(asset.scaling, ScalingMode::fill); // the reader's fallback, not the constructor's fit
    QJsonObject written = mediaAssetToJson(asset);
    written.remove(QLatin1String("id"));
    // The optional members scalingChosen, loopMode, smartSource and endBehavior have no key here,
    // because the writer leaves them out while they are unset.
    QCOMPARE_JSON(written, parseObject(R"({"name":"","kind":"photo","url":"","hasAudio":false,
        "thumbnailPath":"","durationSeconds":0,"tags":[],"colorTag":"","isFavorite":false,
        "scaling":"fill","lastUsedAt":0,"slidePaths":[]})"));
}

void TestMediaStore::playlistGolden()
{
    MediaPlaylist playlist;
    playlist.id = QStringLiteral("p");
    QCOMPARE_JSON(mediaPlaylistToJson(playlist),
                  parseObject(R"({"id":"p","name":"","assetIds":[]})"));
    // The playThrough key appears once the member holds a value, even when that value is all
    // defaults.
    playlist.playThrough = MediaPlayback();
    QCOMPARE_JSON(mediaPlaylistToJson(playlist).value(QLatin1String("playThrough")).toObject(),
                  parseObject(R"({"order":"inOrder","loops":false,"stillSeconds":1})"));
}

void TestMediaStore::assetReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // Names are matched by exact case. "Video" falls back to photo and "Fit" to fill, not to the
    // fit that the constructor uses.
    QTest::newRow("capital kind") << QByteArray(R"({"kind":"Video","scaling":"Fit"})")
                                  << QByteArray(R"({"kind":"photo","scaling":"fill"})");
    QTest::newRow("names")
            << QByteArray(
                       R"({"kind":"slides","scaling":"blurFill","endBehavior":"fadeToClear","loopMode":"once"})")
            << QByteArray(
                       R"({"kind":"slides","scaling":"blurFill","endBehavior":"fadeToClear","loopMode":"once"})");
    // Fractions are cut towards zero: 12.9 gives 12, and -12.9 in the next row gives -12 where
    // rounding down would give -13.
    QTest::newRow("time truncated")
            << QByteArray(R"({"lastUsedAt":12.9})") << QByteArray(R"({"lastUsedAt":12})");
    QTest::newRow("negative time truncated")
            << QByteArray(R"({"lastUsedAt":-12.9})") << QByteArray(R"({"lastUsedAt":-12})");
    // This value is far above the 32-bit range, so the time has to stay a 64-bit integer from
    // reading to writing.
    QTest::newRow("millisecond time") << QByteArray(R"({"lastUsedAt":1766340000123})")
                                      << QByteArray(R"({"lastUsedAt":1766340000123})");
    // 1e300 fits no 64-bit integer, and converting such a double directly is undefined in C++. The
    // expected result is 0.
    QTest::newRow("time beyond 64 bits")
            << QByteArray(R"({"lastUsedAt":1e300})") << QByteArray(R"({"lastUsedAt":0})");
    QTest::newRow("time as text") << QByteArray(R"({"lastUsedAt":"5"})")
                                  << QByteArray(R"({"lastUsedAt":0})");
    // Entries that are no strings become empty strings instead of being skipped, so the three tags
    // stay three. A plain string in place of an array gives an empty list.
    QTest::newRow("tags with other types")
            << QByteArray(R"({"tags":["a",2,null],"slidePaths":"p"})")
            << QByteArray(R"({"tags":["a","",""],"slidePaths":[]})");
    // A null in the expected object stands for a key that the writer must leave out. Unknown names
    // therefore leave these two members unset, with no fallback value.
    QTest::newRow("unknown loop mode and end")
            << QByteArray(R"({"loopMode":"repeat","endBehavior":"Black"})")
            << QByteArray(R"({"loopMode":null,"endBehavior":null})");
    // The number 1 does not count as true, so hasAudio stays false.
    QTest::newRow("conditional keys")
            << QByteArray(
                       R"({"scalingChosen":true,"smartSource":"pl-1","loopMode":"loop","hasAudio":1})")
            << QByteArray(
                       R"({"scalingChosen":true,"smartSource":"pl-1","loopMode":"loop","hasAudio":false})");
    // An id that is present with the wrong type becomes empty. A new id is generated for a missing
    // key only.
    QTest::newRow("id of another type")
            << QByteArray(R"({"id":[1]})") << QByteArray(R"({"id":""})");
}

void TestMediaStore::assetReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // The subset check looks just at the keys a row lists, so rows can leave out the other
    // members.
    QVERIFY_JSON_SUBSET(mediaAssetToJson(mediaAssetFromJson(parseObject(input))),
                        parseObject(expected));
}

void TestMediaStore::playlistReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty")
            << QByteArray("{}")
            << QByteArray(
                       R"({"name":"","assetIds":[],"kind":null,"isExpanded":null,"smartLayer":null,"playThrough":null,"foregroundAssetIds":null})");
    // Still images have a minimum of 1 second, so 0.2 is raised and the rest of playThrough is
    // kept.
    QTest::newRow("still seconds raised")
            << QByteArray(R"({"playThrough":{"order":"shuffle","loops":true,"stillSeconds":0.2}})")
            << QByteArray(R"({"playThrough":{"order":"shuffle","loops":true,"stillSeconds":1}})");
    // playThrough is read as a whole or not at all: one member that is missing or has the wrong
    // type drops the entire object, as the next two rows show for order and stillSeconds.
    QTest::newRow("loops of another type")
            << QByteArray(R"({"playThrough":{"order":"shuffle","loops":"yes","stillSeconds":4}})")
            << QByteArray(R"({"playThrough":null})");
    QTest::newRow("missing order")
            << QByteArray(R"({"playThrough":{"loops":false,"stillSeconds":4}})")
            << QByteArray(R"({"playThrough":null})");
    QTest::newRow("missing seconds")
            << QByteArray(R"({"playThrough":{"order":"inOrder","loops":false}})")
            << QByteArray(R"({"playThrough":null})");
    QTest::newRow("in order")
            << QByteArray(R"({"playThrough":{"order":"inOrder","loops":false,"stillSeconds":8.5}})")
            << QByteArray(
                       R"({"playThrough":{"order":"inOrder","loops":false,"stillSeconds":8.5}})");
    QTest::newRow("collapsed folder")
            << QByteArray(R"({"kind":"folder","isExpanded":false,"parentID":"p"})")
            << QByteArray(R"({"kind":"folder","isExpanded":false,"parentID":"p"})");
    // The background layer leaves no smartLayer key in the output, while the foreground layer in
    // the next row is written.
    QTest::newRow("background layer not written")
            << QByteArray(R"({"kind":"smart","smartLayer":"background","smartDirectory":"/m"})")
            << QByteArray(R"({"kind":"smart","smartLayer":null,"smartDirectory":"/m"})");
    // A bad member is dropped alone here: "Smart" and "no" vanish, and the layer and the asset ids
    // survive.
    QTest::newRow("foreground layer")
            << QByteArray(
                       R"({"kind":"Smart","smartLayer":"foreground","foregroundAssetIds":["a"],"isExpanded":"no"})")
            << QByteArray(
                       R"({"kind":null,"smartLayer":"foreground","foregroundAssetIds":["a"],"isExpanded":null})");
}

void TestMediaStore::playlistReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QVERIFY_JSON_SUBSET(mediaPlaylistToJson(mediaPlaylistFromJson(parseObject(input))),
                        parseObject(expected));
}

void TestMediaStore::serviceReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // An empty id that is present stays empty and is not replaced by a generated one.
    QTest::newRow("empty id, cue ids of another type")
            << QByteArray(R"({"id":"","cueIDs":"x"})")
            << QByteArray(R"({"id":"","name":"","cueIDs":[]})");
    QTest::newRow("cue ids") << QByteArray(R"({"id":"s","name":"Sunday","cueIDs":["a",1]})")
                             << QByteArray(R"({"id":"s","name":"Sunday","cueIDs":["a",""]})");
}

void TestMediaStore::serviceReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE_JSON(serviceTemplateToJson(serviceTemplateFromJson(parseObject(input))),
                  parseObject(expected));
    QVERIFY(isNewId(serviceTemplateFromJson(QJsonObject()).id));
}

void TestMediaStore::roundTrips()
{
    MediaAsset asset;
    asset.name = QStringLiteral("Intro");
    asset.kind = MediaAssetKind::motion;
    asset.url = QStringLiteral("/media/intro.mp4");
    asset.hasAudio = true;
    asset.thumbnailPath = QStringLiteral("/thumbs/intro.png");
    asset.durationSeconds = 12.5;
    asset.tags = {QStringLiteral("loop"), QStringLiteral("blue")};
    asset.colorTag = QStringLiteral("#3498DB");
    asset.isFavorite = true;
    asset.scaling = ScalingMode::tile;
    asset.scalingChosen = true;
    asset.loopMode = LoopMode::once;
    asset.smartSource = QStringLiteral("pl-9");
    asset.endBehavior = EndBehavior::fadeToBlack;
    asset.lastUsedAt = 1766340000123;
    asset.slidePaths = {QStringLiteral("/deck/1.png")};
    const QJsonObject assetOnce = mediaAssetToJson(asset);
    // The 13 keys of a default asset plus scalingChosen, loopMode, smartSource and endBehavior
    // make 17. The count is needed because a key that the writer forgets would be missing from
    // both sides of the next comparison and go unnoticed.
    QCOMPARE(assetOnce.size(), 17);
    QCOMPARE_JSON(mediaAssetToJson(mediaAssetFromJson(assetOnce)), assetOnce);

    MediaPlaylist playlist;
    playlist.name = QStringLiteral("Walk-in");
    playlist.assetIds = {asset.id, QStringLiteral("b")};
    playlist.kind = MediaPlaylistKind::smart;
    playlist.parentID = QStringLiteral("folder");
    playlist.smartDirectory = QStringLiteral("/media/walkin");
    playlist.smartLayer = SmartLayer::foreground;
    playlist.isExpanded = false;
    playlist.playThrough = MediaPlayback{PlaybackOrder::shuffle, true, 6};
    playlist.foregroundAssetIds = {QStringLiteral("b")};
    const QJsonObject playlistOnce = mediaPlaylistToJson(playlist);
    // The three keys of a default playlist, id, name and assetIds, plus the seven optional ones
    // set above make 10.
    QCOMPARE(playlistOnce.size(), 10);
    QCOMPARE_JSON(mediaPlaylistToJson(mediaPlaylistFromJson(playlistOnce)), playlistOnce);
}

QTEST_GUILESS_MAIN(TestMediaStore)
#include "tst_mediastore.moc"
