/*
 * Lets the user write a new slide presentation or edit one stored in the library. The constructor
 * settles the mode, then makes one card per slide. m_cards holds the cards in slide order, and
 * renumberCards makes the layout, numbers and arrows follow it after each change. On saving,
 * buildEntry reads the title and cards back into an entry and save hands it to the engine; until
 * then the edits live only in the widgets.
 */
#include "workspaces/presentationdialog.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/usagemode.h"
#include "workspaces/speakernotesbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QColor kAccent(0xc8, 0x10, 0x2e);

// Id128 writes the UUID as 32 hex digits without braces or dashes, and the first 8 are kept. That
// makes clashes unlikely, not impossible.
QString shortUuid()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

QPushButton *cardIconButton(const QString &iconName, const QString &toolTip,
                            const QString &objectName)
{
    auto *button = new QPushButton;
    button->setFixedSize(26, 22);
    button->setIcon(icon(iconName, QColor(255, 255, 255, 190), 12));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // Push buttons in a QDialog are auto-default, so Enter could press one of these. Turning that
    // off leaves Enter to the save button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Slides get ids like "pres-1a2b3c4d"; library entries use the prefix "lib-pres-" instead.
QString PresentationDialog::newSlideId()
{
    return QStringLiteral("pres-") + shortUuid();
}

QString PresentationDialog::newEntryId()
{
    return QStringLiteral("lib-pres-") + shortUuid();
}

// An empty or unknown id, a null engine or the id of a song all lead to a new presentation instead
// of an edit.
PresentationDialog::PresentationDialog(RevozoruvEngine *engine, QWidget *parent,
                                       const QString &entryId)
    : QDialog(parent), m_engine(engine)
{
    // The pointer is used only while the constructor runs. The dialog keeps just the id, and
    // buildEntry looks the entry up again when saving.
    const LibraryEntry *entry
            = m_engine && !entryId.isEmpty() ? m_engine->songLibrary().find(entryId) : nullptr;
    if (entry && entry->kind != CueKind::song)
        m_entryId = entry->id;
    else
        entry = nullptr;
    const bool edit = isEditMode();

    setWindowTitle(edit ? tr("Edit Presentation") : tr("New Presentation"));
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    setMinimumSize(760, 620);
    resize(800, 680);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 8);
    auto *mark = new QLabel;
    mark->setPixmap(iconPixmap(QStringLiteral("rectangle.on.rectangle"), kAccent, 15));
    header->addWidget(mark);
    header->addWidget(monoLabel(edit ? tr("EDIT PRESENTATION") : tr("NEW PRESENTATION"), 13, 2,
                                Qt::white));
    header->addStretch();
    header->addWidget(monoLabel(edit ? tr("Updates Library + placed cues") : tr("Saved to Library"),
                                10, 0, QColor(255, 255, 255, 140)));
    layout->addLayout(header);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(12, 0, 12, 8);
    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("PresentationTitle"));
    m_title->setPlaceholderText(tr("Presentation title"));
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    titleRow->addWidget(m_title);
    layout->addLayout(titleRow);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *slides = new QWidget;
    slides->setObjectName(QStringLiteral("PresentationSlides"));
    slides->setStyleSheet(QStringLiteral("QWidget#PresentationSlides{background:%1;}")
                                  .arg(QStringLiteral("#080808")));
    auto *slidesLayout = new QVBoxLayout(slides);
    slidesLayout->setContentsMargins(12, 0, 12, 12);
    slidesLayout->setSpacing(8);
    // The cards have a layout of their own, so a card's index in m_cards is also its index here.
    // The Add Slide row sits outside it and stays below the cards.
    m_cardsLayout = new QVBoxLayout;
    m_cardsLayout->setSpacing(8);
    slidesLayout->addLayout(m_cardsLayout);
    auto *addRow = new QHBoxLayout;
    auto *addSlide = new QPushButton(icon(QStringLiteral("plus"), QColor(255, 255, 255, 204), 12),
                                     tr("Add Slide"));
    addSlide->setObjectName(QStringLiteral("PresentationAddSlide"));
    addSlide->setCursor(Qt::PointingHandCursor);
    addSlide->setAutoDefault(false);
    connect(addSlide, &QPushButton::clicked, this, [this] { addSlideCard(Slide(), true); });
    addRow->addWidget(addSlide);
    addRow->addStretch();
    slidesLayout->addLayout(addRow);
    slidesLayout->addStretch();
    scroll->setWidget(slides);
    layout->addWidget(scroll, 1);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 12);
    m_addToPlan = new QCheckBox(ModeVocabulary::term(ModeVocabulary::AddToCurrentPlan));
    m_addToPlan->setFont(uiFont(12));
    m_addToPlan->setChecked(true);
    // Hidden when editing, and save reads it only for a new entry.
    m_addToPlan->setVisible(!edit);
    footer->addWidget(m_addToPlan);
    footer->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    m_save = new QPushButton(edit ? tr("Save Changes") : tr("Add Presentation"));
    m_save->setObjectName(QStringLiteral("Primary"));
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setDefault(true);
    m_save->setStyleSheet(
            QStringLiteral("QPushButton#Primary{background:%1;color:white;border:none;"
                           "border-radius:6px;padding:6px 14px;}QPushButton#Primary:disabled{"
                           "background:rgba(255,255,255,0.12);color:rgba(255,255,255,0.4);}")
                    .arg(kAccent.name()));
    footer->addWidget(m_save);
    layout->addLayout(footer);

    // A title of spaces alone counts as empty, the same test that buildEntry and save apply
    // through trimmed().
    const auto updateSave = [this] { m_save->setEnabled(!m_title->text().trimmed().isEmpty()); };
    connect(m_title, &QLineEdit::textChanged, this, updateSave);
    // Saves before closing.
    connect(m_save, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });

    if (entry) {
        m_title->setText(entry->title);
        // Passing false keeps the stored slides' ids and other fields; only slides added in the
        // dialog get new ids.
        for (const Slide &slide : entry->slides)
            addSlideCard(slide, false);
    } else {
        addSlideCard(Slide(), true);
    }
    // Called once by hand because textChanged fires only on a change: a new presentation's title
    // is empty from the start, and the save button would otherwise begin enabled.
    updateSave();
}

