/*
 * Shows the engine's lower thirds as a list with buttons to show, hide, plan, edit and delete, and
 * swaps in a LowerThirdForm as a second page for editing. The list is drawn from a local copy,
 * m_lowerThirds, and from m_onAirId; reloadFromEngine refreshes both and rebuildList then
 * recreates the rows. Row actions call the engine or its model and leave the refresh to the
 * signals connected in the constructor. Without an engine the dialog still opens, with an empty
 * list.
 */
#include "editors/lowerthirdsdialog.h"

#include "editors/lowerthirdform.h"
#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "render/lowerthirdlayout.h"
#include "ui/clearlayout.h"
#include "ui/editorwindows.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

const QColor kAccent(0xC8, 0x10, 0x2E);

QColor whiteAt(double opacity)
{
    // Rounds to the nearest alpha step: 0.5 gives 127.5, which becomes 128.
    return QColor(255, 255, 255, int(std::lround(255 * opacity)));
}

QToolButton *iconButton(const QString &name, const QColor &colour, int size, const QString &tip,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon(name, colour, size));
    button->setIconSize(QSize(size, size));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    return button;
}

} // namespace

// The engine may be null, in which case m_model is null too and no engine signals are connected.
// The engine is not owned here.
LowerThirdsDialog::LowerThirdsDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_model(engine ? &engine->lowerThirdModel() : nullptr)
{
    setWindowTitle(tr("Lower Thirds"));
    setMinimumSize(480, 520);
    resize(520, 560);
    setStyleSheet(u"LowerThirdsDialog{background:#080808;}"_s);

    reloadFromEngine();
    if (m_engine) {
        // The rows are tied to positions in m_lowerThirds, so a reload has to be followed by a
        // rebuild.
        auto reloadAndRebuild = [this] {
            reloadFromEngine();
            rebuildList();
        };
        connect(m_model, &LowerThirdModel::lowerThirdsChanged, this, reloadAndRebuild);
        connect(m_model, &LowerThirdModel::lowerThirdStateChanged, this, reloadAndRebuild);
        // Theme and running order changes affect how rows look (the design name, the plan button)
        // but not the records, so these rebuild without reloading.
        connect(m_engine, &RevozoruvEngine::themeChanged, this, &LowerThirdsDialog::rebuildList);
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
                &LowerThirdsDialog::rebuildList);
    }

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The list is added first and so is page 0, which closeEditor relies on. The editor is added
    // behind it while in use.
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);

    auto *listPage = new QWidget(m_pages);
    auto *listColumn = new QVBoxLayout(listPage);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto *header = new QWidget(listPage);
    header->setObjectName(u"ltHeader"_s);
    header->setStyleSheet(u"QWidget#ltHeader{background:#141414;}"_s);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->addWidget(monoLabel(tr("LOWER THIRDS"), 13, 2, kAccent));
    headerRow->addStretch();
    auto *add = iconButton(u"plus.circle"_s, whiteAt(0.8), 16, tr("New lower third"), header);
    add->setObjectName(u"NewLowerThird"_s);
    auto *close = iconButton(u"xmark"_s, whiteAt(0.6), 14, tr("Close"), header);
    close->setObjectName(u"CloseLowerThirds"_s);
    headerRow->addWidget(add);
    headerRow->addWidget(close);
    listColumn->addWidget(header);
    auto *scroll = new QScrollArea(listPage);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_listContent = new QWidget;
    m_listContent->setObjectName(u"ltList"_s);
    // The scroll area takes ownership of the content widget, which was created without a parent.
    scroll->setWidget(m_listContent);
    listColumn->addWidget(scroll, 1);
    m_pages->addWidget(listPage);

    // -1 lies outside the list, which openEditor takes as a request for a new record.
    connect(add, &QToolButton::clicked, this, [this] { openEditor(-1); });
    connect(close, &QToolButton::clicked, this, &QDialog::accept);

    // Has to wait until m_listContent exists, as the rows are built inside it.
    rebuildList();
}

