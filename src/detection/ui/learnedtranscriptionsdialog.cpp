/*
 * Lets the operator record what was heard for a slide and manage the lines recorded so far. The
 * cue picker fills the section picker, and the chosen cue id and slide index go to the store
 * together with the draft text and the confidence. The store holds the data and the widgets only
 * mirror it, so after an add, remove or clear the code calls refreshEntries, which brings the list
 * in line with the store. A change in the running order rebuilds the pickers and retitles the rows
 * through the same path.
 */
#include "detection/ui/learnedtranscriptionsdialog.h"

#include "detection/learning/learnedtranscriptionstore.h"
#include "engine/revozoruvengine.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSet>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Returns null without an engine or when no cue has this id. The result is borrowed from the
// running order, so callers look the cue up again by id at each use instead of keeping the
// pointer.
const Cue *findCue(const RevozoruvEngine *engine, const QString &id)
{
    if (!engine)
        return nullptr;
    for (const Cue &cue : engine->runningOrder().cues()) {
        if (cue.id == id)
            return &cue;
    }
    return nullptr;
}

// One captured line in the list: the cue title, section label and confidence over the line
// itself (at most three lines), with the delete button at the top right. Painted rather than
// made of labels, so that a long list is rebuilt quickly. Texts are drawn as plain text.
// The fonts of a row, made once per list (the mono font reads the interface language).
struct EntryFonts
{
    QFont title = uiFont(12);
    QFont section = monoFont(9, 1.5);
    QFont confidence = monoFont(9, 1);
    QFont text = uiFont(11);
};

