// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "language/translators.h"

#include "language/language_choice.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void install(QCoreApplication& application, const QString& fileName, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator))
        return;
    qWarning("No translation %s in %s: those texts stay in English.", qUtf8Printable(fileName),
             qUtf8Printable(folder));
    delete translator;
}

} // namespace

QString languageToSpeak(const SettingsStore& settings)
{
    const QString stored = settings.read(storedKeys::gameApplication, storedKeys::languageSection,
                                         storedKeys::languageChoice, QString());
    return chooseLanguage(stored, systemLanguageEnvironment());
}

void speakLanguage(QCoreApplication& application, const QString& language)
{
    // Numbers follow the language the game speaks, not the desktop's region: an English game
    // on a German desktop writes "1,000", a German one "1.000".
    const bool isSpoken = language != defaultLanguage && gameLanguages().contains(language);
    QLocale::setDefault(isSpoken ? QLocale(language) : QLocale(QLocale::English, QLocale::UnitedStates));
    if (!isSpoken)
        return;
    // Every part of the game brings its own catalogue, built from translations/*.ts into the
    // program's resources.
    const QString folder = QStringLiteral(":/i18n");
    const QStringList catalogues = QDir(folder).entryList(
        {QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    for (const QString& catalogue : catalogues)
        install(application, QFileInfo(catalogue).completeBaseName(), folder);
    // Qt's own words (Cancel, Yes, No, the text fields' menus), from Qt's translations.
    install(application, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