// Null unless an editor is open.
LowerThirdForm *LowerThirdsDialog::form() const
{
    return m_form;
}

// Takes a fresh copy of the records and of the id now showing. Without a model both become empty.
void LowerThirdsDialog::reloadFromEngine()
{
    m_lowerThirds = m_model ? m_model->lowerThirds() : QList<LowerThird>();
    m_onAirId = m_model ? m_model->showingId() : QString();
}

// Recreates the whole list on each call rather than updating rows in place, so pointers to row
// widgets must not be kept across it.
void LowerThirdsDialog::rebuildList()
{
    // Qt does not install a second layout on a widget that already has one, so the old layout must
    // be deleted before the new one is made.
    if (QLayout *old = m_listContent->layout()) {
        clearLayout(old);
        delete old;
    }
    auto *column = new QVBoxLayout(m_listContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // With no records the page shows a hint and its own create button, and the row code below is
    // skipped.
    if (m_lowerThirds.isEmpty()) {
        auto *empty = new QVBoxLayout;
        empty->setContentsMargins(24, 24, 24, 24);
        empty->setSpacing(8);
        empty->addStretch();
        auto *mark = new QLabel(m_listContent);
        mark->setPixmap(icon(u"note.text"_s, whiteAt(0.2), 36).pixmap(36, 36));
        mark->setAlignment(Qt::AlignCenter);
        empty->addWidget(mark);
        auto *title = new QLabel(tr("No lower thirds yet"), m_listContent);
        title->setObjectName(u"ltEmptyTitle"_s);
        title->setFont(monoFont(12));
        title->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
        title->setAlignment(Qt::AlignCenter);
        empty->addWidget(title);
        auto *hint = new QLabel(tr("Tap + to create one — e.g. speaker name and role."), m_listContent);
        hint->setFont(uiFont(11));
        hint->setStyleSheet(u"color:rgba(255,255,255,0.3);"_s);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignCenter);
        empty->addWidget(hint);
        auto *create = new QPushButton(tr("Create Lower Third"), m_listContent);
        create->setObjectName(u"CreateLowerThird"_s);
        create->setCursor(Qt::PointingHandCursor);
        create->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:6px;"
                              "padding:6px 16px;}"_s.arg(kAccent.name()));
        connect(create, &QPushButton::clicked, this, [this] { openEditor(-1); });
        empty->addWidget(create, 0, Qt::AlignCenter);
        empty->addStretch();
        column->addLayout(empty);
        return;
    }

    // Read again on each rebuild, so the design names follow the active theme.
    const QList<ThemeLayout> layouts
            = m_engine ? m_engine->themeModel().activeTheme().slides : QList<ThemeLayout>();
    for (int index = 0; index < m_lowerThirds.size(); ++index) {
        const LowerThird &lowerThird = m_lowerThirds.at(index);
        auto *row = new QWidget(m_listContent);
        row->setObjectName(u"ltRow"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 6, 12, 6);
        line->setSpacing(8);

        // A stored colour that does not parse shows the default stripe.
        QColor stripeColour = lowerThird.accentHex.isEmpty() ? QColor() : parseHexColor(lowerThird.accentHex);
        if (!stripeColour.isValid())
            stripeColour = kAccent;
        auto *stripe = new QFrame(row);
        stripe->setObjectName(u"ltStripe"_s);
        stripe->setFixedWidth(4);
        stripe->setStyleSheet(u"background:%1;"_s.arg(stripeColour.name()));
        stripe->setProperty("colour", stripeColour.name());
        line->addWidget(stripe);

        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *title = new QLabel(lowerThird.title.isEmpty() ? tr("(untitled)") : lowerThird.title, row);
        title->setObjectName(u"ltRowTitle"_s);
        // Titles are typed by the user. Plain text shows something like "<b>" as written, where a
        // label would otherwise detect it as rich text.
        title->setTextFormat(Qt::PlainText);
        QFont titleFont(u"Geist"_s);
        titleFont.setPixelSize(13);
        titleFont.setWeight(QFont::DemiBold);
        title->setFont(titleFont);
        title->setStyleSheet(u"color:white;"_s);
        texts->addWidget(title);
        if (!lowerThird.subtitle.isEmpty()) {
            QLabel *subtitle = monoLabel(lowerThird.subtitle, 10, 1, whiteAt(0.55), row);
            subtitle->setObjectName(u"ltRowSubtitle"_s);
            subtitle->setTextFormat(Qt::PlainText);
            texts->addWidget(subtitle);
        }
        // Resolved the same way as in the form, so a record with no template id shows the name of
        // the design it falls back to.
        QString design = lowerThirdDesignName(resolveLowerThirdLayout(lowerThird, layouts));
        // Tests whether a time is stored, not whether it is above zero. The fraction is cut as in
        // the form's spin box: 7.9 reads as 7 s.
        if (lowerThird.autoHideSeconds)
            design += u" \u00B7 "_s + tr("hides after %1 s").arg(int(std::trunc(*lowerThird.autoHideSeconds)));
        QLabel *designLine = monoLabel(design, 9, 0.5, whiteAt(0.3), row);
        designLine->setObjectName(u"ltRowDesign"_s);
        designLine->setTextFormat(Qt::PlainText);
        texts->addWidget(designLine);
        line->addLayout(texts, 1);

        const QString id = lowerThird.id;
        // Decides both the icon and whether the button can be pressed: a record already in the
        // plan gets a disabled check mark.
        const bool inPlan = m_engine && m_engine->runningOrder().isLowerThirdInPlan(id);
        QToolButton *plan = inPlan
                ? iconButton(u"checkmark.circle.fill"_s, QColor(34, 197, 94), 14, tr("Already in Cue Plan"), row)
                : iconButton(u"plus.circle"_s, whiteAt(0.5), 14, tr("Add to Cue Plan"), row);
        plan->setObjectName(u"AddLowerThirdToPlan"_s);
        plan->setFixedSize(28, 28);
        plan->setEnabled(!inPlan && m_engine);
        line->addWidget(plan);
        auto *edit = iconButton(u"pencil"_s, whiteAt(0.5), 13, tr("Edit"), row);
        edit->setObjectName(u"EditLowerThird"_s);
        line->addWidget(edit);
        auto *remove = iconButton(u"xmark"_s, whiteAt(0.35), 13, tr("Delete"), row);
        remove->setObjectName(u"DeleteLowerThird"_s);
        line->addWidget(remove);

        // An empty id is ruled out first, because m_onAirId can be empty too and the two would
        // then compare as equal.
        const bool onAir = !id.isEmpty() && id == m_onAirId;
        auto *live = new QPushButton(onAir ? tr("HIDE") : tr("FIRE"), row);
        live->setObjectName(u"LiveLowerThird"_s);
        live->setCursor(Qt::PointingHandCursor);
        live->setFont(layoutDirection() == Qt::RightToLeft ? monoFont(10) : monoFont(10, 1));
        live->setStyleSheet(onAir ? u"color:white;background:%1;border:1px solid %2;border-radius:4px;"
                                     "padding:3px 8px;"_s.arg(u"#2A2A2A"_s, u"#1A1A1A"_s)
                                  : u"color:white;background:%1;border:none;border-radius:4px;"
                                     "padding:3px 8px;"_s.arg(kAccent.name()));
        line->addWidget(live);

        // Each action looks the record up by its row at the time of the click.
        auto idAt = [this, index] {
            // If the list has become shorter than this row's index, the result is an empty id
            // instead of an out-of-range access.
            return index < m_lowerThirds.size() ? m_lowerThirds.at(index).id : QString();
        };
        // Chooses between hide and show from m_onAirId at the time of the click, not from the
        // onAir value captured when the button's label was set.
        connect(live, &QPushButton::clicked, this, [this, idAt] {
            if (!m_model)
                return;
            const QString rowId = idAt();
            if (!rowId.isEmpty() && rowId == m_onAirId)
                m_model->hide();
            else
                m_model->show(rowId);
        });
        // Neither this handler nor the delete one redraws the list; that is left to the signals
        // connected in the constructor.
        connect(plan, &QToolButton::clicked, this, [this, idAt] {
            if (m_engine)
                m_engine->addLowerThirdCue(idAt());
        });
        // Passes the row's position, which openEditor looks up in m_lowerThirds.
        connect(edit, &QToolButton::clicked, this, [this, index] { openEditor(index); });
        connect(remove, &QToolButton::clicked, this, [this, idAt] {
            if (m_engine)
                m_engine->deleteLowerThird(idAt());
        });

        column->addWidget(row);
        auto *separator = new QFrame(m_listContent);
        separator->setFixedHeight(1);
        separator->setStyleSheet(u"background:#2A2A2A;"_s);
        column->addWidget(separator);
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch();
}

