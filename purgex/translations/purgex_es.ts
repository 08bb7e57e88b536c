<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatura o registro de archivos recientes no se puede eliminar: no puede modificar la carpeta que lo contiene.</numerusform>
            <numerusform>%n miniaturas o registros de archivos recientes no se pueden eliminar: no puede modificar las carpetas que los contienen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 muestra o nombra un archivo eliminado y no se pudo eliminar.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 muestra o nombra un archivo eliminado y tiene otros nombres: su contenido se conserva bajo esos nombres.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln registro de un archivo eliminado queda en la lista de archivos recientes.</numerusform>
            <numerusform>%Ln registros de archivos eliminados quedan en la lista de archivos recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 es un enlace: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 pertenece a otro usuario: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 ocupa más de %2: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 no es un archivo normal: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 no se puede leer (%2): se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 está dañada: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 es de solo lectura: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>La lista de archivos recientes %1 tiene otros nombres: se deja como está y puede seguir nombrando lo que se elimina.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>La carpeta de miniaturas %1 es un enlace: no se sigue, y aún puede contener miniaturas de lo que se elimina.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>La carpeta de miniaturas %1 está en otro sistema de archivos: no se examina, y aún puede contener miniaturas de lo que se elimina.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>La carpeta de documentos recientes %1 es un enlace: no se sigue, y aún puede nombrar lo que se elimina.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>La carpeta de documentos recientes %1 está en otro sistema de archivos: no se examina, y aún puede nombrar lo que se elimina.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>La carpeta de caché %1 no ha respondido: pueden quedar allí miniaturas de lo que se elimina.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>La carpeta de datos %1 no ha respondido: pueden quedar allí registros de lo que se elimina.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>No se pudo escribir la lista de archivos recientes %1: %2. Se ha dejado como está.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>No se pudo sobrescribir el contenido anterior de la lista de archivos recientes %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>La lista de archivos recientes %1 no dejaba de cambiar: se ha dejado como está.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registro de archivos recientes</numerusform>
            <numerusform>%Ln registros de archivos recientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>y su %Ln miniatura y %1</numerusform>
            <numerusform>y sus %Ln miniaturas y %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>y su %Ln miniatura y %1</numerusform>
            <numerusform>y sus %Ln miniaturas y %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>y su %Ln miniatura y %1</numerusform>
            <numerusform>y sus %Ln miniaturas y %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>y su %Ln miniatura</numerusform>
            <numerusform>y sus %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>y su %Ln miniatura</numerusform>
            <numerusform>y sus %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>y su %Ln miniatura</numerusform>
            <numerusform>y sus %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>y su %Ln registro de archivos recientes</numerusform>
            <numerusform>y sus %Ln registros de archivos recientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>y su %Ln registro de archivos recientes</numerusform>
            <numerusform>y sus %Ln registros de archivos recientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>y su %Ln registro de archivos recientes</numerusform>
            <numerusform>y sus %Ln registros de archivos recientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>También se eliminaron: %Ln miniatura y %1.</numerusform>
            <numerusform>También se eliminaron: %Ln miniaturas y %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registro de archivos recientes</numerusform>
            <numerusform>%Ln registros de archivos recientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>También se eliminó: %Ln miniatura.</numerusform>
            <numerusform>También se eliminaron: %Ln miniaturas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>También se eliminó: %Ln registro de archivos recientes.</numerusform>
            <numerusform>También se eliminaron: %Ln registros de archivos recientes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Está montado como de solo lectura.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Está en la memoria (%1): lo que se eliminó allí desaparece al desmontarlo.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Es una superposición (%1): su espacio libre es el de los sistemas de archivos que tiene debajo.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>No está en un disco de este equipo (%1): el servidor o el programa que hay detrás decide qué se conserva.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Es la vista que el núcleo da de sí mismo (%1): no contiene archivos en ningún disco.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>No tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Su sistema de archivos no figura en la tabla de montajes que ve purgex, así que no se puede saber qué es.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 no es una carpeta que se pueda leer.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>«%1» añadido a %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>«%1» añadido a %2 (reinicie %2 para verlo)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>«%1» añadido a %2 (ejecute «nautilus -q» para cargarlo)</translation>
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
        <source>%1 could not be changed in %2</source>
        <translation>No se pudo cambiar %1 en %2</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Los menús de los gestores de archivos se dejaron como estaban: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 no es una carpeta solo suya</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>otra ejecución los está cambiando todavía</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 no está bien formado (%2): se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 no se puede editar con seguridad (%2): se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 es de solo lectura: se dejó como estaba.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Vaciar la papelera de forma segura</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Borrar el espacio libre de forma segura</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Sobrescribir todo lo que hay en la papelera y eliminarlo, para que no se pueda recuperar</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>triturar;borrar;seguro;eliminar;papelera;sobrescribir;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Sobrescribir el espacio libre de un sistema de archivos, para que los archivos eliminados no se puedan recuperar</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>triturar;borrar;seguro;sobrescribir;espacio libre;disco;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Triturar papelera</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME no está definida: los menús de los gestores de archivos no se han modificado.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>«%1» añadido al menú de aplicaciones</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>«%1» ya está en el menú de aplicaciones</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>«%1» quitado del menú de aplicaciones</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>No se pudo cambiar «%1» en el menú de aplicaciones</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Sobrescribir el espacio libre al que solo llega el administrador</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Se requiere autenticación para sobrescribir como administrador el espacio libre del sistema de archivos que contiene la carpeta que indica este comando: $(command_line)</translation>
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
        <translation>Mostrar los detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles...</translation>
    </message>
