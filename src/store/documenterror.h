#pragma once

#include <QString>
#include <QtGlobal>

namespace qiv {

// The error record of every document and package operation.
struct DocumentError
{
    enum Kind : qint32 {
        None = 0,
        NotADocument = 1, // not a document of the expected kind
        NewerVersion = 2, // made by a newer version of the program
        FileFailed = 3, // reading or writing the file failed
    };

    qint32 kind = None;
    QString detail; // NotADocument: the file name shown; FileFailed: the low-level message
    qint32 version = 0; // NewerVersion: the document's "version"

    // The user-facing text; empty for None.
    QString message() const;
};

} // namespace qiv
