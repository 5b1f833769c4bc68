<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HandRecord</name>
    <message>
        <source>The game goes on, but this session&apos;s hands are not recorded.</source>
        <translation>La partida sigue, pero las manos de esta sesión no se registran.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands; the game goes on, but the hands from now on are not recorded.</source>
        <translation>El registro conserva las manos de todas las sesiones anteriores; la partida sigue, pero las manos a partir de ahora no se registran.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands and the 1 hand of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>El registro conserva las manos de todas las sesiones anteriores y la mano de esta sesión jugada hasta ahora; la partida sigue, pero las manos a partir de ahora no se registran.</translation>
    </message>
    <message numerus="yes">
        <source>The record keeps every earlier session&apos;s hands and the %n hands of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>
            <numerusform>El registro conserva las manos de todas las sesiones anteriores y la %n mano de esta sesión jugada hasta ahora; la partida sigue, pero las manos a partir de ahora no se registran.</numerusform>
            <numerusform>El registro conserva las manos de todas las sesiones anteriores y las %n manos de esta sesión jugadas hasta ahora; la partida sigue, pero las manos a partir de ahora no se registran.</numerusform>
        </translation>
    </message>
    <message>
        <source>The hand record %1 cannot be written: %2.</source>
        <translation>No se puede escribir el registro de manos %1: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 cannot be used: %2.</source>
        <translation>No se puede usar el registro de manos %1: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 was damaged. It is kept as %2, and a new record starts with this session: Statistics and My mistakes count the hands from now on.</source>
        <translation>El registro de manos %1 estaba dañado. Se conserva como %2, y un registro nuevo empieza con esta sesión: Estadísticas y Mis errores cuentan las manos a partir de ahora.</translation>
    </message>
</context>
<context>
    <name>RecordProblem</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>el controlador SQLite de Qt (QSQLITE) no está instalado</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game (schema %1)</source>
        <translation>lo escribió una versión más reciente del juego (esquema %1)</translation>
    </message>
    <message>
        <source>the hand record holds schema %1, not %2</source>
        <translation>el registro de manos tiene el esquema %1, no el %2</translation>
    </message>
    <message>
        <source>the practice session is no longer in the record</source>
        <translation>la sesión de práctica ya no está en el registro</translation>
    </message>
    <message>
        <source>it could not be prepared</source>
        <translation>no se pudo preparar</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>reading stopped after %1 rows: %2</source>
        <translation>la lectura se detuvo tras %1 filas: %2</translation>
    </message>
    <message>
        <source>the next row&apos;s number cannot be read: %1</source>
        <translation>no se puede leer el número de la fila siguiente: %1</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>another Three Card Poker table is using it</source>
        <translation>otra mesa de Three Card Poker lo está usando</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be written</source>
        <translation>no se puede escribir su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it holds no hand record</source>
        <translation>no contiene ningún registro de manos</translation>
    </message>
    <message>
        <source>it holds schema %1 of the hand record, not %2; the game upgrades it when it next opens it</source>
        <translation>tiene el esquema %1 del registro de manos, no el %2; el juego lo actualizará la próxima vez que lo abra</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>está dañado y no se puede apartar</translation>
    </message>
    <message>
        <source>it is damaged and its log %1 cannot be moved aside</source>
        <translation>está dañado y su diario %1 no se puede apartar</translation>
    </message>
</context>
</TS>