// The list does not size its items from this widget: fitEntryRows asks for heightForWidth and
// minimumSizeHint and copies the answer to the item. The measuring functions therefore have to
// agree with what paintEvent draws, or lines are cut off or gaps appear.
class EntryRow : public QWidget
{
public:
    EntryRow(const QString &title, const QString &section, const QString &confidence,
             const QString &text, const EntryFonts &fonts, QToolButton *remove)
        : m_title(title)
        , m_section(section)
        , m_confidence(confidence)
        , m_text(text)
        , m_titleFont(fonts.title)
        , m_sectionFont(fonts.section)
        , m_confidenceFont(fonts.confidence)
        , m_textFont(fonts.text)
        , m_remove(remove)
    {
        setObjectName(QStringLiteral("learnedRow"));
        setAttribute(Qt::WA_TranslucentBackground);
        publishTexts();
        // The row takes ownership of the button, so it goes when the row goes. There is no layout;
        // resizeEvent places it.
        remove->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // The texts of a row that stays; true when they changed.
    bool setTexts(const QString &title, const QString &section, const QString &confidence,
                  const QString &text)
    {
        // Unchanged rows skip the repaint, which keeps a retitling of the whole list cheap. New
        // text may need another height, which is not set here: refreshEntries calls fitEntryRows
        // at its end.
        if (title == m_title && section == m_section && confidence == m_confidence
            && text == m_text)
            return false;
        m_title = title;
        m_section = section;
        m_confidence = confidence;
        m_text = text;
        publishTexts();
        update();
        return true;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return kTop + firstLineHeight() + kSpacing + textHeight(textWidth(width)) + kBottom;
    }
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }
    QSize minimumSizeHint() const override
    {
        // Makes room for the button where it is taller than the text; fitEntryRows uses the larger
        // of this height and heightForWidth.
        return {200, kTop + std::max(firstLineHeight(), buttonSize().height()) + kBottom};
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const QSize button = buttonSize();
        // In a row 400 wide, a button 20 wide starts at 372, and the first line has to end at 364,
        // which is the value of right in paintEvent.
        m_remove->setGeometry(width() - kRight - button.width(), kTop, button.width(),
                              button.height());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int lineHeight = firstLineHeight();
        const int right = width() - kRight - buttonSize().width() - kGap;
        int x = kLeft;
        // Draws one part of the first line and moves x past it, so the calls have to come in
        // reading order. With elide set, a part that would pass the right limit is shortened to
        // the space left, down to nothing.
        auto drawPart = [&](const QString &part, const QFont &font, const QColor &colour,
                            bool elide) {
            const QFontMetrics metrics(font);
            QString shown = part;
            int advance = metrics.horizontalAdvance(part);
            if (elide && x + advance > right) {
                shown = metrics.elidedText(part, Qt::ElideRight, std::max(0, right - x));
                advance = metrics.horizontalAdvance(shown);
            }
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QRect(x, kTop, advance + 1, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            x += advance + kPartSpacing;
        };
        // The width that everything after the title needs, gaps included. With a dot of 4, a
        // section of 50 and a confidence of 25 it is 4 + 50 + 12 + 25 + 6 = 97. If right is 364,
        // the title gets 364 - 97 - 12 = 255 pixels and the confidence ends exactly at 364. A part
        // added to the line has to be added here as well.
        const int tail = (m_section.isEmpty()
                                  ? 0
                                  : QFontMetrics(m_titleFont).horizontalAdvance(QStringLiteral("·"))
                                          + QFontMetrics(m_sectionFont).horizontalAdvance(m_section)
                                          + 2 * kPartSpacing)
                + QFontMetrics(m_confidenceFont).horizontalAdvance(m_confidence) + kPartSpacing;
        const int titleRight = right;
        {
            // The title gives way first, so the section and confidence stay readable.
            const QFontMetrics metrics(m_titleFont);
            const int room = std::max(0, titleRight - tail - kLeft);
            const QString title = metrics.elidedText(m_title, Qt::ElideRight, room);
            drawPart(title, m_titleFont, Qt::white, false);
        }
        if (!m_section.isEmpty()) {
            drawPart(QStringLiteral("·"), m_titleFont, QColor(255, 255, 255, 77), true);
            drawPart(m_section, m_sectionFont, QColor(255, 255, 255, 140), true);
        }
        drawPart(m_confidence, m_confidenceFont, QColor(255, 255, 255, 115), true);

        const int top = kTop + lineHeight + kSpacing;
        const int widthForText = textWidth(width());
        painter.setFont(m_textFont);
        painter.setPen(QColor(255, 255, 255, 178));
        // The text is laid out in a rectangle tall enough for any number of lines, and this clip
        // hides what follows the third.
        painter.setClipRect(QRect(kLeft, top, widthForText, textHeight(widthForText)));
        painter.drawText(QRect(kLeft, top, widthForText, 100000),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    static constexpr int kLeft = 12, kTop = 6, kRight = 8, kBottom = 6, kGap = 8, kSpacing = 2,
                         kPartSpacing = 6;

    // What the row shows, readable as properties (tests, accessibility tools).
    void publishTexts()
    {
        setProperty("title", m_title);
        setProperty("confidence", m_confidence);
        setProperty("text", m_text);
    }
    QSize buttonSize() const { return m_remove->sizeHint(); }
    int textWidth(int width) const
    {
        // The button's column is kept free over the whole height, so text does not run under it: a
        // row of 400 with a button of 20 leaves 352. At least 1 is returned, so a very narrow row
        // still gives a usable wrapping width.
        return std::max(1, width - kLeft - kRight - kGap - buttonSize().width());
    }
    int firstLineHeight() const
    {
        return std::max({QFontMetrics(m_titleFont).height(), QFontMetrics(m_sectionFont).height(),
                         QFontMetrics(m_confidenceFont).height()});
    }
    int textHeight(int width) const
    {
        const QFontMetrics metrics(m_textFont);
        // Wraps with the same font, width and word-wrap flag as paintEvent; if one of them
        // changes, the other has to follow. Five lines with a spacing of 14 measure 70 and are
        // capped at 42.
        const int wrapped = metrics.boundingRect(QRect(0, 0, width, 100000),
                                                 Qt::AlignLeft | Qt::TextWordWrap, m_text)
                                    .height();
        return std::min(wrapped, 3 * metrics.lineSpacing());
    }

    QString m_title;
    QString m_section;
    QString m_confidence;
    QString m_text;
    QFont m_titleFont;
    QFont m_sectionFont;
    QFont m_confidenceFont;
    QFont m_textFont;
    QToolButton *m_remove = nullptr;
};

// Empty for slides that are not text and for blank labels. The section picker then shows a slide
// number instead, while the store is given the empty label and the row leaves the section out.
QString slideLabel(const Slide &slide)
{
    return slide.kind == SlideKind::text ? slide.sectionLabel.trimmed() : QString();
}

} // namespace

// Either pointer may be null. Without an engine the pickers stay empty, and without a store the
// list stays empty; in both cases Capture stays disabled. The widgets are built first, then
// connected, and filled last, so that the slots find everything they touch.
LearnedTranscriptionsDialog::LearnedTranscriptionsDialog(RevozoruvEngine *engine,
                                                         LearnedTranscriptionStore *store,
                                                         QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_store(store)
{
    setWindowTitle(tr("Learned Transcriptions"));
    setObjectName(QStringLiteral("learnedTranscriptionsDialog"));
    setMinimumSize(720, 540);
    resize(720, 540);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QColor(8, 8, 8).name()));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    auto *cap = new QLabel;
    cap->setPixmap(iconPixmap(QStringLiteral("graduationcap"), kAccent, 15));
    header->addWidget(cap);
    header->addWidget(monoLabel(tr("LEARNED TRANSCRIPTIONS"), 11, 2, Qt::white));
    header->addStretch();
    m_count = monoLabel(QString(), 10, 1, white(115));
    m_count->setObjectName(QStringLiteral("learnedCount"));
    header->addWidget(m_count);
    root->addLayout(header);

    auto *capture = new QVBoxLayout;
    capture->setContentsMargins(12, 12, 12, 12);
    capture->setSpacing(8);
    capture->addWidget(monoLabel(tr("CAPTURE A CORRECTION"), 9, 1.5, kAccent));
    auto *pickers = new QHBoxLayout;
    pickers->setSpacing(8);
    m_cuePicker = new QComboBox;
    m_cuePicker->setObjectName(QStringLiteral("learnedCuePicker"));
    m_cuePicker->setPlaceholderText(tr("Pick a cue…"));
    m_cuePicker->setAccessibleName(tr("Pick a cue…"));
    m_cuePicker->setFont(uiFont(12));
    m_cuePicker->setMinimumWidth(160);
    m_cuePicker->setMaximumWidth(240);
    m_cuePicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pickers->addWidget(m_cuePicker);
    m_sectionPicker = new QComboBox;
    m_sectionPicker->setObjectName(QStringLiteral("learnedSectionPicker"));
    m_sectionPicker->setAccessibleName(tr("Section"));
    m_sectionPicker->setFont(uiFont(12));
    m_sectionPicker->setMinimumWidth(120);
    m_sectionPicker->setMaximumWidth(200);
    m_sectionPicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sectionPicker->hide();
    pickers->addWidget(m_sectionPicker);
    pickers->addStretch();
    capture->addLayout(pickers);

    m_draft = new QPlainTextEdit;
    m_draft->setObjectName(QStringLiteral("learnedDraft"));
    m_draft->setPlaceholderText(tr("What Whisper heard, verbatim…"));
    m_draft->setFont(uiFont(13));
    m_draft->setTabChangesFocus(true);
    m_draft->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;color:white;border:1px "
                                          "solid %2;border-radius:4px;}")
                                   .arg(QColor(26, 26, 26).name(), QColor(42, 42, 42).name()));
    // Enter in the draft captures instead of breaking the line; see eventFilter.
    m_draft->installEventFilter(this);
    capture->addWidget(m_draft);

    auto *confidenceRow = new QHBoxLayout;
    confidenceRow->setSpacing(8);
    m_confidenceLabel = monoLabel(QString(), 10, 0, white(140));
    m_confidenceLabel->setObjectName(QStringLiteral("learnedConfidenceLabel"));
    confidenceRow->addWidget(m_confidenceLabel);
    m_confidence = new QSlider(Qt::Horizontal);
    m_confidence->setObjectName(QStringLiteral("learnedConfidence"));
    // Percent, stored as 0.3 to 1.0. The step of 5 applies to keys and paging only; dragging can
    // stop at any whole number, which snapConfidence then rounds.
    m_confidence->setRange(30, 100);
    m_confidence->setSingleStep(5);
    m_confidence->setPageStep(5);
    m_confidence->setValue(90);
    m_confidence->setMinimumWidth(120);
    m_confidence->setMaximumWidth(200);
    confidenceRow->addWidget(m_confidence);
    confidenceRow->addStretch();
    m_capture = primaryButton(tr("Capture"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter elsewhere in the
    // dialog could then press one of them. The other buttons here are set the same way.
    m_capture->setAutoDefault(false);
    m_capture->setStyleSheet(
            QStringLiteral("QPushButton#Primary{background:%1;color:white;border:none;"
                           "border-radius:6px;padding:6px 14px;}QPushButton#Primary:disabled{"
                           "background:%2;color:rgba(255,255,255,90);}")
                    .arg(kAccent.name(), QColor(34, 34, 34).name()));
    confidenceRow->addWidget(m_capture);
    capture->addLayout(confidenceRow);

    m_feedback = toolsDialogLabel(QString(), 10, white(165), true);
    m_feedback->setObjectName(QStringLiteral("learnedFeedback"));
    m_feedback->hide();
    capture->addWidget(m_feedback);
    root->addLayout(capture);

    auto *listSection = new QVBoxLayout;
    listSection->setContentsMargins(0, 6, 0, 6);
    listSection->setSpacing(0);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("learnedList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(2);
    // The first arg call fills %1, the side margin, which leaves %2 and %3 for the two colours.
    // fitEntryRows takes off 24 pixels, twice this margin, so the two values belong together.
    m_list->setStyleSheet(
            QStringLiteral("QListWidget{background:transparent;border:none;outline:none;}"
                           "QListWidget::item{background:rgba(26,26,26,102);border-radius:4px;padding:0px;"
                           "margin:0px %1px;}QListWidget::item:selected{background:%2;"
                           "border:1px solid %3;}QToolButton#learnedRowDelete{background:"
                           "transparent;border:none;padding:2px;}")
                    .arg(12)
                    .arg(QColor(34, 34, 34).name(), QColor(155, 11, 34).name()));
    m_list->installEventFilter(this);
    listSection->addWidget(m_list, 1);
    m_empty = toolsDialogLabel(
            tr("No corrections yet. Capture one above to teach detection."), 11,
            white(115), true);
    m_empty->setObjectName(QStringLiteral("learnedEmpty"));
    m_empty->setContentsMargins(12, 12, 12, 12);
    listSection->addWidget(m_empty);
    listSection->addStretch(0);
    root->addLayout(listSection, 1);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    m_clearAll = new QPushButton(tr("Clear All"));
    m_clearAll->setObjectName(QStringLiteral("learnedClearAll"));
    m_clearAll->setAutoDefault(false);
    m_clearAll->setCursor(Qt::PointingHandCursor);
    m_clearAll->setStyleSheet(QStringLiteral("QPushButton{color:%1;} QPushButton:disabled{"
                                             "color:rgba(232,24,58,90);}")
                                      .arg(QColor(232, 24, 58).name()));
    footer->addWidget(m_clearAll);
    footer->addStretch();
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("learnedClose"));
    close->setAutoDefault(false);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(close);
    root->addLayout(footer);

    // The section picker is rebuilt with its signals blocked, so its own connection does not fire
    // and the button has to be updated here, after the rebuild.
    connect(m_cuePicker, &QComboBox::currentIndexChanged, this, [this] {
        rebuildSectionPicker();
        updateCaptureEnabled();
    });
    connect(m_sectionPicker, &QComboBox::currentIndexChanged, this,
            &LearnedTranscriptionsDialog::updateCaptureEnabled);
    connect(m_draft, &QPlainTextEdit::textChanged, this, [this] {
        updateCaptureEnabled();
        fitDraftHeight();
    });
    connect(m_confidence, &QSlider::valueChanged, this, &LearnedTranscriptionsDialog::snapConfidence);
    connect(m_capture, &QPushButton::clicked, this, [this] { captureCorrection(); });
    connect(m_clearAll, &QPushButton::clicked, this, [this] {
        if (m_store)
            m_store->clear();
        refreshEntries();
    });
    if (m_engine) {
        // Cues may have come, gone or been renamed. Both the picker and the titles of the rows are
        // taken from the running order, so both are refreshed.
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this, [this] {
            rebuildCuePicker();
            refreshEntries();
        });
    }

    // The slider got its value before snapConfidence was connected, so the label needs its first
    // text from here.
    m_confidenceLabel->setText(tr("Confidence: %1%").arg(m_confidence->value()));
    rebuildCuePicker();
    refreshEntries();
    fitDraftHeight();
    updateCaptureEnabled();
    m_draft->setFocus();
}

