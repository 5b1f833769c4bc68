<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>¡GANA!</translation>
    </message>
    <message>
        <source>DNQ</source>
        <extracomment>Short for &quot;Dealer Did Not Qualify&quot;, painted on a small button; two or three capitals.</extracomment>
        <translation>NC</translation>
    </message>
    <message>
        <source>BONUS!</source>
        <extracomment>Painted on the small star of an Ante bonus; about six capitals.</extracomment>
        <translation>¡BONO!</translation>
    </message>
    <message>
        <source>Straight Flush!!!</source>
        <translation>¡Escalera de color!</translation>
    </message>
    <message>
        <source>Kings or Better!</source>
        <translation>¡Reyes o mejor!</translation>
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
        <translation>APUESTA:</translation>
    </message>
    <message>
        <source>LAST WIN:</source>
        <extracomment>Beside what the last hand returned; short, the felt has room for about eight capitals.</extracomment>
        <translation>GANANCIA:</translation>
    </message>
    <message>
        <source>BALANCE:</source>
        <translation>SALDO:</translation>
    </message>
    <message>
        <source>PLAY SOUNDS:</source>
        <translation>SONIDOS:</translation>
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
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sietes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Ochos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Nueves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Reyes</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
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
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Retirarse</translation>
    </message>
</context>
<context>
    <name>HandName</name>
    <message>
        <source>Two High</source>
        <translation>Dos alto</translation>
    </message>
    <message>
        <source>Three High</source>
        <translation>Tres alto</translation>
    </message>
    <message>
        <source>Four High</source>
        <translation>Cuatro alto</translation>
    </message>
    <message>
        <source>Five High</source>
        <translation>Cinco alto</translation>
    </message>
    <message>
        <source>Six High</source>
        <translation>Seis alto</translation>
    </message>
    <message>
        <source>Seven High</source>
        <translation>Siete alto</translation>
    </message>
    <message>
        <source>Eight High</source>
        <translation>Ocho alto</translation>
    </message>
    <message>
        <source>Nine High</source>
        <translation>Nueve alto</translation>
    </message>
    <message>
        <source>Ten High</source>
        <translation>Diez alto</translation>
    </message>
    <message>
        <source>Jack High</source>
        <translation>Jota alta</translation>
    </message>
    <message>
        <source>Queen High</source>
        <translation>Reina alta</translation>
    </message>
    <message>
        <source>King High</source>
        <translation>Rey alto</translation>
    </message>
    <message>
        <source>Ace High</source>
        <translation>As alto</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Did Not Qualify</source>
        <translation>No califica</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Carta alta</translation>
    </message>
</context>
</TS>
