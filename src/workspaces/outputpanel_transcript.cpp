// The TRANSCRIPT / SERMON / NOTES area at the bottom of the output panel: what detection
// hears, the sermon notes and the operator's scratchpad (both stored by the engine).

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "ui/fonts.h"
#include "ui/usagemode.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

using namespace panelstyle;

namespace {

// Shows live transcription and two note editors as three pages behind one row of tabs. Detection
// state arrives through appendTranscript and the setTranscript methods, which store it in members
// and then call refreshTranscript; that method alone decides which status, colour and text win.
// Notes travel both ways: typing writes to the running order, and its notesChanged signal brings
// outside changes back through syncNotesEditors. The tab ids double as page indexes of the stack,
// so tabs and pages must be created in the same order.
constexpr int keptTranscriptLines = 200;
const QColor listeningGreen(0x22, 0xc5, 0x5e);

// The text is filled in here, before the caller connects textChanged, so loading stored notes does
// not write them back to the model.
QPlainTextEdit *notesEditor(const QString &placeholder, const QString &text)
{
    auto *editor = new QPlainTextEdit;
    editor->setFont(uiFont(13));
    editor->setMinimumHeight(40);
    editor->setMaximumHeight(110);
    editor->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:white;border:none;"
                                         "padding:6px;}")
                                  .arg(QStringLiteral("#080808")));
    editor->setPlaceholderText(placeholder);
    editor->setPlainText(text);
    return editor;
}

} // namespace

