<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Coach</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Coach mode</source>
        <translation>Coach-Modus</translation>
    </message>
    <message>
        <source>%1. It could not be kept for the next time: %2</source>
        <translation>%1. Das ließ sich nicht für das nächste Mal speichern: %2</translation>
    </message>
    <message>
        <source>Coach mode: notes after a mistake</source>
        <translation>Coach-Modus: Hinweis nach einem Fehler</translation>
    </message>
    <message>
        <source>Coach mode: asks before a mistake</source>
        <translation>Coach-Modus: fragt vor einem Fehler nach</translation>
    </message>
    <message>
        <source>Coach mode off</source>
        <translation>Coach-Modus aus</translation>
    </message>
    <message>
        <source>Fold is better by %1. Play anyway? Press Play again to play, or Fold.</source>
        <translation>Passen ist um %1 besser. Trotzdem spielen? Drücken Sie noch einmal Spielen, um zu spielen, oder Passen.</translation>
    </message>
    <message>
        <source>Play is better by %1. Fold anyway? Press Fold again to fold, or Play.</source>
        <translation>Spielen ist um %1 besser. Trotzdem passen? Drücken Sie noch einmal Passen, um zu passen, oder Spielen.</translation>
    </message>
</context>
<context>
    <name>CoachBalloon</name>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
</context>
</TS>
