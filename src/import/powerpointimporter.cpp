/*
 * Turns a .pptx package into pages, and pages into a presentation cue. importPptx unpacks the zip
 * into a temporary folder, takes the slide order from the presentation part and its relationships,
 * then reads each slide's text, first media file and notes through slideLines, readRelationships
 * and notesText. Pictures are copied out to the application data folder, because the unpacked
 * files vanish when the import returns. XML errors in a slide or its notes don't stop the import
 * but travel with the page as its refusal text. cueFromPages works on the finished pages alone.
 */
#include "import/powerpointimporter.h"

#include "store/zipextractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace qiv::PowerPointImporter {

namespace {

// Free functions have no tr() of their own, so the translation context is spelled out;
// translations are looked up under exactly this name.
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::PowerPointImporter", text);
}

// An unreadable file and an empty one both give an empty array: importPptx leaves out such a
// slide, and a missing relationships part simply yields no targets.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList trimmedNonEmpty(const QStringList &paragraphs)
{
    QStringList out;
    for (const QString &p : paragraphs) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

} // namespace

// The first 8 characters of a UUID are its leading hex group, so the result holds no hyphen and
// can stand in a folder name or behind the "pptx-" prefix of an id.
QString shortId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// Takes the first run of digits in the base name: "slide12.xml" gives 12 and so sorts after
// "slide2.xml", which a plain text sort would reverse. A name without digits, or with a number too
// big for int, gives 0 and sorts first.
int slideNumber(const QString &fileName)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(QFileInfo(fileName).completeBaseName());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int n = match.captured().toInt(&ok);
    return ok ? n : 0;
}

// Gathers characters only between a:t tags, so the white space between elements stays out. The
// runs of a paragraph are joined: "Amaz" and "ing" in two a:t elements give the one line
// "Amazing". Tags are compared with their prefix as written, and blank lines are dropped at the
// end.
QStringList slideLines(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    QStringList paragraphs;
    QString current;
    bool gathering = false;
    // Inside a:tabLst an a:tab defines a tab stop rather than a typed tab, so it must not add a
    // space to the text.
    bool inTabStops = false;
    // atEnd() also turns true after a parse error, so damaged XML ends the loop and the paragraphs
    // finished before it are still returned.
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.qualifiedName();
        if (reader.isStartElement()) {
            if (name == QLatin1String("a:p"))
                current.clear();
            else if (name == QLatin1String("a:t"))
                gathering = true;
            else if (name == QLatin1String("a:br")) // a line break inside the paragraph
                paragraphs.append(std::exchange(current, QString()));
            else if (name == QLatin1String("a:tabLst"))
                inTabStops = true;
            else if (name == QLatin1String("a:tab") && !inTabStops)
                current += QLatin1Char(' ');
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("a:t"))
                gathering = false;
            else if (name == QLatin1String("a:p"))
                paragraphs.append(current);
            else if (name == QLatin1String("a:tabLst"))
                inTabStops = false;
        } else if (reader.isCharacters() && gathering) {
            current += reader.text();
        }
    }
    if (error)
        *error = reader.hasError() ? reader.errorString() : QString();
    return trimmedNonEmpty(paragraphs);
}

