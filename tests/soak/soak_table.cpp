// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak_table.h"

#include "play/balance.h"
#include "play/end_of_hand.h"

#include <algorithm>
#include <limits>

namespace {
// Same order as in the checks: clickStep takes indexes below 2 as the ante and even indexes as +5.
const char* const stepButtons[] = {"cmdAnteUp", "cmdAnteDown", "cmdPairPlusUp", "cmdPairPlusDown"};

// A debt run starts once in so many hands.
constexpr long debtRunEvery = 1500;
// With these numbers, debt runs start at hands 700, 2200, 3700 and so on.
constexpr long firstDebtRun = 700;

QString number(std::int64_t value)
{
    return QString::number(value);
}

QImage loadedPicture(const QString& stem)
{
    // Card pictures are read from the Cards subfolder of the built assets, using the same files
    // the game shows.
    return QPixmap(builtAssetFolder() + QStringLiteral("/Cards/") + stem + QStringLiteral(".gif")).toImage();
}
} // namespace

// The soak's choices and the game's draws both follow from the seed, with the choices seeded from
// it mixed with a fixed constant. The same seed therefore replays the same soak.
SoakTable::SoakTable(std::uint64_t seed)
    : seed(seed), choices(seed ^ 0x5eedc0ffee), draws(seed)
{
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i] = loadedPicture(QString::fromStdString(standardDeck()[i].toString()));
    back = loadedPicture(QStringLiteral("back"));
    openTable();
}

// Starts from a random stored balance and sound level, then sets the dealing pause to 0.
void SoakTable::openTable()
{
    // The stored balance lies between -500 and 5000. A stored 0 is expected to open at 100, and
    // any other value, such as -200, opens as stored.
    const int stored = uniform(-500, 5000);
    account.credits = stored == 0 ? 100 : stored;
    account.soundLevel = static_cast<std::int16_t>(uniform(0, 5));
    store.setGame(storedKeys::balance, number(stored));
    store.setGame(storedKeys::soundLevel, number(account.soundLevel));
    // The window reads its start-up values from the store. Its sounds go into soundLog, and it
    // deals through the recorded draws.
    window = std::make_unique<MainWindow>(
        store, [log = soundLog] { return std::make_unique<RecordingSoundManager>(log); },
        draws.function());
    // The record is opened before the table is shown, so the start-up row is caught.
    openRecord();
    window->show();
    window->activateWindow();
    account.labels = {{"lblBet", "0"}, {"lblPlayBet", "5"}, {"lblLastWin", " - "},
                      {"lblPairPlusWin", "000"}, {"lblAnteWin", "000"}, {"lblPlayWin", "000"}};
    showCredits();
    showStakes();
    // The table is expected to start with a pause of 200. clickSpeed then moves it to 200 - 200 =
    // 0.
    account.dealDelay = 200;
    account.sounds << QStringLiteral("startup");
    checkTable("start-up");
    clickSpeed();
}

bool SoakTable::playHand()
{
    const long hand = figures.hands;
    // During a debt run the soak skips the between-hands steps, always bets the maximum and always
    // folds, so the credits fall below the limit. creditStop ends the run once a new balance is
    // back at or above the limit.
    if (hand % debtRunEvery == firstDebtRun % debtRunEvery && !isInDebtRun) {
        isInDebtRun = true;
        resetBalance(Entry::NewBalance);
    }
    if (!isInDebtRun)
        betweenHands();
    // Each credit stop opens Reset Balance and may leave the credits still too low. The loop deals
    // once startHand succeeds, or stops at a failure.
    while (figures.failure.isEmpty() && !startHand()) {
    }
    if (!figures.failure.isEmpty())
        return false;
    if (!isInDebtRun)
        duringHand();
    if (isInDebtRun || chance(0.3))
        fold();
    else
        play();
    ++figures.hands;
    // What the game's event loop would do between two clicks, objects left for deletion too.
    QCoreApplication::processEvents();
    // Widgets deleted with deleteLater are freed here, since no event loop runs between hands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures.failure.isEmpty();
}