QWidget *OutputPanel::buildTranscriptArea()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("RightPanel"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 12, 0);
    barLayout->setSpacing(0);
    m_transcriptTabs = new QButtonGroup(bar);
    m_transcriptTabs->setExclusive(true);
    // Each arg call replaces the lowest number still present: the colour goes to %1, then 8, 12
    // and 6 to %2, %3 and %4. The calls must keep that order. The padding comes out as 8px 12px
    // 6px 12px, and the transparent border on unchecked tabs keeps the text from shifting when a
    // tab is selected.
    const QString tabStyle
            = QStringLiteral("QToolButton{color:rgba(255,255,255,115);background:transparent;"
                             "border:none;border-bottom:2px solid transparent;padding:%2px %3px "
                             "%4px %3px;} QToolButton:checked{color:white;border-bottom:2px solid "
                             "%1;}")
                      .arg(QStringLiteral("#c8102e"))
                      .arg(8)
                      .arg(12)
                      .arg(6);
    const QString tabTexts[]
            = {tr("TRANSCRIPT"), upperCaseLabel(ModeVocabulary::term(ModeVocabulary::SegmentName)),
               tr("NOTES")};
    // The id given to the group is later used as the index into m_transcriptStack: 0 transcript, 1
    // sermon notes, 2 operator notes. A new tab needs its page at the same position.
    for (int id = 0; id < 3; ++id) {
        auto *tab = new QToolButton;
        tab->setObjectName(id == 1 ? QStringLiteral("ModeSermonTab")
                                   : QStringLiteral("TranscriptTab%1").arg(id));
        tab->setText(tabTexts[id]);
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(monoFont(10, 1));
        tab->setStyleSheet(tabStyle);
        m_transcriptTabs->addButton(tab, id);
        barLayout->addWidget(tab);
    }
    barLayout->addStretch();
    m_reIdButton = new QToolButton;
    m_reIdButton->setObjectName(QStringLiteral("ReIdButton"));
    m_reIdButton->setText(tr("RE-ID"));
    m_reIdButton->setCursor(Qt::PointingHandCursor);
    m_reIdButton->setFont(monoFont(9, 1));
    {
        // Measured after the font and the text are set, because the fixed size depends on both;
        // changing either later means measuring again. The button gets 8 pixels of a margin in
        // height and 16 in width, and a radius of half the height gives it round ends.
        const QFontMetricsF metrics(m_reIdButton->font());
        const int height = int(std::ceil(metrics.height())) + 8;
        m_reIdButton->setFixedSize(
                int(std::ceil(metrics.horizontalAdvance(m_reIdButton->text()))) + 16, height);
        m_reIdButton->setStyleSheet(
                QStringLiteral("QToolButton{color:%1;background:transparent;border:1px solid %1;"
                               "border-radius:%2px;padding:0;}QToolButton:hover{background:%3;}")
                        .arg(QStringLiteral("#c8102e"))
                        .arg(height / 2)
                        .arg(QStringLiteral("rgba(200,16,46,0.12)")));
    }
    connect(m_reIdButton, &QToolButton::clicked, this, &OutputPanel::reIdRequested);
    barLayout->addWidget(m_reIdButton);
    layout->addWidget(bar);
    layout->addWidget(divider());

    m_transcriptStack = new QStackedWidget;
    m_transcriptStack->setObjectName(QStringLiteral("RightPanel"));
    m_transcriptStack->setMinimumHeight(48);

    auto *transcriptPage = new QWidget;
    transcriptPage->setObjectName(QStringLiteral("RightPanel"));
    auto *transcriptLayout = new QVBoxLayout(transcriptPage);
    transcriptLayout->setContentsMargins(16, 8, 16, 16);
    transcriptLayout->setSpacing(8);
    auto *status = new QHBoxLayout;
    m_transcriptDot = new QLabel(QStringLiteral("●"));
    m_transcriptDot->setStyleSheet(QStringLiteral("color:rgba(255,255,255,64);font-size:8px;"));
    status->addWidget(m_transcriptDot);
    m_transcriptStatus = monoLabel(tr("TRANSCRIPT IDLE"), 10, 1, white(140), false);
    m_transcriptStatus->setObjectName(QStringLiteral("TranscriptStatus"));
    status->addWidget(m_transcriptStatus);
    status->addStretch();
    transcriptLayout->addLayout(status);
    m_transcriptView = new QPlainTextEdit;
    m_transcriptView->setObjectName(QStringLiteral("TranscriptView"));
    m_transcriptView->setReadOnly(true);
    m_transcriptView->setFrameShape(QFrame::NoFrame);
    m_transcriptView->setFont(uiFont(13));
    m_transcriptView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_transcriptView->setPlainText(tr("Start detection to see live transcription"));
    transcriptLayout->addWidget(m_transcriptView, 1);
    m_transcriptStack->addWidget(transcriptPage);

    m_sermonEditor = notesEditor(tr("Sermon outline, scripture references, key points…"),
                                 m_engine->runningOrder().presentation().sermonNotes);
    m_sermonEditor->setObjectName(QStringLiteral("SermonNotes"));
    // Runs on every edit. If the model answers with notesChanged, syncNotesEditors finds the same
    // text in the editor and leaves it alone, which ends the loop.
    connect(m_sermonEditor, &QPlainTextEdit::textChanged, this,
            [this] { m_engine->runningOrder().setSermonNotes(m_sermonEditor->toPlainText()); });
    m_transcriptStack->addWidget(m_sermonEditor);
    m_notesEditor = notesEditor(tr("Operator scratchpad — pre-service reminders, cue tweaks, audio "
                                   "notes…"),
                                m_engine->runningOrder().presentation().operatorNotes);
    m_notesEditor->setObjectName(QStringLiteral("OperatorNotes"));
    connect(m_notesEditor, &QPlainTextEdit::textChanged, this,
            [this] { m_engine->runningOrder().setOperatorNotes(m_notesEditor->toPlainText()); });
    m_transcriptStack->addWidget(m_notesEditor);
    connect(&m_engine->runningOrder(), &RunningOrderModel::notesChanged, this,
            &OutputPanel::syncNotesEditors);
    layout->addWidget(m_transcriptStack, 1);

    connect(m_transcriptTabs, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Switching tabs reports twice, once for the tab being left and once for the one being
        // entered; only the second should choose the page.
        if (!checked)
            return;
        m_transcriptStack->setCurrentIndex(id);
        m_reIdButton->setVisible(id == 0);
    });
    // Done after the handler is connected and the pages exist, so this first check also selects
    // page 0 and shows the RE-ID button.
    m_transcriptTabs->button(0)->setChecked(true);
    return area;
}

// A partial result replaces the previous partial, while a final one clears it and joins the kept
// lines. Hearing "in the", then "in the beginning", then the final sentence therefore leaves one
// line and not three. Blank text is dropped before it can alter either.
void OutputPanel::appendTranscript(const QString &text, bool final)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (final) {
        m_partialTranscript.clear();
        m_transcriptLines.append(trimmed);
        // Bounds the history, and with it the text laid out on each refresh: the 201st line pushes
        // out the oldest.
        while (m_transcriptLines.size() > keptTranscriptLines)
            m_transcriptLines.removeFirst();
    } else {
        m_partialTranscript = trimmed;
    }
    refreshTranscript();
}

void OutputPanel::setTranscriptListening(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    // Stopping throws away the lines and the open partial, so the text of one session is not
    // carried into the next. Starting clears nothing.
    if (!on) {
        m_transcriptLines.clear();
        m_partialTranscript.clear();
    }
    refreshTranscript();
}

// The loss is recorded even while nothing is listening, but refreshTranscript shows it only during
// listening. The message is compared as well, so a new wording for the same state still reaches
// the screen.
void OutputPanel::setTranscriptMicLost(bool lost, const QString &message)
{
    if (lost == m_micLost && message == m_micLostMessage)
        return;
    m_micLost = lost;
    m_micLostMessage = message;
    refreshTranscript();
}

