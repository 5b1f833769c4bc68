<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>frmAbout</name>
    <message>
        <source>March 2007</source>
        <translation>Marzo 2007</translation>
    </message>
    <message>
        <source>Basic Button Functions:</source>
        <translation>Funciones básicas:</translation>
    </message>
    <message>
        <source>Max Bet - Bet 100 credits on Pair Plus, Ante, and Play</source>
        <translation>Máximo - 100 créditos a Pair Plus, Ante y Play</translation>
    </message>
    <message>
        <source>Click on the CASH OUT button to save the game and Quit</source>
        <translation>COBRAR guarda la partida y sale del juego</translation>
    </message>
    <message>
        <source>See Pay Table for payouts</source>
        <translation>Pagos: ver la tabla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>frmResetBalance</name>
    <message>
        <source>Enter your new balance:</source>
        <translation>Su nuevo saldo:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Reset Balance</source>
        <translation>Nuevo saldo</translation>
    </message>
    <message>
        <source>Um... try entering a number!</source>
        <translation>Eh... ¡pruebe a escribir un número!</translation>
    </message>
    <message>
        <source>     Think positive!     <byte value="xd"/>
<byte value="xd"/>
Start with a positive number!</source>
        <translation>     ¡Piense en positivo!     <byte value="xd"/>
<byte value="xd"/>
¡Empiece con un número positivo!</translation>
    </message>
</context>
</TS>
