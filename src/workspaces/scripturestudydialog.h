#pragma once

#include "bible/crossreferences.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QPointer>
#include <QSet>

class QVBoxLayout;

namespace qiv {

class BibleService;
class RevozoruvEngine;

// One verse looked at closely: its text in the current translation, the same
// verse in the other translations, its cross-references (each opened here or
// put on air) and a Display button. Rebuilt whole on every change.
class ScriptureStudyDialog : public QDialog
{
    Q_OBJECT
public:
    // bible must outlive the dialog.
    ScriptureStudyDialog(RevozoruvEngine *engine, BibleService *bible, const VerseLocation &start,
                         QWidget *parent = nullptr);

    const VerseLocation &place() const { return m_place; }
    const QList<VerseLocation> &history() const { return m_history; }
    bool compare() const { return m_compare; }
    const QSet<QString> &requestedChapters() const { return m_requestedChapters; }
    QScrollArea *scrollArea() const { return m_scroll; }

    void buildView();
    void rowText(const QString &id);
    void requestVisibleOnlineRows();
    void displayLive(const VerseLocation &where);
    // Back to the place left last; nothing without history.
    void goBack();
    void setCompare(bool on);
    void openPlace(const VerseLocation &where);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    void addCompareSection(QVBoxLayout *content);
    void addCrossReferences(QVBoxLayout *content);
    QString placeText(const VerseLocation &where) const;

    QPointer<RevozoruvEngine> m_engine;
    BibleService *m_bible = nullptr;
    VerseLocation m_place;
    QList<VerseLocation> m_history;
    bool m_compare = false;
    QVBoxLayout *m_root = nullptr;
    QPointer<QScrollArea> m_scroll;
    QHash<QString, QPointer<QLabel>> m_onlineLabels;
    QSet<QString> m_requestedChapters;
};

} // namespace qiv
