<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BalanceChart</name>
    <message>
        <source>Hands</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>new run</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reinicio</translation>
    </message>
    <message>
        <source>2 deviations</source>
        <translation>2 desviaciones</translation>
    </message>
    <message>
        <source>1 deviation</source>
        <translation>1 desviación</translation>
    </message>
    <message>
        <source>best play: expected</source>
        <translation>mejor jugada: esperado</translation>
    </message>
    <message>
        <source>Net result chart</source>
        <translation>Gráfico del resultado neto</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <source>No hands yet.</source>
        <translation>Todavía no hay manos.</translation>
    </message>
    <message>
        <source>With the best play at the same stakes the expected net result is %1; one standard deviation either side runs from %2 to %3, two from %4 to %5.</source>
        <translation>Con la mejor jugada y las mismas apuestas, el resultado neto esperado es %1; una desviación típica a cada lado va de %2 a %3, dos de %4 a %5.</translation>
    </message>
    <message>
        <source>No hands yet</source>
        <translation>Todavía no hay manos</translation>
    </message>
    <message>
        <source>net result</source>
        <translation>resultado neto</translation>
    </message>
    <message>
        <source>balance</source>
        <translation>saldo</translation>
    </message>
    <message numerus="yes">
        <source>Net result, resets left out, from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <extracomment>%3 is &quot;1 hand&quot; or &quot;N hands&quot;; the resets (%6) choose the plural form.</extracomment>
        <translation>
            <numerusform>Resultado neto, sin reinicios, de %1 a %2 en %3; mínimo %4, máximo %5; %6 reinicio.</numerusform>
            <numerusform>Resultado neto, sin reinicios, de %1 a %2 en %3; mínimo %4, máximo %5; %6 reinicios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance from %1 to %2 over %3; lowest %4, highest %5; %6 resets.</source>
        <translation>
            <numerusform>Saldo de %1 a %2 en %3; mínimo %4, máximo %5; %6 reinicio.</numerusform>
            <numerusform>Saldo de %1 a %2 en %3; mínimo %4, máximo %5; %6 reinicios.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandVerdict</name>
    <message>
        <source>more than %1</source>
        <translation>más del %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos del %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>cerca del %1</translation>
    </message>
    <message numerus="yes">
        <source>Results this low come about once in %1 sessions.</source>
        <translation>
            <numerusform>Resultados tan bajos se dan más o menos una vez cada %1 sesión.</numerusform>
            <numerusform>Resultados tan bajos se dan más o menos una vez cada %1 sesiones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Results this high come about once in %1 sessions.</source>
        <translation>
            <numerusform>Resultados tan altos se dan más o menos una vez cada %1 sesión.</numerusform>
            <numerusform>Resultados tan altos se dan más o menos una vez cada %1 sesiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs like this happen.</source>
        <translation>Rachas así ocurren.</translation>
    </message>
    <message>
        <source>The fair-deal check sees nothing wrong.</source>
        <translation>La comprobación del reparto justo no ve nada raro.</translation>
    </message>
    <message>
        <source>The fair-deal check finds the hands dealt unusual: see Fair deal.</source>
        <translation>La comprobación del reparto justo ve raras las manos repartidas: vea Reparto justo.</translation>
    </message>
    <message>
        <source>Worked out exactly, from every deal of every hand at its own stakes.</source>
        <translation>Calculado con exactitud, a partir de cada reparto posible de cada mano con sus propias apuestas.</translation>
    </message>
    <message>
        <source>Worked out from the exact mean and spread of every hand with the normal approximation, which is close at this many hands.</source>
        <translation>Calculado a partir de la media y la dispersión exactas de cada mano con la aproximación normal, que es precisa con tantas manos.</translation>
    </message>
    <message>
        <source>From the %1 the best play expects, your decisions gave up about %2 on average and the cards did the rest, %3.</source>
        <translation>De los %1 que espera la mejor jugada, sus decisiones cedieron de media unos %2 y las cartas hicieron el resto, %3.</translation>
    </message>
    <message>
        <source>No hands yet: the band shows what the best play gives once there are.</source>
        <translation>Todavía no hay manos: la banda mostrará lo que da la mejor jugada en cuanto las haya.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is lower than %3 of sessions played with the best play at your stakes.</source>
        <translation>Su resultado, %1 en %2, es inferior al de %3 de las sesiones jugadas con la mejor jugada a sus apuestas.</translation>
    </message>
    <message>
        <source>Your result, %1 over %2, is higher than %3 of sessions played with the best play at your stakes.</source>
        <translation>Su resultado, %1 en %2, es superior al de %3 de las sesiones jugadas con la mejor jugada a sus apuestas.</translation>
    </message>
    <message>
        <source>Your result is %1 over %2: too few hands to judge by. From %3 hands on, this says where it stands against the best play.</source>
        <translation>Su resultado es %1 en %2: demasiado pocas manos para juzgar. A partir de %3 manos, aquí se dirá dónde queda frente a la mejor jugada.</translation>
    </message>
