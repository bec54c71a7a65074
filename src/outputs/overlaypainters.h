#pragma once

#include "outputs/logooverlaysettings.h"
#include "outputs/translationoverlaysettings.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace qiv {

// Geist at pixelSize x scale (rounded, at least 1 px) and the given weight.
QFont overlayFont(double pixelSize, double scale, int weight);
// The operator message box near the bottom of frame; nothing for an empty text or frame.
void paintOverlayMessage(QPainter &painter, const QRect &frame, const QString &text);
// The logo as the "overlay/logo" setting says (re-read at most once a second).
void paintLogoBug(QPainter &painter, const QRect &frame);
// The logo bug is switched on with a picture ("overlay/logo", read at most once a second).
bool logoBugShown();
// "overlay/logo" as logoBugShown reads it; GUI thread only.
const LogoOverlaySettings &currentLogoSettings();
// The logo image at path, decoded once per path; GUI thread only.
QImage logoImageFor(const QString &path);
// The logo image placed in its corner of frame; the image is decoded once per path.
void paintLogoImage(QPainter &painter, const LogoOverlaySettings &logo, const QRect &frame);
// The same with the image already decoded (logoImageFor): on any thread.
void paintLogoImage(QPainter &painter, const LogoOverlaySettings &logo, const QImage &image,
                    const QRect &frame);
// The translation band across frame; nothing for an empty text.
void paintTranslationBand(QPainter &painter, const QRect &frame,
                          const TranslationOverlaySettings &band);

} // namespace qiv
