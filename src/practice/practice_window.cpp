// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/practice_window.h"

#include "coach/coach_text.h"
#include "odds/strategy_card.h"
#include "platform/background_pool.h"
#include "platform/window_placement.h"
#include "practice/accuracy_chart.h"
#include "practice/drill_view.h"
#include "practice/score_text.h"
#include "practice/strategy_page.h"
#include "practice/whole_pages.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <random>

namespace {
// The costliest mistakes a drill goes through before it starts again at the first.
constexpr int mistakesDrilled = 200;

DrawFunction ownDraw()
{
    // Each call makes its own engine, seeded once; the shared pointer lets every copy of the
    // returned function draw from that one engine, so the sequence goes on rather than restarting.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine](std::int16_t n) {
        // The distribution includes both ends: n = 5 gives one of 0 to 5, six values.
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n)(*engine));
    };
}

QPushButton* button(const QString& text, const QString& name, QWidget& parent)
{
    auto* made = new QPushButton(text, &parent);
    made->setObjectName(name);
    // With auto-default off, a focused button never becomes the default one, so Return and Enter
    // are left to the window's own shortcuts.
    made->setAutoDefault(false);
    return made;
}
} // namespace

// deck is declared before counted and decisions, so it is already set when they are built from it.
PracticeWindow::PracticeWindow(QWidget* table, PracticeSetup given)
    : QWidget(table, Qt::Window)
    , setup(std::move(given))
    , deck(standardDeck())
    , counted(odds::countHandClasses(deck))
    , decisions(deck)
{
    // Empty parts of the setup get their defaults here, before the dealer below copies setup.draw.
    if (!setup.draw)
        setup.draw = ownDraw();
    if (!setup.nowMs)
        setup.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!setup.announce)
        setup.announce = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
    dealer = std::make_unique<practice::DrillDealer>(deck, counted, setup.rules, setup.draw);
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(tr("Practice"));
    setAccessibleName(tr("Practice"));

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("practicePages"));
    auto* drillPage = new QWidget(pages);
    buildDrillPage(*drillPage);
    strategy = new StrategyPage(pages);
    strategy->setObjectName(QStringLiteral("strategyPage"));
    // The Strategy page is built from the same deck, counts and rules as the dealer, so the card
    // matches the verdicts.
    strategy->setCard(odds::strategyCard(deck, counted, setup.rules));
    drillPage->setObjectName(QStringLiteral("drillPage"));
    QScrollArea* drillArea = scrollingPage(drillPage, pages);
    QScrollArea* strategyArea = scrollingPage(strategy, pages);
    pages->addTab(drillArea, tr("&Drills"));
    pages->addTab(strategyArea, tr("&Strategy"));
    // Escape and Close shut the window, as they do Statistics; the session is kept as it goes.
    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButtons->setObjectName(QStringLiteral("practiceClose"));
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(closeButtons);

    // The store is opened first so that pastSessions is loaded before showScore draws the chart;
    // next() comes last because it needs the drill page's widgets.
    openStore(setup.recordFile);
    showScore();
    next();
    // Sized only after both pages are filled, so the measure covers their full content.
    resizeToShowWholePages(*this, {drillArea, strategyArea});
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::setRules(const RuleSet& rules)
{
    // The same rules return at once, so the drill on show is not replaced.
    if (rules == setup.rules)
        return;
    setup.rules = rules;
    // The dealer is rebuilt instead of changed; the session's score and the loaded mistakes stay,
    // and next() deals a fresh drill under the new rules.
    dealer = std::make_unique<practice::DrillDealer>(deck, counted, setup.rules, setup.draw);
    strategy->setCard(odds::strategyCard(deck, counted, setup.rules));
    next();
}

