<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Coach</name>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Coach mode</source>
        <translation>Mode coach</translation>
    </message>
    <message>
        <source>%1. It could not be kept for the next time: %2</source>
        <translation>%1. Impossible de le garder pour la prochaine fois&#xa0;: %2</translation>
    </message>
    <message>
        <source>Coach mode: notes after a mistake</source>
        <translation>Mode coach&#xa0;: remarque après une erreur</translation>
    </message>
    <message>
        <source>Coach mode: asks before a mistake</source>
        <translation>Mode coach&#xa0;: demande avant une erreur</translation>
    </message>
    <message>
        <source>Coach mode off</source>
        <translation>Mode coach désactivé</translation>
    </message>
    <message>
        <source>Fold is better by %1. Play anyway? Press Play again to play, or Fold.</source>
        <translation>Se coucher est meilleur de %1. Jouer quand même&#xa0;? Appuyez encore sur Jouer pour jouer, ou sur Coucher.</translation>
    </message>
    <message>
        <source>Play is better by %1. Fold anyway? Press Fold again to fold, or Play.</source>
        <translation>Jouer est meilleur de %1. Se coucher quand même&#xa0;? Appuyez encore sur Coucher pour vous coucher, ou sur Jouer.</translation>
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
