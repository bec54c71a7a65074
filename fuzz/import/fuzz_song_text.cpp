// Feeds hostile text to the song text readers: ProRevozoruv 6 XML, ChordPro and
// SongSelect. Each gives a result and never crashes; a successful SongSelect
// parse has sections and ChordPro always gives at least one slide.
// Seeds: fuzz/import/corpus/text.
#include "import/prorevozoruv6importer.h"
#include "import/songselectimport.h"
#include "import/songtext.h"

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeImportText(bytes).text;

    const ProRevozoruv6Result pro6 = ProRevozoruv6Importer::parse(text);
    if (pro6.ok && pro6.slides.isEmpty())
        std::abort();
    looksLikeProRevozoruv6(bytes);

    const ParsedSongText chordPro = parseChordProText(text);
    if (chordPro.slides.isEmpty())
        std::abort();
    songEntryFromSlides(chordPro.title, chordPro.slides);

    SongSelectImport::looksLikeSongSelect(text);
    const SongSelectResult songSelect = SongSelectImport::parse(text);
    if (songSelect.ok == songSelect.entry.sections.isEmpty())
        std::abort();
    return 0;
}
