// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/main_window.h"
#include "sound/sound_manager.h"
#include "support/card_notation.h"
#include "support/memory_settings_store.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

// What the table asked of its sound manager, in order. onRequest, when set, runs as each
// request arrives, to see what else stood at that moment.
struct SoundLog
{
    QStringList requests;
    QList<bool> playStatus;
    // The requests made while sounds were on: what the player would have heard.
    QStringList heard;
    std::function<void(const QString&)> onRequest;
};

class RecordingSoundManager : public SoundManager
{
public:
    explicit RecordingSoundManager(std::shared_ptr<SoundLog> log) : log(std::move(log)) {}
    void pumpTheJam(const QString& category) override
    {
        log->requests << category;
        if (!log->playStatus.isEmpty() && log->playStatus.last())
            log->heard << category;
        if (log->onRequest)
            log->onRequest(category);
    }
    void setPlayStatus(bool play) override { log->playStatus << play; }

private:
    std::shared_ptr<SoundLog> log;
};

// The table's draws, scripted: the queued numbers first, then 0, 1, 2 ... so that a deal
// that runs past its script still ends (it needs six distinct cards).
class ScriptedDraw
{
public:
    void push(std::int16_t value) { script->push_back(value); }
    // The next deal: the player's three cards, then the dealer's.
    void deal(const std::string& player, const std::string& dealer)
    {
        for (const std::string& hand : {player, dealer}) {
            const HandSlots cards = notation::hand(hand);
            for (std::size_t i = 0; i < 3; ++i)
                push(cards[i]);
        }
    }
    std::size_t left() const { return script->size(); }
    DrawFunction function()
    {
        return [script = script, counter = counter](std::int16_t n) {
            if (script->empty())
                return static_cast<std::int16_t>((*counter)++ % (n + 1));
            const std::int16_t value = script->front();
            script->pop_front();
            return value;
        };
    }

private:
    std::shared_ptr<std::deque<std::int16_t>> script = std::make_shared<std::deque<std::int16_t>>();
    std::shared_ptr<int> counter = std::make_shared<int>(0);
};

// The generated Cards folder lives beside the game in the build's output folder.
inline QString builtAssetFolder()
{
    return QStringLiteral(TCP_TEST_ASSET_DIR);
}

// A game table on the offscreen screen, shown and active, with a recording sound manager,
// scripted draws and an in-memory settings store.
class Table
{
public:
    Table() = default;
    Table(const QString& storedBalance, const QString& storedSoundLevel)
    {
        if (!storedBalance.isNull())
            store.setGame(storedKeys::balance, storedBalance);
        if (!storedSoundLevel.isNull())
            store.setGame(storedKeys::soundLevel, storedSoundLevel);
    }

    // Builds the window (running its start-up) and shows it.
    MainWindow& open()
    {
        window = std::make_unique<MainWindow>(
            store, [log = sounds] { return std::make_unique<RecordingSoundManager>(log); },
            draw.function());
        window->show();
        window->activateWindow();
        // A message at start-up takes the activation while it is open; the offscreen platform
        // gives none back when it closes, so the table takes it again.
        const bool isActive = QTest::qWaitFor([this] {
            if (!window->isActiveWindow() && !QApplication::activeModalWidget())
                window->activateWindow();
            return window->isActiveWindow();
        });
        if (!isActive)
            qWarning("the table did not become the active window");
        return *window;
    }

    // Opens the table and sets the dealing pause to 0, so that hands show at once. The focus
    // goes back to Deal, where the player finds it.
    MainWindow& openFast()
    {
        open();
        click("cmdSpeed");
        button("cmdDeal")->setFocus();
        return *window;
    }

    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = window->findChild<Control*>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    bool isShown(const char* name) const { return control(name)->isVisible(); }
    bool isOpen(const char* name) const { return button(name)->isEnabled(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Steps a stake from where it stands to target with its buttons.
    void setStake(const char* up, const char* down, const char* label, int target)
    {
        const int now = text(label).toInt();
        for (int step = now; step < target; step += 5)
            click(up);
        for (int step = now; step > target; step -= 5)
            click(down);
    }
    void setAnte(int target) { setStake("cmdAnteUp", "cmdAnteDown", "lblAnteBet", target); }
    void setPairPlus(int target) { setStake("cmdPairPlusUp", "cmdPairPlusDown", "lblPairPlusBet", target); }

    MemorySettingsStore store;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    ScriptedDraw draw;
    std::unique_ptr<MainWindow> window;
};

// The picture files the table shows, for comparing what a box holds.
inline QImage cardsFolderPicture(const QString& stem)
{
    return QImage(builtAssetFolder() + QStringLiteral("/Cards/") + stem + QStringLiteral(".gif"));
}

inline QImage facePicture(const std::string& card)
{
    cCard face;
    const DeckPosition position = notation::card(card);
    face.setSuit(static_cast<std::int16_t>(position / 13 + 1));
    face.setValue(static_cast<std::int16_t>(position % 13 + 1));
    return cardsFolderPicture(QString::fromStdString(face.toString()));
}

inline QImage shownPicture(const Table& table, const char* box)
{
    return table.control<QLabel>(box)->pixmap().toImage();
}

// The result pictures on show, in a fixed order, as one line of names.
inline QString shownResultPictures(const Table& table)
{
    QStringList shown;
    for (const char* name : {"picPairPlusWin", "picAnteWin", "picAnteBonus", "picAnteDNQ",
                             "picPlayWin", "picPlayBonus", "picPlayDNQ"}) {
        if (table.isShown(name))
            shown << QLatin1String(name);
    }
    return shown.join(QLatin1Char(' '));
}
