<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccuracyChart</name>
    <message>
        <source>Accuracy over practice sessions: none yet</source>
        <translation>Précision des séances d’entraînement&#xa0;: aucune encore</translation>
    </message>
    <message numerus="yes">
        <source>Accuracy over the last %n practice sessions, oldest first: %1</source>
        <translation>
            <numerusform>Précision de la dernière séance d’entraînement&#xa0;: %1</numerusform>
            <numerusform>Précision des %n dernières séances d’entraînement, de la plus ancienne à la plus récente&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Aucun entraînement encore</translation>
    </message>
</context>
<context>
    <name>DrillView</name>
    <message>
        <source>Your card %1</source>
        <translation>Votre carte %1</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Aucune carte</translation>
    </message>
</context>
<context>
    <name>PracticeEntry</name>
    <message>
        <source>Practice…</source>
        <translation>Entraînement…</translation>
    </message>
</context>
<context>
    <name>PracticeStore</name>
    <message>
        <source>the hand record is not open</source>
        <translation>l’historique des mains n’est pas ouvert</translation>
    </message>
    <message>
        <source>there is no hand record yet</source>
        <translation>il n’y a pas encore d’historique des mains</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>&amp;Drills</source>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>&amp;Strategy</source>
        <translation>&amp;Stratégie</translation>
    </message>
    <message>
        <source>Hands:</source>
        <translation>Mains&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close calls</source>
        <translation>Décisions se&amp;rrées</translation>
    </message>
    <message>
        <source>My &amp;mistakes</source>
        <translation>&amp;Mes erreurs</translation>
    </message>
    <message>
        <source>&amp;Any hand</source>
        <translation>&amp;N’importe quelle main</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>Se &amp;coucher</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Accuracy over practice sessions:</source>
        <translation>Précision des séances d’entraînement&#xa0;:</translation>
    </message>
    <message>
        <source>there is no hand record</source>
        <translation>il n’y a pas d’historique des mains</translation>
    </message>
    <message>
        <source>Practice is not kept: %1.</source>
        <translation>L’entraînement n’est pas conservé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>My mistakes come from the hand record, and there is none.</source>
        <translation>Mes erreurs viennent de l’historique des mains, et il n’y en a pas.</translation>
    </message>
    <message>
        <source>Reading your mistakes from the hand record…</source>
        <translation>Lecture de vos erreurs dans l’historique des mains…</translation>
    </message>
    <message>
        <source>The hand record cannot be read: %1.</source>
        <translation>L’historique des mains ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No mistakes yet: every hand in your record was played or folded as well as it could be. Try close calls or any hand.</source>
        <translation>Aucune erreur pour l’instant&#xa0;: chaque main de votre historique a été jouée ou couchée au mieux. Essayez les décisions serrées ou n’importe quelle main.</translation>
    </message>
    <message numerus="yes">
        <source>%n hands you got wrong, the costliest first.</source>
        <translation>
            <numerusform>%n main mal jouée.</numerusform>
            <numerusform>%n mains mal jouées, les plus coûteuses d’abord.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>Drills: %1. Right: %2.</source>
        <translation>Exercices&#xa0;: %1. Justes&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Accuracy: %1.</source>
        <translation>Précision&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Wrong answers gave up less than %1 credits on average.</source>
        <translation>Les mauvaises réponses ont coûté en moyenne moins de %1 crédit.</translation>
    </message>
    <message>
        <source>Wrong answers gave up 1 credit on average.</source>
        <translation>Les mauvaises réponses ont coûté en moyenne 1 crédit.</translation>
    </message>
    <message>
        <source>Wrong answers gave up %1 credits on average.</source>
        <translation>Les mauvaises réponses ont coûté en moyenne %1 crédits.</translation>
    </message>
