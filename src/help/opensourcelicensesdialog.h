#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qiv {

// The licence notices of the bundled open-source components, with a find bar.
class OpenSourceLicensesDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr char builtInNotices[] = ":/licenses/OpenSourceLicenses.txt";

    explicit OpenSourceLicensesDialog(QWidget *parent,
                                      const QString &noticesPath = QLatin1String(builtInNotices));

    // Searches from the cursor and wraps around once; styles the find field red
    // when nothing matches.
    bool find(const QString &text, bool backward);
    void showFind();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_view = nullptr;
    QWidget *m_findBar = nullptr;
    QLineEdit *m_findField = nullptr;
    QPushButton *m_done = nullptr;
};

} // namespace qiv
