// What detection heard: the "Detected:" banner, the recent references and the
// suggested-verse cards. Nothing here moves the screens by itself.

#include "workspaces/bibleworkspace.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/panelhelpers.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

// The same red as #c8102e in the style sheets below.
const QColor kRed(0xc8, 0x10, 0x2e);

// The label is made without a parent. It gets one when the caller adds it to a layout that is
// installed on a widget.
QLabel *pixmapLabel(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(iconPixmap(name, colour, size));
    label->setStyleSheet(QStringLiteral("background:transparent;"));
    return label;
}

} // namespace

// Has to run before the first showHeardReference, which uses the label, banner, timer and recent
// row made here. Both widgets go into the page hidden.
void BibleWorkspace::buildHeardWidgets(QVBoxLayout *page)
{
    m_heardBanner = new QWidget;
    m_heardBanner->setAttribute(Qt::WA_StyledBackground);
    m_heardBanner->setStyleSheet(QStringLiteral("background:rgba(200,16,46,0.18);"));
    auto *banner = new QHBoxLayout(m_heardBanner);
    banner->setContentsMargins(12, 6, 12, 6);
    banner->setSpacing(8);
    banner->addWidget(pixmapLabel(QStringLiteral("book.closed"), kRed, 13));
    m_heardLabel = plainLabel(QString(), uiFont(12),
                              QStringLiteral("color:white;background:transparent;"));
    banner->addWidget(m_heardLabel);
    banner->addStretch();
    auto *show = new QPushButton(tr("Show"));
    show->setObjectName(QStringLiteral("Primary"));
    show->setCursor(Qt::PointingHandCursor);
    show->setStyleSheet(QStringLiteral("QPushButton{background:#c8102e;color:white;border:none;"
                                       "border-radius:6px;padding:3px 12px;}"));
    connect(show, &QPushButton::clicked, this, [this] {
        // Works on a copy, so one whole reference is applied even if m_heard changes during the
        // calls below.
        const HeardReference heard = m_heard;
        setBook(heard.book);
        setChapter(heard.chapter);
        // endVerse is 0 for a single verse, so 16 with 0 takes setVerse, while 16 with 18 selects
        // the range.
        if (heard.verse < heard.endVerse)
            setVerseRange(heard.verse, heard.endVerse);
        else
            setVerse(heard.verse);
        // Takes whatever is selected now, so it must follow the book, chapter and verse calls.
        takeSelection(true);
        m_heardBanner->hide();
    });
    banner->addWidget(show);
    auto *close = new QToolButton;
    close->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 150), 12));
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    // Closing hides the banner and nothing more: m_heard and the recent list stay as they are.
    connect(close, &QToolButton::clicked, m_heardBanner, &QWidget::hide);
    banner->addWidget(close);
    m_heardBanner->hide();
    page->addWidget(m_heardBanner);

    m_heardTimer = new QTimer(this);
    m_heardTimer->setSingleShot(true);
    // In milliseconds, so 25 seconds. showHeardReference calls start() again for a new detection,
    // which restarts a running countdown and gives the new text its full time.
    m_heardTimer->setInterval(25000);
    connect(m_heardTimer, &QTimer::timeout, m_heardBanner, &QWidget::hide);

    m_recentRow = new QWidget;
    m_recentLayout = new QHBoxLayout(m_recentRow);
    m_recentLayout->setContentsMargins(12, 4, 12, 4);
    m_recentLayout->setSpacing(6);
    m_recentLayout->addWidget(
            plainLabel(tr("Recent:"), uiFont(12),
                       QStringLiteral("color:rgba(255,255,255,0.45);background:transparent;")));
    // rebuildRecentRow counts on this shape: the "Recent:" label first, this stretch last, and the
    // chips between them. Another fixed item in this layout would break its index arithmetic.
    m_recentLayout->addStretch();
    m_recentRow->hide();
    page->addWidget(m_recentRow);
}

