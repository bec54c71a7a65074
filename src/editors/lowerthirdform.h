#pragma once

// The form that edits one lower third's working copy, with a looping preview
// above the fields and a thumbnail on every design choice.

#include "engine/lowerthird.h"
#include "model/theme.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace qiv {

class OverlayCompositor;

// The banner drawn over a dark 16:9 ground, entering and leaving in a loop.
class LowerThirdPreview : public QWidget
{
    Q_OBJECT
public:
    explicit LowerThirdPreview(QWidget *parent = nullptr);
    void setLayouts(const QList<ThemeLayout> &layouts);
    void setLowerThird(const LowerThird &lowerThird);
    const LowerThird &lowerThird() const { return m_lowerThird; }
    OverlayCompositor *compositor() const { return m_compositor; }

    QSize sizeHint() const override { return {420, 236}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ThemeLayout> m_layouts;
    LowerThird m_lowerThird;
    OverlayCompositor *m_compositor = nullptr;
};

struct DesignChoice
{
    QString key;
    QString label;
    QString templateID;
};

class LowerThirdForm : public QDialog
{
    Q_OBJECT
public:
    LowerThirdForm(const LowerThird &record, QWidget *parent, const QList<ThemeLayout> &layouts);

    const LowerThird &record() const { return m_record; }
    LowerThirdPreview *preview() const { return m_preview; }
    const QList<DesignChoice> &designChoices() const { return m_choices; }

private:
    void syncFromControls();
    void applyDesignChoice();
    void refreshDesignThumbnails();
    void pickAccentColor();
    void pickTextColor();
    LowerThird previewRecord() const;

    LowerThird m_record;
    QList<ThemeLayout> m_layouts;
    QList<DesignChoice> m_choices;
    bool m_titleSizeSet = false;
    bool m_subtitleSizeSet = false;

    LowerThirdPreview *m_preview = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_subtitle = nullptr;
    QButtonGroup *m_designs = nullptr;
    QCheckBox *m_autoHide = nullptr;
    QSpinBox *m_autoHideSeconds = nullptr;
    QComboBox *m_alignment = nullptr;
    QSlider *m_bottomMargin = nullptr;
    QSlider *m_opacity = nullptr;
    QSlider *m_titleSize = nullptr;
    QSlider *m_subtitleSize = nullptr;
    QToolButton *m_accent = nullptr;
    QToolButton *m_textColor = nullptr;
    QPushButton *m_save = nullptr;
};

// A design's name for display: built-in presets translated, the theme's own as stored.
QString lowerThirdDesignName(const ThemeLayout &layout);
// The size of the first text object of the record's design that contains the
// token (case-sensitive), else the fallback.
int designFontSize(const QList<ThemeLayout> &layouts, const LowerThird &record,
                   const QString &token, int fallback);

} // namespace qiv