// Stakes stepped, the pause changed and put back, now and then a new balance.
void SoakTable::betweenHands()
{
    if (chance(0.03)) {
        // One or two clicks move the pause away from 0, for example 0 to 400. The loop at the end
        // then clicks until it is back at 0: 400, 200, 0.
        for (int clicks = uniform(1, 2); clicks > 0; --clicks)
            clickSpeed();
    }
    if (chance(0.5)) {
        for (int clicks = uniform(1, 6); clicks > 0; --clicks)
            clickStep(uniform(0, 3));
    }
    if (chance(0.01))
        resetBalance(chooseEntry());
    while (account.dealDelay != 0)
        clickSpeed();
}

void SoakTable::duringHand()
{
    if (chance(0.03))
        speedRoundTrip();
    if (chance(0.005))
        resetBalance(chooseEntry());
}

// Deal or Max Bet; below the credit limit neither deals, and false says so.
bool SoakTable::startHand()
{
    // Every deal in a debt run is Max Bet, so the credits fall by 200 a hand.
    const bool isMaxBet = isInDebtRun || chance(0.15);
    if (account.credits < creditLimit) {
        creditStop(isMaxBet);
        return false;
    }
    deal(isMaxBet);
    return true;
}

void SoakTable::deal(bool isMaxBet)
{
    draws.clear();
    click(isMaxBet ? "cmdMaxBet" : "cmdDeal");
    if (isMaxBet) {
        account.anteBet = 100;
        account.pairPlusBet = 100;
        showStakes();
        ++figures.maxBets;
    }
    // With ante 25 and Pair Plus 10, 35 is taken and lblBet reads 35.
    const int stakes = account.anteBet + account.pairPlusBet;
    takeFromBalance(stakes);
    account.labels["lblBet"] = number(stakes);
    account.labels["lblPlayBet"] = QStringLiteral("0");
    for (const char* label : {"lblPairPlusWin", "lblAnteWin", "lblPlayWin"})
        account.labels[label] = QStringLiteral("0");
    account.shown.clear();
    account.isHandDealt = true;
    account.cardsUp = CardsUp::Player;
    // The deal must be read from the draws made by this click alone, which is why they were
    // cleared just before it.
    expect(dealFromDraws(draws.list(), account.playerCards, account.dealerCards),
           QStringLiteral("the draws of the deal do not make six distinct cards"));
    checkTable(isMaxBet ? "Max Bet" : "Deal");
}

void SoakTable::play()
{
    draws.clear();
    click("cmdPlay");
    const std::int16_t ante = account.anteBet;
    const std::int16_t pairPlus = account.pairPlusBet;
    // Play adds a play bet equal to the ante. lblBet becomes pairPlus + 2 * ante, for example 10 +
    // 2 * 25 = 60.
    takeFromBalance(ante);
    const ExpectedShowdown showdown =
        expectedShowdown(standardDeck(), account.playerCards, account.dealerCards, ante, pairPlus);
    settleShowdown(showdown);
    account.labels["lblPlayBet"] = number(ante);
    account.labels["lblBet"] = number(pairPlus + 2 * ante);

    auto used = std::make_shared<std::size_t>(0);
    // Feeds the game's own draws from the Play click to endOfHandSound, in order, so the rules
    // pick the same sound the table did. A draw with another bound, or one past the end, fails the
    // check.
    const DrawFunction replayed = [this, used](std::int16_t bound) {
        const std::vector<Draw>& list = draws.list();
        const bool isThere = *used < list.size() && list[*used].bound == bound;
        expect(isThere, QStringLiteral("the end-of-hand sound drew other numbers"));
        return isThere ? list[(*used)++].value : std::int16_t{0};
    };
    const std::string sound = endOfHandSound(showdown.returned(),
                                             static_cast<std::int16_t>(pairPlus + 2 * ante),
                                             account.soundLevel, replayed);
    // Every draw the Play click made must have gone to the sound. A leftover means the showdown
    // drew for something else.
    expect(*used == draws.list().size(), QStringLiteral("the showdown drew more than its sound"));
    if (!sound.empty())
        account.sounds << QString::fromStdString(sound);
    account.isHandDealt = false;
    account.cardsUp = CardsUp::Both;
    ++figures.played;
    expectRecordedHand(true);
    checkTable("Play");
}

