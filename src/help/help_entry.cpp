// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "help/help_entry.h"

#include "help/help_window.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

HelpEntry::HelpEntry(QWidget& table, QString language, QHash<QString, QString> facts)
    : QObject(&table)
    , table(table)
    , language(std::move(language))
    , facts(std::move(facts))
    , openAction(new QAction(tr("Help"), &table))
{
    openAction->setObjectName(QStringLiteral("openHelp"));
    // F1: no key of the table or of its windows uses it, and the sound list lets it through.
    openAction->setShortcut(QKeySequence::HelpContents);
    openAction->setShortcutContext(Qt::ApplicationShortcut);
    openAction->setShortcutVisibleInContextMenu(true);
    connect(openAction, &QAction::triggered, this, &HelpEntry::open);
    table.addAction(openAction);
}

HelpWindow* HelpEntry::window() const
{
    return helpWindow;
}

QString HelpEntry::topicFor(const QWidget* window)
{
    if (!window)
        return QStringLiteral("play");
    const QLatin1String name(window->metaObject()->className());
    if (name == QLatin1String("StatisticsWindow"))
        return QStringLiteral("statistics");
    if (name == QLatin1String("PracticeWindow"))
        return QStringLiteral("practice");
    if (name == QLatin1String("HelpWindow"))
        return QString(); // stays where the player is reading
    return QStringLiteral("play");
}

void HelpEntry::open()
{
    const QString topic = topicFor(QApplication::activeWindow());
    if (!helpWindow)
        helpWindow = new HelpWindow(language, facts, &table);
    helpWindow->showTopic(topic);
}
