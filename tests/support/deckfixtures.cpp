#include "support/deckfixtures.h"

#include "store/zipwriter.h"
#include "support/zipfixture.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace qiv::test::decks {

namespace {

bool writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString paragraphsXml(const QStringList &paragraphs)
{
    QString xml;
    for (const QString &p : paragraphs)
        xml += QStringLiteral("<a:p><a:r><a:t>%1</a:t></a:r></a:p>").arg(escaped(p));
    return xml;
}

} // namespace

QByteArray pdfOfObjects(const QList<QByteArray> &objects)
{
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray selfListingPdf()
{
    return pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"});
}

bool makePdf(const QString &path, const QList<QSizeF> &pagesInPoints)
{
    if (pagesInPoints.isEmpty())
        return false;
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(pagesInPoints.first(), QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pagesInPoints.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pagesInPoints.at(i), QPageSize::Point));
            writer.newPage();
        }
        const QSizeF size = pagesInPoints.at(i);
        painter.fillRect(QRectF(QPointF(0, 0), size), QColor(30, 60, 120));
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, QString::number(i + 1));
    }
    return painter.end();
}

bool makePptx(const QString &path, const QList<PptxSlide> &slides, const QList<int> &order)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString root = dir.path();
    bool ok = writeText(root + QStringLiteral("/[Content_Types].xml"),
                        QStringLiteral("<?xml version=\"1.0\"?><Types/>"));
    if (!order.isEmpty()) {
        QString ids;
        QString rels;
        for (int n : order) {
            ids += QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>").arg(255 + n).arg(n);
            rels += QStringLiteral(
                            "<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats."
                            "org/officeDocument/2006/relationships/slide\" "
                            "Target=\"slides/slide%1.xml\"/>")
                            .arg(n);
        }
        ok = ok
             && writeText(root + QStringLiteral("/ppt/presentation.xml"),
                          QStringLiteral("<?xml version=\"1.0\"?><p:presentation xmlns:p=\"p\" "
                                         "xmlns:r=\"r\"><p:sldIdLst>%1</p:sldIdLst>"
                                         "</p:presentation>")
                                  .arg(ids))
             && writeText(root + QStringLiteral("/ppt/_rels/presentation.xml.rels"),
                          QStringLiteral("<?xml version=\"1.0\"?><Relationships>%1"
                                         "</Relationships>")
                                  .arg(rels));
    }
    for (int i = 0; i < slides.size(); ++i) {
        const PptxSlide &slide = slides.at(i);
        const int n = i + 1;
        ok = ok
             && writeText(
                     root + QStringLiteral("/ppt/slides/slide%1.xml").arg(n),
                     QStringLiteral("<?xml version=\"1.0\"?><p:sld xmlns:p=\"p\" xmlns:a=\"a\">"
                                    "<p:cSld><p:spTree><p:sp><p:txBody>%1</p:txBody>"
                                    "</p:sp></p:spTree></p:cSld></p:sld>")
                             .arg(slide.paragraphsXml.isEmpty() ? paragraphsXml(slide.paragraphs)
                                                                : slide.paragraphsXml));
        QString rels;
        if (slide.withPicture) {
            rels += QStringLiteral(
                            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/"
                            "officeDocument/2006/relationships/image\" "
                            "Target=\"../media/image%1.png\"/>")
                            .arg(n);
            QImage picture(16, 9, QImage::Format_RGB32);
            picture.fill(QColor(200, 40, 40));
            QDir().mkpath(root + QStringLiteral("/ppt/media"));
            ok = ok && picture.save(root + QStringLiteral("/ppt/media/image%1.png").arg(n));
        }
        if (!slide.notes.isEmpty()) {
            rels += QStringLiteral(
                            "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                            "officeDocument/2006/relationships/notesSlide\" "
                            "Target=\"../notesSlides/notesSlide%1.xml\"/>")
                            .arg(n);
            ok = ok
                 && writeText(root + QStringLiteral("/ppt/notesSlides/notesSlide%1.xml").arg(n),
                              QStringLiteral("<?xml version=\"1.0\"?><p:notes xmlns:p=\"p\" "
                                             "xmlns:a=\"a\"><p:cSld><p:spTree><p:sp><p:nvSpPr>"
                                             "<p:nvPr><p:ph type=\"sldImg\"/></p:nvPr></p:nvSpPr>"
                                             "<p:txBody><a:p><a:r><a:t>image</a:t></a:r></a:p>"
                                             "</p:txBody></p:sp><p:sp><p:nvSpPr><p:nvPr>"
                                             "<p:ph type=\"body\"/></p:nvPr></p:nvSpPr><p:txBody>"
                                             "%1</p:txBody></p:sp></p:spTree></p:cSld></p:notes>")
                                      .arg(paragraphsXml(slide.notes.split(QLatin1Char('\n')))));
        }
        ok = ok
             && writeText(root + QStringLiteral("/ppt/slides/_rels/slide%1.xml.rels").arg(n),
                          QStringLiteral("<?xml version=\"1.0\"?><Relationships>%1"
                                         "</Relationships>")
                                  .arg(rels));
    }
    return ok && writeZip(root, path);
}

