<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BalanceChart</name>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>new run</source>
        <translation>neuer Lauf</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Zurücksetzung</translation>
    </message>
    <message>
        <source>2 deviations</source>
        <translation>2 Abweichungen</translation>
    </message>
    <message>
        <source>1 deviation</source>
        <translation>1 Abweichung</translation>
    </message>
    <message>
        <source>best play: expected</source>
        <translation>bestes Spiel: erwartet</translation>
    </message>
    <message>
        <source>Net result chart</source>
        <translation>Diagramm des Nettoergebnisses</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Guthabendiagramm</translation>
    </message>
    <message>
        <source>No hands yet.</source>
        <translation>Noch keine Hände.</translation>
    </message>
    <message>
        <source>With the best play at the same stakes the expected net result is %1; one standard deviation either side runs from %2 to %3, two from %4 to %5.</source>
        <translation>Mit dem besten Spiel bei denselben Einsätzen ist das erwartete Nettoergebnis %1; eine Standardabweichung zu beiden Seiten reicht von %2 bis %3, zwei von %4 bis %5.</translation>
    </message>
    <message>
        <source>No hands yet</source>
        <translation>Noch keine Hände</translation>
    </message>
    <message>
        <source>net result</source>
        <translation>Nettoergebnis</translation>
    </message>
    <message>
        <source>balance</source>
        <translation>Guthaben</translation>
    </message>
    <message numerus="yes">
        <source>Net result, resets left out, from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <extracomment>%3 is &quot;1 hand&quot; or &quot;N hands&quot;; the resets (%6) choose the plural form.</extracomment>
        <translation>
            <numerusform>Nettoergebnis ohne Zurücksetzungen, von %1 bis %2 über %3; tiefster Wert %4, höchster %5; %6 Zurücksetzung.</numerusform>
            <numerusform>Nettoergebnis ohne Zurücksetzungen, von %1 bis %2 über %3; tiefster Wert %4, höchster %5; %6 Zurücksetzungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <translation>
            <numerusform>Guthaben von %1 bis %2 über %3; tiefster Wert %4, höchster %5; %6 Zurücksetzung.</numerusform>
            <numerusform>Guthaben von %1 bis %2 über %3; tiefster Wert %4, höchster %5; %6 Zurücksetzungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandVerdict</name>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message numerus="yes">
        <source>Results this low come about once in %1 sessions.</source>
        <translation>
            <numerusform>So niedrige Ergebnisse kommen etwa einmal in %1 Sitzung vor.</numerusform>
            <numerusform>So niedrige Ergebnisse kommen etwa einmal in %1 Sitzungen vor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Results this high come about once in %1 sessions.</source>
        <translation>
            <numerusform>So hohe Ergebnisse kommen etwa einmal in %1 Sitzung vor.</numerusform>
            <numerusform>So hohe Ergebnisse kommen etwa einmal in %1 Sitzungen vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs like this happen.</source>
        <translation>Solche Serien kommen vor.</translation>
    </message>
    <message>
        <source>The fair-deal check sees nothing wrong.</source>
        <translation>Die Fairness-Prüfung findet nichts Auffälliges.</translation>
    </message>
    <message>
        <source>The fair-deal check finds the hands dealt unusual: see Fair deal.</source>
        <translation>Die Fairness-Prüfung findet die ausgeteilten Hände ungewöhnlich: siehe Fairness.</translation>
    </message>
    <message>
        <source>Worked out exactly, from every deal of every hand at its own stakes.</source>
        <translation>Exakt berechnet, aus jedem möglichen Geben jeder Hand bei ihren eigenen Einsätzen.</translation>
    </message>
    <message>
        <source>Worked out from the exact mean and spread of every hand with the normal approximation, which is close at this many hands.</source>
        <translation>Aus dem exakten Mittel und der Streuung jeder Hand mit der Normalapproximation berechnet, die bei so vielen Händen genau ist.</translation>
    </message>
    <message>
        <source>From the %1 the best play expects, your decisions gave up about %2 on average and the cards did the rest, %3.</source>
        <translation>Von den %1, die das beste Spiel erwartet, haben Ihre Entscheidungen im Schnitt etwa %2 gekostet, und die Karten taten den Rest, %3.</translation>
    </message>
    <message>
        <source>No hands yet: the band shows what the best play gives once there are.</source>
        <translation>Noch keine Hände: Das Band zeigt, was das beste Spiel bringt, sobald es welche gibt.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is lower than %3 of sessions played with the best play at your stakes.</source>
        <translation>Ihr Ergebnis, %1 über %2, liegt unter %3 der Sitzungen, die mit dem besten Spiel bei Ihren Einsätzen gespielt werden.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is higher than %3 of sessions played with the best play at your stakes.</source>
        <translation>Ihr Ergebnis, %1 über %2, liegt über %3 der Sitzungen, die mit dem besten Spiel bei Ihren Einsätzen gespielt werden.</translation>
    </message>
    <message>
        <source>Your result is %1 over %2: too few hands to judge by. From %3 hands on, this says where it stands against the best play.</source>
        <translation>Ihr Ergebnis ist %1 über %2: zu wenige Hände für ein Urteil. Ab %3 Händen steht hier, wo es im Vergleich zum besten Spiel liegt.</translation>
    </message>
