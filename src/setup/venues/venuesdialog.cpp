/*
 * Builds a fixed-size dialog with a venue list on the left and the chosen venue's page on the
 * right, and turns clicks there into changes in the VenueStore. The store holds the data; the
 * dialog keeps just two ids, the selected venue and the one being renamed, and looks the profile
 * up again by id for each action. Actions follow one path: change the store or an id, call
 * rebuildList() if the list's content changed, then refresh() to refill the page. build() runs
 * once and must come before both of these. Reading the running setup and applying a venue go
 * through replaceable hooks.
 */
#include "setup/venues/venuesdialog.h"

#include "audio/audiorouter.h"
#include "engine/screenmodel.h"
#include "help/helpwindow.h"
#include "model/labelcase.h"
#include "scripture/spokenlanguages.h"
#include "setup/venues/stagelayouteditor.h"
#include "setup/venues/venuestore.h"
#include "ui/clearlayout.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/wheelguard.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

// The selected row's tint in build() writes this same colour out in decimal, rgba(200,16,46),
// because 0xC8 is 200, 0x10 is 16 and 0x2E is 46. Change both together.
const QColor kAccent(0xC8, 0x10, 0x2E);

// Alpha runs from 0 to 255, so white(115) is about 45 percent opaque (115 / 255 = 0.45).
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Names both button classes in the selector because Cancel and Stop are QPushButtons while Rename
// and Delete are QToolButtons.
QString secondaryStyle()
{
    return QStringLiteral("QToolButton,QPushButton{background:rgba(255,255,255,0.08);color:white;"
                          "border:1px solid %1;border-radius:5px;padding:3px 8px;}")
            .arg(QStringLiteral("#2a2a2a"));
}

