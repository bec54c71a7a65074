#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace qiv {

// The body of one cue plan section: it holds the section's plan id (empty for the
// unassigned section) and what a cue dropped on it does.
class SectionDropWidget : public QWidget
{
    Q_OBJECT

public:
    // Called with the dropped cue id and the section's plan id.
    using DropFunction = std::function<void(const QString &, const QString &)>;

    explicit SectionDropWidget(const QString &planId, QWidget *parent = nullptr);

    QString planId() const { return m_planId; }
    void setDropFunction(DropFunction drop) { m_drop = std::move(drop); }
    const DropFunction &dropFunction() const { return m_drop; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takesDrop(QDropEvent *event, QString *cueId) const;

    QString m_planId;
    DropFunction m_drop;
};

} // namespace qiv
