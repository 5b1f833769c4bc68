// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

// The game's every catalogue of one language installed, and numbers written its way, for as
// long as this lives; then English again. "en" installs nothing.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const QString& language)
    {
        QLocale::setDefault(language == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                            : QLocale(language));
        if (language == QLatin1String("en"))
            return;
        const QString folder = QStringLiteral(":/i18n");
        for (const QString& file :
             QDir(folder).entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QFileInfo(file).completeBaseName(), folder)
                && QCoreApplication::installTranslator(translator.get()))
                translators.push_back(std::move(translator));
        }
    }
    ~SpokenLanguage()
    {
        for (const auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    // How many catalogues were installed.
    std::size_t catalogues() const { return translators.size(); }

private:
    std::vector<std::unique_ptr<QTranslator>> translators;
};
