/*
 * Derives a theme from the text elements found in a binary theme document. One recursive walk
 * collects named messages and RTF blobs, and each message takes its style from the largest RTF
 * size visible to it, or else from doubles that look like font sizes. Parsing then ranks the
 * elements by name and size: the primary one styles the main and verse text, a second one the
 * section labels. The RTF helpers scan for control words without building a full parse, and
 * reading a file adds the theme's name and the load errors.
 */
#include "import/prorevozoruvtheme.h"

#include "import/importfile.h"
#include "import/prorevozoruvwire.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace qiv {

namespace {

constexpr int maxElementDepth = 14;
// How far below a named message an RTF blob may lie and still give that message its style.
constexpr int rtfDepthLimit = 24;
// An element above this size becomes primary only if its role has no smaller one to offer.
constexpr double maxPrimarySize = 200;

// Asks for at least one byte beyond the five of the opening, which also keeps memcmp within
// bounds.
bool startsWithRtf(QByteArrayView bytes)
{
    return bytes.size() > 5 && std::memcmp(bytes.data(), "{\\rtf", 5) == 0;
}

// Calls visit(value) for every plausible font size in the bytes, in offset order.
template<typename Visit>
void forEachPlausibleSize(QByteArrayView bytes, Visit &&visit)
{
    // A double from 8 to 800 has the sign and exponent bits 0x402..0x408, so its last
    // byte is 0x40: only those offsets are decoded.
    const char *data = bytes.data();
    const qsizetype n = bytes.size();
    // Offset 7 is the last byte of the first complete 8-byte double.
    qsizetype at = 7;
    while (at < n) {
        const void *hit = std::memchr(data + at, 0x40, size_t(n - at));
        if (!hit)
            break;
        at = static_cast<const char *>(hit) - data;
        // The value starts seven bytes before the hit: 72.0 is stored as 00 00 00 00 00 00 52 40,
        // ending in the 0x40 just found.
        const double value = qFromLittleEndian<double>(data + at - 7);
        // Only values within a millionth of a whole number pass, so 10.5 is rejected. This weeds
        // out chance bit patterns.
        if (value >= 8 && value <= 800 && std::fabs(value - std::round(value)) < 0.000001)
            visit(value);
        // Moves on by one byte, not eight, because the doubles have no known alignment.
        ++at;
    }
}

struct RtfResult
{
    bool hasSize = false;
    double size = 0;
    QColor color; // invalid: the blob names none
    int alignment = -1; // -1: the blob names none
};

RtfResult styleOf(QByteArrayView rtf)
{
    RtfResult r;
    r.hasSize = ProRevozoruvTheme::rtfStyle(rtf, &r.size, &r.color, &r.alignment);
    return r;
}

// One walk over the document: the named messages down to depth 14 take their slots in
// document order, and every RTF blob down to depth 38 is listed once, with the depth of
// the shallowest named message that would find it.
class ElementWalk
{
public:
    // depth is the message's own level. barrier is the shallowest level that may use the blobs
    // below; it rises when the walk enters an RTF blob, so that blobs nested in one stay hidden
    // from the messages outside it.
    void walk(QByteArrayView message, int depth, int barrier)
    {
        const bool elements = depth <= maxElementDepth;
        qsizetype slot = -1;
        QString name;
        if (elements) {
            name = nameOf(message);
            if (!name.isEmpty()) {
                // The slot is reserved before the children are visited, so a parent comes before
                // its children although its element is built after them.
                slot = m_slots.size();
                m_slots.append(std::nullopt);
            }
        }
        // Blobs appended from this index on lie within this message, which gives candidate its
        // range.
        const qsizetype firstBlob = m_blobs.size();
        prorevozoruv::forEachField(message, [&](const prorevozoruv::WireFieldView &field) {
            if (field.kind != prorevozoruv::WireKind::Bytes)
                return true;
            const bool rtf = startsWithRtf(field.bytes);
            // At depth 30 the limit is 30 - 24 = 6, so named messages at depth 6 or deeper can use
            // the blob. At depth 24 or less the barrier alone decides.
            if (rtf)
                m_blobs.append({field.bytes, std::max(barrier, depth - rtfDepthLimit), {}});
            const int child = depth + 1;
            const bool forElements = child <= maxElementDepth;
            // RTF is entered only while elements are still being collected, and fields of five
            // bytes or less are too short to hold a blob.
            const bool forBlobs = !rtf && field.bytes.size() > 5
                                  && child <= maxElementDepth + rtfDepthLimit;
            // Bytes that do not parse as a message are plain text or other data and are not
            // descended into.
            if ((forElements || forBlobs) && prorevozoruv::isWellFormed(field.bytes))
                walk(field.bytes, child, rtf ? child : barrier);
            return true;
        });
        if (slot >= 0)
            m_slots[slot] = candidate(message, name, depth, firstBlob);
    }

