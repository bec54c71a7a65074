/*
 * Keeps the lists of screens and outputs consistent while they are edited, and converts both to
 * and from JSON. A screen refers to its outputs by id through its assignments, so an edit that
 * adds or removes an output has to touch both lists. Adding a screen and removing an output end by
 * normalising the default screen names, which depend on how many screens share a role and on their
 * order. Removing an output hands back a record of everything it changed, and restoring replays
 * that record in the order the places need. Nothing here saves or announces a change; that is left
 * to the caller.
 */
#include "engine/screenmodel.h"

#include "model/colortext.h"
#include "model/jsonvalue.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

// The key tables are indexed by the enum's integer value, both when writing and when casting a
// found index back, so their order must match the enums. The keys are stored text: changing one
// makes existing data fall back to the first entry.
constexpr std::array<QLatin1String, 4> roleKeys{"audience"_L1, "stage"_L1, "multiview"_L1,
                                                "confidence"_L1};
// Default names are built from these labels and normalizeScreenNames recognises them by the same
// text. After a label is changed, names numbered with the old one count as chosen names and stay
// as they are.
constexpr std::array<QLatin1String, 4> roleLabels{"Audience"_L1, "Stage"_L1, "MultiView"_L1,
                                                  "Confidence"_L1};
constexpr std::array<QLatin1String, 5> kindKeys{"hdmi"_L1, "ndi"_L1, "sdi"_L1, "spout"_L1,
                                                "placeholder"_L1};
constexpr std::array<QLatin1String, 3> fullscreenKeys{"borderlessFullscreen"_L1,
                                                      "nativeFullscreen"_L1, "windowed"_L1};
constexpr std::array<QLatin1String, 3> stageModeKeys{"auto"_L1, "preview"_L1, "teleprompter"_L1};
constexpr std::array<QLatin1String, 4> groupKeys{"single"_L1, "mirror"_L1, "grouped"_L1,
                                                 "edgeBlend"_L1};

// An index outside the table yields the first key, so a bad enum value is still written as a key
// that can be read back.
template<std::size_t N>
QString keyOf(const std::array<QLatin1String, N> &keys, int i)
{
    return i >= 0 && i < int(N) ? QString(keys[std::size_t(i)]) : QString(keys[0]);
}

// The index of the key that matches exactly, from `first` on; -1 when none does.
template<std::size_t N>
int indexOf(const std::array<QLatin1String, N> &keys, const QString &text, std::size_t first = 1)
{
    // With the default start of 1 the first key is not looked for: "audience" gives -1 just as an
    // unknown word does. Callers turn any negative result into the enum's first value, so both
    // cases end at the same default.
    for (std::size_t i = first; i < N; ++i) {
        if (text == keys[i])
            return int(i);
    }
    return -1;
}

// Reads a number that may be stored as a fraction and drops the part after the point: 3.9 becomes
// 3 and -3.9 becomes -3.
int truncatedInt(const QJsonValue &value)
{
    const double number = json::number(value, 0);
    // NaN would pass through the clamp below, and converting it to int is undefined.
    if (!std::isfinite(number))
        return 0;
    // The clamp must come before the conversion, because converting a double outside the int range
    // is undefined. 3e9 becomes INT_MAX.
    return int(std::clamp(std::trunc(number), double(INT_MIN), double(INT_MAX)));
}

QJsonArray stringArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

// Appends one entry per array element, so positions and length match the stored array. The
// multiview ids in screenFromJson are read differently: elements that are not strings are skipped
// there.
QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &element : json::array(value))
        list.append(json::text(element));
    return list;
}

} // namespace

// The layers that screenFromJson adds to every screen it reads, whatever its stored list says.
QSet<LayerKind> baseLayerSet()
{
    return {LayerKind::background, LayerKind::slide, LayerKind::media, LayerKind::props,
            LayerKind::messages};
}

QString screenRoleKey(ScreenRole role)
{
    return keyOf(roleKeys, int(role));
}

QString screenRoleLabel(ScreenRole role)
{
    return keyOf(roleLabels, int(role));
}

QString defaultScreenName(ScreenRole role)
{
    return screenRoleLabel(role) + " Main"_L1;
}

QString outputKindKey(OutputKind kind)
{
    return keyOf(kindKeys, int(kind));
}

// A kind without a name is written as "slide", so the stored list holds no empty key.
QString layerKey(LayerKind kind)
{
    const QString key = layerKindName(kind);
    return key.isEmpty() ? QStringLiteral("slide") : key;
}

std::optional<LayerKind> layerFromKey(const QString &key)
{
    return layerKindFromName(key);
}

