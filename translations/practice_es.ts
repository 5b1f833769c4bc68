<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccuracyChart</name>
    <message>
        <source>Accuracy over practice sessions: none yet</source>
        <translation>Acierto en las sesiones de práctica: ninguna todavía</translation>
    </message>
    <message numerus="yes">
        <source>Accuracy over the last %n practice sessions, oldest first: %1</source>
        <translation>
            <numerusform>Acierto en la última sesión de práctica: %1</numerusform>
            <numerusform>Acierto en las últimas %n sesiones de práctica, de la más antigua a la más reciente: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Todavía sin práctica</translation>
    </message>
</context>
<context>
    <name>DrillView</name>
    <message>
        <source>Your card %1</source>
        <translation>Su carta %1</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Sin carta</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice…</source>
        <translation>Práctica…</translation>
    </message>
</context>
<context>
    <name>PracticeStore</name>
    <message>
        <source>the hand record is not open</source>
        <translation>el registro de manos no está abierto</translation>
    </message>
    <message>
        <source>there is no hand record yet</source>
        <translation>todavía no hay registro de manos</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>&amp;Drills</source>
        <translation>&amp;Ejercicios</translation>
    </message>
    <message>
        <source>&amp;Strategy</source>
        <translation>E&amp;strategia</translation>
    </message>
    <message>
        <source>Hands:</source>
        <translation>Manos:</translation>
    </message>
    <message>
        <source>&amp;Close calls</source>
        <translation>&amp;Casos ajustados</translation>
    </message>
    <message>
        <source>My &amp;mistakes</source>
        <translation>&amp;Mis errores</translation>
    </message>
    <message>
        <source>&amp;Any hand</source>
        <translation>Cual&amp;quier mano</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>&amp;Retirarse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Accuracy over practice sessions:</source>
        <translation>Acierto en las sesiones de práctica:</translation>
    </message>
    <message>
        <source>there is no hand record</source>
        <translation>no hay registro de manos</translation>
    </message>
    <message>
        <source>Practice is not kept: %1.</source>
        <translation>La práctica no se guarda: %1.</translation>
    </message>
    <message>
        <source>My mistakes come from the hand record, and there is none.</source>
        <translation>Mis errores salen del registro de manos, y no hay ninguno.</translation>
    </message>
    <message>
        <source>Reading your mistakes from the hand record…</source>
        <translation>Leyendo sus errores del registro de manos…</translation>
    </message>
    <message>
        <source>The hand record cannot be read: %1.</source>
        <translation>No se puede leer el registro de manos: %1.</translation>
    </message>
    <message>
        <source>No mistakes yet: every hand in your record was played or folded as well as it could be. Try close calls or any hand.</source>
        <translation>Todavía sin errores: cada mano de su registro se jugó o se retiró lo mejor posible. Pruebe los casos ajustados o cualquier mano.</translation>
    </message>
    <message numerus="yes">
        <source>%n hands you got wrong, the costliest first.</source>
        <translation>
            <numerusform>%n mano mal jugada.</numerusform>
            <numerusform>%n manos mal jugadas, las más costosas primero.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>Drills: %1. Right: %2.</source>
        <translation>Ejercicios: %1. Aciertos: %2.</translation>
    </message>
    <message>
        <source>Accuracy: %1.</source>
        <translation>Acierto: %1.</translation>
    </message>
    <message>
        <source>Wrong answers gave up less than %1 credits on average.</source>
        <translation>Las respuestas erróneas costaron de media menos de %1 créditos.</translation>
    </message>
    <message>
        <source>Wrong answers gave up 1 credit on average.</source>
        <translation>Las respuestas erróneas costaron de media 1 crédito.</translation>
    </message>
    <message>
        <source>Wrong answers gave up %1 credits on average.</source>
        <translation>Las respuestas erróneas costaron de media %1 créditos.</translation>
    </message>
