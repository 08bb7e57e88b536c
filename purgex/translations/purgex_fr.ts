<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n vignette ou entrée des fichiers récents ne peut pas être supprimée : vous ne pouvez pas modifier le dossier qui la contient.</numerusform>
            <numerusform>%n vignettes ou entrées des fichiers récents ne peuvent pas être supprimées : vous ne pouvez pas modifier les dossiers qui les contiennent.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 montre ou nomme un fichier supprimé et n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 montre ou nomme un fichier supprimé et a d’autres noms : son contenu reste sous ces noms.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln entrée d’un fichier supprimé reste dans la liste des fichiers récents.</numerusform>
            <numerusform>%Ln entrées de fichiers supprimés restent dans la liste des fichiers récents.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 est un lien : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 appartient à un autre utilisateur : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 dépasse %2 : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 n’est pas un fichier ordinaire : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 ne peut pas être lue (%2) : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 est endommagée : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 est en lecture seule : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>La liste des fichiers récents %1 a d’autres noms : elle reste telle quelle et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Le dossier des vignettes %1 est un lien : il n’est pas suivi et peut encore contenir des vignettes de ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Le dossier des vignettes %1 est sur un autre système de fichiers : il n’est pas parcouru et peut encore contenir des vignettes de ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Le dossier des documents récents %1 est un lien : il n’est pas suivi et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Le dossier des documents récents %1 est sur un autre système de fichiers : il n’est pas parcouru et peut encore nommer ce qui est supprimé.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Le dossier de cache %1 n’a pas répondu : des vignettes de ce qui est supprimé peuvent y rester.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Le dossier de données %1 n’a pas répondu : des entrées concernant ce qui est supprimé peuvent y rester.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>La liste des fichiers récents %1 n&apos;a pas pu être écrite : %2. Elle reste telle quelle.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>L&apos;ancien contenu de la liste des fichiers récents %1 n&apos;a pas pu être écrasé.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>La liste des fichiers récents %1 changeait sans cesse : elle reste telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln entrée des fichiers récents</numerusform>
            <numerusform>%Ln entrées des fichiers récents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>avec %Ln vignette et %1</numerusform>
            <numerusform>avec %Ln vignettes et %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>avec %Ln vignette et %1</numerusform>
            <numerusform>avec %Ln vignettes et %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>avec %Ln vignette et %1</numerusform>
            <numerusform>avec %Ln vignettes et %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>avec %Ln vignette</numerusform>
            <numerusform>avec %Ln vignettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>avec %Ln vignette</numerusform>
            <numerusform>avec %Ln vignettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>avec %Ln vignette</numerusform>
            <numerusform>avec %Ln vignettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>avec %Ln entrée des fichiers récents</numerusform>
            <numerusform>avec %Ln entrées des fichiers récents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>avec %Ln entrée des fichiers récents</numerusform>
            <numerusform>avec %Ln entrées des fichiers récents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>avec %Ln entrée des fichiers récents</numerusform>
            <numerusform>avec %Ln entrées des fichiers récents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Également supprimées : %Ln vignette et %1.</numerusform>
            <numerusform>Également supprimées : %Ln vignettes et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln entrée des fichiers récents</numerusform>
            <numerusform>%Ln entrées des fichiers récents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Également supprimée : %Ln vignette.</numerusform>
            <numerusform>Également supprimées : %Ln vignettes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Également supprimée : %Ln entrée des fichiers récents.</numerusform>
            <numerusform>Également supprimées : %Ln entrées des fichiers récents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Il est monté en lecture seule.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Il est en mémoire (%1) : ce qui y a été supprimé disparaît au démontage.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>C’est une superposition (%1) : son espace libre est celui des systèmes de fichiers en dessous.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Il n’est pas sur un disque de cet ordinateur (%1) : le serveur ou le programme derrière décide de ce qui est gardé.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>C’est la vue que le noyau donne de lui-même (%1) : il ne contient aucun fichier sur un disque.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Vous ne pouvez pas écrire dans %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Son système de fichiers n&apos;est pas dans la table des montages que voit purgex : on ne peut pas dire ce qu&apos;il est.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 n’est pas un dossier lisible.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>« %1 » ajouté à %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>« %1 » ajouté à %2 (redémarrez %2 pour le voir)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>« %1 » ajouté à %2 (lancez « nautilus -q » pour le charger)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>« %1 » est déjà dans %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>« %1 » retiré de %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 n’a pas pu être modifié dans %2</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Les menus des gestionnaires de fichiers sont restés tels quels : %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 n’est pas un dossier à vous seul</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>une autre exécution est encore en train de les modifier</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 est mal formé (%2) : il est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 ne peut pas être modifié sans risque (%2) : il est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 est en lecture seule : il est resté tel quel.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Vider la corbeille de façon sûre</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Effacer l’espace libre de façon sûre</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Écraser tout le contenu de la corbeille et le supprimer, pour qu&apos;il ne puisse plus être relu</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>broyer;effacer;sécurisé;supprimer;corbeille;écraser;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Écraser l&apos;espace libre d&apos;un système de fichiers, pour que les fichiers supprimés ne puissent plus être relus</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>broyer;effacer;sécurisé;écraser;espace libre;disque;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Broyer la corbeille</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME n’est pas défini : les menus des gestionnaires de fichiers sont restés inchangés.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>« %1 » ajouté au menu des applications</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>« %1 » est déjà dans le menu des applications</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>« %1 » retiré du menu des applications</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>« %1 » n’a pas pu être modifié dans le menu des applications</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Écraser l’espace libre que seul l’administrateur peut atteindre</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Une authentification est nécessaire pour écraser en tant qu’administrateur l’espace libre du système de fichiers qui contient le dossier que nomme cette commande : $(command_line)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Montrer les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Saisissez « purgex --help » pour plus d&apos;informations</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>le dossier</translation>
    </message>
    <message>
        <source>file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Voulez-vous vraiment supprimer %1 %2 ?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UTILISATION : purgex [OPTIONS]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>         ou : purgex FICHIER</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configurer le menu du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Suppression sécurisée</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Sur un système de fichiers à copie sur écriture ou structuré en journal (%1), l’écrasement ne peut pas garantir que l’ancien contenu a disparu.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Sur une mémoire flash, le support conserve d’anciennes copies de ce qui est écrasé : l’écrasement ne peut pas garantir que l’ancien contenu a disparu.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Sur un système de fichiers superposé (%1), l’écrasement n’atteint que la couche supérieure : les couches inférieures gardent leurs copies.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Sur un système de fichiers réseau ou FUSE (%1), le serveur décide de ce qui est conservé : l’écrasement ne peut pas garantir que l’ancien contenu a disparu.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 est la racine d’un système de fichiers monté (%2) : son contenu est supprimé, le point de montage reste.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>source inconnue</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fichier ne peut pas être écrasé : il appartient à un autre utilisateur.</numerusform>
            <numerusform>%n fichiers ne peuvent pas être écrasés : ils appartiennent à un autre utilisateur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fichier ne peut pas être supprimé : il est immuable ou en ajout seul.</numerusform>
            <numerusform>%n fichiers ne peuvent pas être supprimés : ils sont immuables ou en ajout seul.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n élément ne peut pas être supprimé : vous ne pouvez pas modifier le dossier qui le contient. La suppression s’arrête là, avant que rien de lui ne soit écrasé.</numerusform>
            <numerusform>%n éléments ne peuvent pas être supprimés : vous ne pouvez pas modifier les dossiers qui les contiennent. La suppression s’arrête là, avant que rien d’eux ne soit écrasé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n dossier ne peut pas être vidé : vous n’avez pas le droit de le modifier.</numerusform>
            <numerusform>%n dossiers ne peuvent pas être vidés : vous n’avez pas le droit de les modifier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n élément à l’intérieur est sur un autre système de fichiers : la suppression s’y arrête.</numerusform>
            <numerusform>%n éléments à l’intérieur sont sur un autre système de fichiers : la suppression s’arrête au premier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>C’est votre dossier personnel.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 est votre dossier personnel.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>C’est votre dossier « %1 ».</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 est votre dossier « %2 ».</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ce dossier contient votre dossier personnel.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 contient votre dossier personnel.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fichier, %1</numerusform>
            <numerusform>%Ln fichiers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer cet élément (%Ln) ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer ces %Ln éléments ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Décompte…</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Au moins %Ln fichier, %1</numerusform>
            <numerusform>Au moins %Ln fichiers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Décompte… %Ln fichier, %1</numerusform>
            <numerusform>Décompte… %Ln fichiers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln dossier</numerusform>
            <numerusform>%Ln dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fichier dans %1, %2</numerusform>
            <numerusform>%Ln fichiers dans %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Au moins %Ln fichier dans %1, %2</numerusform>
            <numerusform>Au moins %Ln fichiers dans %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Décompte… %Ln fichier dans %1, %2</numerusform>
            <numerusform>Décompte… %Ln fichiers dans %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Voulez-vous vraiment supprimer le dossier %1 lui-même, avec tout son contenu ?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être supprimés de façon sécurisée.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Rien n’a été supprimé : %n des éléments sélectionnés n’existe pas.</numerusform>
            <numerusform>Rien n’a été supprimé : %n des éléments sélectionnés n’existent pas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Rien n’a été supprimé : %1 n’existe pas.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Aucun écran pour demander une confirmation : rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Le dossier racine « / » n’est jamais supprimé.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 dans la corbeille</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 dans la corbeille, sans trace de sa provenance</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Suppression sécurisée</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Suppression réussie</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fichier a encore d’autres noms ; son contenu n’a pas été écrasé.</numerusform>
            <numerusform>%n fichiers ont encore d’autres noms ; leur contenu n’a pas été écrasé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fichier supprimé – %1</numerusform>
            <numerusform>%n fichiers supprimés – %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 reste : un système de fichiers y est monté.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Arrêt après le fichier en cours…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fichier supprimé, %1 écrasés.</numerusform>
            <numerusform>%Ln fichiers supprimés, %1 écrasés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fichier supprimé avant l’échec, %1 écrasés.</numerusform>
            <numerusform>%Ln fichiers supprimés avant l’échec, %1 écrasés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Progression de la suppression</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Quelle part de la sélection a été écrasée et supprimée</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Combien de fichiers sont supprimés, et le nom de celui en cours</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Durée approximative restante de la suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>S’arrête après le fichier en cours : ce qui n’est pas supprimé d’ici là reste</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>environ %n seconde restante</numerusform>
            <numerusform>environ %n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>environ %n minute restante</numerusform>
            <numerusform>environ %n minutes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>environ %n heure restante</numerusform>
            <numerusform>environ %n heures restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 sur %Ln fichier - %2</numerusform>
            <numerusform>%L1 sur %Ln fichiers - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln fiche d’un élément qui n’est plus dans la corbeille supprimée.</numerusform>
            <numerusform>%Ln fiches d’éléments qui ne sont plus dans la corbeille supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Tout n’a pas été supprimé : %Ln élément a changé ou disparu après la question et a été laissé tel quel.</numerusform>
            <numerusform>Tout n’a pas été supprimé : %Ln éléments ont changé ou disparu après la question et ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Tout n’a pas été supprimé : une partie a été laissée telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln des éléments choisis est encore là, en tout ou en partie.</numerusform>
            <numerusform>%Ln des éléments choisis sont encore là, en tout ou en partie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Arrêté : %Ln fichier supprimé, %1 écrasés.</numerusform>
            <numerusform>Arrêté : %Ln fichiers supprimés, %1 écrasés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Rien n’a été supprimé : la suppression n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Les limites du système en processus ou en mémoire ont peut-être été atteintes.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 montre ou nomme un fichier supprimé et a d’autres noms : son contenu reste sous ces noms.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, passe %2 sur %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Impossible de supprimer le dossier %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Impossible de supprimer le fichier %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permissions insuffisantes</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 est un fichier creux : l’écraser demande %2, et %3 sont libres.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred ne peut pas être lancé</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 est sur un stockage à copie sur écriture : l’écraser demande %2, et %3 sont libres.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Le cache des tailles %1 est endommagé et occupe plus de %2 : il sera laissé tel quel.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Le cache des tailles %1 est endommagé : il sera supprimé, et les %2 qu’il occupe seront écrasés.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 était endommagé (pas un fichier ordinaire, ou trop grand pour être lu) et a été supprimé.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 est endommagé (trop grand pour être lu) et a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer de façon sûre %Ln élément de la corbeille ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer de façon sûre %Ln éléments de la corbeille ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln fiche d’un élément qui n’est plus dans la corbeille, et qui indique encore sa provenance, est aussi supprimée.</numerusform>
            <numerusform>%Ln fiches d’éléments qui ne sont plus dans la corbeille, et qui indiquent encore leur provenance, sont aussi supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>La corbeille ne contient aucun élément, mais %Ln fiche d’un élément qui n’y est plus, et qui indique encore sa provenance. Voulez-vous vraiment la supprimer de façon sûre ?</numerusform>
            <numerusform>La corbeille ne contient aucun élément, mais %Ln fiches d’éléments qui n’y sont plus, et qui indiquent encore leur provenance. Voulez-vous vraiment les supprimer de façon sûre ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Voulez-vous vraiment supprimer de façon sécurisée tout le contenu de la corbeille ?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Rien n’a été supprimé de la corbeille.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Aucun écran pour demander une confirmation : rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 a été laissé tel quel dans la corbeille : un autre système de fichiers (%2) y est monté.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>source inconnue</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Le dossier de corbeille %1 a été laissé tel quel : d’autres utilisateurs peuvent renommer ce que contient le dossier au-dessus, on ne peut donc pas savoir s’il est à vous.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Le dossier de corbeille %1 a été laissé tel quel : c’est un lien vers un autre endroit.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Le système de fichiers sur %1 n’a pas répondu : un dossier de corbeille à vous qui s’y trouverait a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Le dossier de corbeille %1 a été laissé tel quel : un autre système de fichiers y est monté.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Il n’y a ici aucun système de fichiers dont vous puissiez écraser l’espace libre.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1 : %2 libres (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>L’espace libre de quel système de fichiers faut-il écraser ?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Écraser l’espace libre de %1 ?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 sur %2 (%3) : %4 libres seront écrasés.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Au moins %1 que %2 garde pour lui ne peuvent pas être écrasés, pas même par root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 qu’ext4 garde pour lui ne peuvent pas être écrasés, pas même par root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Le disque sera plein un instant vers la fin : d’autres programmes pourraient alors ne pas pouvoir écrire.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 sont réservés au système : seul root peut les écraser.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Sur un stockage en copie sur écriture (%1), ce que les instantanés retiennent encore n’est pas libre et n’est pas écrasé.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Une clé ou un disque flash garde des blocs de réserve qu’aucun programme n’atteint.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Les noms des fichiers supprimés que les dossiers gardent encore, et ce que contient le journal du système de fichiers, ne sont pas écrasés.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Rien n’a été écrit : le dossier indiqué est un chemin vide.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Aucun affichage pour demander confirmation : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>L’espace libre de %1 n’est pas écrasé : %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Rien de plus n’a été écrasé : écraser en tant qu’administrateur nécessite pkexec de polkit, qui n’est pas installé.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Rien de plus n’a été écrasé : le mot de passe de l’administrateur n’a pas été saisi.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Rien de plus n’a été écrasé : aucun agent d’authentification ne tourne dans cette session pour demander le mot de passe de l’administrateur.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Rien de plus n’a été écrasé : l’authentification de l’administrateur a échoué, ou polkit ne l’autorise pas.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Rien de plus n’a été écrasé : pkexec n’a pas lancé le remplissage en tant qu’administrateur (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Rien de plus n’a été écrasé : pkexec n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>le remplissage en tant qu’administrateur s’est terminé sans dire comment il s’est passé.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Le système de fichiers du dossier a changé.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>le système de fichiers a cessé de répondre (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>un quota de disque a arrêté le remplissage : %1 de l’espace libre n’ont pas été écrasés.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>il n’a plus aucun inode libre : aucun fichier ne peut être créé pour le remplir.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>aucun fichier ne peut être créé pour le remplir (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Effacer l’espace libre de façon sûre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Libération de l’espace…</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Progression de l’écrasement</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Quelle part de l’espace libre a été écrasée</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Écrasé</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Arrête l’écrasement et rend l’espace aussitôt</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>En attente du mot de passe de l’administrateur…</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 sur %2 écrasés</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Le périphérique a été informé des blocs libres (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Le périphérique n’accepte pas de liste de blocs libres : il n’y avait rien de plus à lui dire.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Le périphérique n’a pas été informé des blocs libres : son système de fichiers (%1) n’accepte pas une telle liste.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Le périphérique n’a pas été informé des blocs libres : il faut être root (« sudo fstrim %1 »).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Rien n’a été écrit : le remplissage n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Les limites du système en processus ou en mémoire ont peut-être été atteintes.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Sur ce total, %1 sont de l’espace libre de métadonnées : %2 y garde le contenu des petits fichiers, celui des fichiers supprimés peut donc rester lisible.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Au moins %1 que le système de fichiers garde pour lui n’ont pas pu être écrasés.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 que le système de fichiers garde pour lui n’ont pas pu être écrasés.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln inode libre n’a pas pu être écrasé : %1 garde le contenu des tout petits fichiers dans leurs inodes, celui des fichiers supprimés peut donc rester lisible.</numerusform>
            <numerusform>%Ln inodes libres n’ont pas pu être écrasés : %1 garde le contenu des tout petits fichiers dans leurs inodes, celui des fichiers supprimés peut donc rester lisible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fichier laissé par un remplissage précédent a d’abord été supprimé.</numerusform>
            <numerusform>%n fichiers laissés par un remplissage précédent ont d’abord été supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Arrêté : %1 sur %2 avaient été écrasés. L’espace est de nouveau libre.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Écraser en tant qu’&amp;administrateur</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 d’espace libre écrasés sur %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>L’espace libre de %1 n’a pas pu être écrasé : %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 avaient été écrasés. L’espace est de nouveau libre.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 avaient été écrasés. L’espace n’est peut-être pas libre à nouveau : le remplissage en tant qu’administrateur a peut-être laissé dans %2 des fichiers sous des noms cachés, que le prochain effacement de %2 en tant qu’administrateur supprimera.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 avaient été écrasés. L’espace n’est peut-être pas libre à nouveau : le prochain effacement de ce système de fichiers rendra ce que celui-ci a laissé.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>aucun dossier à remplir n’a été donné au remplissage en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>le dossier n’est plus celui qui a été choisi.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>le remplissage en tant qu’administrateur n’a pas été informé de qui l’a demandé.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>le remplissage en tant qu’administrateur n’a pas pu vérifier si vous pouvez écrire dans %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>le remplissage n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>le remplissage a échoué sans dire pourquoi.</translation>
    </message>
</context>
</TS>
