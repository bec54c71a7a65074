#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace qiv {

// The five output lanes a cue can feed.
enum class Lane : int {
    audienceVisual = 0,
    stageConfidence = 1,
    streamGraphic = 2,
    utility = 3,
    audioTranslation = 4,
};

// The lane's name in the output panel.
inline QString laneLabel(Lane lane)
{
    switch (lane) {
    case Lane::audienceVisual:
        return QCoreApplication::translate("qiv::Lane", "Audience Visual");
    case Lane::stageConfidence:
        return QCoreApplication::translate("qiv::Lane", "Stage Confidence");
    case Lane::streamGraphic:
        return QCoreApplication::translate("qiv::Lane", "Stream Graphic");
    case Lane::utility:
        return QCoreApplication::translate("qiv::Lane", "Utility");
    case Lane::audioTranslation:
        return QCoreApplication::translate("qiv::Lane", "Audio / Translation");
    }
    return QString();
}

inline size_t qHash(Lane lane, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(lane), seed);
}

// The switches of one lane; a lane with every flag off has no entry in the lane table.
struct LaneState
{
    bool muted = false;
    bool soloed = false;
    bool bypassed = false;
    bool preview = false;

    bool any() const { return muted || soloed || bypassed || preview; }
    friend bool operator==(const LaneState &, const LaneState &) = default;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::Lane)
