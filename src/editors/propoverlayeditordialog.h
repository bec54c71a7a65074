#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace qiv {

// The editor of the corner logo ("overlay/logo"): every change is written at once and
// announced on the overlay bus, so the outputs follow while the dialog is open.
class PropOverlayEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropOverlayEditorDialog(QWidget *parent);

    // Asks for the picture; the platform's open-file dialog unless a test sets another.
    using ImageChooser = std::function<QString(QWidget *parent)>;
    static void setImageChooser(ImageChooser chooser);

private:
    QSlider *addSliderRow(const QString &label, int minimum, int maximum, int value);
    void refreshPreview();
    void saveLogoSettings();
    void chooseImage();

    QString m_imagePath;
    QCheckBox *m_show = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_fileLabel = nullptr;
    QComboBox *m_corner = nullptr;
    QSlider *m_size = nullptr;
    QSlider *m_opacity = nullptr;
    QSlider *m_margin = nullptr;
};

} // namespace qiv