</context>
<context>
    <name>FairDeal</name>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Categories merged into one group of the check, best first: &quot;Straight Flush to Flush&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Too few hands to judge the deal yet: %1 of the %2 the check needs.</source>
        <translation>Noch zu wenige Hände, um das Geben zu beurteilen: %1 von den %2, die die Prüfung braucht.</translation>
    </message>
    <message>
        <source>The deal looks fair: %1 over %2.</source>
        <translation>Das Geben wirkt fair: %1 über %2.</translation>
    </message>
    <message>
        <source>The counts are unusual: %1 over %2. A fair deal strays this far less than once in a hundred checks.</source>
        <translation>Die Zählungen sind ungewöhnlich: %1 über %2. Ein faires Geben weicht seltener als einmal in hundert Prüfungen so weit ab.</translation>
    </message>
</context>
<context>
    <name>FairDealView</name>
    <message>
        <source>Hand categories dealt against their exact probabilities</source>
        <translation>Ausgeteilte Handkategorien im Vergleich zu ihren exakten Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Your hands</source>
        <translation>Ihre Hände</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands</source>
        <translation>Hände des Dealers</translation>
    </message>
    <message>
        <source>A chi-square test of the counts against the exact probabilities. A p-value is how often a fair deal would stray at least this far; only a very small one is a reason to wonder.</source>
        <translation>Ein Chi-Quadrat-Test der Zählungen gegen die exakten Wahrscheinlichkeiten. Der p-Wert sagt, wie oft ein faires Geben mindestens so weit abweichen würde; erst ein sehr kleiner ist ein Grund zum Staunen.</translation>
    </message>
    <message>
        <source>Working out the exact probabilities…</source>
        <translation>Berechne die exakten Wahrscheinlichkeiten…</translation>
    </message>
    <message>
        <source>Your hands:</source>
        <translation>Ihre Hände:</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands:</source>
        <translation>Hände des Dealers:</translation>
    </message>