// The invalid QColor is the fallback handed to the parser, so callers can tell unusable text from
// a real colour with isValid().
QColor parseHexColor(const QString &text)
{
    return colorFromHex(text, QColor());
}

// --- JSON ------------------------------------------------------------------------------

OutputGroup outputGroupFromJson(const QJsonObject &object)
{
    // An unknown or absent kind leaves the default group untouched. The group name and blend
    // percentage are read just for the kinds that use them, so leftovers of another kind in the
    // object are dropped.
    OutputGroup group;
    const QString kind = json::text(object.value("kind"_L1));
    if (kind == groupKeys[1]) {
        group.kind = OutputGroupKind::mirror;
    } else if (kind == groupKeys[2]) {
        group.kind = OutputGroupKind::grouped;
        group.group = json::text(object.value("group"_L1));
    } else if (kind == groupKeys[3]) {
        group.kind = OutputGroupKind::edgeBlend;
        group.group = json::text(object.value("group"_L1));
        group.blendPercent = json::number(object.value("blendPercent"_L1), 0);
    }
    return group;
}

QJsonObject outputGroupToJson(const OutputGroup &group)
{
    // The switch has no default label, which lets compilers warn when a new kind is not handled. A
    // value that matches no case falls out of the switch and is written as "single".
    switch (group.kind) {
    case OutputGroupKind::mirror:
        return {{"kind"_L1, groupKeys[1]}};
    case OutputGroupKind::grouped:
        return {{"kind"_L1, groupKeys[2]}, {"group"_L1, group.group}};
    case OutputGroupKind::edgeBlend:
        return {{"kind"_L1, groupKeys[3]},
                {"group"_L1, group.group},
                {"blendPercent"_L1, group.blendPercent}};
    case OutputGroupKind::single:
        break;
    }
    return {{"kind"_L1, groupKeys[0]}};
}

Screen screenFromJson(const QJsonObject &object)
{
    Screen screen;
    screen.id = json::text(object.value("id"_L1));
    screen.name = json::text(object.value("name"_L1));
    const int role = indexOf(roleKeys, json::text(object.value("role"_L1)));
    screen.role = role < 0 ? ScreenRole::audience : ScreenRole(role);
    // An absent key keeps the layers a new Screen starts with. A present one replaces them, which
    // is why the set is cleared first; names that match no layer are skipped.
    if (object.contains("visibleLayers"_L1)) {
        screen.visibleLayers.clear();
        for (const QJsonValue &element : json::array(object.value("visibleLayers"_L1))) {
            if (const auto layer = layerFromKey(json::text(element)))
                screen.visibleLayers.insert(*layer);
        }
    }
    // Runs after the stored list is read, so that list can add layers to the base set but cannot
    // take one of the base set away.
    screen.visibleLayers.unite(baseLayerSet());
    for (const QJsonValue &element : json::array(object.value("outputAssignments"_L1))) {
        const QJsonObject assignment = json::object(element);
        screen.outputAssignments.append(
                {json::text(assignment.value("outputID"_L1)),
                 outputGroupFromJson(json::object(assignment.value("mode"_L1)))});
    }
    // Keeps "not stored" apart from "stored but empty": without the key the optional stays as the
    // default Screen has it, with an empty array it holds an empty list. screenToJson writes the
    // key whenever the optional is set, so the difference survives a round trip.
    if (object.contains("multiviewSourceScreenIDs"_L1)) {
        QStringList ids;
        for (const QJsonValue &element : json::array(object.value("multiviewSourceScreenIDs"_L1))) {
            if (element.isString())
                ids.append(element.toString());
        }
        screen.multiviewSourceScreenIDs = ids;
    }
    return screen;
}

QJsonObject screenToJson(const Screen &screen)
{
    QJsonObject out;
    out.insert("id"_L1, screen.id);
    out.insert("name"_L1, screen.name);
    out.insert("role"_L1, screenRoleKey(screen.role));
    // In layer order: a set's own order differs between processes and insertion histories.
    QList<LayerKind> shown(screen.visibleLayers.cbegin(), screen.visibleLayers.cend());
    // Sorting makes equal sets give equal JSON, so unchanged screens compare as unchanged.
    std::sort(shown.begin(), shown.end());
    QJsonArray layers;
    for (LayerKind layer : std::as_const(shown))
        layers.append(layerKey(layer));
    out.insert("visibleLayers"_L1, layers);
    QJsonArray assignments;
    for (const OutputAssignment &a : screen.outputAssignments)
        assignments.append(
                QJsonObject{{"outputID"_L1, a.outputID}, {"mode"_L1, outputGroupToJson(a.mode)}});
    out.insert("outputAssignments"_L1, assignments);
    if (screen.multiviewSourceScreenIDs)
        out.insert("multiviewSourceScreenIDs"_L1, stringArray(*screen.multiviewSourceScreenIDs));
    return out;
}