// Opens the form on a copy of the record at this index, or on a default one when the index is
// outside the list. There is one editor at a time.
void LowerThirdsDialog::openEditor(int index)
{
    // An editor that is still open is dropped without saving its changes.
    if (m_form) {
        m_form->deleteLater();
        m_form = nullptr;
    }
    LowerThird record;
    if (index >= 0 && index < m_lowerThirds.size())
        record = m_lowerThirds.at(index);
    const QList<ThemeLayout> layouts
            = m_engine ? m_engine->themeModel().activeTheme().slides : QList<ThemeLayout>();
    auto *form = new LowerThirdForm(record, m_pages, layouts);
    // A QDialog is a separate window even when it has a parent. Clearing the window flag lets it
    // sit inside the page stack.
    form->setWindowFlags(Qt::Widget);
    m_form = form;
    // The form's Save and Cancel arrive here as accepted and rejected; the form itself does not
    // touch the engine.
    connect(form, &QDialog::accepted, this, &LowerThirdsDialog::saveForm);
    connect(form, &QDialog::rejected, this, &LowerThirdsDialog::closeEditor);
    m_pages->addWidget(form);
    m_pages->setCurrentWidget(form);
    const QSize wanted = form->sizeHint().expandedTo(form->minimumSizeHint());
    // Grows the dialog where the form needs more room and does not shrink it. The form's scroll
    // area alone asks for a height of 560, the dialog's starting height, so the button row below
    // it calls for more.
    resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
}