// Appends a card at the end. With `isNew`, the given slide is ignored and a blank text slide with
// a fresh id takes its place; otherwise the card keeps a copy of the slide, which buildEntry later
// uses as its base.
void PresentationDialog::addSlideCard(const Slide &slide, bool isNew)
{
    SlideCard card;
    card.slide = slide;
    if (isNew) {
        card.slide = Slide();
        card.slide.id = newSlideId();
        card.slide.kind = SlideKind::text;
    }

    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("PresentationSlideCard"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("QWidget#PresentationSlideCard{background:%1;"
                                         "border-radius:6px;}")
                                  .arg(QStringLiteral("#0f0f0f")));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->setSpacing(6);
    card.widget = widget;

    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    card.number = monoLabel(QString(), 10, 1.5, QColor(255, 255, 255, 170));
    top->addWidget(card.number);
    top->addStretch();
    card.moveUp = cardIconButton(QStringLiteral("chevron.up"), tr("Move up"),
                                 QStringLiteral("PresentationMoveUp"));
    card.moveDown = cardIconButton(QStringLiteral("chevron.down"), tr("Move down"),
                                   QStringLiteral("PresentationMoveDown"));
    card.remove = cardIconButton(QStringLiteral("trash"), tr("Remove slide"),
                                 QStringLiteral("PresentationRemoveSlide"));
    top->addWidget(card.moveUp);
    top->addWidget(card.moveDown);
    top->addWidget(card.remove);
    layout->addLayout(top);

    // Slides of other kinds get no words editor. card.words then has to stay null, since
    // buildEntry takes that as the sign to leave kind and lines alone.
    if (card.slide.kind != SlideKind::text) {
        auto *note = new QLabel(tr("This slide is a picture. Its picture stays as it is; you can "
                                   "add speaker notes."));
        note->setWordWrap(true);
        note->setFont(uiFont(11));
        note->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.6);background:transparent;"));
        layout->addWidget(note);
    } else {
        layout->addWidget(monoLabel(tr("Words on screen"), 9, 1.5, QColor(255, 255, 255, 128)));
        card.words = new QPlainTextEdit;
        card.words->setObjectName(QStringLiteral("PresentationWords"));
        card.words->setFont(uiFont(14));
        card.words->setMinimumHeight(70);
        card.words->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                          .arg(QStringLiteral("#1a1a1a")));
        // One line of the slide per line of the editor; buildEntry splits at the same character.
        card.words->setPlainText(card.slide.lines.join(QLatin1Char('\n')));
        layout->addWidget(card.words);
    }
    layout->addWidget(monoLabel(tr("SPEAKER NOTES"), 9, 1.5, QColor(255, 255, 255, 128)));
    // Without an engine the notes box simply gets empty lists.
    card.notes = new SpeakerNotesBox(
            m_engine ? m_engine->lowerThirdModel().lowerThirds() : QList<LowerThird>(),
            m_engine ? m_engine->scenes().groups() : QList<SceneGroup>());
    card.notes->setNotes(card.slide.notes);
    layout->addWidget(card.notes);

    // The lambdas hold the card's widget, not its index, because moves and removals shift the
    // indexes. The index is looked up at the click, and moveCard ignores a target beyond either
    // end.
    connect(card.moveUp, &QPushButton::clicked, this, [this, widget] {
        const int i = indexOfCard(widget);
        if (i >= 0)
            moveCard(i, i - 1);
    });
    connect(card.moveDown, &QPushButton::clicked, this, [this, widget] {
        const int i = indexOfCard(widget);
        if (i >= 0)
            moveCard(i, i + 1);
    });
    connect(card.remove, &QPushButton::clicked, this, [this, widget] { removeCard(widget); });

    // The list stores a copy of the struct, so all its pointers must be set by now. renumberCards
    // needs the card in the list before it can number it and set its arrows.
    m_cards.append(card);
    m_cardsLayout->addWidget(widget);
    renumberCards();
}

