<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HandRecord</name>
    <message>
        <source>The game goes on, but this session&apos;s hands are not recorded.</source>
        <translation>Das Spiel geht weiter, aber die Hände dieser Sitzung werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands; the game goes on, but the hands from now on are not recorded.</source>
        <translation>Das Protokoll behält die Hände aller früheren Sitzungen; das Spiel geht weiter, aber die Hände von jetzt an werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands and the 1 hand of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>Das Protokoll behält die Hände aller früheren Sitzungen und die 1 Hand dieser Sitzung bis jetzt; das Spiel geht weiter, aber die Hände von jetzt an werden nicht aufgezeichnet.</translation>
    </message>
    <message numerus="yes">
        <source>The record keeps every earlier session&apos;s hands and the %n hands of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>
            <numerusform>Das Protokoll behält die Hände aller früheren Sitzungen und die %n Hand dieser Sitzung bis jetzt; das Spiel geht weiter, aber die Hände von jetzt an werden nicht aufgezeichnet.</numerusform>
            <numerusform>Das Protokoll behält die Hände aller früheren Sitzungen und die %n Hände dieser Sitzung bis jetzt; das Spiel geht weiter, aber die Hände von jetzt an werden nicht aufgezeichnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The hand record %1 cannot be written: %2.</source>
        <translation>Das Spielprotokoll %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 cannot be used: %2.</source>
        <translation>Das Spielprotokoll %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 was damaged. It is kept as %2, and a new record starts with this session: Statistics and My mistakes count the hands from now on.</source>
        <translation>Das Spielprotokoll %1 war beschädigt. Es bleibt als %2 erhalten, und mit dieser Sitzung beginnt ein neues Protokoll: Statistik und Meine Fehler zählen die Hände von jetzt an.</translation>
    </message>
</context>
<context>
    <name>RecordProblem</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game (schema %1)</source>
        <translation>es wurde von einer neueren Version des Spiels geschrieben (Schema %1)</translation>
    </message>
    <message>
        <source>the hand record holds schema %1, not %2</source>
        <translation>das Spielprotokoll hat Schema %1, nicht %2</translation>
    </message>
    <message>
        <source>the practice session is no longer in the record</source>
        <translation>die Übungsrunde ist nicht mehr im Protokoll</translation>
    </message>
    <message>
        <source>it could not be prepared</source>
        <translation>es konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>es ist nicht geöffnet</translation>
    </message>
    <message>
        <source>reading stopped after %1 rows: %2</source>
        <translation>das Lesen brach nach %1 Zeilen ab: %2</translation>
    </message>
    <message>
        <source>the next row&apos;s number cannot be read: %1</source>
        <translation>die Nummer der nächsten Zeile kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another Three Card Poker table is using it</source>
        <translation>ein anderer Three-Card-Poker-Tisch verwendet es</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>in seinen Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be written</source>
        <translation>seine Sperrdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it holds no hand record</source>
        <translation>es enthält kein Spielprotokoll</translation>
    </message>
    <message>
        <source>it holds schema %1 of the hand record, not %2; the game upgrades it when it next opens it</source>
        <translation>es hat Schema %1 des Spielprotokolls, nicht %2; das Spiel aktualisiert es beim nächsten Öffnen</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>es ist beschädigt und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>it is damaged and its log %1 cannot be moved aside</source>
        <translation>es ist beschädigt, und sein Journal %1 kann nicht beiseitegelegt werden</translation>
    </message>
</context>
</TS>