void SoakTable::settleShowdown(const ExpectedShowdown& showdown)
{
    const PairPlusSettlement& pairPlus = showdown.pairPlus;
    const AnteAndPlaySettlement& antePlay = showdown.antePlay;
    // The Pair Plus label shows what was returned only on a win, and 0 otherwise.
    account.labels["lblPairPlusWin"] = number(pairPlus.isWon ? pairPlus.returned : 0);
    // Without labelsWritten, the ante and play labels keep the "0" the deal set.
    if (antePlay.labelsWritten) {
        account.labels["lblAnteWin"] = number(antePlay.anteLabel);
        account.labels["lblPlayWin"] = number(antePlay.playLabel);
    }
    account.labels["lblLastWin"] = number(showdown.returned());
    // A negative amount adds the winnings to the balance.
    takeFromBalance(-showdown.returned());
    account.shown = {QStringLiteral("dealerResults"), QStringLiteral("playerResults")};
    const std::pair<const char*, bool> pictures[] = {
        {"picPairPlusWin", pairPlus.isWon},         {"picAnteWin", antePlay.showAnteWin},
        {"picPlayWin", antePlay.showPlayWin},       {"picAnteBonus", antePlay.showAnteBonus},
        {"picAnteDNQ", antePlay.showDidNotQualify}, {"picPlayDNQ", antePlay.showDidNotQualify}};
    for (const auto& [name, isShown] : pictures) {
        if (isShown)
            account.shown << QLatin1String(name);
    }
}

// A fold pays nothing; now and then it asks for a sound that does not exist.
void SoakTable::fold()
{
    draws.clear();
    click("cmdFold");
    account.labels["lblLastWin"] = QStringLiteral("0");
    const std::vector<Draw>& list = draws.list();
    // A fold draws exactly once, bounded by 51. A value above 30 asks for the fold sound, and any
    // other value asks for none.
    expect(list.size() == 1 && list[0].bound == 51, QStringLiteral("a fold draws once, 0 to 51"));
    if (!list.empty() && list[0].value > 30)
        account.sounds << QStringLiteral("fold");
    account.isHandDealt = false;
    account.cardsUp = CardsUp::Dealer;
    ++figures.folded;
    expectRecordedHand(false);
    checkTable("Fold");
}

void SoakTable::clickStep(int button)
{
    const char* name = stepButtons[button];
    // A click on a closed button must change nothing, but it is still counted and checked.
    const bool wasOpen = isOpen(name);
    click(name);
    if (wasOpen) {
        std::int16_t& stake = button < 2 ? account.anteBet : account.pairPlusBet;
        stake = static_cast<std::int16_t>(stake + (button % 2 == 0 ? 5 : -5));
        showStakes();
    }
    ++figures.stakeClicks;
    checkTable(name);
}

void SoakTable::clickSpeed()
{
    click("cmdSpeed");
    // The pause cycles 400, 200, 0, then back to 400.
    account.dealDelay = static_cast<std::int16_t>(account.dealDelay - 200);
    if (account.dealDelay < 0)
        account.dealDelay = 400;
    ++figures.speedClicks;
    checkTable("cmdSpeed");
}

// Three clicks go round from 0 back to 0, so the pause is never waited for.
void SoakTable::speedRoundTrip()
{
    for (int i = 0; i < 3; ++i)
        clickSpeed();
}

void SoakTable::takeFromBalance(std::int64_t amount)
{
    // The expected balance is kept within 32 bits. 2147483000 plus a 1000 win is expected to read
    // 2147483647.
    account.credits = std::clamp<std::int64_t>(account.credits - amount,
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    showCredits();
}

void SoakTable::showCredits()
{
    account.labels["lblCredits"] = number(account.credits);
}

void SoakTable::showStakes()
{
    account.labels["lblAnteBet"] = number(account.anteBet);
    account.labels["lblPairPlusBet"] = number(account.pairPlusBet);
}

bool SoakTable::chance(double probability)
{
    // Each call takes one number from choices, so every choice moves the rest of the soak's
    // stream.
    return std::uniform_real_distribution<double>(0.0, 1.0)(choices) < probability;
}

int SoakTable::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(choices);
}

void SoakTable::click(const char* name)
{
    // The button is found by object name and clicked with a press and release, the same way a
    // player would click it.
    QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

bool SoakTable::isOpen(const char* name) const
{
    return window->findChild<QPushButton*>(QLatin1String(name))->isEnabled();
}

QString SoakTable::text(const char* name) const
{
    return window->findChild<QLabel*>(QLatin1String(name))->text();
}
