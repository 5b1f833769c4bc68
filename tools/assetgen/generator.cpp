// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "generator.h"

#include "catalogue.h"
#include "contact_sheet.h"
#include "fonts.h"
#include "gif_file.h"
#include "icon_art.h"
#include "output_file.h"
#include "wav_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTranslator>

#include <future>

namespace {

bool writePictures(const std::vector<PictureOutput>& pictures, const QString& dir,
    QString* error)
{
    // Every picture is painted once per scale and written under its scaled path. The first failure
    // stops the loop, and files already written stay on disk.
    for (const PictureOutput& picture : pictures) {
        for (const int scale : pictureScales) {
            const QByteArray gif = encodeGif(picture.paint(scale), error);
            const QString path = dir + QLatin1Char('/') + pathAtScale(picture.path, scale);
            // encodeGif returns an empty array, with error set, when it fails, so the empty check
            // stops before anything is written.
            if (gif.isEmpty() || !writeOutputFile(path, gif, error))
                return false;
        }
    }
    return true;
}

// PNG through Qt; the writer adds no time stamp, so the bytes depend on the pixels alone.
bool writePng(const QImage& picture, const QString& path, QString* error)
{
    // The PNG is encoded in memory and then goes through writeOutputFile, so it gets the same
    // folder creation and permissions as the other files.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        *error = QStringLiteral("cannot encode %1").arg(path);
        return false;
    }
    return writeOutputFile(path, bytes, error);
}

bool writeIcons(const QString& builtInDir, const QString& iconDir, QString* error)
{
    // builtInDir gets a single 48-pixel icon.png. iconDir gets every size in iconSizes as
    // <size>.png, for example 16.png up to 256.png.
    if (!builtInDir.isEmpty() && !writePng(paintIcon(48), builtInDir + QStringLiteral("/icon.png"), error))
        return false;
    if (iconDir.isEmpty())
        return true;
    for (const int size : iconSizes) {
        if (!writePng(paintIcon(size), QStringLiteral("%1/%2.png").arg(iconDir).arg(size), error))
            return false;
    }
    return true;
}

bool writeSounds(const QString& assetDir, QString* error)
{
    for (const SoundOutput& sound : soundFiles()) {
        // Each sound is synthesised only here, by make(), on the thread that runs writeSounds.
        if (!writeOutputFile(assetDir + QLatin1Char('/') + sound.path, encodeWav(sound.make()),
                error))
            return false;
    }
    return true;
}

// The pictures with words once more for each language, painted while its translations of the
// words are installed. The English ones stay as they were.
bool writeLetteredPictures(const GeneratorTargets& targets, QString* error)
{
    for (const char* each : letteredLanguages) {
        const QString language = QLatin1String(each);
        QTranslator translator;
        // The translations are loaded from the resources, for example words_de under :/i18n.
        if (!translator.load(QStringLiteral("words_") + language, QStringLiteral(":/i18n"))) {
            *error = QStringLiteral("no translation of the words into %1").arg(language);
            return false;
        }
        // The translator must be installed before painting, because the picture lambdas look up
        // their words when they are called.
        QCoreApplication::installTranslator(&translator);
        const bool ok = (targets.assetDir.isEmpty()
                            || writePictures(bannerPictures(QStringLiteral("Cards/") + language), targets.assetDir, error))
            && (targets.builtInDir.isEmpty() || writePictures(letteredPictures(language), targets.builtInDir, error));
        // The translator is removed before the result is checked, so a failure never leaves it
        // installed, and the next language starts without it.
        QCoreApplication::removeTranslator(&translator);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool generateAll(const GeneratorTargets& targets, QString* error)
{
    // Fonts come first, because every painter that draws letters uses the families found here.
    if (!loadArtFonts(targets.fontDir, error))
        return false;
    // The sounds need no painter, so they are made on a second thread beside the pictures.
    auto sounds = std::async(std::launch::async, [&targets] {
        // The sound thread has its own error string, so it never writes to the one the picture
        // steps use.
        QString soundError;
        const bool ok = targets.assetDir.isEmpty() || writeSounds(targets.assetDir, &soundError);
        return std::make_pair(ok, soundError);
    });
    // Each && stops at the first failing step, so error holds that step's message and the later
    // steps are skipped.
    const bool picturesOk
        = (targets.assetDir.isEmpty() || writePictures(cardFolderPictures(), targets.assetDir, error))
        && (targets.builtInDir.isEmpty() || writePictures(builtInPictures(), targets.builtInDir, error))
        && writeLetteredPictures(targets, error)
        && writeIcons(targets.builtInDir, targets.iconDir, error)
        && (targets.contactSheet.isEmpty() || writePng(paintContactSheet(), targets.contactSheet, error));
    // get() waits for the sound thread even when the pictures failed, so the thread never outlives
    // targets.
    const auto [soundsOk, soundError] = sounds.get();
    // A picture error takes precedence; a sound error is reported only when the pictures
    // succeeded.
    if (picturesOk && !soundsOk)
        *error = soundError;
    return picturesOk && soundsOk;
}
