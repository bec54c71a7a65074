/*
 * Imports ProRevozoruv 7 documents, which are nested wire-format messages read field by field
 * through forEachField. readDocument loads the file; parseDocument collects cue groups and cue
 * texts, places the cues in group order as sections, and lets slidesFromSections pack these into
 * the slides of a song cue. libraryEntryFromDocument turns such a result back into song sections,
 * and findDocuments lists candidate files in a folder. Many byte arrays here are views made with
 * fromRawData, so the document's bytes must outlive the walk over them.
 */
#include "import/prorevozoruvdocument.h"

#include "import/importfile.h"
#include "import/prorevozoruvwire.h"
#include "import/rtftext.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace qiv::prorevozoruv {
namespace {

constexpr int rtfDepthLimit = 24;

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::prorevozoruv", text);
}

QString notADocumentMessage()
{
    return tr("Not a ProRevozoruv 7 document QIV can read.");
}

// Decides whether a line counts as lyrics: "- - -" or an empty line does not, "2x" does.
bool hasLetterOrDigit(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

// The text of field 1 of a nested identifier message.
QString identifierText(QByteArrayView message)
{
    // The message is wrapped without a copy, which is enough because the result is a string of its
    // own.
    return stringField(QByteArray::fromRawData(message.data(), message.size()), 1);
}

Slide slideFromSection(const SectionText &section)
{
    Slide slide = Slide::fromLines(section.lines, section.label);
    slide.labelColor = section.color;
    return slide;
}

} // namespace

// Accepts a document that has a field 13, which parseDocument reads as a cue, or whose field 2
// holds an identifier of 36 characters, the length of a UUID with its hyphens. The walk stops at
// the first such mark, and must itself succeed.
bool isPresentation(const QByteArray &bytes)
{
    bool found = false;
    const bool ok = forEachField(bytes, [&found](const WireFieldView &field) {
        if (field.number == 13
            || (field.number == 2 && field.kind == WireKind::Bytes
                && identifierText(field.bytes).size() == 36))
            found = true;
        return !found;
    });
    return ok && found;
}

// Empty when the cue has no field 1; parseDocument leaves out such a cue, as no group could refer
// to it.
QString cueUuid(const QByteArray &cue)
{
    QString id;
    forEachField(cue, [&id](const WireFieldView &field) {
        if (field.number != 1 || field.kind != WireKind::Bytes)
            return true;
        id = identifierText(field.bytes);
        return false; // the first field 1 is the one used
    });
    return id;
}

// Field 1 is a nested message with the group's name (2) and colour (3); each field 2 is the
// identifier of one cue. Identifiers keep their order and their repeats, since a group may place
// the same cue more than once.
CueGroup parseCueGroup(const QByteArray &group)
{
    CueGroup result;
    forEachField(group, [&result](const WireFieldView &field) {
        if (field.kind != WireKind::Bytes)
            return true;
        const QByteArray bytes = QByteArray::fromRawData(field.bytes.data(), field.bytes.size());
        if (field.number == 1) {
            forEachField(bytes, [&result](const WireFieldView &inner) {
                if (inner.kind != WireKind::Bytes)
                    return true;
                if (inner.number == 2)
                    result.name = QString::fromUtf8(inner.bytes);
                else if (inner.number == 3)
                    result.color = colorHex(QByteArray::fromRawData(inner.bytes.data(),
                                                                    inner.bytes.size()));
                return true;
            });
        } else if (field.number == 2) {
            const QString id = stringField(bytes, 1);
            if (!id.isEmpty())
                result.cueIds.append(id);
        }
        return true;
    });
    return result;
}

// Adds nothing when no line has a letter or digit, so cues without lyrics never become empty
// slides.
void addCueSection(QList<SectionText> &sections, const QString &label, const QString &color,
                   const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (hasLetterOrDigit(line))
            kept.append(line);
    }
    if (kept.isEmpty())
        return;
    sections.append(SectionText{label, color, kept});
}

// Joins neighbouring sections of the same label while they fit on one slide. With a limit of 4,
// "Verse" sections of 2, 2 and 1 lines give slides of 4 and 1: 2 + 2 fits, 4 + 1 does not. A
// single section longer than the limit is not split, and a joined slide keeps the colour of its
// first section.
QList<Slide> slidesFromSections(const QList<SectionText> &sections, int maxLinesPerSlide)
{
    QList<Slide> slides;
    std::optional<SectionText> pending;
    for (const SectionText &section : sections) {
        if (pending && pending->label == section.label
            && pending->lines.size() + section.lines.size() <= maxLinesPerSlide) {
            pending->lines += section.lines;
            continue;
        }
        if (pending)
            slides.append(slideFromSection(*pending));
        pending = section;
    }
    if (pending)
        slides.append(slideFromSection(*pending));
    return slides;
}

