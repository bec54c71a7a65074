// The output controls at the top of the output panel: OUTPUT, CLEAR TARGETS, LAYERS and
// OUTPUTS rows.

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "ui/elidelabel.h"
#include "workspaces/outputcontrols.h"
#include "workspaces/outputpanel.h"
#include "workspaces/panelhelpers.h"
#include "engine/routes.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// setClearTarget() writes under this key and buildOutputControls() reads it back; with a changed
// key an earlier choice is no longer found and the read falls back to 0.
const QString clearTargetKey = QStringLiteral("output/clearTarget");

// Adds one margin-padded row to the block. `top` serves as the bottom margin too. The row is
// created without a parent and gets one from addWidget(), since `block` is already installed on a
// widget. Callers cast row->layout() to QHBoxLayout, so the layout type made here must stay in
// step with those casts.
QWidget *controlRow(QVBoxLayout *block, int top)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, top, 12, top);
    layout->setSpacing(8);
    block->addWidget(row);
    return row;
}

// `alpha` runs from 0 (invisible) to 255 (opaque); white(128) is about half strength.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Checks a raw int before it is cast to ClearTarget, because the cast itself accepts any number.
bool isClearTarget(int target)
{
    return target == int(ClearTarget::all) || target == int(ClearTarget::audience)
           || target == int(ClearTarget::stage);
}

} // namespace

