#pragma once

#include "model/cue.h"
#include "model/ids.h"
#include "model/slide.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// One section of a song ("Verse 1", "Chorus").
struct SongSection
{
    QString id = newId();
    QString label;
    QStringList lines;
    QString notes;
    QString labelColor;
};

// A song (sections with an arrangement) or a presentation (ready slides) of the library.
struct LibraryEntry
{
    QString id = newId();
    QString title;
    QString artist;
    QString ccli;
    QString copyright;
    qint32 rev = 1;
    QList<SongSection> sections;
    QStringList arrangement; // section ids in play order; empty: every section once
    CueKind kind = CueKind::song;
    QList<Slide> slides; // a presentation's slides; ignored for a song
    QString themeID;

    // Section ids in play order.
    QStringList playOrder() const;
    // The slides as shown: a presentation's own, or a song's built from its sections.
    // A song's slides get new ids on every call.
    QList<Slide> effectiveSlides() const;
};

} // namespace qiv
