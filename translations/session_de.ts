<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SessionDialog</name>
    <message>
        <source>&amp;Show the session in the window title</source>
        <translation>Sitzung in der &amp;Titelleiste zeigen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Alle %1 Minuten</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Realitätscheck</translation>
    </message>
    <message>
        <source> credits</source>
        <translation> Credits</translation>
    </message>
    <message>
        <source>Loss limit</source>
        <translation>Verlustgrenze</translation>
    </message>
    <message>
        <source>Deal and Max Bet ask before the next hand once this session has lost this much; 0 is off</source>
        <translation>Geben und Maximal fragen vor der nächsten Hand, sobald diese Sitzung so viel verloren hat; 0 ist aus</translation>
    </message>
    <message>
        <source>&amp;Reality check:</source>
        <translation>&amp;Realitätscheck:</translation>
    </message>
    <message>
        <source>&amp;Loss limit:</source>
        <translation>&amp;Verlustgrenze:</translation>
    </message>
</context>
<context>
    <name>SessionWatch</name>
    <message>
        <source>Session…</source>
        <translation>Sitzung…</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 Hand</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands</source>
        <translation>
            <numerusform>%1 Hand</numerusform>
            <numerusform>%1 Hände</numerusform>
        </translation>
    </message>
    <message>
        <source>This session: %1 played, %2, net result %3 credits.</source>
        <translation>Diese Sitzung: %1 gespielt, %2, Nettoergebnis %3 Credits.</translation>
    </message>
    <message>
        <source>%1 — %2 played · %3 · net %4</source>
        <translation>%1 — %2 gespielt · %3 · netto %4</translation>
    </message>
    <message>
        <source>The session settings apply to this run, but could not be kept for the next time: %1</source>
        <translation>Die Sitzungseinstellungen gelten für diesen Lauf, konnten aber nicht für das nächste Mal gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Reality check. %1</source>
        <translation>Realitätscheck. %1</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Auszahlen</translation>
    </message>
    <message>
        <source>This session has lost %1 credits, which reaches your loss limit of %2 credits.

Deal another hand?</source>
        <translation>Diese Sitzung hat %1 Credits verloren und damit Ihre Verlustgrenze von %2 Credits erreicht.

Noch eine Hand geben?</translation>
    </message>
    <message>
        <source>&amp;Deal anyway</source>
        <translation>&amp;Trotzdem geben</translation>
    </message>
    <message>
        <source>&amp;Not now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
</context>
</TS>
