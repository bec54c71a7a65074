#pragma once

// What the listening, matcher and operator-microphone pills of the top status bar show.

#include "detection/controller/detectionstatus.h"

#include <QColor>
#include <QString>

namespace qiv {

struct ListenPillLook
{
    QString text;
    QColor colour;
    QString toolTip;
    QString iconName;
};
// `recentModelSwitch`: detection moved to the faster model less than 120 s ago.
// `inputName` names the chosen detection input (empty: the system's default input); the silent
// and the lost states name it.
ListenPillLook listenPillLook(ListenState state, bool listening, bool recentModelSwitch,
                              const QString &inputName = QString());
// "Nothing is being heard…" for a silent input, naming it as the pill and the transcript do.
QString silentInputText(const QString &inputName);
// What the transcript pane says while the capture of a named input is lost; empty without a name.
QString lostInputText(const QString &inputName);

// The matcher pill for a match level (0 sure, 1 guessing, 2 unsure).
struct MatcherPillLook
{
    QString word;
    QColor colour;
    QString iconName;
    QString background;
    QString toolTip;
    int percent = 0;
};
MatcherPillLook matcherPillLook(MatchCertainty level, bool song, double confidence,
                                double voteRatio, double minimum);

// The operator-microphone pill for its session; `failure` is -1 without a last failure.
struct OperatorMicPillLook
{
    QString text;
    QColor colour;
    QString pillStyle;
    QString toolTip;
};
OperatorMicPillLook operatorMicPillLook(bool active, bool starting, int failure);

// `colour` at `opacity` times its alpha, as #AARRGGBB.
QString fadedColour(const QColor &colour, double opacity);

} // namespace qiv
