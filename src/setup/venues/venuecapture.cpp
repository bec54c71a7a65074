/*
 * Carries a venue's setup between the running program and its stored form, in both directions.
 * Capturing reads display names and mirror lists from QSettings, enabled flags from the screen
 * model and the role outputs, and devices and channel ranges from the audio router. Applying
 * writes to those same places through separate functions, so a caller chooses which parts take
 * effect. Display capture and display applying both walk the role keys followed by the model's
 * other outputs, and both identify a mirror by its role and a number.
 */
#include "setup/venues/venuecapture.h"

#include "audio/audiorouter.h"
#include "audio/outputbus.h"
#include "engine/screenmodel.h"
#include "outputs/screenoutputsettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace qiv {

Q_DECLARE_LOGGING_CATEGORY(lcVenues)

namespace {

// For example, "audience" gives "screen/audienceDisplay".
QString displayKey(const QString &id)
{
    return QStringLiteral("screen/%1Display").arg(id);
}

QString mirrorsKey(const QString &role)
{
    return QStringLiteral("screen/%1Mirrors").arg(role);
}

// Capture 1 is the role and capture 2 the index, so "audience-mirror-2" yields "audience" and "2".
// The anchors reject ids that merely contain such a name.
const QRegularExpression &mirrorPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(audience|stage)-mirror-(\\d+)$"));
    return pattern;
}

// Role keys, then the model's outputs not yet listed.
QStringList candidateIds(const ScreenModel &model)
{
    // A copy, so appending leaves the shared static list alone. The check below keeps a model
    // output whose id is also a role key from being listed twice.
    QStringList ids = venueRoleKeys();
    for (const Output &output : model.outputs) {
        if (!ids.contains(output.id))
            ids.append(output.id);
    }
    return ids;
}

// Network and other non-display outputs are never given a display.
bool isNonDisplayOutput(const ScreenModel &model, const QString &id)
{
    // An id the model does not know counts as a display output. This keeps the role keys in play
    // even when the model has no output of that name.
    const Output *output = model.findOutput(id);
    return output && output->kind != OutputKind::hdmi;
}

QByteArray deviceBytes(const QString &id)
{
    return id.toUtf8();
}

// Language keys that may reach the settings; others are logged and left out.
bool usableLanguage(const QString &code)
{
    if (isLanguageTag(code.trimmed()))
        return true;
    qCWarning(lcVenues).noquote() << "venues: skipped the translation language" << code
                                  << "(not a language tag)";
    return false;
}

} // namespace

const QStringList &venueRoleKeys()
{
    static const QStringList keys{QStringLiteral("audience"), QStringLiteral("stage")};
    return keys;
}

// Builds the id that mirrorPattern() takes apart again, so the two must change together.
QString mirrorOutputId(const QString &role, int index)
{
    return QStringLiteral("%1-mirror-%2").arg(role).arg(index);
}

bool isLanguageTag(const QString &code)
{
    // The empty string needs its own test, because all_of is true for an empty range.
    if (code.isEmpty() || code.size() > 16)
        return false;
    // The ranges are spelled out so that only ASCII passes; QChar's own letter test would also
    // accept accented and non-Latin letters. "zh-Hant" passes, while "en/US" fails on the slash,
    // which QSettings would read as a group separator.
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                || c == u'-';
    });
}

QMap<QString, QString> captureOutputDisplayMap(const ScreenModel &model)
{
    QMap<QString, QString> map;
    QSettings settings;
    for (const QString &id : candidateIds(model)) {
        if (isNonDisplayOutput(model, id))
            continue;
        // A missing setting reads as an empty string, so an output without a display gets no
        // entry. applyOutputDisplayMap() takes that absence as the instruction to remove the
        // stored display.
        const QString display = settings.value(displayKey(id)).toString();
        if (!display.isEmpty())
            map.insert(id, display);
    }
    for (const QString &role : venueRoleKeys()) {
        const QStringList mirrors = settings.value(mirrorsKey(role)).toStringList();
        // The index is the position in the stored list, and empty entries are skipped without
        // renumbering: "A", "", "B" gives mirrors 0 and 2.
        for (int i = 0; i < mirrors.size(); ++i) {
            if (!mirrors.at(i).isEmpty())
                map.insert(mirrorOutputId(role, i), mirrors.at(i));
        }
    }
    return map;
}

