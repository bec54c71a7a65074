#include "workspaces/sectiondropwidget.h"

#include <QVBoxLayout>

namespace qiv {

SectionDropWidget::SectionDropWidget(const QString &planId, QWidget *parent)
    : QWidget(parent)
    , m_planId(planId)
{
    setObjectName(QStringLiteral("Sidebar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

} // namespace qiv
