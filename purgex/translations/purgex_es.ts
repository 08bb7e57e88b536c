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
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de archivos de copia en escritura o estructurado en registro (%1), sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En una memoria flash la unidad conserva copias antiguas de lo sobrescrito: sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de archivos de red o FUSE (%1) el servidor decide qué se conserva: sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items?</source>
        <translation>
            <numerusform>¿Seguro que desea eliminar %n elemento?</numerusform>
            <numerusform>¿Seguro que desea eliminar %n elementos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>No se eliminó nada: %n de los elementos seleccionados no existe.</numerusform>
            <numerusform>No se eliminó nada: %n de los elementos seleccionados no existen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No hay pantalla en la que pedir confirmación: no se eliminó nada.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>La carpeta raíz «/» nunca se elimina.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>«%1» añadido a %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>«%1» añadido a %2 (reinicie %2 para verlo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>«%1» ya está en %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>«%1» quitado de %2</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME no está definida: los menús de los gestores de archivos no se han modificado.</translation>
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
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n archivo aún tiene otros nombres; su contenido no se sobrescribió.</numerusform>
            <numerusform>%n archivos aún tienen otros nombres; su contenido no se sobrescribió.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n archivo eliminado – %1</numerusform>
            <numerusform>%n archivos eliminados – %1</numerusform>
        </translation>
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