QPointF pointFromJson(const QJsonObject &object)
{
    return {json::number(object.value("x"_L1), 0), json::number(object.value("y"_L1), 0)};
}

QJsonObject pointToJson(const QPointF &point)
{
    return {{"x"_L1, point.x()}, {"y"_L1, point.y()}};
}

CornerPin cornerPinFromJson(const QJsonObject &object)
{
    CornerPin pin;
    pin.topLeft = pointFromJson(json::object(object.value("topLeft"_L1)));
    pin.topRight = pointFromJson(json::object(object.value("topRight"_L1)));
    pin.bottomRight = pointFromJson(json::object(object.value("bottomRight"_L1)));
    pin.bottomLeft = pointFromJson(json::object(object.value("bottomLeft"_L1)));
    return pin;
}

// The fallbacks 0, 1 and 1 are the neutral values that outputToJson tests for, so a partly stored
// object leaves the missing settings without effect. The two places must be changed together.
ColorAdjustments colorAdjustmentsFromJson(const QJsonObject &object)
{
    return {json::number(object.value("brightness"_L1), 0),
            json::number(object.value("saturation"_L1), 1),
            json::number(object.value("contrast"_L1), 1)};
}

Output outputFromJson(const QJsonObject &object)
{
    Output output;
    output.id = json::text(object.value("id"_L1));
    output.name = json::text(object.value("name"_L1));
    output.displayUUID = json::text(object.value("displayUUID"_L1));
    output.colorProfile = json::text(object.value("colorProfile"_L1));
    output.stageDisplayLayoutID = json::text(object.value("stageDisplayLayoutID"_L1));
    output.stageThemeID = json::text(object.value("stageThemeID"_L1));
    const int kind = indexOf(kindKeys, json::text(object.value("kind"_L1)));
    output.kind = kind < 0 ? OutputKind::hdmi : OutputKind(kind);
    // Optional fields are filled in only when their key exists, so that an unset value stays
    // different from a stored 0 or false and outputToJson can leave it out again.
    if (object.contains("displayID"_L1))
        output.displayID = truncatedInt(object.value("displayID"_L1));
    const int mode = indexOf(fullscreenKeys, json::text(object.value("fullscreenMode"_L1)));
    output.fullscreenMode = mode < 0 ? FullscreenMode::borderlessFullscreen : FullscreenMode(mode);
    if (object.contains("cornerPin"_L1))
        output.cornerPin = cornerPinFromJson(json::object(object.value("cornerPin"_L1)));
    // Outputs count as enabled unless the data says otherwise. That is why outputToJson writes
    // this flag every time, while sendsAudio and cleanFeed, which default to false, are written
    // only when true.
    output.enabled = json::boolean(object.value("enabled"_L1), true);
    if (object.contains("stageLayout"_L1)) {
        const int stage = indexOf(stageModeKeys, json::text(object.value("stageLayout"_L1)));
        // "auto" is the table's first key and is not searched for, so it arrives here as -1, like
        // unknown text, and becomes automatic. The optional is set either way because the key was
        // present.
        output.stageLayout = stage < 0 ? StageLayoutMode::automatic : StageLayoutMode(stage);
    }
    // Text other than the two known modes leaves the alpha mode unset instead of choosing one.
    const QString alpha = json::text(object.value("alphaMode"_L1));
    if (alpha == "straight"_L1)
        output.alphaMode = AlphaMode::straight;
    else if (alpha == "premultiplied"_L1)
        output.alphaMode = AlphaMode::premultiplied;
    if (object.contains("sdiDeviceIndex"_L1))
        output.sdiDeviceIndex = json::int32(object.value("sdiDeviceIndex"_L1), 0);
    output.sendsAudio = json::boolean(object.value("sendsAudio"_L1), false);
    output.cleanFeed = json::boolean(object.value("cleanFeed"_L1), false);
    if (object.contains("sdiKeyFill"_L1))
        output.sdiKeyFill = json::boolean(object.value("sdiKeyFill"_L1), false);
    if (object.contains("mirrorProgram"_L1))
        output.mirrorProgram = json::boolean(object.value("mirrorProgram"_L1), false);
    if (object.contains("colorAdjustments"_L1)) {
        output.colorAdjustments
                = colorAdjustmentsFromJson(json::object(object.value("colorAdjustments"_L1)));
    }
    if (object.contains("hiddenLayers"_L1))
        output.hiddenLayers = stringList(object.value("hiddenLayers"_L1));
    return output;
}

