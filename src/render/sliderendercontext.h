#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace qiv {

// The per-paint values shared by every object of one slide.
struct SlideRenderContext
{
    // The slide's structured fields, only while they match its lines.
    std::optional<QMap<QString, QString>> fields;
    // The structured field that receives the slide's plain text, or empty.
    QString primaryField;
    // The lines (scripture: the verses) joined by "\n".
    QString slideText;
    // The slide's "image" field, trimmed (text slides only).
    QString imagePath;
    // An empty "{{image}}" object shows the placeholder card (theme editor).
    bool showPlaceholders = false;
};

} // namespace qiv