// Builds the four rows from top to bottom and fills the pill members that the other methods here
// use. The checkable pills follow one pattern: a click changes the shared layer sets or the
// lower-third model, and the pill is then set again from that state. Programmatic setChecked()
// emits toggled() but not clicked(), so refreshing a pill never runs its click handler.
QWidget *OutputPanel::buildOutputControls()
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("RightPanel"));
    auto *rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // OUTPUT: CLEAR, BLACK, LIVE, TAKE.
    QWidget *output = controlRow(rows, 6);
    // The cast is unchecked and holds because controlRow() installs a QHBoxLayout on each row it
    // returns.
    auto *outputLayout = static_cast<QHBoxLayout *>(output->layout());
    QLabel *outputLabel = monoLabel(tr("OUTPUT"), 10, 2, white(140), false);
    elideToWidth(outputLabel);
    outputLayout->addWidget(outputLabel);
    outputLayout->addStretch();
    QToolButton *clear = ctlPill(tr("CLEAR"), 10, 1.5, 8, 5);
    clear->setToolTip(tr("Stop showing any content — clears slide, media, blanks, and quick "
                         "screen."));
    // The target is read at the moment of the click, so CLEAR follows a later change of the CLEAR
    // TARGETS row without being reconnected.
    connect(clear, &QToolButton::clicked, this,
            [this] { m_engine->clearTargeted(m_engine->live().clearTarget()); });
    outputLayout->addWidget(clear);
    m_blackPill = ctlPill(tr("BLACK"), 10, 1.5, 8, 5);
    m_blackPill->setObjectName(QStringLiteral("BlackPill"));
    connect(m_blackPill, &QToolButton::clicked, &m_engine->live(), &LiveModel::toggleBlank);
    outputLayout->addWidget(m_blackPill);
    m_liveIndicator = monoLabel(tr("LIVE"), 10, 1.5, white(115), false);
    m_liveIndicator->setObjectName(QStringLiteral("LiveIndPill"));
    m_liveIndicator->setAlignment(Qt::AlignCenter);
    {
        const QFontMetricsF metrics(m_liveIndicator->font());
        // The label is sized by hand from its font: the text width rounded up plus 20, the height
        // rounded up plus 10. A text 23.4 px wide gives 24 + 20 = 44 px.
        m_liveIndicator->setFixedSize(
                int(std::ceil(metrics.horizontalAdvance(m_liveIndicator->text()))) + 20,
                int(std::ceil(metrics.height())) + 10);
    }
    outputLayout->addWidget(m_liveIndicator);
    QToolButton *take = ctlPill(tr("TAKE"), 10, 1.5, 10, 5);
    take->setObjectName(QStringLiteral("TakePill"));
    take->setToolTip(tr("Advance to next slide (→)"));
    connect(take, &QToolButton::clicked, &m_engine->live(), &LiveModel::next);
    outputLayout->addWidget(take);

    // CLEAR TARGETS: ALL, AUD, STG.
    QWidget *targets = controlRow(rows, 5);
    auto *targetsLayout = static_cast<QHBoxLayout *>(targets->layout());
    targetsLayout->addWidget(monoLabel(tr("CLEAR TARGETS"), 9, 1.5, white(128), false));
    targetsLayout->addStretch();
    m_clearTargetButtons = new QButtonGroup(targets);
    // Exclusive, so checking one target pill releases the others, also when setClearTarget() does
    // it from code.
    m_clearTargetButtons->setExclusive(true);
    // Falls back to 0, the "all" target, when nothing has been stored yet.
    const int stored = QSettings().value(clearTargetKey, 0).toInt();
    // The words of the message routes, translated once.
    const std::pair<int, QString> targetPills[]
            = {{int(ClearTarget::all), QCoreApplication::translate("qiv::domain", "ALL")},
               {int(ClearTarget::audience), QCoreApplication::translate("qiv::domain", "AUD")},
               {int(ClearTarget::stage), QCoreApplication::translate("qiv::domain", "STG")}};
    // The button ids are the ClearTarget values themselves. That lets idClicked go straight into
    // setClearTarget() and lets that method find a pill with button(target).
    for (const auto &[id, text] : targetPills) {
        QToolButton *pill = ctlPill(text, 9, 1, 6, 2);
        pill->setCheckable(true);
        pill->setChecked(id == stored);
        m_clearTargetButtons->addButton(pill, id);
        targetsLayout->addWidget(pill);
    }
    // The choice outlives the session, so the live model is brought to the stored target here. As
    // in setClearTarget(), announce() follows the setter, and both are skipped when the model
    // already agrees.
    if (m_engine->live().clearTarget() != ClearTarget(stored)) {
        m_engine->live().setClearTarget(ClearTarget(stored));
        m_engine->live().announce();
    }
    connect(m_clearTargetButtons, &QButtonGroup::idClicked, this, &OutputPanel::setClearTarget);

    // LAYERS: TXT, MEDIA, L3, ALL CLR.
    QWidget *layers = controlRow(rows, 5);
    auto *layersLayout = static_cast<QHBoxLayout *>(layers->layout());
    layersLayout->addWidget(monoLabel(tr("LAYERS"), 9, 1.5, white(128), false));
    layersLayout->addStretch();
    m_textPill = ctlPill(tr("TXT"), 9, 1, 6, 2);
    m_textPill->setCheckable(true);
    m_textPill->setToolTip(
            tr("Hide the slide text on the target output(s). Click again to restore."));
    // A checked pill means the layer is hidden. The starting state comes from the layer sets, so a
    // layer that is already hidden shows as such from the start.
    m_textPill->setChecked(layerHiddenOnTargets(QStringLiteral("slide")));
    // clicked() carries the state after the click, so `checked` can be passed on directly as
    // "cleared".
    connect(m_textPill, &QToolButton::clicked, this,
            [this](bool checked) { setLayerClearedOnTargets(QStringLiteral("slide"), checked); });
    layersLayout->addWidget(m_textPill);
    m_mediaPill = ctlPill(tr("MEDIA"), 9, 1, 6, 2);
    m_mediaPill->setCheckable(true);
    m_mediaPill->setToolTip(tr("Clear the media/video layer on the target output(s). Click "
                               "again to restore."));
    m_mediaPill->setChecked(layerHiddenOnTargets(QStringLiteral("media")));
    connect(m_mediaPill, &QToolButton::clicked, this,
            [this](bool checked) { setLayerClearedOnTargets(QStringLiteral("media"), checked); });
    layersLayout->addWidget(m_mediaPill);
    // Unlike TXT and MEDIA, this pill is not derived from the cleared-layer sets, and
    // refreshLayerPills() leaves it alone. Its state follows the clicks and the signal of the
    // lower-third model.
    m_lowerThirdPill = ctlPill(tr("L3"), 9, 1, 6, 2);
    m_lowerThirdPill->setCheckable(true);
    m_lowerThirdPill->setToolTip(tr("Hide the lower third. Click again to bring it back."));
    connect(m_lowerThirdPill, &QToolButton::clicked, this, &OutputPanel::lowerThirdPillClicked);
    connect(&m_lowerThirds, &LowerThirdModel::lowerThirdStateChanged, this,
            &OutputPanel::lowerThirdStateChanged);
    layersLayout->addWidget(m_lowerThirdPill);
    m_allClearPill = ctlPill(tr("ALL CLR"), 9, 1, 6, 2);
    m_allClearPill->setObjectName(QStringLiteral("allClearPill"));
    m_allClearPill->setToolTip(tr("Clear all content layers at once (slide, media, video, lower "
                                  "third, messages). Tap again to restore.")
                               + QStringLiteral(" (F5)"));
    {
        const QFontMetricsF metrics(m_allClearPill->font());
        // The pill switches between two texts at run time. Fixing its width to the longer one plus
        // 14 keeps the row from shifting: if the longer text needs 45 px, the pill is at least 59
        // px wide. The translated texts are measured, so this holds in each language.
        const int widest = std::max(int(metrics.horizontalAdvance(tr("RESTORE"))),
                                    int(metrics.horizontalAdvance(tr("ALL CLR"))));
        m_allClearPill->setFixedWidth(std::max(m_allClearPill->width(), widest + 14));
    }
    // This pill is not checkable. What it shows is worked out again from the layer sets after each
    // click, so its text cannot drift from the real state.
    connect(m_allClearPill, &QToolButton::clicked, this, [this] {
        toggleAllClear(clearTargetRoles());
        refreshAllClear();
    });
    layersLayout->addWidget(m_allClearPill);
    refreshAllClear();
    // The role in the signal is ignored because each pill sums up the whole set of target roles,
    // so a change on one role calls for a fresh look at them together. The handler reads the sets
    // and does not write them, so it starts no further round of changes.
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString &) {
        refreshLayerPills();
        refreshProgramTile();
        refreshAllClear();
    });

    // OUTPUTS: AUD, STG.
    QWidget *outputs = controlRow(rows, 5);
    auto *outputsLayout = static_cast<QHBoxLayout *>(outputs->layout());
    outputsLayout->addWidget(monoLabel(tr("OUTPUTS"), 9, 1.5, white(128), false));
    outputsLayout->addStretch();
    // %1 takes the short output name, which lets both pills share one translated sentence.
    const QString outputTip = tr("Hard-disable every %1 output (closes its window). Distinct "
                                 "from CLEAR/BLACK which just blanks the lane.");
    // The output pills are not checkable and a click changes nothing on them; it just emits the
    // panel's signal. They start in the "off" look and change when setAudienceOutputOn() or
    // setStageOutputOn() is called with the actual state.
    m_audiencePill = new QToolButton;
    m_audiencePill->setCursor(Qt::PointingHandCursor);
    m_audiencePill->setToolTip(outputTip.arg(QStringLiteral("aud")));
    styleOutputPill(m_audiencePill, QStringLiteral("AUD"), false);
    connect(m_audiencePill, &QToolButton::clicked, this, &OutputPanel::toggleAudienceOutput);
    outputsLayout->addWidget(m_audiencePill);
    m_stagePill = new QToolButton;
    m_stagePill->setCursor(Qt::PointingHandCursor);
    m_stagePill->setToolTip(outputTip.arg(QStringLiteral("stg")));
    styleOutputPill(m_stagePill, QStringLiteral("STG"), false);
    connect(m_stagePill, &QToolButton::clicked, this, &OutputPanel::toggleStageOutput);
    outputsLayout->addWidget(m_stagePill);

    return block;
}

