#pragma once

#include "import/setlist.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;

// A push button of the tools dialogs: pointing-hand cursor, never the default, uiFont(11).
QPushButton *smallButton(const QString &text);

// Library songs that fit a brief, grouped by their place in the set, each added to the
// running order with one click.
class SetlistSuggesterDialog : public QDialog
{
    Q_OBJECT

public:
    SetlistSuggesterDialog(RevozoruvEngine *engine, const QString &recentTranscript,
                           const QString &language, QWidget *parent = nullptr);

private:
    void suggest();
    void rebuildSuggestions();
    void addSuggestedSong(int index);

    RevozoruvEngine *m_engine = nullptr;
    QString m_recentTranscript;
    QString m_language;
    QList<setlist::Suggestion> m_suggestions;
    QSet<QString> m_added;
    QPlainTextEdit *m_brief = nullptr;
    QPushButton *m_suggest = nullptr;
    QLabel *m_count = nullptr;
    QVBoxLayout *m_list = nullptr;
};

} // namespace qiv