// Returns the panel without a parent and hidden; the caller has to place it. showVerseSuggestions
// fills and shows it, so this must run first.
QWidget *BibleWorkspace::buildSuggestionsPanel()
{
    m_suggestionsPanel = new QWidget;
    m_suggestionsPanel->setAttribute(Qt::WA_StyledBackground);
    m_suggestionsPanel->setStyleSheet(QStringLiteral("background:rgba(26,26,26,0.25);"));
    auto *panel = new QVBoxLayout(m_suggestionsPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    auto *header = new QWidget;
    header->setToolTip(tr("Verses the preacher seems to be paraphrasing. Show pushes one live."));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 6, 12, 6);
    headerLayout->setSpacing(6);
    headerLayout->addWidget(pixmapLabel(QStringLiteral("sparkles"), kRed, 12));
    // Left empty here, because the text holds the number of hits and is set with each new list.
    m_suggestionsTitle = monoLabel(QString(), 10, 1.5, QColor(255, 255, 255, 179), false);
    headerLayout->addWidget(m_suggestionsTitle);
    m_expandButton = new QToolButton;
    m_expandButton->setAutoRaise(true);
    m_expandButton->setCursor(Qt::PointingHandCursor);
    m_expandButton->setStyleSheet(
            QStringLiteral("QToolButton{border:none;background:transparent;}"));
    m_expandButton->setIcon(icon(QStringLiteral("chevron.down"), QColor(255, 255, 255, 102), 11));
    connect(m_expandButton, &QToolButton::clicked, this,
            &BibleWorkspace::toggleSuggestionsExpanded);
    headerLayout->addWidget(m_expandButton);
    headerLayout->addStretch();
    auto *clear = new QToolButton;
    clear->setText(tr("CLEAR"));
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setFont(monoFont(9, 1));
    clear->setToolTip(tr("Dismiss all suggestions"));
    clear->setStyleSheet(QStringLiteral(
            "QToolButton{color:rgba(255,255,255,0.4);border:none;background:transparent;}"));
    // An empty list makes showVerseSuggestions remove the cards and hide the whole panel.
    connect(clear, &QToolButton::clicked, this, [this] { showVerseSuggestions({}); });
    headerLayout->addWidget(clear);
    panel->addWidget(header);

    m_suggestionsList = new QScrollArea;
    // Lets the inner widget follow the width of the viewport, so the verse text wraps instead of
    // running out sideways, where no scroll bar is offered.
    m_suggestionsList->setWidgetResizable(true);
    m_suggestionsList->setFrameShape(QFrame::NoFrame);
    m_suggestionsList->setMinimumHeight(88);
    m_suggestionsList->setStyleSheet(QStringLiteral("background:transparent;"));
    m_suggestionsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_suggestionsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *inner = new QWidget;
    inner->setStyleSheet(QStringLiteral("background:transparent;"));
    // The cards go into this layout of the scrolled widget, not into the panel's own, so clearing
    // it leaves the header untouched.
    m_suggestionsLayout = new QVBoxLayout(inner);
    m_suggestionsLayout->setContentsMargins(12, 0, 12, 6);
    m_suggestionsLayout->setSpacing(4);
    // The scroll area takes ownership of the inner widget.
    m_suggestionsList->setWidget(inner);
    panel->addWidget(m_suggestionsList);

    m_suggestionsPanel->hide();
    return m_suggestionsPanel;
}

void BibleWorkspace::onTranscript(const QString &line)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto found = m_tracker.feed(line, now);
    // A line without a reference, or one whose chapter is not yet known, leaves the banner and the
    // recent list alone.
    if (!found || found->reference.chapter <= 0)
        return;
    QString alsoLabel;
    // The new reference fills out an earlier one. The label of the earlier one is passed along so
    // that its entry can leave the recent list.
    if (found->completes) {
        const BibleReference &earlier = *found->completes;
        // Recent entries are matched by their text, so the missing parts get the same defaults as
        // in the call below. An earlier reference to chapter 3 without a verse was stored as 3:1
        // and has to be written as 3:1 here too.
        alsoLabel = formatHeardReference({earlier.book, earlier.chapter, earlier.verse.value_or(1),
                                          earlier.endVerse.value_or(0)});
    }
    const BibleReference &reference = found->reference;
    // A chapter heard without a verse is shown at verse 1, and an end verse of 0 stands for no
    // range.
    showHeardReference(reference.book, reference.chapter, reference.verse.value_or(1),
                       reference.endVerse.value_or(0), alsoLabel);
}

