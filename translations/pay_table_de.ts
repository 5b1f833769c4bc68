<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PayTable</name>
    <message>
        <source>Winning Hands</source>
        <translation>Gewinnhände</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 zu 1</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand AND the Dealer Qualifies with a hand of Queen High or better</source>
        <translation>Gezahlt, wenn der Spieler eine Gewinnhand hat UND der Dealer sich mit Dame hoch oder besser qualifiziert</translation>
    </message>
    <message>
        <source>Bonus whenever the player plays.</source>
        <translation>Bonus bei jedem Spielen.</translation>
    </message>
    <message>
        <source>Bonus on beating a dealer who qualifies.</source>
        <translation>Bonus bei Sieg über einen qualifizierten Dealer.</translation>
    </message>
    <message>
        <source>Ties push.</source>
        <translation>Gleichstand: Einsatz zurück.</translation>
    </message>
    <message>
        <source>Pair Plus paid on a fold too.</source>
        <translation>Pair Plus auch beim Passen.</translation>
    </message>
    <message>
        <source>Mini-royal</source>
        <translation>Mini-Royal</translation>
    </message>
    <message>
        <source>Pay Table</source>
        <translation>Auszahlungstabelle</translation>
    </message>
    <message>
        <source>Ante Bet Bonus</source>
        <translation>Ante-Bonus</translation>
    </message>
</context>
</TS>
