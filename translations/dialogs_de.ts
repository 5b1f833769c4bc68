<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>frmAbout</name>
    <message>
        <source>March 2007</source>
        <translation>März 2007</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Grundfunktionen:</translation>
    </message>
    <message>
        <source>Max Bet - Bet 100 credits on Pair Plus, Ante, and Play</source>
        <translation>Maximal - 100 Credits auf Pair Plus, Ante und Play</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>AUSZAHLEN speichert das Spiel und beendet es</translation>
    </message>
    <message>
        <source>See Pay Table for payouts</source>
        <translation>Gewinne: siehe Tabelle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Enter your new balance:</source>
        <translation>Ihr neues Guthaben:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Neues Guthaben</translation>
    </message>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Äh ... versuchen Sie es mit einer Zahl!</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     Positiv denken!     <byte value="xd"/>
<byte value="xd"/>
Beginnen Sie mit einer positiven Zahl!</translation>
    </message>
</context>
</TS>