void BibleWorkspace::showHeardReference(const QString &book, int chapter, int verse, int endVerse,
                                        const QString &alsoLabel)
{
    // Keeps endVerse either 0 or greater than verse: 16 and 18 keep 18, while 16 and 16, or 16 and
    // 12, give 0. The label below and the Show button both rely on this.
    m_heard = {book, chapter, verse, endVerse > verse ? endVerse : 0};
    const QString verses
            = m_heard.endVerse > 0
                      ? QStringLiteral("%1-%2").arg(m_heard.verse).arg(m_heard.endVerse)
                      : QString::number(m_heard.verse);
    m_heardLabel->setText(tr("Detected: %1 %2:%3").arg(book).arg(chapter).arg(verses));
    m_heardBanner->show();
    m_heardTimer->start();

    const QString text = formatHeardReference(m_heard);
    // Runs from the back, because removeAt shifts the later entries down and a forward loop would
    // skip the one after each removal.
    for (qsizetype i = m_recent.size() - 1; i >= 0; --i) {
        const QString entry = formatHeardReference(m_recent.at(i));
        // Drops an earlier mention of the same reference, so that it moves to the front instead of
        // appearing twice, and the shorter reference this one completes. The empty check keeps a
        // missing label from being compared.
        if (entry == text || (!alsoLabel.isEmpty() && entry == alsoLabel))
            m_recent.removeAt(i);
    }
    // Index 0 is the reference in the banner. rebuildRecentRow depends on this and starts its
    // chips at index 1.
    m_recent.prepend(m_heard);
    // Six entries are the banner's own and at most five chips.
    while (m_recent.size() > 6)
        m_recent.removeLast();
    rebuildRecentRow();
}

