#pragma once

// Isolated Bible folders for a test: the application data folder points into
// a temporary folder (XDG_DATA_HOME), and the folder "Bible" beside the test
// program is removed again when the fixture goes. Construct one per test
// case, after QCoreApplication and its names are set.

#include <QString>
#include <QTemporaryDir>

namespace qiv::test {

class BibleFolders
{
public:
    BibleFolders();
    ~BibleFolders();
    BibleFolders(const BibleFolders &) = delete;
    BibleFolders &operator=(const BibleFolders &) = delete;

    bool isValid() const { return m_data.isValid(); }
    // The application data folder's "Bibles", first in the search order (made).
    QString dataBibles() const;
    // The folder "Bible" beside the program, second in the search order (not made).
    QString programBible() const;

private:
    QTemporaryDir m_data;
    QString m_dataBibles;
    QByteArray m_oldDataHome;
    bool m_hadDataHome = false;
};

// For a test program's main: a fixed collation locale (LC_ALL=C.UTF-8),
// before QCoreApplication is constructed ...
void prepareBibleTestProcess();
// ... and, after it, the program's organisation and application names and an
// English default QLocale.
void nameBibleTestApplication();

} // namespace qiv::test
