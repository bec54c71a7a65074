#pragma once

#include "editors/theme/canvasobject.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>

#include <functional>

class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class ObjectCanvasWidget;

// Editors › Stage Editor: one custom stage layout of text and shape objects on the object
// canvas, with an undo history of whole-layout snapshots; "Make Live" stores it as JSON
// in "stage/customLayout", which the dialog reads back when it opens.
class StageEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StageEditorDialog(QWidget *parent = nullptr);

    void rebuildInspector();

    static CanvasObject stageObjectFromJson(const QJsonObject &json);
    static QJsonObject stageObjectToJson(const CanvasObject &object);

    static constexpr int historyLimit = 100;

private:
    void addObjectOfKind(QListWidgetItem *item);
    void pushHistory();
    void undo();
    void redo();
    void makeLive();
    void addRectFieldRow(const QString &letter, double value,
                         const std::function<void(CanvasObject &, double)> &setter);
    void commit();

    ObjectCanvasWidget *m_canvas = nullptr;
    QVBoxLayout *m_inspector = nullptr;
    QPushButton *m_makeLive = nullptr;
    QList<QList<CanvasObject>> m_history;
    int m_historyIndex = -1;
};

} // namespace qiv