QJsonObject outputToJson(const Output &output)
{
    QJsonObject out;
    out.insert("id"_L1, output.id);
    out.insert("name"_L1, output.name);
    out.insert("kind"_L1, outputKindKey(output.kind));
    out.insert("fullscreenMode"_L1, keyOf(fullscreenKeys, int(output.fullscreenMode)));
    out.insert("enabled"_L1, output.enabled);
    // Optionals are tested for being set, not for their value: a display ID of 0 or a key/fill
    // flag of false is still written.
    if (output.displayID)
        out.insert("displayID"_L1, *output.displayID);
    if (output.cornerPin) {
        out.insert("cornerPin"_L1,
                   QJsonObject{{"topLeft"_L1, pointToJson(output.cornerPin->topLeft)},
                               {"topRight"_L1, pointToJson(output.cornerPin->topRight)},
                               {"bottomRight"_L1, pointToJson(output.cornerPin->bottomRight)},
                               {"bottomLeft"_L1, pointToJson(output.cornerPin->bottomLeft)}});
    }
    if (output.stageLayout)
        out.insert("stageLayout"_L1, keyOf(stageModeKeys, int(*output.stageLayout)));
    if (output.alphaMode) {
        out.insert("alphaMode"_L1, *output.alphaMode == AlphaMode::premultiplied
                                           ? "premultiplied"_L1
                                           : "straight"_L1);
    }
    if (output.sdiDeviceIndex)
        out.insert("sdiDeviceIndex"_L1, *output.sdiDeviceIndex);
    if (output.sdiKeyFill)
        out.insert("sdiKeyFill"_L1, *output.sdiKeyFill);
    if (output.hiddenLayers)
        out.insert("hiddenLayers"_L1, stringArray(*output.hiddenLayers));
    if (output.mirrorProgram)
        out.insert("mirrorProgram"_L1, *output.mirrorProgram);
    // Empty texts are left out to keep the object small.
    if (!output.displayUUID.isEmpty())
        out.insert("displayUUID"_L1, output.displayUUID);
    if (!output.colorProfile.isEmpty())
        out.insert("colorProfile"_L1, output.colorProfile);
    if (!output.stageDisplayLayoutID.isEmpty())
        out.insert("stageDisplayLayoutID"_L1, output.stageDisplayLayoutID);
    if (!output.stageThemeID.isEmpty())
        out.insert("stageThemeID"_L1, output.stageThemeID);
    if (output.sendsAudio)
        out.insert("sendsAudio"_L1, true);
    if (output.cleanFeed)
        out.insert("cleanFeed"_L1, true);
    // Neutral adjustments are not written, so an output that held 0, 1, 1 comes back with no
    // adjustments at all. Code that compares outputs before and after a round trip must treat the
    // two as equal.
    if (const auto &c = output.colorAdjustments;
        c && !(c->brightness == 0 && c->saturation == 1 && c->contrast == 1)) {
        out.insert("colorAdjustments"_L1, QJsonObject{{"brightness"_L1, c->brightness},
                                                      {"saturation"_L1, c->saturation},
                                                      {"contrast"_L1, c->contrast}});
    }
    return out;
}

// --- Names and ids ---------------------------------------------------------------------

QString ScreenModel::newScreenId(ScreenRole role) const
{
    // Ids are compared exactly and against all screens, not just those of the role, since
    // assignments and undo records find a screen by id alone.
    auto taken = [this](const QString &id) {
        return std::any_of(screens.begin(), screens.end(),
                           [&](const Screen &s) { return s.id == id; });
    };
    const QString candidate = screenRoleKey(role) + "-main"_L1;
    if (!taken(candidate))
        return candidate;
    // The unnumbered id counts as the first, so numbering starts at 2: "stage-main", then
    // "stage-main-2". The loop ends because the list is finite.
    for (int n = 2;; ++n) {
        const QString id = QStringLiteral("%1-%2").arg(candidate).arg(n);
        if (!taken(id))
            return id;
    }
}

QString ScreenModel::newOutputId(ScreenRole role) const
{
    // Takes the lowest free number, so gaps are filled: with "audience-1" and "audience-3" present
    // the next id is "audience-2". An id freed by removeOutput can therefore be given out again,
    // and restoreRemovedOutput then refuses the old record.
    for (int n = 1;; ++n) {
        const QString id = QStringLiteral("%1-%2").arg(screenRoleKey(role)).arg(n);
        if (!findOutput(id))
            return id;
    }
}

