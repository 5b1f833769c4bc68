<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HandRecord</name>
    <message>
        <source>The game goes on, but this session&apos;s hands are not recorded.</source>
        <translation>La partie continue, mais les mains de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands; the game goes on, but the hands from now on are not recorded.</source>
        <translation>L’historique garde les mains de toutes les sessions précédentes&#xa0;; la partie continue, mais les mains à partir de maintenant ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The record keeps every earlier session&apos;s hands and the 1 hand of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>L’historique garde les mains de toutes les sessions précédentes et la main de cette session jouée jusqu’ici&#xa0;; la partie continue, mais les mains à partir de maintenant ne sont pas enregistrées.</translation>
    </message>
    <message numerus="yes">
        <source>The record keeps every earlier session&apos;s hands and the %n hands of this session before now; the game goes on, but the hands from now on are not recorded.</source>
        <translation>
            <numerusform>L’historique garde les mains de toutes les sessions précédentes et la %n main de cette session jouée jusqu’ici&#xa0;; la partie continue, mais les mains à partir de maintenant ne sont pas enregistrées.</numerusform>
            <numerusform>L’historique garde les mains de toutes les sessions précédentes et les %n mains de cette session jouées jusqu’ici&#xa0;; la partie continue, mais les mains à partir de maintenant ne sont pas enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The hand record %1 cannot be written: %2.</source>
        <translation>L’historique des mains %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 cannot be used: %2.</source>
        <translation>L’historique des mains %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The hand record %1 was damaged. It is kept as %2, and a new record starts with this session: Statistics and My mistakes count the hands from now on.</source>
        <translation>L’historique des mains %1 était endommagé. Il est conservé sous %2, et un nouvel historique commence avec cette session&#xa0;: Statistiques et Mes erreurs comptent les mains à partir de maintenant.</translation>
    </message>
</context>
<context>
    <name>RecordProblem</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>le pilote SQLite de Qt (QSQLITE) n’est pas installé</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game (schema %1)</source>
        <translation>il a été écrit par une version plus récente du jeu (schéma %1)</translation>
    </message>
    <message>
        <source>the hand record holds schema %1, not %2</source>
        <translation>l’historique des mains suit le schéma %1, et non %2</translation>
    </message>
    <message>
        <source>the practice session is no longer in the record</source>
        <translation>la séance d’entraînement n’est plus dans l’historique</translation>
    </message>
    <message>
        <source>it could not be prepared</source>
        <translation>il n’a pas pu être préparé</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>il n’est pas ouvert</translation>
    </message>
    <message>
        <source>reading stopped after %1 rows: %2</source>
        <translation>la lecture s’est arrêtée après %1 lignes&#xa0;: %2</translation>
    </message>
    <message>
        <source>the next row&apos;s number cannot be read: %1</source>
        <translation>le numéro de la ligne suivante ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>another Three Card Poker table is using it</source>
        <translation>une autre table de Three Card Poker l’utilise</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>son dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be written</source>
        <translation>son fichier de verrou %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it holds no hand record</source>
        <translation>il ne contient pas d’historique des mains</translation>
    </message>
    <message>
        <source>it holds schema %1 of the hand record, not %2; the game upgrades it when it next opens it</source>
        <translation>il suit le schéma %1 de l’historique des mains, et non %2&#xa0;; le jeu le mettra à jour à sa prochaine ouverture</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>il est endommagé et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>it is damaged and its log %1 cannot be moved aside</source>
        <translation>il est endommagé et son journal %1 ne peut pas être mis de côté</translation>
    </message>
</context>
</TS>