    void appendTo(QList<ProRevozoruvTheme::TextElement> &elements) const
    {
        for (const auto &slot : m_slots) {
            if (slot)
                elements.append(*slot);
        }
    }

private:
    // bytes is a view into the document, so the walk must not outlive it. style is filled on first
    // use, since several enclosing messages may ask for the same blob.
    struct Blob
    {
        QByteArrayView bytes;
        int visibleFrom;
        std::optional<RtfResult> style;
    };

    // Empty occurrences of field 2 are passed over, so the first one with content gives the name.
    static QString nameOf(QByteArrayView message)
    {
        QString text;
        prorevozoruv::forEachField(message, [&](const prorevozoruv::WireFieldView &field) {
            if (field.number != 2 || field.kind != prorevozoruv::WireKind::Bytes
                || field.bytes.isEmpty())
                return true;
            text = QString::fromUtf8(field.bytes);
            return false;
        });
        return text;
    }

    // Builds the element from the visible blobs in document order. Returns nothing when no size is
    // found, and the reserved slot then stays empty.
    std::optional<ProRevozoruvTheme::TextElement> candidate(QByteArrayView message,
                                                             const QString &name, int depth,
                                                             qsizetype firstBlob)
    {
        ProRevozoruvTheme::TextElement element;
        element.name = name;
        for (qsizetype i = firstBlob; i < m_blobs.size(); ++i) {
            Blob &blob = m_blobs[i];
            if (blob.visibleFrom > depth)
                continue;
            if (!blob.style)
                blob.style = styleOf(blob.bytes);
            const RtfResult &style = *blob.style;
            // Ties keep the earlier blob. A larger blob without a colour keeps the previous one:
            // size 40 in red followed by a plain 60 gives 60 in red.
            if (style.hasSize && style.size > element.size) {
                element.size = style.size;
                if (style.color.isValid())
                    element.color = style.color;
                if (style.alignment >= 0)
                    element.alignment = style.alignment;
            }
        }
        // Without an RTF size, the largest plausible double up to 200 in the message's own Bytes
        // fields is used.
        if (element.size <= 0) {
            double best = 0;
            prorevozoruv::forEachField(message, [&](const prorevozoruv::WireFieldView &field) {
                if (field.kind == prorevozoruv::WireKind::Bytes)
                    forEachPlausibleSize(field.bytes, [&](double value) {
                        if (value <= maxPrimarySize && value > best)
                            best = value;
                    });
                return true;
            });
            element.size = best;
        }
        if (element.size <= 0)
            return std::nullopt;
        return element;
    }

    QList<Blob> m_blobs;
    QList<std::optional<ProRevozoruvTheme::TextElement>> m_slots;
};

bool matchesAt(QByteArrayView bytes, qsizetype at, const char *word)
{
    const qsizetype n = qsizetype(std::strlen(word));
    return at + n <= bytes.size() && std::memcmp(bytes.data() + at, word, size_t(n)) == 0;
}

// Positions match the numbers used by \cf. In "\colortbl;\red255\green0\blue0;" entry 0 is the
// automatic colour and entry 1 is red.
QList<QColor> colourTable(QByteArrayView rtf)
{
    QList<QColor> table{QColor()}; // index 0: the automatic colour
    const qsizetype start = QByteArrayView(rtf).indexOf("\\colortbl");
    if (start < 0)
        return table;
    qsizetype end = rtf.sliced(start).indexOf('}');
    // The table ends at the first closing brace, or at the end of the data if it is cut short.
    end = end < 0 ? rtf.size() : start + end;
    const QByteArrayView body = rtf.sliced(start, end - start);
    std::optional<qint64> red, green, blue;
    bool pending = false;
    const auto append = [&] {
        // A missing component or one above 255 gives an invalid colour, which still takes its
        // place so that later indexes do not shift.
        const auto inRange = [](const std::optional<qint64> &v) { return v && *v <= 255; };
        table.append(inRange(red) && inRange(green) && inRange(blue)
                             ? QColor(int(*red), int(*green), int(*blue), 255)
                             : QColor());
        red.reset();
        green.reset();
        blue.reset();
        pending = false;
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        if (c == ';') {
            // The leading semicolon stands for the automatic colour, which is already in the
            // table, so nothing is appended for it.
            if (pending)
                append();
            continue;
        }
        if (c != '\\')
            continue;
        std::optional<qint64> *component = nullptr;
        qsizetype word = 0;
        if (matchesAt(body, i, "\\red")) {
            component = &red;
            word = 4;
        } else if (matchesAt(body, i, "\\green")) {
            component = &green;
            word = 6;
        } else if (matchesAt(body, i, "\\blue")) {
            component = &blue;
            word = 5;
        }
        if (!component)
            continue;
        qint64 value = 0;
        const int digits = ProRevozoruvTheme::readDigits(body, i + word, &value);
        *component = value;
        if (component == &red)
            pending = true;
        // The loop adds the last step itself: for "\red255" this moves by 4 + 3 - 1 = 6, and ++i
        // then lands just after the digits.
        i += word + digits - 1;
    }
    // Keeps the last colour when its closing semicolon is missing.
    if (pending)
        append();
    return table;
}

} // namespace

