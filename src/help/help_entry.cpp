// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "help/help_entry.h"

#include "help/help_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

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
    // A modal dialog (Rules, Session, Reset Balance) shadows the table, and with it the table's
    // shortcuts: the dialog takes the entry too while it is open.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->actions().contains(openAction))
            modal->addAction(openAction);
    });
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
    if (name == QLatin1String("RulesDialog"))
        return QStringLiteral("rules");
    if (name == QLatin1String("SessionDialog"))
        return QStringLiteral("session");
    if (name == QLatin1String("HelpWindow"))
        return QString(); // stays where the player is reading
    return QStringLiteral("play");
}

void HelpEntry::open()
{
    const QString topic = topicFor(QApplication::activeWindow());
    if (!helpWindow)
        helpWindow = new HelpWindow(language, facts, &table);
    belongTo(QApplication::activeModalWidget());
    helpWindow->showTopic(topic);
}

void HelpEntry::belongTo(QWidget* modal)
{
    // A modal dialog blocks every window but its own: while one is open, the handbook is one
    // of its windows, and goes back to the table when the dialog closes.
    QWidget* owner = modal ? modal : &table;
    if (!helpWindow || helpWindow->parentWidget() == owner)
        return;
    const bool isShown = helpWindow->isVisible();
    const QRect place = helpWindow->geometry();
    helpWindow->setParent(owner, helpWindow->windowFlags());
    helpWindow->setGeometry(place);
    if (isShown)
        helpWindow->show();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        connect(dialog, &QDialog::finished, this, [this] { belongTo(nullptr); }, Qt::SingleShotConnection);
}