</context>
<context>
    <name>StrategyPage</name>
    <message>
        <source>a Pair</source>
        <translation>une paire</translation>
    </message>
    <message>
        <source>a Flush</source>
        <translation>une couleur</translation>
    </message>
    <message>
        <source>a Straight</source>
        <translation>une suite</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>un brelan</translation>
    </message>
    <message>
        <source>a Straight Flush</source>
        <translation>une quinte flush</translation>
    </message>
    <message>
        <source>suited</source>
        <translation>assorties</translation>
    </message>
    <message>
        <source>offsuit</source>
        <translation>dépareillées</translation>
    </message>
    <message>
        <source>%1,%2 suited</source>
        <extracomment>Two cards of a hand that share a suit: &quot;Q,6 suited&quot;.</extracomment>
        <translation>%1,%2 assorties</translation>
    </message>
    <message>
        <source>Play %1 or better; play %2 or better; fold the rest.</source>
        <translation>Jouez %1 ou mieux&#xa0;; jouez %2 ou mieux&#xa0;; couchez le reste.</translation>
    </message>
    <message>
        <source>Play %1 or better; fold the rest.</source>
        <translation>Jouez %1 ou mieux&#xa0;; couchez le reste.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play: the Pair Plus is settled on the player&apos;s cards, played or folded.</source>
        <translation>Une mise Pair Plus ne change jamais le meilleur jeu&#xa0;: le Pair Plus se règle sur les cartes du joueur, qu’il joue ou se couche.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2: a fold gives up the Pair Plus bet too, and it pays only on %3 or better, which is always worth playing. It makes folding such a hand cost more: the Pair Plus stake and its winnings on top.</source>
        <translation>Une mise Pair Plus ne change jamais le meilleur jeu, quelle que soit l’Ante de %1 à %2&#xa0;: se coucher perd aussi la mise Pair Plus, et elle ne paie que sur %3 ou mieux, qu’il vaut toujours la peine de jouer. Elle rend seulement plus coûteux de coucher une telle main&#xa0;: la mise Pair Plus et ses gains en plus.</translation>
    </message>
    <message>
        <source>A Pair Plus stake never changes the best play at any Ante from %1 to %2.</source>
        <translation>Une mise Pair Plus ne change jamais le meilleur jeu, quelle que soit l’Ante de %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: play it.</source>
        <translation>
            <numerusform>Une mise Pair Plus change le meilleur jeu de %n classe de mains à certaines mises&#xa0;; par exemple %1 avec une Ante de %2 et un Pair Plus de %3&#xa0;: jouez-la.</numerusform>
            <numerusform>Une mise Pair Plus change le meilleur jeu de %n classes de mains à certaines mises&#xa0;; par exemple %1 avec une Ante de %2 et un Pair Plus de %3&#xa0;: jouez-la.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A Pair Plus stake changes the best play of %n hand classes at some stakes; for example %1 at Ante %2 and Pair Plus %3: fold it.</source>
        <translation>
            <numerusform>Une mise Pair Plus change le meilleur jeu de %n classe de mains à certaines mises&#xa0;; par exemple %1 avec une Ante de %2 et un Pair Plus de %3&#xa0;: couchez-la.</numerusform>
            <numerusform>Une mise Pair Plus change le meilleur jeu de %n classes de mains à certaines mises&#xa0;; par exemple %1 avec une Ante de %2 et un Pair Plus de %3&#xa0;: couchez-la.</numerusform>
        </translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: Play and Fold return the same.</source>
        <translation>Avec une Ante de 0, jouer ne coûte rien et le Pair Plus se règle dans tous les cas&#xa0;: jouer et se coucher rapportent autant.</translation>
    </message>
    <message>
        <source>With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on %1 or better, and below that Play and Fold return the same.</source>
        <translation>Avec une Ante de 0, jouer ne coûte rien&#xa0;: avec une mise Pair Plus, jouer est meilleur à partir de %1, et en dessous jouer et se coucher rapportent autant.</translation>
    </message>
    <message>
        <source>With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.</source>
        <translation>Avec une Ante de 0, seul le Pair Plus est en jeu, et le meilleur jeu dépend de la main.</translation>
    </message>
    <message>
        <source>Card removal makes no exception to that rule.</source>
        <translation>Le retrait des cartes ne fait aucune exception à cette règle.</translation>
    </message>
    <message>
        <source>play %1 %2</source>
        <translation>jouer %1 %2</translation>
    </message>
    <message>
        <source>fold %1 %2</source>
        <translation>coucher %1 %2</translation>
    </message>
    <message>
        <source>Card removal makes one exception: %1.</source>
        <translation>Le retrait des cartes fait une exception&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Card removal makes %n exceptions: %1.</source>
        <translation>
            <numerusform>Le retrait des cartes fait %n exception&#xa0;: %1.</numerusform>
            <numerusform>Le retrait des cartes fait %n exceptions&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lowest third card worth playing with a high-card hand, by its highest card (rows) and second card (columns); “-”: fold whatever the third card.</source>
        <translation>La plus petite troisième carte qui vaut d’être jouée avec une main à carte haute, selon sa carte la plus haute (lignes) et sa deuxième carte (colonnes)&#xa0;; «&#xa0;-&#xa0;»&#xa0;: se coucher quelle que soit la troisième carte.</translation>
    </message>
    <message>
        <source>Lowest third card worth playing, by highest card and second card</source>
        <translation>Plus petite troisième carte à jouer, selon la carte la plus haute et la deuxième</translation>
    </message>
    <message>
        <source>Second card %1</source>
        <translation>Deuxième carte %1</translation>
    </message>
    <message>
        <source>Highest card %1</source>
        <translation>Carte la plus haute %1</translation>
    </message>
    <message>
        <source>%1 %2: fold</source>
        <translation>%1 %2&#xa0;: se coucher</translation>
    </message>
    <message>
        <source>%1 %2: play with %3 or higher</source>
        <translation>%1 %2&#xa0;: jouer avec %3 ou plus</translation>
    </message>
</context>
</TS>