bool makeOfficePptx(const QString &path, const QList<PptxSlide> &slides)
{
    QList<zip::Entry> entries;
    const auto add = [&entries](const QString &name, const QString &xml) {
        zip::Entry entry;
        entry.name = name;
        entry.data = xml.toUtf8();
        entries.append(entry);
    };
    const QString relationships
            = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    const QString namespaces
            = QStringLiteral(
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                      "xmlns:r=\"%1\" "
                      "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"")
                      .arg(relationships);
    const QString shapeTree = QStringLiteral(
            "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
            "<p:grpSpPr/>");
    const QString header
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    QString overrides;
    QString ids;
    QString presentationRels;
    for (int n = 1; n <= slides.size(); ++n) {
        const PptxSlide &slide = slides.at(n - 1);
        overrides += QStringLiteral("<Override PartName=\"/ppt/slides/slide%1.xml\" ContentType=\""
                                    "application/vnd.openxmlformats-officedocument.presentationml."
                                    "slide+xml\"/>")
                             .arg(n);
        ids += QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>").arg(255 + n).arg(n);
        presentationRels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2/slide\" "
                                           "Target=\"slides/slide%1.xml\"/>")
                                    .arg(n)
                                    .arg(relationships);
        const QString paragraphs = slide.paragraphsXml.isEmpty() ? paragraphsXml(slide.paragraphs)
                                                                 : slide.paragraphsXml;
        QString body;
        if (!paragraphs.isEmpty())
            body = QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Text\"/><p:cNvSpPr/>"
                                  "<p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"838200\" "
                                  "y=\"365125\"/><a:ext cx=\"10515600\" cy=\"4351338\"/></a:xfrm>"
                                  "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr>"
                                  "<p:txBody><a:bodyPr/>%1</p:txBody></p:sp>")
                           .arg(paragraphs);
        add(QStringLiteral("ppt/slides/slide%1.xml").arg(n),
            QStringLiteral("%1<p:sld %2><p:cSld><p:spTree>%3%4</p:spTree></p:cSld>"
                           "</p:sld>")
                    .arg(header, namespaces, shapeTree, body));
        QString rels;
        if (!slide.notes.isEmpty()) {
            overrides += QStringLiteral("<Override PartName=\"/ppt/notesSlides/notesSlide%1.xml\" "
                                        "ContentType=\"application/vnd.openxmlformats-"
                                        "officedocument.presentationml.notesSlide+xml\"/>")
                                 .arg(n);
            rels = QStringLiteral("<Relationship Id=\"rId2\" Type=\"%1/notesSlide\" "
                                  "Target=\"../notesSlides/notesSlide%2.xml\"/>")
                           .arg(relationships)
                           .arg(n);
            add(QStringLiteral("ppt/notesSlides/notesSlide%1.xml").arg(n),
                QStringLiteral("%1<p:notes %2><p:cSld><p:spTree>%3<p:sp><p:nvSpPr>"
                               "<p:cNvPr id=\"3\" name=\"Notes\"/><p:cNvSpPr/><p:nvPr>"
                               "<p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr>"
                               "<p:spPr/><p:txBody><a:bodyPr/>%4</p:txBody></p:sp>"
                               "</p:spTree></p:cSld></p:notes>")
                        .arg(header, namespaces, shapeTree,
                             paragraphsXml(slide.notes.split(QLatin1Char('\n')))));
        }
        add(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(n),
            QStringLiteral("%1<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                           "package/2006/relationships\">%2</Relationships>")
                    .arg(header, rels));
    }
    const QString packageRels = QStringLiteral(
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"");
    add(QStringLiteral("[Content_Types].xml"),
        QStringLiteral("%1<Types xmlns=\"http://schemas.openxmlformats.org/package/"
                       "2006/content-types\"><Default Extension=\"rels\" "
                       "ContentType=\"application/vnd.openxmlformats-package."
                       "relationships+xml\"/><Default Extension=\"xml\" "
                       "ContentType=\"application/xml\"/><Override PartName=\""
                       "/ppt/presentation.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.presentationml."
                       "presentation.main+xml\"/>%2</Types>")
                .arg(header, overrides));
    entries.move(entries.size() - 1, 0); // the content types come first, as Office writes them
    add(QStringLiteral("_rels/.rels"),
        QStringLiteral("%1<Relationships %2><Relationship Id=\"rId1\" Type=\"%3/"
                       "officeDocument\" Target=\"ppt/presentation.xml\"/>"
                       "</Relationships>")
                .arg(header, packageRels, relationships));
    add(QStringLiteral("ppt/presentation.xml"),
        QStringLiteral("%1<p:presentation %2><p:sldIdLst>%3</p:sldIdLst><p:sldSz "
                       "cx=\"12192000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" "
                       "cy=\"9144000\"/></p:presentation>")
                .arg(header, namespaces, ids));
    add(QStringLiteral("ppt/_rels/presentation.xml.rels"),
        QStringLiteral("%1<Relationships %2>%3</Relationships>")
                .arg(header, packageRels, presentationRels));
    return zip::writeFile(path, zip::archive(entries));
}

