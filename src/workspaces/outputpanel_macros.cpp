// The MACROS page: save the live state as a scene group and recall any of them.

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "stream/panel/scenechipmenu.h"
#include "ui/icons.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QHBoxLayout>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>

namespace qiv {

using namespace panelstyle;

// Builds the page that stores the live state under a name and lists the stored scene groups as
// buttons that bring them back. The save button asks for a name and hands it to the engine; the
// list is filled by refreshSceneGroups, which throws the old rows away and makes new ones from the
// scene model. A group's colour is worked out from its name alone, so nothing about it has to be
// stored and two groups with equal names look alike. The page must create its list layout before
// the first refresh, since the refresh does nothing without one.
QColor sceneGroupColor(const QString &name)
{
    static const std::array<QColor, 6> palette
            = {QColor(200, 16, 46),  QColor(242, 153, 46),  QColor(87, 199, 115),
               QColor(77, 166, 242), QColor(173, 115, 242), QColor(242, 89, 153)};
    // The low 32 bits read as a signed number; its magnitude taken in 64 bits, so that the
    // smallest value has one too.
    const auto low = static_cast<qint32>(static_cast<quint32>(qHash(name, 0)));
    // The hash takes an explicit seed of 0, which keeps the per-process seed of QHash out of the
    // choice of colour.
    const qint64 magnitude = std::llabs(static_cast<qint64>(low));
    // A low value of -7 has magnitude 7, and 7 % 6 = 1 picks the second colour. The smallest
    // value, -2147483648, gives 2147483648 % 6 = 2, the third.
    return palette[std::size_t(magnitude % qint64(palette.size()))];
}

QWidget *OutputPanel::buildMacrosPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(pageHeading(tr("MACROS")));
    header->addStretch();
    auto *save = new QToolButton;
    save->setObjectName(QStringLiteral("SaveSceneGroup"));
    save->setText(tr("Save current state"));
    save->setCursor(Qt::PointingHandCursor);
    save->setToolTip(tr("Capture cursor + look + blank + lane state as a new scene group"));
    save->setStyleSheet(QStringLiteral("QToolButton{color:white;background:transparent;border:1px "
                                       "solid %1;border-radius:6px;padding:4px 10px;}")
                                .arg(QStringLiteral("#2a2a2a")));
    connect(save, &QToolButton::clicked, this, [this] {
        bool accepted = false;
        const QString name = QInputDialog::getText(this, tr("Save current state"), tr("Scene name"),
                                                   QLineEdit::Normal, QString(), &accepted)
                                     .trimmed();
        // A cancelled dialog, an empty name and a name of blanks only all end here without a
        // capture.
        if (!accepted || name.isEmpty())
            return;
        m_engine->captureSceneGroup(name);
    });
    header->addWidget(save);
    layout->addLayout(header);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("SceneGroupList"));
    clearGround(list);
    m_sceneList = new QVBoxLayout(list);
    m_sceneList->setContentsMargins(0, 0, 0, 0);
    m_sceneList->setSpacing(6);
    layout->addWidget(list);
    layout->addStretch();
    refreshSceneGroups();
    return page;
}

void OutputPanel::refreshSceneGroups()
{
    // Lets a refresh arrive before the page is built; buildMacrosPage runs one itself once the
    // layout exists.
    if (!m_sceneList)
        return;
    clearLayout(m_sceneList);
    const QList<SceneGroup> &groups = m_scenes.groups();
    if (groups.isEmpty()) {
        m_sceneList->addWidget(monoLabel(tr("No scene groups defined. Use “Save current state” to "
                                            "capture the live cursor, look, blank, and lane state "
                                            "into a new scene group."),
                                         12, 0, white(140), true));
        return;
    }
    for (const SceneGroup &group : groups) {
        const QColor colour = sceneGroupColor(group.name);
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SceneGroupButton"));
        button->setText(QStringLiteral("  ") + menuText(group.name));
        button->setIcon(icon(QStringLiteral("rectangle.stack.badge.play"), colour, 13));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCursor(Qt::PointingHandCursor);
        const qsizetype actions = group.actions.size();
        button->setToolTip(tr("Trigger %n action(s)", nullptr, int(actions)));
        // One colour serves the icon, the border and the sceneColor property; only the border is
        // made translucent.
        QColor border = colour;
        border.setAlpha(140);
        // HexArgb keeps the alpha in the text, which the plain name() would drop: QColor(200, 16,
        // 46) at alpha 140 becomes #8cc8102e.
        button->setStyleSheet(
                QStringLiteral("QToolButton{color:white;background:%1;border:1px "
                               "solid %2;border-radius:6px;padding:6px 10px;}")
                        .arg(QStringLiteral("#1a1a1a"), border.name(QColor::HexArgb)));
        button->setProperty("sceneColor", colour);
        // The id is copied into the handler, because the group reference ends with the loop while
        // the button lives on.
        connect(button, &QToolButton::clicked, this,
                [this, id = group.id] { m_engine->recallSceneGroup(id); });
        installSceneChipMenu(button, m_engine, group.id);
        m_sceneList->addWidget(button);
    }
}

} // namespace qiv