</context>
<context>
    <name>FiguresView</name>
    <message>
        <source>Complete ties (lost)</source>
        <translation>Vollständige Gleichstände (verloren)</translation>
    </message>
    <message>
        <source>Complete ties (pushed)</source>
        <translation>Vollständige Gleichstände (Einsatz zurück)</translation>
    </message>
    <message>
        <source>Complete ties</source>
        <translation>Vollständige Gleichstände</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>wird berechnet…</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A count and its share: &quot;12 (40.0% of hands played)&quot;.</extracomment>
        <translation>%1 (%2 der %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n sets of rules: each hand is measured against the exact odds of its own</source>
        <translation>
            <numerusform>%n Regelwerk: Jede Hand wird an ihren eigenen exakten Quoten gemessen</numerusform>
            <numerusform>%n Regelwerke: Jede Hand wird an ihren eigenen exakten Quoten gemessen</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>hands dealt</source>
        <translation>ausgeteilten Hände</translation>
    </message>
    <message>
        <source>hands played</source>
        <translation>gespielten Hände</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Hands dealt</source>
        <translation>Ausgeteilte Hände</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Gepasst</translation>
    </message>
    <message>
        <source>Won: beat a dealer who qualified</source>
        <translation>Gewonnen: qualifizierten Dealer geschlagen</translation>
    </message>
    <message>
        <source>Lost to a better hand</source>
        <translation>Gegen eine bessere Hand verloren</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>Dealer nicht qualifiziert</translation>
    </message>
    <message>
        <source>Result in credits</source>
        <translation>Ergebnis in Credits</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Nettoergebnis</translation>
    </message>
    <message>
        <source>Ante and Play</source>
        <translation>Ante und Play</translation>
    </message>
    <message>
        <source>Pair Plus</source>
        <translation>Pair Plus</translation>
    </message>
    <message>
        <source>Biggest gain in one hand</source>
        <translation>Größter Gewinn in einer Hand</translation>
    </message>
    <message>
        <source>Longest run of hands won</source>
        <translation>Längste Serie gewonnener Hände</translation>
    </message>
    <message>
        <source>Longest run of hands lost (folds count as lost)</source>
        <translation>Längste Serie verlorener Hände (Passen zählt als verloren)</translation>
    </message>
    <message>
        <source>Decisions against the coach&apos;s exact values</source>
        <translation>Entscheidungen gegen die exakten Werte des Coachs</translation>
    </message>
    <message>
        <source>Decisions that matched the best play</source>
        <translation>Entscheidungen wie das beste Spiel</translation>
    </message>
    <message>
        <source>decisions valued</source>
        <translation>bewerteten Entscheidungen</translation>
    </message>
    <message>
        <source>Credits given up by the other decisions, in all</source>
        <translation>Von den anderen Entscheidungen verschenkte Credits, insgesamt</translation>
    </message>
    <message>
        <source>Credits given up per other decision, on average</source>
        <translation>Verschenkte Credits je andere Entscheidung, im Schnitt</translation>
    </message>
    <message>
        <source>Coach&apos;s questions before a mistake, heeded</source>
        <translation>Beherzigte Fragen des Coachs vor einem Fehler</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Return against the exact odds</source>
        <translation>Ertrag gegen die exakten Quoten</translation>
    </message>
    <message>
        <source>Rules of these hands</source>
        <translation>Regeln dieser Hände</translation>
    </message>
    <message>
        <source>Return per hand</source>
        <translation>Ertrag je Hand</translation>
    </message>
    <message>
        <source>Expected per hand for these stakes, best play</source>
        <translation>Erwartet je Hand bei diesen Einsätzen, bestes Spiel</translation>
    </message>
    <message>
        <source>Ante and Play, of the Ante staked</source>
        <translation>Ante und Play, bezogen auf die gesetzte Ante</translation>
    </message>
    <message>
        <source>Ante and Play expected, best play</source>
        <translation>Ante und Play erwartet, bestes Spiel</translation>
    </message>
    <message>
        <source>Pair Plus, of the Pair Plus staked</source>
        <translation>Pair Plus, bezogen auf den Pair-Plus-Einsatz</translation>
    </message>
    <message>
        <source>Pair Plus expected</source>
        <translation>Pair Plus erwartet</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Folded</source>
        <translation>Gepasst</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>Dealer nicht qualifiziert</translation>
    </message>
    <message>
        <source>Complete tie (lost)</source>
        <translation>Vollständiger Gleichstand (verloren)</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of hand numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Pair Plus</source>
        <translation>Pair Plus</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Ihre Karten</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ihre Hand</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Karten des Dealers</translation>
    </message>
    <message>
        <source>Dealer&apos;s hand</source>
        <translation>Hand des Dealers</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Hand number in the record, as in the exported CSV</source>
        <translation>Nummer der Hand im Protokoll, wie in der exportierten CSV-Datei</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the history writes a hand&apos;s date and time, in QDateTime::toString&apos;s format.</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>%1 (cost %2)</source>
        <translation>%1 (kostete %2)</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>the SQLite driver of Qt gives no handle to its file</source>
        <translation>der SQLite-Treiber von Qt gibt keinen Zugriff auf seine Datei</translation>
    </message>
</context>
<context>
    <name>StatisticsEntry</name>
    <message>
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
</context>
<context>
    <name>StatisticsText</name>
    <message>
        <source>1 hand</source>
        <translation>1 Hand</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands</source>
        <translation>
            <numerusform>%1 Hand</numerusform>
            <numerusform>%1 Hände</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>&lt;b&gt;Won&lt;/b&gt;: your hand beat a dealer who qualified. &lt;b&gt;Lost&lt;/b&gt;: the dealer qualified and had the better hand, or the same one (a complete tie). A &lt;b&gt;run&lt;/b&gt; counts hands in a row won, or lost; a fold loses the Ante and counts as lost, and a hand where the dealer did not qualify ends both runs. Shares of &lt;b&gt;hands dealt&lt;/b&gt; count every hand; shares of &lt;b&gt;hands played&lt;/b&gt; leave the folded ones out.</source>
        <translation>&lt;b&gt;Gewonnen&lt;/b&gt;: Ihre Hand schlug einen qualifizierten Dealer. &lt;b&gt;Verloren&lt;/b&gt;: Der Dealer war qualifiziert und hatte die bessere Hand oder dieselbe (ein vollständiger Gleichstand). Eine &lt;b&gt;Serie&lt;/b&gt; zählt Hände in Folge, gewonnen oder verloren; Passen verliert die Ante und zählt als verloren, und eine Hand, bei der der Dealer sich nicht qualifiziert, beendet beide Serien. Anteile der &lt;b&gt;ausgeteilten Hände&lt;/b&gt; zählen jede Hand; Anteile der &lt;b&gt;gespielten Hände&lt;/b&gt; lassen die gepassten weg.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Net result (resets left out)</source>
        <translation>&amp;Nettoergebnis (ohne Zurücksetzungen)</translation>
    </message>
    <message>
        <source>Balan&amp;ce</source>
        <translation>Gut&amp;haben</translation>
    </message>
    <message>
        <source>&amp;This run</source>
        <translation>Seit dem &amp;Start</translation>
    </message>
    <message>
        <source>A&amp;ll time</source>
        <translation>&amp;Insgesamt</translation>
    </message>
    <message>
        <source>Reading the record</source>
        <translation>Protokoll wird gelesen</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>Als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Kennzahlen</translation>
    </message>
    <message>
        <source>&amp;Balance chart</source>
        <translation>&amp;Guthabenkurve</translation>
    </message>
    <message>
        <source>Fair &amp;deal</source>
        <translation>&amp;Fairness</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>The hand record is not open.</source>
        <translation>Das Spielprotokoll ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Reading the record…</source>
        <translation>Protokoll wird gelesen…</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Das Protokoll konnte nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of the record cannot be read and are left out.</source>
        <translation>
            <numerusform>%n Zeile des Protokolls kann nicht gelesen werden und bleibt außen vor.</numerusform>
            <numerusform>%n Zeilen des Protokolls können nicht gelesen werden und bleiben außen vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record&apos;s running totals do not match its hands: the figures are worked out from the hands.</source>
        <translation>Die laufenden Summen des Protokolls passen nicht zu seinen Händen: Die Kennzahlen werden aus den Händen berechnet.</translation>
    </message>
    <message>
        <source>Working out where the result stands…</source>
        <translation>Berechne, wo das Ergebnis steht…</translation>
    </message>
    <message>
        <source>Export the hand history</source>
        <translation>Spielverlauf exportieren</translation>
    </message>
    <message>
        <source>the hand record is off</source>
        <translation>das Spielprotokoll ist aus</translation>
    </message>
    <message>
        <source>Writing the hands to %1…</source>
        <translation>Die Hände werden nach %1 geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1 hand was written to
%1</source>
        <translation>1 Hand wurde geschrieben nach
%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands were written to
%2</source>
        <translation>
            <numerusform>%1 Hand wurde geschrieben nach
%2</numerusform>
            <numerusform>%1 Hände wurden geschrieben nach
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
</TS>