</context>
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
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de archivos de copia en escritura o estructurado en registro (%1), sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En una memoria flash la unidad conserva copias antiguas de lo sobrescrito: sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>En un sistema de archivos superpuesto (%1), la sobrescritura solo alcanza la capa superior: las capas inferiores conservan sus copias.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de archivos de red o FUSE (%1) el servidor decide qué se conserva: sobrescribir no puede garantizar que el contenido antiguo haya desaparecido.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 es la raíz de un sistema de archivos montado (%2): se elimina su contenido, el punto de montaje se queda.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origen desconocido</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n archivo no se puede sobrescribir: pertenece a otro usuario.</numerusform>
            <numerusform>%n archivos no se pueden sobrescribir: pertenecen a otro usuario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n archivo no se puede eliminar: es inmutable o solo admite añadidos.</numerusform>
            <numerusform>%n archivos no se pueden eliminar: son inmutables o solo admiten añadidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elemento no se puede eliminar: no puede modificar la carpeta que lo contiene. La eliminación se detiene ahí, antes de sobrescribir nada de él.</numerusform>
            <numerusform>%n elementos no se pueden eliminar: no puede modificar las carpetas que los contienen. La eliminación se detiene ahí, antes de sobrescribir nada de ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n carpeta no se puede vaciar: no tiene permiso para cambiarla.</numerusform>
            <numerusform>%n carpetas no se pueden vaciar: no tiene permiso para cambiarlas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n elemento interior está en otro sistema de archivos: la eliminación se detiene ahí.</numerusform>
            <numerusform>%n elementos interiores están en otro sistema de archivos: la eliminación se detiene en el primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Esta es su carpeta personal.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 es su carpeta personal.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Esta es su carpeta «%1».</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 es su carpeta «%2».</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Esta carpeta contiene su carpeta personal.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 contiene su carpeta personal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln archivo, %1</numerusform>
            <numerusform>%Ln archivos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>¿Seguro que desea eliminar este %Ln elemento?</numerusform>
            <numerusform>¿Seguro que desea eliminar estos %Ln elementos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Contando...</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Al menos %Ln archivo, %1</numerusform>
            <numerusform>Al menos %Ln archivos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Contando... %Ln archivo, %1</numerusform>
            <numerusform>Contando... %Ln archivos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln carpeta</numerusform>
            <numerusform>%Ln carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln archivo en %1, %2</numerusform>
            <numerusform>%Ln archivos en %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Al menos %Ln archivo en %1, %2</numerusform>
            <numerusform>Al menos %Ln archivos en %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Contando... %Ln archivo en %1, %2</numerusform>
            <numerusform>Contando... %Ln archivos en %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>¿Seguro que desea eliminar la propia carpeta %1, con todo lo que contiene?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Solo se pueden borrar de forma segura los archivos de este equipo.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>No se eliminó nada: %n de los elementos seleccionados no existe.</numerusform>
            <numerusform>No se eliminó nada: %n de los elementos seleccionados no existen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>No se ha eliminado nada: %1 no existe.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No hay pantalla en la que pedir confirmación: no se eliminó nada.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>La carpeta raíz «/» nunca se elimina.</translation>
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
        <translation>%1 en la papelera</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 en la papelera, sin registro de su procedencia</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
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
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 se queda: hay un sistema de archivos montado en él.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Deteniéndose tras el archivo actual...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln archivo eliminado, %1 sobrescritos.</numerusform>
            <numerusform>%Ln archivos eliminados, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln archivo eliminado antes del fallo, %1 sobrescritos.</numerusform>
            <numerusform>%Ln archivos eliminados antes del fallo, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Progreso del borrado</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Cuánto de la selección se ha sobrescrito y eliminado</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Cuántos archivos se han eliminado y el nombre del actual</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Cuánto tardará aproximadamente el borrado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Se detiene tras el archivo actual: lo que no se haya eliminado hasta entonces se queda</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>queda aproximadamente %n segundo</numerusform>
            <numerusform>quedan aproximadamente %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>queda aproximadamente %n minuto</numerusform>
            <numerusform>quedan aproximadamente %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>queda aproximadamente %n hora</numerusform>
            <numerusform>quedan aproximadamente %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 de %Ln archivo - %2</numerusform>
            <numerusform>%L1 de %Ln archivos - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Eliminado %Ln registro de un elemento que ya no está en la papelera.</numerusform>
            <numerusform>Eliminados %Ln registros de elementos que ya no están en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>No se ha eliminado todo: %Ln elemento cambió o desapareció después de la pregunta y se ha dejado como está.</numerusform>
            <numerusform>No se ha eliminado todo: %Ln elementos cambiaron o desaparecieron después de la pregunta y se han dejado como están.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>No se ha eliminado todo: una parte se ha dejado tal como está.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln de los elementos elegidos sigue ahí, entero o en parte.</numerusform>
            <numerusform>%Ln de los elementos elegidos siguen ahí, enteros o en parte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Detenido: %Ln archivo eliminado, %1 sobrescritos.</numerusform>
            <numerusform>Detenido: %Ln archivos eliminados, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>No se eliminó nada: no se pudo iniciar la eliminación.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Puede que se hayan alcanzado los límites del sistema de procesos o de memoria.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 muestra o nombra un archivo eliminado y tiene otros nombres: su contenido se conserva bajo esos nombres.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, pasada %2 de %3</translation>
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
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 es un archivo disperso: sobrescribirlo necesita %2, y hay %3 libres.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; no se puede iniciar shred</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 está en un almacenamiento de copia en escritura: sobrescribirlo necesita %2, y hay %3 libres.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>La caché de tamaños %1 está dañada y ocupa más de %2: se dejará como está.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>La caché de tamaños %1 está dañada: se eliminará y se sobrescribirán los %2 que ocupa.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 estaba dañado (no era un archivo normal o era demasiado grande para leerlo) y se ha eliminado.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 está dañado (demasiado grande para leerlo) y se dejó como está.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>¿Seguro que quiere eliminar de forma segura %Ln elemento de la papelera?</numerusform>
            <numerusform>¿Seguro que quiere eliminar de forma segura %Ln elementos de la papelera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>También se elimina %Ln registro de un elemento que ya no está en la papelera y que aún indica de dónde procedía.</numerusform>
            <numerusform>También se eliminan %Ln registros de elementos que ya no están en la papelera y que aún indican de dónde procedían.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>La papelera no contiene elementos, pero sí %Ln registro de un elemento que ya no está, que aún indica de dónde procedía. ¿Seguro que quiere eliminarlo de forma segura?</numerusform>
            <numerusform>La papelera no contiene elementos, pero sí %Ln registros de elementos que ya no están, que aún indican de dónde procedían. ¿Seguro que quiere eliminarlos de forma segura?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>¿Seguro que desea eliminar de forma segura todo lo que hay en la papelera?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>No se ha eliminado nada de la papelera.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No hay pantalla en la que pedir confirmación: no se eliminó nada.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 se ha dejado en la papelera tal como está: otro sistema de archivos (%2) está montado en él.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origen desconocido</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>La carpeta de papelera %1 se ha dejado tal como está: otros usuarios pueden renombrar lo que hay en la carpeta que la contiene, así que no se puede saber si es suya.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>La carpeta de papelera %1 se ha dejado tal como está: es un enlace a otro lugar.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>El sistema de archivos en %1 no ha respondido: una carpeta de papelera suya que haya allí se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>La carpeta de papelera %1 se ha dejado tal como está: hay otro sistema de archivos montado en ella.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Aquí no hay ningún sistema de archivos cuyo espacio libre pueda sobrescribir.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 libres (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>¿Qué espacio libre de qué sistema de archivos desea sobrescribir?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>¿Sobrescribir el espacio libre de %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 en %2 (%3): se sobrescribirán %4 libres.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Al menos %1 que %2 reserva para sí no se pueden sobrescribir, ni siquiera como root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 que ext4 reserva para sí no se pueden sobrescribir, ni siquiera como root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>El disco estará lleno un momento hacia el final: otros programas podrían no poder escribir entonces.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 están reservados para el sistema: solo root puede sobrescribirlos.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>En almacenamiento de copia en escritura (%1), lo que aún retienen las instantáneas no está libre y no se sobrescribe.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Una unidad flash guarda bloques de reserva a los que ningún programa llega.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Los nombres de archivos eliminados que las carpetas aún guardan, y lo que contiene el registro del sistema de archivos, no se sobrescriben.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>No se escribió nada: la carpeta indicada es una ruta vacía.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>No hay pantalla en la que preguntar: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>El espacio libre de %1 no se sobrescribe: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>No se sobrescribió nada más: sobrescribir como administrador necesita pkexec de polkit, que no está instalado.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>No se sobrescribió nada más: no se introdujo la contraseña del administrador.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>No se sobrescribió nada más: en esta sesión no se ejecuta ningún agente de autenticación que pida la contraseña del administrador.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>No se sobrescribió nada más: falló la autenticación como administrador, o polkit no lo permite.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>No se sobrescribió nada más: pkexec no inició el llenado como administrador (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>No se sobrescribió nada más: no se pudo iniciar pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>el llenado como administrador terminó sin decir cómo fue.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>El sistema de archivos bajo la carpeta ha cambiado.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>el sistema de archivos dejó de responder (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>una cuota de disco detuvo el llenado, y %1 del espacio libre quedaron sin sobrescribir.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>no le queda ningún inodo libre, así que no se puede crear ningún archivo para llenarlo.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>no se puede crear ningún archivo para llenarlo (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Borrar el espacio libre de forma segura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Devolviendo el espacio…</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Progreso de la sobrescritura</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Cuánto del espacio libre se ha sobrescrito</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Sobrescrito</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Deja de sobrescribir y devuelve el espacio al instante</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Esperando la contraseña del administrador...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 de %2 sobrescritos</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Se indicó al dispositivo qué bloques están libres (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>El dispositivo no admite una lista de bloques libres: no había nada más que indicarle.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>No se indicó al dispositivo qué bloques están libres: su sistema de archivos (%1) no admite esa lista.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>No se indicó al dispositivo qué bloques están libres: hace falta root («sudo fstrim %1»).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>No se escribió nada: no se pudo iniciar el llenado.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Puede que se hayan alcanzado los límites del sistema de procesos o de memoria.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>De ellos, %1 son espacio libre de metadatos: %2 guarda allí el contenido de los archivos pequeños, así que el de los eliminados puede seguir siendo legible.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>No se pudieron sobrescribir al menos %1 que el sistema de archivos reserva para sí.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>No se pudieron sobrescribir %1 que el sistema de archivos reserva para sí.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>No se pudo sobrescribir %Ln inodo libre: %1 guarda el contenido de los archivos diminutos en sus inodos, así que el de los eliminados puede seguir siendo legible.</numerusform>
            <numerusform>No se pudieron sobrescribir %Ln inodos libres: %1 guarda el contenido de los archivos diminutos en sus inodos, así que el de los eliminados puede seguir siendo legible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Primero se eliminó %n archivo que dejó un llenado anterior.</numerusform>
            <numerusform>Primero se eliminaron %n archivos que dejó un llenado anterior.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Detenido: se habían sobrescrito %1 de %2. El espacio vuelve a estar libre.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Sobrescribir como &amp;administrador</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 de espacio libre sobrescritos en %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>No se pudo sobrescribir el espacio libre de %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Se habían sobrescrito %1. El espacio vuelve a estar libre.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Se habían sobrescrito %1. Puede que el espacio no esté libre de nuevo: es posible que el llenado como administrador haya dejado archivos con nombres ocultos en %2, que la próxima limpieza de %2 como administrador eliminará.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Se habían sobrescrito %1. Puede que el espacio no esté libre de nuevo: la próxima limpieza de este sistema de archivos devolverá lo que esta dejó.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>al llenado como administrador no se le indicó ninguna carpeta que llenar.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>la carpeta ya no es la elegida.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>al llenado como administrador no se le indicó quién lo pidió.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>el llenado como administrador no pudo comprobar si tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>no se pudo iniciar el llenado.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>el llenado falló sin decir por qué.</translation>
    </message>
</context>
</TS>
