#include "stream/panel/scenechipmenu.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "stream/panel/streamtriggereditor.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>


namespace qiv {

namespace {

// A name from the show as a menu entry: "&" stays a character.
QString entryText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString stageLayoutOf(const SceneGroup &group)
{
    for (const SceneAction &action : group.actions) {
        if (action.kind == SceneActionKind::applyStageLayout && !action.targetID.isEmpty())
            return action.targetID;
    }
    return QString();
}

void editStreamTrigger(QWidget *window, SceneModel *scenes, const QString &sceneId)
{
    const SceneGroup *group = scenes->find(sceneId);
    if (!group)
        return;
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("SceneStreamDialog"));
    dialog.setWindowTitle(
            QCoreApplication::translate("StreamTriggerEditor", "Stream and recording"));
    dialog.setStyleSheet(QStringLiteral("QDialog{background:%1;} QCheckBox{color:white;}")
                                 .arg(QStringLiteral("#080808")));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 16);
    auto *name = new QLabel;
    name->setTextFormat(Qt::PlainText);
    name->setText(group->name);
    name->setFont(uiFont(13));
    name->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    layout->addWidget(name);
    auto *editor = new StreamTriggerEditor(true);
    editor->setTrigger(group->streamTrigger);
    layout->addWidget(editor);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QCoreApplication::translate("StreamTriggerEditor", "Cancel"));
    cancel->setObjectName(QStringLiteral("SceneStreamCancel"));
    auto *save = new QPushButton(QCoreApplication::translate("StreamTriggerEditor", "Save"));
    save->setObjectName(QStringLiteral("SceneStreamSave"));
    save->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    QPointer<SceneModel> guarded(scenes);
    if (dialog.exec() == QDialog::Accepted && guarded)
        guarded->setStreamTrigger(sceneId, editor->trigger());
}

void showSceneChipMenu(QWidget *chip, RevozoruvEngine *engine, const QString &id,
                       const QPoint &position)
{
    // Copies: the chip, and the handler that holds the id, may go while the menu is open.
    const QString sceneId = id;
    const SceneGroup *group = engine->scenes().find(sceneId);
    if (!group)
        return;
    const QString currentName = group->name;
    const QString currentLayout = stageLayoutOf(*group);
    const QPointer<QWidget> guard(chip);
    const QPointer<QWidget> window(chip->window());
    const QPointer<RevozoruvEngine> show(engine);
    const QPointer<SceneModel> scenes(&engine->scenes());

    // Not owned by the chip: a rebuild of the chips while the menu is open deletes the chip,
    // never the running menu.
    QMenu menu;
    menu.setObjectName(QStringLiteral("SceneChipMenu"));
    QAction *trigger
            = menu.addAction(QCoreApplication::translate("StreamTriggerEditor", "Trigger"));
    trigger->setObjectName(QStringLiteral("sceneTriggerAction"));
    QAction *rename
            = menu.addAction(QCoreApplication::translate("StreamTriggerEditor", "Rename…"));
    rename->setObjectName(QStringLiteral("sceneRenameAction"));
    QList<QPair<QAction *, QString>> layoutEntries;
    if (!engine->lookModel().stageLayouts().isEmpty()) {
        QMenu *layouts
                = menu.addMenu(QCoreApplication::translate("StreamTriggerEditor", "Stage Layout"));
        layouts->setObjectName(QStringLiteral("SceneStageLayoutMenu"));
        QAction *unchanged = layouts->addAction(
                QCoreApplication::translate("StreamTriggerEditor", "Leave unchanged"));
        unchanged->setCheckable(true);
        unchanged->setChecked(currentLayout.isEmpty());
        layoutEntries.append({unchanged, QString()});
        layouts->addSeparator();
        for (const StageLayout &layout : engine->lookModel().stageLayouts()) {
            QAction *entry = layouts->addAction(entryText(layout.name));
            entry->setCheckable(true);
            entry->setChecked(layout.id == currentLayout);
            layoutEntries.append({entry, layout.id});
        }
    }
    QAction *stream = menu.addAction(
            QCoreApplication::translate("StreamTriggerEditor", "Stream and recording…"));
    stream->setObjectName(QStringLiteral("sceneStreamAction"));
    menu.addSeparator();
    QAction *remove
            = menu.addAction(QCoreApplication::translate("StreamTriggerEditor", "Delete Scene"));
    remove->setObjectName(QStringLiteral("sceneDeleteAction"));

    QAction *picked = menu.exec(chip->mapToGlobal(position));
    if (!guard || !show || !scenes || !picked)
        return;
    if (picked == trigger) {
        show->recallSceneGroup(sceneId);
    } else if (picked == remove) {
        scenes->remove(sceneId);
    } else if (picked == rename) {
        const QString answer = askSceneRename(window, currentName);
        if (!answer.isEmpty() && scenes)
            scenes->rename(sceneId, answer);
    } else if (picked == stream) {
        editStreamTrigger(window, scenes, sceneId);
    } else {
        for (const auto &[action, layoutId] : std::as_const(layoutEntries)) {
            if (action == picked) {
                scenes->setStageLayout(sceneId, layoutId);
                break;
            }
        }
    }
}

} // namespace

QString askNewSceneName(QWidget *parent, const QString &suggestion)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewSceneDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("StreamTriggerEditor", "New Scene"));
    dialog.setLabelText(QCoreApplication::translate(
            "StreamTriggerEditor", "Captures the current output state (cue, look, blank, lanes) "
                                   "as a scene you can re-fire later."));
    dialog.setTextValue(suggestion);
    dialog.setOkButtonText(QCoreApplication::translate("StreamTriggerEditor", "Capture"));
    dialog.setCancelButtonText(QCoreApplication::translate("StreamTriggerEditor", "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue().trimmed();
}

QString captureNewScene(RevozoruvEngine *engine, QWidget *parent)
{
    if (!engine)
        return QString();
    const QPointer<RevozoruvEngine> guarded(engine);
    const QString answer = askNewSceneName(
            parent, QCoreApplication::translate("StreamTriggerEditor", "Scene %1")
                            .arg(engine->scenes().groups().size() + 1));
    if (answer.isEmpty() || !guarded)
        return QString();
    return guarded->captureSceneGroup(answer);
}

QString askSceneRename(QWidget *parent, const QString &current)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RenameSceneDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("StreamTriggerEditor", "Rename Scene"));
    dialog.setLabelText(QCoreApplication::translate("StreamTriggerEditor", "Scene name"));
    dialog.setTextValue(current);
    dialog.setOkButtonText(QCoreApplication::translate("StreamTriggerEditor", "Rename"));
    dialog.setCancelButtonText(QCoreApplication::translate("StreamTriggerEditor", "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue().trimmed();
}

void installSceneChipMenu(QWidget *chip, RevozoruvEngine *engine, const QString &sceneId)
{
    if (!chip)
        return;
    chip->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<RevozoruvEngine> guarded(engine);
    QObject::connect(chip, &QWidget::customContextMenuRequested, chip,
                     [chip, guarded, sceneId](const QPoint &position) {
                         if (guarded)
                             showSceneChipMenu(chip, guarded, sceneId, position);
                     });
}

} // namespace qiv