// Ranks below a lost microphone: while both are set, the loss is shown, and the silence notice
// appears once the loss is withdrawn.
void OutputPanel::setTranscriptSilentInput(bool silent, const QString &message)
{
    if (silent == m_silentInput && message == m_silentInputMessage)
        return;
    m_silentInput = silent;
    m_silentInputMessage = message;
    refreshTranscript();
}

// Derives the whole view from the stored members, so the setters can be called in any order. The
// first match wins: not listening, microphone lost, silent input, nothing heard yet, then the
// transcript. A warning covers the transcript but does not delete it, and the lines return when
// the warning ends.
void OutputPanel::refreshTranscript()
{
    if (!m_transcriptStatus || !m_transcriptView)
        return;
    const bool micLost = m_listening && m_micLost;
    const bool silent = m_listening && !micLost && m_silentInput;
    const QColor statusColour = micLost || silent ? QColor(245, 158, 11)
                                : m_listening     ? listeningGreen
                                                  : white(140);
    m_transcriptStatus->setText(micLost       ? tr("MIC LOST")
                                : silent      ? tr("NO SOUND")
                                : m_listening ? tr("TRANSCRIPT LIVE")
                                              : tr("TRANSCRIPT IDLE"));
    m_transcriptStatus->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                              .arg(statusColour.name(QColor::HexArgb)));
    // When idle, the dot is fainter than the status text, alpha 64 against 140; while listening
    // both share one colour.
    m_transcriptDot->setStyleSheet(
            QStringLiteral("color:%1;font-size:8px;")
                    .arg((m_listening ? statusColour : white(64)).name(QColor::HexArgb)));
    if (!m_listening) {
        setTranscriptText(tr("Start detection to see live transcription"), 102);
    } else if (micLost) {
        setTranscriptText(m_micLostMessage.isEmpty()
                                  ? tr("The detection microphone is gone. QIV hears nothing until "
                                       "it is back; STOP ends listening.")
                                  : m_micLostMessage,
                          102);
    } else if (silent) {
        setTranscriptText(m_silentInputMessage, 102);
    } else if (m_transcriptLines.isEmpty() && m_partialTranscript.isEmpty()) {
        setTranscriptText(tr("Listening…"), 102);
    } else {
        // Works on a copy, so the open partial is shown as the last line without entering the kept
        // history, where the final version would then repeat it.
        QStringList shown = m_transcriptLines;
        if (!m_partialTranscript.isEmpty())
            shown.append(m_partialTranscript);
        setTranscriptText(shown.join(QLatin1Char('\n')), 217);
    }
}

// The alpha also selects the size: the transcript passes 217 and gets 13 pixels, the prompts pass
// 102 and get 12.
void OutputPanel::setTranscriptText(const QString &text, int alpha)
{
    const int pixelSize = alpha >= 200 ? 13 : 12;
    if (m_transcriptView->font().pixelSize() != pixelSize)
        m_transcriptView->setFont(uiFont(pixelSize));
    // The last alpha is remembered on the widget itself, so the style sheet is set again only when
    // it differs. On the first call the property is missing and reads as 0, which differs from
    // both values in use.
    if (m_transcriptView->property("textAlpha").toInt() != alpha) {
        m_transcriptView->setProperty("textAlpha", alpha);
        m_transcriptView->setStyleSheet(
                QStringLiteral("QPlainTextEdit{background:transparent;border:none;padding:0;"
                               "color:rgba(255,255,255,%1);}")
                        .arg(alpha));
    }
    // The position must be read before setPlainText, which puts the view back to its start. A
    // reader within 4 steps of the end keeps following new text; with a maximum of 50, a value of
    // 46 follows and 45 stays where it was.
    QScrollBar *bar = m_transcriptView->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum() - 4;
    const int kept = bar->value();
    m_transcriptView->setPlainText(text);
    bar->setValue(atBottom ? bar->maximum() : kept);
}

void OutputPanel::syncNotesEditors()
{
    const Presentation &show = m_engine->runningOrder().presentation();
    for (auto [editor, text] : {std::pair{m_sermonEditor, show.sermonNotes},
                                std::pair{m_notesEditor, show.operatorNotes}}) {
        // Setting equal text would still reset the cursor and the undo history, which would
        // disturb someone who is typing.
        if (editor && editor->toPlainText() != text) {
            // Keeps textChanged from firing, so a text that came from the model is not sent back
            // to it.
            const QSignalBlocker block(editor);
            editor->setPlainText(text);
        }
    }
}

} // namespace qiv