void LearnedTranscriptionsDialog::rebuildCuePicker()
{
    // The choice is remembered by cue id, not by position, so it survives a reordering of the
    // cues.
    const QString remembered = m_cuePicker->currentData().toString();
    // Clearing and refilling would otherwise run the index slot in half-built states. That is why
    // the section picker and the button are updated by hand below.
    const bool wasBlocked = m_cuePicker->blockSignals(true);
    m_cuePicker->clear();
    if (m_engine) {
        for (const Cue &cue : m_engine->runningOrder().cues()) {
            if (cue.kind == CueKind::song || cue.kind == CueKind::scripture)
                m_cuePicker->addItem(cue.title, cue.id);
        }
    }
    // A cue that is gone gives -1 from findData, the same as no choice, and the placeholder text
    // shows again.
    m_cuePicker->setCurrentIndex(remembered.isEmpty() ? -1 : m_cuePicker->findData(remembered));
    rebuildSectionPicker();
    updateCaptureEnabled();
    m_cuePicker->blockSignals(wasBlocked);
}

void LearnedTranscriptionsDialog::rebuildSectionPicker()
{
    const bool wasBlocked = m_sectionPicker->blockSignals(true);
    m_sectionPicker->clear();
    const Cue *cue = m_cuePicker->currentIndex() >= 0
            ? findCue(m_engine, m_cuePicker->currentData().toString())
            : nullptr;
    m_sectionPicker->setVisible(cue != nullptr);
    if (cue) {
        for (int i = 0; i < cue->slides.size(); ++i) {
            const QString label = slideLabel(cue->slides.at(i));
            // The slide index is the item's data, so two sections with the same label stay
            // distinct. A third slide without a label reads "Slide 3" and carries 2.
            m_sectionPicker->addItem(label.isEmpty() ? tr("Slide %1").arg(i + 1) : label, i);
        }
        // A cue without slides leaves the index at -1, which keeps Capture disabled.
        m_sectionPicker->setCurrentIndex(cue->slides.isEmpty() ? -1 : 0);
    }
    m_sectionPicker->blockSignals(wasBlocked);
}