void PracticeWindow::buildDrillPage(QWidget& page)
{
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Hands:"), &page));
    sources = new QButtonGroup(&page);
    const std::pair<QString, practice::DrillSource> choices[] = {
        {tr("&Close calls"), practice::DrillSource::CloseCalls},
        {tr("My &mistakes"), practice::DrillSource::MyMistakes},
        {tr("&Any hand"), practice::DrillSource::AnyHand},
    };
    for (const auto& [text, choice] : choices) {
        auto* radio = new QRadioButton(text, &page);
        // The enum value is both the button's id in the group and the suffix of its object name,
        // so the id from idClicked casts straight back to a DrillSource.
        radio->setObjectName(QStringLiteral("source%1").arg(static_cast<int>(choice)));
        // Checks the radio that matches source's starting value.
        radio->setChecked(choice == source);
        sources->addButton(radio, static_cast<int>(choice));
        sourceRow->addWidget(radio);
    }
    sourceRow->addStretch(1);
    connect(sources, &QButtonGroup::idClicked, this,
            [this](int id) { chooseSource(static_cast<practice::DrillSource>(id)); });

    sourceNote = new QLabel(&page);
    sourceNote->setObjectName(QStringLiteral("sourceNote"));
    sourceNote->setWordWrap(true);
    view = new DrillView(&page);
    view->setObjectName(QStringLiteral("drillView"));

    play = button(tr("&Play"), QStringLiteral("practicePlay"), page);
    fold = button(tr("&Fold"), QStringLiteral("practiceFold"), page);
    nextButton = button(tr("&Next"), QStringLiteral("practiceNext"), page);
    connect(play, &QPushButton::clicked, this, [this] { answer(true); });
    connect(fold, &QPushButton::clicked, this, [this] { answer(false); });
    connect(nextButton, &QPushButton::clicked, this, &PracticeWindow::next);
    // Enter goes on to the next drill, wherever the focus is in the window.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this, [this] {
            // Before an answer, Enter does nothing, so it cannot skip a drill that has not been
            // answered.
            if (isAnswered)
                next();
        });
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {play, fold, nextButton})
        buttons->addWidget(each);
    buttons->addStretch(1);

    verdictLine = new QLabel(&page);
    verdictLine->setObjectName(QStringLiteral("verdict"));
    verdictLine->setWordWrap(true);
    // Keeps room for two lines, so the layout does not jump when a verdict appears.
    verdictLine->setMinimumHeight(2 * fontMetrics().height());
    scoreLine = new QLabel(&page);
    scoreLine->setObjectName(QStringLiteral("score"));
    scoreLine->setWordWrap(true);
    // Tab focus lets a keyboard or screen-reader user reach the score line.
    scoreLine->setFocusPolicy(Qt::TabFocus);
    keptNote = new QLabel(&page);
    keptNote->setObjectName(QStringLiteral("keptNote"));
    keptNote->setWordWrap(true);
    chart = new AccuracyChart(&page);
    auto* chartTitle = new QLabel(tr("Accuracy over practice sessions:"), &page);

    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(sourceRow);
    layout->addWidget(sourceNote);
    layout->addWidget(view);
    layout->addLayout(buttons);
    layout->addWidget(verdictLine);
    layout->addWidget(scoreLine);
    layout->addWidget(chartTitle);
    layout->addWidget(chart);
    layout->addWidget(keptNote);
    layout->addStretch(1);
}

void PracticeWindow::openStore(const QString& recordFile)
{
    // With no file no store is made, so saveSession and loadMistakes find store null.
    if (recordFile.isEmpty()) {
        storeProblem = tr("there is no hand record");
    } else {
        // Assigning a new store destroys any earlier one, whose destructor closes its connection.
        store = std::make_unique<PracticeStore>(recordFile);
        storeProblem = store->open();
        if (storeProblem.isEmpty())
            storeProblem = store->readSessions(pastSessions);
    }
    keptNote->setText(storeProblem.isEmpty() ? QString()
                                             : tr("Practice is not kept: %1.").arg(storeProblem));
    keptNote->setVisible(!storeProblem.isEmpty());
}

