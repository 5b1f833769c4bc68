<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CoachText</name>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>Play: %1 credits on average; Fold: %2.</source>
        <translation>Jugar: %1 créditos de media; retirarse: %2.</translation>
    </message>
    <message>
        <source>Both return the same.</source>
        <translation>Ambas opciones rinden lo mismo.</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Play by %1).</source>
        <translation>Jugar y retirarse están casi igualados (jugar por %1).</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Fold by %1).</source>
        <translation>Jugar y retirarse están casi igualados (retirarse por %1).</translation>
    </message>
    <message>
        <source>Play is better by %1.</source>
        <translation>Jugar es mejor por %1.</translation>
    </message>
    <message>
        <source>Fold is better by %1.</source>
        <translation>Retirarse es mejor por %1.</translation>
    </message>
    <message>
        <source>a Straight Flush, %1 of %2</source>
        <translation>una escalera de color, %1 de %2</translation>
    </message>
    <message>
        <source>a Three of a Kind, %1</source>
        <translation>un trío de %1</translation>
    </message>
    <message>
        <source>a Straight, %1</source>
        <translation>una escalera, %1</translation>
    </message>
    <message>
        <source>a Flush, %1 of %2</source>
        <translation>un color, %1 de %2</translation>
    </message>
    <message>
        <source>a Pair of %1, %2 kicker</source>
        <translation>una pareja de %1, kicker %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A hand below a Pair: %1 is its name (&quot;Queen High&quot;), %2 its cards (&quot;Queen-Six-Four&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credit on average; Fold was better.</source>
        <translation>Jugar con %1 costó %2 crédito de media; retirarse era mejor.</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credits on average; Fold was better.</source>
        <translation>Jugar con %1 costó %2 créditos de media; retirarse era mejor.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credit on average; Play was better.</source>
        <translation>Retirarse con %1 costó %2 crédito de media; jugar era mejor.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credits on average; Play was better.</source>
        <translation>Retirarse con %1 costó %2 créditos de media; jugar era mejor.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <translation>Incorrecto. %1</translation>
    </message>
</context>
</TS>
