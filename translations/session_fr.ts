<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SessionDialog</name>
    <message>
        <source>&amp;Show the session in the window title</source>
        <translation>Afficher la session dans le &amp;titre de la fenêtre</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Toutes les %1 minutes</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Rappel de réalité</translation>
    </message>
    <message>
        <source> credits</source>
        <translation> crédits</translation>
    </message>
    <message>
        <source>Loss limit</source>
        <translation>Limite de pertes</translation>
    </message>
    <message>
        <source>Deal and Max Bet ask before the next hand once this session has lost this much; 0 is off</source>
        <translation>Donner et Mise max demandent avant la main suivante dès que cette session a perdu autant&#xa0;; 0 désactive</translation>
    </message>
    <message>
        <source>&amp;Reality check:</source>
        <translation>Rappel de &amp;réalité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Loss limit:</source>
        <translation>&amp;Limite de pertes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SessionWatch</name>
    <message>
        <source>Session…</source>
        <translation>Session…</translation>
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
        <translation>1 main</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands</source>
        <translation>
            <numerusform>%1 main</numerusform>
            <numerusform>%1 mains</numerusform>
        </translation>
    </message>
    <message>
        <source>This session: %1 played, %2, net result %3 credits.</source>
        <translation>Cette session&#xa0;: %1 de jeu, %2, résultat net %3 crédits.</translation>
    </message>
    <message>
        <source>%1 — %2 played · %3 · net %4</source>
        <translation>%1 — %2 de jeu · %3 · net %4</translation>
    </message>
    <message>
        <source>The session settings apply to this run, but could not be kept for the next time: %1</source>
        <translation>Les réglages de session s’appliquent à cette partie, mais n’ont pas pu être conservés pour la prochaine fois&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reality check. %1</source>
        <translation>Rappel de réalité. %1</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Encaisser</translation>
    </message>
    <message>
        <source>This session has lost %1 credits, which reaches your loss limit of %2 credits.

Deal another hand?</source>
        <translation>Cette session a perdu %1 crédits, ce qui atteint votre limite de pertes de %2 crédits.

Donner une autre main&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Deal anyway</source>
        <translation>&amp;Donner quand même</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
</context>
</TS>