QFont semibold(int pixelSize)
{
    QFont font = uiFont(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

// Spacing for the mono captions: spacing(1.5) stays 1.5 in a left-to-right UI and becomes 0 in a
// right-to-left one. Pass caption spacing through here instead of giving monoLabel a bare number.
qreal spacing(qreal px)
{
    return isRightToLeftUiLanguage() ? 0 : px;
}

QLabel *iconLabel(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(iconPixmap(name, colour, size));
    label->setStyleSheet(QStringLiteral("background:transparent;"));
    return label;
}

// The returned layout has no parent yet; the caller fills it and then hands it to m_detail with
// addLayout(), which takes ownership.
QVBoxLayout *makeVenueSection(const QString &caption)
{
    auto *section = new QVBoxLayout;
    section->setSpacing(4);
    section->addWidget(monoLabel(caption, 9, spacing(1.5), kAccent));
    return section;
}

// One key and value line. The key is upper-cased and held at 80 pixels so that the values of all
// rows start at the same x; the language row in buildDetail() uses the same width to line up with
// them.
QHBoxLayout *makeVenueRow(const QString &key, const QString &value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel *keyLabel = monoLabel(upperCaseLabel(key), 9, spacing(1), white(115));
    keyLabel->setFixedWidth(80);
    // Top alignment keeps the key level with the first line of a value that runs over several
    // lines.
    keyLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(keyLabel, 0, Qt::AlignTop);
    QLabel *valueLabel = uiLabel(value, 12, white(217), true);
    valueLabel->setObjectName(QStringLiteral("VenueValue"));
    row->addWidget(valueLabel, 1);
    return row;
}

QLabel *makeVenueNote(const QString &text)
{
    QLabel *note = uiLabel(text, 11, white(115), true);
    note->setObjectName(QStringLiteral("VenueNote"));
    return note;
}

// Goes through VenuesDialog::tr because a free function has no tr() of its own; the strings so
// stay in the dialog's translation context.
QString onOff(bool on)
{
    return on ? VenuesDialog::tr("On") : VenuesDialog::tr("Off");
}

} // namespace

VenuesDialog::VenuesDialog(QWidget *parent)
    : VenuesDialog(VenueStore::instance(), parent)
{
}

// The hooks are set before build() and refresh(), since refresh() reaches buildDetail(), which
// already calls profileMatchesScreens. The first selection is also settled before rebuildList(),
// which marks the row whose id equals m_selectedId.
VenuesDialog::VenuesDialog(VenueStore &store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
{
    // The wheel scrolls the page; it changes a choice only once that choice is clicked.
    WheelGuard::install(this);
    // The defaults make a new ScreenModel on each call, so they see the screens as they are at
    // that moment rather than when the dialog opened. The hooks are public members, so an opener
    // can replace them after construction. applyProfile gets no default and stays empty until the
    // opener sets it.
    captureSnapshot = [] { return captureVenueSnapshot(ScreenModel(), *AudioRouter::instance()); };
    profileMatchesScreens = [](const VenueProfile &p) { return venueMatchesScreens(p, ScreenModel()); };
    confirmRemoval = [this](const VenueProfile &p) {
        QMessageBox box(QMessageBox::Warning, tr("Delete venue"),
                        tr("Delete the venue “%1”? Its room model and zones are deleted with it.")
                                .arg(p.name),
                        QMessageBox::NoButton, this);
        QPushButton *remove = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(qobject_cast<QPushButton *>(box.buttons().last()));
        box.exec();
        // Just a click on Delete gives true. Escape or closing the box counts as Cancel, the one
        // button with the reject role, and gives false.
        return box.clickedButton() == remove;
    };
    build();
    // The active venue is shown first, otherwise the first one in the store. With no venues the id
    // stays empty, and refresh() then shows the empty page.
    if (!m_store.activeId().isEmpty())
        m_selectedId = m_store.activeId();
    else if (!m_store.profiles().isEmpty())
        m_selectedId = m_store.profiles().first().id;
    rebuildList();
    refresh();
}

// Creates the parts that live as long as the dialog. The header row and the detail column are left
// empty here, because refresh() clears and refills them for each venue.
void VenuesDialog::build()
{
    setWindowTitle(tr("Venues"));
    setFixedSize(720, 660);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    header->addWidget(iconLabel(QStringLiteral("building.columns"), kAccent, 15));
    header->addWidget(monoLabel(tr("VENUES"), 12, spacing(2), Qt::white));
    header->addStretch();
    m_countLabel = monoLabel(QString(), 10, 0, white(115));
    m_countLabel->setObjectName(QStringLiteral("VenueCount"));
    header->addWidget(m_countLabel);
    header->addWidget(makeHelpButton(QStringLiteral("venues"), 16), 0, Qt::AlignVCenter);
    root->addLayout(header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *column = new QWidget;
    column->setFixedWidth(240);
    column->setAttribute(Qt::WA_StyledBackground);
    column->setStyleSheet(QStringLiteral("background:#141414;"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    auto *addRow = new QHBoxLayout;
    addRow->setContentsMargins(8, 6, 8, 6);
    addRow->setSpacing(6);
    m_nameField = new QLineEdit;
    m_nameField->setObjectName(QStringLiteral("VenueNewName"));
    m_nameField->setPlaceholderText(tr("New venue name…"));
    m_nameField->setFont(uiFont(12));
    m_nameField->setStyleSheet(QStringLiteral("QLineEdit{background:#1a1a1a;border:1px solid "
                                              "#2a2a2a;border-radius:4px;color:white;}"));
    addRow->addWidget(m_nameField, 1);
    m_addButton = new QToolButton;
    m_addButton->setObjectName(QStringLiteral("VenueAdd"));
    m_addButton->setIcon(icon(QStringLiteral("plus.circle.fill"), kAccent, 16));
    m_addButton->setAutoRaise(true);
    m_addButton->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setToolTip(tr("Create venue from current screen + output config"));
    // Starts disabled to match the empty field; the textChanged handler below enables it once the
    // trimmed text is not empty, so a name of three spaces leaves it off.
    m_addButton->setEnabled(false);
    addRow->addWidget(m_addButton);
    columnLayout->addLayout(addRow);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("VenueList"));
    m_list->setFrameShape(QFrame::NoFrame);
    // The 1px item margin above and below is the reason rebuildList() adds 2 to each row's height.
    // Change them together.
    m_list->setStyleSheet(QStringLiteral(
            "QListWidget{background:transparent;padding:8px;border:none;}"
            "QListWidget::item{border-radius:4px;margin:1px 0px;}"
            "QListWidget::item:selected{background:rgba(200,16,46,0.12);}"));
    columnLayout->addWidget(m_list, 1);
    body->addWidget(column);
    body->addWidget(hairline(false));

    // The order of the pages matters: refresh() picks them by index, 0 for the "Pick a venue" page
    // and 1 for the scrolling venue page.
    m_pages = new QStackedWidget;
    auto *empty = new QWidget;
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setContentsMargins(24, 24, 24, 24);
    emptyLayout->setSpacing(8);
    emptyLayout->addWidget(iconLabel(QStringLiteral("building.columns"), white(64), 28));
    QLabel *pick = plainLabel(tr("Pick a venue"), semibold(18),
                              QStringLiteral("color:rgba(255,255,255,0.7);background:transparent;"));
    emptyLayout->addWidget(pick);
    emptyLayout->addWidget(uiLabel(tr("Or type a name on the left to capture the current screen "
                                      "+ output configuration as a new venue profile."),
                                   12, white(115), true));
    emptyLayout->addStretch();
    m_pages->addWidget(empty);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(16, 16, 16, 16);
    contentLayout->setSpacing(12);
    // The header row and detail column come before the editor in the same scrolling content. They
    // are rebuilt on each refresh, whereas the single StageLayoutEditor stays and is only given
    // another profile, so its connections are made once here.
    m_headerRow = new QHBoxLayout;
    m_headerRow->setSpacing(8);
    contentLayout->addLayout(m_headerRow);
    m_detail = new QVBoxLayout;
    m_detail->setSpacing(12);
    contentLayout->addLayout(m_detail);
    m_editor = new StageLayoutEditor;
    contentLayout->addWidget(m_editor);
    contentLayout->addStretch();
    connect(m_editor, &StageLayoutEditor::zoneSelected, this, [scroll] {
        // The jump to the bottom waits for the next turn of the event loop, because the scroll
        // bar's maximum is still the old one until the layout has taken in the editor's new
        // height. Passing scroll as the context drops the call if the scroll area is gone by then.
        QTimer::singleShot(0, scroll, [scroll] {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        });
    });
    connect(m_editor, &StageLayoutEditor::updated, this, &VenuesDialog::storeRoomModel);
    scroll->setWidget(content);
    m_pages->addWidget(scroll);
    body->addWidget(m_pages, 1);
    root->addLayout(body, 1);
    root->addWidget(hairline(true));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 8);
    footer->addStretch();
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("VenueClose"));
    close->setCursor(Qt::PointingHandCursor);
    // Push buttons in a QDialog are auto-default, so without this Close could take over Return
    // from the switch button when it has the focus.
    close->setAutoDefault(false);
    footer->addWidget(close);
    m_switchButton = new QPushButton(tr("Switch to this venue"));
    // The style sheet below selects the button by this object name, so renaming it would lose the
    // accent colour.
    m_switchButton->setObjectName(QStringLiteral("Primary"));
    m_switchButton->setIcon(icon(QStringLiteral("arrow.clockwise"), white(230), 12));
    m_switchButton->setCursor(Qt::PointingHandCursor);
    m_switchButton->setStyleSheet(
            QStringLiteral("QPushButton#Primary{background:%1;color:white;border:none;"
                           "border-radius:8px;padding:7px 14px;}")
                    .arg(kAccent.name()));
    m_switchButton->setDefault(true);
    footer->addWidget(m_switchButton);
    root->addLayout(footer);

    connect(m_nameField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_addButton->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_addButton, &QToolButton::clicked, this, &VenuesDialog::createFromField);
    m_nameField->installEventFilter(this);
    connect(m_list, &QListWidget::currentItemChanged, this, &VenuesDialog::selectCurrentItem);
    // Close ends in accept() just as switchToSelected() does, so the dialog's result does not tell
    // an opener whether a venue was switched to; the applyProfile call does.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_switchButton, &QPushButton::clicked, this, &VenuesDialog::switchToSelected);
}

// Return in the two name fields runs their own flow and goes no further: the dialog's
// default button would otherwise switch to the venue and close the dialog as well.
bool VenuesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true swallows the key press. Other keys, and Return in any other watched
            // object, fall through to QDialog.
            if (watched == m_nameField) {
                createFromField();
                return true;
            }
            if (watched == m_renameField) {
                commitRename();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Works in whole seconds and rounds down: 59 gives "just now", 3599 gives 59 min, 7300 gives 2 hr,
// and from 86400 on the local date is shown. A time later than now gives a negative count and so
// also reads "just now".
QString VenuesDialog::relativeTimeText(const QDateTime &then, const QDateTime &now)
{
    const qint64 s = then.secsTo(now);
    if (s <= 59)
        return tr("just now");
    if (s < 3600)
        return tr("%1 min ago").arg(s / 60);
    if (s < 86400)
        return tr("%1 hr ago").arg(s / 3600);
    return QLocale().toString(then.toLocalTime().date(), QLocale::ShortFormat);
}

// Throws away the rows and makes them again from the store, in the store's order. It reads
// m_selectedId but does not change it, and it leaves the right-hand page alone, so callers that
// also changed the selection or the venue call refresh() afterwards.
void VenuesDialog::rebuildList()
{
    // clear() and setCurrentItem() below change the current item. Without the blocker each change
    // would run selectCurrentItem(), which could move the selection and end a rename while the
    // list is half built.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    // Taken once so that the ages in all rows are measured from the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString activeId = m_store.activeId();
    const QString rtlMono = isRightToLeftUiLanguage() ? QStringLiteral("Geist")
                                                      : QStringLiteral("Geist Mono");
    for (const VenueProfile &profile : m_store.profiles()) {
        const bool active = profile.id == activeId;
        auto *item = new QListWidgetItem(m_list);
        // The id is what ties a row to its venue; selectCurrentItem() reads it back from this
        // role.
        item->setData(Qt::UserRole, profile.id);
        // The visible name is in the row widget and the item itself has no text, so a screen
        // reader gets the name from here.
        item->setData(Qt::AccessibleTextRole, profile.name);
        auto *row = new QWidget;
        // The row widget lies on top of its list item. Letting the mouse through means a click
        // reaches the list and selects the item.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->setStyleSheet(QStringLiteral("background:transparent;"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(6, 5, 6, 5);
        rowLayout->setSpacing(6);
        QLabel *mark = iconLabel(QStringLiteral("building.columns"), active ? kAccent : white(140),
                                 12);
        mark->setFixedWidth(16);
        rowLayout->addWidget(mark);
        auto *text = new QVBoxLayout;
        text->setSpacing(1);
        auto *name = new QLabel(profile.name);
        name->setObjectName(QStringLiteral("VenueRowName"));
        QFont nameFont(QStringLiteral("Geist"));
        nameFont.setPixelSize(12);
        name->setFont(nameFont);
        name->setStyleSheet(QStringLiteral("color:rgba(255,255,255,%1);")
                                    .arg(profile.id == m_selectedId ? QStringLiteral("1.0")
                                                                    : QStringLiteral("0.85")));
        text->addWidget(name);
        // Both checks are needed: the date may be absent, and one read from a file may be present
        // but invalid. The row then has the name alone.
        if (profile.lastUsedAt && profile.lastUsedAt->isValid()) {
            auto *when = new QLabel(relativeTimeText(*profile.lastUsedAt, now));
            QFont whenFont(rtlMono);
            whenFont.setPixelSize(9);
            when->setFont(whenFont);
            when->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
            text->addWidget(when);
        }
        rowLayout->addLayout(text, 1);
        if (active) {
            auto *badge = new QLabel(tr("ACTIVE"));
            badge->setObjectName(QStringLiteral("VenueActiveBadge"));
            QFont badgeFont(rtlMono);
            badgeFont.setPixelSize(8);
            badge->setFont(badgeFont);
            badge->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:6px;"
                                                "padding:1px 4px;")
                                         .arg(kAccent.name()));
            rowLayout->addWidget(badge);
        }
        row->setMinimumHeight(row->sizeHint().height());
        // The 2 extra pixels cover the item's 1px margin at the top and bottom, so the row widget
        // is not squeezed.
        item->setSizeHint(row->sizeHint() + QSize(0, 2));
        m_list->setItemWidget(item, row);
        if (profile.id == m_selectedId)
            m_list->setCurrentItem(item);
    }
    m_countLabel->setText(tr("%n profile(s)", nullptr, int(m_store.profiles().size())));
    if (m_store.profiles().isEmpty()) {
        auto *hint = new QListWidgetItem(tr("No venues yet.\nUse the field above to capture\nthe "
                                            "current setup."),
                                         m_list);
        // Without flags the hint can't be selected, and it carries no id, so it can't be taken for
        // a venue.
        hint->setFlags(Qt::NoItemFlags);
        hint->setForeground(white(102));
    }
}

// Refills the right-hand page for m_selectedId. An id the store does not know, including the empty
// one, hides the switch button and shows the empty page. The list is not touched.
void VenuesDialog::refresh()
{
    // m_switchButton is null until build() has nearly finished, so a call before then does
    // nothing.
    if (!m_switchButton)
        return;
    const VenueProfile *profile = m_store.profile(m_selectedId);
    m_switchButton->setVisible(profile != nullptr);
    if (!profile) {
        m_pages->setCurrentIndex(0);
        return;
    }
    // The page is filled from a copy, so it does not depend on the store's own object staying put
    // while the header, details and editor are set up.
    const VenueProfile copy = *profile;
    buildHeader(copy);
    buildDetail(copy);
    m_editor->setProfile(copy);
    m_pages->setCurrentIndex(1);
}

// Fills the header in one of two forms: an edit field with Save and Cancel while m_renamingId
// names this venue, otherwise its name with the action buttons. Switching between them is done by
// changing m_renamingId and calling refresh().
void VenuesDialog::buildHeader(const VenueProfile &profile)
{
    clearLayout(m_headerRow);
    // The old field has just been cleared from the row. Dropping the pointer means eventFilter()
    // and commitRename() can't act on it, and in the plain form it stays null.
    m_renameField = nullptr;
    if (m_renamingId == profile.id) {
        auto *field = new QLineEdit(profile.name);
        field->setObjectName(QStringLiteral("VenueRenameField"));
        field->setFont(semibold(15));
        field->selectAll();
        m_headerRow->addWidget(field, 1);
        auto *save = new QPushButton(tr("Save"));
        save->setObjectName(QStringLiteral("VenueRenameSave"));
        save->setCursor(Qt::PointingHandCursor);
        save->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                           "border-radius:5px;padding:4px 10px;}")
                                    .arg(kAccent.name()));
        auto *cancel = new QPushButton(tr("Cancel"));
        cancel->setObjectName(QStringLiteral("VenueRenameCancel"));
        cancel->setCursor(Qt::PointingHandCursor);
        cancel->setStyleSheet(secondaryStyle());
        m_headerRow->addWidget(save);
        m_headerRow->addWidget(cancel);
        m_renameField = field;
        // Needed for each new field, as the filter belongs to the object and not to the dialog; it
        // lets Return save the name.
        field->installEventFilter(this);
        connect(save, &QPushButton::clicked, this, &VenuesDialog::commitRename);
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_renamingId.clear();
            refresh();
        });
        field->setFocus();
        return;
    }
    QLabel *name = plainLabel(profile.name, semibold(18),
                              QStringLiteral("color:white;background:transparent;"));
    name->setObjectName(QStringLiteral("VenueName"));
    m_headerRow->addWidget(name);
    m_headerRow->addStretch();
    // Offered just for the active venue, since stopUsing() clears the active id whichever venue is
    // selected.
    if (profile.id == m_store.activeId()) {
        auto *stop = new QPushButton(tr("Stop using this venue"));
        stop->setObjectName(QStringLiteral("VenueStopUsing"));
        stop->setIcon(icon(QStringLiteral("pause.fill"), white(220), 12));
        stop->setStyleSheet(secondaryStyle());
        stop->setCursor(Qt::PointingHandCursor);
        stop->setToolTip(tr("Keeps the venue but stops using it: QIV no longer sets it up when it "
                            "opens. Your screens stay as they are; the venue's zones are turned "
                            "off."));
        connect(stop, &QPushButton::clicked, this, &VenuesDialog::stopUsing);
        m_headerRow->addWidget(stop);
    }
    auto *rename = new QToolButton;
    rename->setObjectName(QStringLiteral("VenueRename"));
    rename->setIcon(icon(QStringLiteral("pencil"), white(220), 12));
    rename->setToolTip(tr("Rename"));
    rename->setAccessibleName(tr("Rename"));
    rename->setStyleSheet(secondaryStyle());
    rename->setCursor(Qt::PointingHandCursor);
    // The click comes long after this call has returned, when the profile reference is no longer
    // valid, so the lambda keeps its own copy of the id.
    const QString id = profile.id;
    connect(rename, &QToolButton::clicked, this, [this, id] {
        m_renamingId = id;
        refresh();
    });
    m_headerRow->addWidget(rename);
    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("VenueDelete"));
    remove->setIcon(icon(QStringLiteral("trash"), QColor(255, 120, 120, 230), 12));
    remove->setToolTip(tr("Delete venue"));
    remove->setAccessibleName(tr("Delete venue"));
    remove->setStyleSheet(secondaryStyle());
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QToolButton::clicked, this, &VenuesDialog::deleteSelected);
    m_headerRow->addWidget(remove);
}

