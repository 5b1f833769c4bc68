// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/drill_view.h"

#include "art/picture_loader.h"
#include "platform/data_folder.h"
#include "platform/read_out_name.h"
#include "words/amount_text.h"
#include "words/card_words.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The layout size of a card picture.
constexpr QSize cardSize(93, 136);

// Shows "meaning: amount" and gives the label a read-out name built from the same two parts, so a
// screen reader hears it as the table's read-outs say it.
void showStake(QLabel& label, const QString& meaning, int stake)
{
    const QString shown = words::amountText(stake);
    label.setText(meaning + QStringLiteral(": ") + shown);
    label.setAccessibleName(readOutName(meaning, shown));
}
} // namespace

DrillView::DrillView(QWidget* parent)
    : QWidget(parent)
    , ante(new QLabel(this))
    , pairPlus(new QLabel(this))
{
    auto* cardRow = new QHBoxLayout;
    // Card labels are numbered from 1 in their object names and descriptions, matching the order
    // of the drill's cards.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i] = new QLabel(this);
        cards[i]->setObjectName(QStringLiteral("drillCard%1").arg(i + 1));
        cards[i]->setFixedSize(cardSize);
        cards[i]->setAccessibleDescription(tr("Your card %1").arg(i + 1));
        // Reachable by Tab, so that a screen reader reads each card in turn.
        cards[i]->setFocusPolicy(Qt::TabFocus);
        cardRow->addWidget(cards[i]);
    }
    cardRow->addStretch(1);
    ante->setObjectName(QStringLiteral("drillAnte"));
    pairPlus->setObjectName(QStringLiteral("drillPairPlus"));
    // The stakes are focusable by Tab like the cards, so the reader reaches them after the third
    // card.
    for (QLabel* stake : {ante, pairPlus})
        stake->setFocusPolicy(Qt::TabFocus);
    auto* stakes = new QHBoxLayout;
    stakes->addWidget(ante);
    stakes->addSpacing(24);
    stakes->addWidget(pairPlus);
    stakes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(cardRow);
    layout->addLayout(stakes);
    // Clearing at construction gives each card the "No card" name and leaves the stakes blank
    // until the first drill.
    clear();
}

void DrillView::show(const Deck& deck, const practice::Drill& drill)
{
    const QString folder = gameDataFolder(QStringLiteral("Cards"));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The drill holds deck positions. The deck turns each one into the card whose text names
        // its picture file.
        const cCard& card = deck.at(static_cast<std::size_t>(drill.cards[i]));
        // The path is kept so that `loadFaces` can read the face again when the pixel ratio
        // changes.
        faceFiles[i] = folder + QString::fromStdString(card.toString()) + QStringLiteral(".gif");
        // The spoken name is set before the faces load, because a face that fails to load shows
        // this name as its text.
        cards[i]->setAccessibleName(words::spokenCardName(drill.cards[i]));
    }
    loadFaces();
    showStake(*ante, anteStakeMeaning(), drill.stakes.ante);
    showStake(*pairPlus, pairPlusStakeMeaning(), drill.stakes.pairPlus);
}

void DrillView::clear()
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // An empty path makes `loadFaces` skip the card, so a later screen change leaves a cleared
        // view blank.
        faceFiles[i].clear();
        cards[i]->clear();
        cards[i]->setAccessibleName(tr("No card"));
    }
    for (QLabel* stake : {ante, pairPlus}) {
        stake->clear();
        stake->setAccessibleName({});
    }
}

void DrillView::loadFaces()
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (faceFiles[i].isEmpty())
            continue;
        // Loaded for the widget's current device pixel ratio.
        const QPixmap face = loadPicture(faceFiles[i], devicePixelRatioF());
        // A face that cannot be read leaves its name, which still says the card.
        cards[i]->setPixmap(face);
        if (face.isNull())
            cards[i]->setText(cards[i]->accessibleName());
    }
}

// On a screen of another scale the faces are picked again, sharp at 2x.
bool DrillView::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        loadFaces();
    // The event is always passed on, so the widget's own handling of it goes on.
    return QWidget::event(event);
}