void BibleWorkspace::rebuildRecentRow()
{
    // Items between the "Recent:" label and the final stretch are the chips.
    while (m_recentLayout->count() > 2) {
        // Index 0 is the label, so the next chip is at 1 each time. With three chips the count is
        // 5, and three takes bring it down to 2.
        QLayoutItem *item = m_recentLayout->takeAt(1);
        if (QWidget *widget = item->widget()) {
            // This can run from the click of the very chip being removed. Deleting it here would
            // destroy the sender during its own signal, so it is hidden now and deleted later by
            // the event loop.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands over the layout item, which has to be deleted separately; that does not
        // delete the widget.
        delete item;
    }
    int chips = 0;
    for (qsizetype i = 1; i < m_recent.size(); ++i) {
        // A copy, since the click handler keeps it and m_recent is reordered by then.
        const HeardReference entry = m_recent.at(i);
        auto *chip = new QToolButton;
        chip->setText(formatHeardReference(entry));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(monoFont(9));
        chip->setStyleSheet(
                QStringLiteral("QToolButton{color:rgba(255,255,255,0.8);background:#1a1a1a;"
                               "border:1px solid #2a2a2a;border-radius:10px;padding:2px 8px;}"
                               "QToolButton:hover{border-color:#c8102e;}"));
        // Brings the entry back to the banner and to the front of the list. Nothing goes live
        // until Show is pressed there.
        connect(chip, &QToolButton::clicked, this, [this, entry] {
            showHeardReference(entry.book, entry.chapter, entry.verse, entry.endVerse, QString());
        });
        // Inserts just before the stretch, so the chips run from newest to oldest, left to right
        // in a left-to-right layout.
        m_recentLayout->insertWidget(m_recentLayout->count() - 1, chip);
        ++chips;
    }
    // A single heard reference makes no chip, as the banner has it, and the row stays hidden.
    m_recentRow->setVisible(chips > 0);
}

void BibleWorkspace::showVerseSuggestions(const QList<VerseHit> &hits)
{
    // Comes before the empty check, so the old cards also go when the new list is empty.
    clearLayout(m_suggestionsLayout);
    if (hits.isEmpty()) {
        m_suggestionsPanel->hide();
        return;
    }
    m_suggestionsTitle->setText(tr("SUGGESTED VERSES (%1)").arg(hits.size()));
    for (const VerseHit &hit : hits) {
        auto *card = new QFrame;
        // QLabel is itself a QFrame, so a plain QFrame selector would give the labels inside the
        // card the same background. The name limits the style to the card.
        card->setObjectName(QStringLiteral("SuggestionCard"));
        card->setStyleSheet(QStringLiteral("QFrame#SuggestionCard{background:rgba(26,26,26,0.5);"
                                           "border-radius:6px;}"));
        auto *cardLayout = new QHBoxLayout(card);
        cardLayout->setContentsMargins(8, 8, 8, 8);
        cardLayout->setSpacing(8);

        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(plainLabel(verseReference(hit.book, hit.chapter, hit.verse), monoFont(11),
                                   QStringLiteral("color:white;background:transparent;")));
        // Rounds to the nearest whole percent: a score of 0.876 becomes 87.6, then 88.1, then 88.
        const int percent = int(std::floor(hit.score * 100.0 + 0.5));
        line->addWidget(
                plainLabel(QStringLiteral("%1%").arg(percent), monoFont(9),
                           QStringLiteral("color:rgba(255,255,255,0.4);background:transparent;")));
        if (!hit.heardIn.isEmpty()) {
            line->addWidget(plainLabel(tr("HEARD IN %1").arg(hit.heardIn), monoFont(9, 1),
                                       QStringLiteral("color:rgba(255,255,255,0.55);"
                                                      "border:1px solid rgba(255,255,255,0.25);"
                                                      "border-radius:3px;padding:0 4px;")));
        }
        line->addStretch();
        left->addLayout(line);
        QLabel *text = plainLabel(hit.text, uiFont(11),
                                  QStringLiteral("color:rgba(255,255,255,0.7);"
                                                 "background:transparent;"));
        text->setWordWrap(true);
        // Room for two lines of text: a line spacing of 15 gives a maximum height of 30, and
        // longer verses are cut off there.
        text->setMaximumHeight(2 * QFontMetrics(text->font()).lineSpacing());
        left->addWidget(text);
        // The note appears when the hit names a translation it is shown in. If another one could
        // not be loaded, the note names both.
        if (!hit.shownIn.isEmpty()) {
            const QString showing = hit.unavailableIn.isEmpty()
                                            ? tr("Showing %1").arg(hit.shownIn)
                                            : tr("Showing %1 — %2 couldn't load")
                                                      .arg(hit.shownIn, hit.unavailableIn);
            left->addWidget(plainLabel(showing, monoFont(9),
                                       QStringLiteral("color:#f59e0b;background:transparent;")));
        }
        // The stretch of 1 gives the text the spare width, beside the fixed 84 pixels of the
        // button column.
        cardLayout->addLayout(left, 1);

        auto *right = new QWidget;
        right->setFixedWidth(84);
        right->setStyleSheet(QStringLiteral("background:transparent;"));
        auto *rightLayout = new QVBoxLayout(right);
        rightLayout->setContentsMargins(0, 0, 0, 0);
        rightLayout->setSpacing(4);
        auto *show = new QPushButton(tr("Show"));
        show->setFont(monoFont(9, 1));
        show->setCursor(Qt::PointingHandCursor);
        show->setStyleSheet(QStringLiteral("QPushButton{background:#c8102e;color:white;"
                                           "border:none;border-radius:4px;padding:4px 8px;}"));
        // Copied for the click handler, because `hit` refers to the caller's list, which may be
        // gone by then.
        const QString book = hit.book;
        const int chapter = hit.chapter;
        const int verse = hit.verse;
        connect(show, &QPushButton::clicked, this, [this, card, book, chapter, verse] {
            setBook(book);
            setChapter(chapter);
            setVerse(verse);
            // Sends the selection made by the three calls above, so it has to come after them.
            takeSelection(true);
            // Hides this one card; the other suggestions stay. The button sits inside the card, so
            // the card exists whenever the click arrives.
            card->hide();
        });
        rightLayout->addWidget(show);
        rightLayout->addStretch();
        cardLayout->addWidget(right, 0, Qt::AlignTop);
        m_suggestionsLayout->addWidget(card);
    }
    // Takes up the spare height, so a few cards stay at the top at their own size.
    m_suggestionsLayout->addStretch();
    m_suggestionsPanel->show();
    // The list keeps the state the user left it in: when collapsed, new suggestions show the
    // header and count but no cards.
    m_suggestionsList->setVisible(m_suggestionsExpanded);
}

void BibleWorkspace::toggleSuggestionsExpanded()
{
    m_suggestionsExpanded = !m_suggestionsExpanded;
    // Folds the list alone; the header stays, since it holds the button that opens it again.
    m_suggestionsList->setVisible(m_suggestionsExpanded);
    m_expandButton->setIcon(icon(m_suggestionsExpanded ? QStringLiteral("chevron.down")
                                                       : QStringLiteral("chevron.right"),
                                 QColor(255, 255, 255, 102), 11));
}

} // namespace qiv
