// Feeds hostile bytes to the ProRevozoruv 7 readers: the wire decoder, the RTF
// blob search, colours, RTF to lines and whole presentations. A decoded field
// must lie inside its message, and a document either fails with a message or
// gives slides. Seeds: fuzz/import/corpus/wire.
#include "import/prorevozoruvdocument.h"
#include "import/prorevozoruvwire.h"
#include "import/rtftext.h"

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto fields = prorevozoruv::parseMessage(bytes)) {
        qsizetype total = 0;
        for (const prorevozoruv::WireField &field : *fields) {
            if (field.number <= 0)
                std::abort();
            total += field.bytes.size();
        }
        if (total > bytes.size())
            std::abort();
    }
    for (const QByteArray &blob : prorevozoruv::findRtfBlobs(bytes, 24)) {
        if (!blob.startsWith("{\\rtf") || blob.size() > bytes.size())
            std::abort();
    }
    const QString colour = prorevozoruv::colorHex(bytes);
    if (!colour.isEmpty() && colour.size() != 7)
        std::abort();
    for (const QString &line : prorevozoruv::rtfToLines(bytes)) {
        if (line.isEmpty() || line != line.trimmed())
            std::abort();
    }
    const prorevozoruv::DocumentImport document = prorevozoruv::parseDocument(bytes, QString(), 2);
    if (document.ok == document.cue.slides.isEmpty() || document.ok == !document.error.isEmpty())
        std::abort();
    if (document.ok)
        prorevozoruv::libraryEntryFromDocument(document);
    return 0;
}
