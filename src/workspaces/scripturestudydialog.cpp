/*
 * Shows one verse in a window whose contents are rebuilt whole from m_place, m_history and
 * m_compare. openPlace, goBack and setCompare change that state first and then call buildView,
 * which adds the header, the verse card, the comparison rows when they are switched on, and the
 * cross-reference cards. Online translations load lazily: addCompareSection registers a label for
 * each, requestVisibleOnlineRows asks for the chapter once the label is in view, and rowText fills
 * it when the fetch reports back. displayLive leaves this state alone and sends a one-slide cue to
 * the engine.
 */
#include "workspaces/scripturestudydialog.h"

#include "bible/bibleservice.h"
#include "bible/onlinechapterfetch.h"
#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/panelhelpers.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(200, 16, 46);
const QString kBorder = QStringLiteral("#2a2a2a");

QColor white(int alpha)
{
    // Alpha runs from 0 (invisible) to 255 (solid); 102, for example, is 40 percent white.
    return QColor(255, 255, 255, alpha);
}

// Verse texts, names and labels come from files and the network: always plain text.
QLabel *studyLabel(const QString &text, int pixelSize, const QColor &colour, bool wordWrap)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    label->setFont(font);
    label->setWordWrap(wordWrap);
    // HexArgb keeps the alpha in the style sheet: white(102) becomes "#66ffffff". The default
    // name() would drop it and paint solid white.
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                 .arg(colour.name(QColor::HexArgb)));
    return label;
}

QFrame *studyCard()
{
    auto *card = new QFrame;
    card->setStyleSheet(QStringLiteral("QFrame{background:%1;border-radius:%2px;}")
                                .arg(QStringLiteral("#1a1a1a"))
                                .arg(4));
    return card;
}

// Tool tips have no text format setting and guess whether they hold markup. Escaping the text and
// wrapping it in qt tags settles that: "A<B" becomes "<qt>A&lt;B</qt>" and is shown as "A<B".
QString plainToolTip(const QString &text)
{
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

} // namespace

ScriptureStudyDialog::ScriptureStudyDialog(RevozoruvEngine *engine, BibleService *bible,
                                           const VerseLocation &start, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_bible(bible), m_place(start)
{
    setWindowTitle(tr("Scripture Study"));
    setMinimumSize(672, 660);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    // Made once and kept for the life of the dialog; buildView empties and refills it.
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    buildView();
}

QString ScriptureStudyDialog::placeText(const VerseLocation &where) const
{
    const QString text = m_bible->verseText(where.book, where.chapter, where.verse);
    return text.isEmpty() ? tr("(verse text unavailable)") : text;
}

void ScriptureStudyDialog::buildView()
{
    // Old widgets may outlive this call, as a click on a card can lead here while that card is
    // still handling its event. The label table is therefore emptied by hand, so that nothing
    // measures or fills a row of the previous view.
    clearLayout(m_root);
    m_onlineLabels.clear();
    m_root->addWidget(buildHeader());
    auto *separator = new QFrame;
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:%1;").arg(kBorder));
    m_root->addWidget(separator);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *body = new QWidget;
    body->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *content = new QVBoxLayout(body);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(16);

    QFrame *verseCard = studyCard();
    auto *verseLayout = new QVBoxLayout(verseCard);
    verseLayout->setContentsMargins(12, 12, 12, 12);
    verseLayout->setSpacing(6);
    QLabel *verse = studyLabel(QStringLiteral("%1. %2").arg(m_place.verse).arg(placeText(m_place)),
                               16, Qt::white, true);
    verse->setObjectName(QStringLiteral("studyVerse"));
    verse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verseLayout->addWidget(verse);
    content->addWidget(verseCard);

    // Without the comparison m_onlineLabels stays empty, and the scroll connections below are not
    // made.
    if (m_compare)
        addCompareSection(content);
    addCrossReferences(content);
    content->addWidget(monoLabel(tr("Cross-references from the Treasury of Scripture Knowledge "
                                    "by way of OpenBible.info, CC-BY"),
                                 8, 0, white(77), true));
    content->addStretch();
    scroll->setWidget(body);
    m_root->addWidget(scroll, 1);
    // Must point at the new area before requestVisibleOnlineRows runs, since that method measures
    // rows against its viewport.
    m_scroll = scroll;
    // Scrolling changes the bar's value, while resizing or text growing inside a row changes its
    // range; both can bring a new row into view. The connections end with the scroll bar, so
    // rebuilding does not pile them up.
    if (!m_onlineLabels.isEmpty()) {
        connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &ScriptureStudyDialog::requestVisibleOnlineRows);
        connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                &ScriptureStudyDialog::requestVisibleOnlineRows);
        // Waits for the event loop so that the layout can give the new labels their places.
        // Measured right now, they would not yet have their final positions.
        QTimer::singleShot(0, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
    }
}