</context>
<context>
    <name>FairDeal</name>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Categories merged into one group of the check, best first: &quot;Straight Flush to Flush&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Too few hands to judge the deal yet: %1 of the %2 the check needs.</source>
        <translation>Todavía hay muy pocas manos para juzgar el reparto: %1 de las %2 que necesita la comprobación.</translation>
    </message>
    <message>
        <source>The deal looks fair: %1 over %2.</source>
        <translation>El reparto parece justo: %1 en %2.</translation>
    </message>
    <message>
        <source>The counts are unusual: %1 over %2. A fair deal strays this far less than once in a hundred checks.</source>
        <translation>Los recuentos son inusuales: %1 en %2. Un reparto justo se desvía tanto menos de una vez cada cien comprobaciones.</translation>
    </message>
</context>
<context>
    <name>FairDealView</name>
    <message>
        <source>Hand categories dealt against their exact probabilities</source>
        <translation>Categorías de manos repartidas frente a sus probabilidades exactas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Your hands</source>
        <translation>Sus manos</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands</source>
        <translation>Manos del crupier</translation>
    </message>
    <message>
        <source>A chi-square test of the counts against the exact probabilities. A p-value is how often a fair deal would stray at least this far; only a very small one is a reason to wonder.</source>
        <translation>Una prueba de ji cuadrado de los recuentos frente a las probabilidades exactas. El valor p indica con qué frecuencia un reparto justo se desviaría al menos tanto; solo uno muy pequeño es motivo de sospecha.</translation>
    </message>
    <message>
        <source>Working out the exact probabilities…</source>
        <translation>Calculando las probabilidades exactas…</translation>
    </message>
    <message>
        <source>Your hands:</source>
        <translation>Sus manos:</translation>
    </message>
    <message>
        <source>Dealer&apos;s hands:</source>
        <translation>Manos del crupier:</translation>
    </message>
