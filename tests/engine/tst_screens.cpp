// Screens and outputs: their JSON (present, empty and absent fields), the colour
// parser, ids and names of new screens and outputs, and feed naming.

#include "engine/screenmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;

namespace {

// Text that is not valid JSON, or not an object, gives an empty object. A slip in a literal
// therefore reads as if all fields were absent and raises no parse error.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The kind defaults to a display, so tests about feed names must pass a feed kind themselves.
Output output(const QString &id, const QString &name, OutputKind kind = OutputKind::hdmi)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = kind;
    return o;
}

// Each assignment gets a default group, which is enough for tests that look at ids and order.
Screen screen(const QString &id, const QString &name, ScreenRole role,
              const QStringList &outputIds = {})
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString &outputId : outputIds)
        s.outputAssignments.append({outputId, OutputGroup()});
    return s;
}

// The names come in stored order, so a comparison also covers the order of the screens.
QStringList screenNames(const ScreenModel &model)
{
    QStringList names;
    for (const Screen &s : model.screens)
        names.append(s.name);
    return names;
}

QStringList outputNames(const ScreenModel &model)
{
    QStringList names;
    for (const Output &o : model.outputs)
        names.append(o.name);
    return names;
}

} // namespace

// The JSON tests run text through a reader and mostly back through the writer, since reading and
// writing treat absent, empty and unknown values differently. The model tests build a ScreenModel
// directly. Each slot has its own data and can run alone.
class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenVisibleLayersAlwaysHoldTheBaseSet_data();
    void screenVisibleLayersAlwaysHoldTheBaseSet();
    void screenRoundTrip();
    void outputOptionalFields_data();
    void outputOptionalFields();
    void outputFullRoundTrip();
    void outputReading();
    void outputGroups_data();
    void outputGroups();
    void parseHexColor_data();
    void parseHexColor();
    void addOutputToAnEmptyModel();
    void newIds();
    void uniqueOutputName_data();
    void uniqueOutputName();
    void defaultOutputNameIsExact();
    void normalizeScreenNames_data();
    void normalizeScreenNames();
    void nameFeedsAfterScreens();
    void lookups();
};

void TestScreens::screenVisibleLayersAlwaysHoldTheBaseSet_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("extra"); // -1 for none

    // An absent list and an empty one must both give the base set; here the difference has no
    // meaning, unlike for multiviewSourceScreenIDs and hiddenLayers.
    QTest::newRow("absent") << QByteArray("{}") << -1;
    QTest::newRow("empty") << QByteArray(R"({"visibleLayers":[]})") << -1;
    // The unknown key and the number are skipped, and the one known key is added to the base set.
    QTest::newRow("mask") << QByteArray(R"({"visibleLayers":["mask","nothing",4]})")
                          << int(LayerKind::mask);
}

void TestScreens::screenVisibleLayersAlwaysHoldTheBaseSet()
{
    QFETCH(QByteArray, json);
    QFETCH(int, extra);
    // Starts from the base set and adds the row's layer, so the test follows along if the base set
    // changes.
    QSet<LayerKind> expected = baseLayerSet();
    if (extra >= 0)
        expected.insert(LayerKind(extra));
    QCOMPARE(screenFromJson(parse(json)).visibleLayers, expected);
}

