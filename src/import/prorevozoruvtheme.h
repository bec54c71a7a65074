#pragma once

// ProRevozoruv 7 themes: a file "Theme" (one Protocol Buffers message) in a folder
// named after the theme. The named text elements are found anywhere in the
// document; the one that most likely carries the lyrics gives the new theme its
// text size, colour and alignment, and the next largest the section label's.

#include "model/theme.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

class ProRevozoruvTheme
{
    Q_DECLARE_TR_FUNCTIONS(qiv::ProRevozoruvTheme)

public:
    struct TextElement
    {
        QString name;
        double size = 0; // points, above 0
        QColor color{Qt::white};
        int alignment = 1; // 0 leading, 1 centre, 2 trailing
    };

    struct Result
    {
        bool ok = false;
        QString error;
        QString name;
        QList<TextElement> elements;
        int primary = -1;
        int secondary = -1;
        Theme theme; // only meaningful when ok
    };

    // The theme's name is the name of the folder holding the file.
    static Result read(const QString &path);
    static Result parse(const QByteArray &bytes, const QString &name);
    // Appends the named elements of the message tree (depth 0 to 14), each before
    // the named elements inside it.
    static void collectElements(const QByteArray &message, QList<TextElement> &elements,
                                int depth);
    // 0 lyrics, 1 verse, body or scripture, 2 text, 3 anything else.
    static int roleOf(const TextElement &element);
    // Size in points from "\fs" (the largest), colour from "\cf" and the colour table,
    // alignment from "\qc", "\ql" and "\qr" (the last of each). True when a size was found.
    static bool rtfStyle(QByteArrayView rtf, double *size, QColor *color, int *alignment);
    // Every little-endian double at any byte offset that is a whole number from 8 to 800.
    static QList<double> plausibleSizes(QByteArrayView bytes);
    // The decimal digits at position; returns how many were read (the value saturates).
    static int readDigits(QByteArrayView bytes, qsizetype position, qint64 *value);
    // Every file named "Theme" (any case) below folder/"Themes", or below the folder
    // itself when it has no "Themes" folder; sorted without regard to case.
    static QStringList findThemes(const QString &folder);
};

} // namespace qiv
