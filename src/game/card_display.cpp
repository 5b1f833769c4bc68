// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "art/picture_loader.h"
#include "game/paint_pause.h"
#include "game/picture_box.h"
#include "game/table_accessibility.h"
#include "words/card_words.h"

#include <QLabel>

void MainWindow::showCardBacks()
{
    for (std::size_t i = 0; i < 3; ++i) {
        for (QLabel* box : {ui.dealerHand[i], ui.playerHand[i]}) {
            showLoadedPicture(*box, cardBack, cardBackFile);
            nameCardBox(*box, {});
        }
    }
}

void MainWindow::showPlayerCards()
{
    showFaces(ui.playerHand, state.playerCards());
}

void MainWindow::showDealerCards()
{
    showFaces(ui.dealerHand, state.dealerCards());
}

// One face at a time: each is painted before its pause, and the pause follows the third
// card too. The pause is read card by card, so the speed button counts from the next card.
void MainWindow::showFaces(const std::array<QLabel*, 3>& boxes, const HandSlots& cards)
{
    ++revealsShown;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        showLoadedPicture(*boxes[i], cardManager->getImage(cards[i]), cardManager->imageFile(cards[i]));
        nameCardBox(*boxes[i], words::spokenCardName(cards[i]));
        pauseAfterPaint(*boxes[i], state.dealDelay());
    }
}

// Another screen scale: the faces and the back are loaded again, and every picture on the
// table (felt, tags, banners, the cards on show) is picked again for the new screen.
void MainWindow::pickPicturesForScale(qreal devicePixelRatio)
{
    pickPicturesAgain(*this, devicePixelRatio);
    if (!cardBack.isNull()) {
        const QPixmap back = loadPicture(cardBackFile, devicePixelRatio);
        if (!back.isNull())
            cardBack = back;
    }
    if (cardManager)
        cardManager->loadForScale(devicePixelRatio);
}
