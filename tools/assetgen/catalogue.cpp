// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "catalogue.h"

#include "art_colours.h"
#include "background_art.h"
#include "banner_art.h"
#include "card_art.h"
#include "tag_art.h"

#include "cards/card_text.h"
#include "eval/hand_category.h"
#include "words/art_words.h"
#include "words/hand_names.h"

namespace {

// Appends one entry per number from first to last inclusive, each at Sounds/<folder>/<number>.wav.
// No sound is made here: the lambda keeps its own copy of design and number, so design(number)
// runs only when make() is called. For example, first 3 and last 7 give five entries, 3.wav to
// 7.wav, and a first above last adds nothing.
void addSoundFolder(std::vector<SoundOutput>& sounds, const QString& folder, int first,
    int last, const std::function<Pcm(int)>& design)
{
    for (int number = first; number <= last; ++number) {
        sounds.push_back({QStringLiteral("Sounds/%1/%2.wav").arg(folder).arg(number),
            [design, number] { return design(number); }});
    }
}

} // namespace

QString pathAtScale(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

std::vector<PictureOutput> cardFolderPictures()
{
    // The back comes first, then the 52 faces suit by suit, then the hand banners.
    // paintContactSheet starts new rows by matching these paths, so it depends on this order.
    std::vector<PictureOutput> pictures{{QStringLiteral("Cards/back.gif"), paintCardBack}};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int value = 1; value <= 13; ++value) {
            // The file name is whatever cardText gives for this deck position, so the face files
            // follow that text.
            const std::string stem = cardText(deckPosition(suit, value));
            // value and suit are captured by value because the painter runs after this loop has
            // ended.
            pictures.push_back({QStringLiteral("Cards/%1.gif").arg(QString::fromStdString(stem)),
                [value, suit](int scale) { return paintCardFace(value, suit, scale); }});
        }
    }
    // The English banners sit straight in Cards/, beside the faces.
    const std::vector<PictureOutput> banners = bannerPictures(QStringLiteral("Cards"));
    pictures.insert(pictures.end(), banners.begin(), banners.end());
    return pictures;
}

std::vector<PictureOutput> bannerPictures(const QString& folder)
{
    // Only the categories a dealt hand can have get a banner. The files keep the English
    // names in every language; the words painted are the language's.
    std::vector<PictureOutput> pictures;
    // Banner files follow the order of categoriesBestFirst.
    for (std::size_t i = 0; i < dealtCategoryCount; ++i) {
        const HandCategory category = categoriesBestFirst[i];
        const auto name = categoryName(category);
        // The file name comes from categoryName once, here. The painted words are looked up inside
        // the lambda, so they come from whichever translator is installed when paint runs, and
        // that is how writeLetteredPictures gets each language.
        const QString stem = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        pictures.push_back({QStringLiteral("%1/%2.gif").arg(folder, stem), [category](int scale) {
            return paintBanner(words::handName(category), scale);
        }});
    }
    // The "Did Not Qualify" banner always comes after the category banners.
    pictures.push_back({folder + QStringLiteral("/Did Not Qualify.gif"), [](int scale) {
        return paintBanner(words::didNotQualifyText(), scale);
    }});
    return pictures;
}

std::vector<PictureOutput> builtInPictures()
{
    // An empty folder gives the lettered set with no prefix, which is the English built-in set.
    return letteredPictures(QString());
}

std::vector<PictureOutput> letteredPictures(const QString& folder)
{
    // With "de" the paths become "de/background.gif" and so on; with an empty folder they stay
    // bare.
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    return {
        {prefix + QStringLiteral("background.gif"), paintBackground},
        {prefix + QStringLiteral("win-yellow.gif"), [](int scale) { return paintWinTag(QColor(255, 230, 0), scale); }},
        {prefix + QStringLiteral("win-orange.gif"), [](int scale) { return paintWinTag(QColor(255, 150, 0), scale); }},
        {prefix + QStringLiteral("win-red.gif"), [](int scale) { return paintWinTag(QColor(240, 40, 30), scale); }},
        {prefix + QStringLiteral("dnq.gif"), paintDnqButton},
        {prefix + QStringLiteral("bonus.gif"), paintBonusStar},
        {prefix + QStringLiteral("banner-straight-flush.gif"),
            [](int scale) { return paintBanner(words::straightFlushBannerText(), scale); }},
        {prefix + QStringLiteral("banner-kings-or-better.gif"),
            [](int scale) { return paintBanner(words::kingsOrBetterBannerText(), scale); }},
    };
}

std::vector<SoundOutput> soundFiles()
{
    std::vector<SoundOutput> sounds;
    // This adds 35 + 35 + 35 + 50 + 70 + 31 + 1 + 5 = 262 sounds in all.
    addSoundFolder(sounds, QStringLiteral("startup"), 1, 35, startupFanfare);
    addSoundFolder(sounds, QStringLiteral("quitting"), 1, 35, quittingFarewell);
    addSoundFolder(sounds, QStringLiteral("big win"), 1, 35, bigWinFlourish);
    addSoundFolder(sounds, QStringLiteral("small win"), 1, 50, smallWinChime);
    addSoundFolder(sounds, QStringLiteral("nothing"), 1, 70, nothingFigure);
    addSoundFolder(sounds, QStringLiteral("reset creds"), 1, 31, resetCredsRegister);
    // The misc numbering starts at 2 and no misc/1.wav is made here. aboutJingle takes no number,
    // so the lambda ignores its argument.
    addSoundFolder(sounds, QStringLiteral("misc"), 2, 2, [](int) { return aboutJingle(); });
    addSoundFolder(sounds, QStringLiteral("misc"), 3, 7, superJackpotRun);
    return sounds;
}
