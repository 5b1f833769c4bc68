<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoachText</name>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>Play: %1 credits on average; Fold: %2.</source>
        <translation>Spielen: im Schnitt %1 Credits; Passen: %2.</translation>
    </message>
    <message>
        <source>Both return the same.</source>
        <translation>Beides bringt gleich viel.</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Play by %1).</source>
        <translation>Spielen und Passen sind fast gleich (Spielen um %1).</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Fold by %1).</source>
        <translation>Spielen und Passen sind fast gleich (Passen um %1).</translation>
    </message>
    <message>
        <source>Play is better by %1.</source>
        <translation>Spielen ist um %1 besser.</translation>
    </message>
    <message>
        <source>Fold is better by %1.</source>
        <translation>Passen ist um %1 besser.</translation>
    </message>
    <message>
        <source>a Straight Flush, %1 of %2</source>
        <translation>ein Straight Flush, %1 in %2</translation>
    </message>
    <message>
        <source>a Three of a Kind, %1</source>
        <translation>ein Drilling aus %1</translation>
    </message>
    <message>
        <source>a Straight, %1</source>
        <translation>eine Straße, %1</translation>
    </message>
    <message>
        <source>a Flush, %1 of %2</source>
        <translation>ein Flush, %1 in %2</translation>
    </message>
    <message>
        <source>a Pair of %1, %2 kicker</source>
        <translation>ein Paar %1, Kicker %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A hand below a Pair: %1 is its name (&quot;Queen High&quot;), %2 its cards (&quot;Queen-Six-Four&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credit on average; Fold was better.</source>
        <translation>Mit %1 zu spielen kostete im Schnitt %2 Credit; Passen war besser.</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credits on average; Fold was better.</source>
        <translation>Mit %1 zu spielen kostete im Schnitt %2 Credits; Passen war besser.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credit on average; Play was better.</source>
        <translation>Mit %1 zu passen kostete im Schnitt %2 Credit; Spielen war besser.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credits on average; Play was better.</source>
        <translation>Mit %1 zu passen kostete im Schnitt %2 Credits; Spielen war besser.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <translation>Falsch. %1</translation>
    </message>
</context>
</TS>