ProRevozoruvTheme::Result ProRevozoruvTheme::read(const QString &path)
{
    const QFileInfo info(path);
    // The name comes from the enclosing folder, because the files findThemes looks for are all
    // called "Theme": "Themes/Blue/Theme" gives "Blue".
    const QString name = QFileInfo(info.absolutePath()).fileName();
    QByteArray bytes;
    switch (readImportFile(path, &bytes)) {
    case ImportFileRead::Ok:
        return parse(bytes, name);
    case ImportFileRead::TooLarge: {
        Result result;
        result.name = name;
        result.error = importFileTooLargeMessage(path);
        return result;
    }
    case ImportFileRead::Unreadable:
        break;
    }
    Result result;
    result.name = name;
    result.error = tr("Could not open %1").arg(info.fileName());
    return result;
}

ProRevozoruvTheme::Result ProRevozoruvTheme::parse(const QByteArray &bytes, const QString &name)
{
    Result result;
    result.name = name;
    if (!prorevozoruv::isWellFormed(bytes)) {
        result.error = tr("Not a ProRevozoruv theme (unreadable).");
        return result;
    }
    collectElements(bytes, result.elements, 0);
    if (result.elements.isEmpty()) {
        result.error = tr("No text elements in that theme.");
        return result;
    }

    const QList<TextElement> &elements = result.elements;
    // Starts at the weakest role and ends at the strongest one present, so unnamed roles are used
    // when nothing better exists.
    int preferred = 3;
    for (const TextElement &element : elements)
        preferred = std::min(preferred, roleOf(element));
    int withinLimit = -1;
    int largest = -1;
    for (int i = 0; i < elements.size(); ++i) {
        if (roleOf(elements.at(i)) != preferred)
            continue;
        const double size = elements.at(i).size;
        // With sizes 260, 120 and 90 in the preferred role, 120 is chosen. Only if all of them
        // exceed 200 does the largest win. Equal sizes keep the earlier element.
        if (size <= maxPrimarySize && (withinLimit < 0 || size > elements.at(withinLimit).size))
            withinLimit = i;
        if (largest < 0 || size > elements.at(largest).size)
            largest = i;
    }
    result.primary = withinLimit >= 0 ? withinLimit : largest;

    QList<int> bySize;
    for (int i = 0; i < elements.size(); ++i)
        bySize.append(i);
    // The stable sort keeps document order among equal sizes, which makes the choice of secondary
    // repeatable.
    std::stable_sort(bySize.begin(), bySize.end(), [&](int a, int b) {
        return elements.at(a).size > elements.at(b).size;
    });
    // The largest element other than the primary, whatever its role; it may be larger than the
    // primary. A theme with one element has none.
    for (int index : std::as_const(bySize)) {
        if (index != result.primary) {
            result.secondary = index;
            break;
        }
    }

    Theme &theme = result.theme;
    theme.name = name;
    const TextElement &primary = elements.at(result.primary);
    // The clamp turns a value outside 0 to 2 into the nearest valid one before the cast.
    const auto alignment = TextAlignment(std::clamp(primary.alignment, 0, 2));
    theme.textColor = primary.color;
    theme.lineFontSize = primary.size;
    theme.textAlign = alignment;
    theme.verseColor = primary.color;
    theme.verseFontSize = primary.size;
    theme.scriptureAlign = alignment;
    if (result.secondary >= 0) {
        theme.sectionLabelColor = elements.at(result.secondary).color;
        theme.sectionLabelFontSize = elements.at(result.secondary).size;
    }
    result.ok = true;
    return result;
}

