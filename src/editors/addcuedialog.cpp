/*
 * Lets the operator create a cue or edit one, then hands the result to the engine. The constructor
 * builds the whole form, fills it from the given cue and connects the handlers, which hold the
 * widgets as captured pointers instead of members. The save handler starts from a copy of the
 * original cue, overwrites what the form controls and rebuilds the slides only if their content
 * was touched. For a scripture cue without typed verses it asks passageFor to look them up. The
 * order matters: the form is filled before the edit tracking is connected.
 */
#include "editors/addcuedialog.h"

#include "bible/bibleservice.h"
#include "bible/passageslides.h"
#include "editors/clockspinbox.h"
#include "engine/revozoruvengine.h"
#include "model/cue.h"
#include "outputs/atemswitcher.h"
#include "scripture/referencescan.h"
#include "stream/panel/streamtriggereditor.h"
#include "ui/fonts.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace qiv {

namespace {

struct KindEntry
{
    const char *text;
    CueKind kind;
};

// The combo box lists these rows in this order, and its index is used to read the kind back, so
// both directions depend on the position in the table. The texts are only marked for translation
// here; tr() translates them when the box is filled.
const KindEntry kKinds[] = {
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Announcement"), CueKind::announcement},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Song"), CueKind::song},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Scripture"), CueKind::scripture},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Sermon"), CueKind::sermon},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Prayer"), CueKind::prayer},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Offering"), CueKind::offering},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Video"), CueKind::media},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Timer"), CueKind::timer},
        {QT_TRANSLATE_NOOP("qiv::AddCueDialog", "Custom"), CueKind::custom},
};
// Must stay the index of the custom row, which has to be the last one: kindIndex searches only the
// rows before it, and the save handler uses it as the upper bound.
constexpr int kCustomIndex = 8;

int kindIndex(CueKind kind)
{
    for (int i = 0; i < kCustomIndex; ++i) {
        if (kKinds[i].kind == kind)
            return i;
    }
    return kCustomIndex; // custom, presentation and lowerThird
}

QLabel *caption(const QString &text)
{
    return monoLabel(text, 9, 1.5, QColor(255, 255, 255, 128));
}

QLabel *hint(const QString &text)
{
    return toolsDialogLabel(text, 10, QColor(255, 255, 255, 120), true);
}

QPlainTextEdit *textEdit(int minimumHeight)
{
    auto *edit = new QPlainTextEdit;
    edit->setMinimumHeight(minimumHeight);
    edit->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:4px;")
                                .arg(QStringLiteral("#1a1a1a")));
    return edit;
}

// Blocks split at "\n\n" (empty ones dropped), each split at "\n".
QList<QStringList> blocksOf(const QString &text, bool dropEmptyLines)
{
    QList<QStringList> blocks;
    for (const QString &block : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        blocks.append(block.split(u'\n', dropEmptyLines ? Qt::SkipEmptyParts : Qt::KeepEmptyParts));
    return blocks;
}

} // namespace

