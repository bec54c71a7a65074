#pragma once

#include "engine/stagelayout.h"
#include "model/clock.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace qiv {

class LookModel;
class RevozoruvEngine;
class StageLayoutCanvas;

// The stage layout editor: the show's layouts on the left, the edited layout on the canvas,
// the current object's inspector on the right. Every edit is written to the engine as it
// is made; Make Live hands the layout to the stage display.
class StageDisplayLayoutEditor : public QDialog
{
    Q_OBJECT
public:
    StageDisplayLayoutEditor(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~StageDisplayLayoutEditor() override;

    StageLayoutCanvas *canvas() const { return m_canvas; }
    QListWidget *layoutList() const { return m_layoutList; }
    QString currentLayoutId() const { return m_currentLayoutId; }

private:
    void saveCurrentLayout();
    void loadLayout(const QString &id);
    void addLayout(StageLayout layout, const QString &name);
    void duplicateLayout(const QString &id);
    void addBlankLayout();
    void makeLive(const QString &id);
    void deleteLayouts(const QStringList &ids);
    void startRename(const QString &id);
    void applyRename(QListWidgetItem *item);
    void showLayoutMenu(const QPoint &pos);
    void rebuildLayoutList();
    QStringList selectedLayoutIds() const;
    void updateMakeLiveButton();
    void addTextObject();
    void addLiveObject();
    void addShapeObject();
    void addImageObject();
    void addVideoObject();
    void addFileObject(StageObjectType type);
    void rebuildInspector(); // _inspector.cpp
    // "<prefix>-<milliseconds>", the next free millisecond when taken.
    QString newLayoutId() const;
    QString newObjectId(const QString &prefix) const;

    RevozoruvEngine *m_engine = nullptr;
    LookModel *m_looks = nullptr;
    StageLayoutCanvas *m_canvas = nullptr;
    QVBoxLayout *m_inspectorLayout = nullptr;
    QListWidget *m_layoutList = nullptr;
    QPushButton *m_makeLiveButton = nullptr;
    // Saves live edits every 400 ms, on the engine's clock.
    ClockTimer m_autosaveTimer{Clock::system()};
    QString m_currentLayoutId;
    QByteArray m_lastSavedJson;
    QPointer<QShortcut> m_deleteShortcut;
};

// The one stage layout editor window, "stageLayout" in the editor window settings.
QDialog *openStageLayoutEditor(RevozoruvEngine *engine, QWidget *parent);

} // namespace qiv
