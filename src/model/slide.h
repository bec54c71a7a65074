#pragma once

#include "model/ids.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace qiv {

// What a slide shows; stored as its number.
enum class SlideKind : int { text = 0, scripture = 1, image = 2, video = 3, blank = 4 };

// How a picture or video fills the frame; stored as its number.
enum class ScalingMode : int { fill = 0, fit = 1, stretch = 2, tile = 3, blurFill = 4 };

// One screenful of a cue or library entry.
struct Slide
{
    QString id = newId();
    SlideKind kind = SlideKind::text;
    QStringList lines;
    QString sectionLabel;
    QString reference;
    QString translation;
    QStringList verses;
    bool isLicensed = false;
    QString source;
    ScalingMode fit = ScalingMode::fill;
    bool loops = true;
    bool muted = true;
    bool disabled = false;
    QString playlistTrigger;
    // Display only: set on the copy of the live slide handed to the outputs.
    QString creditLine;
    bool showSongFooter = false;
    QString labelColor;
    QString notes;
    QString layout;
    QMap<QString, QString> fields;

    // A new text slide with the given lines and section label.
    static Slide fromLines(const QStringList &lines, const QString &label);

    friend bool operator==(const Slide &, const Slide &) = default;
};

} // namespace qiv
