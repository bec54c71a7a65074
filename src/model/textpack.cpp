#include "model/textpack.h"

#include <cstring>

namespace qiv {

void TextPack::add(QString &text)
{
    if (text.isEmpty())
        return;
    m_texts.push_back(&text);
    m_chars += text.size() + 1;
}

void TextPack::pack()
{
    if (m_texts.size() < 2)
        return;
    // The last text's '\0' is the buffer's own.
    QString buffer(m_chars - 1, Qt::Uninitialized);
    char16_t *const start = reinterpret_cast<char16_t *>(buffer.data());
    qsizetype at = 0;
    for (QString *text : m_texts) {
        const qsizetype size = text->size();
        std::memcpy(start + at, text->utf16(), size_t(size) * sizeof(char16_t));
        start[at + size] = u'\0';
        // A second string on the same allocation, as Qt's own strings that keep free space
        // before their text: the allocation's reference count keeps it alive.
        QString::DataPointer slice(buffer.data_ptr());
        slice.ptr = start + at;
        slice.size = size;
        *text = QString(std::move(slice));
        at += size + 1;
    }
    m_texts.clear();
    m_chars = 0;
}

} // namespace qiv
