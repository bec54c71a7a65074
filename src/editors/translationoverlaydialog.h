#pragma once

// Writes the translation band ("overlay/translation"): its text, language,
// position and style; Show stores it, Clear removes it.

#include <QDialog>
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace qiv {

class TranslationOverlayDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TranslationOverlayDialog(QWidget *parent);

private:
    void applyOverlay();
    void clearOverlay();

    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_language = nullptr;
    QButtonGroup *m_position = nullptr;
    QButtonGroup *m_style = nullptr;
    QLabel *m_preview = nullptr;
};

// A "SegPill" row of checkable "SegBtn" buttons in one exclusive group, ids from 0.
QButtonGroup *makeSegmentedControl(QObject *owner, QBoxLayout *layout, const QStringList &labels,
                                   int initial);
// A 9 px mono label in accent red.
QLabel *accentSectionLabel(const QString &text);

} // namespace qiv
