<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BalanceChart</name>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>new run</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>remise à zéro</translation>
    </message>
    <message>
        <source>2 deviations</source>
        <translation>2 écarts</translation>
    </message>
    <message>
        <source>1 deviation</source>
        <translation>1 écart</translation>
    </message>
    <message>
        <source>best play: expected</source>
        <translation>meilleur jeu&#xa0;: attendu</translation>
    </message>
    <message>
        <source>Net result chart</source>
        <translation>Graphique du résultat net</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Graphique du solde</translation>
    </message>
    <message>
        <source>No hands yet.</source>
        <translation>Aucune main encore.</translation>
    </message>
    <message>
        <source>With the best play at the same stakes the expected net result is %1; one standard deviation either side runs from %2 to %3, two from %4 to %5.</source>
        <translation>Avec le meilleur jeu aux mêmes mises, le résultat net attendu est %1&#xa0;; un écart type de part et d’autre va de %2 à %3, deux de %4 à %5.</translation>
    </message>
    <message>
        <source>No hands yet</source>
        <translation>Aucune main encore</translation>
    </message>
    <message>
        <source>net result</source>
        <translation>résultat net</translation>
    </message>
    <message>
        <source>balance</source>
        <translation>solde</translation>
    </message>
    <message numerus="yes">
        <source>Net result, resets left out, from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <extracomment>%3 is &quot;1 hand&quot; or &quot;N hands&quot;; the resets (%6) choose the plural form.</extracomment>
        <translation>
            <numerusform>Résultat net, hors remises à zéro, de %1 à %2 sur %3&#xa0;; plus bas %4, plus haut %5&#xa0;; %6 remise à zéro.</numerusform>
            <numerusform>Résultat net, hors remises à zéro, de %1 à %2 sur %3&#xa0;; plus bas %4, plus haut %5&#xa0;; %6 remises à zéro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <translation>
            <numerusform>Solde de %1 à %2 sur %3&#xa0;; plus bas %4, plus haut %5&#xa0;; %6 remise à zéro.</numerusform>
            <numerusform>Solde de %1 à %2 sur %3&#xa0;; plus bas %4, plus haut %5&#xa0;; %6 remises à zéro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandVerdict</name>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message numerus="yes">
        <source>Results this low come about once in %1 sessions.</source>
        <translation>
            <numerusform>Un résultat aussi bas arrive environ une fois sur %1 session.</numerusform>
            <numerusform>Un résultat aussi bas arrive environ une fois sur %1 sessions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Results this high come about once in %1 sessions.</source>
        <translation>
            <numerusform>Un résultat aussi haut arrive environ une fois sur %1 session.</numerusform>
            <numerusform>Un résultat aussi haut arrive environ une fois sur %1 sessions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs like this happen.</source>
        <translation>Ce genre de série arrive.</translation>
    </message>
    <message>
        <source>The fair-deal check sees nothing wrong.</source>
        <translation>Le contrôle d’équité ne voit rien d’anormal.</translation>
    </message>
    <message>
        <source>The fair-deal check finds the hands dealt unusual: see Fair deal.</source>
        <translation>Le contrôle d’équité trouve les mains distribuées inhabituelles&#xa0;: voir Équité de la donne.</translation>
    </message>
    <message>
        <source>Worked out exactly, from every deal of every hand at its own stakes.</source>
        <translation>Calculé exactement, à partir de chaque donne possible de chaque main à ses propres mises.</translation>
    </message>
    <message>
        <source>Worked out from the exact mean and spread of every hand with the normal approximation, which is close at this many hands.</source>
        <translation>Calculé à partir de la moyenne et de la dispersion exactes de chaque main avec l’approximation normale, précise avec autant de mains.</translation>
    </message>
    <message>
        <source>From the %1 the best play expects, your decisions gave up about %2 on average and the cards did the rest, %3.</source>
        <translation>Sur les %1 qu’attend le meilleur jeu, vos décisions ont coûté environ %2 en moyenne et les cartes ont fait le reste, %3.</translation>
    </message>
    <message>
        <source>No hands yet: the band shows what the best play gives once there are.</source>
        <translation>Aucune main encore&#xa0;: la bande montrera ce que donne le meilleur jeu dès qu’il y en aura.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is lower than %3 of sessions played with the best play at your stakes.</source>
        <translation>Votre résultat, %1 sur %2, est inférieur à %3 des sessions jouées avec le meilleur jeu à vos mises.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is higher than %3 of sessions played with the best play at your stakes.</source>
        <translation>Votre résultat, %1 sur %2, est supérieur à %3 des sessions jouées avec le meilleur jeu à vos mises.</translation>
    </message>
    <message>
        <source>Your result is %1 over %2: too few hands to judge by. From %3 hands on, this says where it stands against the best play.</source>
        <translation>Votre résultat est de %1 sur %2&#xa0;: trop peu de mains pour en juger. À partir de %3 mains, ceci dira où il se situe par rapport au meilleur jeu.</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Too few hands to judge the deal yet: %1 of the %2 the check needs.</source>
        <translation>Trop peu de mains pour juger la donne&#xa0;: %1 sur les %2 qu’il faut au contrôle.</translation>
    </message>
    <message>
        <source>The deal looks fair: %1 over %2.</source>
        <translation>La donne semble équitable&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>The counts are unusual: %1 over %2. A fair deal strays this far less than once in a hundred checks.</source>
        <translation>Les comptes sont inhabituels&#xa0;: %1 sur %2. Une donne équitable s’écarte autant moins d’une fois sur cent contrôles.</translation>
    </message>