void ProRevozoruvTheme::collectElements(const QByteArray &message, QList<TextElement> &elements,
                                        int depth)
{
    if (depth > maxElementDepth || !prorevozoruv::isWellFormed(message))
        return;
    ElementWalk walk;
    // The starting depth doubles as the barrier, so at first no blob is hidden from this message
    // by an enclosing one.
    walk.walk(message, depth, depth);
    walk.appendTo(elements);
}

// Lower is better, and the order of the tests settles names that match several: "Lyric Text" gives
// 0, not 2.
int ProRevozoruvTheme::roleOf(const TextElement &element)
{
    const QString name = element.name.toLower();
    if (name.contains(QLatin1String("lyric")))
        return 0;
    if (name.contains(QLatin1String("verse")) || name.contains(QLatin1String("body"))
        || name.contains(QLatin1String("scripture")))
        return 1;
    if (name.contains(QLatin1String("text")))
        return 2;
    return 3;
}

// Keeps the largest \fs, the last numbered \cf and the last alignment word. size is reset on
// entry, while color and alignment are written only if the text supplies them, so callers must set
// their defaults first. Returns whether a size was found.
bool ProRevozoruvTheme::rtfStyle(QByteArrayView rtf, double *size, QColor *color, int *alignment)
{
    *size = 0;
    bool found = false;
    qint64 colourIndex = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf.at(i) != '\\')
            continue;
        qint64 value = 0;
        if (matchesAt(rtf, i, "\\fs")) {
            const int digits = readDigits(rtf, i + 3, &value);
            // RTF sizes are in half points, so \fs96 gives 48. Requiring digits keeps words such
            // as \fswiss from counting as a size.
            if (digits > 0) {
                *size = found ? std::max(*size, double(value) / 2) : double(value) / 2;
                found = true;
                i += 2 + digits;
            }
        } else if (matchesAt(rtf, i, "\\cf")) {
            const int digits = readDigits(rtf, i + 3, &value);
            if (digits > 0) {
                colourIndex = value;
                i += 2 + digits;
            }
        } else if (matchesAt(rtf, i, "\\qc")) {
            *alignment = 1;
        } else if (matchesAt(rtf, i, "\\ql")) {
            *alignment = 0;
        } else if (matchesAt(rtf, i, "\\qr")) {
            *alignment = 2;
        }
    }
    if (colourIndex >= 0) {
        const QList<QColor> table = colourTable(rtf);
        // \cf0, an index beyond the table or an invalid entry leaves the caller's colour as it
        // was.
        if (colourIndex < table.size() && table.at(colourIndex).isValid())
            *color = table.at(colourIndex);
    }
    return found;
}

QList<double> ProRevozoruvTheme::plausibleSizes(QByteArrayView bytes)
{
    QList<double> sizes;
    forEachPlausibleSize(bytes, [&](double value) { sizes.append(value); });
    return sizes;
}

// Returns how many digits were read, so 0 tells "no number" apart from a written zero. The ceiling
// of 2^40 keeps v * 10 from overflowing on long runs, while all digits are still consumed.
int ProRevozoruvTheme::readDigits(QByteArrayView bytes, qsizetype position, qint64 *value)
{
    constexpr qint64 ceiling = qint64(1) << 40;
    qint64 v = 0;
    int digits = 0;
    while (position + digits < bytes.size()) {
        const char c = bytes.at(position + digits);
        if (c < '0' || c > '9')
            break;
        v = std::min(ceiling, v * 10 + (c - '0'));
        ++digits;
    }
    *value = v;
    return digits;
}

QStringList ProRevozoruvTheme::findThemes(const QString &folder)
{
    const QDir dir(folder);
    const QString themes = dir.filePath(QStringLiteral("Themes"));
    // A folder that contains "Themes" is searched there; otherwise the given folder itself is
    // searched.
    const QString root = QFileInfo(themes).isDir() ? themes : folder;
    QStringList found;
    // Links to folders are not entered: a link to "/" must not walk the disk.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.compare(QLatin1String("Theme"), Qt::CaseInsensitive) == 0
            && !name.startsWith(QLatin1String("._")))
            found.append(path);
    }
    // The directory iterator promises no order, so sorting gives a steady list.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return found;
}

} // namespace qiv
