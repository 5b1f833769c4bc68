<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Amount</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage: %1 is the number (&quot;12.50&quot;); German and French put a space before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ArtWords</name>
    <message>
        <source>WIN!</source>
        <extracomment>Painted on the small arrow beside a bet that won; short, it has room for about four capitals.</extracomment>
        <translation>GAGNÉ</translation>
    </message>
    <message>
        <source>DNQ</source>
        <extracomment>Short for &quot;Dealer Did Not Qualify&quot;, painted on a small button; two or three capitals.</extracomment>
        <translation>NQ</translation>
    </message>
    <message>
        <source>BONUS!</source>
        <extracomment>Painted on the small star of an Ante bonus; about six capitals.</extracomment>
        <translation>BONUS!</translation>
    </message>
    <message>
        <source>Straight Flush!!!</source>
        <translation>Quinte flush&#xa0;!!!</translation>
    </message>
    <message>
        <source>Kings or Better!</source>
        <translation>Rois ou mieux&#xa0;!</translation>
    </message>
    <message>
        <source>PAIR PLUS:</source>
        <translation>PAIR PLUS&#xa0;:</translation>
    </message>
    <message>
        <source>ANTE:</source>
        <translation>ANTE&#xa0;:</translation>
    </message>
    <message>
        <source>PLAY:</source>
        <translation>PLAY&#xa0;:</translation>
    </message>
    <message>
        <source>BET:</source>
        <translation>MISE&#xa0;:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <extracomment>Beside what the last hand returned; short, the felt has room for about eight capitals.</extracomment>
        <translation>GAIN&#xa0;:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>SOLDE&#xa0;:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>SONS&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Decision</name>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Se coucher</translation>
    </message>
</context>
<context>
    <name>HandName</name>
    <message>
        <source>Two High</source>
        <translation>Deux haut</translation>
    </message>
    <message>
        <source>Three High</source>
        <translation>Trois haut</translation>
    </message>
    <message>
        <source>Four High</source>
        <translation>Quatre haut</translation>
    </message>
    <message>
        <source>Five High</source>
        <translation>Cinq haut</translation>
    </message>
    <message>
        <source>Six High</source>
        <translation>Six haut</translation>
    </message>
    <message>
        <source>Seven High</source>
        <translation>Sept haut</translation>
    </message>
    <message>
        <source>Eight High</source>
        <translation>Huit haut</translation>
    </message>
    <message>
        <source>Nine High</source>
        <translation>Neuf haut</translation>
    </message>
    <message>
        <source>Ten High</source>
        <translation>Dix haut</translation>
    </message>
    <message>
        <source>Jack High</source>
        <translation>Valet haut</translation>
    </message>
    <message>
        <source>Queen High</source>
        <translation>Dame haute</translation>
    </message>
    <message>
        <source>King High</source>
        <translation>Roi haut</translation>
    </message>
    <message>
        <source>Ace High</source>
        <translation>As haut</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Did Not Qualify</source>
        <translation>Non qualifié</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Carte haute</translation>
    </message>
</context>
</TS>
