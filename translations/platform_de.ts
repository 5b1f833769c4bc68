<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ReadOut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a read-out: %1 is its meaning (&quot;Ante stake&quot;), %2 its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Ante stake</source>
        <translation>Ante-Einsatz</translation>
    </message>
    <message>
        <source>Pair Plus stake</source>
        <translation>Pair-Plus-Einsatz</translation>
    </message>
</context>
<context>
    <name>UnwritableFile</name>
    <message>
        <source>a folder of the same name is in its place</source>
        <translation>an ihrer Stelle steht ein Ordner gleichen Namens</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>ihr Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>the disk did not take the file (it may be full)</source>
        <translation>die Festplatte hat die Datei nicht angenommen (sie ist vielleicht voll)</translation>
    </message>
</context>
</TS>