// The cue is copied at once, so the caller's object needs to live only until the constructor
// returns. The engine pointer is used later, on save, and must still be valid then. A null cue
// means a new one, built from a default Cue.
AddCueDialog::AddCueDialog(RevozoruvEngine *engine, QWidget *parent, const Cue *cue)
    : QDialog(parent)
{
    const bool editing = cue != nullptr;
    const Cue original = editing ? *cue : Cue();
    const QString editedId = editing ? original.id : QString();

    setWindowTitle(editing ? tr("Edit Cue") : tr("Add Cue"));
    setMinimumSize(520, 480);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);

    auto *heading = new QLabel(editing ? tr("Edit Cue") : tr("Add Cue"));
    QFont headingFont = uiFont(20);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color:white;"));
    layout->addWidget(heading);
    layout->addWidget(
            toolsDialogLabel(editing ? tr("Edits this cue's title, kind, and slides in place.")
                                     : tr("Creates a new cue at the end of the service order."),
                             12, QColor(255, 255, 255, 140), false));

    layout->addWidget(caption(tr("TITLE")));
    auto *title = new QLineEdit;
    title->setObjectName(QStringLiteral("CueTitle"));
    title->setPlaceholderText(tr("Untitled"));
    layout->addWidget(title);

    layout->addWidget(caption(tr("KIND")));
    auto *kind = new QComboBox;
    kind->setObjectName(QStringLiteral("CueKind"));
    for (const KindEntry &entry : kKinds)
        kind->addItem(tr(entry.text));
    layout->addWidget(kind);

    layout->addWidget(caption(tr("CONTENT TYPE")));
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("SegPill"));
    auto *pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(0);
    auto *group = new QButtonGroup(this);
    // Exclusive, so checking one segment unchecks the other; the panel switch and the edit
    // tracking rely on this and listen to the Text button alone.
    group->setExclusive(true);
    const auto segment = [&](const QString &text) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("SegBtn"));
        button->setText(text);
        button->setCheckable(true);
        group->addButton(button);
        pillLayout->addWidget(button);
        return button;
    };
    QToolButton *textMode = segment(tr("Text"));
    QToolButton *scriptureMode = segment(tr("Scripture"));
    textMode->setChecked(true);
    auto *pillRow = new QHBoxLayout;
    pillRow->addWidget(pill);
    pillRow->addStretch();
    layout->addLayout(pillRow);

    auto *textPanel = new QWidget;
    auto *textLayout = new QVBoxLayout(textPanel);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(8);
    textLayout->addWidget(caption(tr("SLIDES (OPTIONAL)")));
    textLayout->addWidget(hint(tr("One slide per blank-line-separated block. Lines within a block "
                                  "become slide lines. Leave empty to use the title as a single "
                                  "slide.")));
    QPlainTextEdit *slidesEdit = textEdit(140);
    slidesEdit->setObjectName(QStringLiteral("CueSlides"));
    textLayout->addWidget(slidesEdit);
    layout->addWidget(textPanel);

    auto *scripturePanel = new QWidget;
    auto *scriptureLayout = new QVBoxLayout(scripturePanel);
    scriptureLayout->setContentsMargins(0, 0, 0, 0);
    scriptureLayout->setSpacing(8);
    auto *referenceRow = new QHBoxLayout;
    auto *referenceColumn = new QVBoxLayout;
    referenceColumn->setSpacing(2);
    referenceColumn->addWidget(caption(tr("REFERENCE")));
    auto *reference = new QLineEdit;
    reference->setObjectName(QStringLiteral("CueReference"));
    reference->setPlaceholderText(tr("John 3:16"));
    referenceColumn->addWidget(reference);
    referenceRow->addLayout(referenceColumn, 2);
    auto *translationColumn = new QVBoxLayout;
    translationColumn->setSpacing(2);
    translationColumn->addWidget(caption(tr("TRANSLATION")));
    auto *translation = new QLineEdit;
    translation->setObjectName(QStringLiteral("CueTranslation"));
    translation->setPlaceholderText(tr("KJV"));
    translationColumn->addWidget(translation);
    referenceRow->addLayout(translationColumn, 1);
    scriptureLayout->addLayout(referenceRow);
    scriptureLayout->addWidget(caption(tr("VERSES")));
    scriptureLayout->addWidget(
            hint(tr("One verse per line (or blank-line-separated for multiple slides).")));
    QPlainTextEdit *versesEdit = textEdit(120);
    versesEdit->setObjectName(QStringLiteral("CueVerses"));
    scriptureLayout->addWidget(versesEdit);
    // Done by hand, because Text was checked before the handler below was connected, so no toggle
    // has set the panels yet.
    scripturePanel->hide();
    layout->addWidget(scripturePanel);

    // One handler covers both directions: choosing Scripture unchecks Text, which arrives here as
    // off and swaps the panels.
    connect(textMode, &QToolButton::toggled, this, [textPanel, scripturePanel](bool on) {
        textPanel->setVisible(on);
        scripturePanel->setVisible(!on);
    });

    auto *advanceRow = new QHBoxLayout;
    auto *advance = new QCheckBox(tr("Auto-advance after"));
    advance->setObjectName(QStringLiteral("CueAutoAdvance"));
    advance->setFont(uiFont(12));
    auto *advanceSeconds = new QSpinBox;
    advanceSeconds->setObjectName(QStringLiteral("CueAutoAdvanceSeconds"));
    advanceSeconds->setRange(1, 300);
    advanceSeconds->setValue(10);
    advanceSeconds->setSuffix(tr(" s"));
    // Matches the unchecked box beside it; toggled fires only on a change, so the starting state
    // has to be set here. The same holds for the planned length and the switcher input.
    advanceSeconds->setEnabled(false);
    connect(advance, &QCheckBox::toggled, advanceSeconds, &QWidget::setEnabled);
    advanceRow->addWidget(advance);
    advanceRow->addWidget(advanceSeconds);
    advanceRow->addStretch();
    layout->addLayout(advanceRow);

    layout->addWidget(caption(tr("PLANNED LENGTH")));
    auto *plannedRow = new QHBoxLayout;
    auto *timed = new QCheckBox(tr("Time this item in the rundown"));
    timed->setFont(uiFont(12));
    auto *planned = new ClockSpinBox;
    planned->setObjectName(QStringLiteral("CuePlanned"));
    planned->setRange(30, 14400);
    planned->setSingleStep(30);
    planned->setValue(180);
    planned->setEnabled(false);
    connect(timed, &QCheckBox::toggled, planned, &QWidget::setEnabled);
    plannedRow->addWidget(timed);
    plannedRow->addWidget(planned);
    plannedRow->addStretch();
    layout->addLayout(plannedRow);
    layout->addWidget(hint(tr("The run bar shows this item's time against it while on air.")));

    // Both stay null when the switcher is turned off in the settings. Later code tests cut before
    // using either, and the cue then keeps whatever switcher trigger it had.
    QCheckBox *cut = nullptr;
    QSpinBox *cutInput = nullptr;
    if (prefsValue(QStringLiteral("atemEnabled"), false).toBool()) {
        layout->addWidget(caption(tr("VIDEO SWITCHER")));
        auto *cutRow = new QHBoxLayout;
        cut = new QCheckBox(tr("Cut the ATEM to input"));
        cut->setObjectName(QStringLiteral("CueAtemCut"));
        cut->setFont(uiFont(12));
        cutInput = new QSpinBox;
        cutInput->setRange(1, 40);
        cutInput->setValue(1);
        cutInput->setEnabled(false);
        connect(cut, &QCheckBox::toggled, cutInput, &QWidget::setEnabled);
        cutRow->addWidget(cut);
        cutRow->addWidget(cutInput);
        cutRow->addStretch();
        layout->addLayout(cutRow);
        layout->addWidget(
                hint(tr("Fires when this cue goes live — the same moment its audio does.")));
    }

    auto *streamEditor = new StreamTriggerEditor(false);
    layout->addWidget(streamEditor);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    QPushButton *save = primaryButton(editing ? tr("Save Cue") : tr("Add Cue"));
    save->setObjectName(QStringLiteral("Primary"));
    buttons->addWidget(save);
    layout->addLayout(buttons);

    if (editing) {
        title->setText(original.title);
        kind->setCurrentIndex(kindIndex(original.kind));
        // The first slide decides as well as the kind, so a sermon cue that begins with a
        // scripture slide also opens with its reference and verses.
        const bool scriptureForm = original.kind == CueKind::scripture
                                   || (!original.slides.isEmpty()
                                       && original.slides.first().kind == SlideKind::scripture);
        QStringList blocks;
        if (scriptureForm) {
            // The exclusive group unchecks Text in turn, which shows the scripture panel.
            scriptureMode->setChecked(true);
            // The form has a single reference and translation, taken from the first slide; a
            // rebuild gives these to each slide made from typed verses.
            if (!original.slides.isEmpty()) {
                reference->setText(original.slides.first().reference);
                translation->setText(original.slides.first().translation);
            }
            // The reverse of blocksOf: verses are joined by a line break and slides by a blank
            // line, so slides [1, 2] and [3] appear as "1\n2\n\n3".
            for (const Slide &slide : original.slides)
                blocks.append(slide.verses.join(u'\n'));
            versesEdit->setPlainText(blocks.join(QStringLiteral("\n\n")));
        } else {
            for (const Slide &slide : original.slides)
                blocks.append(slide.lines.join(u'\n'));
            slidesEdit->setPlainText(blocks.join(QStringLiteral("\n\n")));
        }
        // Zero stands for "off" in the cue, so the box stays unchecked and the spin box keeps its
        // preset. The planned length below works the same way.
        if (original.autoAdvanceSeconds > 0) {
            advance->setChecked(true);
            advanceSeconds->setValue(original.autoAdvanceSeconds);
        }
        if (original.plannedSeconds > 0) {
            timed->setChecked(true);
            planned->setValue(original.plannedSeconds);
        }
        // An input of 0 means that the trigger makes no cut; it may still carry a macro, which
        // this form does not show.
        if (cut && original.atemTrigger && original.atemTrigger->programInput > 0) {
            cut->setChecked(true);
            cutInput->setValue(original.atemTrigger->programInput);
        }
    }
    // Also runs for a new cue, where it passes on the default cue's trigger.
    streamEditor->setTrigger(original.streamTrigger);

    // The slides are rebuilt from the text only when the operator touched it:
    // a media, scripture or presentation cue whose title alone changed keeps
    // its slides with their notes, layouts and fields.
    auto contentEdited = std::make_shared<bool>(!editing);
    // A new cue starts as edited, since its slides must be built in any case. The shared pointer
    // keeps the flag alive after the constructor has returned, with every handler looking at the
    // same one.
    const auto markEdited = [contentEdited] { *contentEdited = true; };
    // Connected only after the form has been filled: setPlainText emits textChanged too, and would
    // otherwise mark an untouched cue as edited.
    connect(slidesEdit, &QPlainTextEdit::textChanged, this, markEdited);
    connect(versesEdit, &QPlainTextEdit::textChanged, this, markEdited);
    connect(reference, &QLineEdit::textEdited, this, markEdited);
    connect(translation, &QLineEdit::textEdited, this, markEdited);
    // Switching between Text and Scripture counts as an edit, because the slides then have to be
    // built from the other panel.
    connect(textMode, &QToolButton::toggled, this, markEdited);

    // Captures by value, since the constructor's locals are gone by the time of the click; for the
    // widgets that copies just the pointers, and the dialog owns the widgets.
    connect(save, &QPushButton::clicked, this, [=, this] {
        // Starting from the original keeps its id and the fields this form does not offer.
        Cue result = original;
        result.title = title->text().isEmpty() ? tr("Untitled") : title->text();
        // A combo box without a selection reports -1, which becomes 0 and stays inside the table.
        const int index = qBound(0, kind->currentIndex(), kCustomIndex);
        result.kind = kKinds[index].kind;
        // Presentation and lowerThird have no row of their own and open as Custom. If the box
        // still says Custom, the real kind is restored: a lowerThird stays one, but becomes a song
        // once Song is picked.
        if (editing && index == kCustomIndex
            && (original.kind == CueKind::presentation || original.kind == CueKind::lowerThird))
            result.kind = original.kind;

        if (*contentEdited) {
            result.slides.clear();
            if (scriptureMode->isChecked()) {
                // Scripture mode overrides the KIND box.
                result.kind = CueKind::scripture;
                // A blank reference falls back to the title, so a cue titled "John 3:16" needs no
                // second entry.
                const QString ref = reference->text().trimmed().isEmpty()
                                            ? result.title
                                            : reference->text().trimmed();
                const QString code = translation->text().trimmed();
                const auto scriptureSlide = [&](const QStringList &verses) {
                    Slide slide;
                    slide.kind = SlideKind::scripture;
                    slide.reference = ref;
                    slide.translation = code;
                    slide.verses = verses;
                    return slide;
                };
                const QString text = versesEdit->toPlainText();
                // Typed verses take precedence; the lookup runs only when the field holds nothing
                // but white space.
                if (text.trimmed().isEmpty()) {
                    // A reference alone brings its verses, as the Bible workspace sends them.
                    if (const std::optional<Cue> passage = passageFor(ref, code)) {
                        result.slides = passage->slides;
                        // By now result.title may already be "Untitled", so the input field is
                        // tested instead, and the passage's title is used for an empty or blank
                        // one.
                        if (title->text().trimmed().isEmpty())
                            result.title = passage->title;
                    } else {
                        // When the lookup finds nothing, one slide without verses still shows the
                        // reference.
                        result.slides.append(scriptureSlide({}));
                    }
                } else {
                    // Empty lines are dropped here, so a stray break does not become an empty
                    // verse; the text branch keeps them as part of the slide's layout.
                    for (const QStringList &verses : blocksOf(text, true))
                        result.slides.append(scriptureSlide(verses));
                }
            } else {
                const QString text = slidesEdit->toPlainText();
                if (text.trimmed().isEmpty()) {
                    Slide slide;
                    // The title was filled in above, so this line reads at least "Untitled".
                    slide.lines = {result.title};
                    result.slides.append(slide);
                } else {
                    for (const QStringList &lines : blocksOf(text, false)) {
                        Slide slide;
                        slide.lines = lines;
                        result.slides.append(slide);
                    }
                }
            }
        } else if (scriptureMode->isChecked()) {
            // The slides stay as they are, but the kind still has to follow the mode, as in the
            // rebuild above.
            result.kind = CueKind::scripture;
        }

        result.autoAdvanceSeconds = advance->isChecked() ? advanceSeconds->value() : 0;
        result.plannedSeconds = timed->isChecked() ? planned->value() : 0;
        if (cut) {
            // Begins with the original trigger so that its macro slot survives a change of input.
            // Without one, it starts with no input (0) and no macro (-1).
            AtemTrigger trigger = original.atemTrigger.value_or(AtemTrigger{0, -1});
            if (cut->isChecked()) {
                trigger.programInput = cutInput->value();
                result.atemTrigger = trigger;
            } else {
                trigger.programInput = 0;
                // With the cut unchecked, the trigger is kept only for its macro: input 3 with
                // macro slot 2 becomes input 0 with slot 2, while input 3 with slot -1 is removed
                // entirely.
                if (trigger.macroSlot >= 0)
                    result.atemTrigger = trigger;
                else
                    result.atemTrigger.reset();
            }
        }
        result.streamTrigger = streamEditor->trigger();

        // An empty id means a new cue, added at the end; otherwise result carries the id of the
        // cue it replaces. Without an engine the dialog just closes as accepted.
        if (engine) {
            if (editedId.isEmpty())
                engine->runningOrder().append(result);
            else
                engine->replaceCue(result);
        }
        accept();
    });
}

// Returns nothing if no reference can be read from the text. The translation typed in the form
// wins, then that of m_bible when it is set, or else the last one stored in the settings.
std::optional<Cue> AddCueDialog::passageFor(const QString &reference,
                                            const QString &translation) const
{
    const QList<BibleReference> found = parseWrittenReferences(reference);
    if (found.isEmpty())
        return std::nullopt;
    // Built only when m_bible is not set; an optional avoids creating a service that is not
    // needed.
    std::optional<BibleService> own;
    if (!m_bible) {
        own.emplace();
        const QString last = QSettings().value(QStringLiteral("bible/place/translation"))
                                     .toString()
                                     .toLower();
        // With nothing stored, the new service keeps its own default translation.
        if (!last.isEmpty())
            own->setTranslation(last);
    }
    // A local copy, so that the translation chosen for this cue is set on it and not through
    // m_bible.
    BibleService bible = m_bible ? *m_bible : *own;
    // Lowered like the stored code above, so "KJV" is passed on as "kjv".
    if (!translation.isEmpty())
        bible.setTranslation(translation.toLower());
    // If the text holds several references, only the first one is used.
    return passageCue(bible, found.first());
}

} // namespace qiv
