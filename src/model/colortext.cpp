/*
 * Converts colours to and from hex text with alpha as the last byte, fades them, and recognises
 * placeholder texts.
 */
#include "model/colortext.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QColor colorFromHex(const QString &text, const QColor &fallback)
{
    QStringView digits = QStringView(text).trimmed();
    if (digits.startsWith(u'#'))
        digits = digits.mid(1);
    if (digits.size() != 6 && digits.size() != 8)
        return fallback;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    int bytes[4] = {0, 0, 0, 255};
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits.at(i));
        const int low = hexDigit(digits.at(i + 1));
        if (high < 0 || low < 0)
            return fallback;
        bytes[i / 2] = high * 16 + low;
    }
    return QColor(bytes[0], bytes[1], bytes[2], bytes[3]);
}

QString colorToHex(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // Each channel is padded to two digits, so 10 is written "0A" and colorFromHex can read the
    // text back in pairs.
    QString out = QStringLiteral("#%1%2%3")
                          .arg(rgb.red(), 2, 16, QLatin1Char('0'))
                          .arg(rgb.green(), 2, 16, QLatin1Char('0'))
                          .arg(rgb.blue(), 2, 16, QLatin1Char('0'));
    if (rgb.alpha() != 255)
        out += QStringLiteral("%1").arg(rgb.alpha(), 2, 16, QLatin1Char('0'));
    return out.toUpper();
}

QColor scaleAlpha(const QColor &color, double factor)
{
    // The negated test also catches NaN, which leaves the colour unchanged; a negative factor
    // gives alpha 0 below.
    if (!(factor < 1))
        return color;
    QColor out = color;
    const double alpha = color.alphaF() * std::max(0.0, factor);
    // An opaque colour at 0.5 comes to 127.5, rounded to 128.
    out.setAlpha(int(std::lround(alpha * 255)));
    return out;
}

bool isPlaceholderToken(const QString &text)
{
    return text.startsWith(QLatin1String("{{")) && text.endsWith(QLatin1String("}}"));
}

} // namespace qiv
