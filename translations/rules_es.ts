<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RulesDialog</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizadas</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Pierden</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Se devuelve la apuesta</translation>
    </message>
    <message>
        <source>On beating a qualifying dealer</source>
        <translation>Al ganar a un crupier que califica</translation>
    </message>
    <message>
        <source>Whenever the player plays</source>
        <translation>Siempre que el jugador juega</translation>
    </message>
    <message>
        <source>Lost with the hand</source>
        <translation>Se pierde con la mano</translation>
    </message>
    <message>
        <source>Paid on the player&apos;s cards</source>
        <translation>Se paga según las cartas del jugador</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind and Straight, to 1, joined by dashes: 5-4-1</source>
        <translation>Escalera de color, trío y escalera, a 1, unidos por guiones: 5-4-1</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind, Straight, Flush and Pair, to 1: 40-30-6-3-1</source>
        <translation>Escalera de color, trío, escalera, color y pareja, a 1: 40-30-6-3-1</translation>
    </message>
    <message>
        <source>Pair Plus pay for a suited Ace-King-Queen instead of the Straight Flush pay; 0 for none</source>
        <translation>Pago Pair Plus para As-Rey-Reina del mismo palo en lugar del pago de escalera de color; 0 para ninguno</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Reglas:</translation>
    </message>
    <message>
        <source>&amp;Ties:</source>
        <translation>&amp;Empates:</translation>
    </message>
    <message>
        <source>Ante &amp;bonus paid:</source>
        <translation>&amp;Bono de Ante pagado:</translation>
    </message>
    <message>
        <source>Pair Plus on a &amp;fold:</source>
        <translation>Pair Plus al re&amp;tirarse:</translation>
    </message>
    <message>
        <source>&amp;Ante bonus:</source>
        <translation>Bono de &amp;Ante:</translation>
    </message>
    <message>
        <source>&amp;Pair Plus:</source>
        <translation>&amp;Pair Plus:</translation>
    </message>
    <message>
        <source>&amp;Mini-royal:</source>
        <translation>&amp;Mini-royal:</translation>
    </message>
    <message>
        <source>What these rules cost</source>
        <translation>Lo que cuestan estas reglas</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>New rules apply from the next deal.</source>
        <translation>Las nuevas reglas se aplican desde el próximo reparto.</translation>
    </message>
    <message>
        <source>The ante bonus needs three whole numbers from 0 to %1 joined by dashes, such as 5-4-1.</source>
        <translation>El bono de Ante necesita tres números enteros de 0 a %L1 unidos por guiones, como 5-4-1.</translation>
    </message>
    <message>
        <source>The Pair Plus needs five whole numbers from 0 to %1 joined by dashes, such as 40-30-6-3-1.</source>
        <translation>El Pair Plus necesita cinco números enteros de 0 a %L1 unidos por guiones, como 40-30-6-3-1.</translation>
    </message>
    <message>
        <source>The mini-royal needs a whole number from 0 to %1 (0 for none).</source>
        <translation>La mini-royal necesita un número entero de 0 a %L1 (0 para ninguna).</translation>
    </message>
    <message>
        <source>Working out what these rules cost…</source>
        <translation>Calculando lo que cuestan estas reglas…</translation>
    </message>
    <message>
        <source>House edge: %1 of the Ante, %2 of everything staked on the Ante and Play.
The best play plays %3 of hands.
Pair Plus house edge: %4.</source>
        <translation>Ventaja de la casa: %1 del Ante, %2 de todo lo apostado en Ante y Play.
La mejor jugada juega el %3 de las manos.
Ventaja de la casa en Pair Plus: %4.</translation>
    </message>
    <message>
        <source>The figures follow once every entry is right.</source>
        <translation>Las cifras aparecerán en cuanto todas las entradas sean correctas.</translation>
    </message>
</context>
<context>
    <name>RulesEntry</name>
    <message>
        <source>Rules…</source>
        <translation>Reglas…</translation>
    </message>
    <message>
        <source>The rules in the settings file could not be read (%1). The table plays its own rules; choose others with Rules…</source>
        <translation>No se pudieron leer las reglas del archivo de configuración (%1). La mesa juega con sus propias reglas; elija otras con Reglas…</translation>
    </message>
    <message>
        <source>The rules apply from the next deal, but could not be kept for the next time: %1</source>
        <translation>Las reglas se aplican desde el próximo reparto, pero no se pudieron guardar para la próxima vez: %1</translation>
    </message>
</context>
</TS>
