<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RulesDialog</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verlieren</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Einsatz zurück</translation>
    </message>
    <message>
        <source>On beating a qualifying dealer</source>
        <translation>Bei Sieg über einen qualifizierten Dealer</translation>
    </message>
    <message>
        <source>Whenever the player plays</source>
        <translation>Bei jedem Spielen</translation>
    </message>
    <message>
        <source>Lost with the hand</source>
        <translation>Mit der Hand verloren</translation>
    </message>
    <message>
        <source>Paid on the player&apos;s cards</source>
        <translation>Nach den Karten des Spielers gezahlt</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind and Straight, to 1, joined by dashes: 5-4-1</source>
        <translation>Straight Flush, Drilling und Straße, zu 1, mit Bindestrichen: 5-4-1</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind, Straight, Flush and Pair, to 1: 40-30-6-3-1</source>
        <translation>Straight Flush, Drilling, Straße, Flush und Paar, zu 1: 40-30-6-3-1</translation>
    </message>
    <message>
        <source>Pair Plus pay for a suited Ace-King-Queen instead of the Straight Flush pay; 0 for none</source>
        <translation>Pair-Plus-Quote für Ass-König-Dame in einer Farbe statt der Straight-Flush-Quote; 0 für keine</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Regeln:</translation>
    </message>
    <message>
        <source>&amp;Ties:</source>
        <translation>&amp;Gleichstand:</translation>
    </message>
    <message>
        <source>Ante &amp;bonus paid:</source>
        <translation>Ante-&amp;Bonus gezahlt:</translation>
    </message>
    <message>
        <source>Pair Plus on a &amp;fold:</source>
        <translation>Pair Plus beim &amp;Passen:</translation>
    </message>
    <message>
        <source>&amp;Ante bonus:</source>
        <translation>&amp;Ante-Bonus:</translation>
    </message>
    <message>
        <source>&amp;Pair Plus:</source>
        <translation>Pair Pl&amp;us:</translation>
    </message>
    <message>
        <source>&amp;Mini-royal:</source>
        <translation>&amp;Mini-Royal:</translation>
    </message>
    <message>
        <source>What these rules cost</source>
        <translation>Was diese Regeln kosten</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>New rules apply from the next deal.</source>
        <translation>Neue Regeln gelten ab dem nächsten Geben.</translation>
    </message>
    <message>
        <source>The ante bonus needs three whole numbers from 0 to %1 joined by dashes, such as 5-4-1.</source>
        <translation>Der Ante-Bonus braucht drei ganze Zahlen von 0 bis %L1 mit Bindestrichen, etwa 5-4-1.</translation>
    </message>
    <message>
        <source>The Pair Plus needs five whole numbers from 0 to %1 joined by dashes, such as 40-30-6-3-1.</source>
        <translation>Pair Plus braucht fünf ganze Zahlen von 0 bis %L1 mit Bindestrichen, etwa 40-30-6-3-1.</translation>
    </message>
    <message>
        <source>The mini-royal needs a whole number from 0 to %1 (0 for none).</source>
        <translation>Der Mini-Royal braucht eine ganze Zahl von 0 bis %L1 (0 für keinen).</translation>
    </message>
    <message>
        <source>Working out what these rules cost…</source>
        <translation>Berechne, was diese Regeln kosten…</translation>
    </message>
    <message>
        <source>House edge: %1 of the Ante, %2 of everything staked on the Ante and Play.
The best play plays %3 of hands.
Pair Plus house edge: %4.</source>
        <translation>Hausvorteil: %1 der Ante, %2 von allem, was auf Ante und Play gesetzt wird.
Das beste Spiel spielt %3 der Hände.
Hausvorteil bei Pair Plus: %4.</translation>
    </message>
    <message>
        <source>The figures follow once every entry is right.</source>
        <translation>Die Zahlen folgen, sobald jede Eingabe stimmt.</translation>
    </message>
</context>
<context>
    <name>RulesEntry</name>
    <message>
        <source>Rules…</source>
        <translation>Regeln…</translation>
    </message>
    <message>
        <source>The rules in the settings file could not be read (%1). The table plays its own rules; choose others with Rules…</source>
        <translation>Die Regeln in der Einstellungsdatei konnten nicht gelesen werden (%1). Der Tisch spielt nach seinen eigenen Regeln; andere wählen Sie mit Regeln…</translation>
    </message>
    <message>
        <source>The rules apply from the next deal, but could not be kept for the next time: %1</source>
        <translation>Die Regeln gelten ab dem nächsten Geben, konnten aber nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
</context>
</TS>
