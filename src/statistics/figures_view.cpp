// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/figures_view.h"

#include "statistics/text_format.h"
#include "stats/hand_statistics.h"
#include "words/rules_caption.h"

#include <QHeaderView>

#include <algorithm>

namespace {
// Wide enough for every English name.
constexpr int nameColumnWidth = 330;

// The line of complete ties by what they did under the rules of the hands: lost, pushed, or
// either.
QStringList completeTiesCaptions()
{
    return {FiguresView::tr("Complete ties (lost)"), FiguresView::tr("Complete ties (pushed)"),
            FiguresView::tr("Complete ties")};
}

QString completeTiesCaption(const std::vector<StakesUnderRules>& stakesByRules)
{
    const QStringList captions = completeTiesCaptions();
    const auto tiesPush = [](const StakesUnderRules& stakes) { return stakes.rules.ties == TieRule::Push; };
    if (std::none_of(stakesByRules.begin(), stakesByRules.end(), tiesPush))
        return captions[0];
    if (std::all_of(stakesByRules.begin(), stakesByRules.end(), tiesPush))
        return captions[1];
    return captions[2];
}

QString workingOut()
{
    return FiguresView::tr("working out\u2026");
}

// "12 (40.0% of hands played)": every share says what it is a share of.
QString countWithShare(std::int64_t count, std::int64_t whole, const QString& ofWhat)
{
    if (whole == 0)
        return countText(count);
    //: A count and its share: "12 (40.0% of hands played)".
    return FiguresView::tr("%1 (%2 of %3)")
        .arg(countText(count), shareText(static_cast<double>(count) / static_cast<double>(whole), 1), ofWhat);
}
// Which rules the hands were dealt under, where it needs saying: empty when they were all
// dealt at this table's own rules.
QString rulesText(const std::vector<StakesUnderRules>& byRules)
{
    if (byRules.size() > 1)
        return FiguresView::tr("%n sets of rules: each hand is measured against the exact odds of its own", nullptr,
                               static_cast<int>(byRules.size()));
    if (byRules.empty() || byRules.front().rules == RuleSet{})
        return {};
    return rulesCaption(byRules.front().rules);
}
} // namespace

FiguresView::FiguresView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("figures"));
    setAccessibleName(tr("Figures"));
    setColumnCount(2);
    setHeaderLabels({tr("Figure"), tr("Value")});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    setColumnWidth(0, nameColumnWidth);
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
    const QString dealt = tr("hands dealt");
    const QString played = tr("hands played");
    QTreeWidgetItem* hands = section(tr("Hands"));
    setFigure(hands, tr("Hands dealt"), countText(s.handsDealt));
    setFigure(hands, tr("Played"), countWithShare(s.played, s.handsDealt, dealt));
    setFigure(hands, tr("Folded"), countWithShare(s.folded, s.handsDealt, dealt));
    setFigure(hands, tr("Won: beat a dealer who qualified"), countWithShare(s.won, s.played, played));
    // Telling a complete tie from a loss takes the cards, read with the runs.
    setFigure(hands, tr("Lost to a better hand"),
              hasRuns ? countWithShare(s.lost, s.played, played) : workingOut());
    setFigure(hands, tr("Dealer did not qualify"), countWithShare(s.dealerDidNotQualify, s.played, played));
    // A complete tie loses at this table and pushes under rules that say so; its line says
    // which, and keeps its place when the hands shown change.
    const QString ties = completeTiesCaption(s.stakesByRules);
    const QStringList tiesCaptions = completeTiesCaptions();
    for (int i = 0; i < hands->childCount(); ++i)
        if (tiesCaptions.contains(hands->child(i)->text(0)))
            hands->child(i)->setText(0, ties);
    setFigure(hands, ties, hasRuns ? countWithShare(s.completeTies, s.played, played) : workingOut());

    QTreeWidgetItem* result = section(tr("Result in credits"));
    setFigure(result, tr("Net result"), creditsText(s.net));
    setFigure(result, tr("Ante and Play"), creditsText(s.anteAndPlayNet));
    setFigure(result, tr("Pair Plus"), creditsText(s.pairPlusNet));
    setFigure(result, tr("Biggest gain in one hand"),
              s.biggestWin ? creditsText(*s.biggestWin) : QStringLiteral("\u2013"));
    setFigure(result, tr("Longest run of hands won"), hasRuns ? handsText(s.longestWinningRun) : workingOut());
    setFigure(result, tr("Longest run of hands lost (folds count as lost)"),
              hasRuns ? handsText(s.longestLosingRun) : workingOut());

    QTreeWidgetItem* coach = section(tr("Decisions against the coach's exact values"));
    const std::int64_t mistakes = s.decisionsValued - s.decisionsBest;
    setFigure(coach, tr("Decisions that matched the best play"),
              countWithShare(s.decisionsBest, s.decisionsValued, tr("decisions valued")));
    setFigure(coach, tr("Credits given up by the other decisions, in all"),
              amountText(s.creditsGivenUp, 1));
    setFigure(coach, tr("Credits given up per other decision, on average"),
              mistakes > 0 ? amountText(s.creditsGivenUp / static_cast<double>(mistakes), 2)
                           : QStringLiteral("\u2013"));
    setFigure(coach, tr("Coach's questions before a mistake, heeded"),
              countWithShare(s.coachQuestionsHeeded, s.coachQuestions, tr("questions")));

    QTreeWidgetItem* ret = section(tr("Return against the exact odds"));
    const QString rulesFigure = tr("Rules of these hands");
    if (const QString rules = rulesText(s.stakesByRules); rules.isEmpty())
        removeFigure(ret, rulesFigure);
    else
        setFigure(ret, rulesFigure, rules);
    const auto share = [&](std::optional<double> ExpectedReturn::*figure) {
        if (!expected)
            return workingOut();
        const std::optional<double>& value = (*expected).*figure;
        return value ? exactPercentText(*value) : QStringLiteral("\u2013");
    };
    setFigure(ret, tr("Return per hand"), creditsPerHandText(s.netPerHand()));
    setFigure(ret, tr("Expected per hand for these stakes, best play"),
              expected ? creditsPerHandText(expected->perHand()) : workingOut());
    setFigure(ret, tr("Ante and Play, of the Ante staked"), percentText(anteAndPlayReturnPerAnte(s)));
    setFigure(ret, tr("Ante and Play expected, best play"), share(&ExpectedReturn::anteAndPlayPerAnte));
    setFigure(ret, tr("Pair Plus, of the Pair Plus staked"), percentText(pairPlusReturnPerStake(s)));
    setFigure(ret, tr("Pair Plus expected"), share(&ExpectedReturn::pairPlusPerStake));
    // The names whole, however long their language makes them.
    setColumnWidth(0, std::max(nameColumnWidth, sizeHintForColumn(0)));
    fitValues();
}

void FiguresView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    fitValues();
}

// The values fill the room beside the names; where a language makes one longer than that
// room, the column takes the longest value's width and the view scrolls sideways, so no value
// is cut short.
void FiguresView::fitValues()
{
    const int longest = sizeHintForColumn(1);
    const bool fits = longest <= viewport()->width() - columnWidth(0);
    header()->setStretchLastSection(fits);
    if (!fits)
        setColumnWidth(1, longest);
}
