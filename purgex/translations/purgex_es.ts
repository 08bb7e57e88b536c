<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Pruebe «purgex --help» para más información</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>la carpeta</translation>
    </message>
    <message>
        <source>file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>¿Seguro que desea eliminar %1 %2?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>USO: purgex [OPCIONES]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>  o: purgex ARCHIVO</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configura el menú del gestor de archivos</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Borrado seguro</translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Borrado seguro</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Eliminación completada</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>No se puede eliminar la carpeta %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>No se puede eliminar el archivo %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permisos insuficientes</translation>
    </message>
</context>
</TS>