// Gives "Stage Output", then "Stage Output 2" and so on. Names are compared exactly here, while
// uniqueOutputName ignores case.
QString ScreenModel::defaultOutputName(ScreenRole role) const
{
    auto taken = [this](const QString &name) {
        return std::any_of(outputs.begin(), outputs.end(),
                           [&](const Output &o) { return o.name == name; });
    };
    const QString base = screenRoleLabel(role) + " Output"_L1;
    if (!taken(base))
        return base;
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!taken(name))
            return name;
    }
}

QString ScreenModel::uniqueOutputName(const QString &wanted, const QString &leftOutId) const
{
    // Lower-cased names make the comparison ignore case: if "lobby" exists, "Lobby" becomes "Lobby
    // 2". The output being renamed is left out, or its own current name would count as taken and
    // gain a number on each rename.
    QSet<QString> names;
    for (const Output &o : outputs) {
        if (o.id != leftOutId)
            names.insert(o.name.toLower());
    }
    if (!names.contains(wanted.toLower()))
        return wanted;
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 %2").arg(wanted).arg(n);
        if (!names.contains(name.toLower()))
            return name;
    }
}

QString ScreenModel::addOutput(ScreenRole role, const QString &wantedName)
{
    Output output;
    // The id and name must be settled before the output is appended, because both searches run
    // over the outputs list and should not meet the new entry.
    output.id = newOutputId(role);
    output.kind = OutputKind::placeholder;
    const QString wanted = wantedName.trimmed();
    output.name = wanted.isEmpty() ? defaultOutputName(role) : uniqueOutputName(wanted, QString());
    outputs.append(output);
    // The new output joins the first screen of its role; a screen is created only when the role
    // has none. Existing screen names are not normalised, since the number of screens per role
    // changes only from none to one.
    const OutputAssignment assignment{output.id, OutputGroup()};
    for (Screen &screen : screens) {
        if (screen.role == role) {
            screen.outputAssignments.append(assignment);
            return output.id;
        }
    }
    Screen screen;
    screen.id = newScreenId(role);
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // be found first and might number the result.
    screen.name = qiv::defaultScreenName(role);
    screen.role = role;
    screen.outputAssignments.append(assignment);
    screens.append(screen);
    return output.id;
}

// The first free name is "Audience Main", and later ones are "Audience Screen 2", "Audience Screen
// 3". This is the wording normalizeScreenNames recognises as a default.
QString ScreenModel::defaultScreenName(ScreenRole role) const
{
    auto taken = [this](const QString &name) {
        return std::any_of(screens.begin(), screens.end(),
                           [&](const Screen &s) { return s.name == name; });
    };
    const QString main = qiv::defaultScreenName(role);
    if (!taken(main))
        return main;
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 Screen %2").arg(screenRoleLabel(role)).arg(n);
        if (!taken(name))
            return name;
    }
}

// Unlike addOutput, this creates a screen even if the role already has one, with a placeholder
// output of its own.
QString ScreenModel::addScreen(ScreenRole role, const QString &wantedName)
{
    Output output;
    output.id = newOutputId(role);
    output.kind = OutputKind::placeholder;
    output.name = defaultOutputName(role);
    outputs.append(output);
    Screen screen;
    screen.id = newScreenId(role);
    const QString wanted = wantedName.trimmed();
    screen.name = wanted.isEmpty() ? defaultScreenName(role) : wanted;
    screen.role = role;
    screen.outputAssignments.append({output.id, OutputGroup()});
    screens.append(screen);
    // A second screen changes the first one's name too: "Audience Main" turns into "Audience
    // Screen 1" beside the new "Audience Screen 2". A wanted name may also be replaced here if it
    // looks like a default or equals an output's name, so read the name back through the returned
    // id.
    normalizeScreenNames();
    return screen.id;
}

QString ScreenModel::addCleanFeedScreen(OutputKind kind, const QString &name)
{
    // Checked before anything is added, so a refused kind leaves the model unchanged and the empty
    // id reports it.
    if (kind != OutputKind::ndi && kind != OutputKind::sdi && kind != OutputKind::spout)
        return {};
    const QString trimmed = name.trimmed();
    const QString id = addScreen(ScreenRole::audience, trimmed);
    // addScreen returns only an id, so the new screen is looked up again. The iterator stays
    // usable below because nothing adds or removes screens after this point.
    auto screen = std::find_if(screens.begin(), screens.end(),
                               [&](const Screen &s) { return s.id == id; });
    if (screen == screens.end() || screen->outputAssignments.isEmpty())
        return id;
    // Replaces the default set, so the feed carries just slides and props, without background or
    // media.
    screen->visibleLayers = {LayerKind::slide, LayerKind::props};
    const QString outputId = screen->outputAssignments.first().outputID;
    for (Output &output : outputs) {
        if (output.id != outputId)
            continue;
        output.kind = kind;
        output.alphaMode = AlphaMode::straight;
        // From here on isCleanFeedScreen holds for this screen, and later normalising leaves its
        // name alone.
        output.cleanFeed = true;
        if (!trimmed.isEmpty())
            output.name = trimmed;
        break;
    }
    // Normalising may have numbered the name while the output was still a placeholder (an
    // older feed's output has the same name); a clean feed keeps the name it was given.
    if (!trimmed.isEmpty())
        screen->name = trimmed;
    return id;
}

