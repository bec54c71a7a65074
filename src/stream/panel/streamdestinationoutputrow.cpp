/*
 * Lets one destination override the stream's height, bitrate and codec, each on its own. A menu
 * click changes a copy of the current output and passes it to setOutput, which stores it, redraws
 * and emits the signal. New stream settings or a new address redraw the row without a signal,
 * since the override itself stays as it was. Redrawing merges the override with the stream
 * settings to get the button text and the codec notes.
 */
#include "stream/panel/streamdestinationoutputrow.h"

#include "stream/core/streamadvice.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/videohintlabel.h"
#include "ui/fonts.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qiv {

// The stream settings are not in the initialiser list: the last call stores them and does the
// first redraw. It has to stay last, because the redraw uses the button and the hint box made
// above it.
StreamDestinationOutputRow::StreamDestinationOutputRow(const QString &url,
                                                       const StreamDestinationOutput &output,
                                                       const StreamSettings &streamSettings,
                                                       QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_output(output)
{
    setObjectName(QStringLiteral("StreamDestinationOutput"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(videoHintLabel(tr("Output"), 9, QColor(255, 255, 255, 115), false));
    m_menuButton = new QToolButton;
    m_menuButton->setObjectName(QStringLiteral("StreamDestinationOutputMenu"));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setCursor(Qt::PointingHandCursor);
    m_menuButton->setFont(uiFont(11));
    m_menuButton->setAccessibleName(tr("Output for this destination"));
    m_menuButton->setToolTip(tr("Give this destination its own size, bitrate or codec — Facebook "
                                "at 1080p beside YouTube in 4K. A different output is a second "
                                "encode."));
    m_menuButton->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:%1;border:1px solid %2;"
                           "border-radius:4px;padding:3px 8px;}"
                           "QToolButton::menu-indicator{image:none;}")
                    .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
    m_menu = new QMenu(m_menuButton);
    // Filled at each opening, so the check marks and the offered heights follow the present output
    // and stream settings without any upkeep in between.
    connect(m_menu, &QMenu::aboutToShow, this, &StreamDestinationOutputRow::fillMenu);
    m_menuButton->setMenu(m_menu);
    row->addWidget(m_menuButton);
    row->addStretch(1);
    column->addLayout(row);
    m_hints = new QWidget;
    auto *hints = new QVBoxLayout(m_hints);
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(2);
    column->addWidget(m_hints);
    setStreamSettings(streamSettings);
}

StreamDestinationOutputRow::~StreamDestinationOutputRow() = default;

void StreamDestinationOutputRow::setStreamSettings(const StreamSettings &settings)
{
    m_streamSettings = settings;
    refresh();
}

void StreamDestinationOutputRow::setDestinationUrl(const QString &url)
{
    m_url = url;
    refresh();
}

// An equal output returns early, so handing back the value just received from the signal can't
// start a loop. The redraw comes before the signal, so listeners find the row already up to date.
void StreamDestinationOutputRow::setOutput(const StreamDestinationOutput &output)
{
    if (output == m_output)
        return;
    m_output = output;
    refresh();
    emit outputChanged(m_output);
}

void StreamDestinationOutputRow::refresh()
{
    // Used for the text and the notes only; m_output keeps its unset fields, so they go on
    // following the stream when its settings change.
    const StreamSettings effective = applyOutputOverride(m_streamSettings, m_output);
    const QString summary = m_output.isUnset()
            ? tr("Same as the stream")
            : QStringLiteral("%1 · %2 · %3")
                      .arg(resolutionLabel(effective.height), bitrateText(effective.bitrateKbps),
                           codecLabel(effective.video.codec));
    m_menuButton->setText(summary + QStringLiteral("  ▾"));

    // The notes sit under the row: rewritten while a field of the card has focus they would
    // move what lies below.
    const QList<StreamAdvice> notes = codecNotes(m_url, effective.height, effective.video.codec);
    QWidget *box = m_hints;
    // Box and notes are captured by value because the rebuild may run after this method has
    // returned.
    whenFocusLeaves(destinationCardOf(this), box, [box, notes] {
        QLayout *hints = box->layout();
        // Taking the first item moves the others up, so index 0 is right until the layout is
        // empty.
        while (QLayoutItem *item = hints->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                // deleteLater waits for the event loop; hiding the label first keeps it from
                // showing beside the new ones until then.
                widget->hide();
                widget->deleteLater();
            }
            // Deleting the layout item does not delete the label it held, which is why the label
            // is dealt with separately above.
            delete item;
        }
        for (const StreamAdvice &advice : notes) {
            QLabel *label = videoHintLabel(advice.text, 9, QColor(255, 255, 255, 102), true);
            label->setObjectName(QStringLiteral("StreamVideoHint"));
            setHintWarning(label, advice.warn);
            hints->addWidget(label);
        }
    });
}

void StreamDestinationOutputRow::fillMenu()
{
    m_menu->clear();
    using Change = std::function<void(StreamDestinationOutput &)>;
    // Adds one checkable choice to its group; the change it carries touches a single field.
    const auto addEntry = [this](QActionGroup *group, const QString &text, bool checked,
                                 Change change) {
        QAction *action = m_menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, change = std::move(change)] {
            // Starts from the output as it is at the click, so the other two fields survive. With
            // height 720 and 4000 kbps, "Same as the stream" under Size gives height 0 and still
            // 4000 kbps. It must be a copy: changing m_output directly would make setOutput see no
            // difference and send no signal.
            StreamDestinationOutput copy = m_output;
            change(copy);
            setOutput(copy);
        });
    };

    m_menu->addSection(tr("Size"));
    auto *sizes = new QActionGroup(m_menu);
    // Height 0, bitrate 0 and an empty codec each mean that the stream's own value is used.
    addEntry(sizes, tr("Same as the stream"), m_output.height == 0,
             [](StreamDestinationOutput &o) { o.height = 0; });
    for (int height : streamHeights()) {
        // A destination is not offered more lines than the stream has: with the stream at 1080, an
        // entry of 2160 would be left out, while 1080 itself stays.
        if (height > m_streamSettings.height)
            continue;
        addEntry(sizes, resolutionLabel(height), m_output.height == height,
                 [height](StreamDestinationOutput &o) { o.height = height; });
    }

    m_menu->addSection(tr("Bitrate"));
    auto *bitrates = new QActionGroup(m_menu);
    addEntry(bitrates, tr("Same as the stream"), m_output.bitrateKbps == 0,
             [](StreamDestinationOutput &o) { o.bitrateKbps = 0; });
    for (int kbps : streamBitrateChoices())
        addEntry(bitrates, bitrateText(kbps), m_output.bitrateKbps == kbps,
                 [kbps](StreamDestinationOutput &o) { o.bitrateKbps = kbps; });

    m_menu->addSection(tr("Codec"));
    auto *codecs = new QActionGroup(m_menu);
    addEntry(codecs, tr("Same as the stream"), m_output.codec.isEmpty(),
             [](StreamDestinationOutput &o) { o.codec.clear(); });
    for (const QString &codec : streamCodecs())
        addEntry(codecs, codecLabel(codec), m_output.codec == codec,
                 [codec](StreamDestinationOutput &o) { o.codec = codec; });

    // Offered only when something is overridden. It clears all three fields in one step and goes
    // through setOutput, so listeners get one signal instead of three.
    if (!m_output.isUnset()) {
        m_menu->addSeparator();
        QAction *reset = m_menu->addAction(tr("Use the stream's settings"));
        connect(reset, &QAction::triggered, this,
                [this] { setOutput(StreamDestinationOutput{}); });
    }
}

} // namespace qiv
