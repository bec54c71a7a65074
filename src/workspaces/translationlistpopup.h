#pragma once

#include "bible/translationinfo.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace qiv {

// A searchable list of translations in a menu, grouped into installed and
// online ones; list items carry the translation id as Qt::UserRole data.
class TranslationListPopup : public QObject
{
    Q_OBJECT
public:
    struct Texts
    {
        QString placeholder;
        QString installedHeading;
        QString onlineHeading;
        QString emptyText;
    };

    TranslationListPopup(QMenu *menu, QList<TranslationInfo> entries, Texts texts,
                         std::function<bool(const QString &)> isChecked,
                         std::function<void(const QString &)> onChosen, bool closeOnChoose);

    void fill();
    void choose(QListWidgetItem *item);
    void chooseFirst();

    QLineEdit *searchField() const { return m_field; }
    QListWidget *list() const { return m_list; }

private:
    QMenu *m_menu;
    QList<TranslationInfo> m_entries;
    Texts m_texts;
    std::function<bool(const QString &)> m_isChecked;
    std::function<void(const QString &)> m_onChosen;
    bool m_closeOnChoose;
    QLineEdit *m_field = nullptr;
    QListWidget *m_list = nullptr;
    QPixmap m_check;
    QPixmap m_blank;
};

// Adds the list to the menu (the popup is a child of the menu).
TranslationListPopup *addTranslationListPopup(QMenu *menu, QList<TranslationInfo> entries,
                                              const QString &placeholder,
                                              const QString &installedHeading,
                                              const QString &onlineHeading,
                                              const QString &emptyText,
                                              std::function<bool(const QString &)> isChecked,
                                              std::function<void(const QString &)> onChosen,
                                              bool closeOnChoose);

// Deletes a menu that is being replaced: at once when hidden, else once it hides.
void retireMenu(QMenu *menu);

} // namespace qiv
