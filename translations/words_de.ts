<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>GEWINN!</translation>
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
        <translation>Straight Flush!!!</translation>
    </message>
    <message>
        <source>Kings or Better!</source>
        <translation>Könige oder besser!</translation>
    </message>
    <message>
        <source>PAIR PLUS:</source>
        <translation>PAIR PLUS:</translation>
    </message>
    <message>
        <source>ANTE:</source>
        <translation>ANTE:</translation>
    </message>
    <message>
        <source>PLAY:</source>
        <translation>PLAY:</translation>
    </message>
    <message>
        <source>BET:</source>
        <translation>EINSATZ:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <extracomment>Beside what the last hand returned; short, the felt has room for about eight capitals.</extracomment>
        <translation>GEWINN:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>GUTHABEN:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>KLÄNGE:</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>Decision</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Passen</translation>
    </message>
</context>
<context>
    <name>HandName</name>
    <message>
        <source>Two High</source>
        <translation>Zwei hoch</translation>
    </message>
    <message>
        <source>Three High</source>
        <translation>Drei hoch</translation>
    </message>
    <message>
        <source>Four High</source>
        <translation>Vier hoch</translation>
    </message>
    <message>
        <source>Five High</source>
        <translation>Fünf hoch</translation>
    </message>
    <message>
        <source>Six High</source>
        <translation>Sechs hoch</translation>
    </message>
    <message>
        <source>Seven High</source>
        <translation>Sieben hoch</translation>
    </message>
    <message>
        <source>Eight High</source>
        <translation>Acht hoch</translation>
    </message>
    <message>
        <source>Nine High</source>
        <translation>Neun hoch</translation>
    </message>
    <message>
        <source>Ten High</source>
        <translation>Zehn hoch</translation>
    </message>
    <message>
        <source>Jack High</source>
        <translation>Bube hoch</translation>
    </message>
    <message>
        <source>Queen High</source>
        <translation>Dame hoch</translation>
    </message>
    <message>
        <source>King High</source>
        <translation>König hoch</translation>
    </message>
    <message>
        <source>Ace High</source>
        <translation>Ass hoch</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Did Not Qualify</source>
        <translation>Nicht qualifiziert</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Höchste Karte</translation>
    </message>
</context>
</TS>