</context>
<context>
    <name>FairDealView</name>
    <message>
        <source>Hand categories dealt against their exact probabilities</source>
        <translation>Catégories de mains distribuées face à leurs probabilités exactes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Your hands</source>
        <translation>Vos mains</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands</source>
        <translation>Mains du croupier</translation>
    </message>
    <message>
        <source>A chi-square test of the counts against the exact probabilities. A p-value is how often a fair deal would stray at least this far; only a very small one is a reason to wonder.</source>
        <translation>Un test du khi-deux des comptes face aux probabilités exactes. La valeur p dit combien de fois une donne équitable s’écarterait au moins autant&#xa0;; seule une valeur très petite doit étonner.</translation>
    </message>
    <message>
        <source>Working out the exact probabilities…</source>
        <translation>Calcul des probabilités exactes…</translation>
    </message>
    <message>
        <source>Your hands:</source>
        <translation>Vos mains&#xa0;:</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands:</source>
        <translation>Mains du croupier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FiguresView</name>
    <message>
        <source>Complete ties (lost)</source>
        <translation>Égalités parfaites (perdues)</translation>
    </message>
    <message>
        <source>Complete ties (pushed)</source>
        <translation>Égalités parfaites (mises rendues)</translation>
    </message>
    <message>
        <source>Complete ties</source>
        <translation>Égalités parfaites</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>calcul en cours…</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A count and its share: &quot;12 (40.0% of hands played)&quot;.</extracomment>
        <translation>%1 (%2 des %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n sets of rules: each hand is measured against the exact odds of its own</source>
        <translation>
            <numerusform>%n jeu de règles&#xa0;: chaque main est mesurée à ses propres cotes exactes</numerusform>
            <numerusform>%n jeux de règles&#xa0;: chaque main est mesurée à ses propres cotes exactes</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>hands dealt</source>
        <translation>mains distribuées</translation>
    </message>
    <message>
        <source>hands played</source>
        <translation>mains jouées</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Hands dealt</source>
        <translation>Mains distribuées</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Couchées</translation>
    </message>
    <message>
        <source>Won: beat a dealer who qualified</source>
        <translation>Gagnées&#xa0;: croupier qualifié battu</translation>
    </message>
    <message>
        <source>Lost to a better hand</source>
        <translation>Perdues contre une meilleure main</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>Croupier non qualifié</translation>
    </message>
    <message>
        <source>Result in credits</source>
        <translation>Résultat en crédits</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Résultat net</translation>
    </message>
    <message>
        <source>Ante and Play</source>
        <translation>Ante et Play</translation>
    </message>
    <message>
        <source>Pair Plus</source>
        <translation>Pair Plus</translation>
    </message>
    <message>
        <source>Biggest gain in one hand</source>
        <translation>Plus gros gain sur une main</translation>
    </message>
    <message>
        <source>Longest run of hands won</source>
        <translation>Plus longue série de mains gagnées</translation>
    </message>
    <message>
        <source>Longest run of hands lost (folds count as lost)</source>
        <translation>Plus longue série de mains perdues (se coucher compte comme perdu)</translation>
    </message>
    <message>
        <source>Decisions against the coach&apos;s exact values</source>
        <translation>Décisions face aux valeurs exactes du coach</translation>
    </message>
    <message>
        <source>Decisions that matched the best play</source>
        <translation>Décisions conformes au meilleur jeu</translation>
    </message>
    <message>
        <source>decisions valued</source>
        <translation>décisions évaluées</translation>
    </message>
    <message>
        <source>Credits given up by the other decisions, in all</source>
        <translation>Crédits cédés par les autres décisions, au total</translation>
    </message>
    <message>
        <source>Credits given up per other decision, on average</source>
        <translation>Crédits cédés par autre décision, en moyenne</translation>
    </message>
    <message>
        <source>Coach&apos;s questions before a mistake, heeded</source>
        <translation>Questions du coach avant une erreur, écoutées</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>questions</translation>
    </message>
    <message>
        <source>Return against the exact odds</source>
        <translation>Rendement face aux cotes exactes</translation>
    </message>
    <message>
        <source>Rules of these hands</source>
        <translation>Règles de ces mains</translation>
    </message>
    <message>
        <source>Return per hand</source>
        <translation>Rendement par main</translation>
    </message>
    <message>
        <source>Expected per hand for these stakes, best play</source>
        <translation>Attendu par main à ces mises, meilleur jeu</translation>
    </message>
    <message>
        <source>Ante and Play, of the Ante staked</source>
        <translation>Ante et Play, rapporté à l’Ante misée</translation>
    </message>
    <message>
        <source>Ante and Play expected, best play</source>
        <translation>Ante et Play attendu, meilleur jeu</translation>
    </message>
    <message>
        <source>Pair Plus, of the Pair Plus staked</source>
        <translation>Pair Plus, rapporté à la mise Pair Plus</translation>
    </message>
    <message>
        <source>Pair Plus expected</source>
        <translation>Pair Plus attendu</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Folded</source>
        <translation>Couchée</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>Croupier non qualifié</translation>
    </message>
    <message>
        <source>Complete tie (lost)</source>
        <translation>Égalité parfaite (perdue)</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of hand numbers.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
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
        <translation>Décision</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartes du croupier</translation>
    </message>
    <message>
        <source>Dealer&apos;s hand</source>
        <translation>Main du croupier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Hand number in the record, as in the exported CSV</source>
        <translation>Numéro de la main dans l’historique, comme dans le CSV exporté</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the history writes a hand&apos;s date and time, in QDateTime::toString&apos;s format.</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>%1 (cost %2)</source>
        <translation>%1 (coût %2)</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>the SQLite driver of Qt gives no handle to its file</source>
        <translation>le pilote SQLite de Qt ne donne pas accès à son fichier</translation>
    </message>
</context>
<context>
    <name>StatisticsEntry</name>
    <message>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
</context>
<context>
    <name>StatisticsText</name>
    <message>
        <source>1 hand</source>
        <translation>1 main</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands</source>
        <translation>
            <numerusform>%1 main</numerusform>
            <numerusform>%1 mains</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>&lt;b&gt;Won&lt;/b&gt;: your hand beat a dealer who qualified. &lt;b&gt;Lost&lt;/b&gt;: the dealer qualified and had the better hand, or the same one (a complete tie). A &lt;b&gt;run&lt;/b&gt; counts hands in a row won, or lost; a fold loses the Ante and counts as lost, and a hand where the dealer did not qualify ends both runs. Shares of &lt;b&gt;hands dealt&lt;/b&gt; count every hand; shares of &lt;b&gt;hands played&lt;/b&gt; leave the folded ones out.</source>
        <translation>&lt;b&gt;Gagnée&lt;/b&gt;&#xa0;: votre main a battu un croupier qualifié. &lt;b&gt;Perdue&lt;/b&gt;&#xa0;: le croupier était qualifié et avait la meilleure main, ou la même (une égalité parfaite). Une &lt;b&gt;série&lt;/b&gt; compte les mains gagnées, ou perdues, à la suite&#xa0;; se coucher perd l’Ante et compte comme perdu, et une main où le croupier ne se qualifie pas met fin aux deux séries. Les parts des &lt;b&gt;mains distribuées&lt;/b&gt; comptent toutes les mains&#xa0;; celles des &lt;b&gt;mains jouées&lt;/b&gt; laissent de côté les mains couchées.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Net result (resets left out)</source>
        <translation>Résultat &amp;net (hors remises à zéro)</translation>
    </message>
    <message>
        <source>Balan&amp;ce</source>
        <translation>S&amp;olde</translation>
    </message>
    <message>
        <source>&amp;This run</source>
        <translation>Depuis le &amp;lancement</translation>
    </message>
    <message>
        <source>A&amp;ll time</source>
        <translation>Depuis &amp;toujours</translation>
    </message>
    <message>
        <source>Reading the record</source>
        <translation>Lecture de l’historique</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Historique des mains</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>&amp;Balance chart</source>
        <translation>Courbe du &amp;solde</translation>
    </message>
    <message>
        <source>Fair &amp;deal</source>
        <translation>Équité de la &amp;donne</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>The hand record is not open.</source>
        <translation>L’historique des mains n’est pas ouvert.</translation>
    </message>
    <message>
        <source>Reading the record…</source>
        <translation>Lecture de l’historique…</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>L’historique n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of the record cannot be read and are left out.</source>
        <translation>
            <numerusform>%n ligne de l’historique est illisible et laissée de côté.</numerusform>
            <numerusform>%n lignes de l’historique sont illisibles et laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record&apos;s running totals do not match its hands: the figures are worked out from the hands.</source>
        <translation>Les totaux cumulés de l’historique ne correspondent pas à ses mains&#xa0;: les chiffres sont calculés à partir des mains.</translation>
    </message>
    <message>
        <source>Working out where the result stands…</source>
        <translation>Calcul de la position du résultat…</translation>
    </message>
    <message>
        <source>Export the hand history</source>
        <translation>Exporter l’historique des mains</translation>
    </message>
    <message>
        <source>the hand record is off</source>
        <translation>l’historique des mains est désactivé</translation>
    </message>
    <message>
        <source>Writing the hands to %1…</source>
        <translation>Écriture des mains dans %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 hand was written to
%1</source>
        <translation>1 main a été écrite dans
%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands were written to
%2</source>
        <translation>
            <numerusform>%1 main a été écrite dans
%2</numerusform>
            <numerusform>%1 mains ont été écrites dans
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>L’historique n’a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
</TS>
