/*
 * Shows short messages stacked over the lower right corner of a parent widget, and offers a
 * LibreOffice download through a dialog or such a message. show builds a row, records it under a
 * new id and asks m_scheduler to call dismiss later; the row's buttons lead to the same dismiss.
 * m_showing holds the order, newest first, and m_entries the data, so an id must enter and leave
 * both together. The widget is hidden while no toast is showing, and reposition fits it to its
 * rows and the parent's size.
 */
#include "ui/toasthost.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

constexpr int maxToasts = 4;

struct KindLook
{
    const char *icon;
    QColor background;
    QColor border;
    double seconds;
};

KindLook look(ToastHost::Kind kind)
{
    switch (kind) {
    case ToastHost::Kind::Success:
        return {"checkmark.circle.fill", QColor(26, 89, 36, 234), QColor(87, 199, 115, 153), 3};
    case ToastHost::Kind::Warning:
        return {"exclamationmark.triangle.fill", QColor(115, 77, 10, 234),
                QColor(242, 166, 46, 153), 5};
    case ToastHost::Kind::Error: {
        QColor background(200, 16, 46);
        background.setAlphaF(0.92f);
        QColor border(200, 16, 46);
        border.setAlphaF(0.6f);
        return {"xmark.octagon.fill", background, border, 6};
    }
    case ToastHost::Kind::Info:
        // Info leaves the switch for the return below, which also serves a value outside the enum.
        break;
    }
    return {"info.circle.fill", QColor(0, 0, 0, 198), QColor(255, 255, 255, 45), 3.5};
}

} // namespace

ToastHost::ToastHost(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToastHost"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (parent)
        parent->installEventFilter(this);
    // The timer has this widget as its context, so it does not fire once the host is destroyed. A
    // replacement scheduler has to ensure that itself, because the callback holds a plain pointer
    // to the host.
    m_scheduler = [this](int msec, std::function<void()> fire) {
        QTimer::singleShot(msec, this, std::move(fire));
    };
    // Without an explicit hide, a child widget appears together with its parent, even with no
    // toast to show.
    hide();
}

void ToastHost::setScheduler(Scheduler scheduler)
{
    m_scheduler = std::move(scheduler);
}

int ToastHost::durationMsec(Kind kind, const std::optional<ToastAction> &action, double seconds)
{
    // A positive time wins over the defaults. Otherwise an action decides before the kind does: a
    // plain Error lasts 6000 ms, one with an ordinary action 15000 ms, and one whose action
    // carries an undo flag 30000 ms.
    if (seconds <= 0) {
        if (action)
            seconds = action->undoesAutoMove || action->undoesAssistantInsert ? 30 : 15;
        else
            seconds = look(kind).seconds;
    }
    return int(seconds * 1000);
}

