// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/rules_pay_table.h"

#include "game/rules_caption.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// Where the felt's picture draws its panel, in the table's coordinates.
constexpr QRect panelPlace(388, 20, 188, 326);
constexpr double rowStep = 19;
constexpr double baseline = 14;

QFont panelFont(bool isBold, int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(isBold);
    return font;
}

double drawHead(QPainter& painter, const QRectF& panel, double top, const QString& title)
{
    painter.fillRect(QRectF(panel.left() + 4, top, panel.width() - 8, 22), Qt::black);
    painter.setPen(Qt::white);
    painter.setFont(panelFont(true, 15));
    painter.drawText(QRectF(panel.left(), top, panel.width(), 22), Qt::AlignCenter, title);
    painter.setPen(QColor(208, 0, 0));
    painter.setFont(panelFont(true, 13));
    const double headTop = top + 24;
    painter.drawText(QPointF(panel.left() + 10, headTop + baseline), QObject::tr("Winning Hands"));
    const QString pay = QObject::tr("Pay");
    painter.drawText(QPointF(panel.right() - 10 - QFontMetricsF(painter.font()).horizontalAdvance(pay),
                             headTop + baseline),
                     pay);
    return headTop + rowStep;
}

double drawRow(QPainter& painter, const QRectF& panel, double top, const QString& hand, int pay)
{
    painter.setPen(Qt::black);
    painter.setFont(panelFont(false, 13));
    const QString text = QObject::tr("%1 to 1").arg(pay);
    painter.drawText(QPointF(panel.left() + 10, top + baseline), hand);
    painter.drawText(QPointF(panel.right() - 10 - QFontMetricsF(painter.font()).horizontalAdvance(text),
                             top + baseline),
                     text);
    return top + rowStep;
}
} // namespace

RulesPayTable::RulesPayTable(QWidget& felt)
    : QWidget(&felt)
{
    setObjectName(QStringLiteral("rulesPayTable"));
    setGeometry(panelPlace);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RulesPayTable::showRules(const RuleSet& shown)
{
    rules = shown;
    setVisible(nameOf(rules) != NamedRules::ThisTable);
    update();
}

void RulesPayTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF panel(0, 0, width(), height());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
    double top = drawHead(painter, panel, 4, tr("Pay Table"));
    if (rules.miniRoyal > 0)
        top = drawRow(painter, panel, top, tr("Mini-royal"), rules.miniRoyal);
    for (const HandCategory hand : {HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight,
                                    HandCategory::Flush, HandCategory::Pair})
        top = drawRow(painter, panel, top, QString::fromUtf8(categoryName(hand)), pairPlusPay(rules, hand, false));
    top = drawHead(painter, panel, top + 6, tr("Ante Bet Bonus"));
    for (const HandCategory hand : {HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight})
        top = drawRow(painter, panel, top, QString::fromUtf8(categoryName(hand)), anteBonusPay(rules, hand));
    QStringList notes;
    notes << (rules.anteBonusPaid == AnteBonusRule::WheneverPlayed
                  ? tr("Bonus paid whenever the player plays.")
                  : tr("Bonus paid when the player beats a qualifying dealer."));
    if (rules.ties == TieRule::Push)
        notes << tr("Ties push.");
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        notes << tr("Pair Plus paid on a fold too.");
    painter.setPen(Qt::black);
    painter.setFont(panelFont(false, 11));
    painter.drawText(QRectF(8, top + 2, panel.width() - 16, panel.height() - top - 22),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, notes.join(QLatin1Char(' ')));
    // The name of the rules, at the foot of the panel.
    painter.setPen(QColor(208, 0, 0));
    painter.setFont(panelFont(true, 12));
    painter.drawText(QRectF(4, panel.height() - 20, panel.width() - 8, 18), Qt::AlignCenter, rulesCaption(rules));
}
