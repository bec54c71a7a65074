#pragma once

// The document form of cues, slides and library entries: what song documents,
// service packages and shared-library items carry. Slide content sits in a
// nested "content" object, arrangements name slides by id, and a song travels
// as slides from which its sections and arrangement are rebuilt.

#include "model/cue.h"
#include "model/libraryentry.h"
#include "model/slide.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>

#include <optional>

namespace qiv {

// `libraryRef`: id of the library entry the cue stands for, or empty.
QJsonObject cueToDocumentJson(const Cue &cue, const QString &libraryRef);
Cue cueFromDocumentJson(const QJsonObject &object);

QString cueKindDocumentName(CueKind kind);
CueKind cueKindFromDocumentName(const QString &text);

QJsonObject slideToDocumentJson(const Slide &slide);
Slide slideFromDocumentJson(const QJsonObject &object);
// The slides of the object's "slides" array.
QList<Slide> slidesFromDocumentJson(const QJsonObject &object);
QJsonObject slideFieldsToJson(const QMap<QString, QString> &fields);
// No fields unless the value is an object of texts only.
QMap<QString, QString> slideFieldsFromJson(const QJsonValue &value);

QJsonObject libraryEntryToDocumentJson(const LibraryEntry &entry);
// Replaces `entry` and returns true when the object holds at least one usable
// slide (a section for a song); otherwise leaves `entry` untouched.
bool libraryEntryFromDocumentJson(const QJsonObject &object, LibraryEntry &entry);

QString scalingModeDocumentName(ScalingMode mode);
ScalingMode scalingModeFromDocumentName(const QString &text);

QString outputRoleName(OutputRole role);
std::optional<OutputRole> outputRoleFromName(const QString &text);

} // namespace qiv
