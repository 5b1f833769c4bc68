<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PayTable</name>
    <message>
        <source>Winning Hands</source>
        <translation>Mains gagnantes</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 contre 1</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand AND the Dealer Qualifies with a hand of Queen High or better</source>
        <translation>Payé si le joueur a une main gagnante ET si le croupier se qualifie avec Dame haute ou mieux</translation>
    </message>
    <message>
        <source>Bonus whenever the player plays.</source>
        <translation>Bonus chaque fois que le joueur joue.</translation>
    </message>
    <message>
        <source>Bonus on beating a dealer who qualifies.</source>
        <translation>Bonus si le joueur bat un croupier qualifié.</translation>
    </message>
    <message>
        <source>Ties push.</source>
        <translation>Égalité&#xa0;: mise rendue.</translation>
    </message>
    <message>
        <source>Pair Plus paid on a fold too.</source>
        <translation>Pair Plus payé même couché.</translation>
    </message>
    <message>
        <source>Mini-royal</source>
        <translation>Mini-royale</translation>
    </message>
    <message>
        <source>Pay Table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Ante Bet Bonus</source>
        <translation>Bonus d’Ante</translation>
    </message>
</context>
</TS>