void LearnedTranscriptionsDialog::updateCaptureEnabled()
{
    // The one place that decides whether a capture is possible; captureCorrection relies on it as
    // well. A draft of spaces or line breaks counts as empty.
    m_capture->setEnabled(m_store && m_cuePicker->currentIndex() >= 0
                          && m_sectionPicker->currentIndex() >= 0
                          && !m_draft->toPlainText().trimmed().isEmpty());
}

// Returns false when nothing could be sent to the store. True means the store was asked, even if
// it refused the line.
bool LearnedTranscriptionsDialog::captureCorrection()
{
    // Enter in the draft comes here without going through the button, so the button's state is
    // brought up to date and then used as the test.
    updateCaptureEnabled();
    if (!m_capture->isEnabled() || !m_engine)
        return false;
    const QString cueId = m_cuePicker->currentData().toString();
    const int slideIndex = m_sectionPicker->currentData().toInt();
    const Cue *cue = findCue(m_engine, cueId);
    // The pickers hold only an id and an index, so both are checked against the running order as
    // it is now before the slide is read.
    if (!cue || slideIndex < 0 || slideIndex >= cue->slides.size())
        return false;
    const bool taken = m_store->add(cueId, slideIndex, slideLabel(cue->slides.at(slideIndex)),
                                    m_draft->toPlainText(), m_confidence->value() / 100.0,
                                    QDateTime::currentDateTimeUtc());
    // A refused line (it repeats one already captured for this slide) keeps the draft, so
    // the operator sees what was not taken.
    m_feedback->setText(taken ? tr("Captured. Detection uses it from the next time it starts listening.")
                              : tr("Not captured: this slide already has a line with these "
                                   "words."));
    m_feedback->show();
    if (taken)
        m_draft->clear();
    // The draft's textChanged signal has by now disabled Capture and fitted the height again if
    // the draft was cleared; what remains is to show the new row.
    refreshEntries();
    return true;
}

