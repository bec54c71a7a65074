/*
 * Reads ProRevozoruv 6 XML into labelled text slides. importFile loads and decodes the file and
 * hands the text to parse, which works in two passes: it first collects the base64 text of each
 * slide group while walking the XML, then decodes each text to RTF and makes a slide of its lines.
 * looksLikeProRevozoruv6 is a separate check on raw bytes that parses no XML.
 */
#include "import/prorevozoruv6importer.h"

#include "import/importfile.h"
#include "import/rtftext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <optional>

namespace qiv {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::ProRevozoruv6Importer", text);
}

// The texts are still base64 here; they are decoded after the XML has been read.
struct SlideGroup
{
    QString name;
    QStringList texts;
};

// Base64 may be wrapped over several lines. A value of nothing but white space becomes empty, so
// that appendText drops it.
QString withoutLineBreaks(QString text)
{
    text.remove(u'\n');
    text.remove(u'\r');
    return text.trimmed();
}

} // namespace

// UTF-16 puts a zero byte beside each ASCII letter, so a plain byte search would miss the tag;
// such input is decoded first. The tag is searched without its ">" because attributes may follow.
bool looksLikeProRevozoruv6(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return decodeImportText(bytes).text.contains(QLatin1String("<RVPresentationDocument"));
    return bytes.contains("<RVPresentationDocument");
}

ProRevozoruv6Result ProRevozoruv6Importer::importFile(const QString &path)
{
    QByteArray bytes;
    const ImportFileRead read = readImportFile(path, &bytes);
    if (read != ImportFileRead::Ok) {
        ProRevozoruv6Result result;
        result.error = read == ImportFileRead::TooLarge
                               ? importFileTooLargeMessage(path)
                               : tr("Couldn't read %1 as text.").arg(QFileInfo(path).fileName());
        return result;
    }
    const ImportText text = decodeImportText(bytes);
    ProRevozoruv6Result result = parse(text.text);
    // Set after parse, which starts from a fresh result and knows nothing of the file's encoding.
    result.encoding = text.encoding;
    return result;
}

ProRevozoruv6Result ProRevozoruv6Importer::parse(const QString &xmlText)
{
    ProRevozoruv6Result result;
    if (!xmlText.contains(QLatin1String("<RVPresentationDocument"))) {
        result.error = tr("Not a ProRevozoruv 6 document QIV can read.");
        return result;
    }

    QString title;
    QList<SlideGroup> groups;
    std::optional<SlideGroup> open;
    // Number of elements open at this point. It must match the reader's position, so each call
    // that reads past an end tag by itself is followed by a decrement.
    int depth = 0;
    int textElementDepth = -1; // the RVTextElement being read without RTFData
    // Text found outside a slide group has no group to go to and is dropped.
    const auto appendText = [&open](const QString &value) {
        if (!value.isEmpty() && open)
            open->texts.append(value);
    };

    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // On malformed XML the groups closed so far are still turned into slides.
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = xml.name();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"RVPresentationDocument") {
                const QString ccli = attributes.value(QLatin1String("CCLISongTitle")).toString();
                const QString presentation = attributes.value(QLatin1String("presentationName")).toString();
                // The CCLI song title wins over the presentation name.
                if (!ccli.isEmpty())
                    title = ccli;
                else if (!presentation.isEmpty())
                    title = presentation;
            } else if (name == u"RVSlideGrouping") {
                QString groupName = attributes.value(QLatin1String("name")).toString().trimmed();
                if (groupName.isEmpty())
                    groupName = QStringLiteral("Section");
                open = SlideGroup{groupName, {}};
            } else if (name == u"RVTextElement") {
                if (attributes.hasAttribute(QLatin1String("RTFData"))) {
                    appendText(withoutLineBreaks(attributes.value(QLatin1String("RTFData")).toString()));
                    // Its children are not looked at: read past its end.
                    xml.skipCurrentElement();
                    --depth;
                } else {
                    // Without the attribute, the RTF is looked for in a descendant marked
                    // rvXMLIvarName="RTFData", until this element ends.
                    textElementDepth = depth;
                }
            } else if (textElementDepth >= 0
                       && attributes.value(QLatin1String("rvXMLIvarName")) == u"RTFData") {
                appendText(withoutLineBreaks(
                        xml.readElementText(QXmlStreamReader::IncludeChildElements)));
                --depth; // readElementText consumed the end
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            if (name == u"RVSlideGrouping" && open) {
                groups.append(*open);
                // The depth is lowered only after this test, so an element sees the same number at
                // both tags: stored as 5 at its start, it is 5 again at its end.
                open.reset();
            } else if (name == u"RVTextElement" && depth == textElementDepth) {
                textElementDepth = -1;
            }
            --depth;
        }
    }

    result.ok = true;
    result.title = title.isEmpty() ? QStringLiteral("Imported ProRevozoruv Song") : title;
    for (const SlideGroup &group : std::as_const(groups)) {
        for (const QString &text : group.texts) {
            // A text that decodes to nothing, or to RTF without lines, makes no slide.
            const QByteArray rtf = QByteArray::fromBase64(text.toLatin1());
            const QStringList lines = rtf.isEmpty() ? QStringList() : prorevozoruv::rtfToLines(rtf);
            if (lines.isEmpty())
                continue;
            Slide slide;
            slide.kind = SlideKind::text;
            slide.lines = lines;
            slide.sectionLabel = group.name;
            result.slides.append(slide);
        }
    }
    // A successful result thus has at least one slide, if only this notice.
    if (result.slides.isEmpty())
        result.slides.append(Slide::fromLines(
                {QStringLiteral("[Empty .pro6 — no lyric text extracted]")}, QString()));
    return result;
}

} // namespace qiv
