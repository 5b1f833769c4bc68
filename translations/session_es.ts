<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SessionDialog</name>
    <message>
        <source>&amp;Show the session in the window title</source>
        <translation>&amp;Mostrar la sesión en el título de la ventana</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Cada %1 minutos</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Recordatorio de realidad</translation>
    </message>
    <message>
        <source> credits</source>
        <translation> créditos</translation>
    </message>
    <message>
        <source>Loss limit</source>
        <translation>Límite de pérdidas</translation>
    </message>
    <message>
        <source>Deal and Max Bet ask before the next hand once this session has lost this much; 0 is off</source>
        <translation>Repartir y Máximo preguntan antes de la siguiente mano cuando esta sesión ha perdido esta cantidad; 0 lo desactiva</translation>
    </message>
    <message>
        <source>&amp;Reality check:</source>
        <translation>Recordatorio de &amp;realidad:</translation>
    </message>
    <message>
        <source>&amp;Loss limit:</source>
        <translation>&amp;Límite de pérdidas:</translation>
    </message>
</context>
<context>
    <name>SessionWatch</name>
    <message>
        <source>Session…</source>
        <translation>Sesión…</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 mano</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands</source>
        <translation>
            <numerusform>%1 mano</numerusform>
            <numerusform>%1 manos</numerusform>
        </translation>
    </message>
    <message>
        <source>This session: %1 played, %2, net result %3 credits.</source>
        <translation>Esta sesión: %1 jugados, %2, resultado neto %3 créditos.</translation>
    </message>
    <message>
        <source>%1 — %2 played · %3 · net %4</source>
        <translation>%1 — %2 jugados · %3 · neto %4</translation>
    </message>
    <message>
        <source>The session settings apply to this run, but could not be kept for the next time: %1</source>
        <translation>Los ajustes de sesión se aplican a esta partida, pero no se pudieron guardar para la próxima vez: %1</translation>
    </message>
    <message>
        <source>Reality check. %1</source>
        <translation>Recordatorio de realidad. %1</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Cobrar</translation>
    </message>
    <message>
        <source>This session has lost %1 credits, which reaches your loss limit of %2 credits.

Deal another hand?</source>
        <translation>Esta sesión ha perdido %1 créditos, lo que alcanza su límite de pérdidas de %2 créditos.

¿Repartir otra mano?</translation>
    </message>
    <message>
        <source>&amp;Deal anyway</source>
        <translation>&amp;Repartir igualmente</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>A&amp;hora no</translation>
    </message>
</context>
</TS>
