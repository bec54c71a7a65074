#pragma once

#include <QDialog>

namespace qiv {

// What the two beta features need; both toggles are shown off and cannot be changed.
class ExperimentalFeaturesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExperimentalFeaturesDialog(QWidget *parent);
};

} // namespace qiv
