#pragma once

#include <QDialog>

namespace qiv {

// How a background picture or video is fitted and treated: fit mode, transform, look and
// colour overlay. The sheet is bound to no background yet; its values drive nothing.
class BackgroundInspectorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BackgroundInspectorDialog(QWidget *parent);
};

} // namespace qiv