void TestScreens::screenRoundTrip()
{
    // Role keys are matched with their case: "Stage" is not "stage" and falls back to audience.
    const Screen absent = screenFromJson(parse(R"({"id":"s","role":"Stage"})"));
    QCOMPARE(absent.role, ScreenRole::audience);
    QVERIFY(!absent.multiviewSourceScreenIDs);
    QVERIFY(!screenToJson(absent).contains("multiviewSourceScreenIDs"));

    // A present but empty source list is kept apart from an absent one: it reads as an empty list
    // and is written as [], where the absent one is not written at all.
    const Screen empty
            = screenFromJson(parse(R"({"role":"multiview","multiviewSourceScreenIDs":[]})"));
    QCOMPARE(empty.role, ScreenRole::multiview);
    QVERIFY(empty.multiviewSourceScreenIDs && empty.multiviewSourceScreenIDs->isEmpty());
    QCOMPARE(screenToJson(empty).value("multiviewSourceScreenIDs").toArray(), QJsonArray());

    // One output may be assigned twice to a screen; both entries are kept, each with its own mode,
    // which makes three in all.
    const Screen s = screenFromJson(parse(
            R"({"id":"a","name":"Front","role":"confidence","visibleLayers":["videoInput"],)"
            R"("outputAssignments":[{"outputID":"o1"},{"outputID":"o1","mode":{"kind":"mirror"}},)"
            R"({"outputID":"o2","mode":{"kind":"edgeBlend","group":"wall","blendPercent":12.5}}],)"
            R"("multiviewSourceScreenIDs":["x","y"]})"));
    QCOMPARE(s.outputAssignments.size(), 3);
    // An assignment without a mode reads as single, and the writer then spells it out as an object
    // with that kind.
    QCOMPARE(s.outputAssignments.at(0).mode.kind, OutputGroupKind::single);
    const QJsonObject json = screenToJson(s);
    QCOMPARE(json.value("outputAssignments").toArray().at(0).toObject().value("mode").toObject(),
             parse(R"({"kind":"single"})"));
    const Screen back = screenFromJson(json);
    // Compares the second writing with the first, not with the text above, because the first one
    // fills in defaults such as the mode and the full layer set.
    QCOMPARE(screenToJson(back), json);
    // The stored list names one layer, but the base set is merged in, so six come back.
    QCOMPARE(back.visibleLayers.size(), 6);
    QCOMPARE(back.outputAssignments.at(2).mode.blendPercent, 12.5);
    QCOMPARE(*back.multiviewSourceScreenIDs, (QStringList{"x", "y"}));
}

void TestScreens::outputOptionalFields_data()
{
    QTest::addColumn<QByteArray>("stored");
    // What one reading and one writing must leave of the stored text. Where the columns differ, a
    // value was repaired, completed or dropped.
    QTest::addColumn<QByteArray>(
            "written"); // members beyond id, name, kind, fullscreenMode, enabled

    QTest::newRow("nothing optional") << QByteArray("{}") << QByteArray("{}");
    // An empty list is a value of its own and must survive; absent stays absent.
    QTest::newRow("hidden layers empty stays empty")
            << QByteArray(R"({"hiddenLayers":[]})") << QByteArray(R"({"hiddenLayers":[]})");
    // The number becomes an empty string and is not skipped, so the list keeps its length. The
    // layers of a screen are read differently: there, unknown entries vanish.
    QTest::newRow("hidden layers non-strings") << QByteArray(R"({"hiddenLayers":["mask",3]})")
                                               << QByteArray(R"({"hiddenLayers":["mask",""]})");
    // Brightness 0, saturation 1 and contrast 1 change nothing, so the writer leaves the whole
    // object out.
    QTest::newRow("neutral colour adjustments are dropped")
            << QByteArray(R"({"colorAdjustments":{"brightness":0,"saturation":1,"contrast":1}})")
            << QByteArray("{}");
    // Once one value differs from neutral, all three are written, with the missing ones filled in
    // as 0 and 1.
    QTest::newRow("colour adjustments with defaults")
            << QByteArray(R"({"colorAdjustments":{"contrast":1.2}})")
            << QByteArray(R"({"colorAdjustments":{"brightness":0,"saturation":1,"contrast":1.2}})");
    QTest::newRow("stage layout auto")
            << QByteArray(R"({"stageLayout":"auto"})") << QByteArray(R"({"stageLayout":"auto"})");
    // An unknown layout becomes "auto" and is written as such, while an unknown alpha mode,
    // further down, disappears from the output.
    QTest::newRow("stage layout unknown") << QByteArray(R"({"stageLayout":"Preview"})")
                                          << QByteArray(R"({"stageLayout":"auto"})");
    QTest::newRow("stage layout teleprompter") << QByteArray(R"({"stageLayout":"teleprompter"})")
                                               << QByteArray(R"({"stageLayout":"teleprompter"})");
    QTest::newRow("alpha unknown is absent")
            << QByteArray(R"({"alphaMode":"Straight"})") << QByteArray("{}");
    QTest::newRow("alpha premultiplied") << QByteArray(R"({"alphaMode":"premultiplied"})")
                                         << QByteArray(R"({"alphaMode":"premultiplied"})");
    // The two numbers follow different rules: a display id loses its fraction, 3.9 to 3, but a
    // fraction makes the device index 0, so 2.5 does not become 2.
    QTest::newRow("display id truncated")
            << QByteArray(R"({"displayID":3.9})") << QByteArray(R"({"displayID":3})");
    QTest::newRow("sdi index fraction is 0")
            << QByteArray(R"({"sdiDeviceIndex":2.5})") << QByteArray(R"({"sdiDeviceIndex":0})");
    // Two flags are written whenever they were present, even as false, while sendsAudio is written
    // just when true. A text such as "yes" is not a boolean and reads as false.
    QTest::newRow("present false flags")
            << QByteArray(R"({"sdiKeyFill":false,"mirrorProgram":"yes","sendsAudio":false})")
            << QByteArray(R"({"sdiKeyFill":false,"mirrorProgram":false})");
    // An empty colour profile is treated as absent and not written; the other texts pass through
    // unchanged.
    QTest::newRow("true flags and texts")
            << QByteArray(R"({"sendsAudio":true,"cleanFeed":true,"displayUUID":"u",)"
                          R"("colorProfile":"","stageThemeID":"t","stageDisplayLayoutID":"l"})")
            << QByteArray(R"({"sendsAudio":true,"cleanFeed":true,"displayUUID":"u",)"
                          R"("stageThemeID":"t","stageDisplayLayoutID":"l"})");
}

