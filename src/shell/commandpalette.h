#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace qiv {

class RevozoruvEngine;

// The keyboard search over the main window: cues, library entries, workspaces,
// themes, plans, layout presets and the assistant, chosen with the arrow keys
// and Return. Only the rows in view exist as widgets; they are reused as the
// query or the scroll position changes, so a large library stays quick to type in.
class CommandPalette : public QDialog
{
    Q_OBJECT

public:
    struct Item
    {
        QString iconName;
        QString title;
        QString subtitle;
        QString section;
        std::function<void()> action;
    };

    CommandPalette(RevozoruvEngine *engine, std::function<void(int)> onWorkspace,
                   std::function<void(const QString &)> onLayoutPreset, QWidget *parent = nullptr,
                   std::function<void()> onAsk = {});
    ~CommandPalette() override;

    // The entries currently shown, in order, and the highlighted position.
    const QList<Item> &shownItems() const { return m_filtered; }
    int selectedIndex() const { return m_selectedIndex; }

    // The height of one row; the rows area holds this many pixels per entry shown.
    static constexpr int rowHeight = 42;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row;

    void buildItems();
    void refresh();
    void placeRows();
    void keepSelectionInView();

    RevozoruvEngine *m_engine = nullptr;
    std::function<void(int)> m_onWorkspace;
    std::function<void(const QString &)> m_onLayoutPreset;
    std::function<void()> m_onAsk;

    QLineEdit *m_search = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QWidget *m_topPad = nullptr;
    QWidget *m_bottomPad = nullptr;
    QLabel *m_noMatches = nullptr;
    QLabel *m_count = nullptr;
    QList<Row *> m_rows; // the reusable row widgets, in layout order after m_topPad

    QList<Item> m_items;
    struct Haystack { QString title, subtitle, section; }; // lower-cased, per item
    QList<Haystack> m_haystacks;
    QList<Item> m_filtered;
    int m_selectedIndex = 0;
};

} // namespace qiv