// Keeps the text of shapes whose placeholder type is "body" and drops other shapes of the notes
// page, such as a slide number. Paragraphs are collected per shape and accepted or dropped at its
// end tag. Unlike slideLines, a line break stays inside its paragraph and blank paragraphs between
// text survive.
QString notesText(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    bool insideShape = false;
    bool bodyShape = false;
    bool gathering = false;
    bool inTabStops = false;
    QString current;
    QStringList shapeParagraphs;
    QStringList result;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.qualifiedName();
        if (reader.isStartElement()) {
            if (name == QLatin1String("p:sp")) {
                // Without this reset a later shape would inherit the body mark and the paragraphs
                // of the one before it.
                shapeParagraphs.clear();
                bodyShape = false;
                insideShape = true;
            } else if (insideShape) {
                if (name == QLatin1String("p:ph")
                    && reader.attributes().value(QLatin1String("type")) == QLatin1String("body"))
                    bodyShape = true;
                else if (name == QLatin1String("a:p"))
                    current.clear();
                else if (name == QLatin1String("a:t"))
                    gathering = true;
                else if (name == QLatin1String("a:br"))
                    current += QLatin1Char('\n');
                else if (name == QLatin1String("a:tabLst"))
                    inTabStops = true;
                else if (name == QLatin1String("a:tab") && !inTabStops)
                    current += QLatin1Char(' ');
            }
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("a:t")) {
                gathering = false;
            } else if (name == QLatin1String("a:tabLst")) {
                inTabStops = false;
            } else if (name == QLatin1String("a:p") && insideShape) {
                shapeParagraphs.append(current);
            } else if (name == QLatin1String("p:sp")) {
                if (bodyShape)
                    result += shapeParagraphs;
                insideShape = false;
            }
        } else if (reader.isCharacters() && gathering) {
            current += reader.text();
        }
    }
    if (error)
        *error = reader.hasError() ? reader.errorString() : QString();
    for (QString &p : result)
        p = p.trimmed();
    // Only the blank paragraphs at both ends go: "", "Welcome", "", "Pray", "" becomes "Welcome",
    // an empty line and "Pray".
    while (!result.isEmpty() && result.first().isEmpty())
        result.removeFirst();
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result.join(QLatin1Char('\n'));
}

// With a repeated Id the last target wins, with a repeated Type the first. Entries without a
// Target are skipped, and a parse error just ends the reading with what was found so far.
PptxRelationships readRelationships(const QByteArray &xml)
{
    PptxRelationships rels;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.qualifiedName() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const QString target = a.value(QLatin1String("Target")).toString();
        if (target.isEmpty())
            continue;
        rels.targets.append(target);
        const QString id = a.value(QLatin1String("Id")).toString();
        if (!id.isEmpty())
            rels.targetById.insert(id, target);
        const QString type = a.value(QLatin1String("Type")).toString();
        if (!type.isEmpty() && !rels.targetByType.contains(type))
            rels.targetByType.insert(type, target);
    }
    return rels;
}