void LearnedTranscriptionsDialog::snapConfidence(int value)
{
    // Rounds to the nearest 5 within the slider's range: 87 becomes 85 and 88 becomes 90.
    const int snapped = std::max(30, std::min(100, int(std::lround(value / 5.0)) * 5));
    if (snapped != value) {
        // Setting the slider calls this slot again with the rounded value, and that second call
        // writes the label. It ends there, as a multiple of 5 within the range rounds to itself.
        m_confidence->setValue(snapped);
        return;
    }
    m_confidenceLabel->setText(tr("Confidence: %1%").arg(value));
}

void LearnedTranscriptionsDialog::fitDraftHeight()
{
    // The layout of a QPlainTextEdit gives its document height in lines, wrapped ones included,
    // not in pixels. The box shows three to five lines and scrolls beyond that.
    const double height = m_draft->document()->documentLayout()->documentSize().height();
    const int lines = std::clamp(int(std::ceil(height)), 3, 5);
    // Lines alone would be too low: the document margin and the frame count at top and bottom,
    // plus 4 pixels to spare. With a spacing of 17, a margin of 4 and a frame of 1, three lines
    // need 51 + 8 + 2 + 4 = 65.
    const int pixels = lines * m_draft->fontMetrics().lineSpacing()
            + int(2 * m_draft->document()->documentMargin()) + 2 * m_draft->frameWidth() + 4;
    m_draft->setFixedHeight(pixels);
}

