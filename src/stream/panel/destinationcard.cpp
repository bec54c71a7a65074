/*
 * Turns a destination's stored entry and its live status into the words and colours of its card. A
 * live status decides both; without one the colour stays quiet and the text comes from whether a
 * stream runs and what the entry still lacks. Matching picks the statuses from the list first, and
 * the grade then colours the chosen one.
 */
#include "stream/panel/destinationcard.h"

#include "model/labelcase.h"
#include "stream/core/streamsettings.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QLabel>

namespace qiv {

namespace {

const QColor kRed(0xe5, 0x48, 0x4d);
const QColor kAmber(0xf5, 0xa5, 0x24);
const QColor kGreen(0x46, 0xc3, 0x7b);
const QColor kQuiet(0x8a, 0x8a, 0x8f);

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

bool isReady(const StreamDestinationEntry &entry)
{
    return !entry.url.trimmed().isEmpty()
            && (entry.isSrt() || entry.isWhip() || !entry.key.trimmed().isEmpty());
}

} // namespace

// The first match wins, so the order sets the priority: a connection still being made is amber
// even if its last known health was a problem. Health counts only once healthKnown is set.
QColor destinationGrade(const StreamDestinationHealth &status)
{
    if (status.state == StreamDestinationState::failed)
        return kRed;
    if (status.state == StreamDestinationState::connecting
        || status.state == StreamDestinationState::reconnecting)
        return kAmber;
    if (status.healthKnown && status.healthLevel == StreamHealthLevel::problem)
        return kRed;
    if (status.healthKnown && status.healthLevel == StreamHealthLevel::warning)
        return kAmber;
    return status.reducedKbps > 0 ? kAmber : kGreen;
}

DestinationCardState destinationCardState(const StreamDestinationEntry &entry,
                                          const StreamDestinationHealth *status, bool streaming,
                                          bool testMode)
{
    // The checks run from most to least specific. A live status with reducedKbps 2500 and no
    // health report reads "Bitrate lowered"; with a health warning it is amber too, but
    // destinationStatusText supplies the words.
    QString text;
    QColor colour = kQuiet;
    if (status) {
        colour = destinationGrade(*status);
        const bool fine = !status->healthKnown || status->healthLevel == StreamHealthLevel::healthy;
        if (status->state == StreamDestinationState::live && status->reducedKbps >= 1 && fine)
            text = tr("Bitrate lowered");
        else
            text = destinationStatusText(*status);
    } else if (streaming) {
        if (entry.isTest)
            text = testMode ? tr("Not connected") : tr("Off");
        else
            text = tr("Not in this stream");
    } else if (!entry.enabled) {
        text = tr("Off");
    } else if (entry.url.trimmed().isEmpty()) {
        // The server is checked before isReady, so a failure there can only mean a missing key.
        // SRT and WHIP entries need none.
        text = tr("Needs a server");
    } else if (!isReady(entry)) {
        text = tr("Needs a key");
    } else if (entry.isTest) {
        text = testMode ? tr("Used in Test mode") : tr("Off");
    } else {
        text = tr("Ready");
    }
    return {upperCaseLabel(text), colour};
}

// The result points into statuses, so that list must outlive it unchanged. The first main and
// first backup entry win, and an empty id matches nothing.
DestinationStatusMatch matchDestinationStatus(const QString &id,
                                              const QList<StreamDestinationHealth> &statuses)
{
    DestinationStatusMatch match;
    for (const StreamDestinationHealth &status : statuses) {
        if (status.destinationId.isEmpty() || status.destinationId != id)
            continue;
        if (!status.onBackup && !match.main)
            match.main = &status;
        else if (status.onBackup && !match.backup)
            match.backup = &status;
    }
    return match;
}

QString bitrateLoweredText(int kbps)
{
    // The translation is looked up in another context than the helper above uses; changing the
    // context or the wording loses the translated text.
    return QCoreApplication::translate("StreamVideoSection",
                                       "Bitrate lowered to %1 — its network can't take more. It "
                                       "goes back up on its own.")
            .arg(bitrateText(kbps));
}

QLabel *destinationTag(const QString &text, const QColor &colour)
{
    auto *tag = new QLabel(text);
    // Plain text keeps Qt from reading markup into the caller's string. The label has no parent
    // until the caller gives it one.
    tag->setTextFormat(Qt::PlainText);
    tag->setFont(monoFont(11));
    tag->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:1px solid %2;"
                                      "border-radius:6px;padding:2px 6px;")
                               .arg(colour.name(), QStringLiteral("#333336")));
    return tag;
}

} // namespace qiv
