<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Sorry... you&apos;ve reached your credit limit!<byte value="xd"/>
<byte value="xd"/>
Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>Tut uns leid ... Ihr Kreditlimit ist erreicht!<byte value="xd"/>
<byte value="xd"/>
Zeit für den Geldautomaten!<byte value="xd"/>
<byte value="xd"/>
Bitte laden Sie Ihr Guthaben auf.</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Ihre Karten: %1</translation>
    </message>
    <message>
        <source>Your cards: %1: %2</source>
        <translation>Ihre Karten: %1: %2</translation>
    </message>
    <message>
        <source>Dealer: %1.</source>
        <translation>Dealer: %1.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Spieler: %1.</translation>
    </message>
    <message>
        <source>You won %1.</source>
        <translation>Sie haben %1 gewonnen.</translation>
    </message>
    <message>
        <source>You lost %1.</source>
        <translation>Sie haben %1 verloren.</translation>
    </message>
    <message>
        <source>Your stakes came back.</source>
        <translation>Ihre Einsätze kamen zurück.</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Guthaben %1.</translation>
    </message>
    <message>
        <source>You folded and lost %1. Dealer&apos;s cards: %2. Balance %3.</source>
        <translation>Sie haben gepasst und %1 verloren. Karten des Dealers: %2. Guthaben %3.</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Tempo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation>Tempo &gt;&gt;   </translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation>Tempo &gt;    </translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Little</source>
        <translation>Kaum</translation>
    </message>
    <message>
        <source>A Bit</source>
        <translation>Wenig</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Etwas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Always!</source>
        <translation>Immer!</translation>
    </message>
