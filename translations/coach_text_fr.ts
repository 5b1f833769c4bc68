<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CoachText</name>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>Play: %1 credits on average; Fold: %2.</source>
        <translation>Jouer&#xa0;: %1 crédits en moyenne&#xa0;; se coucher&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Both return the same.</source>
        <translation>Les deux rapportent autant.</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Play by %1).</source>
        <translation>Jouer et se coucher se valent presque (jouer de %1).</translation>
    </message>
    <message>
        <source>Play and Fold are almost equal (Fold by %1).</source>
        <translation>Jouer et se coucher se valent presque (se coucher de %1).</translation>
    </message>
    <message>
        <source>Play is better by %1.</source>
        <translation>Jouer est meilleur de %1.</translation>
    </message>
    <message>
        <source>Fold is better by %1.</source>
        <translation>Se coucher est meilleur de %1.</translation>
    </message>
    <message>
        <source>a Straight Flush, %1 of %2</source>
        <translation>une quinte flush, %1 à %2</translation>
    </message>
    <message>
        <source>a Three of a Kind, %1</source>
        <translation>un brelan de %1</translation>
    </message>
    <message>
        <source>a Straight, %1</source>
        <translation>une suite, %1</translation>
    </message>
    <message>
        <source>a Flush, %1 of %2</source>
        <translation>une couleur, %1 à %2</translation>
    </message>
    <message>
        <source>a Pair of %1, %2 kicker</source>
        <translation>une paire (%1), kicker %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A hand below a Pair: %1 is its name (&quot;Queen High&quot;), %2 its cards (&quot;Queen-Six-Four&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credit on average; Fold was better.</source>
        <translation>Jouer avec %1 a coûté %2 crédit en moyenne&#xa0;; se coucher était mieux.</translation>
    </message>
    <message>
        <source>Playing %1 cost %2 credits on average; Fold was better.</source>
        <translation>Jouer avec %1 a coûté %2 crédits en moyenne&#xa0;; se coucher était mieux.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credit on average; Play was better.</source>
        <translation>Se coucher avec %1 a coûté %2 crédit en moyenne&#xa0;; jouer était mieux.</translation>
    </message>
    <message>
        <source>Folding %1 cost %2 credits on average; Play was better.</source>
        <translation>Se coucher avec %1 a coûté %2 crédits en moyenne&#xa0;; jouer était mieux.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <translation>Juste. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <translation>Faux. %1</translation>
    </message>
</context>
</TS>