// Walks the store's entries with row as the position in the list. With rows A, B, C and entries A,
// C, D, it keeps A, deletes B, keeps C and inserts D at row 2. It can be called at any time, and a
// second call without a change in between leaves the rows as they are.
void LearnedTranscriptionsDialog::refreshEntries()
{
    const QList<LearnedTranscription> entries = m_store ? m_store->entries()
                                                        : QList<LearnedTranscription>();
    m_count->setText(tr("%n entries", nullptr, int(entries.size())));

    // The list keeps the rows of lines that are still there (the store only appends and
    // removes, so the order holds): a capture or a delete touches one row, a running-order
    // change only retitles. New rows are built while the list is hidden, as a visible list
    // lays out and shows each row as it comes.
    QSet<QString> ids;
    for (const LearnedTranscription &entry : entries)
        ids.insert(entry.id);
    auto idAt = [this](int row) { return m_list->item(row)->data(Qt::UserRole).toString(); };
    const QIcon trash = icon(QStringLiteral("trash"), white(115), 16);
    const EntryFonts fonts;
    bool hiddenForBuild = false;
    QSet<QString> placed;
    int row = 0;
    for (const LearnedTranscription &entry : entries) {
        // Drops rows whose line has left the store, and repeats of one already placed, until the
        // row here can be compared with the entry. takeItem gives up ownership of the item, hence
        // the delete.
        while (row < m_list->count()
               && (!ids.contains(idAt(row)) || placed.contains(idAt(row))))
            delete m_list->takeItem(row);
        // The title is not part of the entry but looked up each time, so a renamed cue shows its
        // new name, and a line whose cue was removed stays listed and can still be deleted.
        const Cue *cue = findCue(m_engine, entry.cueID);
        const QString title = cue ? cue->title : tr("(missing cue)");
        const QString confidence = QStringLiteral("%1%").arg(std::lround(entry.confidence * 100));
        placed.insert(entry.id);
        if (row < m_list->count() && idAt(row) == entry.id) {
            // The cast is sound because EntryRow is the only widget this function puts on items;
            // the class has no Q_OBJECT, so qobject_cast cannot be used for it.
            if (auto *kept = static_cast<EntryRow *>(m_list->itemWidget(m_list->item(row))))
                kept->setTexts(title, entry.sectionLabel, confidence, entry.text);
            ++row;
            continue;
        }
        // Counts the entries still to come. A single capture at the end of 30 lines gives 1 and
        // the list stays visible, while a first fill with 20 lines gives 20 and hides it.
        if (!hiddenForBuild && entries.size() - row > 8) {
            m_list->hide();
            hiddenForBuild = true;
        }
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("learnedRowDelete"));
        remove->setIcon(trash);
        remove->setIconSize(QSize(13, 13));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setAccessibleName(tr("Delete"));
        remove->setToolTip(tr("Delete"));
        // The handler keeps a copy of the id, not the row number, as rows move up when others are
        // deleted.
        const QString id = entry.id;
        connect(remove, &QToolButton::clicked, this, [this, id] { removeEntry(id); });
        auto *item = new QListWidgetItem;
        item->setData(Qt::UserRole, entry.id);
        m_list->insertItem(row, item);
        m_list->setItemWidget(item, new EntryRow(title, entry.sectionLabel, confidence,
                                                 entry.text, fonts, remove));
        ++row;
    }
    // Whatever is left after the last entry has no line in the store any more.
    while (row < m_list->count())
        delete m_list->takeItem(row);
    // Also ends the hiding done during the build, so this line has to be reached whenever the list
    // was hidden.
    m_list->setVisible(!entries.isEmpty());
    m_empty->setVisible(entries.isEmpty());
    m_clearAll->setEnabled(!entries.isEmpty());
    // Comes last, since new rows have no size yet and changed texts may wrap differently.
    fitEntryRows();
}