void TestScreens::outputOptionalFields()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    QJsonObject json = outputToJson(outputFromJson(parse(stored)));
    // These five are written for each output, even one read from an empty object. They are checked
    // and taken out first, so the rows need list just the optional members.
    for (const char *fixed : {"id", "name", "kind", "fullscreenMode", "enabled"}) {
        // The field name is the failure message, so a failed run tells which of the five is
        // missing.
        QVERIFY2(json.contains(QLatin1String(fixed)), fixed);
        json.remove(QLatin1String(fixed));
    }
    QCOMPARE(json, parse(written));
}

// Sets each optional field to a value the writer does not drop: flags are true, texts are not
// empty and the colour values are not neutral.
void TestScreens::outputFullRoundTrip()
{
    Output o = output(QStringLiteral("ndi-1"), QStringLiteral("Foyer"), OutputKind::ndi);
    // A negative id must pass through; it is not taken to mean that no display is set.
    o.displayID = -2;
    o.displayUUID = QStringLiteral("uuid");
    o.fullscreenMode = FullscreenMode::windowed;
    o.colorProfile = QStringLiteral("sRGB");
    // The corners run from top left clockwise, so the fourth pair is the bottom left one that is
    // checked at the end.
    o.cornerPin = CornerPin{{0.1, 0.1}, {0.9, 0}, {1, 1}, {0, 0.8}};
    o.enabled = false;
    o.stageLayout = StageLayoutMode::preview;
    o.stageDisplayLayoutID = QStringLiteral("band");
    o.alphaMode = AlphaMode::straight;
    o.sdiDeviceIndex = 2;
    o.sendsAudio = true;
    o.sdiKeyFill = true;
    o.cleanFeed = true;
    o.colorAdjustments = ColorAdjustments{0.1, 1.5, 0.9};
    o.stageThemeID = QStringLiteral("t");
    o.hiddenLayers = QStringList{"slide"};
    o.mirrorProgram = true;
    const QJsonObject json = outputToJson(o);
    // Five fixed members plus fifteen optional ones. The count is needed because a field that the
    // writer leaves out would be missing from both sides of the next comparison and pass unseen. A
    // new stored field has to be set above and counted here.
    QCOMPARE(json.size(), 20);
    QCOMPARE(outputToJson(outputFromJson(json)), json);
    const Output back = outputFromJson(json);
    QCOMPARE(back.cornerPin->bottomLeft, QPointF(0, 0.8));
    QCOMPARE(back.colorAdjustments->saturation, 1.5);
}