QWidget *ScriptureStudyDialog::buildHeader()
{
    auto *header = new QWidget;
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // The button exists only when there is a place to return to, which is why openPlace and goBack
    // have to rebuild the header too.
    if (!m_history.isEmpty()) {
        auto *back = new QToolButton;
        back->setObjectName(QStringLiteral("studyBack"));
        back->setIcon(icon(QStringLiteral("chevron.left"), white(178), 13));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        back->setToolTip(tr("Back"));
        back->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
        connect(back, &QToolButton::clicked, this, &ScriptureStudyDialog::goBack);
        layout->addWidget(back);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->setContentsMargins(0, 0, 0, 0);
    QLabel *title = studyLabel(m_place.label(), 20, Qt::white, false);
    title->setObjectName(QStringLiteral("studyTitle"));
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    titles->addWidget(title);
    titles->addWidget(monoLabel(tr("STUDY"), 9, 2, kAccent, false));
    layout->addLayout(titles);
    layout->addStretch();

    auto *translation = new QToolButton;
    translation->setObjectName(QStringLiteral("studyTranslation"));
    translation->setText(m_bible->currentTranslation.toUpper());
    translation->setFont(monoFont(11));
    translation->setFixedWidth(64);
    translation->setPopupMode(QToolButton::InstantPopup);
    translation->setStyleSheet(QStringLiteral(
            "QToolButton{color:rgba(255,255,255,204);background:transparent;border:none;}"
            "QToolButton::menu-indicator{image:none;}"));
    auto *menu = new QMenu(translation);
    for (const TranslationInfo &info : std::as_const(m_bible->catalogue)) {
        // Copied for the lambda, because info refers to a catalogue entry that may be gone when
        // the action is triggered.
        const QString id = info.id;
        menu->addAction(menuText(id.toUpper()), this, [this, id] {
            // The translation is set on the shared service, so the rebuild picks it up for the
            // verse, the cross-references and later live slides. The place and the history stay as
            // they are.
            m_bible->setTranslation(id);
            buildView();
        });
    }
    translation->setMenu(menu);
    layout->addWidget(translation);

    auto *compare = new QPushButton(tr("Compare"));
    compare->setObjectName(QStringLiteral("studyCompare"));
    compare->setCheckable(true);
    // Set before toggled is connected. The other way round, a rebuild with m_compare true would
    // emit toggled, call setCompare and start another rebuild without end.
    compare->setChecked(m_compare);
    compare->setCursor(Qt::PointingHandCursor);
    compare->setStyleSheet(
            QStringLiteral("QPushButton{background:transparent;color:white;border:1px solid %1;"
                           "border-radius:6px;padding:4px 10px;}"
                           "QPushButton:checked{background:rgba(255,255,255,0.14);}")
                    .arg(kBorder));
    connect(compare, &QPushButton::toggled, this, &ScriptureStudyDialog::setCompare);
    layout->addWidget(compare);

    auto *display = new QPushButton(icon(QStringLiteral("tv"), Qt::white, 11), tr("Display"));
    display->setObjectName(QStringLiteral("studyDisplay"));
    display->setFont(monoFont(11));
    display->setCursor(Qt::PointingHandCursor);
    display->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                          "border-radius:6px;padding:5px 12px;}")
                                   .arg(QStringLiteral("#c8102e")));
    connect(display, &QPushButton::clicked, this, [this] { displayLive(m_place); });
    layout->addWidget(display);

    auto *close = new QPushButton(tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:white;border:1px "
                                        "solid %1;border-radius:6px;padding:4px 12px;}")
                                 .arg(kBorder));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
    return header;
}

// Adds local translations first and gathers the online ones for a block of their own below. A
// local translation without this verse gets no row; an online one gets a row even when empty,
// because its text may still arrive.
void ScriptureStudyDialog::addCompareSection(QVBoxLayout *content)
{
    auto *section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(monoLabel(tr("TRANSLATIONS"), 9, 2, white(102), false));
    auto addRow = [&](const QString &id, QLabel *text) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        QLabel *code = monoLabel(id.toUpper(), 10, 0, kAccent, false);
        code->setFixedWidth(52);
        code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Falls back to the id itself when the translation has no display name.
        code->setToolTip(plainToolTip(m_bible->displayNames.value(id, id)));
        row->addWidget(code, 0, Qt::AlignTop);
        // Marks the text label with its translation id, so that a row can be found by translation.
        text->setProperty("qivCompareCode", id);
        row->addWidget(text, 1);
        section->addLayout(row);
    };
    QStringList online;
    for (const TranslationInfo &info : std::as_const(m_bible->catalogue)) {
        if (m_bible->onlineIds.contains(info.id)) {
            online << info.id;
            continue;
        }
        const QString text
                = m_bible->verseTextIn(info.id, m_place.book, m_place.chapter, m_place.verse);
        if (!text.isEmpty())
            addRow(info.id, studyLabel(text, 13, white(217), true));
    }
    if (!online.isEmpty()) {
        QLabel *heading = monoLabel(tr("ONLINE"), 9, 2, white(102), false);
        heading->setContentsMargins(0, 4, 0, 0);
        section->addWidget(heading);
        for (const QString &id : std::as_const(online)) {
            QLabel *text = studyLabel(QString(), 13, white(102), true);
            addRow(id, text);
            // rowText looks the label up in this table, so the insert has to come before the call.
            // A chapter already loaded is shown at once, without a fetch.
            m_onlineLabels.insert(id, text);
            rowText(id);
        }
    }
    content->addLayout(section);
}