// Rebuilds all sections from the given profile. Missing dates leave their row out, while empty
// output assignments get a note in place of rows. Apart from the language menu, the sections just
// display values.
void VenuesDialog::buildDetail(const VenueProfile &profile)
{
    clearLayout(m_detail);
    const QDateTime now = QDateTime::currentDateTimeUtc();

    QVBoxLayout *meta = makeVenueSection(tr("METADATA"));
    if (profile.createdAt.isValid())
        meta->addLayout(makeVenueRow(tr("Created"),
                                     QLocale().toString(profile.createdAt.toLocalTime(),
                                                        QLocale::ShortFormat)));
    if (profile.lastUsedAt && profile.lastUsedAt->isValid())
        meta->addLayout(makeVenueRow(tr("Last used"), relativeTimeText(*profile.lastUsedAt, now)));
    m_detail->addLayout(meta);

    QVBoxLayout *outputs = makeVenueSection(tr("OUTPUTS"));
    for (auto it = profile.outputDisplayMap.begin(); it != profile.outputDisplayMap.end(); ++it)
        outputs->addLayout(makeVenueRow(it.key(), tr("display %1").arg(it.value())));
    if (profile.outputDisplayMap.isEmpty())
        outputs->addWidget(makeVenueNote(tr("No display assignments captured.")));
    if (!profile.disabledOutputIDs.isEmpty()) {
        QStringList ids(profile.disabledOutputIDs.begin(), profile.disabledOutputIDs.end());
        // A QSet has no fixed order, so the ids are sorted to read the same on each refresh.
        std::sort(ids.begin(), ids.end());
        outputs->addLayout(makeVenueRow(tr("Disabled"), ids.join(QStringLiteral(", "))));
    }
    // With an empty hook the note is left out, as if the screens matched.
    if (profileMatchesScreens && !profileMatchesScreens(profile))
        outputs->addWidget(makeVenueNote(
                tr("Made on a Mac: switching to this venue leaves this PC's screens as they are.")));
    m_detail->addLayout(outputs);

    QVBoxLayout *broadcast = makeVenueSection(tr("BROADCAST"));
    broadcast->addLayout(makeVenueRow(
            tr("NDI"), profile.ndiEnabled ? tr("On — %1").arg(profile.ndiName) : tr("Off")));
    m_detail->addLayout(broadcast);

    QVBoxLayout *metal = makeVenueSection(tr("METAL TOGGLES"));
    metal->addLayout(makeVenueRow(tr("Background"), onOff(profile.metalBackgroundEnabled)));
    metal->addLayout(makeVenueRow(tr("Crossfade"), onOff(profile.metalCrossfadeEnabled)));
    metal->addWidget(makeVenueNote(tr("Used only on a Mac; kept with the venue for it.")));
    m_detail->addLayout(metal);

    QVBoxLayout *detection = makeVenueSection(tr("DETECTION"));
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    QLabel *caption = monoLabel(tr("LANGUAGE"), 9, spacing(1), white(115));
    caption->setFixedWidth(80);
    line->addWidget(caption);
    auto *language = new QToolButton;
    language->setObjectName(QStringLiteral("VenueLanguage"));
    language->setFont(uiFont(12));
    language->setPopupMode(QToolButton::InstantPopup);
    language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Reversing the button's direction puts the chevron to the right of the text, where a
    // drop-down arrow is expected.
    language->setLayoutDirection(Qt::RightToLeft);
    language->setIcon(icon(QStringLiteral("chevron.down"), white(128), 9));
    language->setCursor(Qt::PointingHandCursor);
    language->setStyleSheet(QStringLiteral(
            "QToolButton{color:rgba(255,255,255,0.85);background:transparent;border:none;"
            "text-align:left;}QToolButton::menu-indicator{image:none;}"));
    const QString current = profile.transcriptionLanguage;
    // Three cases: an empty code means the venue has no preference, "auto" has its own label, and
    // anything else is looked up as a language code. The menu below writes the same three kinds of
    // value through setLanguage().
    language->setText(current.isEmpty() ? tr("Use global setting")
                      : current == QLatin1String("auto") ? tr("Auto (multilingual)")
                                                         : spokenLanguageName(current));
    // The button is the menu's parent, so the menu goes away with it when the section is rebuilt;
    // setMenu() alone would not take ownership.
    auto *menu = new QMenu(language);
    menu->addAction(tr("Use global setting"), this, [this] { setLanguage(QString()); });
    menu->addAction(tr("Auto (multilingual)"), this,
                    [this] { setLanguage(QStringLiteral("auto")); });
    menu->addSeparator();
    for (const QString &code : spokenLanguageCodes())
        menu->addAction(spokenLanguageName(code), this, [this, code] { setLanguage(code); });
    language->setMenu(menu);
    line->addWidget(language);
    line->addStretch();
    detection->addLayout(line);
    m_detail->addLayout(detection);
}

