// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/spoken_language.h"

#include "fit/pseudo_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

SpokenLanguage::SpokenLanguage(const QString& language)
{
    // "pseudo" installs only the pseudo-translator and returns early: no catalogue or qtbase is
    // loaded, and the default locale is left as it was.
    if (language == QLatin1String("pseudo")) {
        install(new PseudoTranslator);
        return;
    }
    // English is the source language, so nothing is installed and the locale is left unchanged.
    if (language == QLatin1String("en"))
        return;
    const QString folder = QStringLiteral(":/i18n");
    // Every resource file named "*_<language>.qm" counts, whatever its prefix; for "de", any
    // "…_de.qm" matches.
    const QStringList catalogues = QDir(folder).entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")});
    if (catalogues.isEmpty())
        missing << QStringLiteral("the game's catalogues");
    for (const QString& catalogue : catalogues) {
        auto* translator = new QTranslator;
        // The name without ".qm" is loaded from the resource folder; a file that fails to load is
        // recorded in `missing` and its translator freed.
        if (translator->load(QFileInfo(catalogue).completeBaseName(), folder))
            install(translator);
        else {
            missing << catalogue;
            delete translator;
        }
    }
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else {
        missing << QStringLiteral("qtbase_") + language;
        delete qt;
    }
    // Set last; `previousLocale` was default-constructed before this body ran, so it holds the
    // earlier default, which the destructor restores.
    QLocale::setDefault(QLocale(language));
}

SpokenLanguage::~SpokenLanguage()
{
    // Each translator is removed from the application before it is deleted, so no deleted
    // translator is left installed.
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(previousLocale);
}

void SpokenLanguage::install(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    installed << translator;
}
