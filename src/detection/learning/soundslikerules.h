#pragma once

// Sounds-like rules: known mis-hearings of words that the lyrics write
// (sacred names, learned variants), rewritten back to the lyric's spelling
// when the heard words around them agree with the lyrics.

#include "model/cue.h"
#include "model/libraryentry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// Folded target word -> heard variants, each lower-case words separated by
// single spaces.
using SoundsLikeTable = QHash<QString, QStringList>;

// One substitution: heard words (folded) that stand for the target.
struct SoundsLikeRule
{
    QStringList words;
    QString target;
};

// The rules in force. Built whole by buildSoundsLikeRules and replaced whole;
// empty rules leave heard text unchanged.
struct SoundsLikeRules
{
    QList<SoundsLikeRule> rules; // longest first, then by joined words
    QHash<QString, QSet<QString>> contextWords; // target -> lyric neighbours, no stop words
    QHash<QString, QString> writtenForms; // target -> the word as the lyrics write it

    // The heard line with every firing rule applied; everything outside the
    // replaced stretches stays as heard.
    QString apply(const QString &heard) const;
};

// The built-in sacred-name mis-hearings; built on first use.
const SoundsLikeTable &sacredNameMishearings();

// The lyric lines rules are built from: enabled text slides of the running
// order's song cues, then those of library songs that are not in it.
QStringList collectIndexedPhrases(const QList<Cue> &runningOrder,
                                  const QList<LibraryEntry> &library);

SoundsLikeRules buildSoundsLikeRules(const QStringList &lines, const SoundsLikeTable &table);

} // namespace qiv
