#pragma once

#include "media/stock/stockmediaclient.h"

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace qiv {

class RevozoruvEngine;

// Tools › Stock Media…: searches Pixabay's pictures and videos and adds a hit to the
// media library with one click. Stays open so that several hits can be added in a row.
class PixabayBrowserDialog : public QDialog
{
    Q_OBJECT

public:
    PixabayBrowserDialog(RevozoruvEngine *engine, QWidget *parent);

    // The folder downloads go to: the application data folder and "QIV/stock".
    static QString downloadFolder();
    // The file name a download URL is saved under, always a single name inside the folder:
    // the decoded last path segment with separators and control characters made "_",
    // or "pixabay-<hash>" when that is empty, "." or "..".
    static QString downloadFileName(const QString &url);

private:
    void runSearch(const QString &query);
    void showResults(const QList<StockAsset> &hits);
    void downloadAsset(const StockAsset &hit);

    RevozoruvEngine *m_engine = nullptr;
    StockMediaClient *m_client = nullptr;
    QButtonGroup *m_kind = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_status = nullptr;
    QGridLayout *m_grid = nullptr;
};

} // namespace qiv
