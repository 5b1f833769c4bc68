<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>Sorry... you&apos;ve reached your credit limit!<byte value="xd"/>
<byte value="xd"/>
Time to hit the ATM!<byte value="xd"/>
<byte value="xd"/>
Please add some funds to your balance.</source>
        <translation>Désolé... vous avez atteint votre limite de crédit&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Direction le distributeur&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Veuillez approvisionner votre solde.</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Vos cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your cards: %1: %2</source>
        <translation>Vos cartes&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dealer: %1.</source>
        <translation>Croupier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Joueur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You won %1.</source>
        <translation>Vous avez gagné %1.</translation>
    </message>
    <message>
        <source>You lost %1.</source>
        <translation>Vous avez perdu %1.</translation>
    </message>
    <message>
        <source>Your stakes came back.</source>
        <translation>Vos mises vous sont rendues.</translation>
    </message>
    <message>
        <source>Balance %1.</source>
        <translation>Solde %1.</translation>
    </message>
    <message>
        <source>You folded and lost %1. Dealer&apos;s cards: %2. Balance %3.</source>
        <translation>Vous vous êtes couché et avez perdu %1. Cartes du croupier&#xa0;: %2. Solde %3.</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Vitesse &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;   </source>
        <translation>Vitesse &gt;&gt;   </translation>
    </message>
    <message>
        <source>Speed &gt;    </source>
        <translation>Vitesse &gt;    </translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Little</source>
        <translation>Rare</translation>
    </message>
    <message>
        <source>A Bit</source>
        <translation>Un peu</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Assez</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Always!</source>
        <translation>Toujours</translation>
    </message>
