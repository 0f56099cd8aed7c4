#include "app/whole_tokens.h"

#include <QRegularExpression>

namespace kelvo {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kWordJoiner(0x2060);

// Inside "[...]" a line may otherwise break after a slash ("[µm/" | "(m·K)]").
QString WithWholeUnits(const QString& text) {
    QString result;
    result.reserve(text.size() + 4);
    int depth = 0;
    for (const QChar character : text) {
        if (character == QLatin1Char('[')) {
            ++depth;
        } else if (character == QLatin1Char(']') && depth > 0) {
            --depth;
        }
        if (depth > 0 && character == QLatin1Char(' ')) {
            result += kNoBreakSpace;
            continue;
        }
        result += character;
        if (depth > 0 && character == QLatin1Char('/')) {
            result += kWordJoiner;
        }
    }
    return result;
}

}  // namespace

QString WithWholeTokens(const QString& text) {
    static const QRegularExpression designation(
        QStringLiteral("\\b(ISO/R|ISO|DIN|EN|GOST|ГОСТ|БДС) (?=\\d)"));
    QString glued = text;
    glued.replace(designation, QStringLiteral("\\1") + kNoBreakSpace);
    // "ISO/R" would otherwise break after its slash.
    glued.replace(QStringLiteral("ISO/R"), QStringLiteral("ISO/") + kWordJoiner + QLatin1Char('R'));
    return WithWholeUnits(glued);
}

}  // namespace kelvo
