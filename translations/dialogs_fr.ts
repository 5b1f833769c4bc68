<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>frmAbout</name>
    <message>
        <source>March 2007</source>
        <translation>Mars 2007</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Fonctions de base&#xa0;:</translation>
    </message>
    <message>
        <source>Max Bet - Bet 100 credits on Pair Plus, Ante, and Play</source>
        <translation>Mise max - 100 crédits sur Pair Plus, Ante et Play</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>ENCAISSER enregistre la partie et quitte le jeu</translation>
    </message>
    <message>
        <source>See Pay Table for payouts</source>
        <translation>Gains&#xa0;: voir le tableau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Enter your new balance:</source>
        <translation>Votre nouveau solde&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Nouveau solde</translation>
    </message>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Euh... essayez d&apos;entrer un nombre&#xa0;!</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     Pensez positif&#xa0;!     <byte value="xd"/>
<byte value="xd"/>
Commencez par un nombre positif&#xa0;!</translation>
    </message>
</context>
</TS>
