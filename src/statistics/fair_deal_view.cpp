// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/fair_deal_view.h"

#include "statistics/fair_deal_text.h"
#include "statistics/text_format.h"
#include "stats/hand_statistics.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Column indices of the table; ColumnCount is the number of columns.
enum Column { Category, Probability, Expected, Yours, Dealers, ColumnCount };

QLabel* verdictLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // Selectable and focusable, so keyboard and screen-reader users can reach the verdict.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

void setVerdict(QLabel* label, const QString& whose, const FairDealCheck& check)
{
    const QString verdict = fairDealVerdict(check);
    // Only the verdict is escaped, so its translated text cannot be read as markup; the accessible
    // name keeps the plain text.
    label->setText(QStringLiteral("<b>%1</b> %2").arg(whose, verdict.toHtmlEscaped()));
    label->setAccessibleName(whose + QLatin1Char(' ') + verdict);
}
} // namespace

FairDealView::FairDealView(QWidget* parent)
    : QWidget(parent)
    , table(new QTreeWidget(this))
    , playerVerdictLabel(verdictLabel(QStringLiteral("playerVerdict"), this))
    , dealerVerdictLabel(verdictLabel(QStringLiteral("dealerVerdict"), this))
{
    setObjectName(QStringLiteral("fairDeal"));
    table->setObjectName(QStringLiteral("categoryCounts"));
    table->setAccessibleName(tr("Hand categories dealt against their exact probabilities"));
    table->setColumnCount(ColumnCount);
    table->setHeaderLabels({tr("Category"), tr("Probability"), tr("Expected"), tr("Your hands"),
                            tr("Dealer's hands")});
    table->setRootIsDecorated(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The category takes the room the numbers leave: no grey strip after the last column.
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setSectionResizeMode(Category, QHeaderView::Stretch);
    table->header()->setStretchLastSection(false);
    // One row per category, in enum order; showCounts relies on row c being category c.
    for (std::size_t c = 0; c < fairDealCategoryCount; ++c) {
        auto* item = new QTreeWidgetItem(table, {fairDealCategoryText(static_cast<FairDealCategory>(c))});
        for (int column = Probability; column < ColumnCount; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* explanation = new QLabel(
        tr("A chi-square test of the counts against the exact probabilities. A p-value "
           "is how often a fair deal would stray at least this far; only a very small "
           "one is a reason to wonder."),
        this);
    explanation->setWordWrap(true);
    // The numbers' columns take their width from their contents: the category's follows.
    connect(table->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column != Category)
            fitCategoryColumn();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addWidget(playerVerdictLabel);
    layout->addWidget(dealerVerdictLabel);
    layout->addWidget(explanation);
}

void FairDealView::showCounts(const HandStatistics& statistics, const std::optional<CategoryProbabilities>& probabilities)
{
    // Expected count = probability × hands dealt. Example: 0.0022 × 1000 hands gives 2.2.
    const auto hands = static_cast<double>(statistics.handsDealt);
    for (std::size_t c = 0; c < fairDealCategoryCount; ++c) {
        QTreeWidgetItem* item = table->topLevelItem(static_cast<int>(c));
        // While the probabilities are still being worked out, the counts are updated and the
        // probability and expected cells keep their earlier text.
        if (probabilities) {
            item->setText(Probability, shareText((*probabilities)[c], 4));
            item->setText(Expected, amountText((*probabilities)[c] * hands, 1));
        }
        item->setText(Yours, countText(statistics.playerCategories[c]));
        item->setText(Dealers, countText(statistics.dealerCategories[c]));
    }
    if (!probabilities) {
        const QString working = tr("Working out the exact probabilities\u2026");
        playerVerdictLabel->setText(working);
        playerVerdictLabel->setAccessibleName(working);
        // playerVerdict() and dealerVerdict() read the accessible names, so those names are set
        // along with the texts.
        dealerVerdictLabel->clear();
        dealerVerdictLabel->setAccessibleName({});
        return;
    }
    setVerdict(playerVerdictLabel, tr("Your hands:"), checkFairDeal(statistics.playerCategories, *probabilities));
    setVerdict(dealerVerdictLabel, tr("Dealer's hands:"), checkFairDeal(statistics.dealerCategories, *probabilities));
    // Category column refit once the new texts have set the number columns' widths.
    fitCategoryColumn();
}

void FairDealView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitCategoryColumn();
}

// The category takes the room the numbers leave while its names fit in it; where they would
// not (longer words in another language), it keeps their width and the table scrolls.
void FairDealView::fitCategoryColumn()
{
    QHeaderView* header = table->header();
    int numbers = 0;
    for (int column = Probability; column < ColumnCount; ++column)
        numbers += header->sectionSize(column);
    // An item's text has the style's focus margin and one pixel on either side.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // The widest category name, with its margins, or the header's own hint if that is wider.
    int needed = header->sectionSizeHint(Category);
    for (int row = 0; row < table->topLevelItemCount(); ++row)
        needed = std::max(needed, table->fontMetrics().horizontalAdvance(table->topLevelItem(row)->text(Category)) + margins);
    // The room the table's own size gives, known at once, even before a hidden page is shown.
    const bool isRoomy = table->maximumViewportSize().width() - numbers >= needed;
    const auto mode = isRoomy ? QHeaderView::Stretch : QHeaderView::ResizeToContents;
    // The mode is set only when it changes, so an unchanged layout is not resized again.
    if (header->sectionResizeMode(Category) != mode)
        header->setSectionResizeMode(Category, mode);
}

QString FairDealView::playerVerdict() const
{
    // The accessible name holds the plain verdict, without the label's bold markup.
    return playerVerdictLabel->accessibleName();
}

QString FairDealView::dealerVerdict() const
{
    return dealerVerdictLabel->accessibleName();
}
