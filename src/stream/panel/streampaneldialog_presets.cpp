/*
 * Keeps named sets of stream destinations and encoding settings, and offers them in a menu button
 * on the stream panel. The list is read from storage when the button is built and then held in
 * presets; saving, updating, renaming and deleting edit that copy and write the whole list back.
 * The current preset is kept apart from the list, as an id, so the label and the menu look it up
 * afresh. Applying a preset overwrites the stored destinations and settings, then refreshes what
 * the panel shows from them.
 */
#include "stream/panel/streampaneldialog.h"

#include "stream/core/streamsecrets.h"
#include "stream/panel/extraoutputsections.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QUuid>

namespace qiv {

namespace {

// Qt takes a single ampersand in button and menu text as a shortcut marker, so "Q&A" must be
// passed as "Q&&A" to show as typed.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A random UUID, so ids need no check against the list. applyPreset() also uses it for a new
// destination.
QString newPresetId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The panel's destination list is the stored one, with the keys sealed now.
QList<StreamDestinationEntry> panelDestinations()
{
    return loadStreamDestinations(streamSecretStore());
}

} // namespace

void StreamPanelDialog::buildPresetControl(QHBoxLayout *group)
{
    m_presetCaption = uiLabel(tr("Preset"), 13, QColor(0xa1, 0xa1, 0xa6), false);
    m_presetCaption->setObjectName(QStringLiteral("StreamPresetCaption"));
    group->addWidget(m_presetCaption);

    m_presetButton = new QToolButton;
    m_presetButton->setObjectName(QStringLiteral("StreamPreset"));
    // The button has no action of its own; a click opens the menu at once.
    m_presetButton->setPopupMode(QToolButton::InstantPopup);
    m_presetButton->setCursor(Qt::PointingHandCursor);
    m_presetButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_presetButton->setFont(uiFont(13));
    // The width is fixed so that a long name can't push the row apart. Padding of 10 on each side
    // and the 1 pixel borders leave 148 of the 170, and refreshPresetButton() cuts the name to
    // 136.
    m_presetButton->setFixedWidth(170);
    m_presetButton->setToolTip(
            tr("Saved sets of destinations and settings, like “Sunday YouTube + Facebook”."));
    m_presetButton->setAccessibleName(tr("Preset"));
    // The built-in menu arrow is blanked because refreshPresetButton() puts its own ▾ into the
    // text.
    m_presetButton->setStyleSheet(
            QStringLiteral("QToolButton{color:%1;background:%2;border:1px solid %3;"
                           "border-radius:8px;padding:7px 10px;text-align:left;}"
                           "QToolButton:disabled{color:rgba(255,255,255,0.4);}"
                           "QToolButton::menu-indicator{image:none;}")
                    .arg(QStringLiteral("#ececec"), QStringLiteral("#1c1c1e"),
                         QStringLiteral("#333336")));
    m_presetMenu = new QMenu(m_presetButton);
    m_presetMenu->setObjectName(QStringLiteral("StreamPresetMenu"));
    m_presetButton->setMenu(m_presetMenu);
    // The menu is filled each time it opens, so changes to presets need no menu update, only
    // refreshPresetButton() for the label.
    connect(m_presetMenu, &QMenu::aboutToShow, this, &StreamPanelDialog::fillPresetMenu);
    group->addWidget(m_presetButton);

    presets = loadStreamPresets(streamSecretStore());
    refreshPresetButton();
}

// Shows the current preset's name, or "No preset" when the current id matches no entry. Does
// nothing before buildPresetControl() has made the button.
void StreamPanelDialog::refreshPresetButton()
{
    if (!m_presetButton)
        return;
    const QString current = currentPresetId();
    QString label = tr("No preset");
    for (const StreamPreset &preset : std::as_const(presets)) {
        if (preset.id == current)
            label = preset.name;
    }
    // Shortened before menuText() doubles the ampersands, so the measured width is that of the
    // visible text and a doubled pair is never cut in two.
    const QString elided =
            QFontMetrics(m_presetButton->font()).elidedText(label, Qt::ElideRight, 136);
    m_presetButton->setText(menuText(elided) + QStringLiteral("  ▾"));
}

void StreamPanelDialog::fillPresetMenu()
{
    // clear() deletes the actions the menu owns, and their connections go with them, so reopening
    // doesn't stack up old entries.
    m_presetMenu->clear();
    const QString current = currentPresetId();
    for (const StreamPreset &preset : std::as_const(presets)) {
        QAction *action = m_presetMenu->addAction(menuText(preset.name));
        action->setCheckable(true);
        action->setChecked(preset.id == current);
        // The id is captured, not a reference to the loop's preset, because presets can be edited
        // after the menu is built. The handler searches the list again and does nothing if the id
        // has gone.
        const QString id = preset.id;
        connect(action, &QAction::triggered, this, [this, id] {
            for (const StreamPreset &candidate : std::as_const(presets)) {
                if (candidate.id == id) {
                    // A copy, so the argument stays valid even if presets changes while
                    // applyPreset() runs.
                    const StreamPreset chosen = candidate;
                    applyPreset(chosen);
                    return;
                }
            }
        });
    }
    if (!presets.isEmpty())
        m_presetMenu->addSeparator();
    QAction *save = m_presetMenu->addAction(tr("Save as preset…"));
    save->setObjectName(QStringLiteral("presetSaveAs"));
    connect(save, &QAction::triggered, this, &StreamPanelDialog::saveAsPreset);
    // Update, rename and delete act on the current preset only, so these entries are absent when
    // none is current.
    for (const StreamPreset &preset : std::as_const(presets)) {
        if (preset.id != current)
            continue;
        const QString id = preset.id, name = preset.name;
        QAction *update = m_presetMenu->addAction(tr("Update “%1”").arg(menuText(name)));
        update->setObjectName(QStringLiteral("presetUpdate"));
        connect(update, &QAction::triggered, this, [this, id] { updatePreset(id); });
        QAction *rename = m_presetMenu->addAction(tr("Rename preset…"));
        rename->setObjectName(QStringLiteral("presetRename"));
        connect(rename, &QAction::triggered, this, [this, id, name] { renamePreset(id, name); });
        QAction *remove = m_presetMenu->addAction(tr("Delete preset…"));
        remove->setObjectName(QStringLiteral("presetDelete"));
        connect(remove, &QAction::triggered, this, [this, id, name] { deletePreset(id, name); });
        break;
    }
}

// Stores the present destinations and settings as a new preset and makes it current. Cancelling,
// or a name of nothing but spaces, leaves everything as it was.
void StreamPanelDialog::saveAsPreset()
{
    bool accepted = false;
    const QString name =
            QInputDialog::getText(this, tr("Save as preset"),
                                  tr("A preset keeps the destinations, resolution, frame rate, "
                                     "bitrate and video settings. Stream keys stay sealed on "
                                     "this PC."),
                                  QLineEdit::Normal, QString(), &accepted)
                    .trimmed();
    if (!accepted || name.isEmpty())
        return;
    StreamPreset preset;
    preset.id = newPresetId();
    preset.name = uniquePresetName(name, presets, QString());
    // Destinations and encoding are read from storage, not from the panel's widgets, so the preset
    // holds what was last saved.
    preset.destinations = panelDestinations();
    preset.encoding = loadStreamSettings();
    presets.append(preset);
    saveStreamPresets(presets, streamSecretStore());
    setCurrentPresetId(preset.id);
    refreshPresetButton();
}

// Replaces the stored destinations and settings with the preset's. The writes come first because
// the refreshes after them read storage again.
void StreamPanelDialog::applyPreset(const StreamPreset &preset)
{
    StreamSecretStore &store = streamSecretStore();
    // The keys sealed now, not the copy read with the presets: a key changed since is kept.
    QList<StreamDestinationEntry> list;
    for (const StreamDestinationEntry &entry : preset.destinations)
        list.append(fillDestinationSecrets(entry, store));
    // A preset without destinations still gives one enabled entry with a latency of 500 ms, so the
    // list saved here is never empty.
    if (list.isEmpty()) {
        StreamDestinationEntry fresh;
        fresh.id = newPresetId();
        fresh.enabled = true;
        fresh.latencyMs = 500;
        list.append(fresh);
    }
    saveStreamDestinations(list, store);
    setCurrentPresetId(preset.id);
    saveStreamSettings(preset.encoding);
    // m_vertical may be null; then there is no copy of the destinations to bring up to date here.
    if (m_vertical) {
        m_verticalDestinations = loadStreamDestinations(store);
        m_vertical->refreshDestinations();
        m_vertical->refreshBitrate();
    }
    refreshPresetButton();
    refreshPageSigns();
}

// Overwrites the preset's contents but keeps its id and name, which is why the button needs no
// refresh.
void StreamPanelDialog::updatePreset(const QString &id)
{
    const QList<StreamDestinationEntry> list = panelDestinations();
    const StreamSettings settings = loadStreamSettings();
    for (StreamPreset &preset : presets) {
        if (preset.id == id) {
            preset.destinations = list;
            preset.encoding = settings;
        }
    }
    saveStreamPresets(presets, streamSecretStore());
}

// Only the name changes. The id stays, so a renamed preset remains the current one.
void StreamPanelDialog::renamePreset(const QString &id, const QString &currentName)
{
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("Rename preset"), tr("Preset name"),
                                               QLineEdit::Normal, currentName, &accepted)
                                 .trimmed();
    if (!accepted || name.isEmpty())
        return;
    const QString unique = uniquePresetName(name, presets, id);
    for (StreamPreset &preset : presets) {
        if (preset.id == id)
            preset.name = unique;
    }
    saveStreamPresets(presets, streamSecretStore());
    refreshPresetButton();
}

// The menu offers this for the current preset only, so the current id is cleared along with the
// entry.
void StreamPanelDialog::deletePreset(const QString &id, const QString &name)
{
    QMessageBox box(QMessageBox::Question, tr("Delete preset…"),
                    tr("Delete the preset “%1”?").arg(name) + QStringLiteral("\n\n")
                            + tr("The destinations in the Stream panel stay as they are."),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    // The name is free text; without this, Qt could detect markup in it and render it as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter straight away keeps the preset.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes)
        return;
    presets.removeIf([&id](const StreamPreset &preset) { return preset.id == id; });
    saveStreamPresets(presets, streamSecretStore());
    setCurrentPresetId(QString());
    refreshPresetButton();
}

} // namespace qiv
