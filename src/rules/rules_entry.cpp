// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "rules/rules_entry.h"

#include "game/main_window.h"
#include "rules/rules_dialog.h"
#include "rules/rules_settings.h"

#include <QAction>
#include <QMessageBox>
#include <QTimer>

// The table owns this object, so it is deleted with the table; table and settings must outlive it.
RulesEntry::RulesEntry(MainWindow& table, SettingsStore& settings)
    : QObject(&table)
    , table(table)
    , settings(settings)
    , openAction(new QAction(tr("Rules\u2026"), &table))
{
    openAction->setObjectName(QStringLiteral("openRules"));
    // Ctrl+R: no access key of the table or other entry uses it.
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The shortcut works only while the table's window is active.
    openAction->setShortcutContext(Qt::WindowShortcut);
    openAction->setShortcutVisibleInContextMenu(true);
    connect(openAction, &QAction::triggered, this, &RulesEntry::open);
    table.addAction(openAction);

    // The table gets rules even when the stored ones are damaged; readStoredRules has already put
    // this table's rules in their place.
    const StoredRules stored = readStoredRules(settings);
    table.chooseRules(stored.rules);
    if (!stored.damagedKeys.isEmpty()) {
        const QString text = tr("The rules in the settings file could not be read (%1). The table plays its own "
                                "rules; choose others with Rules\u2026")
                                 .arg(stored.damagedKeys.join(QStringLiteral(", ")));
        // Waits for the event loop to run, so the warning shows over the table only after
        // construction. It is opened rather than executed, and WA_DeleteOnClose frees it once
        // dismissed.
        QTimer::singleShot(0, &table, [&table, text] {
            auto* box = new QMessageBox(QMessageBox::Warning, table.windowTitle(), text, QMessageBox::Ok, &table);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    }
}

void RulesEntry::open()
{
    // Only one dialog at a time: a second Ctrl+R brings the open one forward. QPointer clears
    // itself when WA_DeleteOnClose deletes the dialog, so the next open makes a new one.
    if (rulesDialog) {
        rulesDialog->raise();
        rulesDialog->activateWindow();
        return;
    }
    rulesDialog = new RulesDialog(table.chosenRules(), &table);
    rulesDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(rulesDialog, &QDialog::accepted, this, [this] {
        // Guards against an empty pointer or empty rules, although OK is disabled while an entry
        // cannot be read.
        if (rulesDialog && rulesDialog->rules())
            take(*rulesDialog->rules());
    });
    rulesDialog->open();
}

void RulesEntry::take(const RuleSet& rules)
{
    // Rules the same as those in play are neither stored nor passed to the table again.
    if (rules == table.chosenRules())
        return;
    QString reason;
    // A failed save only warns; the table still takes the rules for this run.
    if (!writeStoredRules(settings, rules, &reason))
        QMessageBox::warning(&table, table.windowTitle(),
                             tr("The rules apply from the next deal, but could not be kept for the next "
                                "time: %1").arg(reason));
    table.chooseRules(rules);
}
