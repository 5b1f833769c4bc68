// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/figures_view.h"

#include "statistics/text_format.h"
#include "stats/hand_statistics.h"

#include <QHeaderView>

#include <algorithm>

namespace {
QString completeTiesCaption(const std::vector<StakesUnderRules>& stakesByRules)
{
    const auto tiesPush = [](const StakesUnderRules& stakes) { return stakes.rules.ties == TieRule::Push; };
    if (std::none_of(stakesByRules.begin(), stakesByRules.end(), tiesPush))
        return QStringLiteral("Complete ties (lost)");
    if (std::all_of(stakesByRules.begin(), stakesByRules.end(), tiesPush))
        return QStringLiteral("Complete ties (pushed)");
    return QStringLiteral("Complete ties");
}

const QString workingOut = QStringLiteral("working out\u2026");

QString runText(std::int64_t hands)
{
    return countText(hands) + (hands == 1 ? QStringLiteral(" hand") : QStringLiteral(" hands"));
}

// "12 (40.0% of hands played)": every share says what it is a share of.
QString countWithShare(std::int64_t count, std::int64_t whole, const QString& ofWhat)
{
    if (whole == 0)
        return countText(count);
    return QStringLiteral("%1 (%2% of %3)")
        .arg(countText(count))
        .arg(100.0 * static_cast<double>(count) / static_cast<double>(whole), 0, 'f', 1)
        .arg(ofWhat);
}
// Which rules the hands were dealt under, where it needs saying: empty when they were all
// dealt at this table's own rules.
QString rulesText(const std::vector<StakesUnderRules>& byRules)
{
    if (byRules.size() > 1)
        return QStringLiteral("%1 sets of rules: each hand is measured against the exact odds of its own")
            .arg(byRules.size());
    if (byRules.empty() || byRules.front().rules == RuleSet{})
        return {};
    return nameOf(byRules.front().rules) == NamedRules::Casino ? QStringLiteral("Casino rules")
                                                                : QStringLiteral("Custom rules");
}
} // namespace

FiguresView::FiguresView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("figures"));
    setAccessibleName(QStringLiteral("Figures"));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Value")});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    setColumnWidth(0, 330);
}

QTreeWidgetItem* FiguresView::section(const QString& name)
{
    const QList<QTreeWidgetItem*> found = findItems(name, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        return found.first();
    auto* item = new QTreeWidgetItem(this, {name});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setFirstColumnSpanned(true);
    item->setExpanded(true);
    return item;
}

void FiguresView::setFigure(QTreeWidgetItem* parent, const QString& name, const QString& value)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name) {
            parent->child(i)->setText(1, value);
            return;
        }
    }
    new QTreeWidgetItem(parent, {name, value});
    parent->setExpanded(true);
}

void FiguresView::removeFigure(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name) {
            delete parent->takeChild(i);
            return;
        }
    }
}

