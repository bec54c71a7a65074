#pragma once

// The store form of cues, slides and library entries: the JSON the library
// database keeps. Readers are total: missing keys and values of other types
// read as the field's default; nothing is reported.

#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/slide.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace qiv {

QJsonObject cueToJson(const Cue &cue);
Cue cueFromJson(const QJsonObject &object);

QJsonObject slideToJson(const Slide &slide);
Slide slideFromJson(const QJsonObject &object);

QJsonObject libraryEntryToJson(const LibraryEntry &entry);
QJsonObject sectionToJson(const SongSection &section);

// The compact JSON text of slideToJson(slide) and of sectionToJson(section), appended to out:
// the bytes QJsonDocument writes, without the object, for the store's long arrays. A key
// added to either object is added to its writer here too.
void appendSlideJson(QByteArray &out, const Slide &slide);
void appendSectionJson(QByteArray &out, const SongSection &section);
LibraryEntry libraryEntryFromJson(const QJsonObject &object);

QJsonObject audioTriggerToJson(const AudioTrigger &trigger);
AudioTrigger audioTriggerFromJson(const QJsonObject &object);

QJsonObject cueTransitionToJson(const CueTransition &transition);
// None unless the value is an object whose "style" is "cut" or "crossfade".
std::optional<CueTransition> cueTransitionFromJson(const QJsonValue &value);

CueArrangement cueArrangementFromJson(const QJsonObject &object);

QString cueKindName(CueKind kind);
CueKind cueKindFromName(const QString &text);
QString scalingModeStoreName(ScalingMode mode);
ScalingMode scalingModeFromName(const QString &text);
QString streamActionName(StreamAction action);
std::optional<StreamAction> streamActionFromName(const QString &text);

// None unless the value is an object; an object always gives a trigger.
std::optional<StreamTrigger> streamTriggerFromJson(const QJsonValue &value);
QJsonArray streamActionsToJson(const QList<StreamAction> &actions);

// One text per element; a non-string element is kept as an empty text.
QStringList stringListFromJson(const QJsonValue &value);
QJsonArray stringListToJson(const QStringList &texts);

} // namespace qiv