// error is written only when the returned list is empty; a damaged slide is reported in its page's
// refusal instead, so a caller has to look at both.
QList<DeckPage> importPptx(const QString &path, QString *error, bool *refused)
{
    QTemporaryDir temp;
    QString reason;
    if (refused)
        *refused = false;
    if (!temp.isValid() || !extractZip(path, temp.path(), &reason, maxUnpackedPptxBytes)) {
        if (error)
            *error = reason.isEmpty() ? tr("Couldn't open the .pptx.") : reason;
        // A failure for which extractZip gave a reason counts as a refusal; one without gets the
        // general message and leaves the flag false.
        if (refused)
            *refused = !reason.isEmpty();
        return {};
    }
    const QDir ppt(temp.path() + QStringLiteral("/ppt"));
    const QDir slidesDir(ppt.filePath(QStringLiteral("slides")));
    QStringList listed = slidesDir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    // This number order is the fallback for slides that the presentation part doesn't place.
    std::stable_sort(listed.begin(), listed.end(), [](const QString &a, const QString &b) {
        return slideNumber(a) < slideNumber(b);
    });
    if (listed.isEmpty()) {
        if (error)
            *error = tr("No slides found in the .pptx.");
        return {};
    }

    const QByteArray presentation = readWhole(ppt.filePath(QStringLiteral("presentation.xml")));
    const PptxRelationships presentationRels = readRelationships(
            readWhole(ppt.filePath(QStringLiteral("_rels/presentation.xml.rels"))));
    QStringList order;
    QXmlStreamReader reader(presentation);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.qualifiedName() != QLatin1String("p:sldId"))
            continue;
        // The slide list names a relationship id, and the relationship names the file: a target of
        // "slides/slide3.xml" is cut to "slide3.xml" to match the listed names. An unknown id
        // gives an empty name, which is never listed.
        const QString rid = reader.attributes().value(QLatin1String("r:id")).toString();
        const QString target = presentationRels.targetById.value(rid);
        const QString name = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
        if (listed.contains(name) && !order.contains(name))
            order.append(name);
    }
    // Slides the presentation part didn't name follow in number order: with slides 1 to 3 on disk
    // and 3, 1 named, the order is 3, 1, 2. If that part can't be read, this loop supplies the
    // whole order.
    for (const QString &name : std::as_const(listed)) {
        if (!order.contains(name))
            order.append(name);
    }

    // Each import gets a folder of its own, so pictures with common names such as "image1.png"
    // don't meet those of another deck.
    const QString mediaFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                + QStringLiteral("/ImportedDecks/") + shortId();
    QDir().mkpath(mediaFolder);

    QList<DeckPage> pages;
    for (const QString &name : std::as_const(order)) {
        const QByteArray xml = readWhole(slidesDir.filePath(name));
        if (xml.isEmpty())
            continue;
        DeckPage page;
        QString slideError;
        page.lines = slideLines(xml, &slideError);
        const PptxRelationships rels = readRelationships(readWhole(
                slidesDir.filePath(QStringLiteral("_rels/") + name + QStringLiteral(".rels"))));
        for (const QString &target : rels.targets) {
            if (!target.toLower().contains(QLatin1String("media/")))
                continue;
            // Targets are relative to the slides folder: "../media/image1.png" becomes
            // "media/image1.png", which is then resolved against the ppt folder.
            QString relative = target;
            relative.remove(QStringLiteral("../"));
            const QString source = QDir::cleanPath(ppt.filePath(relative));
            // Only a file inside the unpacked package is copied.
            if (source.startsWith(ppt.absolutePath() + QLatin1Char('/'))
                && QFileInfo(source).isFile()) {
                const QString destination
                        = mediaFolder + QLatin1Char('/') + QFileInfo(source).fileName();
                // A picture used by several slides is copied once, and the later pages point to
                // the same copy.
                if (!QFileInfo::exists(destination))
                    QFile::copy(source, destination);
                if (QFileInfo::exists(destination))
                    page.image = destination;
            }
            // Only the first media target is considered; if it couldn't be copied, the page stays
            // without a picture.
            break;
        }
        for (auto it = rels.targetByType.cbegin(); it != rels.targetByType.cend(); ++it) {
            // The type is a URI, of which only the ending is compared.
            if (!it.key().endsWith(QLatin1String("/notesSlide")))
                continue;
            // Here "../" is resolved from the slides folder, and the cleaned path must still lie
            // in the temporary folder before it is read.
            const QString notesPath = QDir::cleanPath(slidesDir.filePath(it.value()));
            if (notesPath.startsWith(temp.path() + QLatin1Char('/'))) {
                QString notesError;
                page.notes = notesText(readWhole(notesPath), &notesError);
                // The error in the slide's text takes precedence over one in its notes.
                if (slideError.isEmpty())
                    slideError = notesError;
            }
            break;
        }
        // A damaged slide (an entity that expands without end, XML cut short) keeps what
        // was read of it and its place; the reason goes with it.
        if (!slideError.isEmpty())
            page.refusal = tr("Slide %1: %2").arg(pages.size() + 1).arg(slideError);
        // A slide without text, picture or notes stays as a blank page, so that
        // the pages keep the deck's order and its page pictures.
        pages.append(page);
    }
    if (pages.isEmpty() && error)
        *error = tr("No slides found in the .pptx.");
    return pages;
}

// A page with text becomes a text slide even if it also has a picture, which is then not used.
// Notes are carried over in all three cases, while a page's refusal is not, so a caller that wants
// to show it must read it from the pages.
Cue cueFromPages(const QList<DeckPage> &pages, const QString &title)
{
    Cue cue;
    cue.id = QStringLiteral("pptx-") + shortId();
    cue.title = title;
    cue.kind = CueKind::presentation;
    for (const DeckPage &page : pages) {
        Slide slide;
        if (!page.lines.isEmpty()) {
            slide.kind = SlideKind::text;
            slide.lines = page.lines;
        } else if (!page.image.isEmpty()) {
            slide.kind = SlideKind::image;
            slide.source = page.image;
            slide.fit = ScalingMode::fit;
        } else {
            slide.kind = SlideKind::blank;
        }
        slide.id = QStringLiteral("pptx-") + shortId();
        slide.notes = page.notes;
        cue.slides.append(slide);
    }
    return cue;
}

} // namespace qiv::PowerPointImporter