// Groups refer to cues by id, and either may come first in the bytes, so both are collected in one
// walk and matched afterwards. The order of cues in the result comes from the groups, not from the
// order in which the cues are stored.
DocumentImport parseDocument(const QByteArray &bytes, const QString &title, int maxLinesPerSlide)
{
    DocumentImport result;
    if (!isPresentation(bytes)) {
        result.error = notADocumentMessage();
        return result;
    }

    QString documentName;
    QList<CueGroup> groups;
    QHash<QString, QStringList> cueLines;
    QStringList cueOrder;
    forEachField(bytes, [&](const WireFieldView &field) {
        if (field.kind != WireKind::Bytes)
            return true;
        const QByteArray content = QByteArray::fromRawData(field.bytes.data(), field.bytes.size());
        if (field.number == 3 && !content.isEmpty()) {
            documentName = QString::fromUtf8(content);
        } else if (field.number == 12) {
            groups.append(parseCueGroup(content));
        } else if (field.number == 13) {
            const QString id = cueUuid(content);
            if (id.isEmpty())
                return true;
            QStringList lines;
            for (const QByteArray &blob : findRtfBlobs(content, rtfDepthLimit))
                lines += rtfToLines(blob);
            cueLines.insert(id, lines);
            cueOrder.append(id);
        }
        return true;
    });

    // The kept lines of each cue, worked out once however often groups place it.
    QHash<QString, QList<SectionText>> sectionsOfCue;
    // The list holds one section, or none if the cue has no lyrics; label and colour stay empty
    // because they belong to the group that places it. The returned reference points into the hash
    // and is good only until the next call, which may insert.
    const auto sectionOf = [&](const QString &id) -> const QList<SectionText> & {
        auto it = sectionsOfCue.find(id);
        if (it == sectionsOfCue.end()) {
            QList<SectionText> one;
            addCueSection(one, QString(), QString(), cueLines.value(id));
            it = sectionsOfCue.insert(id, one);
        }
        return *it;
    };

    // A cue's own lines cost their bytes, but placing it again costs only a
    // reference: repeated placements share a budget in proportion to the
    // document, so a few bytes of references cannot multiply a long cue into
    // gigabytes of song text.
    qsizetype repeatBudget = bytes.size() / 8 + 1024;
    QList<SectionText> sections;
    QSet<QString> placed;
    for (const CueGroup &group : std::as_const(groups)) {
        const QString label = group.name.trimmed();
        for (const QString &id : group.cueIds) {
            // A group may name a cue that the document doesn't contain, or one without usable id;
            // it is passed over.
            if (!cueLines.contains(id))
                continue;
            const bool again = placed.contains(id);
            placed.insert(id);
            for (const SectionText &section : sectionOf(id)) {
                if (again) {
                    // The first placement is free and each further one costs its line count. A
                    // document of 80000 bytes allows 80000 / 8 + 1024 = 11024 repeated lines, and
                    // a 4-line chorus placed three times uses 8 of them. A placement that no
                    // longer fits is skipped, while shorter ones after it may still fit.
                    if (section.lines.size() > repeatBudget)
                        continue;
                    repeatBudget -= section.lines.size();
                }
                sections.append(SectionText{label, group.color, section.lines});
            }
        }
    }
    // Cues that no group placed come last, in stored order and without a label, so their text
    // isn't lost.
    for (const QString &id : std::as_const(cueOrder)) {
        if (!placed.contains(id))
            sections += sectionOf(id);
    }

    const QList<Slide> slides = slidesFromSections(sections, maxLinesPerSlide);
    if (slides.isEmpty()) {
        result.error = tr("No lyric text found — every slide in this document is empty (a "
                          "media-only or blank-template presentation).");
        return result;
    }

    // The caller's title comes first, then the name stored in the document (field 3), then a
    // general one.
    QString chosen = title.trimmed();
    if (chosen.isEmpty())
        chosen = documentName;
    if (chosen.isEmpty())
        chosen = tr("Imported ProRevozoruv Song");
    result.title = chosen;
    result.cue.title = chosen;
    result.cue.kind = CueKind::song;
    result.cue.slides = slides;
    result.ok = true;
    return result;
}

DocumentImport readDocument(const QString &path, int maxLinesPerSlide)
{
    QByteArray bytes;
    switch (readImportFile(path, &bytes)) {
    case ImportFileRead::Ok:
        break;
    case ImportFileRead::TooLarge: {
        DocumentImport result;
        result.error = importFileTooLargeMessage(path);
        return result;
    }
    case ImportFileRead::Unreadable: {
        DocumentImport result;
        result.error = tr("Couldn't read %1.").arg(QFileInfo(path).fileName());
        return result;
    }
    }
    // The file name without its last suffix serves as title, so a name stored in the document is
    // used only if this one is blank.
    return parseDocument(bytes, QFileInfo(path).completeBaseName(), maxLinesPerSlide);
}

// Undoes the split into slides: neighbours with the same label become one section again, so
// "Verse" slides of 4 and 1 lines give a section of 5. Verse, Chorus, Verse stays three sections,
// as only the last one is compared.
LibraryEntry libraryEntryFromDocument(const DocumentImport &import)
{
    LibraryEntry entry;
    entry.title = import.title;
    for (const Slide &slide : import.cue.slides) {
        if (slide.lines.isEmpty())
            continue;
        if (!entry.sections.isEmpty() && entry.sections.last().label == slide.sectionLabel) {
            entry.sections.last().lines += slide.lines;
            continue;
        }
        SongSection section;
        section.label = slide.sectionLabel;
        section.lines = slide.lines;
        entry.sections.append(section);
    }
    return entry;
}

// Looks at the file's own name only; an underscore in front of a folder name hides nothing.
bool isHiddenName(const QString &path)
{
    return QFileInfo(path).completeBaseName().startsWith(QLatin1Char('_'));
}

QStringList findDocuments(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.pro"), QStringLiteral("*.pro7")},
                    QDir::Files | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isHiddenName(path))
            found.append(path);
    }
    // The directory iterator promises no order, so the paths are sorted, with upper and lower case
    // treated alike.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return found;
}

} // namespace qiv::prorevozoruv
