// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

// The game's translations of one language, installed as the game installs them at start-up
// (every catalogue of the language, and numbers written the language's way), and taken away
// again, so that one program can look at the table in several languages.
class Speaking
{
public:
    explicit Speaking(const QString& language)
    {
        QLocale::setDefault(QLocale(language));
        const QString folder = QStringLiteral(":/i18n");
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")})) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
                translators.push_back(std::move(translator));
        }
    }
    ~Speaking()
    {
        for (const auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

    bool isInstalled() const { return !translators.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> translators;
};
