<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ReadOut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a read-out: %1 is its meaning (&quot;Ante stake&quot;), %2 its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Ante stake</source>
        <translation>Apuesta Ante</translation>
    </message>
    <message>
        <source>Pair Plus stake</source>
        <translation>Apuesta Pair Plus</translation>
    </message>
</context>
<context>
    <name>UnwritableFile</name>
    <message>
        <source>a folder of the same name is in its place</source>
        <translation>una carpeta con el mismo nombre ocupa su lugar</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk did not take the file (it may be full)</source>
        <translation>el disco no aceptó el archivo (puede que esté lleno)</translation>
    </message>
</context>
</TS>
