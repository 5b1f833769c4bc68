// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/practice_entry.h"

#include <QAction>
#include <QWidget>

PracticeEntry::PracticeEntry(QWidget& table, PracticeSetup setup)
    : QObject(&table)
    , table(table)
    , setup(std::move(setup))
    , openAction(new QAction(tr("Practice\u2026"), &table))
{
    openAction->setObjectName(QStringLiteral("openPractice"));
    // Ctrl+P: no access key of the table uses it, and the sound list lets it through.
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    openAction->setShortcutContext(Qt::WindowShortcut);
    openAction->setShortcutVisibleInContextMenu(true);
    connect(openAction, &QAction::triggered, this, &PracticeEntry::open);
    table.addAction(openAction);
}

PracticeEntry::~PracticeEntry() = default;

void PracticeEntry::setRules(const RuleSet& rules)
{
    setup.rules = rules;
    if (practiceWindow)
        practiceWindow->setRules(rules);
}

void PracticeEntry::open()
{
    if (!practiceWindow)
        practiceWindow = new PracticeWindow(&table, setup);
    practiceWindow->showBesideTable();
}

void PracticeEntry::recordOpened()
{
    if (practiceWindow)
        practiceWindow->recordOpened();
}
