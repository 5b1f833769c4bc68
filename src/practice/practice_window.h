// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "odds/decision_values.h"
#include "practice/drills.h"
#include "practice/practice_store.h"

#include <QFutureSynchronizer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AccuracyChart;
class DrillView;
class QAccessibleEvent;
class QButtonGroup;
class QLabel;
class QPushButton;
class StrategyPage;

// What the Practice window needs from outside; every part may stay empty.
struct PracticeSetup
{
    QString recordFile;                              // empty: no record, nothing kept
    DrawFunction draw;                               // empty: a random source of its own
    std::function<std::int64_t()> nowMs;             // empty: the clock
    std::function<void(QAccessibleEvent&)> announce; // empty: to the screen readers
    RuleSet rules;                                   // the rules the drills and the card follow
};

// Drills on the best play under the table's rules, beside the table: a hand and its stakes, Play or Fold,
// the verdict with both exact values, and the score, kept in the hand record's own
// practice table. A "Strategy" page states the best play. Practice never touches the table:
// its balance, stakes, hand and stored values stay as they are.
class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget* table, PracticeSetup setup = {});
    ~PracticeWindow() override;

    void showBesideTable();
    void chooseSource(practice::DrillSource source);
    // New rules: the close calls, the verdicts and the Strategy page follow them from now on.
    void setRules(const RuleSet& rules);
    const RuleSet& rules() const { return setup.rules; }

    // The drill on show; none when the chosen source has none.
    const std::optional<practice::Drill>& drill() const { return current; }
    const practice::Score& score() const { return session.score; }
    // Every past session the record holds, and this one once answered.
    std::vector<double> sessionAccuracies() const;

public slots:
    void answer(bool isPlayed);
    void next();
    // The table's hand record has opened, made or upgraded: a record that Practice could not
    // use before may now keep this session, with what was drilled so far.
    void recordOpened();

private:
    void buildDrillPage(QWidget& page);
    void openStore(const QString& recordFile);
    void loadMistakes();
    void showMistakes(MistakesRead read);
    void forgetFinishedReadings();
    void showDrill(std::optional<practice::Drill> drill);
    void showVerdict(const practice::Verdict& verdict);
    void saveSession();
    void showScore();

    PracticeSetup setup;
    const Deck& deck;
    odds::ClassCounts counted;
    odds::DecisionTable decisions;
    std::unique_ptr<practice::DrillDealer> dealer;
    std::unique_ptr<PracticeStore> store;
    QString storeProblem; // why practice is not kept, or empty
    std::vector<PracticeSession> pastSessions;
    PracticeSession session;
    std::vector<RecordedMistake> mistakes;
    std::size_t nextMistake = 0;
    int mistakesAsked = 0; // counts the readings asked for: only the last one is shown
    // The readings not yet done. A reading still running uses the SQLite driver, which goes
    // with the application: the window waits for it as it goes (a fraction of a second).
    QFutureSynchronizer<MistakesRead> mistakesReadings;
    practice::DrillSource source = practice::DrillSource::CloseCalls;
    std::optional<practice::Drill> current;
    bool isAnswered = false;
    bool isPlaced = false;

    QButtonGroup* sources = nullptr;
    QLabel* sourceNote = nullptr;
    DrillView* view = nullptr;
    QPushButton* play = nullptr;
    QPushButton* fold = nullptr;
    QPushButton* nextButton = nullptr;
    QLabel* verdictLine = nullptr;
    QLabel* scoreLine = nullptr;
    QLabel* keptNote = nullptr;
    AccuracyChart* chart = nullptr;
    StrategyPage* strategy = nullptr;
};