bool makeOdp(const QString &path, const QStringList &slideTexts)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString root = dir.path();
    QString pages;
    for (int i = 0; i < slideTexts.size(); ++i) {
        pages += QStringLiteral(
                         "<draw:page draw:name=\"page%1\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" "
                         "svg:width=\"20cm\" svg:height=\"4cm\"><draw:text-box><text:p>%2</text:p>"
                         "</draw:text-box></draw:frame></draw:page>")
                         .arg(i + 1)
                         .arg(escaped(slideTexts.at(i)));
    }
    const QString content
            = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<office:document-content "
                      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                      "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
                      "office:version=\"1.2\"><office:body><office:presentation>%1"
                      "</office:presentation></office:body></office:document-content>")
                      .arg(pages);
    const QString manifest = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<manifest:manifest "
            "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
            "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.presentation\"/>"
            "<manifest:file-entry manifest:full-path=\"content.xml\" "
            "manifest:media-type=\"text/xml\"/></manifest:manifest>");
    return writeText(root + QStringLiteral("/mimetype"),
                     QStringLiteral("application/vnd.oasis.opendocument.presentation"))
           && writeText(root + QStringLiteral("/content.xml"), content)
           && writeText(root + QStringLiteral("/META-INF/manifest.xml"), manifest)
           && writeZip(root, path);
}

HiddenConverters::HiddenConverters()
    : m_path(qgetenv("PATH"))
    , m_soffice(qgetenv("QIV_SOFFICE"))
{
    qputenv("PATH", "/nonexistent");
    qunsetenv("QIV_SOFFICE");
}

HiddenConverters::~HiddenConverters()
{
    qputenv("PATH", m_path);
    if (m_soffice.isEmpty())
        qunsetenv("QIV_SOFFICE");
    else
        qputenv("QIV_SOFFICE", m_soffice);
}

} // namespace qiv::test::decks
