/*
 * Builds one chip for each output of the model, in the model's order, with a state, a word and a
 * dot color. An output takes the first state that fits: disabled, then no display, then blanked,
 * else live, so a disabled output reads as disabled even while the show is blanked. Nothing is
 * kept between calls; the result depends on what StripInputs and its two callbacks give at that
 * moment.
 */
#include "shell/screenstatusstrip.h"

#include "outputs/screenoutputsettings.h"

#include <QCoreApplication>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

QColor whiteA(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

bool reachesDestination(const StripInputs &inputs, const Output &output)
{
    switch (output.kind) {
    case OutputKind::ndi:
    case OutputKind::spout:
        return inputs.feedSending && inputs.feedSending(int(output.kind), output.id);
    case OutputKind::hdmi: {
        // A set display name wins. Without one the output's displayID is used as text, so an ID of
        // 3 must appear as "3" among the connected displays.
        QString name = inputs.displaySetting ? inputs.displaySetting(output.id) : QString();
        if (name.isEmpty() && output.displayID)
            name = QString::number(*output.displayID);
        return !name.isEmpty() && inputs.connectedDisplays.contains(name);
    }
    default:
        return false;
    }
}

bool isBlanked(const StripInputs &inputs, const QString &outputId)
{
    const StripBlankState &b = inputs.blank;
    // The first screen that holds the output decides by its role; an unassigned output is not
    // blanked. The two targets number differently: 1 is the audience in blankTarget but the stage
    // in quickScreenTarget. With blankTarget 0 and a quick screen up for the audience only (2),
    // the stage still counts as blanked, while the audience shows the quick screen and does not.
    for (const Screen &screen : inputs.model.screens) {
        for (const OutputAssignment &assignment : screen.outputAssignments) {
            if (assignment.outputID != outputId)
                continue;
            if (screen.role == ScreenRole::stage)
                return b.blank && b.blankTarget != 1 && (!b.quickScreenUp || b.quickScreenTarget == 2);
            return b.blank && b.blankTarget != 2 && (!b.quickScreenUp || b.quickScreenTarget == 1);
        }
    }
    return false;
}

} // namespace

QString outputKindTag(OutputKind kind)
{
    switch (kind) {
    case OutputKind::ndi:
        return QStringLiteral("NDI");
    case OutputKind::sdi:
        return QStringLiteral("SDI");
    case OutputKind::spout:
        return QStringLiteral("SPO");
    case OutputKind::placeholder:
        return QStringLiteral("PLA");
    default:
        return QStringLiteral("HDM");
    }
}

QList<OutputStripChip> screenStripChips(const StripInputs &inputs)
{
    QList<OutputStripChip> chips;
    for (const Output &output : inputs.model.outputs) {
        OutputStripChip chip;
        chip.outputId = output.id;
        chip.tag = outputKindTag(output.kind);
        if (isOutputDisabled(inputs.model, output.id)) {
            chip.state = OutputStripState::disabled;
            chip.word = tr("disabled");
            chip.dot = whiteA(64);
        } else if (!reachesDestination(inputs, output)) {
            chip.state = OutputStripState::noDisplay;
            chip.word = tr("no display");
            chip.dot = whiteA(38);
        } else if (isBlanked(inputs, output.id)) {
            chip.state = OutputStripState::blanked;
            chip.word = tr("blanked");
            chip.dot = QColor(0xF5, 0x9E, 0x0B);
        } else {
            chip.state = OutputStripState::live;
            chip.word = tr("live");
            chip.dot = QColor(0x22, 0xC5, 0x5E);
        }
        chip.chipToolTip = QStringLiteral("%1 — %2").arg(chip.tag, chip.word);
        chip.line = QStringLiteral("%1 — %2").arg(output.name.isEmpty() ? chip.tag : output.name,
                                                  chip.word);
        chips.append(chip);
    }
    return chips;
}

} // namespace qiv
