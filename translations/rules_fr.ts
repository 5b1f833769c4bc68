<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RulesDialog</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisées</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Mise rendue</translation>
    </message>
    <message>
        <source>On beating a qualifying dealer</source>
        <translation>Si le joueur bat un croupier qualifié</translation>
    </message>
    <message>
        <source>Whenever the player plays</source>
        <translation>Chaque fois que le joueur joue</translation>
    </message>
    <message>
        <source>Lost with the hand</source>
        <translation>Perdu avec la main</translation>
    </message>
    <message>
        <source>Paid on the player&apos;s cards</source>
        <translation>Payé sur les cartes du joueur</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind and Straight, to 1, joined by dashes: 5-4-1</source>
        <translation>Quinte flush, brelan et suite, contre 1, séparés par des tirets&#xa0;: 5-4-1</translation>
    </message>
    <message>
        <source>Straight Flush, Three of a Kind, Straight, Flush and Pair, to 1: 40-30-6-3-1</source>
        <translation>Quinte flush, brelan, suite, couleur et paire, contre 1&#xa0;: 40-30-6-3-1</translation>
    </message>
    <message>
        <source>Pair Plus pay for a suited Ace-King-Queen instead of the Straight Flush pay; 0 for none</source>
        <translation>Gain Pair Plus pour As-Roi-Dame assortis au lieu du gain de la quinte flush&#xa0;; 0 pour aucun</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Règles&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Ties:</source>
        <translation>É&amp;galités&#xa0;:</translation>
    </message>
    <message>
        <source>Ante &amp;bonus paid:</source>
        <translation>&amp;Bonus d’Ante payé&#xa0;:</translation>
    </message>
    <message>
        <source>Pair Plus on a &amp;fold:</source>
        <translation>Pair Plus si l’on se &amp;couche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Ante bonus:</source>
        <translation>Bonus d’&amp;Ante&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pair Plus:</source>
        <translation>&amp;Pair Plus&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Mini-royal:</source>
        <translation>&amp;Mini-royale&#xa0;:</translation>
    </message>
    <message>
        <source>What these rules cost</source>
        <translation>Ce que coûtent ces règles</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>New rules apply from the next deal.</source>
        <translation>Les nouvelles règles s’appliquent dès la prochaine donne.</translation>
    </message>
    <message>
        <source>The ante bonus needs three whole numbers from 0 to %1 joined by dashes, such as 5-4-1.</source>
        <translation>Le bonus d’Ante demande trois nombres entiers de 0 à %L1 séparés par des tirets, comme 5-4-1.</translation>
    </message>
    <message>
        <source>The Pair Plus needs five whole numbers from 0 to %1 joined by dashes, such as 40-30-6-3-1.</source>
        <translation>Le Pair Plus demande cinq nombres entiers de 0 à %L1 séparés par des tirets, comme 40-30-6-3-1.</translation>
    </message>
    <message>
        <source>The mini-royal needs a whole number from 0 to %1 (0 for none).</source>
        <translation>La mini-royale demande un nombre entier de 0 à %L1 (0 pour aucune).</translation>
    </message>
    <message>
        <source>Working out what these rules cost…</source>
        <translation>Calcul de ce que coûtent ces règles…</translation>
    </message>
    <message>
        <source>House edge: %1 of the Ante, %2 of everything staked on the Ante and Play.
The best play plays %3 of hands.
Pair Plus house edge: %4.</source>
        <translation>Avantage de la maison&#xa0;: %1 de l’Ante, %2 de tout ce qui est misé sur l’Ante et le Play.
Le meilleur jeu joue %3 des mains.
Avantage de la maison au Pair Plus&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The figures follow once every entry is right.</source>
        <translation>Les chiffres suivront dès que chaque saisie sera correcte.</translation>
    </message>
</context>
<context>
    <name>RulesEntry</name>
    <message>
        <source>Rules…</source>
        <translation>Règles…</translation>
    </message>
    <message>
        <source>The rules in the settings file could not be read (%1). The table plays its own rules; choose others with Rules…</source>
        <translation>Les règles du fichier de réglages n’ont pas pu être lues (%1). La table joue ses propres règles&#xa0;; choisissez-en d’autres avec Règles…</translation>
    </message>
    <message>
        <source>The rules apply from the next deal, but could not be kept for the next time: %1</source>
        <translation>Les règles s’appliquent dès la prochaine donne, mais n’ont pas pu être conservées pour la prochaine fois&#xa0;: %1</translation>
    </message>
</context>
</TS>
