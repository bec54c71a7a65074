/*
 * Builds the strip of scene buttons and keeps it in step with the engine's scene model. The frame
 * of the strip, with its heading and undo button, is built once, while the chips live in an inner
 * row that is emptied and refilled whenever the scene groups change. Clicks go to the engine,
 * which recalls or undoes a scene; the model's signals then bring the strip up to date.
 * buildScenesStrip has to create the inner row before the first rebuild.
 */
#include "shell/shellwindow.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "stream/panel/scenechipmenu.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

namespace qiv {

namespace {

const QColor brandRed(200, 16, 46);

// Shared by the chips, UNDO and ADD so that they keep one height and layout. The parent given here
// owns the button.
QToolButton *stripButton(const QString &objectName, const QString &text, const QIcon &icon,
                         int iconSize, const QFont &font, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setText(text);
    button->setFont(font);
    button->setFixedHeight(22);
    return button;
}

QIcon tinted(const QString &name, const QColor &colour, int size)
{
    return QIcon(iconPixmap(name, colour, size));
}

} // namespace

QWidget *ShellWindow::buildScenesStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("ScenesStrip"));
    strip->setFixedHeight(36);
    auto *row = new QHBoxLayout(strip);
    // The 36 pixel strip less 6 above and 6 below leaves 24, enough for the 22 pixel buttons.
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(8);

    auto *icon = new QLabel(strip);
    icon->setPixmap(iconPixmap(QStringLiteral("rectangle.stack"), brandRed, 12));
    row->addWidget(icon);
    row->addWidget(monoLabel(tr("SCENE"), 10, 1.5, QColor(255, 255, 255, 140), strip));
    auto *separator = new QFrame(strip);
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedHeight(18);
    separator->setStyleSheet(QStringLiteral("color:%1;").arg(QColor(0x2a, 0x2a, 0x2a).name()));
    row->addWidget(separator);

    // A separate container, so that a rebuild can clear its whole layout without touching the
    // heading or the undo button. The stretch after it pushes undo to the right edge.
    m_sceneChipRow = new QWidget(strip);
    m_sceneChipRow->setObjectName(QStringLiteral("SceneChipRow"));
    auto *chips = new QHBoxLayout(m_sceneChipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    row->addWidget(m_sceneChipRow);
    row->addStretch();

    QToolButton *undo = stripButton(QStringLiteral("SceneUndo"), tr("UNDO"),
                                    tinted(QStringLiteral("arrow.uturn.left"),
                                           QColor(255, 255, 255, 166), 11),
                                    11, monoFont(9, 1), strip);
    undo->setToolTip(tr("Undo last scene (%1)")
                             .arg(shortcutLabel(QKeySequence(QStringLiteral("Ctrl+Shift+U"))
                                                        .toString(QKeySequence::NativeText))));
    row->addWidget(undo);
    connect(undo, &QToolButton::clicked, m_engine, &RevozoruvEngine::undoSceneRecall);
    SceneModel &scenes = m_engine->scenes();
    // Undo shows only while there is a snapshot to go back to. The button is the connection's
    // context, so the connection ends with it and the captured pointer is not used afterwards.
    const auto followUndo = [&scenes, undo] { undo->setVisible(!scenes.snapshots().isEmpty()); };
    connect(&scenes, &SceneModel::sceneUndoChanged, undo, followUndo);
    // The signal tells of later changes only, so the first state is set by hand.
    followUndo();

    connect(&scenes, &SceneModel::sceneGroupsChanged, this, &ShellWindow::rebuildSceneChips);
    rebuildSceneChips();
    return strip;
}

void ShellWindow::rebuildSceneChips()
{
    if (!m_sceneChipRow)
        return;
    QLayout *row = m_sceneChipRow->layout();
    // takeAt hands the layout item to the caller, who must delete it. The widget goes through
    // deleteLater, since a rebuild may run inside the click of one of these very buttons; it is
    // hidden at once because it remains a child of the row until the event loop deletes it.
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QFont chipFont(QStringLiteral("Geist"));
    chipFont.setPixelSize(11);
    chipFont.setStyleHint(QFont::SansSerif);
    const QIcon play = tinted(QStringLiteral("play.fill"), brandRed, 10);
    for (const SceneGroup &scene : m_engine->scenes().groups()) {
        // The name as typed: an "&" is no shortcut marker.
        QString text = scene.name;
        // Qt draws a doubled "&" as a single one: "Q&A" is set as "Q&&A" and reads "Q&A" on the
        // chip.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QToolButton *chip = stripButton(QStringLiteral("SceneChip"), text, play, 10, chipFont,
                                        m_sceneChipRow);
        const int actions = int(scene.actions.size());
        chip->setToolTip(tr("%n action(s) — right-click to rename or delete", nullptr, actions));
        // Copied, because the loop's reference is gone by the time of a click. The id also still
        // finds the scene if its position in the list changes.
        const QString id = scene.id;
        connect(chip, &QToolButton::clicked, m_engine, [this, id] { m_engine->recallSceneGroup(id); });
        installSceneChipMenu(chip, m_engine, id);
        row->addWidget(chip);
    }
    // ADD sits in the same row and is cleared with the chips, so it is made anew here, last, to
    // stay behind the final scene. With no scenes it stands alone.
    QToolButton *add = stripButton(QStringLiteral("SceneAdd"), tr("ADD"),
                                   tinted(QStringLiteral("plus"), QColor(255, 255, 255, 178), 11),
                                   11, monoFont(9, 1), m_sceneChipRow);
    add->setToolTip(tr("Capture the current output state (cue, look, blank, lanes) as a scene."));
    connect(add, &QToolButton::clicked, this, [this] { captureNewScene(m_engine, this); });
    row->addWidget(add);
}

} // namespace qiv