// Goes through click() so that a key press flips the pill and runs the same handler as the mouse.
// Calling setChecked() instead would change the look and leave the layer as it was. A disabled
// pill ignores click().
void OutputPanel::pressClearKey(int key)
{
    QToolButton *pill = nullptr;
    switch (key) {
    case 1:
        pill = m_textPill;
        break;
    case 2:
        pill = m_mediaPill;
        break;
    case 3:
        pill = m_lowerThirdPill;
        break;
    case 4:
        pill = m_allClearPill;
        break;
    default:
        break;
    }
    if (pill)
        pill->click();
}

// Restyles the pill to match a state decided elsewhere; it neither opens nor closes an output. The
// pill is not tested for null, so buildOutputControls() must have run first. The same holds for
// setStageOutputOn().
void OutputPanel::setAudienceOutputOn(bool on)
{
    styleOutputPill(m_audiencePill, QStringLiteral("AUD"), on);
}

void OutputPanel::setStageOutputOn(bool on)
{
    styleOutputPill(m_stagePill, QStringLiteral("STG"), on);
}

// Serves both a click on a pill and a call from code. The value is checked first, so an unknown
// number reaches neither the settings nor the engine. The layer pills are refreshed last, because
// they describe the target roles and those may just have changed.
void OutputPanel::setClearTarget(int target)
{
    if (!isClearTarget(target))
        return;
    QSettings().setValue(clearTargetKey, target);
    if (m_clearTargetButtons) {
        // After a click the pill is already checked; after a call from code it is not.
        // setChecked() does not emit idClicked, so this does not lead back into setClearTarget().
        if (QAbstractButton *pill = m_clearTargetButtons->button(target);
            pill && !pill->isChecked())
            pill->setChecked(true);
    }
    // An unchanged target is not announced, which spares the listeners a needless refresh.
    if (m_engine->live().clearTarget() != ClearTarget(target)) {
        m_engine->live().setClearTarget(ClearTarget(target));
        m_engine->live().announce();
    }
    refreshLayerPills();
    refreshAllClear();
}