void PracticeWindow::recordOpened()
{
    // Only a record that Practice could not use gets reopened; a working store is left alone.
    if (setup.recordFile.isEmpty() || storeProblem.isEmpty())
        return;
    openStore(setup.recordFile);
    // Drills answered while nothing was kept are written now instead of waiting for the next
    // answer.
    if (session.score.drills > 0)
        saveSession();
    showScore();
}

void PracticeWindow::chooseSource(practice::DrillSource chosen)
{
    source = chosen;
    // Sets the radio too, for calls from outside that did not come from a click.
    if (QAbstractButton* radio = sources->button(static_cast<int>(chosen)))
        radio->setChecked(true);
    // Each choice of My mistakes starts a fresh reading; until it arrives the list is empty, so
    // next() shows no drill.
    if (source == practice::DrillSource::MyMistakes)
        loadMistakes();
    next();
}

// The mistakes are read on a worker: the query scans every hand of the record, and the
// table and this window go on meanwhile. The first of them is shown when they come.
void PracticeWindow::loadMistakes()
{
    nextMistake = 0;
    mistakes.clear();
    // Each reading gets a number; choosing My mistakes twice asks for readings 1 and 2, and if
    // reading 1 finishes last its result is dropped.
    const int asked = ++mistakesAsked;
    if (!store) {
        sourceNote->setText(tr("My mistakes come from the hand record, and there is none."));
        return;
    }
    sourceNote->setText(tr("Reading your mistakes from the hand record\u2026"));
    auto* reading = new QFutureWatcher<MistakesRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, asked] {
        // deleteLater defers the deletion to the event loop, so result() below still reads a live
        // watcher.
        reading->deleteLater();
        forgetFinishedReadings();
        if (asked == mistakesAsked && source == practice::DrillSource::MyMistakes)
            showMistakes(reading->result());
    });
    // The worker gets the file path, not the store, so it reads through its own connection, taking
    // at most mistakesDrilled rows.
    reading->setFuture(runInBackground(&readMistakesFrom, setup.recordFile, mistakesDrilled));
    // The synchronizer waits for its futures when it is destroyed, so the window's destruction
    // waits for any reading still running.
    mistakesReadings.addFuture(reading->future());
}

void PracticeWindow::forgetFinishedReadings()
{
    // The synchronizer cannot drop a single future, so the list is rebuilt with only the
    // unfinished ones; without this it would grow with every reading.
    const QList<QFuture<MistakesRead>> readings = mistakesReadings.futures();
    mistakesReadings.clearFutures();
    for (const QFuture<MistakesRead>& reading : readings)
        if (!reading.isFinished())
            mistakesReadings.addFuture(reading);
}

void PracticeWindow::showMistakes(MistakesRead read)
{
    mistakes = std::move(read.mistakes);
    // A new list always starts again at its costliest mistake.
    nextMistake = 0;
    if (!read.problem.isEmpty())
        sourceNote->setText(tr("The hand record cannot be read: %1.").arg(read.problem));
    else if (mistakes.empty())
        sourceNote->setText(tr("No mistakes yet: every hand in your record was played or folded as well as it could "
                               "be. Try close calls or any hand."));
    else
        sourceNote->setText(tr("%n hands you got wrong, the costliest first.", nullptr, static_cast<int>(mistakes.size())));
    next();
}

void PracticeWindow::next()
{
    // In My mistakes the note about the list stays while the drills cycle through it.
    if (source != practice::DrillSource::MyMistakes)
        sourceNote->clear();
    switch (source) {
    case practice::DrillSource::CloseCalls:
        showDrill(dealer->closeCall());
        break;
    case practice::DrillSource::AnyHand:
        showDrill(dealer->anyHand());
        break;
    case practice::DrillSource::MyMistakes:
        if (mistakes.empty()) {
            showDrill(std::nullopt);
        } else {
            showDrill(mistakes[nextMistake].drill);
            // Wraps around: with three mistakes the drills go 0, 1, 2, 0 and so on.
            nextMistake = (nextMistake + 1) % mistakes.size();
        }
        break;
    }
    // Hidden when empty, so no blank gap is left in the page.
    sourceNote->setVisible(!sourceNote->text().isEmpty());
}

