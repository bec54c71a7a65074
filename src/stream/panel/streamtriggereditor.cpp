/*
 * Edits an optional stream trigger through four action boxes and a confirm box. setTrigger fills
 * the boxes and trigger reads them back; in both, a box's position in the list is the numeric
 * value of its StreamAction, so the order of the boxes must not change on its own. The scene flag,
 * fixed at construction, selects other wording and makes the confirm box depend on which actions
 * are ticked.
 */
#include "stream/panel/streamtriggereditor.h"

#include "stream/core/streamcontrolcenter.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qiv {

namespace {

QLabel *hintLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(10));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                 .arg(QColor(255, 255, 255, 120).name(QColor::HexArgb)));
    return label;
}

// Used for the boxes' object names. The order must follow StreamAction's values, since one index
// serves for both.
const char *const kActionWords[] = {"goLive", "endStream", "startRecording", "stopRecording"};

} // namespace

StreamTriggerEditor::StreamTriggerEditor(bool scene, QWidget *parent)
    : QWidget(parent)
    , m_scene(scene)
{
    setObjectName(QStringLiteral("StreamTriggerEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *header = new QLabel(tr("STREAM AND RECORDING"));
    header->setTextFormat(Qt::PlainText);
    header->setFont(monoFont(10, 1.5));
    header->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                  .arg(QColor(255, 255, 255, 140).name(QColor::HexArgb)));
    layout->addWidget(header);
    if (!scene)
        layout->addWidget(hintLabel(
                tr("Start or stop the stream or the recording when this cue goes live.")));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 4; ++i) {
        const auto action = StreamAction(i);
        auto *box
                = new QCheckBox(scene && action == StreamAction::goLive ? tr("Go live (asks first)")
                                                                        : StreamControlCenter::actionLabel(action));
        box->setObjectName(QStringLiteral("StreamTrigger_") + QLatin1String(kActionWords[i]));
        box->setFont(uiFont(12));
        // Two boxes to a row: index 2 lands in row 1, column 0.
        grid->addWidget(box, i / 2, i % 2);
        m_actions.append(box);
    }
    layout->addLayout(grid);

    m_confirm = new QCheckBox(tr("Ask me first"));
    m_confirm->setObjectName(QStringLiteral("StreamTriggerConfirm"));
    m_confirm->setFont(uiFont(12));
    // Asking first is the default, also for an editor that is never given a trigger.
    m_confirm->setChecked(true);
    layout->addWidget(m_confirm);
    m_hint = hintLabel(QString());
    layout->addWidget(m_hint);
    updateHint();

    connect(m_confirm, &QCheckBox::toggled, this, &StreamTriggerEditor::updateHint);
    if (scene) {
        for (QCheckBox *box : std::as_const(m_actions))
            connect(box, &QCheckBox::toggled, this, &StreamTriggerEditor::applyConfirmRule);
        // No box is ticked yet, so this first run disables the confirm box.
        applyConfirmRule();
    }
}

// For a scene the text is fixed and the confirm box has no say in it.
void StreamTriggerEditor::updateHint()
{
    if (m_scene)
        m_hint->setText(tr("Fires when this macro is triggered, with the saved stream settings."));
    else if (m_confirm->isChecked())
        m_hint->setText(tr("When this cue goes live a banner asks before anything happens."));
    else
        m_hint->setText(tr("Happens as soon as this cue goes live. Go Live uses the Stream "
                           "panel's destinations and settings."));
}

// In a scene Go Live is labelled as asking anyway, so box 0 is left out of the test: alone it
// keeps the confirm box disabled, while together with a recording action it enables it. The check
// mark itself is left as it was.
void StreamTriggerEditor::applyConfirmRule()
{
    if (!m_scene)
        return;
    m_confirm->setEnabled(m_actions.at(1)->isChecked() || m_actions.at(2)->isChecked()
                          || m_actions.at(3)->isChecked());
}

// No trigger clears the actions and ticks confirm again. Neither the hint nor the confirm rule is
// called here: boxes that change emit toggled, and the connected slots follow.
void StreamTriggerEditor::setTrigger(const std::optional<StreamTrigger> &trigger)
{
    for (int i = 0; i < m_actions.size(); ++i)
        m_actions.at(i)->setChecked(trigger && trigger->actions.contains(StreamAction(i)));
    m_confirm->setChecked(!trigger || trigger->confirm);
}

std::optional<StreamTrigger> StreamTriggerEditor::trigger() const
{
    StreamTrigger trigger;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i)->isChecked())
            trigger.actions.append(StreamAction(i));
    }
    // With no action ticked there is no trigger at all, and the confirm choice is dropped with it.
    if (trigger.actions.isEmpty())
        return std::nullopt;
    // Read even while the box is disabled, so a scene with just Go Live still carries the mark it
    // shows.
    trigger.confirm = m_confirm->isChecked();
    return trigger;
}

} // namespace qiv