// Stores the running setup under the typed name and selects the new venue. It does not make it
// active or apply it. Both the plus button and Return in the field lead here, and Return bypasses
// the button's disabled state, so the empty name is checked again.
void VenuesDialog::createFromField()
{
    const QString name = m_nameField->text().trimmed();
    if (name.isEmpty())
        return;
    // The setup is read before the store is changed. Without a hook the venue is filled from a
    // default snapshot.
    const VenueSnapshot snapshot = captureSnapshot ? captureSnapshot() : VenueSnapshot();
    const QString id = m_store.createProfile(name);
    m_store.updateFromSnapshot(id, snapshot);
    m_selectedId = id;
    m_renamingId.clear();
    // Clearing the text also fires textChanged, which disables the plus button again.
    m_nameField->clear();
    rebuildList();
    refresh();
}

// Follows a click or arrow key in the list. No current item, the hint row (which has no id) and
// the venue already shown all change nothing; otherwise an unfinished rename is dropped without
// saving.
void VenuesDialog::selectCurrentItem()
{
    QListWidgetItem *item = m_list->currentItem();
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (id.isEmpty() || id == m_selectedId)
        return;
    m_selectedId = id;
    m_renamingId.clear();
    refresh();
}

// Saves the text of the rename field. An empty or taken name returns early with m_renamingId still
// set, so the field stays open for another try; the other endings clear the id and bring back the
// plain header.
void VenuesDialog::commitRename()
{
    if (!m_renameField)
        return;
    const QString name = m_renameField->text().trimmed();
    if (name.isEmpty())
        return;
    // Uses the id being renamed rather than the selected one. If that venue has left the store in
    // the meantime, the rename just ends.
    const VenueProfile *profile = m_store.profile(m_renamingId);
    if (!profile) {
        m_renamingId.clear();
        refresh();
        return;
    }
    if (name == profile->name) {
        m_renamingId.clear();
        rebuildList();
        refresh();
        return;
    }
    const bool taken = std::any_of(m_store.profiles().begin(), m_store.profiles().end(),
                                   [&](const VenueProfile &other) {
                                       // The venue itself is skipped by id. The comparison is
                                       // exact, so "Hall" and "hall" count as different names.
                                       return other.id != m_renamingId && other.name == name;
                                   });
    if (taken) {
        QMessageBox::warning(this, tr("Rename venue"),
                             tr("There is already a venue called “%1”.").arg(name));
        return;
    }
    m_store.renameProfile(m_renamingId, name);
    m_renamingId.clear();
    rebuildList();
    refresh();
}