void TestScreens::outputReading()
{
    QCOMPARE(outputFromJson(parse(R"({"kind":"HDMI"})")).kind, OutputKind::hdmi);
    // This row shows the fallback: "NDI" in capitals is unknown and gives a display, not a feed.
    // "HDMI" above gives the same result whether or not case counts.
    QCOMPARE(outputFromJson(parse(R"({"kind":"NDI"})")).kind, OutputKind::hdmi);
    QCOMPARE(outputFromJson(parse(R"({"kind":"spout"})")).kind, OutputKind::spout);
    QCOMPARE(outputFromJson(parse(R"({"fullscreenMode":"nativeFullscreen"})")).fullscreenMode,
             FullscreenMode::nativeFullscreen);
    // The text "false" is not a boolean, so the default, enabled, applies.
    QVERIFY(outputFromJson(parse(R"({"enabled":"false"})")).enabled);
    // Once a corner pin is present, each missing corner reads as 0,0 and not as the corner of a
    // full picture. A default CornerPin differs: its bottom right is 1,1.
    const Output pinned = outputFromJson(parse(R"({"cornerPin":{"topLeft":{"x":0.1,"y":0.1}}})"));
    QCOMPARE(pinned.cornerPin->topLeft, QPointF(0.1, 0.1));
    QCOMPARE(pinned.cornerPin->topRight, QPointF(0, 0));
    QCOMPARE(pinned.cornerPin->bottomRight, QPointF(0, 0));
    QCOMPARE(pinned.cornerPin->bottomLeft, QPointF(0, 0));
    QCOMPARE(CornerPin().bottomRight, QPointF(1, 1));
    // The optional fields must be unset, not set to zero or empty, because the writer decides by
    // that whether to write them.
    const Output absent = outputFromJson(QJsonObject());
    QVERIFY(!absent.displayID && !absent.cornerPin && !absent.stageLayout && !absent.hiddenLayers);
    QVERIFY(!outputToJson(absent).contains("hiddenLayers"));
    // Neutral adjustments are kept on reading and dropped on writing, so the field is set after
    // the first reading and unset after one more round.
    const Output neutral = outputFromJson(
            parse(R"({"colorAdjustments":{"brightness":0,"saturation":1,"contrast":1}})"));
    QVERIFY(neutral.colorAdjustments);
    QVERIFY(!outputFromJson(outputToJson(neutral)).colorAdjustments);
}

// The kind decides which members are written: a group for grouped and edge blend, a percentage for
// edge blend alone.
void TestScreens::outputGroups_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("single") << QByteArray("{}") << QByteArray(R"({"kind":"single"})");
    QTest::newRow("mirror drops group")
            << QByteArray(R"({"kind":"mirror","group":"g"})") << QByteArray(R"({"kind":"mirror"})");
    // The percentage has no use in a plain group and is dropped, although the stored text has one.
    QTest::newRow("grouped") << QByteArray(R"({"kind":"grouped","group":"g","blendPercent":5})")
                             << QByteArray(R"({"kind":"grouped","group":"g"})");
    // For an edge blend the percentage is written even when it was absent, as 0.
    QTest::newRow("edge blend") << QByteArray(R"({"kind":"edgeBlend","group":"w"})")
                                << QByteArray(
                                           R"({"kind":"edgeBlend","group":"w","blendPercent":0})");
    QTest::newRow("unknown") << QByteArray(R"({"kind":"Mirror"})")
                             << QByteArray(R"({"kind":"single"})");
}

void TestScreens::outputGroups()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    QCOMPARE(outputGroupToJson(outputGroupFromJson(parse(stored))), parse(written));
}

void TestScreens::parseHexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    // Spaces around the text are ignored, the hash may be there or not, and upper and lower case
    // can be mixed.
    QTest::newRow("six digits") << QStringLiteral("  #1a2B3c ") << QColor(0x1a, 0x2b, 0x3c);
    // With eight digits the alpha comes last: FF, 00, 00, 80 is red at 128. The eight-digit form
    // of QColor itself has the alpha first and would read this text as another colour.
    QTest::newRow("alpha last") << QStringLiteral("FF000080") << QColor(255, 0, 0, 128);
    // An invalid QColor stands for refused text; this row and the next two cover a wrong length, a
    // wrong digit and a second hash, as just one is taken off.
    QTest::newRow("five digits") << QStringLiteral("#12345") << QColor();
    QTest::newRow("not hex") << QStringLiteral("#12345G") << QColor();
    QTest::newRow("two hashes") << QStringLiteral("##123456") << QColor();
}