// Reads TXT and MEDIA back from the layer sets. The null tests allow a call before the controls
// are built.
void OutputPanel::refreshLayerPills()
{
    if (m_textPill)
        m_textPill->setChecked(layerHiddenOnTargets(QStringLiteral("slide")));
    if (m_mediaPill)
        m_mediaPill->setChecked(layerHiddenOnTargets(QStringLiteral("media")));
}

// Edits the layer set of each target role and announces each role that really changed. With two
// target roles of which one already hides the layer, just the other is edited and announced.
void OutputPanel::setLayerClearedOnTargets(const QString &layer, bool cleared)
{
    // Must stay a reference: a copy would take the edits and the shared sets would keep their old
    // content.
    auto &sets = clearedLayersByScreen();
    for (const QString &role : clearTargetRoles()) {
        QSet<QString> &set = sets[role];
        // The layer is already in the wanted state for this role, so there is nothing to edit or
        // announce.
        if (set.contains(layer) == cleared)
            continue;
        if (cleared)
            set.insert(layer);
        else
            set.remove(layer);
        // Sent after the set is updated, because the panel's own handler reads the sets straight
        // away. With several roles it runs once per changed role, so the pills may be read halfway
        // through; the last signal finds the final state.
        Q_EMIT OutputBus::instance()->changed(role);
    }
}

// Derives text and colour from whether the content layers are cleared on the current target roles.
// It therefore has to run after a change of the sets and also after a change of the target.
void OutputPanel::refreshAllClear()
{
    if (!m_allClearPill)
        return;
    const bool allOff = allContentLayersCleared(clearTargetRoles());
    const QString text = allOff ? tr("RESTORE") : tr("ALL CLR");
    if (m_allClearPill->text() != text)
        m_allClearPill->setText(text);
    // 245, 158 and 11 are the decimal parts of #f59e0b, so text, fill and border share one hue at
    // different strengths. The empty string removes the override and lets the inherited style
    // apply again.
    m_allClearPill->setStyleSheet(
            allOff ? QStringLiteral("QToolButton{color:%1;background:rgba(%2,%3,%4,46);border:1px "
                                    "solid rgba(%2,%3,%4,153);}")
                             .arg(QStringLiteral("#f59e0b"))
                             .arg(245)
                             .arg(158)
                             .arg(11)
                   : QString());
}

// Checking L3 remembers the lower third on air and hides it; releasing L3 shows the remembered one
// again. hide() leaves showingId() empty, so lowerThirdStateChanged() keeps the remembered id,
// which the second click depends on.
void OutputPanel::lowerThirdPillClicked(bool checked)
{
    if (checked) {
        // Has to be read before hide(), since afterwards the model no longer names the one that
        // was showing.
        m_rememberedLowerThirdId = m_lowerThirds.showingId();
        if (m_rememberedLowerThirdId.isEmpty()) {
            // Nothing on air to take down.
            m_lowerThirdPill->setChecked(false);
            return;
        }
        m_lowerThirds.hide();
        return;
    }
    // Works on a local copy because the member is cleared before show(), and
    // lowerThirdStateChanged() may clear it again when the lower third comes on air. An empty id
    // means there is nothing to bring back, and the click just releases the pill.
    const QString id = m_rememberedLowerThirdId;
    m_rememberedLowerThirdId.clear();
    if (!id.isEmpty())
        m_lowerThirds.show(id);
}

// Acts when something is showing. The change caused by taking a lower third down passes through
// without effect, so the pill stays checked and its remembered id survives.
void OutputPanel::lowerThirdStateChanged()
{
    // A lower third that came on air by any means makes L3 forget the one it took down.
    if (!m_lowerThirds.showingId().isEmpty()) {
        if (m_lowerThirdPill)
            m_lowerThirdPill->setChecked(false);
        // Without this a later click could bring back a lower third that has since been replaced.
        m_rememberedLowerThirdId.clear();
    }
}

} // namespace qiv