</context>
<context>
    <name>StartUpNotice</name>
    <message>
        <source>The settings file %1 holds the balance &quot;%2&quot;, which is not a whole number the game can use.</source>
        <translation>Die Einstellungsdatei %1 enthält das Guthaben „%2“, das keine für das Spiel brauchbare ganze Zahl ist.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the sound level &quot;%2&quot;, which is not one of the levels 0 to 5.</source>
        <translation>Die Einstellungsdatei %1 enthält die Klangstufe „%2“, die keine der Stufen 0 bis 5 ist.</translation>
    </message>
    <message>
        <source>This table starts with %1 credits and stakes of 0.</source>
        <translation>Dieser Tisch beginnt mit %1 Credits und Einsätzen von 0.</translation>
    </message>
    <message>
        <source>The stored balance of %1 stays in the file until you cash out; Reset Balance gives it to this table.</source>
        <translation>Das gespeicherte Guthaben von %1 bleibt in der Datei, bis Sie auszahlen; „Neues Guthaben“ gibt es diesem Tisch.</translation>
    </message>
    <message>
        <source>Cash Out stores the balance and sound level you end with.</source>
        <translation>„Auszahlen“ speichert das Guthaben und die Klangstufe, mit denen Sie aufhören.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>%1 %2 to 1</source>
        <extracomment>A row of a pay table: %1 names the hand, %2 is what it pays for each credit.</extracomment>
        <translation>%1 %2 zu 1</translation>
    </message>
    <message>
        <source>Raise Pair Plus</source>
        <translation>Pair Plus erhöhen</translation>
    </message>
    <message>
        <source>Add 5 to the Pair Plus stake</source>
        <translation>Erhöht den Pair-Plus-Einsatz um 5</translation>
    </message>
    <message>
        <source>Lower Pair Plus</source>
        <translation>Pair Plus senken</translation>
    </message>
    <message>
        <source>Take 5 from the Pair Plus stake</source>
        <translation>Senkt den Pair-Plus-Einsatz um 5</translation>
    </message>
    <message>
        <source>Raise Ante</source>
        <translation>Ante erhöhen</translation>
    </message>
    <message>
        <source>Add 5 to the Ante stake</source>
        <translation>Erhöht den Ante-Einsatz um 5</translation>
    </message>
    <message>
        <source>Lower Ante</source>
        <translation>Ante senken</translation>
    </message>
    <message>
        <source>Take 5 from the Ante stake</source>
        <translation>Senkt den Ante-Einsatz um 5</translation>
    </message>
    <message>
        <source>Play stake</source>
        <translation>Play-Einsatz</translation>
    </message>
    <message>
        <source>Pair Plus win</source>
        <translation>Pair-Plus-Gewinn</translation>
    </message>
    <message>
        <source>What the Pair Plus bet returned</source>
        <translation>Was die Pair-Plus-Wette eingebracht hat</translation>
    </message>
    <message>
        <source>Ante win</source>
        <translation>Ante-Gewinn</translation>
    </message>
    <message>
        <source>What the Ante bet returned</source>
        <translation>Was die Ante-Wette eingebracht hat</translation>
    </message>
    <message>
        <source>Play win</source>
        <translation>Play-Gewinn</translation>
    </message>
    <message>
        <source>What the Play bet returned</source>
        <translation>Was die Play-Wette eingebracht hat</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Total bet of the hand</source>
        <translation>Gesamteinsatz der Hand</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Letzter Gewinn</translation>
    </message>
    <message>
        <source>What the last hand returned</source>
        <translation>Was die letzte Hand eingebracht hat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Pair Plus: WIN!</source>
        <translation>Pair Plus: GEWINN!</translation>
    </message>
    <message>
        <source>The Pair Plus bet won</source>
        <translation>Die Pair-Plus-Wette hat gewonnen</translation>
    </message>
    <message>
        <source>Ante: WIN!</source>
        <translation>Ante: GEWINN!</translation>
    </message>
    <message>
        <source>The Ante bet won</source>
        <translation>Die Ante-Wette hat gewonnen</translation>
    </message>
    <message>
        <source>Ante: BONUS!</source>
        <translation>Ante: BONUS!</translation>
    </message>
    <message>
        <source>The Ante bet won with a bonus</source>
        <translation>Die Ante-Wette hat mit Bonus gewonnen</translation>
    </message>
    <message>
        <source>Ante: Dealer Did Not Qualify</source>
        <translation>Ante: Dealer nicht qualifiziert</translation>
    </message>
    <message>
        <source>The Ante is paid even money</source>
        <translation>Die Ante wird 1 zu 1 ausgezahlt</translation>
    </message>
    <message>
        <source>Play: WIN!</source>
        <translation>Play: GEWINN!</translation>
    </message>
    <message>
        <source>The Play bet won</source>
        <translation>Die Play-Wette hat gewonnen</translation>
    </message>
    <message>
        <source>Play: BONUS!</source>
        <translation>Play: BONUS!</translation>
    </message>
    <message>
        <source>Play: Dealer Did Not Qualify</source>
        <translation>Play: Dealer nicht qualifiziert</translation>
    </message>
    <message>
        <source>The Play stake is returned</source>
        <translation>Der Play-Einsatz wird zurückgegeben</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>How often the game plays its sounds</source>
        <translation>Wie oft das Spiel Klänge abspielt</translation>
    </message>
    <message>
        <source>Play sounds level</source>
        <translation>Klangstufe</translation>
    </message>
    <message>
        <source>Type or choose a level from 0 - Mute to 5 - Always!</source>
        <translation>Stufe eingeben oder wählen, von 0 - Stumm bis 5 - Immer!</translation>
    </message>
    <message>
        <source>Each press shortens the pause; after no pause it starts again at 400 ms</source>
        <translation>Jeder Druck verkürzt die Pause; nach keiner Pause beginnt sie wieder bei 400 ms</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Runs the hand evaluation self-test</source>
        <translation>Startet den Selbsttest der Handbewertung</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1</source>
        <translation>Karte %1 des Dealers</translation>
    </message>
    <message>
        <source>Your card %1</source>
        <translation>Ihre Karte %1</translation>
    </message>
    <message>
        <source>Mini-royal %1 to 1</source>
        <translation>Mini-Royal %1 zu 1</translation>
    </message>
    <message>
        <source>Paid whenever the player plays.</source>
        <translation>Wird immer gezahlt, wenn der Spieler spielt.</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand and the Dealer Qualifies with a hand of Queen High or better.</source>
        <translation>Wird gezahlt, wenn der Spieler eine Gewinnhand hat und der Dealer sich mit Dame hoch oder besser qualifiziert.</translation>
    </message>
    <message>
        <source>Table felt: Pay Table and Ante Bet Bonus</source>
        <translation>Tischfilz: Auszahlungstabelle und Ante-Bonus</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Pay Table: %1. Ante Bet Bonus: %2. %3</source>
        <translation>Auszahlungstabelle: %1. Ante-Bonus: %2. %3</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Speed: no pause between cards</source>
        <translation>Tempo: keine Pause zwischen den Karten</translation>
    </message>
    <message>
        <source>Speed: pause %1 ms between cards</source>
        <translation>Tempo: %1 ms Pause zwischen den Karten</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>&amp;Max Bet</source>
        <translation>&amp;Maximal</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>&amp;Neues Guthaben</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Auszahlen</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Tempo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Stumm</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Dealer Did Not Qualify</source>
        <translation>Dealer nicht qualifiziert</translation>
    </message>
</context>
<context>
    <name>UnsavedMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.</source>
        <translation>Ihr neues Guthaben konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The table takes your new balance of %1 all the same; Cash Out stores it for the next game.</source>
        <translation>Der Tisch übernimmt Ihr neues Guthaben von %1 trotzdem; „Auszahlen“ speichert es für das nächste Spiel.</translation>
    </message>
    <message>
        <source>Your balance and sound level could not be saved.</source>
        <translation>Ihr Guthaben und Ihre Klangstufe konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your sound level could not be saved.</source>
        <translation>Ihre Klangstufe konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your balance could not be saved.</source>
        <translation>Ihr Guthaben konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The table stays open so that nothing is lost. Make room on the disk or mend the file, then press Cash Out again.</source>
        <translation>Der Tisch bleibt offen, damit nichts verloren geht. Schaffen Sie Platz auf der Festplatte oder reparieren Sie die Datei, und drücken Sie dann erneut „Auszahlen“.</translation>
    </message>
</context>
</TS>