quint64 ToastHost::show(Kind kind, const QString &message, std::optional<ToastAction> action,
                        double seconds)
{
    // Ids start at 1 and are not reused, so the late timer of a dismissed toast cannot close a
    // newer one.
    const quint64 id = ++m_counter;
    const KindLook kindLook = look(kind);

    auto *row = new QFrame(this);
    row->setObjectName(QStringLiteral("ToastRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMaximumWidth(360);
    // HexArgb keeps the alpha, which a plain colour name would drop: the Info background with
    // alpha 198 becomes #c6000000.
    row->setStyleSheet(
            QStringLiteral("#ToastRow{background:%1;border:1px solid %2;border-radius:6px;}")
                    .arg(kindLook.background.name(QColor::HexArgb),
                         kindLook.border.name(QColor::HexArgb)));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(12, 8, 12, 8);
    rowLayout->setSpacing(10);

    auto *iconLabel = new QLabel(row);
    iconLabel->setPixmap(iconPixmap(QLatin1String(kindLook.icon), Qt::white, 13));
    iconLabel->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    rowLayout->addWidget(iconLabel, 0, Qt::AlignTop);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(6);
    auto *text = new QLabel(message, row);
    text->setObjectName(QStringLiteral("ToastMessage"));
    text->setWordWrap(true);
    text->setFont(uiFont(12));
    text->setStyleSheet(QStringLiteral("color:white;background:transparent;border:none;"));
    textColumn->addWidget(text);
    if (action) {
        auto *button = new QPushButton(action->label, row);
        button->setObjectName(QStringLiteral("ToastAction"));
        button->setCursor(Qt::PointingHandCursor);
        // Without a focus policy, a click here leaves the keyboard focus where the user was
        // working.
        button->setFocusPolicy(Qt::NoFocus);
        QFont font = uiFont(12);
        font.setWeight(QFont::DemiBold);
        button->setFont(font);
        button->setStyleSheet(QStringLiteral(
                "QPushButton{color:white;background:rgba(255,255,255,0.18);border:none;"
                "border-radius:4px;padding:4px 10px;text-align:left;}"));
        textColumn->addWidget(button, 0, Qt::AlignLeft);
        const std::function<void()> run = action->run;
        // The function is captured by value because the click comes after show has returned. An
        // empty one is skipped, and the toast closes in either case.
        connect(button, &QPushButton::clicked, this, [this, id, run] {
            if (run)
                run();
            dismiss(id);
        });
    }
    rowLayout->addLayout(textColumn, 1);

    auto *close = new QToolButton(row);
    close->setObjectName(QStringLiteral("ToastClose"));
    close->setIcon(icon(QStringLiteral("xmark"), QColor(255, 255, 255, 166), 11));
    close->setCursor(Qt::PointingHandCursor);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    close->setToolTip(tr("Dismiss"));
    rowLayout->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QToolButton::clicked, this, [this, id] { dismiss(id); });

    // Index 0 puts the newest row on top, in step with the prepend to m_showing below.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, row);
    row->show();
    Entry entry;
    entry.row = row;
    entry.message = message;
    if (action) {
        entry.undoesAutoMove = action->undoesAutoMove;
        entry.undoesAssistantInsert = action->undoesAssistantInsert;
    }
    m_entries.insert(id, entry);
    m_showing.prepend(id);
    // A fifth toast makes the list one too long, so the oldest, at the end, goes at once. The loop
    // ends because dismiss takes the id out of m_showing.
    while (m_showing.size() > maxToasts)
        dismiss(m_showing.last());

    m_scheduler(durationMsec(kind, action, seconds), [this, id] { dismiss(id); });
    // Qualified because the show declared in this class hides the inherited one.
    QWidget::show();
    reposition();
    return id;
}

void ToastHost::dismiss(quint64 id)
{
    // A toast closed by a button or by overflow still has its timer running; that later call finds
    // no entry and does nothing.
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    if (found->row) {
        layout()->removeWidget(found->row);
        found->row->hide();
        // Deletion is deferred because this can run inside the click signal of a button that
        // belongs to the row.
        found->row->deleteLater();
    }
    m_entries.erase(found);
    m_showing.removeAll(id);
    if (m_showing.isEmpty())
        hide();
    else
        QTimer::singleShot(0, this, [this] { reposition(); });
}

bool ToastHost::isShowing(const QString &message) const
{
    for (const quint64 id : m_showing)
        if (m_entries.value(id).message == message)
            return true;
    return false;
}

bool ToastHost::hasAutoMoveUndoToast() const
{
    for (const quint64 id : m_showing)
        if (m_entries.value(id).undoesAutoMove)
            return true;
    return false;
}

bool ToastHost::hasAssistantUndoToast() const
{
    for (const quint64 id : m_showing)
        if (m_entries.value(id).undoesAssistantInsert)
            return true;
    return false;
}

QStringList ToastHost::messages() const
{
    QStringList list;
    for (const quint64 id : m_showing)
        list << m_entries.value(id).message;
    return list;
}

bool ToastHost::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed; the base class lets the event go on to the parent.
    if (watched == parent() && event->type() == QEvent::Resize)
        reposition();
    return QWidget::eventFilter(watched, event);
}

void ToastHost::reposition()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    // Word-wrapped messages make the height depend on the width.
    layout()->invalidate();
    // The width is fixed first because the height follows from it. In a parent of 1280 by 720, a
    // stack of 300 by 60 lands at x 956, y 628, which leaves 24 on the right and 32 below.
    const int width = qMin(360, layout()->sizeHint().width());
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width)
                                                     : layout()->sizeHint().height();
    setGeometry(host->width() - width - 24, host->height() - height - 32, width, height);
    raise();
}

namespace LibreOfficePrompt {

namespace {
bool offered = false;
const QUrl downloadPage(
        QStringLiteral("https://www.libreoffice.org/download/download-libreoffice/"));
} // namespace

void offer(QWidget *parent, ToastHost *toasts, const QString &message)
{
    // The flag is set before the dialog is queued, so a second call made before it opens already
    // takes the toast path.
    if (!offered) {
        offered = true;
        // The dialog opens from the event loop, after offer has returned. With the parent as
        // context, it is dropped if the parent is destroyed first.
        QTimer::singleShot(0, parent, [parent, message] {
            QMessageBox box(QMessageBox::Information, QString(), message, QMessageBox::NoButton,
                            parent);
            QPushButton *download
                    = box.addButton(ToastHost::tr("Download"), QMessageBox::AcceptRole);
            box.addButton(ToastHost::tr("Not now"), QMessageBox::RejectRole);
            box.setDefaultButton(download);
            box.exec();
            if (box.clickedButton() == download)
                QDesktopServices::openUrl(downloadPage);
        });
        return;
    }
    if (!toasts)
        return;
    ToastAction action;
    action.label = ToastHost::tr("Download");
    action.run = [] { QDesktopServices::openUrl(downloadPage); };
    // Zero seconds with an action that sets no undo flag gives the 15 second default.
    toasts->show(ToastHost::Kind::Warning, message, action, 0);
}

} // namespace LibreOfficePrompt

} // namespace qiv