// Builds one card per reference. The card as a whole opens the reference in this dialog through
// eventFilter, while the small button on it puts the reference on air without leaving the current
// verse.
void ScriptureStudyDialog::addCrossReferences(QVBoxLayout *content)
{
    CrossReferences &table = CrossReferences::instance();
    const QList<VerseLocation> references
            = table.lookup(m_place.book, m_place.chapter, m_place.verse);
    auto *section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(monoLabel(tr("CROSS-REFERENCES  (%1)").arg(references.size()), 9, 2,
                                 white(102), false));
    for (const VerseLocation &reference : references) {
        QFrame *card = studyCard();
        card->setObjectName(QStringLiteral("studyReference"));
        card->setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(10);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(monoLabel(reference.label(), 11, 0, kAccent, false));
        QLabel *text = studyLabel(
                m_bible->verseText(reference.book, reference.chapter, reference.verse), 13,
                white(217), true);
        // Keeps long verses from stretching the card: text higher than 54 pixels is clipped.
        text->setMaximumHeight(54);
        texts->addWidget(text);
        row->addLayout(texts, 1);
        auto *display = new QToolButton;
        display->setIcon(icon(QStringLiteral("tv"), white(115), 13));
        display->setAutoRaise(true);
        display->setCursor(Qt::PointingHandCursor);
        display->setToolTip(plainToolTip(tr("Display %1 live").arg(reference.label())));
        display->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
        // The button handles its own mouse events, so pressing it does not also count as a click
        // on the card. The reference is captured by value because the list it comes from ends with
        // this method.
        connect(display, &QToolButton::clicked, this, [this, reference] { displayLive(reference); });
        row->addWidget(display, 0, Qt::AlignTop);
        auto *chevron = new QLabel;
        chevron->setPixmap(iconPixmap(QStringLiteral("chevron.right"), white(77), 12));
        chevron->setStyleSheet(QStringLiteral("background:transparent;"));
        row->addWidget(chevron, 0, Qt::AlignTop);
        // The card carries its target as three properties, which eventFilter turns back into a
        // VerseLocation. The labels on the card ignore mouse events, so a click on them travels up
        // to the card and its filter.
        card->setProperty("qivNavBook", reference.book);
        card->setProperty("qivNavChapter", reference.chapter);
        card->setProperty("qivNavVerse", reference.verse);
        card->installEventFilter(this);
        section->addWidget(card);
    }
    if (references.isEmpty()) {
        // Tells a verse that has no references from a table that holds no data at all.
        QLabel *none = studyLabel(table.hasData()
                                          ? tr("No cross-references for this verse.")
                                          : tr("Cross-reference data not available in this build."),
                                  12, white(128), true);
        none->setObjectName(QStringLiteral("studyNoReferences"));
        section->addWidget(none);
    }
    content->addLayout(section);
}

// Brings one online row up to date for the current place. It asks the service afresh each time, so
// it serves both the first fill and the end of a fetch, and it does nothing for an id without a
// living label.
void ScriptureStudyDialog::rowText(const QString &id)
{
    const QPointer<QLabel> label = m_onlineLabels.value(id);
    if (!label)
        return;
    const QString text = m_bible->verseTextIn(id, m_place.book, m_place.chapter, m_place.verse);
    QColor colour = white(217);
    if (text.isEmpty()) {
        colour = white(102);
        // An empty text has two readings: the service has marked the chapter as unavailable, or
        // the text is still awaited. Both are drawn dimmer than a real verse.
        label->setText(m_bible->isChapterUnavailable(id, m_place.book, m_place.chapter)
                               ? tr("Not in this translation")
                               : tr("Loading…"));
    } else {
        label->setText(text);
    }
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                 .arg(colour.name(QColor::HexArgb)));
}