bool ScreenModel::isCleanFeedScreen(const Screen &screen) const
{
    // all_of is true for an empty range, so without this test a screen with no outputs would count
    // as a clean feed and keep an outdated default name. An assignment whose output does not exist
    // also makes the answer false.
    if (screen.outputAssignments.isEmpty())
        return false;
    return std::all_of(screen.outputAssignments.begin(), screen.outputAssignments.end(),
                       [this](const OutputAssignment &assignment) {
                           const Output *output = findOutput(assignment.outputID);
                           return output && output->cleanFeed;
                       });
}

// Removes the output, its assignments and the screens left without any, then renumbers the names.
// Each step is recorded for restoreRemovedOutput. For an unknown id `found` stays false.
RemovedOutput ScreenModel::removeOutput(const QString &outputId)
{
    RemovedOutput removed;
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs.at(i).id != outputId)
            continue;
        if (!removed.found) {
            removed.found = true;
            removed.output = outputs.at(i);
            removed.outputIndex = i;
        }
        // Stepping back after the removal makes the loop look at the same place again, where the
        // next output now sits.
        outputs.removeAt(i--);
    }
    QHash<QString, QString> namesBefore;
    for (Screen &screen : screens) {
        // Taken before normalising, so the loop at the end can tell which names it changed.
        namesBefore.insert(screen.id, screen.name);
        for (int i = 0; i < screen.outputAssignments.size(); ++i) {
            if (screen.outputAssignments.at(i).outputID != outputId)
                continue;
            removed.assignments.append({screen.id, i, screen.outputAssignments.at(i).mode});
            // Places are recorded as they were before any removal on this screen.
            screen.outputAssignments.removeAt(i);
            --i;
        }
    }
    // Places before removal: each later assignment of one screen shifted by the earlier ones.
    QHash<QString, int> seen;
    // Example: removing X from A, X, B, X records places 1 and 2, as the second X had moved down
    // by one. Adding the count of earlier removals on that screen gives 1 and 3, the original
    // places.
    for (RemovedOutput::Assignment &a : removed.assignments)
        a.index += seen[a.screenId]++;

    QList<RemovedOutput::PrunedScreen> pruned;
    // Walking backwards keeps the indexes of the screens still to be checked valid, and each
    // recorded index is the place before pruning. Prepending leaves the record in ascending order,
    // which the restore relies on.
    for (int i = screens.size() - 1; i >= 0; --i) {
        if (!screens.at(i).outputAssignments.isEmpty())
            continue;
        const ScreenRole role = screens.at(i).role;
        // The first screen of a role stays even when empty, so removing outputs does not leave a
        // role without a screen. Since the walk goes backwards, the screens before this one have
        // not been pruned yet.
        const bool firstOfRole = std::none_of(screens.begin(), screens.begin() + i,
                                              [role](const Screen &s) { return s.role == role; });
        if (firstOfRole)
            continue;
        // The copy has already lost its assignments to the removed output; those are kept apart in
        // removed.assignments.
        pruned.prepend({i, screens.at(i)});
        screens.removeAt(i);
    }
    removed.prunedScreens = pruned;
    normalizeScreenNames();
    // Pruned screens need no entry here: their copies were made before normalising and still hold
    // the old names.
    for (const Screen &screen : std::as_const(screens)) {
        const auto before = namesBefore.constFind(screen.id);
        if (before != namesBefore.cend() && *before != screen.name)
            removed.renamedScreens.append({screen.id, *before});
    }
    return removed;
}

void ScreenModel::renameOutput(const QString &outputId, const QString &name)
{
    const QString trimmed = name.trimmed();
    const auto index = outputIndex(outputId);
    if (trimmed.isEmpty() || !index)
        return;
    // Passing the output's own id lets it keep its name or change only the case of letters.
    const QString unique = uniqueOutputName(trimmed, outputId);
    outputs[*index].name = unique;
    for (Screen &screen : screens) {
        // A screen follows the rename only if this output is its sole assignment and it is the
        // sole screen of its role. With several screens in the role, the names are what tells them
        // apart.
        if (screen.outputAssignments.size() != 1
            || screen.outputAssignments.first().outputID != outputId)
            continue;
        const ScreenRole role = screen.role;
        const auto sameRole = std::count_if(screens.begin(), screens.end(),
                                            [role](const Screen &s) { return s.role == role; });
        // The count includes the screen itself, so 1 means it has no sibling. It takes the unique
        // name, which may carry a number the caller did not ask for.
        if (sameRole == 1)
            screen.name = unique;
        break;
    }
}

