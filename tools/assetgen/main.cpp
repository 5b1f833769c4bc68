// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Writes every picture and sound of the game. The build runs it; the same sources always
// give byte-identical files.
#include "generator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

GeneratorTargets parseTargets(const QGuiApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the game's pictures and sounds."));
    parser.addHelpOption();
    const QCommandLineOption assets(QStringLiteral("assets"),
        QStringLiteral("Folder that receives Cards/ and Sounds/."), QStringLiteral("dir"));
    const QCommandLineOption builtIn(QStringLiteral("built-in"),
        QStringLiteral("Folder that receives the pictures compiled into the game."),
        QStringLiteral("dir"));
    const QCommandLineOption icons(QStringLiteral("icons"),
        QStringLiteral("Folder that receives the icon at every size as <size>.png."),
        QStringLiteral("dir"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"),
        QStringLiteral("PNG file that receives a sheet of every picture."),
        QStringLiteral("file"));
    const QCommandLineOption fonts(QStringLiteral("fonts"),
        QStringLiteral("Folder of the Liberation font files."), QStringLiteral("dir"),
        QStringLiteral(TCP_LIBERATION_FONT_DIR));
    parser.addOptions({assets, builtIn, icons, sheet, fonts});
    parser.process(app);
    return {parser.value(assets), parser.value(builtIn), parser.value(icons),
        parser.value(sheet), parser.value(fonts)};
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no screen; the offscreen platform works the same everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const GeneratorTargets targets = parseTargets(app);
    QString error;
    if (!generateAll(targets, &error)) {
        QTextStream(stderr) << "tcp-assetgen: " << error << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