VenueAudioRoles captureAudioRoles(AudioRouter &router)
{
    VenueAudioRoles roles;
    roles.foh = QString::fromUtf8(router.deviceIdForRole(AudioRouter::frontOfHouse));
    roles.monitor = QString::fromUtf8(router.deviceIdForRole(AudioRouter::stageMonitor));
    roles.binaural = QString::fromUtf8(router.deviceIdForRole(AudioRouter::binauralHeadphones));
    const QMap<QString, QByteArray> routes = router.translationRoutes();
    for (auto it = routes.begin(); it != routes.end(); ++it) {
        if (!it.value().isEmpty())
            roles.translations.insert(it.key(), QString::fromUtf8(it.value()));
    }
    roles.fohChannels = router.storedChannels(AudioRouter::frontOfHouse);
    roles.monitorChannels = router.storedChannels(AudioRouter::stageMonitor);
    roles.binauralChannels = router.storedChannels(AudioRouter::binauralHeadphones);
    // Walks the translations kept above, so a language without a device gets no channel range
    // either. A language without a stored range has no entry, which applyVenueAudioRouting()
    // passes on as nullopt.
    for (auto it = roles.translations.begin(); it != roles.translations.end(); ++it) {
        if (const auto range = router.storedTranslationChannels(it.key()))
            roles.translationChannels.insert(it.key(), *range);
    }
    return roles;
}

VenueSnapshot captureVenueSnapshot(const ScreenModel &model, AudioRouter &router)
{
    VenueSnapshot snapshot;
    snapshot.outputDisplayMap = captureOutputDisplayMap(model);
    for (const Output &output : model.outputs) {
        if (!output.enabled)
            snapshot.disabledOutputIDs.insert(output.id);
    }
    // The roles keep an enabled flag of their own outside the model, so being off in either place
    // puts the id in the set.
    for (const QString &role : venueRoleKeys()) {
        if (!loadScreenOutput(role).enabled)
            snapshot.disabledOutputIDs.insert(role);
    }
    snapshot.audioRoles = captureAudioRoles(router);
    snapshot.spatialEnabled = router.spatialEnabled();
    return snapshot;
}

// Unlike the captured map, this list also holds non-display outputs and counts empty mirror
// entries, because it serves to recognise ids and not to assign displays.
QStringList venueOutputIds(const ScreenModel &model)
{
    QStringList ids = candidateIds(model);
    QSettings settings;
    for (const QString &role : venueRoleKeys()) {
        const int count = int(settings.value(mirrorsKey(role)).toStringList().size());
        for (int i = 0; i < count; ++i)
            ids.append(mirrorOutputId(role, i));
    }
    return ids;
}

// A single recognised id is enough for a match; the other ids may be unknown here.
bool venueMatchesScreens(const VenueProfile &profile, const ScreenModel &model)
{
    if (profile.outputDisplayMap.isEmpty() && profile.disabledOutputIDs.isEmpty())
        return true;
    const QStringList known = venueOutputIds(model);
    for (auto it = profile.outputDisplayMap.begin(); it != profile.outputDisplayMap.end(); ++it) {
        // A mirror key counts by its form alone, even if no such mirror is stored yet, since
        // applyOutputDisplayMap() builds the mirror list from these keys. Disabled ids get no such
        // allowance and must be known.
        if (known.contains(it.key()) || mirrorPattern().match(it.key()).hasMatch())
            return true;
    }
    return std::any_of(profile.disabledOutputIDs.begin(), profile.disabledOutputIDs.end(),
                       [&](const QString &id) { return known.contains(id); });
}

void applyOutputDisplayMap(const QMap<QString, QString> &map, const ScreenModel &model,
                           const QStringList &connectedDisplays)
{
    QSettings settings;
    const auto connected = [&](const QString &display) {
        // An empty list of connected displays switches the filter off: every display then counts
        // as connected.
        return connectedDisplays.isEmpty() || connectedDisplays.contains(display);
    };
    for (const QString &id : candidateIds(model)) {
        if (isNonDisplayOutput(model, id))
            continue;
        // value() returns an empty string for an id the map lacks, so an output the venue does not
        // mention loses its stored display.
        const QString display = map.value(id);
        if (display.isEmpty())
            settings.remove(displayKey(id));
        else if (connected(display))
            settings.setValue(displayKey(id), display);
        // An assigned display that is not connected leaves the stored one as it was.
    }
    for (const QString &role : venueRoleKeys()) {
        QList<std::pair<int, QString>> pairs;
        for (auto it = map.begin(); it != map.end(); ++it) {
            const QRegularExpressionMatch match = mirrorPattern().match(it.key());
            if (match.hasMatch() && match.captured(1) == role && !it.value().isEmpty())
                pairs.append({match.captured(2).toInt(), it.value()});
        }
        // The map is ordered by text, which puts "stage-mirror-10" before "stage-mirror-2", so the
        // numbers have to be compared as integers.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QStringList mirrors;
        for (const auto &pair : pairs) {
            if (connected(pair.second))
                mirrors.append(pair.second);
        }
        // The list is removed only when the venue names no mirror for the role. If it names some
        // but none is connected, the stored list stays. If it names mirrors 0 and 1 and only the
        // second is connected, that one is stored alone and becomes index 0.
        if (!mirrors.isEmpty())
            settings.setValue(mirrorsKey(role), mirrors);
        else if (pairs.isEmpty())
            settings.remove(mirrorsKey(role));
    }
}