void ScreenModel::restoreOutput(const Output &output, const QString &screenId,
                                const OutputGroup &mode, ScreenRole screenRole)
{
    // An output with this id already present means there is nothing to restore; appending would
    // make the id ambiguous.
    if (findOutput(output.id))
        return;
    outputs.append(output);
    const OutputAssignment assignment{output.id, mode};
    // Prefers the screen it came from, then the first screen of the role, and creates one last. In
    // contrast to restoreRemovedOutput, the output and its assignment go to the end of their
    // lists.
    for (Screen &screen : screens) {
        if (screen.id == screenId) {
            screen.outputAssignments.append(assignment);
            return;
        }
    }
    for (Screen &screen : screens) {
        if (screen.role == screenRole) {
            screen.outputAssignments.append(assignment);
            return;
        }
    }
    Screen screen;
    // Reusing the given id is possible because the first loop found no screen with it, and
    // references to that id work again.
    screen.id = screenId.isEmpty() ? newScreenId(screenRole) : screenId;
    screen.name = defaultScreenName(screenRole);
    screen.role = screenRole;
    screen.outputAssignments.append(assignment);
    screens.append(screen);
}

// Undoes removeOutput. Screens come back first, because the assignments are put into them by id;
// names come last. Returns false and changes nothing if the record is empty or the output's id is
// in use again.
bool ScreenModel::restoreRemovedOutput(const RemovedOutput &removed)
{
    if (!removed.found || findOutput(removed.output.id))
        return false;
    // Ascending indexes put each screen back in its old place: for 2 and 3, inserting at 2 first
    // makes place 3 right for the next. The clamp covers lists that have become shorter since the
    // removal.
    for (const RemovedOutput::PrunedScreen &p : removed.prunedScreens)
        screens.insert(std::clamp(p.index, 0, int(screens.size())), p.screen);
    // The places of one screen ascend as well, so inserting in recorded order rebuilds the old
    // sequence. Assignments whose screen no longer exists are skipped.
    for (const RemovedOutput::Assignment &a : removed.assignments) {
        for (Screen &screen : screens) {
            if (screen.id != a.screenId)
                continue;
            screen.outputAssignments.insert(
                    std::clamp(a.index, 0, int(screen.outputAssignments.size())),
                    {removed.output.id, a.mode});
            break;
        }
    }
    outputs.insert(std::clamp(removed.outputIndex, 0, int(outputs.size())), removed.output);
    // The old names are set directly rather than by normalising, which could number them
    // differently from what was shown before.
    for (const RemovedOutput::Renamed &r : removed.renamedScreens) {
        for (Screen &screen : screens) {
            if (screen.id == r.screenId)
                screen.name = r.name;
        }
    }
    return true;
}

// Numbers the default-looking names of roles with two or more screens by their position and leaves
// chosen names alone. Returns whether a name changed. After the middle one of three is removed,
// "Stage Screen 3" becomes "Stage Screen 2".
bool ScreenModel::normalizeScreenNames()
{
    QSet<QString> outputNames;
    for (const Output &o : outputs)
        outputNames.insert(o.name);
    QList<ScreenRole> roles;
    for (const Screen &s : screens) {
        if (!roles.contains(s.role))
            roles.append(s.role);
    }
    bool changed = false;
    for (ScreenRole role : roles) {
        const auto count = std::count_if(screens.begin(), screens.end(),
                                         [&](const Screen &s) { return s.role == role; });
        // A role's only screen keeps whatever name it has, so "Stage Screen 1" does not turn back
        // into "Stage Main" when its sibling goes.
        if (count < 2)
            continue;
        const QString label = screenRoleLabel(role);
        const QString numbered = label + " Screen "_L1;
        int position = 0;
        for (Screen &screen : screens) {
            if (screen.role != role)
                continue;
            // Counted before any skip, so clean feeds and screens with chosen names use up a
            // number too: after "Lobby" in first place, the next default name is "Audience Screen
            // 2".
            ++position;
            // A clean feed carries its chosen name on its output too; it is not a default.
            if (isCleanFeedScreen(screen))
                continue;
            const QString name = screen.name.trimmed();
            bool numberedName = false;
            if (name.startsWith(numbered)) {
                const QString rest = name.mid(numbered.size()).trimmed();
                rest.toInt(&numberedName);
                if (!numberedName) {
                    bool isNumber = false;
                    const double value = rest.toDouble(&isNumber);
                    numberedName = isNumber && std::isfinite(value);
                }
            }
            // A name shared with an output counts as a default too, since renameOutput copies an
            // output's name to its screen.
            if (!(name.isEmpty() || name == qiv::defaultScreenName(role) || outputNames.contains(name)
                  || numberedName))
                continue;
            const QString renamed = QStringLiteral("%1 Screen %2").arg(label).arg(position);
            if (renamed != screen.name) {
                screen.name = renamed;
                changed = true;
            }
        }
    }
    return changed;
}