</context>
<context>
    <name>StrategyPage</name>
    <message>
        <source>a Pair</source>
        <translation>una pareja</translation>
    </message>
    <message>
        <source>a Flush</source>
        <translation>un color</translation>
    </message>
    <message>
        <source>a Straight</source>
        <translation>una escalera</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>un trío</translation>
    </message>
    <message>
        <source>a Straight Flush</source>
        <translation>una escalera de color</translation>
    </message>
    <message>
        <source>suited</source>
        <translation>del mismo palo</translation>
    </message>
    <message>
        <source>offsuit</source>
        <translation>de palos distintos</translation>
    </message>
    <message>
        <source>%1,%2 suited</source>
        <extracomment>Two cards of a hand that share a suit: &quot;Q,6 suited&quot;.</extracomment>
        <translation>%1,%2 del mismo palo</translation>
    </message>
    <message>
        <source>Play %1 or better; play %2 or better; fold the rest.</source>
        <translation>Juegue %1 o mejor; juegue %2 o mejor; retírese con el resto.</translation>
    </message>
    <message>
        <source>Play %1 or better; fold the rest.</source>
        <translation>Juegue %1 o mejor; retírese con el resto.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play: the Pair Plus is settled on the player&apos;s cards, played or folded.</source>
        <translation>Una apuesta Pair Plus nunca cambia la mejor jugada: el Pair Plus se liquida con las cartas del jugador, juegue o se retire.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2: a fold gives up the Pair Plus bet too, and it pays only on %3 or better, which is always worth playing. It makes folding such a hand cost more: the Pair Plus stake and its winnings on top.</source>
        <translation>Una apuesta Pair Plus nunca cambia la mejor jugada con cualquier Ante de %1 a %2: al retirarse también se pierde la apuesta Pair Plus, y solo paga con %3 o mejor, que siempre vale la pena jugar. Solo encarece retirarse con una mano así: la apuesta Pair Plus y sus ganancias además.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2.</source>
        <translation>Una apuesta Pair Plus nunca cambia la mejor jugada con cualquier Ante de %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: play it.</source>
        <translation>
            <numerusform>Una apuesta Pair Plus cambia la mejor jugada de %n clase de manos con algunas apuestas; por ejemplo %1 con Ante %2 y Pair Plus %3: juéguela.</numerusform>
            <numerusform>Una apuesta Pair Plus cambia la mejor jugada de %n clases de manos con algunas apuestas; por ejemplo %1 con Ante %2 y Pair Plus %3: juéguela.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: fold it.</source>
        <translation>
            <numerusform>Una apuesta Pair Plus cambia la mejor jugada de %n clase de manos con algunas apuestas; por ejemplo %1 con Ante %2 y Pair Plus %3: retírese.</numerusform>
            <numerusform>Una apuesta Pair Plus cambia la mejor jugada de %n clases de manos con algunas apuestas; por ejemplo %1 con Ante %2 y Pair Plus %3: retírese.</numerusform>
        </translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: Play and Fold return the same.</source>
        <translation>Con un Ante de 0, jugar no cuesta nada y el Pair Plus se liquida en cualquier caso: jugar y retirarse rinden lo mismo.</translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on %1 or better, and below that Play and Fold return the same.</source>
        <translation>Con un Ante de 0, jugar no cuesta nada: con una apuesta Pair Plus es mejor jugar a partir de %1, y por debajo jugar y retirarse rinden lo mismo.</translation>
    </message>
    <message>
        <source>With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.</source>
        <translation>Con un Ante de 0, solo está en juego el Pair Plus, y la mejor jugada depende de la mano.</translation>
    </message>
    <message>
        <source>Card removal makes no exception to that rule.</source>
        <translation>La eliminación de cartas no hace ninguna excepción a esa regla.</translation>
    </message>
    <message>
        <source>play %1 %2</source>
        <translation>jugar %1 %2</translation>
    </message>
    <message>
        <source>fold %1 %2</source>
        <translation>retirarse con %1 %2</translation>
    </message>
    <message>
        <source>Card removal makes one exception: %1.</source>
        <translation>La eliminación de cartas hace una excepción: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Card removal makes %n exceptions: %1.</source>
        <translation>
            <numerusform>La eliminación de cartas hace %n excepción: %1.</numerusform>
            <numerusform>La eliminación de cartas hace %n excepciones: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lowest third card worth playing with a high-card hand, by its highest card (rows) and second card (columns); “-”: fold whatever the third card.</source>
        <translation>La tercera carta más baja con la que vale la pena jugar una mano de carta alta, según su carta más alta (filas) y su segunda carta (columnas); «-»: retirarse sea cual sea la tercera carta.</translation>
    </message>
    <message>
        <source>Lowest third card worth playing, by highest card and second card</source>
        <translation>Tercera carta más baja que vale la pena jugar, según la carta más alta y la segunda</translation>
    </message>
    <message>
        <source>Second card %1</source>
        <translation>Segunda carta %1</translation>
    </message>
    <message>
        <source>Highest card %1</source>
        <translation>Carta más alta %1</translation>
    </message>
    <message>
        <source>%1 %2: fold</source>
        <translation>%1 %2: retirarse</translation>
    </message>
    <message>
        <source>%1 %2: play with %3 or higher</source>
        <translation>%1 %2: jugar con %3 o más alta</translation>
    </message>
</context>
</TS>