void LearnedTranscriptionsDialog::removeEntry(const QString &id)
{
    if (m_store)
        m_store->remove(id);
    refreshEntries();
}

void LearnedTranscriptionsDialog::fitEntryRows()
{
    // The width a row gets inside the item margins: a viewport of 718 leaves 694. The lower limit
    // of 200 matches the row's own minimum width.
    const int width = std::max(200, m_list->viewport()->width() - 24);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        QWidget *row = m_list->itemWidget(item);
        if (!row)
            continue;
        const int forWidth = row->hasHeightForWidth() ? row->heightForWidth(width)
                                                      : row->sizeHint().height();
        // An item widget does not pass its size on to the item, so without this hint the rows
        // would not get the height their text needs.
        item->setSizeHint(QSize(width, std::max(forWidth, row->minimumSizeHint().height())));
    }
}

bool LearnedTranscriptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the main keys or the keypad captures, and the key is swallowed even when nothing
    // could be captured, so no line break slips into the draft. With Shift it goes on to the
    // editor and starts a new line.
    if (watched == m_draft && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & Qt::ShiftModifier)) {
        captureCorrection();
        return true;
    }
    if (watched == m_list && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
        && key->modifiers() == Qt::NoModifier) {
        QListWidgetItem *current = m_list->currentItem();
        // The current item need not be selected; in that case the key does nothing but is still
        // consumed.
        if (current && current->isSelected() && m_store) {
            // The row number is taken before the removal because refreshEntries deletes the item,
            // after which current must not be used.
            const int row = m_list->row(current);
            m_store->remove(current->data(Qt::UserRole).toString());
            refreshEntries();
            if (m_list->count() > 0)
                m_list->setCurrentRow(std::min(row, m_list->count() - 1));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LearnedTranscriptionsDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Another width wraps the texts differently, so the item heights have to be worked out again.
    fitEntryRows();
}

} // namespace qiv
