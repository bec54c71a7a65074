/*
 * Shows the control centre's schedule as rows and offers a line to add an entry. The section keeps
 * no entries of its own: adding, switching and removing are passed to the centre, and its
 * stateChanged signal leads back to rebuildList, which reads the schedule again. That signal may
 * come for reasons that have nothing to do with the schedule, so the rows are replaced only when a
 * text made from the entries differs from the one kept with the list.
 */
#include "stream/panel/streamschedulesection.h"

#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamschedule.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Name of the dynamic property on the list widget that holds the fingerprint of the rows shown.
const char kListKey[] = "qivKey";

// Two schedules match only if their entries have the same JSON in the same order. Compact JSON
// escapes line breaks inside strings, so the newline between parts can't be mistaken for content.
QString fingerprint(const QList<StreamScheduleEntry> &entries)
{
    QStringList parts;
    for (const StreamScheduleEntry &entry : entries)
        parts.append(QString::fromUtf8(QJsonDocument(entry.toJson()).toJson(QJsonDocument::Compact)));
    return parts.join(QLatin1Char('\n'));
}

QColor whiteAt(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

// The combo stores positions in this list and addEntry looks them up in a fresh copy, so the order
// has to be the same at every call.
QList<QList<StreamAction>> scheduleActionChoices()
{
    return {{StreamAction::goLive},
            {StreamAction::goLive, StreamAction::startRecording},
            {StreamAction::endStream},
            {StreamAction::endStream, StreamAction::stopRecording},
            {StreamAction::startRecording},
            {StreamAction::stopRecording}};
}

QString actionListLabel(const QList<StreamAction> &actions)
{
    QStringList names;
    for (StreamAction action : actions)
        names.append(StreamControlCenter::actionLabel(action));
    return names.join(QStringLiteral(" · "));
}

// The centre is used below without a test, so one must exist while the section is built. The later
// handlers do test it, as the weak pointer turns null when the centre is destroyed.
StreamScheduleSection::StreamScheduleSection(QWidget *parent, StreamControlCenter *centre)
    : QWidget(parent)
    , m_centre(centre ? centre : StreamControlCenter::instance())
{
    setObjectName(QStringLiteral("StreamScheduleSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionTitleLabel(tr("SCHEDULE")));
    column->addWidget(sectionTextLabel(tr("When it comes due, a banner counts down 10 seconds with "
                                          "Cancel. Go Live uses the destinations and settings "
                                          "above. QIV must be open."),
                                       10, whiteAt(115), true));

    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("StreamScheduleList"));
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(4);
    column->addWidget(m_list);

    auto *when = new QHBoxLayout;
    when->setSpacing(8);
    m_at = new QDateTimeEdit;
    m_at->setObjectName(QStringLiteral("StreamScheduleAt"));
    m_at->setCalendarPopup(true);
    m_at->setAccessibleName(tr("When"));
    const QLocale locale;
    m_at->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ')
                           + locale.timeFormat(QLocale::ShortFormat));
    m_at->setStyleSheet(QStringLiteral("QDateTimeEdit{background:%1;color:white;border:1px solid "
                                       "%2;border-radius:4px;padding:5px 6px;}")
                                .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
    // Starts from the centre's clock, the same one addEntry compares with, so both agree on what
    // is past.
    m_at->setDateTime(nextTimeOfDay(9, 55, m_centre->now()));
    when->addWidget(m_at, 1);
    m_what = new QComboBox;
    m_what->setObjectName(QStringLiteral("StreamScheduleWhat"));
    styleSectionCombo(m_what);
    m_what->setAccessibleName(tr("What happens"));
    const QList<QList<StreamAction>> choices = scheduleActionChoices();
    // The item's data is its index among the choices, not the actions themselves.
    for (int i = 0; i < choices.size(); ++i)
        m_what->addItem(actionListLabel(choices.at(i)), i);
    when->addWidget(m_what, 1);
    column->addLayout(when);

    auto *add = new QHBoxLayout;
    add->setSpacing(8);
    m_weekly = new QivSwitch(tr("Every week"));
    m_weekly->setObjectName(QStringLiteral("StreamScheduleWeekly"));
    m_weekly->setFont(uiFont(12));
    m_weekly->setStyleSheet(QStringLiteral("QCheckBox{color:white;}"));
    add->addWidget(m_weekly);
    add->addStretch(1);
    QPushButton *addButton = sectionButton(tr("Add to schedule"));
    addButton->setObjectName(QStringLiteral("StreamScheduleAdd"));
    connect(addButton, &QPushButton::clicked, this, &StreamScheduleSection::addEntry);
    add->addWidget(addButton);
    column->addLayout(add);

    connect(m_centre, &StreamControlCenter::stateChanged, this,
            &StreamScheduleSection::rebuildList);
    // Shows the present schedule without waiting for the first signal.
    rebuildList();
}

StreamScheduleSection::~StreamScheduleSection() = default;

void StreamScheduleSection::addEntry()
{
    if (!m_centre)
        return;
    QDateTime at = m_at->dateTime();
    // Cuts seconds and milliseconds, so an entry set for 09:55 is due at 09:55:00 even if the
    // editor's value carries more.
    at.setTime(QTime(at.time().hour(), at.time().minute()));
    const bool weekly = m_weekly->isChecked();
    const QDateTime now = m_centre->now();
    // Moves a time that is past, or exactly now, to the next one still ahead. Say it is Wednesday
    // 10:00 and Monday 08:00 of this week was picked: a weekly entry keeps its weekday and goes to
    // next Monday, while a single one steps day by day and stops at Thursday 08:00, as Wednesday
    // 08:00 is past as well.
    while (at <= now)
        at = at.addDays(weekly ? 7 : 1);
    const QList<QList<StreamAction>> choices = scheduleActionChoices();
    const int index = m_what->currentData().toInt();
    // An index outside the choices gives an empty action list instead of reading beyond the end.
    const QList<StreamAction> actions =
            index >= 0 && index < choices.size() ? choices.at(index) : QList<StreamAction>();
    // No row is added here; rows are made only in rebuildList, once the centre reports a change.
    m_centre->addScheduleEntry(makeScheduleEntry(at, actions, weekly));
}

void StreamScheduleSection::rebuildList()
{
    if (!m_centre)
        return;
    const QList<StreamScheduleEntry> entries = m_centre->schedule();
    const QString key = fingerprint(entries);
    // The count matters at the first call: an empty schedule has an empty fingerprint, the same as
    // a property never set, and without the count the "Nothing scheduled." line would not appear.
    if (m_list->property(kListKey).toString() == key && m_rows->count() > 0)
        return;
    m_list->setProperty(kListKey, key);
    discardLayoutItems(m_rows);
    if (entries.isEmpty()) {
        QLabel *empty = sectionMonoLabel(tr("Nothing scheduled."), 10, whiteAt(102), 0);
        empty->setObjectName(QStringLiteral("StreamScheduleEmpty"));
        m_rows->addWidget(empty);
        return;
    }
    for (const StreamScheduleEntry &entry : entries) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("StreamScheduleRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const QString whenText = entry.whenText();
        auto *enabled = new QivSwitch;
        // Set before the handler is connected, so building a row doesn't send an update back to
        // the centre.
        enabled->setChecked(entry.enabled);
        enabled->setAccessibleName(whenText);
        // Captures a copy of the entry, because the loop's reference does not outlive this call.
        // The whole entry goes back to the centre with just its enabled flag changed.
        connect(enabled, &QCheckBox::toggled, this, [this, entry](bool on) {
            if (!m_centre)
                return;
            StreamScheduleEntry changed = entry;
            changed.enabled = on;
            m_centre->updateScheduleEntry(changed);
        });
        layout->addWidget(enabled);
        auto *when = new QLabel;
        // Set before the text, so that it is shown literally and never examined for markup.
        when->setTextFormat(Qt::PlainText);
        when->setText(entry.repeatsWeekly ? whenText + QStringLiteral(" · ") + tr("every week")
                                          : whenText);
        when->setFont(monoFont(10));
        when->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                    .arg(whiteAt(204).name(QColor::HexArgb)));
        layout->addWidget(when);
        QLabel *what = sectionTextLabel(actionListLabel(entry.actions), 11, whiteAt(153), false);
        what->setTextFormat(Qt::PlainText);
        layout->addWidget(what, 1);
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("StreamScheduleRemove"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(tr("Remove from the schedule"));
        remove->setAccessibleName(tr("Remove from the schedule"));
        remove->setIcon(icon(QStringLiteral("trash"), whiteAt(102), 12));
        remove->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
        // The row is tied to the entry's id and not to its position, so removing one entry can't
        // make another row's button hit the wrong one.
        const QString id = entry.id;
        connect(remove, &QToolButton::clicked, this, [this, id] {
            if (m_centre)
                m_centre->removeScheduleEntry(id);
        });
        layout->addWidget(remove);
        m_rows->addWidget(row);
    }
}

} // namespace qiv
