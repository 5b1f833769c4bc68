// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/decision_words.h"

#include <QCoreApplication>

namespace words {

QString playWord()
{
    return QCoreApplication::translate("Decision", "Play");
}

QString foldWord()
{
    return QCoreApplication::translate("Decision", "Fold");
}

QString decisionWord(bool isPlay)
{
    return isPlay ? playWord() : foldWord();
}

} // namespace words
