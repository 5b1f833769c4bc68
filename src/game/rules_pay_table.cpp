// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/rules_pay_table.h"

#include "art/pay_table_painter.h"
#include "words/rules_caption.h"

#include <QPainter>

namespace {
QFont panelFont(bool isBold, int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(isBold);
    return font;
}
} // namespace

RulesPayTable::RulesPayTable(QWidget& felt)
    : QWidget(&felt)
{
    setObjectName(QStringLiteral("rulesPayTable"));
    setGeometry(payTablePlace);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RulesPayTable::showRules(const RuleSet& shown)
{
    rules = shown;
    // The felt's picture carries this table's panel in English; in another language the panel
    // is painted over it, so that the table never mixes languages.
    setVisible(nameOf(rules) != NamedRules::ThisTable || !isPayTableInPictureWords());
    update();
}

void RulesPayTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintPayTable(painter, QRectF(0, 0, width(), height()), rules, panelFont, rulesCaption(rules));
}