</context>
<context>
    <name>StartUpNotice</name>
    <message>
        <source>The settings file %1 holds the balance &quot;%2&quot;, which is not a whole number the game can use.</source>
        <translation>Le fichier de réglages %1 contient le solde «&#xa0;%2&#xa0;», qui n&apos;est pas un nombre entier utilisable par le jeu.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the sound level &quot;%2&quot;, which is not one of the levels 0 to 5.</source>
        <translation>Le fichier de réglages %1 contient le niveau sonore «&#xa0;%2&#xa0;», qui n&apos;est pas l&apos;un des niveaux 0 à 5.</translation>
    </message>
    <message>
        <source>This table starts with %1 credits and stakes of 0.</source>
        <translation>Cette table commence avec %1 crédits et des mises de 0.</translation>
    </message>
    <message>
        <source>The stored balance of %1 stays in the file until you cash out; Reset Balance gives it to this table.</source>
        <translation>Le solde enregistré de %1 reste dans le fichier jusqu&apos;à ce que vous encaissiez&#xa0;; «&#xa0;Nouveau solde&#xa0;» le donne à cette table.</translation>
    </message>
    <message>
        <source>Cash Out stores the balance and sound level you end with.</source>
        <translation>«&#xa0;Encaisser&#xa0;» enregistre le solde et le niveau sonore avec lesquels vous terminez.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>%1 %2 to 1</source>
        <extracomment>A row of a pay table: %1 names the hand, %2 is what it pays for each credit.</extracomment>
        <translation>%1 %2 contre 1</translation>
    </message>
    <message>
        <source>Raise Pair Plus</source>
        <translation>Augmenter Pair Plus</translation>
    </message>
    <message>
        <source>Add 5 to the Pair Plus stake</source>
        <translation>Ajoute 5 à la mise Pair Plus</translation>
    </message>
    <message>
        <source>Lower Pair Plus</source>
        <translation>Baisser Pair Plus</translation>
    </message>
    <message>
        <source>Take 5 from the Pair Plus stake</source>
        <translation>Retire 5 de la mise Pair Plus</translation>
    </message>
    <message>
        <source>Raise Ante</source>
        <translation>Augmenter l&apos;Ante</translation>
    </message>
    <message>
        <source>Add 5 to the Ante stake</source>
        <translation>Ajoute 5 à la mise Ante</translation>
    </message>
    <message>
        <source>Lower Ante</source>
        <translation>Baisser l&apos;Ante</translation>
    </message>
    <message>
        <source>Take 5 from the Ante stake</source>
        <translation>Retire 5 de la mise Ante</translation>
    </message>
    <message>
        <source>Play stake</source>
        <translation>Mise Play</translation>
    </message>
    <message>
        <source>Pair Plus win</source>
        <translation>Gain Pair Plus</translation>
    </message>
    <message>
        <source>What the Pair Plus bet returned</source>
        <translation>Ce que la mise Pair Plus a rapporté</translation>
    </message>
    <message>
        <source>Ante win</source>
        <translation>Gain Ante</translation>
    </message>
    <message>
        <source>What the Ante bet returned</source>
        <translation>Ce que la mise Ante a rapporté</translation>
    </message>
    <message>
        <source>Play win</source>
        <translation>Gain Play</translation>
    </message>
    <message>
        <source>What the Play bet returned</source>
        <translation>Ce que la mise Play a rapporté</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Total bet of the hand</source>
        <translation>Mise totale de la main</translation>
    </message>
    <message>
        <source>Last win</source>
        <translation>Dernier gain</translation>
    </message>
    <message>
        <source>What the last hand returned</source>
        <translation>Ce que la dernière main a rapporté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Pair Plus: WIN!</source>
        <translation>Pair Plus&#xa0;: GAGNÉ&#xa0;!</translation>
    </message>
    <message>
        <source>The Pair Plus bet won</source>
        <translation>La mise Pair Plus a gagné</translation>
    </message>
    <message>
        <source>Ante: WIN!</source>
        <translation>Ante&#xa0;: GAGNÉ&#xa0;!</translation>
    </message>
    <message>
        <source>The Ante bet won</source>
        <translation>La mise Ante a gagné</translation>
    </message>
    <message>
        <source>Ante: BONUS!</source>
        <translation>Ante&#xa0;: BONUS&#xa0;!</translation>
    </message>
    <message>
        <source>The Ante bet won with a bonus</source>
        <translation>La mise Ante a gagné avec un bonus</translation>
    </message>
    <message>
        <source>Ante: Dealer Did Not Qualify</source>
        <translation>Ante&#xa0;: le croupier ne se qualifie pas</translation>
    </message>
    <message>
        <source>The Ante is paid even money</source>
        <translation>L&apos;Ante est payée à égalité</translation>
    </message>
    <message>
        <source>Play: WIN!</source>
        <translation>Play&#xa0;: GAGNÉ&#xa0;!</translation>
    </message>
    <message>
        <source>The Play bet won</source>
        <translation>La mise Play a gagné</translation>
    </message>
    <message>
        <source>Play: BONUS!</source>
        <translation>Play&#xa0;: BONUS&#xa0;!</translation>
    </message>
    <message>
        <source>Play: Dealer Did Not Qualify</source>
        <translation>Play&#xa0;: le croupier ne se qualifie pas</translation>
    </message>
    <message>
        <source>The Play stake is returned</source>
        <translation>La mise Play est rendue</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>How often the game plays its sounds</source>
        <translation>À quelle fréquence le jeu joue ses sons</translation>
    </message>
    <message>
        <source>Play sounds level</source>
        <translation>Niveau des sons</translation>
    </message>
    <message>
        <source>Type or choose a level from 0 - Mute to 5 - Always!</source>
        <translation>Tapez ou choisissez un niveau de 0 - Muet à 5 - Toujours</translation>
    </message>
    <message>
        <source>Each press shortens the pause; after no pause it starts again at 400 ms</source>
        <translation>Chaque appui raccourcit la pause&#xa0;; après aucune pause, elle repart à 400 ms</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Runs the hand evaluation self-test</source>
        <translation>Lance l&apos;autotest de l&apos;évaluation des mains</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1</source>
        <translation>Carte %1 du croupier</translation>
    </message>
    <message>
        <source>Your card %1</source>
        <translation>Votre carte %1</translation>
    </message>
    <message>
        <source>Mini-royal %1 to 1</source>
        <translation>Mini-royale %1 contre 1</translation>
    </message>
    <message>
        <source>Paid whenever the player plays.</source>
        <translation>Payé chaque fois que le joueur joue.</translation>
    </message>
    <message>
        <source>Paid when player has a winning hand and the Dealer Qualifies with a hand of Queen High or better.</source>
        <translation>Payé quand le joueur a une main gagnante et que le croupier se qualifie avec Dame haute ou mieux.</translation>
    </message>
    <message>
        <source>Table felt: Pay Table and Ante Bet Bonus</source>
        <translation>Tapis&#xa0;: table des gains et bonus Ante</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Pay Table: %1. Ante Bet Bonus: %2. %3</source>
        <translation>Table des gains&#xa0;: %1. Bonus Ante&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Croupier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed: no pause between cards</source>
        <translation>Vitesse&#xa0;: aucune pause entre les cartes</translation>
    </message>
    <message>
        <source>Speed: pause %1 ms between cards</source>
        <translation>Vitesse&#xa0;: pause de %1 ms entre les cartes</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>&amp;Max Bet</source>
        <translation>Mise &amp;max</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Donner</translation>
    </message>
    <message>
        <source>&amp;Fold</source>
        <translation>&amp;Coucher</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Reset Balance</source>
        <translation>&amp;Nouveau solde</translation>
    </message>
    <message>
        <source>&amp;Cash Out</source>
        <translation>&amp;Encaisser</translation>
    </message>
    <message>
        <source>Speed &gt;&gt;&gt;</source>
        <translation>Vitesse &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>0 - Mute</source>
        <translation>0 - Muet</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Dealer Did Not Qualify</source>
        <translation>Le croupier ne se qualifie pas</translation>
    </message>
</context>
<context>
    <name>UnsavedMessages</name>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your new balance could not be saved.</source>
        <translation>Votre nouveau solde n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The table takes your new balance of %1 all the same; Cash Out stores it for the next game.</source>
        <translation>La table prend quand même votre nouveau solde de %1&#xa0;; «&#xa0;Encaisser&#xa0;» l&apos;enregistre pour la prochaine partie.</translation>
    </message>
    <message>
        <source>Your balance and sound level could not be saved.</source>
        <translation>Votre solde et votre niveau sonore n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Your sound level could not be saved.</source>
        <translation>Votre niveau sonore n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Your balance could not be saved.</source>
        <translation>Votre solde n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The table stays open so that nothing is lost. Make room on the disk or mend the file, then press Cash Out again.</source>
        <translation>La table reste ouverte pour que rien ne soit perdu. Libérez de la place sur le disque ou réparez le fichier, puis appuyez de nouveau sur «&#xa0;Encaisser&#xa0;».</translation>
    </message>
</context>
</TS>
