#pragma once

#include <QString>

#include <vector>

namespace qiv {

// Puts the texts of one value (a song's ids, title, labels and lines) into one buffer that
// they all share, so that a text costs its characters and no allocation of its own. Each stays
// an ordinary QString, ended by a '\0': a change to one copies it out first, as for any shared
// string, and the buffer lives while any of them does.
class TextPack
{
public:
    // Empty texts are left as they are. The texts must stay where they are until pack().
    void add(QString &text);
    void pack();

private:
    std::vector<QString *> m_texts;
    qsizetype m_chars = 0; // with a '\0' after each text
};

} // namespace qiv
