/*
 * Fills a menu with a search field over a list of translations and reports the one chosen. The
 * constructor sorts the entries once, builds the widgets and wraps them in a menu action; after
 * that, each change of the search text rebuilds the rows from the sorted entries. Rows and choices
 * are linked by the id stored as item data: headings and the empty notice carry none, and that is
 * how the choosing code tells them apart. The popup and its widgets belong to the menu, so
 * deleting the menu ends them all.
 */
#include "workspaces/translationlistpopup.h"

#include "ui/fonts.h"
#include "ui/icons.h"

#include <QCollator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace qiv {

namespace {

const QColor kDimWhite(255, 255, 255, 120);

QListWidgetItem *inertItem(QListWidget *list, const QString &text)
{
    // Passing the list as parent appends the row, so the order of calls is the order on screen.
    auto *item = new QListWidgetItem(text, list);
    item->setFlags(Qt::NoItemFlags);
    item->setFont(monoFont(9, 0));
    item->setForeground(kDimWhite);
    return item;
}

} // namespace

TranslationListPopup::TranslationListPopup(QMenu *menu, QList<TranslationInfo> entries,
                                           Texts texts,
                                           std::function<bool(const QString &)> isChecked,
                                           std::function<void(const QString &)> onChosen,
                                           bool closeOnChoose)
    : QObject(menu)
    , m_menu(menu)
    , m_entries(std::move(entries))
    , m_texts(std::move(texts))
    , m_isChecked(std::move(isChecked))
    , m_onChosen(std::move(onChosen))
    , m_closeOnChoose(closeOnChoose)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // fill() walks the entries in this order, so both groups come out sorted by name without
    // sorting again.
    std::sort(m_entries.begin(), m_entries.end(),
              [&collator](const TranslationInfo &a, const TranslationInfo &b) {
                  return collator.compare(a.name, b.name) < 0;
              });

    auto *container = new QWidget;
    container->setFixedWidth(320);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    m_field = new QLineEdit;
    m_field->setPlaceholderText(m_texts.placeholder);
    m_field->setClearButtonEnabled(true);
    m_field->setFont(uiFont(12));
    m_field->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:1px solid "
                                          "%2;border-radius:4px;padding:4px 8px;}")
                                   .arg(QLatin1String("#1a1a1a"), QLatin1String("#2a2a2a")));
    layout->addWidget(m_field);

    m_list = new QListWidget;
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFont(uiFont(12));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setStyleSheet(QStringLiteral(
            "QListWidget{background:transparent;color:white;outline:none;}"
            "QListWidget::item{padding:3px 4px;}"
            "QListWidget::item:hover{background:rgba(255,255,255,0.08);}"
            "QListWidget::item:selected{background:rgba(255,255,255,0.14);color:white;}"));
    layout->addWidget(m_list);

    m_check = iconPixmap(QStringLiteral("checkmark"), QColor(0xc8, 0x10, 0x2e), 12);
    // The blank icon matches the check mark in size and pixel ratio, so names line up whether or
    // not a row is checked.
    m_blank = QPixmap(m_check.size());
    m_blank.setDevicePixelRatio(m_check.devicePixelRatio());
    m_blank.fill(Qt::transparent);

    // Needs the field, the list and both pixmaps to be set by now, and gives the height
    // calculation below its rows.
    fill();
    const int rowHeight = m_list->count() > 0 ? m_list->sizeHintForRow(0) : 0;
    // Fixed from the unfiltered list, so typing doesn't resize the menu. With a 22 pixel row hint,
    // 5 rows give 5 * 22 + 4 = 114, while 20 rows would give 444 and are capped at 360, leaving
    // the rest to scrolling.
    m_list->setFixedHeight(std::min(int(m_list->count()) * std::max(rowHeight, 20) + 4, 360));

    connect(m_field, &QLineEdit::textChanged, this, &TranslationListPopup::fill);
    connect(m_list, &QListWidget::itemClicked, this, &TranslationListPopup::choose);
    connect(m_list, &QListWidget::itemActivated, this, &TranslationListPopup::choose);
    connect(m_field, &QLineEdit::returnPressed, this, &TranslationListPopup::chooseFirst);
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_field->clear();
        // aboutToShow comes before the menu is visible, so the focus waits for the next event loop
        // pass. Using the field as context drops the call if the field is gone by then.
        QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(); });
    });

    auto *action = new QWidgetAction(m_menu);
    // The action takes ownership of the container, and the menu owns the action.
    action->setDefaultWidget(container);
    m_menu->addAction(action);
}

void TranslationListPopup::fill()
{
    m_list->clear();
    // Trimmed, so a search of blanks alone lists everything.
    const QString filter = m_field->text().trimmed();
    bool any = false;
    // Installed entries go first, then online ones.
    for (const bool online : {false, true}) {
        bool headed = false;
        for (const TranslationInfo &entry : std::as_const(m_entries)) {
            if (entry.online != online)
                continue;
            if (!filter.isEmpty() && !entry.name.contains(filter, Qt::CaseInsensitive))
                continue;
            // The heading waits for the group's first match, so a search that hits only online
            // entries shows no installed heading.
            if (!headed) {
                inertItem(m_list, online ? m_texts.onlineHeading : m_texts.installedHeading);
                headed = true;
            }
            auto *item = new QListWidgetItem(m_list);
            item->setIcon(QIcon(m_isChecked && m_isChecked(entry.id) ? m_check : m_blank));
            item->setText(entry.name);
            item->setToolTip(entry.name);
            item->setData(Qt::UserRole, entry.id);
            any = true;
        }
    }
    if (!any)
        inertItem(m_list, m_texts.emptyText);
}

void TranslationListPopup::choose(QListWidgetItem *item)
{
    // Copied out before anything else, because fill() below deletes the item. A null item or a row
    // without an id ends here.
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (id.isEmpty())
        return;
    if (m_onChosen)
        m_onChosen(id);
    if (m_closeOnChoose)
        m_menu->close();
    else
        fill();
}

void TranslationListPopup::chooseFirst()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (!item->data(Qt::UserRole).toString().isEmpty()) {
            choose(item);
            // choose() may have rebuilt the list, so the loop must not go on.
            return;
        }
    }
}

TranslationListPopup *addTranslationListPopup(QMenu *menu, QList<TranslationInfo> entries,
                                              const QString &placeholder,
                                              const QString &installedHeading,
                                              const QString &onlineHeading,
                                              const QString &emptyText,
                                              std::function<bool(const QString &)> isChecked,
                                              std::function<void(const QString &)> onChosen,
                                              bool closeOnChoose)
{
    // The braces fill Texts by position, and all four are strings, so a swapped pair would still
    // compile.
    return new TranslationListPopup(menu, std::move(entries),
                                    {placeholder, installedHeading, onlineHeading, emptyText},
                                    std::move(isChecked), std::move(onChosen), closeOnChoose);
}

void retireMenu(QMenu *menu)
{
    if (!menu)
        return;
    // deleteLater() leaves the menu alive until control returns to the event loop, so a handler
    // still running inside it can finish.
    if (!menu->isVisible())
        menu->deleteLater();
    else
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
}

} // namespace qiv
