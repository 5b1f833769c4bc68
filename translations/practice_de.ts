<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccuracyChart</name>
    <message>
        <source>Accuracy over practice sessions: none yet</source>
        <translation>Trefferquote der Übungsrunden: noch keine</translation>
    </message>
    <message numerus="yes">
        <source>Accuracy over the last %n practice sessions, oldest first: %1</source>
        <translation>
            <numerusform>Trefferquote der letzten Übungsrunde: %1</numerusform>
            <numerusform>Trefferquote der letzten %n Übungsrunden, älteste zuerst: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Noch keine Übung</translation>
    </message>
</context>
<context>
    <name>DrillView</name>
    <message>
        <source>Your card %1</source>
        <translation>Ihre Karte %1</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Keine Karte</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice…</source>
        <translation>Übung…</translation>
    </message>
</context>
<context>
    <name>PracticeStore</name>
    <message>
        <source>the hand record is not open</source>
        <translation>das Spielprotokoll ist nicht geöffnet</translation>
    </message>
    <message>
        <source>there is no hand record yet</source>
        <translation>es gibt noch kein Spielprotokoll</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>&amp;Drills</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>&amp;Strategy</source>
        <translation>St&amp;rategie</translation>
    </message>
    <message>
        <source>Hands:</source>
        <translation>Hände:</translation>
    </message>
    <message>
        <source>&amp;Close calls</source>
        <translation>&amp;Knappe Fälle</translation>
    </message>
    <message>
        <source>My &amp;mistakes</source>
        <translation>Meine &amp;Fehler</translation>
    </message>
    <message>
        <source>&amp;Any hand</source>
        <translation>&amp;Beliebige Hand</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Accuracy over practice sessions:</source>
        <translation>Trefferquote der Übungsrunden:</translation>
    </message>
    <message>
        <source>there is no hand record</source>
        <translation>es gibt kein Spielprotokoll</translation>
    </message>
    <message>
        <source>Practice is not kept: %1.</source>
        <translation>Die Übung wird nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>My mistakes come from the hand record, and there is none.</source>
        <translation>Meine Fehler stammen aus dem Spielprotokoll, und es gibt keins.</translation>
    </message>
    <message>
        <source>Reading your mistakes from the hand record…</source>
        <translation>Ihre Fehler werden aus dem Spielprotokoll gelesen…</translation>
    </message>
    <message>
        <source>The hand record cannot be read: %1.</source>
        <translation>Das Spielprotokoll kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No mistakes yet: every hand in your record was played or folded as well as it could be. Try close calls or any hand.</source>
        <translation>Noch keine Fehler: Jede Hand in Ihrem Protokoll wurde so gut wie möglich gespielt oder gepasst. Versuchen Sie knappe Fälle oder beliebige Hände.</translation>
    </message>
    <message numerus="yes">
        <source>%n hands you got wrong, the costliest first.</source>
        <translation>
            <numerusform>%n falsch gespielte Hand.</numerusform>
            <numerusform>%n falsch gespielte Hände, die teuersten zuerst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>Drills: %1. Right: %2.</source>
        <translation>Übungen: %1. Richtig: %2.</translation>
    </message>
    <message>
        <source>Accuracy: %1.</source>
        <translation>Trefferquote: %1.</translation>
    </message>
    <message>
        <source>Wrong answers gave up less than %1 credits on average.</source>
        <translation>Falsche Antworten kosteten im Schnitt weniger als %1 Credits.</translation>
    </message>
    <message>
        <source>Wrong answers gave up 1 credit on average.</source>
        <translation>Falsche Antworten kosteten im Schnitt 1 Credit.</translation>
    </message>
    <message>
        <source>Wrong answers gave up %1 credits on average.</source>
        <translation>Falsche Antworten kosteten im Schnitt %1 Credits.</translation>
    </message>