void TestScreens::parseHexColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // The namespace is needed: inside the class, the test slot of the same name hides the
    // function.
    const QColor parsed = qiv::parseHexColor(text);
    QCOMPARE(parsed.isValid(), colour.isValid());
    // The colour values are compared just for accepted text; for refused text, being invalid is
    // the whole result.
    if (colour.isValid())
        QCOMPARE(parsed.rgba(), colour.rgba());
}

// The first output of a role also creates the screen of that role; the next one joins it, so three
// outputs give two screens.
void TestScreens::addOutputToAnEmptyModel()
{
    ScreenModel model;
    // A name of spaces counts as no name and gives the default one, like the empty name in the
    // next call.
    QCOMPARE(model.addOutput(ScreenRole::audience, QStringLiteral("   ")),
             QStringLiteral("audience-1"));
    QCOMPARE(model.addOutput(ScreenRole::audience, QString()), QStringLiteral("audience-2"));
    // Ids are numbered per role, so the first stage output is number 1 although two audience
    // outputs exist.
    QCOMPARE(model.addOutput(ScreenRole::stage, QStringLiteral("  Band  ")),
             QStringLiteral("stage-1"));
    QCOMPARE(outputNames(model), (QStringList{"Audience Output", "Audience Output 2", "Band"}));
    QCOMPARE(model.outputs.first().kind, OutputKind::placeholder);
    QCOMPARE(model.screens.size(), 2);
    // The reference is taken after the last addOutput(), since adding to the list could move its
    // screens.
    const Screen &audience = model.screens.first();
    QCOMPARE(audience.id, QStringLiteral("audience-main"));
    QCOMPARE(audience.name, QStringLiteral("Audience Main"));
    QCOMPARE(audience.visibleLayers, baseLayerSet());
    QCOMPARE(audience.outputAssignments.size(), 2);
    // New outputs are assigned at the end, so the assignments follow the order of the calls.
    QCOMPARE(audience.outputAssignments.at(1).outputID, QStringLiteral("audience-2"));
    QCOMPARE(audience.outputAssignments.at(1).mode.kind, OutputGroupKind::single);
    QCOMPARE(model.screens.at(1).id, QStringLiteral("stage-main"));
    QCOMPARE(model.screens.at(1).name, QStringLiteral("Stage Main"));
    QVERIFY(!model.screens.at(1).multiviewSourceScreenIDs);
}

void TestScreens::newIds()
{
    ScreenModel model;
    // The names are empty because just the ids count here.
    model.screens = {screen("audience-main", "", ScreenRole::audience),
                     screen("audience-main-2", "", ScreenRole::audience)};
    // The first screen id has no number and the second ends in 2, so with both taken the next is
    // 3. Output ids are numbered from 1.
    QCOMPARE(model.newScreenId(ScreenRole::audience), QStringLiteral("audience-main-3"));
    QCOMPARE(model.newScreenId(ScreenRole::confidence), QStringLiteral("confidence-main"));
    model.outputs = {output("audience-1", ""), output("audience-3", "")};
    // The lowest free number is used: 1 and 3 are taken, so the gap at 2 is filled, and a count of
    // the outputs or the highest number plays no part.
    QCOMPARE(model.newOutputId(ScreenRole::audience), QStringLiteral("audience-2"));
    QCOMPARE(model.newOutputId(ScreenRole::multiview), QStringLiteral("multiview-1"));
    // Values outside the enums must not fail: the label and key functions fall back to audience,
    // slide and hdmi.
    QCOMPARE(screenRoleLabel(ScreenRole(9)), QStringLiteral("Audience"));
    QCOMPARE(screenRoleKey(ScreenRole::multiview), QStringLiteral("multiview"));
    QCOMPARE(layerKey(LayerKind(42)), QStringLiteral("slide"));
    QCOMPARE(outputKindKey(OutputKind(42)), QStringLiteral("hdmi"));
}

