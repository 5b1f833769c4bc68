// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "session/session_watch.h"

#include "game/table_news.h"
#include "platform/settings_store.h"
#include "session/session_dialog.h"
#include "words/amount_text.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

SessionWatch::SessionWatch(QWidget& table, TableNews& news, SettingsStore& settings, Wiring givenWiring)
    : QObject(&table)
    , table(table)
    , store(settings)
    , wiring(std::move(givenWiring))
    , baseTitle(table.windowTitle())
    , openAction(new QAction(tr("Session\u2026"), &table))
{
    if (!wiring.now) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        wiring.now = [started] { return started->elapsed(); };
    }
    wiring.minuteMs = std::max<qint64>(wiring.minuteMs, 1);
    session.startMs = wiring.now();
    checksSinceMs = session.startMs;
    chosen = readSessionSettings(settings);

    openAction->setObjectName(QStringLiteral("openSession"));
    // Ctrl+E: no access key of the table or other entry uses it.
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    openAction->setShortcutContext(Qt::WindowShortcut);
    openAction->setShortcutVisibleInContextMenu(true);
    connect(openAction, &QAction::triggered, this, &SessionWatch::open);
    table.addAction(openAction);

    connect(&news, &TableNews::handStarting, this, [this] { isHandOn = true; });
    connect(&news, &TableNews::handSettled, this, &SessionWatch::onHandSettled);
    // A few times a minute: the title's minutes and a reality check that fell due between hands.
    tick.setInterval(static_cast<int>(std::clamp<qint64>(wiring.minuteMs / 4, 20, 5000)));
    connect(&tick, &QTimer::timeout, this, [this] {
        checkReality();
        showInTitle();
    });
    tick.start();
    showInTitle();
}

HandCheck SessionWatch::handCheck()
{
    return [watch = QPointer<SessionWatch>(this)] { return !watch || watch->mayDealNextHand(); };
}

void SessionWatch::onHandSettled(const SettledHand& hand)
{
    session.add(hand);
    isHandOn = false;
    showInTitle();
    // The hand's showdown is still being drawn when it is settled: the check waits for its end.
    QTimer::singleShot(0, this, &SessionWatch::checkReality);
}

QString SessionWatch::playedText() const
{
    const qint64 minutes = session.playedMs(wiring.now()) / wiring.minuteMs;
    if (minutes < 60)
        return tr("%1 min").arg(minutes);
    return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString SessionWatch::netText() const
{
    // Written as the table writes its amounts: the title is the table's.
    return session.net > 0 ? QLatin1Char('+') + words::tableAmountText(session.net) : words::tableAmountText(session.net);
}

QString SessionWatch::handsText() const
{
    return session.hands == 1
        ? tr("1 hand")
        : tr("%1 hands", nullptr, session.hands).arg(words::tableAmountText(session.hands));
}

QString SessionWatch::figuresText() const
{
    return tr("This session: %1 played, %2, net result %3 credits.").arg(playedText(), handsText(), netText());
}

void SessionWatch::showInTitle()
{
    if (!chosen.isShownInTitle) {
        if (table.windowTitle() != baseTitle)
            table.setWindowTitle(baseTitle);
        return;
    }
    table.setWindowTitle(
        tr("%1 \u2014 %2 played \u00b7 %3 \u00b7 net %4").arg(baseTitle, playedText(), handsText(), netText()));
}

void SessionWatch::apply(const SessionSettings& settings)
{
    // A reality check switched on or changed counts from now: those already past are not due.
    if (settings.realityCheckMinutes != chosen.realityCheckMinutes) {
        checksSinceMs = wiring.now();
        checksShown = 0;
    }
    chosen = settings;
    showInTitle();
}

void SessionWatch::open()
{
    auto* dialog = new SessionDialog(figuresText(), chosen, &table);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const SessionSettings settings = dialog->settings();
        apply(settings);
        const QString notKept = writeSessionSettings(store, settings);
        if (!notKept.isEmpty())
            QMessageBox::warning(&table, baseTitle,
                                 tr("The session settings apply to this run, but could not be kept for the next "
                                    "time: %1")
                                     .arg(notKept));
    });
    dialog->open();
}

void SessionWatch::checkReality()
{
    // Nor over a dialog (the loss limit's question, Reset Balance, About): it comes once that is closed.
    if (chosen.realityCheckMinutes == 0 || isHandOn || realityBox || QApplication::activeModalWidget())
        return;
    const qint64 due = realityChecksDue(checksSinceMs, wiring.now(), chosen.realityCheckMinutes * wiring.minuteMs);
    if (due <= checksShown)
        return;
    checksShown = due;
    showRealityCheck();
}

void SessionWatch::showRealityCheck()
{
    auto* box = new QMessageBox(QMessageBox::Information, baseTitle,
                                tr("Reality check. %1").arg(figuresText()), QMessageBox::NoButton, &table);
    box->setObjectName(QStringLiteral("realityCheckMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* goOn = box->addButton(tr("&Go on"), QMessageBox::AcceptRole);
    QPushButton* cashOut = box->addButton(tr("&Cash Out"), QMessageBox::DestructiveRole);
    box->setDefaultButton(goOn);
    box->setEscapeButton(goOn);
    connect(box, &QMessageBox::buttonClicked, this, [this, cashOut](QAbstractButton* clicked) {
        // The table closes once the message has.
        if (clicked == cashOut && wiring.cashOut)
            QTimer::singleShot(0, this, [this] { wiring.cashOut(); });
    });
    realityBox = box;
    box->open();
    emit realityCheckShown(box);
}

// Asked before each hand once the loss limit is reached; Not now is the default.
bool SessionWatch::mayDealNextHand()
{
    if (!isLossLimitReached(session, chosen.lossLimit))
        return true;
    QMessageBox box(QMessageBox::Question, baseTitle,
                    tr("This session has lost %1 credits, which reaches your loss limit of %2 credits.\n\nDeal "
                       "another hand?")
                        .arg(words::tableAmountText(-session.net), words::tableAmountText(chosen.lossLimit)),
                    QMessageBox::NoButton, &table);
    box.setObjectName(QStringLiteral("lossLimitQuestion"));
    QPushButton* deal = box.addButton(tr("&Deal anyway"), QMessageBox::AcceptRole);
    QPushButton* notNow = box.addButton(tr("&Not now"), QMessageBox::RejectRole);
    box.setDefaultButton(notNow);
    box.setEscapeButton(notNow);
    box.exec();
    return box.clickedButton() == deal;
}