QString FiguresView::valueOf(const QString& figure) const
{
    const QList<QTreeWidgetItem*> found = findItems(figure, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? QString() : found.first()->text(1);
}

void FiguresView::showFigures(const HandStatistics& s, const std::optional<ExpectedReturn>& expected, bool hasRuns)
{
    const QString dealt = QStringLiteral("hands dealt");
    const QString played = QStringLiteral("hands played");
    QTreeWidgetItem* hands = section(QStringLiteral("Hands"));
    setFigure(hands, QStringLiteral("Hands dealt"), countText(s.handsDealt));
    setFigure(hands, QStringLiteral("Played"), countWithShare(s.played, s.handsDealt, dealt));
    setFigure(hands, QStringLiteral("Folded"), countWithShare(s.folded, s.handsDealt, dealt));
    setFigure(hands, QStringLiteral("Won: beat a dealer who qualified"), countWithShare(s.won, s.played, played));
    // Telling a complete tie from a loss takes the cards, read with the runs.
    setFigure(hands, QStringLiteral("Lost to a better hand"),
              hasRuns ? countWithShare(s.lost, s.played, played) : workingOut);
    setFigure(hands, QStringLiteral("Dealer did not qualify"), countWithShare(s.dealerDidNotQualify, s.played, played));
    // A complete tie loses at this table and pushes under rules that say so; its line says
    // which, and keeps its place when the hands shown change.
    const QString ties = completeTiesCaption(s.stakesByRules);
    for (int i = 0; i < hands->childCount(); ++i)
        if (hands->child(i)->text(0).startsWith(QStringLiteral("Complete ties")))
            hands->child(i)->setText(0, ties);
    setFigure(hands, ties, hasRuns ? countWithShare(s.completeTies, s.played, played) : workingOut);

    QTreeWidgetItem* result = section(QStringLiteral("Result in credits"));
    setFigure(result, QStringLiteral("Net result"), creditsText(s.net));
    setFigure(result, QStringLiteral("Ante and Play"), creditsText(s.anteAndPlayNet));
    setFigure(result, QStringLiteral("Pair Plus"), creditsText(s.pairPlusNet));
    setFigure(result, QStringLiteral("Biggest gain in one hand"),
              s.biggestWin ? creditsText(*s.biggestWin) : QStringLiteral("\u2013"));
    setFigure(result, QStringLiteral("Longest run of hands won"), hasRuns ? runText(s.longestWinningRun) : workingOut);
    setFigure(result, QStringLiteral("Longest run of hands lost (folds count as lost)"),
              hasRuns ? runText(s.longestLosingRun) : workingOut);

    QTreeWidgetItem* coach = section(QStringLiteral("Decisions against the coach's exact values"));
    const std::int64_t mistakes = s.decisionsValued - s.decisionsBest;
    setFigure(coach, QStringLiteral("Decisions that matched the best play"),
              countWithShare(s.decisionsBest, s.decisionsValued, QStringLiteral("decisions valued")));
    setFigure(coach, QStringLiteral("Credits given up by the other decisions, in all"),
              amountText(s.creditsGivenUp, 1));
    setFigure(coach, QStringLiteral("Credits given up per other decision, on average"),
              mistakes > 0 ? amountText(s.creditsGivenUp / static_cast<double>(mistakes), 2)
                           : QStringLiteral("\u2013"));
    setFigure(coach, QStringLiteral("Coach's questions before a mistake, heeded"),
              countWithShare(s.coachQuestionsHeeded, s.coachQuestions, QStringLiteral("questions")));

    QTreeWidgetItem* ret = section(QStringLiteral("Return against the exact odds"));
    const QString rulesFigure = QStringLiteral("Rules of these hands");
    if (const QString rules = rulesText(s.stakesByRules); rules.isEmpty())
        removeFigure(ret, rulesFigure);
    else
        setFigure(ret, rulesFigure, rules);
    const auto share = [&](std::optional<double> ExpectedReturn::*figure) {
        if (!expected)
            return workingOut;
        const std::optional<double>& value = (*expected).*figure;
        return value ? exactPercentText(*value) : QStringLiteral("\u2013");
    };
    setFigure(ret, QStringLiteral("Return per hand"), creditsPerHandText(s.netPerHand()));
    setFigure(ret, QStringLiteral("Expected per hand for these stakes, best play"),
              expected ? creditsPerHandText(expected->perHand()) : workingOut);
    setFigure(ret, QStringLiteral("Ante and Play, of the Ante staked"), percentText(anteAndPlayReturnPerAnte(s)));
    setFigure(ret, QStringLiteral("Ante and Play expected, best play"), share(&ExpectedReturn::anteAndPlayPerAnte));
    setFigure(ret, QStringLiteral("Pair Plus, of the Pair Plus staked"), percentText(pairPlusReturnPerStake(s)));
    setFigure(ret, QStringLiteral("Pair Plus expected"), share(&ExpectedReturn::pairPlusPerStake));
}
