// The stream panel's Sound and Captions & chapters pages.

#include "stream/engine/streamcontroller.h"
#include "stream/panel/micprocessingsection.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/streamcaptionsections.h"
#include "stream/panel/streamaudiosection.h"
#include "stream/panel/streamloudnesssection.h"
#include "stream/panel/streampaneldialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qiv {

// Lays out the mix card and the loudness card side by side with equal stretch, and the microphone
// card below them across the full width. The loudness and microphone sections are given the same
// clock.
void StreamPanelDialog::buildSoundPage(QVBoxLayout *column)
{
    const QColor border(0x2a, 0x2a, 0x2c);
    Clock &clock = StreamController::clockOf(m_controller);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);

    QFrame *mixCard = makePanelCard(false, border);
    mixCard->layout()->addWidget(new StreamAudioSection(m_controller));
    // AlignTop lets each card keep its own height instead of stretching to match the taller
    // neighbour.
    row->addWidget(mixCard, 1, Qt::AlignTop);

    QFrame *loudnessCard = makePanelCard(false, border);
    loudnessCard->layout()->addWidget(new StreamLoudnessSection(clock));
    // A line one pixel high, dividing the loudness and audio encoding sections that share this
    // card.
    auto *rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(QStringLiteral("#2a2a2c")));
    loudnessCard->layout()->addWidget(rule);
    loudnessCard->layout()->addWidget(new StreamAudioEncodingSection);
    row->addWidget(loudnessCard, 1, Qt::AlignTop);
    column->addLayout(row);

    QFrame *micCard = makePanelCard(false, border);
    micCard->layout()->addWidget(new MicProcessingSection(clock));
    column->addWidget(micCard);
}

// Stacks the captions card above the chapters card. Unlike the sections on the Sound page that
// take a controller or a clock, these two are built without arguments.
void StreamPanelDialog::buildCaptionsPage(QVBoxLayout *column)
{
    const QColor border(0x2a, 0x2a, 0x2c);
    QFrame *captions = makePanelCard(false, border);
    captions->layout()->addWidget(new StreamCaptionsSection);
    column->addWidget(captions);
    QFrame *chapters = makePanelCard(false, border);
    chapters->layout()->addWidget(new StreamChaptersSection);
    column->addWidget(chapters);
}

} // namespace qiv