</context>
<context>
    <name>StrategyPage</name>
    <message>
        <source>a Pair</source>
        <translation>ein Paar</translation>
    </message>
    <message>
        <source>a Flush</source>
        <translation>einen Flush</translation>
    </message>
    <message>
        <source>a Straight</source>
        <translation>eine Straße</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>einen Drilling</translation>
    </message>
    <message>
        <source>a Straight Flush</source>
        <translation>einen Straight Flush</translation>
    </message>
    <message>
        <source>suited</source>
        <translation>gleichfarbig</translation>
    </message>
    <message>
        <source>offsuit</source>
        <translation>verschiedenfarbig</translation>
    </message>
    <message>
        <source>%1,%2 suited</source>
        <extracomment>Two cards of a hand that share a suit: &quot;Q,6 suited&quot;.</extracomment>
        <translation>%1,%2 gleichfarbig</translation>
    </message>
    <message>
        <source>Play %1 or better; play %2 or better; fold the rest.</source>
        <translation>Spielen Sie %1 oder besser; spielen Sie %2 oder besser; passen Sie mit dem Rest.</translation>
    </message>
    <message>
        <source>Play %1 or better; fold the rest.</source>
        <translation>Spielen Sie %1 oder besser; passen Sie mit dem Rest.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play: the Pair Plus is settled on the player&apos;s cards, played or folded.</source>
        <translation>Ein Pair-Plus-Einsatz ändert das beste Spiel nie: Pair Plus wird nach den Karten des Spielers abgerechnet, ob gespielt oder gepasst.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2: a fold gives up the Pair Plus bet too, and it pays only on %3 or better, which is always worth playing. It makes folding such a hand cost more: the Pair Plus stake and its winnings on top.</source>
        <translation>Ein Pair-Plus-Einsatz ändert das beste Spiel bei keiner Ante von %1 bis %2: Wer passt, verliert auch den Pair-Plus-Einsatz, und er zahlt nur auf %3 oder besser, was sich immer zu spielen lohnt. Er macht das Passen einer solchen Hand nur teurer: um den Pair-Plus-Einsatz und seinen Gewinn.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2.</source>
        <translation>Ein Pair-Plus-Einsatz ändert das beste Spiel bei keiner Ante von %1 bis %2.</translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: play it.</source>
        <translation>
            <numerusform>Ein Pair-Plus-Einsatz ändert bei manchen Einsätzen das beste Spiel von %n Handklasse; zum Beispiel %1 bei Ante %2 und Pair Plus %3: spielen.</numerusform>
            <numerusform>Ein Pair-Plus-Einsatz ändert bei manchen Einsätzen das beste Spiel von %n Handklassen; zum Beispiel %1 bei Ante %2 und Pair Plus %3: spielen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: fold it.</source>
        <translation>
            <numerusform>Ein Pair-Plus-Einsatz ändert bei manchen Einsätzen das beste Spiel von %n Handklasse; zum Beispiel %1 bei Ante %2 und Pair Plus %3: passen.</numerusform>
            <numerusform>Ein Pair-Plus-Einsatz ändert bei manchen Einsätzen das beste Spiel von %n Handklassen; zum Beispiel %1 bei Ante %2 und Pair Plus %3: passen.</numerusform>
        </translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: Play and Fold return the same.</source>
        <translation>Bei einer Ante von 0 kostet Spielen nichts, und Pair Plus wird in jedem Fall abgerechnet: Spielen und Passen bringen dasselbe.</translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on %1 or better, and below that Play and Fold return the same.</source>
        <translation>Bei einer Ante von 0 kostet Spielen nichts: Mit Pair-Plus-Einsatz ist Spielen besser, wenn man %1 oder besser hat, und darunter bringen Spielen und Passen dasselbe.</translation>
    </message>
    <message>
        <source>With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.</source>
        <translation>Bei einer Ante von 0 steht nur Pair Plus auf dem Spiel, und das beste Spiel hängt von der Hand ab.</translation>
    </message>
    <message>
        <source>Card removal makes no exception to that rule.</source>
        <translation>Die Kartenentnahme macht keine Ausnahme von dieser Regel.</translation>
    </message>
    <message>
        <source>play %1 %2</source>
        <translation>%1 %2 spielen</translation>
    </message>
    <message>
        <source>fold %1 %2</source>
        <translation>%1 %2 passen</translation>
    </message>
    <message>
        <source>Card removal makes one exception: %1.</source>
        <translation>Die Kartenentnahme macht eine Ausnahme: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Card removal makes %n exceptions: %1.</source>
        <translation>
            <numerusform>Die Kartenentnahme macht %n Ausnahme: %1.</numerusform>
            <numerusform>Die Kartenentnahme macht %n Ausnahmen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lowest third card worth playing with a high-card hand, by its highest card (rows) and second card (columns); “-”: fold whatever the third card.</source>
        <translation>Die niedrigste dritte Karte, mit der sich eine Hand ohne Paar zu spielen lohnt, nach ihrer höchsten Karte (Zeilen) und zweiten Karte (Spalten); „-“: passen, gleich welche dritte Karte.</translation>
    </message>
    <message>
        <source>Lowest third card worth playing, by highest card and second card</source>
        <translation>Niedrigste lohnende dritte Karte, nach höchster und zweiter Karte</translation>
    </message>
    <message>
        <source>Second card %1</source>
        <translation>Zweite Karte %1</translation>
    </message>
    <message>
        <source>Highest card %1</source>
        <translation>Höchste Karte %1</translation>
    </message>
    <message>
        <source>%1 %2: fold</source>
        <translation>%1 %2: passen</translation>
    </message>
    <message>
        <source>%1 %2: play with %3 or higher</source>
        <translation>%1 %2: mit %3 oder höher spielen</translation>
    </message>
</context>
</TS>
