<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Suppression sécurisée</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Suppression réussie</translation>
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
</context>
</TS>
