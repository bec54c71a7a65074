#pragma once

// The stage teleprompter: the followed script broken into prompter lines, the reading line
// held at 30 % of the object's height, spoken words dimmed and the current word marked.

#include "detection/lyrics/followsession.h"
#include "engine/stagelayout.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace qiv {

struct TeleprompterWord
{
    QString text;
    int firstWordIndex = 0;
    int spokenCount = 0;
    bool bracketed = false;
};

struct TeleprompterLine
{
    int lineIndex = 0;
    int blockIndex = 0;
    std::optional<QString> label; // only on a block's first line
    bool startsBlock = false;
    QList<TeleprompterWord> words;
};

// The smooth scroll of one teleprompter object, kept by the caller between paints.
struct ScrollEase
{
    double from = 0;
    double to = 0;
    qint64 startMs = -1; // -1 while no scroll runs
    bool active = false;

    double valueAt(qint64 nowMs) const;
    bool running() const { return startMs >= 0; }
};

inline constexpr qint64 teleprompterScrollMs = 450;

enum TeleprompterWordState { spokenWord = 0, currentWord = 1, aheadWord = 2, directionWord = 3 };

// Width in grapheme clusters.
QList<TeleprompterLine> layoutTeleprompterLines(const follow::Script &script, int width);
int teleprompterLineAt(const QList<TeleprompterLine> &lines, double position);
int teleprompterWordState(const TeleprompterWord &word, double position);

// canvasScale maps layout pixels to painted pixels; without an ease the text does not animate.
void paintTeleprompter(QPainter *painter, const QRectF &rect, double canvasScale,
                       const StageObject &object, const follow::TeleprompterView &view,
                       ScrollEase *ease, qint64 nowMs);

} // namespace qiv