// Opens the editor for a record known by its id, searching the local copy. An id that is not in
// the list does nothing, unlike an unknown index in openEditor, which starts a new record.
void LowerThirdsDialog::editLowerThird(const QString &id)
{
    for (int index = 0; index < m_lowerThirds.size(); ++index) {
        if (m_lowerThirds.at(index).id == id) {
            openEditor(index);
            return;
        }
    }
}

// Runs when the form is accepted. The record has to be read before closeEditor clears m_form, and
// the list is refreshed before its page comes back into view.
void LowerThirdsDialog::saveForm()
{
    if (m_form && m_engine)
        m_engine->saveLowerThird(m_form->record());
    reloadFromEngine();
    rebuildList();
    closeEditor();
}

// Returns to the list, whether the form was saved or cancelled. The dialog keeps any size it grew
// to in openEditor.
void LowerThirdsDialog::closeEditor()
{
    m_pages->setCurrentIndex(0);
    // This runs inside a signal sent by the form itself, so deletion is put off until control
    // returns to the event loop. Deleting at once would destroy the sender in the middle of its
    // own call.
    if (m_form)
        m_form->deleteLater();
    m_form = nullptr;
}

LowerThirdsDialog *openLowerThirdsDialog(RevozoruvEngine *engine, QWidget *parent)
{
    // Kept between calls so that an earlier dialog can be found again. QPointer turns null when
    // the dialog is destroyed, so the slot does not dangle. Use it for this dialog type alone, as
    // the static_cast below does not check the type.
    static QPointer<QDialog> slot;
    return static_cast<LowerThirdsDialog *>(
            editorwindows::open<LowerThirdsDialog>(slot, u"lowerThirds"_s, engine, parent));
}

} // namespace qiv