void TestScreens::uniqueOutputName_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("result");

    // "FOYER" meets "Foyer" without regard to case. The number is added to the name as it was
    // typed, so its capitals stay.
    QTest::newRow("taken in other case") << "FOYER"
                                         << ""
                                         << "FOYER 2";
    // The second column is the id of an output whose name does not count as taken. With "a" left
    // out, its own "Foyer" is no obstacle to writing it in capitals.
    QTest::newRow("own name left out") << "FOYER"
                                       << "a"
                                       << "FOYER";
    // The whole name is compared, so "foyer tv" meets the second output and is not taken for a
    // form of "Foyer".
    QTest::newRow("numbered form taken") << "foyer tv"
                                         << ""
                                         << "foyer tv 2";
    QTest::newRow("free") << "Lobby"
                          << ""
                          << "Lobby";
}

void TestScreens::uniqueOutputName()
{
    QFETCH(QString, wanted);
    QFETCH(QString, leftOut);
    QFETCH(QString, result);
    ScreenModel model;
    model.outputs = {output("a", "Foyer"), output("b", "foyer tv")};
    QCOMPARE(model.uniqueOutputName(wanted, leftOut), result);
}

void TestScreens::defaultOutputNameIsExact()
{
    ScreenModel model;
    // Default names are compared with their case, unlike in uniqueOutputName(): the lower-case
    // name leaves "Audience Output" free.
    model.outputs = {output("a", "audience output")};
    QCOMPARE(model.defaultOutputName(ScreenRole::audience), QStringLiteral("Audience Output"));
    model.outputs.append(output("b", "Audience Output"));
    model.outputs.append(output("c", "Audience Output 2"));
    // The plain name and number 2 are taken, so the search goes on to 3.
    QCOMPARE(model.defaultOutputName(ScreenRole::audience), QStringLiteral("Audience Output 3"));
    QCOMPARE(model.defaultOutputName(ScreenRole::confidence), QStringLiteral("Confidence Output"));
}

// With several screens in a role, default, empty and already numbered names are replaced by
// numbered ones, while names a user could have chosen stay. The last column is the return value,
// which tells whether a name changed.
void TestScreens::normalizeScreenNames_data()
{
    QTest::addColumn<QStringList>("audience");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("changed");

    QTest::newRow("default name numbered, own name kept")
            << QStringList{"Audience Main", "Front"} << QStringList{"Audience Screen 1", "Front"}
            << true;
    // The old numbers do not matter: 7 and 9 become 1 and 2 by the order of the screens.
    QTest::newRow("renumbered") << QStringList{"Audience Screen 7", "Audience Screen 9"}
                                << QStringList{"Audience Screen 1", "Audience Screen 2"} << true;
    // The part after "Screen" may be any number, even a decimal or a negative one, and outer
    // spaces are ignored; such names are numbered anew.
    QTest::newRow("decimal remainder counts")
            << QStringList{"Audience Screen 2.5", " Audience Screen -3 "}
            << QStringList{"Audience Screen 1", "Audience Screen 2"} << true;
    // "Projector" is the name of the output in the model, and a screen that has an output's name
    // is not seen as named by hand.
    QTest::newRow("output name and empty")
            << QStringList{"Projector", "  "}
            << QStringList{"Audience Screen 1", "Audience Screen 2"} << true;
    QTest::newRow("already numbered")
            << QStringList{"Audience Screen 1", "Audience Screen 2"}
            << QStringList{"Audience Screen 1", "Audience Screen 2"} << false;
    // A word in place of the number marks the name as chosen, so it stays, though it begins like a
    // numbered one.
    QTest::newRow("other word after Screen")
            << QStringList{"Audience Screen left", "Side"}
            << QStringList{"Audience Screen left", "Side"} << false;
    // Numbering starts with the second screen of a role; a lone one is left alone even when its
    // name is empty.
    QTest::newRow("one screen keeps an empty name") << QStringList{""} << QStringList{""} << false;
}

