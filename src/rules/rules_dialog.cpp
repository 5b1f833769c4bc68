// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "rules/rules_dialog.h"

#include "words/rules_caption.h"
#include "play/rule_set_text.h"
#include "platform/background_pool.h"
#include "platform/window_placement.h"
#include "words/amount_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds a combo box owned by parent whose item indexes follow the order of texts. The dialog
// turns indexes straight into rule values, so reordering texts changes what each choice means.
QComboBox* choices(QWidget* parent, const QStringList& texts, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->addItems(texts);
    box->setObjectName(name);
    return box;
}

// The help text serves as both the tooltip and the screen reader description, so each user meets
// the same format hint.
QLineEdit* entry(QWidget* parent, const QString& name, const QString& help)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    line->setAccessibleDescription(help);
    line->setToolTip(help);
    return line;
}

// Takes a fraction and passes it on as a percentage: a share of 0.0337 goes to percentText as
// 3.37.
QString percent(double share)
{
    return words::percentText(share * 100.0, 4);
}
} // namespace

RulesDialog::RulesDialog(const RuleSet& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("rulesDialog"));
    setWindowTitle(tr("Rules"));
    // The item order has to match NamedRules, with Custom last. onNamedChosen reads index 1 as
    // Casino and 0 as ThisTable. onEntryChanged sets the index by casting the NamedRules value to
    // int and uses 2 for anything unnamed.
    named = choices(this, {namedRulesTitle(NamedRules::ThisTable), namedRulesTitle(NamedRules::Casino), tr("Custom")},
                    QStringLiteral("namedRules"));
    // Index 1 means Push and 0 means Lose, in both showRules and onEntryChanged. The same 0/1
    // pattern holds for the next two boxes.
    ties = choices(this, {tr("Lose"), tr("Push")}, QStringLiteral("ties"));
    bonusPaid = choices(this, {tr("On beating a qualifying dealer"), tr("Whenever the player plays")},
                        QStringLiteral("anteBonusPaid"));
    pairPlusOnFold = choices(this, {tr("Lost with the hand"), tr("Paid on the player's cards")},
                             QStringLiteral("pairPlusOnFold"));
    anteBonus = entry(this, QStringLiteral("anteBonus"),
                      tr("Straight Flush, Three of a Kind and Straight, to 1, joined by dashes: 5-4-1"));
    pairPlus = entry(this, QStringLiteral("pairPlus"),
                     tr("Straight Flush, Three of a Kind, Straight, Flush and Pair, to 1: 40-30-6-3-1"));
    miniRoyal = entry(this, QStringLiteral("miniRoyal"),
                      tr("Pair Plus pay for a suited Ace-King-Queen instead of the Straight Flush pay; 0 for none"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Rules:"), named);
    form->addRow(tr("&Ties:"), ties);
    form->addRow(tr("Ante &bonus paid:"), bonusPaid);
    form->addRow(tr("Pair Plus on a &fold:"), pairPlusOnFold);
    form->addRow(tr("&Ante bonus:"), anteBonus);
    form->addRow(tr("&Pair Plus:"), pairPlus);
    form->addRow(tr("&Mini-royal:"), miniRoyal);
    // The labels name the fields for a screen reader too.
    for (QWidget* field : std::initializer_list<QWidget*>{named, ties, bonusPaid, pairPlusOnFold, anteBonus, pairPlus,
                                                          miniRoyal}) {
        // The form made a QLabel for each row. Its text "&Rules:" loses the ampersand and its last
        // character, giving the accessible name "Rules".
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
            field->setAccessibleName(label->text().remove(QLatin1Char('&')).chopped(1));
    }

    // Strong focus and keyboard selection let a keyboard or screen reader user tab onto the
    // figures and copy them.
    figures = new QLabel(this);
    figures->setObjectName(QStringLiteral("ruleFigures"));
    figures->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    figures->setFocusPolicy(Qt::StrongFocus);
    figures->setAccessibleName(tr("What these rules cost"));
    // onEntryChanged shows this label only while some entry cannot be read.
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("rulesProblem"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #b00000"));
    problem->setAccessibleName(tr("Problem"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* note = new QLabel(tr("New rules apply from the next deal."), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(figures);
    layout->addWidget(problem);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // The fields are filled before any change signal is connected, so filling them runs no
    // validation. The explicit onEntryChanged call at the end then validates everything once.
    showRules(current);
    // activated fires only on a user's choice. onEntryChanged moves this box itself, and that move
    // must not loop back into onNamedChosen and overwrite the entries.
    connect(named, &QComboBox::activated, this, &RulesDialog::onNamedChosen);
    for (QComboBox* box : {ties, bonusPaid, pairPlusOnFold})
        connect(box, &QComboBox::currentIndexChanged, this, &RulesDialog::onEntryChanged);
    for (QLineEdit* line : {anteBonus, pairPlus, miniRoyal})
        connect(line, &QLineEdit::textChanged, this, &RulesDialog::onEntryChanged);
    // The hand class counts from the first run are kept, so later runs skip recounting the deck.
    // The result belongs to working, which may already differ from entered; showFigures then
    // starts the next run.
    connect(&watcher, &QFutureWatcherBase::finished, this, [this] {
        const auto [madeCounts, worked] = watcher.result();
        counted = madeCounts;
        isWorking = false;
        if (entered) // an entry went wrong meanwhile
            showFigures(working, worked);
    });
    // Validates the initial rules and starts the first figures.
    onEntryChanged();
}

RulesDialog::~RulesDialog()
{
    // Blocks until any background run ends, so closing the dialog mid-run waits for that run.
    watcher.waitForFinished();
}

void RulesDialog::showRules(const RuleSet& rules)
{
    // Each setter below emits its change signal. The flag keeps onEntryChanged from checking
    // half-filled fields; callers run it once afterwards.
    isShowingRules = true;
    ties->setCurrentIndex(rules.ties == TieRule::Push ? 1 : 0);
    bonusPaid->setCurrentIndex(rules.anteBonusPaid == AnteBonusRule::WheneverPlayed ? 1 : 0);
    pairPlusOnFold->setCurrentIndex(rules.pairPlusOnFold == PairPlusOnFold::Paid ? 1 : 0);
    anteBonus->setText(QString::fromStdString(payTableText(rules.anteBonus)));
    pairPlus->setText(QString::fromStdString(payTableText(rules.pairPlus)));
    miniRoyal->setText(QString::number(rules.miniRoyal));
    isShowingRules = false;
}

void RulesDialog::onNamedChosen(int index)
{
    // Custom (index 2) leaves the entries as they are. onEntryChanged still runs, and if the
    // entries equal a named set it moves the box back to that name.
    if (index == 0 || index == 1)
        showRules(namedRules(index == 1 ? NamedRules::Casino : NamedRules::ThisTable));
    onEntryChanged();
}

void RulesDialog::onEntryChanged()
{
    // Ignores the signals raised while showRules fills the fields.
    if (isShowingRules)
        return;
    QStringList problems;
    // Starts from a default RuleSet that each readable field overwrites. If any field fails, the
    // whole value is dropped, so the defaults never stand in for a bad entry.
    RuleSet rules;
    rules.ties = ties->currentIndex() == 1 ? TieRule::Push : TieRule::Lose;
    rules.anteBonusPaid = bonusPaid->currentIndex() == 1 ? AnteBonusRule::WheneverPlayed : AnteBonusRule::OnBeatingDealer;
    rules.pairPlusOnFold = pairPlusOnFold->currentIndex() == 1 ? PairPlusOnFold::Paid : PairPlusOnFold::Lost;
    // Trimming lets surrounding spaces pass, so " 5-4-1 " reads like "5-4-1".
    if (const auto read = anteBonusTableFromText(anteBonus->text().trimmed().toStdString()))
        rules.anteBonus = *read;
    else
        problems << tr("The ante bonus needs three whole numbers from 0 to %1 joined by dashes, such as 5-4-1.")
                        .arg(largestPay);
    if (const auto read = pairPlusTableFromText(pairPlus->text().trimmed().toStdString()))
        rules.pairPlus = *read;
    else
        problems << tr("The Pair Plus needs five whole numbers from 0 to %1 joined by dashes, such as 40-30-6-3-1.")
                        .arg(largestPay);
    if (const auto read = payFromText(miniRoyal->text().trimmed().toStdString()))
        rules.miniRoyal = *read;
    else
        problems << tr("The mini-royal needs a whole number from 0 to %1 (0 for none).").arg(largestPay);

    // Every unreadable entry is listed at once, one per line.
    problem->setText(problems.join(QLatin1Char('\n')));
    problem->setVisible(!problems.isEmpty());
    // With OK disabled, the dialog can only be accepted while entered holds readable rules.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
    if (!problems.isEmpty()) {
        // The last rules' figures would pass for these: none are shown until the entries are right.
        entered.reset();
        shownFor.reset();
        figures->setText(tr("The figures follow once every entry is right."));
        keepWithinScreen(*this, {figures}); // the problems make it taller
        return;
    }
    entered = rules;
    const std::optional<NamedRules> name = nameOf(rules);
    // Keeps the name box in step with the entries: typing the Casino numbers by hand selects
    // Casino.
    named->setCurrentIndex(name ? static_cast<int>(*name) : 2);
    startFigures();
}

// One piece of work at a time; the latest rules are worked out when it ends.
void RulesDialog::startFigures()
{
    // Returns when there is nothing to work out, when a run is already going (its end calls back
    // here), or when the figures on show already match.
    if (!entered || isWorking || shownFor == entered)
        return;
    // The working message appears only when no figures are on show. Figures for earlier valid
    // rules stay up until the new ones arrive.
    if (!shownFor) {
        figures->setText(tr("Working out what these rules cost\u2026"));
        keepWithinScreen(*this, {figures});
    }
    isWorking = true;
    // Remembers what this run works out, because entered may change before the result comes back.
    working = *entered;
    const RuleSet rules = working;
    // The task gets copies of the rules and the shared counts, so the background thread reads no
    // dialog member. On the first run counts is null and the task counts the standard deck itself.
    const std::shared_ptr<const odds::ClassCounts> counts = counted;
    watcher.setFuture(runInBackground([rules, counts] {
        auto made = counts ? counts : std::make_shared<const odds::ClassCounts>(odds::countHandClasses(standardDeck()));
        return std::make_pair(made, odds::ruleFigures(*made, rules));
    }));
}

void RulesDialog::showFigures(const RuleSet& rules, const odds::RuleFigures& worked)
{
    shownFor = rules;
    // The edges go through percent. The play rate is scaled here and passed with 2 instead of 4.
    figures->setText(tr("House edge: %1 of the Ante, %2 of everything staked on the Ante and Play.\n"
                        "The best play plays %3 of hands.\nPair Plus house edge: %4.")
                         .arg(percent(worked.anteEdge), percent(worked.elementOfRisk),
                              words::percentText(worked.playRate * 100.0, 2),
                              percent(worked.pairPlusEdge)));
    // On a narrow screen a long language's figures wrap rather than widen the dialog past it.
    keepWithinScreen(*this, {figures});
    // Lets a waiting caller know the figures now match shownFor.
    emit figuresShown();
    // If the entries changed during the run, this starts a run for them; if not, startFigures
    // returns at once.
    startFigures(); // the entries may have changed meanwhile
}
