#include "stream/panel/scenechipmenu.h"

#include "engine/revozoruvengine.h"
#include "shell/fonts.h"
#include "shell/labels.h"
#include "stream/panel/streamtriggereditor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qiv {

namespace {

// A name from the show as a menu entry: "&" stays a character.
QString entryText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const SceneGroup *findScene(const RevozoruvEngine *engine, const QString &sceneId)
{
    for (const SceneGroup &group : engine->sceneGroups()) {
        if (group.id == sceneId)
            return &group;
    }
    return nullptr;
}

QString stageLayoutOf(const SceneGroup &group)
{
    for (const SceneAction &action : group.actions) {
        if (action.kind == SceneActionKind::applyStageLayout && !action.targetID.isEmpty())
            return action.targetID;
    }
    return QString();
}

void editStreamTrigger(QWidget *chip, RevozoruvEngine *engine, const QString &sceneId)
{
    const SceneGroup *group = findScene(engine, sceneId);
    if (!group)
        return;
    QDialog dialog(chip->window());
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
    auto *save = new QPushButton(QCoreApplication::translate("StreamTriggerEditor", "Save"));
    save->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    if (dialog.exec() == QDialog::Accepted)
        engine->setSceneGroupStreamTrigger(sceneId, editor->trigger());
}

void showSceneChipMenu(QWidget *chip, RevozoruvEngine *engine, const QString &sceneId,
                       const QPoint &position)
{
    const SceneGroup *group = findScene(engine, sceneId);
    if (!group)
        return;
    const QString currentName = group->name;
    const QString currentLayout = stageLayoutOf(*group);

    // On the heap: a rebuild of the chips while the menu is open deletes it with its chip.
    QPointer<QMenu> menu = new QMenu(chip);
    menu->setObjectName(QStringLiteral("SceneChipMenu"));
    QAction *trigger
            = menu->addAction(QCoreApplication::translate("StreamTriggerEditor", "Trigger"));
    trigger->setObjectName(QStringLiteral("sceneTriggerAction"));
    QAction *rename
            = menu->addAction(QCoreApplication::translate("StreamTriggerEditor", "Rename…"));
    rename->setObjectName(QStringLiteral("sceneRenameAction"));
    QList<QPair<QAction *, QString>> layoutEntries;
    if (!engine->stageLayouts().isEmpty()) {
        QMenu *layouts
                = menu->addMenu(QCoreApplication::translate("StreamTriggerEditor", "Stage Layout"));
        layouts->setObjectName(QStringLiteral("SceneStageLayoutMenu"));
        QAction *unchanged = layouts->addAction(
                QCoreApplication::translate("StreamTriggerEditor", "Leave unchanged"));
        unchanged->setCheckable(true);
        unchanged->setChecked(currentLayout.isEmpty());
        layoutEntries.append({unchanged, QString()});
        layouts->addSeparator();
        for (const StageLayout &layout : engine->stageLayouts()) {
            QAction *entry = layouts->addAction(entryText(layout.name));
            entry->setCheckable(true);
            entry->setChecked(layout.id == currentLayout);
            layoutEntries.append({entry, layout.id});
        }
    }
    QAction *stream = menu->addAction(
            QCoreApplication::translate("StreamTriggerEditor", "Stream and recording…"));
    menu->addSeparator();
    QAction *remove
            = menu->addAction(QCoreApplication::translate("StreamTriggerEditor", "Delete Scene"));
    remove->setObjectName(QStringLiteral("sceneDeleteAction"));

    QPointer<QWidget> guard(chip);
    QAction *chosen = menu->exec(chip->mapToGlobal(position));
    if (!menu || !guard)
        return;
    // The menu is gone from here on; only the chosen action is compared.
    const QAction *picked = chosen;
    const std::optional<QString> layoutChoice = [&]() -> std::optional<QString> {
        for (const auto &[action, layoutId] : layoutEntries) {
            if (action == picked)
                return layoutId;
        }
        return std::nullopt;
    }();
    const bool isTrigger = picked == trigger, isRemove = picked == remove,
               isRename = picked == rename, isStream = picked == stream;
    delete menu;
    if (!picked)
        return;
    if (isTrigger) {
        engine->recallSceneGroup(sceneId);
    } else if (isRemove) {
        engine->removeSceneGroup(sceneId);
    } else if (isRename) {
        const QString answer = askSceneRename(chip->window(), currentName);
        if (!answer.isEmpty())
            engine->renameSceneGroup(sceneId, answer);
    } else if (isStream) {
        editStreamTrigger(chip, engine, sceneId);
    } else if (layoutChoice) {
        engine->setSceneGroupStageLayout(sceneId, *layoutChoice);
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
                            .arg(engine->sceneGroups().size() + 1));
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
