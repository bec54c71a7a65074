#pragma once

#include "stream/core/streamdestinations.h"

#include <QString>

#include <optional>

namespace qiv {

// What upload earlier streams carried; kept up to date by the stream controller while a stream
// runs and stored under "stream/uploadSeen".
struct UploadSeen
{
    int carriedKbps = 0; // the most sent with no destination reporting a problem
    std::optional<int> limitKbps; // the total sent when the upload itself was the limit

    void save() const;
    // Folds one health report in: its total and whether the upload was the limit.
    void note(int kbps, bool limited);
    // The warning for a stream that needs needKbps; empty when there is nothing to say.
    QString advice(int needKbps) const;

    friend bool operator==(const UploadSeen &, const UploadSeen &) = default;
};

UploadSeen loadUploadSeen();

// kb/s the last pre-flight upload test measured ("stream/preflight/lastKbps"); 0: no test.
int lastUploadTestKbps();

// The Destinations page's upload lines.
struct UploadNeedLines
{
    QString header; // also its tooltip
    QString warning;
    bool warningVisible = false;
};

// onAir: the main or the vertical stream is starting, live, reconnecting or stopping.
UploadNeedLines uploadNeedLines(const QList<StreamDestinationEntry> &destinations,
                                const StreamSettings &settings, int lastTestKbps, bool onAir);

} // namespace qiv
