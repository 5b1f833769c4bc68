<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PayTable</name>
    <message>
        <source>Winning Hands</source>
        <translation>Manos ganadoras</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>%1 to 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand AND the Dealer Qualifies with a hand of Queen High or better</source>
        <translation>Se paga si el jugador tiene una mano ganadora Y el crupier califica con Reina alta o mejor</translation>
    </message>
    <message>
        <source>Bonus whenever the player plays.</source>
        <translation>Bono siempre que el jugador juega.</translation>
    </message>
    <message>
        <source>Bonus on beating a dealer who qualifies.</source>
        <translation>Bono al ganar a un crupier que califica.</translation>
    </message>
    <message>
        <source>Ties push.</source>
        <translation>Empate: se devuelve la apuesta.</translation>
    </message>
    <message>
        <source>Pair Plus paid on a fold too.</source>
        <translation>Pair Plus pagado también al retirarse.</translation>
    </message>
    <message>
        <source>Mini-royal</source>
        <translation>Mini-royal</translation>
    </message>
    <message>
        <source>Pay Table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>Ante Bet Bonus</source>
        <translation>Bono de Ante</translation>
    </message>
</context>
</TS>
