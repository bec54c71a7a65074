#pragma once

// What the screen status strip shows for each output of the show.

#include "engine/screenmodel.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qiv {

enum class OutputStripState : int { live = 0, blanked = 1, disabled = 2, noDisplay = 3 };

// The engine's blank and quick screen as the strip reads them.
struct StripBlankState
{
    bool blank = false;
    int blankTarget = 0; // 0 all screens, 1 audience only, 2 stage only
    bool quickScreenUp = false;
    int quickScreenTarget = 0; // 0 all, 1 stage only, 2 audience only
};

struct OutputStripChip
{
    QString outputId;
    QString tag; // "HDM", "NDI", "SDI", "SPO", "PLA"
    OutputStripState state = OutputStripState::live;
    QString word;
    QColor dot;
    QString chipToolTip; // "<tag> — <word>"
    QString line; // "<name> — <word>"

    bool operator==(const OutputStripChip &) const = default;
};

struct StripInputs
{
    ScreenModel model;
    StripBlankState blank;
    // Whether the running feed of the kind (1 NDI, 3 Spout) sends the output; null reads false.
    std::function<bool(int kind, const QString &outputId)> feedSending;
    // The display name an output is set to ("screen/<id>Display").
    std::function<QString(const QString &outputId)> displaySetting;
    QStringList connectedDisplays;
};

QString outputKindTag(OutputKind kind);
QList<OutputStripChip> screenStripChips(const StripInputs &inputs);

} // namespace qiv
