#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace qiv {

enum class StageObjectType : int { text = 0, linkedText = 1, shape = 2, image = 3, video = 4 };

// One object of a stage layout, its frame in canvas units.
struct StageObject
{
    QString id;
    StageObjectType type = StageObjectType::text;
    QRectF frame;
    QString text;
};

// A stage display layout.
struct StageLayout
{
    QString id = QStringLiteral("default");
    QString name = QStringLiteral("Default");
    double canvasWidth = 1920;
    double canvasHeight = 1080;
    QColor backgroundColor{0, 0, 0};
    QList<StageObject> objects;
};

} // namespace qiv