// Gives NDI and Spout outputs the name of the first screen that carries them. Outputs without a
// screen, or with an unnamed one, keep their names.
bool ScreenModel::nameFeedsAfterScreens()
{
    static const QString dash = QStringLiteral(" \u2014 ");
    bool changed = false;
    for (Output &output : outputs) {
        if (output.kind != OutputKind::ndi && output.kind != OutputKind::spout)
            continue;
        const Screen *screen = nullptr;
        for (const Screen &s : screens) {
            if (std::any_of(s.outputAssignments.begin(), s.outputAssignments.end(),
                            [&](const OutputAssignment &a) { return a.outputID == output.id; })) {
                screen = &s;
                break;
            }
        }
        if (!screen || screen->name.trimmed().isEmpty())
            continue;
        // Counts the outputs of this kind on the screen, this one included. From two on the
        // screen's name alone cannot tell them apart, so each keeps its own name behind it: "Lobby
        // — Left" and "Lobby — Right".
        int sameKind = 0;
        for (const OutputAssignment &a : screen->outputAssignments) {
            const Output *sibling = findOutput(a.outputID);
            if (sibling && sibling->kind == output.kind)
                ++sameKind;
        }
        // The prefix test keeps a second call from stacking the screen's name in front again, as
        // in "Lobby — Lobby — Left".
        if (output.name == screen->name
            || (sameKind >= 2 && output.name.startsWith(screen->name + dash)))
            continue;
        const QString name = sameKind < 2 ? screen->name : screen->name + dash + output.name;
        // The name can still clash with an output elsewhere, so it goes through the same numbering
        // as a manual rename.
        output.name = uniqueOutputName(name, output.id);
        changed = true;
    }
    return changed;
}

// --- Lookups ---------------------------------------------------------------------------

const Screen *ScreenModel::findScreen(const QString &screenId) const
{
    for (const Screen &s : screens) {
        if (s.id == screenId)
            return &s;
    }
    return nullptr;
}

// Like findScreen, returns a pointer into the list that is good only until outputs are added or
// removed. Code that edits an output uses outputIndex instead.
const Output *ScreenModel::findOutput(const QString &outputId) const
{
    for (const Output &o : outputs) {
        if (o.id == outputId)
            return &o;
    }
    return nullptr;
}

// Returns copies in assignment order. Assignments to outputs that do not exist are skipped, and an
// unknown screen gives an empty list.
QList<Output> ScreenModel::outputsForScreen(const QString &screenId) const
{
    QList<Output> list;
    if (const Screen *screen = findScreen(screenId)) {
        for (const OutputAssignment &a : screen->outputAssignments) {
            if (const Output *o = findOutput(a.outputID))
                list.append(*o);
        }
    }
    return list;
}

// If several screens carry the output, the first in the list decides. No value means unassigned,
// which differs from 0, the number of a real role.
std::optional<int> screenRoleForOutput(const QList<Screen> &screens, const QString &outputId)
{
    for (const Screen &s : screens) {
        for (const OutputAssignment &a : s.outputAssignments) {
            if (a.outputID == outputId)
                return int(s.role);
        }
    }
    return std::nullopt;
}

std::optional<int> ScreenModel::outputIndex(const QString &outputId) const
{
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs.at(i).id == outputId)
            return i;
    }
    return std::nullopt;
}

// Changes the kind alone; settings such as the alpha mode or the device index stay as they were.
// An unknown id is ignored.
void ScreenModel::setOutputKind(const QString &outputId, OutputKind kind)
{
    if (const auto i = outputIndex(outputId))
        outputs[*i].kind = kind;
}

// Picks the same screen as screenRoleForOutput, the first that lists the output. The result is
// empty when no screen does.
QString ScreenModel::screenIdForOutput(const QString &outputId) const
{
    for (const Screen &s : screens) {
        for (const OutputAssignment &a : s.outputAssignments) {
            if (a.outputID == outputId)
                return s.id;
        }
    }
    return QString();
}

} // namespace qiv
