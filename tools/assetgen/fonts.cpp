// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace {

struct FaceFile
{
    ArtFace face;
    const char* file;
};

// The order must follow ArtFace, because artFont uses the enum value as the index into this table.
constexpr std::array<FaceFile, 6> faceFiles{{
    {ArtFace::Sans, "LiberationSans-Regular.ttf"},
    {ArtFace::SansBold, "LiberationSans-Bold.ttf"},
    {ArtFace::SansNarrow, "LiberationSansNarrow-Regular.ttf"},
    {ArtFace::SansNarrowBold, "LiberationSansNarrow-Bold.ttf"},
    {ArtFace::Serif, "LiberationSerif-Regular.ttf"},
    {ArtFace::SerifBold, "LiberationSerif-Bold.ttf"},
}};

// Filled by loadArtFonts. Until then every entry is empty, so artFont asks for a font with no
// family name.
std::array<QString, faceFiles.size()> familyOfFace;

} // namespace

bool loadArtFonts(const QString& fontDir, QString* error)
{
    // Loading stops at the first file that fails. Families already found for earlier faces stay
    // recorded.
    for (std::size_t i = 0; i < faceFiles.size(); ++i) {
        const QString path = fontDir + QLatin1Char('/') + QLatin1String(faceFiles[i].file);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // addApplicationFont returns -1 on failure. A file that loads but names no family is
        // treated as a failure too.
        if (id < 0 || families.isEmpty()) {
            *error = QStringLiteral("cannot load font %1").arg(path);
            return false;
        }
        familyOfFace[i] = families.first();
    }
    return true;
}

QFont artFont(ArtFace face, int pixelSize)
{
    const auto index = static_cast<std::size_t>(face);
    QFont font(familyOfFace[index]);
    font.setPixelSize(pixelSize);
    // Boldness is set from the face, not taken from the file.
    const bool bold = face == ArtFace::SansBold || face == ArtFace::SansNarrowBold
        || face == ArtFace::SerifBold;
    font.setBold(bold);
    // Hinting follows the machine's settings unless pinned; pin it for identical output.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without font merging, a missing letter is not borrowed from an installed font, so the output
    // depends only on the loaded files.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
