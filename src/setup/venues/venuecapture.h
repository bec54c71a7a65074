#pragma once

#include "setup/venues/venueprofile.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

class AudioRouter;
struct ScreenModel;

// The running setup as a venue stores it: where the outputs are, which are off, the routing.
struct VenueSnapshot
{
    QMap<QString, QString> outputDisplayMap;
    QSet<QString> disabledOutputIDs;
    bool ndiEnabled = false;
    QString ndiName = QStringLiteral("QIV");
    bool metalBackgroundEnabled = false;
    bool metalCrossfadeEnabled = false;
    VenueAudioRoles audioRoles;
    bool spatialEnabled = false;
};

// Whether a venue's detection language differs from the global one, and how to name both.
struct VenueLanguageCheck
{
    bool differs = false;
    QString language;
    QString venueLabel;
    QString globalLabel;
};

// "audience", "stage".
const QStringList &venueRoleKeys();
// "<role>-mirror-<index>", the index from 0 in the order of the role's mirror list.
QString mirrorOutputId(const QString &role, int index);

// Letters, digits and "-", at most 16 characters: what may become part of a settings key.
bool isLanguageTag(const QString &code);

QMap<QString, QString> captureOutputDisplayMap(const ScreenModel &model);
VenueAudioRoles captureAudioRoles(AudioRouter &router);
VenueSnapshot captureVenueSnapshot(const ScreenModel &model, AudioRouter &router);

QStringList venueOutputIds(const ScreenModel &model);
// Whether the venue names any output of this computer (or asks for nothing of the screens).
bool venueMatchesScreens(const VenueProfile &profile, const ScreenModel &model);

void applyOutputDisplayMap(const QMap<QString, QString> &map, const ScreenModel &model,
                           const QStringList &connectedDisplays);
void applyDisabledOutputs(const QSet<QString> &disabled, ScreenModel &model);
void applyDisabledRoles(const QSet<QString> &disabled);
void applyVenueAudioRouting(const VenueProfile &profile, AudioRouter &router);

VenueLanguageCheck checkVenueLanguage(const QString &venueLanguage,
                                      const QString &globalLanguage);

} // namespace qiv