void PracticeWindow::showDrill(std::optional<practice::Drill> drill)
{
    current = drill;
    // Cleared for each new drill, so answer() accepts exactly one answer to it.
    isAnswered = false;
    verdictLine->clear();
    verdictLine->setAccessibleName({});
    nextButton->setAccessibleDescription({});
    if (current)
        view->show(deck, *current);
    else
        view->clear();
    play->setEnabled(current.has_value());
    fold->setEnabled(current.has_value());
    // Next stays off until an answer, just as the Enter shortcut checks isAnswered.
    nextButton->setEnabled(false);
    // Focus goes to Play when there is a drill; otherwise it goes to the checked source, so the
    // keyboard always has somewhere to act.
    if (current)
        play->setFocus(Qt::OtherFocusReason);
    else if (QAbstractButton* radio = sources->checkedButton())
        radio->setFocus(Qt::OtherFocusReason);
}

// A second answer, or one without a drill (a late click), changes nothing.
void PracticeWindow::answer(bool isPlayed)
{
    if (!current || isAnswered)
        return;
    isAnswered = true;
    // The decision table gives the values of Play and Fold for this hand and these stakes under
    // the current rules; judge compares the choice against them.
    const practice::Verdict verdict = practice::judge(decisions.values(setup.rules, current->cards, current->stakes), isPlayed);
    session.score.add(verdict);
    const std::int64_t now = setup.nowMs();
    // A start time of 0 means no answer yet, so only the session's first answer sets it.
    if (session.startedMs == 0)
        session.startedMs = now;
    session.endedMs = now;
    // Saved after every answer, so closing the window loses nothing; the first save gives the
    // session its id.
    saveSession();
    showVerdict(verdict);
    showScore();
}

void PracticeWindow::showVerdict(const practice::Verdict& verdict)
{
    const QString said = verdictText(verdict.isRight, verdict.values);
    verdictLine->setText(said);
    verdictLine->setAccessibleName(said);
    play->setEnabled(false);
    fold->setEnabled(false);
    nextButton->setEnabled(true);
    // Read out now, and again with the button the keyboard goes on with.
    nextButton->setAccessibleDescription(said);
    nextButton->setFocus(Qt::OtherFocusReason);
    // The alert goes through setup.announce, which by default passes it to
    // QAccessible::updateAccessibility and can be replaced through the setup.
    QAccessibleEvent alert(verdictLine, QAccessible::Alert);
    setup.announce(alert);
}

void PracticeWindow::saveSession()
{
    // After one failure no further saves are tried; only recordOpened can make practice kept
    // again.
    if (!store || !storeProblem.isEmpty())
        return;
    const QString problem = store->save(session);
    if (!problem.isEmpty()) {
        // The failure is recorded in storeProblem, so later saves stop at the check above.
        storeProblem = problem;
        keptNote->setText(tr("Practice is not kept: %1.").arg(problem));
        keptNote->show();
    }
}

std::vector<double> PracticeWindow::sessionAccuracies() const
{
    std::vector<double> accuracies;
    // Past sessions with no drills are skipped, as is the stored copy of this session (read back
    // when the store is reopened after a save), because this session is added from its live score
    // below.
    for (const PracticeSession& past : pastSessions)
        if (past.score.drills > 0 && past.id != session.id)
            accuracies.push_back(past.score.accuracy());
    if (session.score.drills > 0)
        accuracies.push_back(session.score.accuracy());
    return accuracies;
}

void PracticeWindow::showScore()
{
    // The score text and the chart are refreshed together from the same session score.
    scoreLine->setText(practice::scoreText(session.score));
    chart->setAccuracies(sessionAccuracies());
}

// Practice takes the keyboard, so that a drill can be answered at once.
void PracticeWindow::showBesideTable()
{
    ::showBesideTable(*this, isPlaced);
    // Takes keyboard focus, so the Play button focused by showDrill answers keys at once.
    activateWindow();
}