void TestScreens::normalizeScreenNames()
{
    QFETCH(QStringList, audience);
    QFETCH(QStringList, expected);
    QFETCH(bool, changed);
    ScreenModel model;
    model.outputs = {output("o", "Projector")};
    // A stage screen stands first to prove that roles are counted apart; it is cut off again
    // before the names are compared.
    model.screens.append(screen("stage-main", "Stage Main", ScreenRole::stage));
    for (int i = 0; i < audience.size(); ++i)
        model.screens.append(
                screen(QStringLiteral("a%1").arg(i), audience.at(i), ScreenRole::audience));
    QCOMPARE(model.normalizeScreenNames(), changed);
    QCOMPARE(screenNames(model).mid(1), expected);
    QCOMPARE(model.screens.first().name, QStringLiteral("Stage Main")); // alone in its role
}

// A feed is an NDI or Spout output here. A lone feed takes the name of its screen; several on one
// screen get the screen name, a dash and their own name, so they can be told apart.
void TestScreens::nameFeedsAfterScreens()
{
    ScreenModel model;
    // "Hall" mixes two feeds with a display, and the last screen has a blank name and so no name
    // to give.
    model.screens = {screen("foyer", "Foyer", ScreenRole::audience, {"n1"}),
                     screen("hall", "Hall", ScreenRole::audience, {"a", "b", "h"}),
                     screen("blank", "  ", ScreenRole::stage, {"n2"})};
    model.outputs
            = {output("n1", "NDI 1", OutputKind::ndi),  output("a", "A", OutputKind::ndi),
               output("b", "B", OutputKind::ndi),       output("h", "Projector", OutputKind::hdmi),
               output("n2", "Side", OutputKind::spout), output("loose", "Loose", OutputKind::ndi)};
    QVERIFY(model.nameFeedsAfterScreens());
    // The display keeps "Projector", "Side" stays because its screen is blank, and "Loose" stays
    // because no screen lists it.
    QCOMPARE(outputNames(model),
             (QStringList{"Foyer", QStringLiteral("Hall \u2014 A"), QStringLiteral("Hall \u2014 B"),
                          "Projector", "Side", "Loose"}));
    QVERIFY(!model.nameFeedsAfterScreens());

    // A name another output already has is numbered.
    ScreenModel clash;
    clash.screens = {screen("s", "Foyer", ScreenRole::audience, {"n"})};
    clash.outputs = {output("n", "NDI", OutputKind::ndi), output("x", "foyer")};
    QVERIFY(clash.nameFeedsAfterScreens());
    // The other output is called "foyer"; case does not count, so the feed gets a number.
    QCOMPARE(clash.outputs.first().name, QStringLiteral("Foyer 2"));
}

void TestScreens::lookups()
{
    ScreenModel model;
    // Output "o1" is on two screens and "missing" is in no output list, which gives the cases for
    // the checks below.
    model.screens = {screen("a", "A", ScreenRole::audience, {"o2", "missing", "o1"}),
                     screen("s", "S", ScreenRole::stage, {"o1"})};
    // Two outputs share the id "o1"; a lookup must settle on the first, "one", and never reach
    // "shadow".
    model.outputs = {output("o1", "one"), output("o2", "two"), output("o1", "shadow")};
    const QList<Output> outputs = model.outputsForScreen(QStringLiteral("a"));
    // The three assignments give two outputs: the missing one is skipped. The order is that of the
    // assignments, so "two" comes before "one" although the model stores them the other way round.
    QCOMPARE(outputs.size(), 2);
    QCOMPARE(outputs.at(0).name, QStringLiteral("two"));
    QCOMPARE(outputs.at(1).name, QStringLiteral("one"));
    QVERIFY(model.outputsForScreen(QStringLiteral("none")).isEmpty());
    // Where several screens list an output, the earliest one gives both the role and the screen
    // id, so the two answers agree.
    QCOMPARE(screenRoleForOutput(model.screens, QStringLiteral("o1")), int(ScreenRole::audience));
    QCOMPARE(model.screenIdForOutput(QStringLiteral("o1")), QStringLiteral("a"));
    QVERIFY(!screenRoleForOutput(model.screens, QStringLiteral("x")));
}

// As these tests use no windows, a core application is enough; QColor works without a GUI one.
QTEST_GUILESS_MAIN(TestScreens)
#include "tst_screens.moc"