// Asks for the chapters of those online rows that can be seen, so opening the comparison does not
// fetch every online translation. It may run as often as scrolling demands: loaded chapters,
// chapters already asked for and rows out of view are skipped.
void ScriptureStudyDialog::requestVisibleOnlineRows()
{
    // A hidden dialog has no settled geometry to measure. showEvent schedules another run, so
    // nothing is lost by leaving early.
    if (!m_scroll || !isVisible())
        return;
    QWidget *viewport = m_scroll->viewport();
    const QRect visible = viewport->rect();
    // Copies of the place at request time; the callback compares them with m_place to notice that
    // the user has moved on.
    const QString book = m_place.book;
    const int chapter = m_place.chapter;
    for (auto it = m_onlineLabels.cbegin(); it != m_onlineLabels.cend(); ++it) {
        QLabel *label = it.value();
        if (!label)
            continue;
        const QString id = it.key();
        if (m_bible->hasChapter(id, book, chapter))
            continue;
        // One key per translation and chapter, such as "abc|John|3". The verse is left out because
        // a fetch brings the whole chapter.
        const QString key = QStringLiteral("%1|%2|%3").arg(id, book).arg(chapter);
        if (m_requestedChapters.contains(key))
            continue;
        // Puts the label into viewport coordinates, where scrolling is already counted in. With a
        // viewport 500 pixels high, a label at y 620 is skipped; after scrolling down by 150 it
        // sits at 470 and is requested.
        const QRect area(label->mapTo(viewport, QPoint(0, 0)), label->size());
        if (!area.intersects(visible))
            continue;
        // Recorded before the fetch starts, so that scroll signals arriving meanwhile do not ask
        // for the same chapter again.
        m_requestedChapters.insert(key);
        fetchOnlineChapter(m_bible, id, book, chapter, this, [this, id, book, chapter] {
            // A late answer for another chapter is ignored. Another verse of the same chapter
            // passes, and rightly so, since rowText reads the verse from the current m_place.
            if (m_place.book == book && m_place.chapter == chapter)
                rowText(id);
        });
    }
}

void ScriptureStudyDialog::displayLive(const VerseLocation &where)
{
    if (!m_engine)
        return;
    Cue cue;
    // A new id on each call: displaying the same verse twice leaves two separate cues in the
    // running order.
    cue.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    cue.title = where.label();
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = where.label();
    // The label, the verse text and the licence flag are all taken from the current translation,
    // so they describe the same source.
    slide.translation = m_bible->currentTranslation.toUpper();
    slide.verses = {QStringLiteral("%1. %2").arg(where.verse).arg(placeText(where))};
    // Online translations are the ones marked as licensed; the flag follows the translation and
    // not the single verse.
    slide.isLicensed = m_bible->onlineIds.contains(m_bible->currentTranslation);
    cue.slides = {slide};
    m_engine->runningOrder().append(cue);
    // Relies on append having put the cue last. With five cues before, the size is now 6, so cue
    // index 5 goes live at slide 0.
    m_engine->live().goLive(int(m_engine->runningOrder().cues().size()) - 1, 0);
}

void ScriptureStudyDialog::goBack()
{
    if (m_history.isEmpty())
        return;
    // Takes the place out of the history, so there is no way forward again. With history A, B and
    // C on show, going back shows B and leaves A.
    m_place = m_history.takeLast();
    // Forgets earlier requests, so a chapter that did not arrive can be asked for again at the new
    // place. Chapters the service already holds are still skipped.
    m_requestedChapters.clear();
    buildView();
}

void ScriptureStudyDialog::setCompare(bool on)
{
    // The requested chapters are kept here, because the place has not changed and fetches under
    // way still apply.
    m_compare = on;
    buildView();
}

void ScriptureStudyDialog::openPlace(const VerseLocation &where)
{
    // The old place must be saved before it is overwritten; goBack takes it from the end of this
    // list.
    m_history.append(m_place);
    m_place = where;
    m_requestedChapters.clear();
    buildView();
}

bool ScriptureStudyDialog::eventFilter(QObject *object, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Only the reference cards carry qivNavBook, so events of other widgets fall through to the
    // base class.
    if (widget && event->type() == QEvent::MouseButtonRelease
        && widget->property("qivNavBook").isValid()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must still be inside the card, so dragging off it before letting go cancels
        // the click.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            const VerseLocation target{widget->property("qivNavBook").toString(),
                                       widget->property("qivNavChapter").toInt(),
                                       widget->property("qivNavVerse").toInt()};
            openPlace(target); // the card is only deleted later
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

void ScriptureStudyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The run queued by the constructor's buildView may come before the dialog is visible and then
    // return early. This one makes up for it once showing is done.
    QTimer::singleShot(0, this, &ScriptureStudyDialog::requestVisibleOnlineRows);
}

} // namespace qiv
