// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/pseudo_translator.h"

#include <QTextDocument>

#include <cmath>

namespace {

QChar accented(QChar letter)
{
    static const QString plain = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    static const QString marked = QStringLiteral(
        "\u00c5\u0181\u00c7\u00d0\u00c9\u0191\u011c\u0124\u00ce\u0134\u0136\u013b\u1e3e\u00d1\u00d6\u01a4\u01ea"
        "\u0158\u0160\u0162\u00db\u1e7c\u0174\u1e8a\u00dd\u017d"
        "\u00e0\u0180\u00e7\u00f0\u00e9\u0192\u011d\u0125\u00ee\u0135\u0137\u013c\u1e3f\u00f1\u00f6\u00fe\u01eb"
        "\u0159\u0161\u0163\u00fb\u1e7d\u0175\u1e8b\u00fd\u017e");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked.at(at);
}

// The length of a placeholder at `at` (%1, %12, %n, %L1, %Ln), or 0.
qsizetype placeholderLength(const QString& text, qsizetype at)
{
    if (text.at(at) != QLatin1Char('%') || at + 1 >= text.size())
        return 0;
    qsizetype end = at + 1;
    if (text.at(end) == QLatin1Char('L') && end + 1 < text.size())
        ++end;
    if (text.at(end) == QLatin1Char('n'))
        return end + 1 - at;
    qsizetype digits = end;
    while (digits < text.size() && digits - end < 2 && text.at(digits).isDigit())
        ++digits;
    return digits > end ? digits - at : 0;
}

// The length of what is copied as it stands at `at`: a tag, an entity (in rich text), a
// placeholder or an access key's ampersand.
qsizetype keptLength(const QString& text, qsizetype at, bool isRichText)
{
    const QChar c = text.at(at);
    if (isRichText && c == QLatin1Char('<')) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), at);
        return close < 0 ? text.size() - at : close + 1 - at;
    }
    if (isRichText && c == QLatin1Char('&')) {
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
        if (semicolon > at && semicolon - at <= 8)
            return semicolon + 1 - at;
    }
    if (c == QLatin1Char('&'))
        return 1;
    return placeholderLength(text, at);
}

QString padding(qsizetype runLength)
{
    return QString(static_cast<qsizetype>(std::ceil(runLength * 0.4)), QLatin1Char('~'));
}

} // namespace

QString pseudoTranslation(const QString& source)
{
    if (source.trimmed().isEmpty())
        return source;
    const bool isRichText = Qt::mightBeRichText(source);
    QString result;
    qsizetype run = 0; // letters and spaces since the last break, tag or placeholder
    const auto endRun = [&] {
        if (run > 0)
            result += padding(run);
        run = 0;
    };
    for (qsizetype at = 0; at < source.size();) {
        const QChar c = source.at(at);
        if (const qsizetype kept = keptLength(source, at, isRichText); kept > 0) {
            // An access key's ampersand is part of its word; the rest ends the run.
            if (c != QLatin1Char('&') || isRichText)
                endRun();
            result += source.mid(at, kept);
            at += kept;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            endRun();
            result += c;
        } else {
            result += accented(c);
            ++run;
        }
        ++at;
    }
    endRun();
    return isRichText ? result : QLatin1Char('[') + result + QLatin1Char(']');
}

QString PseudoTranslator::translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                                    int /*n*/) const
{
    if (sourceText == nullptr)
        return QString();
    return pseudoTranslation(QString::fromUtf8(sourceText));
}
