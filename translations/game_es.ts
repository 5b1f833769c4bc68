<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>Sorry... you&apos;ve reached your credit limit!<byte value="xd"/>
<byte value="xd"/>
Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>Lo sentimos... ¡ha alcanzado su límite de crédito!<byte value="xd"/>
<byte value="xd"/>
¡Hora de ir al cajero!<byte value="xd"/>
<byte value="xd"/>
Añada fondos a su saldo.</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Sus cartas: %1</translation>
    </message>
    <message>
        <source>Your cards: %1: %2</source>
        <translation>Sus cartas: %1: %2</translation>
    </message>
    <message>
        <source>Dealer: %1.</source>
        <translation>Crupier: %1.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Jugador: %1.</translation>
    </message>
    <message>
        <source>You won %1.</source>
        <translation>Ha ganado %1.</translation>
    </message>
    <message>
        <source>You lost %1.</source>
        <translation>Ha perdido %1.</translation>
    </message>
    <message>
        <source>Your stakes came back.</source>
        <translation>Recupera sus apuestas.</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Saldo %1.</translation>
    </message>
    <message>
        <source>You folded and lost %1. Dealer&apos;s cards: %2. Balance %3.</source>
        <translation>Se ha retirado y ha perdido %1. Cartas del crupier: %2. Saldo %3.</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Ritmo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation>Ritmo &gt;&gt;   </translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation>Ritmo &gt;    </translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Little</source>
        <translation>Poco</translation>
    </message>
    <message>
        <source>A Bit</source>
        <translation>Algo</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Always!</source>
        <translation>Siempre</translation>
    </message>