// Removes the selected venue once confirmed, then selects the first one left, or none, which
// brings up the empty page. With an empty confirmRemoval hook the venue is removed without a
// question.
void VenuesDialog::deleteSelected()
{
    const VenueProfile *profile = m_store.profile(m_selectedId);
    if (!profile)
        return;
    // The hook gets its own copy because a message box runs an event loop, during which the
    // store's object may change.
    if (confirmRemoval && !confirmRemoval(VenueProfile(*profile)))
        return;
    m_store.removeProfile(m_selectedId);
    m_selectedId = m_store.profiles().isEmpty() ? QString() : m_store.profiles().first().id;
    m_renamingId.clear();
    rebuildList();
    refresh();
}

// An empty active id means no venue is in use. The venue stays in the store and stays selected,
// and applyProfile is not called; rebuilding the list removes the ACTIVE badge.
void VenuesDialog::stopUsing()
{
    m_store.setActiveId(QString());
    rebuildList();
    refresh();
}

// Records the venue as active and used, passes it to the opener's hook and closes the dialog.
// Without a hook the store is still updated and the dialog still closes.
void VenuesDialog::switchToSelected()
{
    if (!m_store.profile(m_selectedId))
        return;
    m_store.setActiveId(m_selectedId);
    m_store.markUsed(m_selectedId);
    // Looked up again after the two store calls, so the hook gets the profile as they left it, and
    // no pointer from before the changes is used.
    const VenueProfile *profile = m_store.profile(m_selectedId);
    if (applyProfile && profile)
        applyProfile(VenueProfile(*profile));
    accept();
}

// Runs on each update from the editor. Just the room model is taken over, so the editor's copy of
// the other fields can't overwrite newer values in the store. There is no refresh() here, as that
// would hand the editor a new profile in the middle of an edit.
void VenuesDialog::storeRoomModel(const VenueProfile &edited)
{
    const VenueProfile *stored = m_store.profile(edited.id);
    if (!stored)
        return;
    VenueProfile copy = *stored;
    copy.roomModel = edited.roomModel;
    m_store.updateProfile(copy);
}

// Takes a language code, "auto", or an empty string to fall back to the global setting. The
// refresh is needed because the button's text is set just in buildDetail(); the list shows no
// language and is left as it is.
void VenuesDialog::setLanguage(const QString &language)
{
    const VenueProfile *profile = m_store.profile(m_selectedId);
    if (!profile)
        return;
    VenueProfile copy = *profile;
    copy.transcriptionLanguage = language;
    m_store.updateProfile(copy);
    refresh();
}

} // namespace qiv