// Works in both directions: an output that is not in the set is switched on, not left as it was.
void applyDisabledOutputs(const QSet<QString> &disabled, ScreenModel &model)
{
    for (Output &output : model.outputs)
        output.enabled = !disabled.contains(output.id);
}

void applyDisabledRoles(const QSet<QString> &disabled)
{
    for (const QString &role : venueRoleKeys()) {
        Output output = loadScreenOutput(role);
        const bool wanted = !disabled.contains(role);
        // A role already in the wanted state is neither saved nor announced. For the others the
        // save comes before the signal, so that a receiver loading the output finds the new flag.
        if (output.enabled == wanted)
            continue;
        output.enabled = wanted;
        saveScreenOutput(role, output);
        Q_EMIT OutputBus::instance()->changed(role);
    }
}

void applyVenueAudioRouting(const VenueProfile &profile, AudioRouter &router)
{
    QMap<QString, double> azimuths;
    for (auto it = profile.translationAzimuths.begin(); it != profile.translationAzimuths.end();
         ++it) {
        if (usableLanguage(it.key()))
            azimuths.insert(it.key(), it.value());
    }
    QMap<QString, QString> translations;
    for (auto it = profile.audioRoles.translations.begin();
         it != profile.audioRoles.translations.end(); ++it) {
        if (usableLanguage(it.key()))
            translations.insert(it.key(), it.value());
    }
    const VenueAudioRoles &roles = profile.audioRoles;

    // Languages the router has now but the venue gives no angle go back to 0, so no angle carries
    // over from the previous setup.
    for (const QString &language : router.translationRoutes().keys()) {
        if (!azimuths.contains(language))
            router.setAzimuth(language, 0);
    }
    for (auto it = azimuths.begin(); it != azimuths.end(); ++it)
        router.setAzimuth(it.key(), it.value());
    // A role the venue leaves blank is not skipped; it is passed on as an empty device id.
    router.setDeviceForRole(AudioRouter::frontOfHouse, deviceBytes(roles.foh));
    router.setDeviceForRole(AudioRouter::stageMonitor, deviceBytes(roles.monitor));
    router.setDeviceForRole(AudioRouter::binauralHeadphones, deviceBytes(roles.binaural));
    // keys() returns a list of its own, so removing routes inside the loop does not disturb the
    // iteration.
    for (const QString &language : router.translationRoutes().keys()) {
        if (!translations.contains(language))
            router.removeTranslation(language);
    }
    for (auto it = translations.begin(); it != translations.end(); ++it)
        router.setTranslationDevice(it.key(), deviceBytes(it.value()));
    router.setChannels(AudioRouter::frontOfHouse, roles.fohChannels);
    router.setChannels(AudioRouter::stageMonitor, roles.monitorChannels);
    router.setChannels(AudioRouter::binauralHeadphones, roles.binauralChannels);
    // The routes are read afresh because languages were removed and added above. One without a
    // range in the venue is given nullopt instead of being passed over.
    for (const QString &language : router.translationRoutes().keys()) {
        const auto range = roles.translationChannels.find(language);
        router.setTranslationChannels(language, range == roles.translationChannels.end()
                                                        ? std::nullopt
                                                        : std::optional(*range));
    }
    // Set a second time now that the devices and channels are in place, so the venue's angle is
    // the last value written for these languages.
    for (auto it = azimuths.begin(); it != azimuths.end(); ++it) {
        if (translations.contains(it.key()))
            router.setAzimuth(it.key(), it.value());
    }
    router.setSpatialEnabled(profile.spatialEnabled);
}

VenueLanguageCheck checkVenueLanguage(const QString &venueLanguage,
                                      const QString &globalLanguage)
{
    VenueLanguageCheck check;
    const QString venue = venueLanguage.trimmed();
    // A venue without a language of its own yields the default result: no difference and empty
    // labels.
    if (venue.isEmpty())
        return check;
    QString global = globalLanguage.trimmed();
    // An empty global language counts as "en", so a venue set to "en" does not differ from it. The
    // comparison below is case-sensitive.
    if (global.isEmpty())
        global = QStringLiteral("en");
    const auto label = [](const QString &code) {
        return code == QLatin1String("auto")
                ? QCoreApplication::translate("qiv::VenuesDialog", "Auto-detect")
                : code;
    };
    check.language = venue;
    check.differs = venue != global;
    check.venueLabel = label(venue);
    check.globalLabel = label(global);
    return check;
}

} // namespace qiv
