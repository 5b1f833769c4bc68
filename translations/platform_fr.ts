<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ReadOut</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a read-out: %1 is its meaning (&quot;Ante stake&quot;), %2 its value.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>Ante stake</source>
        <translation>Mise Ante</translation>
    </message>
    <message>
        <source>Pair Plus stake</source>
        <translation>Mise Pair Plus</translation>
    </message>
</context>
<context>
    <name>UnwritableFile</name>
    <message>
        <source>a folder of the same name is in its place</source>
        <translation>un dossier du même nom occupe sa place</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk did not take the file (it may be full)</source>
        <translation>le disque n&apos;a pas accepté le fichier (il est peut-être plein)</translation>
    </message>
</context>
</TS>
