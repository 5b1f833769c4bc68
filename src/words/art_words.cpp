// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/art_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace words {

QString winTagText()
{
    //: Painted on the small arrow beside a bet that won; short, it has room for about four capitals.
    return QCoreApplication::translate("ArtWords", "WIN!");
}

QString didNotQualifyTagText()
{
    //: Short for "Dealer Did Not Qualify", painted on a small button; two or three capitals.
    return QCoreApplication::translate("ArtWords", "DNQ");
}

QString bonusTagText()
{
    //: Painted on the small star of an Ante bonus; about six capitals.
    return QCoreApplication::translate("ArtWords", "BONUS!");
}

QString straightFlushBannerText()
{
    return QCoreApplication::translate("ArtWords", "Straight Flush!!!");
}

QString kingsOrBetterBannerText()
{
    return QCoreApplication::translate("ArtWords", "Kings or Better!");
}

QString feltLegendText(FeltLegend legend)
{
    switch (legend) {
    case FeltLegend::PairPlus: return QCoreApplication::translate("ArtWords", "PAIR PLUS:");
    case FeltLegend::Ante: return QCoreApplication::translate("ArtWords", "ANTE:");
    case FeltLegend::Play: return QCoreApplication::translate("ArtWords", "PLAY:");
    case FeltLegend::Bet: return QCoreApplication::translate("ArtWords", "BET:");
    //: Beside what the last hand returned; short, the felt has room for about eight capitals.
    case FeltLegend::LastWin: return QCoreApplication::translate("ArtWords", "LAST WIN:");
    case FeltLegend::Balance: return QCoreApplication::translate("ArtWords", "BALANCE:");
    case FeltLegend::PlaySounds: return QCoreApplication::translate("ArtWords", "PLAY SOUNDS:");
    }
    return {};
}

QString picturesLanguage()
{
    static const QStringList painted{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    return painted.contains(language) ? language : QString();
}

} // namespace words
