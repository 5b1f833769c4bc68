<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Coach</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Coach mode</source>
        <translation>Modo entrenador</translation>
    </message>
    <message>
        <source>%1. It could not be kept for the next time: %2</source>
        <translation>%1. No se pudo guardar para la próxima vez: %2</translation>
    </message>
    <message>
        <source>Coach mode: notes after a mistake</source>
        <translation>Modo entrenador: nota tras un error</translation>
    </message>
    <message>
        <source>Coach mode: asks before a mistake</source>
        <translation>Modo entrenador: pregunta antes de un error</translation>
    </message>
    <message>
        <source>Coach mode off</source>
        <translation>Modo entrenador desactivado</translation>
    </message>
    <message>
        <source>Fold is better by %1. Play anyway? Press Play again to play, or Fold.</source>
        <translation>Retirarse es mejor por %1. ¿Jugar de todos modos? Pulse Jugar otra vez para jugar, o Retirarse.</translation>
    </message>
    <message>
        <source>Play is better by %1. Fold anyway? Press Fold again to fold, or Play.</source>
        <translation>Jugar es mejor por %1. ¿Retirarse de todos modos? Pulse Retirarse otra vez para retirarse, o Jugar.</translation>
    </message>
</context>
<context>
    <name>CoachBalloon</name>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
</context>
</TS>