// Returns -1 for a widget no longer in the list, and callers then do nothing.
int PresentationDialog::indexOfCard(const QWidget *widget) const
{
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards.at(i).widget == widget)
            return i;
    }
    return -1;
}

// Takes the card out of the list first, so that renumberCards no longer touches it and the cards
// below move up. Removing the last remaining card is allowed and leaves an empty list.
void PresentationDialog::removeCard(QWidget *widget)
{
    const int i = indexOfCard(widget);
    if (i < 0)
        return;
    m_cards.removeAt(i);
    m_cardsLayout->removeWidget(widget);
    widget->hide();
    // The call comes from a button inside this very widget. Deleting it at once would destroy the
    // sender during its own signal, so it is hidden now and deleted from the event loop.
    widget->deleteLater();
    renumberCards();
}

// Changes only the list; renumberCards then brings the layout into line. With cards A, B, C,
// moveCard(2, 1) gives A, C, B.
void PresentationDialog::moveCard(int from, int to)
{
    const int count = int(m_cards.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    m_cards.move(from, to);
    renumberCards();
}

// Must run after every change to m_cards.
void PresentationDialog::renumberCards()
{
    const int count = int(m_cards.size());
    for (int i = 0; i < count; ++i) {
        const SlideCard &card = m_cards.at(i);
        // Each pass takes a card out and puts it back at its list index, so after pass i the
        // positions 0 to i are right. For list A, C, B and layout A, B, C, pass 1 moves C to index
        // 1 and the order is done.
        m_cardsLayout->removeWidget(card.widget);
        m_cardsLayout->insertWidget(i, card.widget);
        card.number->setText(tr("SLIDE %1").arg(i + 1));
        // The first card can't go up and the last can't go down; a single card has both arrows
        // off.
        card.moveUp->setEnabled(i > 0);
        card.moveDown->setEnabled(i + 1 < count);
    }
}

// Only reads the widgets and the library and changes neither; save passes the result on.
LibraryEntry PresentationDialog::buildEntry() const
{
    LibraryEntry entry;
    const LibraryEntry *stored
            = m_engine && !m_entryId.isEmpty() ? m_engine->songLibrary().find(m_entryId) : nullptr;
    if (stored) {
        // Starting from a copy keeps the stored id, kind and whatever other fields this dialog
        // doesn't edit.
        entry = *stored;
    } else {
        entry.id = newEntryId();
        entry.kind = CueKind::presentation;
    }
    entry.title = m_title->text().trimmed();
    // The content is rebuilt from the cards alone, so the copied slides must go first or they
    // would appear twice.
    entry.sections.clear();
    entry.arrangement.clear();
    entry.slides.clear();
    for (const SlideCard &card : m_cards) {
        // Copying the card's slide carries over its id and, for a picture, everything but the
        // notes.
        Slide slide = card.slide;
        if (card.words) {
            slide.kind = SlideKind::text;
            QStringList lines = card.words->toPlainText().split(QLatin1Char('\n'));
            // Drops blank lines at the end only: "A", "", "B", "" becomes "A", "", "B". A text of
            // nothing but blanks gives no lines, yet the slide itself is kept.
            while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
                lines.removeLast();
            slide.lines = lines;
        }
        slide.notes = card.notes->notes().trimmed();
        entry.slides.append(slide);
    }
    return entry;
}

// Does nothing without an engine or with an empty title.
void PresentationDialog::save()
{
    if (!m_engine)
        return;
    const LibraryEntry entry = buildEntry();
    if (entry.title.isEmpty())
        return;
    if (!isEditMode()) {
        // The plan is given the id from the entry that add() returns, not the one built here.
        const LibraryEntry added = m_engine->songLibrary().add(entry);
        if (m_addToPlan->isChecked())
            m_engine->addSongToPlan(added.id);
    } else {
        m_engine->saveSong(entry);
    }
}

} // namespace qiv