</context>
<context>
    <name>StartUpNotice</name>
    <message>
        <source>The settings file %1 holds the balance &quot;%2&quot;, which is not a whole number the game can use.</source>
        <translation>El archivo de ajustes %1 contiene el saldo «%2», que no es un número entero que el juego pueda usar.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the sound level &quot;%2&quot;, which is not one of the levels 0 to 5.</source>
        <translation>El archivo de ajustes %1 contiene el nivel de sonido «%2», que no es uno de los niveles 0 a 5.</translation>
    </message>
    <message>
        <source>This table starts with %1 credits and stakes of 0.</source>
        <translation>Esta mesa empieza con %1 créditos y apuestas de 0.</translation>
    </message>
    <message>
        <source>The stored balance of %1 stays in the file until you cash out; Reset Balance gives it to this table.</source>
        <translation>El saldo guardado de %1 se queda en el archivo hasta que cobre; «Nuevo saldo» lo da a esta mesa.</translation>
    </message>
    <message>
        <source>Cash Out stores the balance and sound level you end with.</source>
        <translation>«Cobrar» guarda el saldo y el nivel de sonido con los que termine.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>%1 %2 to 1</source>
        <extracomment>A row of a pay table: %1 names the hand, %2 is what it pays for each credit.</extracomment>
        <translation>%1 %2 a 1</translation>
    </message>
    <message>
        <source>Raise Pair Plus</source>
        <translation>Subir Pair Plus</translation>
    </message>
    <message>
        <source>Add 5 to the Pair Plus stake</source>
        <translation>Suma 5 a la apuesta Pair Plus</translation>
    </message>
    <message>
        <source>Lower Pair Plus</source>
        <translation>Bajar Pair Plus</translation>
    </message>
    <message>
        <source>Take 5 from the Pair Plus stake</source>
        <translation>Resta 5 a la apuesta Pair Plus</translation>
    </message>
    <message>
        <source>Raise Ante</source>
        <translation>Subir Ante</translation>
    </message>
    <message>
        <source>Add 5 to the Ante stake</source>
        <translation>Suma 5 a la apuesta Ante</translation>
    </message>
    <message>
        <source>Lower Ante</source>
        <translation>Bajar Ante</translation>
    </message>
    <message>
        <source>Take 5 from the Ante stake</source>
        <translation>Resta 5 a la apuesta Ante</translation>
    </message>
    <message>
        <source>Play stake</source>
        <translation>Apuesta Play</translation>
    </message>
    <message>
        <source>Pair Plus win</source>
        <translation>Ganancia Pair Plus</translation>
    </message>
    <message>
        <source>What the Pair Plus bet returned</source>
        <translation>Lo que devolvió la apuesta Pair Plus</translation>
    </message>
    <message>
        <source>Ante win</source>
        <translation>Ganancia Ante</translation>
    </message>
    <message>
        <source>What the Ante bet returned</source>
        <translation>Lo que devolvió la apuesta Ante</translation>
    </message>
    <message>
        <source>Play win</source>
        <translation>Ganancia Play</translation>
    </message>
    <message>
        <source>What the Play bet returned</source>
        <translation>Lo que devolvió la apuesta Play</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Total bet of the hand</source>
        <translation>Apuesta total de la mano</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Última ganancia</translation>
    </message>
    <message>
        <source>What the last hand returned</source>
        <translation>Lo que devolvió la última mano</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Pair Plus: WIN!</source>
        <translation>Pair Plus: ¡GANA!</translation>
    </message>
    <message>
        <source>The Pair Plus bet won</source>
        <translation>La apuesta Pair Plus ganó</translation>
    </message>
    <message>
        <source>Ante: WIN!</source>
        <translation>Ante: ¡GANA!</translation>
    </message>
    <message>
        <source>The Ante bet won</source>
        <translation>La apuesta Ante ganó</translation>
    </message>
    <message>
        <source>Ante: BONUS!</source>
        <translation>Ante: ¡BONO!</translation>
    </message>
    <message>
        <source>The Ante bet won with a bonus</source>
        <translation>La apuesta Ante ganó con bono</translation>
    </message>
    <message>
        <source>Ante: Dealer Did Not Qualify</source>
        <translation>Ante: el crupier no califica</translation>
    </message>
    <message>
        <source>The Ante is paid even money</source>
        <translation>El Ante se paga 1 a 1</translation>
    </message>
    <message>
        <source>Play: WIN!</source>
        <translation>Play: ¡GANA!</translation>
    </message>
    <message>
        <source>The Play bet won</source>
        <translation>La apuesta Play ganó</translation>
    </message>
    <message>
        <source>Play: BONUS!</source>
        <translation>Play: ¡BONO!</translation>
    </message>
    <message>
        <source>Play: Dealer Did Not Qualify</source>
        <translation>Play: el crupier no califica</translation>
    </message>
    <message>
        <source>The Play stake is returned</source>
        <translation>La apuesta Play se devuelve</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>How often the game plays its sounds</source>
        <translation>Con qué frecuencia el juego reproduce sus sonidos</translation>
    </message>
    <message>
        <source>Play sounds level</source>
        <translation>Nivel de sonidos</translation>
    </message>
    <message>
        <source>Type or choose a level from 0 - Mute to 5 - Always!</source>
        <translation>Escriba o elija un nivel de 0 - Silencio a 5 - Siempre</translation>
    </message>
    <message>
        <source>Each press shortens the pause; after no pause it starts again at 400 ms</source>
        <translation>Cada pulsación acorta la pausa; tras ninguna pausa vuelve a empezar en 400 ms</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>Runs the hand evaluation self-test</source>
        <translation>Ejecuta la autoprueba de evaluación de manos</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1</source>
        <translation>Carta %1 del crupier</translation>
    </message>
    <message>
        <source>Your card %1</source>
        <translation>Su carta %1</translation>
    </message>
    <message>
        <source>Mini-royal %1 to 1</source>
        <translation>Mini-royal %1 a 1</translation>
    </message>
    <message>
        <source>Paid whenever the player plays.</source>
        <translation>Se paga siempre que el jugador juega.</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand and the Dealer Qualifies with a hand of Queen High or better.</source>
        <translation>Se paga cuando el jugador tiene una mano ganadora y el crupier califica con Reina alta o mejor.</translation>
    </message>
    <message>
        <source>Table felt: Pay Table and Ante Bet Bonus</source>
        <translation>Tapete: tabla de pagos y bono Ante</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Pay Table: %1. Ante Bet Bonus: %2. %3</source>
        <translation>Tabla de pagos: %1. Bono Ante: %2. %3</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Crupier: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Speed: no pause between cards</source>
        <translation>Ritmo: sin pausa entre cartas</translation>
    </message>
    <message>
        <source>Speed: pause %1 ms between cards</source>
        <translation>Ritmo: pausa de %1 ms entre cartas</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>&amp;Max Bet</source>
        <translation>&amp;Máximo</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>Re&amp;tirarse</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>&amp;Nuevo saldo</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Cobrar</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Ritmo &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Silencio</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Dealer Did Not Qualify</source>
        <translation>El crupier no califica</translation>
    </message>
</context>
<context>
    <name>UnsavedMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.</source>
        <translation>No se pudo guardar su nuevo saldo.</translation>
    </message>
    <message>
        <source>The table takes your new balance of %1 all the same; Cash Out stores it for the next game.</source>
        <translation>La mesa acepta igualmente su nuevo saldo de %1; «Cobrar» lo guarda para la próxima partida.</translation>
    </message>
    <message>
        <source>Your balance and sound level could not be saved.</source>
        <translation>No se pudieron guardar su saldo ni su nivel de sonido.</translation>
    </message>
    <message>
        <source>Your sound level could not be saved.</source>
        <translation>No se pudo guardar su nivel de sonido.</translation>
    </message>
    <message>
        <source>Your balance could not be saved.</source>
        <translation>No se pudo guardar su saldo.</translation>
    </message>
    <message>
        <source>The table stays open so that nothing is lost. Make room on the disk or mend the file, then press Cash Out again.</source>
        <translation>La mesa sigue abierta para que no se pierda nada. Libere espacio en el disco o repare el archivo y pulse «Cobrar» otra vez.</translation>
    </message>
</context>
</TS>