</context>
<context>
    <name>FiguresView</name>
    <message>
        <source>Complete ties (lost)</source>
        <translation>Empates completos (perdidos)</translation>
    </message>
    <message>
        <source>Complete ties (pushed)</source>
        <translation>Empates completos (apuesta devuelta)</translation>
    </message>
    <message>
        <source>Complete ties</source>
        <translation>Empates completos</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>calculando…</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A count and its share: &quot;12 (40.0% of hands played)&quot;.</extracomment>
        <translation>%1 (%2 de las %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n sets of rules: each hand is measured against the exact odds of its own</source>
        <translation>
            <numerusform>%n conjunto de reglas: cada mano se mide con sus propias probabilidades exactas</numerusform>
            <numerusform>%n conjuntos de reglas: cada mano se mide con sus propias probabilidades exactas</numerusform>
        </translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>hands dealt</source>
        <translation>manos repartidas</translation>
    </message>
    <message>
        <source>hands played</source>
        <translation>manos jugadas</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Hands dealt</source>
        <translation>Manos repartidas</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Retiradas</translation>
    </message>
    <message>
        <source>Won: beat a dealer who qualified</source>
        <translation>Ganadas: crupier calificado vencido</translation>
    </message>
    <message>
        <source>Lost to a better hand</source>
        <translation>Perdidas ante una mano mejor</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>El crupier no calificó</translation>
    </message>
    <message>
        <source>Result in credits</source>
        <translation>Resultado en créditos</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Resultado neto</translation>
    </message>
    <message>
        <source>Ante and Play</source>
        <translation>Ante y Play</translation>
    </message>
    <message>
        <source>Pair Plus</source>
        <translation>Pair Plus</translation>
    </message>
    <message>
        <source>Biggest gain in one hand</source>
        <translation>Mayor ganancia en una mano</translation>
    </message>
    <message>
        <source>Longest run of hands won</source>
        <translation>Racha más larga de manos ganadas</translation>
    </message>
    <message>
        <source>Longest run of hands lost (folds count as lost)</source>
        <translation>Racha más larga de manos perdidas (retirarse cuenta como perder)</translation>
    </message>
    <message>
        <source>Decisions against the coach&apos;s exact values</source>
        <translation>Decisiones frente a los valores exactos del entrenador</translation>
    </message>
    <message>
        <source>Decisions that matched the best play</source>
        <translation>Decisiones iguales a la mejor jugada</translation>
    </message>
    <message>
        <source>decisions valued</source>
        <translation>decisiones valoradas</translation>
    </message>
    <message>
        <source>Credits given up by the other decisions, in all</source>
        <translation>Créditos cedidos por las demás decisiones, en total</translation>
    </message>
    <message>
        <source>Credits given up per other decision, on average</source>
        <translation>Créditos cedidos por cada otra decisión, de media</translation>
    </message>
    <message>
        <source>Coach&apos;s questions before a mistake, heeded</source>
        <translation>Preguntas del entrenador antes de un error, atendidas</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>preguntas</translation>
    </message>
    <message>
        <source>Return against the exact odds</source>
        <translation>Rendimiento frente a las probabilidades exactas</translation>
    </message>
    <message>
        <source>Rules of these hands</source>
        <translation>Reglas de estas manos</translation>
    </message>
    <message>
        <source>Return per hand</source>
        <translation>Rendimiento por mano</translation>
    </message>
    <message>
        <source>Expected per hand for these stakes, best play</source>
        <translation>Esperado por mano con estas apuestas, mejor jugada</translation>
    </message>
    <message>
        <source>Ante and Play, of the Ante staked</source>
        <translation>Ante y Play, sobre el Ante apostado</translation>
    </message>
    <message>
        <source>Ante and Play expected, best play</source>
        <translation>Ante y Play esperado, mejor jugada</translation>
    </message>
    <message>
        <source>Pair Plus, of the Pair Plus staked</source>
        <translation>Pair Plus, sobre lo apostado a Pair Plus</translation>
    </message>
    <message>
        <source>Pair Plus expected</source>
        <translation>Pair Plus esperado</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Folded</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Dealer did not qualify</source>
        <translation>El crupier no calificó</translation>
    </message>
    <message>
        <source>Complete tie (lost)</source>
        <translation>Empate completo (perdido)</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of hand numbers.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Pair Plus</source>
        <translation>Pair Plus</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Sus cartas</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Su mano</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards</source>
        <translation>Cartas del crupier</translation>
    </message>
    <message>
        <source>Dealer&apos;s hand</source>
        <translation>Mano del crupier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Hand number in the record, as in the exported CSV</source>
        <translation>Número de la mano en el registro, como en el CSV exportado</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the history writes a hand&apos;s date and time, in QDateTime::toString&apos;s format.</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>%1 (cost %2)</source>
        <translation>%1 (costó %2)</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>the SQLite driver of Qt gives no handle to its file</source>
        <translation>el controlador SQLite de Qt no da acceso a su archivo</translation>
    </message>
</context>
<context>
    <name>StatisticsEntry</name>
    <message>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
</context>
<context>
    <name>StatisticsText</name>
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
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>&lt;b&gt;Won&lt;/b&gt;: your hand beat a dealer who qualified. &lt;b&gt;Lost&lt;/b&gt;: the dealer qualified and had the better hand, or the same one (a complete tie). A &lt;b&gt;run&lt;/b&gt; counts hands in a row won, or lost; a fold loses the Ante and counts as lost, and a hand where the dealer did not qualify ends both runs. Shares of &lt;b&gt;hands dealt&lt;/b&gt; count every hand; shares of &lt;b&gt;hands played&lt;/b&gt; leave the folded ones out.</source>
        <translation>&lt;b&gt;Ganada&lt;/b&gt;: su mano venció a un crupier que calificó. &lt;b&gt;Perdida&lt;/b&gt;: el crupier calificó y tenía la mejor mano, o la misma (un empate completo). Una &lt;b&gt;racha&lt;/b&gt; cuenta manos seguidas ganadas, o perdidas; retirarse pierde el Ante y cuenta como perder, y una mano en que el crupier no califica termina ambas rachas. Las partes de &lt;b&gt;manos repartidas&lt;/b&gt; cuentan todas las manos; las de &lt;b&gt;manos jugadas&lt;/b&gt; dejan fuera las retiradas.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Net result (resets left out)</source>
        <translation>Resultado &amp;neto (sin reinicios)</translation>
    </message>
    <message>
        <source>Balan&amp;ce</source>
        <translation>Sa&amp;ldo</translation>
    </message>
    <message>
        <source>&amp;This run</source>
        <translation>Desde el &amp;inicio</translation>
    </message>
    <message>
        <source>A&amp;ll time</source>
        <translation>Desde &amp;siempre</translation>
    </message>
    <message>
        <source>Reading the record</source>
        <translation>Leyendo el registro</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Historial de manos</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Exportar a CSV…</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>&amp;Balance chart</source>
        <translation>Gráfico del s&amp;aldo</translation>
    </message>
    <message>
        <source>Fair &amp;deal</source>
        <translation>Reparto &amp;justo</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>The hand record is not open.</source>
        <translation>El registro de manos no está abierto.</translation>
    </message>
    <message>
        <source>Reading the record…</source>
        <translation>Leyendo el registro…</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>No se pudo leer el registro: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows of the record cannot be read and are left out.</source>
        <translation>
            <numerusform>%n fila del registro no se puede leer y se deja fuera.</numerusform>
            <numerusform>%n filas del registro no se pueden leer y se dejan fuera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record&apos;s running totals do not match its hands: the figures are worked out from the hands.</source>
        <translation>Los totales acumulados del registro no coinciden con sus manos: las cifras se calculan a partir de las manos.</translation>
    </message>
    <message>
        <source>Working out where the result stands…</source>
        <translation>Calculando dónde queda el resultado…</translation>
    </message>
    <message>
        <source>Export the hand history</source>
        <translation>Exportar el historial de manos</translation>
    </message>
    <message>
        <source>the hand record is off</source>
        <translation>el registro de manos está desactivado</translation>
    </message>
    <message>
        <source>Writing the hands to %1…</source>
        <translation>Escribiendo las manos en %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>1 hand was written to
%1</source>
        <translation>Se escribió 1 mano en
%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 hands were written to
%2</source>
        <translation>
            <numerusform>Se escribió %1 mano en
%2</numerusform>
            <numerusform>Se escribieron %1 manos en
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>No se pudo escribir el historial en %1: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
</TS>
