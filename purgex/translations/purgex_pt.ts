<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registo de ficheiros recentes</numerusform>
            <numerusform>%Ln registos de ficheiros recentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e a sua %Ln miniatura e %1</numerusform>
            <numerusform>e as suas %Ln miniaturas e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e a sua %Ln miniatura e %1</numerusform>
            <numerusform>e as suas %Ln miniaturas e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>e a respetiva %Ln miniatura e %1</numerusform>
            <numerusform>e as respetivas %Ln miniaturas e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e a sua %Ln miniatura</numerusform>
            <numerusform>e as suas %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e a sua %Ln miniatura</numerusform>
            <numerusform>e as suas %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>e a respetiva %Ln miniatura</numerusform>
            <numerusform>e as respetivas %Ln miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e o seu %Ln registo de ficheiros recentes</numerusform>
            <numerusform>e os seus %Ln registos de ficheiros recentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e o seu %Ln registo de ficheiros recentes</numerusform>
            <numerusform>e os seus %Ln registos de ficheiros recentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>e o respetivo %Ln registo de ficheiros recentes</numerusform>
            <numerusform>e os respetivos %Ln registos de ficheiros recentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatura ou registo de ficheiros recentes não pode ser eliminado: não tem permissão para alterar a pasta que o contém.</numerusform>
            <numerusform>%n miniaturas ou registos de ficheiros recentes não podem ser eliminados: não tem permissão para alterar as pastas que os contêm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Também eliminados: %Ln miniatura e %1.</numerusform>
            <numerusform>Também eliminados: %Ln miniaturas e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registo de ficheiros recentes</numerusform>
            <numerusform>%Ln registos de ficheiros recentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Também eliminada: %Ln miniatura.</numerusform>
            <numerusform>Também eliminadas: %Ln miniaturas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Também eliminado: %Ln registo de ficheiros recentes.</numerusform>
            <numerusform>Também eliminados: %Ln registos de ficheiros recentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 mostra ou indica o nome de um ficheiro eliminado e não foi possível eliminá-lo.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra ou indica o nome de um ficheiro eliminado e tem outros nomes: o seu conteúdo permanece sob esses nomes.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln registo de um ficheiro eliminado permanece na lista de ficheiros recentes.</numerusform>
            <numerusform>%Ln registos de ficheiros eliminados permanecem na lista de ficheiros recentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>A pasta de miniaturas %1 é uma ligação: não é seguida e pode ainda conter miniaturas do que foi eliminado.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>A pasta de miniaturas %1 está noutro sistema de ficheiros: não é examinada e pode ainda conter miniaturas do que foi eliminado.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>A pasta de documentos recentes %1 é uma ligação: não é seguida e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>A pasta de documentos recentes %1 está noutro sistema de ficheiros: não é examinada e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>A pasta de cache %1 não respondeu: podem ficar lá miniaturas do que foi eliminado.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>A pasta de dados %1 não respondeu: podem ficar lá registos do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 é uma ligação: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 pertence a outro utilizador: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 é maior do que %2: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 não é um ficheiro normal: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 não pode ser lida (%2): é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 está danificada: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 é só de leitura: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>A lista de ficheiros recentes %1 tem outros nomes: é deixada como está e pode ainda indicar o nome do que foi eliminado.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Não foi possível escrever a lista de ficheiros recentes %1: %2. Foi deixada como está.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Não foi possível sobrescrever o conteúdo antigo da lista de ficheiros recentes %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>A lista de ficheiros recentes %1 não parava de mudar: foi deixada como está.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Está montado só de leitura.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Está guardado na memória (%1): o que foi eliminado nele desaparece quando for desmontado.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>É uma sobreposição (%1): o seu espaço livre é o dos sistemas de ficheiros por baixo dele.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Não está num disco deste computador (%1): é o servidor ou o programa por trás dele que decide o que é mantido.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>É a visão que o kernel tem de si próprio (%1): não contém ficheiros em disco.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Não tem permissão para escrever em %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>O seu sistema de ficheiros não está na tabela de montagem que o purgex vê, pelo que não é possível dizer o que é.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 não é uma pasta que possa ser lida.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 adicionado a %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 adicionado a %2 (reinicie %2 para o ver)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 adicionado a %2 (execute &quot;nautilus -q&quot; para o carregar)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 já está em %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 removido de %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Não foi possível alterar %1 em %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 adicionado ao menu de aplicações</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 já está no menu de aplicações</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 removido do menu de aplicações</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Não foi possível alterar %1 no menu de aplicações</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Os menus dos gestores de ficheiros foram deixados como estão: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 não é uma pasta só sua</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>outra execução ainda os está a alterar</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 não está bem formado (%2): foi deixado como está.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 não pode ser editado com segurança (%2): foi deixado como está.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 é só de leitura: foi deixado como está.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Esvaziar o Lixo com segurança</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Limpar o espaço livre com segurança</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Sobrescrever e eliminar tudo o que está no Lixo, para que não possa voltar a ser lido</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>triturar;apagar;limpar;seguro;eliminar;remover;lixo;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Sobrescrever o espaço livre de um sistema de ficheiros, para que os ficheiros eliminados não possam voltar a ser lidos</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>triturar;apagar;limpar;seguro;sobrescrever;espaço livre;disco;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Triturar Lixo</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME não está definida: os menus dos gestores de ficheiros foram deixados como estão.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Sobrescrever o espaço livre a que só o administrador tem acesso</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>É necessária autenticação para sobrescrever como administrador o espaço livre do sistema de ficheiros que contém a pasta indicada por este comando: $(command_line)</translation>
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
        <translation>Mostrar detalhes...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalhes...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UTILIZAÇÃO: purgex [OPÇÕES]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   ou: purgex FICHEIRO</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configura o menu do gestor de ficheiros</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Experimente `purgex --help&apos; para mais informações</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Eliminar com segurança</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>a pasta</translation>
    </message>
    <message>
        <source>file</source>
        <translation>o ficheiro</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Tem a certeza de que pretende eliminar %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Num sistema de ficheiros com cópia na escrita ou estruturado em registo (%1), sobrescrever não garante que o conteúdo antigo tenha desaparecido.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Em armazenamento flash, a unidade guarda cópias antigas do que é sobrescrito: sobrescrever não garante que o conteúdo antigo tenha desaparecido.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Num sistema de ficheiros de sobreposição (%1), sobrescrever só chega à camada superior: as camadas inferiores mantêm as suas cópias.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Num sistema de ficheiros de rede ou FUSE (%1), é o servidor que decide o que é mantido: sobrescrever não garante que o conteúdo antigo tenha desaparecido.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 é a raiz de um sistema de ficheiros montado (%2): o que contém é eliminado, o próprio ponto de montagem permanece.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origem desconhecida</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n ficheiro não pode ser sobrescrito: pertence a outro utilizador.</numerusform>
            <numerusform>%n ficheiros não podem ser sobrescritos: pertencem a outro utilizador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n ficheiro não pode ser eliminado: é imutável ou só de acrescento.</numerusform>
            <numerusform>%n ficheiros não podem ser eliminados: são imutáveis ou só de acrescento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n item não pode ser eliminado: não tem permissão para alterar a pasta que o contém. A eliminação para aí, antes de qualquer parte dele ser sobrescrita.</numerusform>
            <numerusform>%n itens não podem ser eliminados: não tem permissão para alterar as pastas que os contêm. A eliminação para aí, antes de qualquer parte deles ser sobrescrita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n pasta não pode ser esvaziada: não tem permissão para a alterar.</numerusform>
            <numerusform>%n pastas não podem ser esvaziadas: não tem permissão para as alterar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n item lá dentro está noutro sistema de ficheiros: a eliminação para nele.</numerusform>
            <numerusform>%n itens lá dentro estão noutro sistema de ficheiros: a eliminação para no primeiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>e mais %Ln</numerusform>
            <numerusform>e mais %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Esta é a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 é a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Esta é a sua pasta %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 é a sua pasta %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Esta pasta contém a sua pasta pessoal.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 contém a sua pasta pessoal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln ficheiro, %1</numerusform>
            <numerusform>%Ln ficheiros, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Pelo menos %Ln ficheiro, %1</numerusform>
            <numerusform>Pelo menos %Ln ficheiros, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>A contar... %Ln ficheiro, %1</numerusform>
            <numerusform>A contar... %Ln ficheiros, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln pasta</numerusform>
            <numerusform>%Ln pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln ficheiro em %1, %2</numerusform>
            <numerusform>%Ln ficheiros em %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Pelo menos %Ln ficheiro em %1, %2</numerusform>
            <numerusform>Pelo menos %Ln ficheiros em %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>A contar... %Ln ficheiro em %1, %2</numerusform>
            <numerusform>A contar... %Ln ficheiros em %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende eliminar este %Ln item?</numerusform>
            <numerusform>Tem a certeza de que pretende eliminar estes %Ln itens?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>A contar...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Tem a certeza de que pretende eliminar a própria pasta %1, com tudo o que contém?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Só os ficheiros deste computador podem ser eliminados com segurança.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nada foi eliminado: %n dos itens selecionados não existe.</numerusform>
            <numerusform>Nada foi eliminado: %n dos itens selecionados não existem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nada foi eliminado: %1 não existe.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Não há ecrã onde pedir confirmação: nada foi eliminado.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>A pasta raiz &quot;/&quot; nunca é eliminada.</translation>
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
        <translation>%1 no Lixo</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 no Lixo, sem registo de onde veio</translation>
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
        <translation>Eliminação segura</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln ficheiro eliminado antes da falha, %1 sobrescritos.</numerusform>
            <numerusform>%Ln ficheiros eliminados antes da falha, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln ficheiro eliminado, %1 sobrescritos.</numerusform>
            <numerusform>%Ln ficheiros eliminados, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 permanece: está montado nele um sistema de ficheiros.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n ficheiro ainda tem outros nomes; o seu conteúdo não foi sobrescrito.</numerusform>
            <numerusform>%n ficheiros ainda têm outros nomes; o seu conteúdo não foi sobrescrito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Eliminado %Ln registo de um item que já não está no Lixo.</numerusform>
            <numerusform>Eliminados %Ln registos de itens que já não estão no Lixo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra ou indica o nome de um ficheiro eliminado e tem outros nomes: o seu conteúdo permanece sob esses nomes.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nem tudo foi eliminado: %Ln item mudou ou desapareceu após a pergunta e foi deixado como está.</numerusform>
            <numerusform>Nem tudo foi eliminado: %Ln itens mudaram ou desapareceram após a pergunta e foram deixados como estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Eliminado com sucesso</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nem tudo foi eliminado: uma parte foi deixada como está.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln dos itens escolhidos ainda lá está, total ou parcialmente.</numerusform>
            <numerusform>%Ln dos itens escolhidos ainda lá estão, total ou parcialmente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Parado: %Ln ficheiro eliminado, %1 sobrescritos.</numerusform>
            <numerusform>Parado: %Ln ficheiros eliminados, %1 sobrescritos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nada foi eliminado.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nada foi eliminado: não foi possível iniciar a eliminação.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Podem ter sido atingidos os limites do sistema para processos ou memória.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>A parar após o ficheiro atual...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Progresso da eliminação</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Quanto da seleção já foi sobrescrito e eliminado</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Quantos ficheiros já foram eliminados e o nome do ficheiro em curso</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Quanto tempo, aproximadamente, a eliminação ainda demora</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Para após o ficheiro atual: o que ainda não tiver sido eliminado permanece</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>cerca de %n segundo restante</numerusform>
            <numerusform>cerca de %n segundos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>cerca de %n minuto restante</numerusform>
            <numerusform>cerca de %n minutos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>cerca de %n hora restante</numerusform>
            <numerusform>cerca de %n horas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 de %Ln ficheiro - %2</numerusform>
            <numerusform>%L1 de %Ln ficheiros - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n ficheiro eliminado - %1</numerusform>
            <numerusform>%n ficheiros eliminados - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, passagem %2 de %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Não é possível iniciar o shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Não é possível eliminar a pasta %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Não é possível eliminar o ficheiro %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 está em armazenamento com cópia na escrita: sobrescrevê-lo requer %2, e há %3 livres.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 é um ficheiro esparso: sobrescrevê-lo requer %2, e há %3 livres.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permissões insuficientes</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>A cache de tamanhos %1 está danificada e contém mais de %2: será deixada como está.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>A cache de tamanhos %1 está danificada: será eliminada, e os %2 que contém serão sobrescritos.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 estava danificado (não é um ficheiro normal ou é demasiado grande para ler) e foi eliminado.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 está danificado (demasiado grande para ler) e foi deixado como está.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Tem a certeza de que pretende eliminar com segurança o %Ln item do Lixo?</numerusform>
            <numerusform>Tem a certeza de que pretende eliminar com segurança os %Ln itens do Lixo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Também será eliminado %Ln registo de um item que já não está no Lixo, que ainda indica de onde veio.</numerusform>
            <numerusform>Também serão eliminados %Ln registos de itens que já não estão no Lixo, que ainda indicam de onde vieram.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>O Lixo não contém itens, mas contém %Ln registo de um item que já lá não está, que ainda indica de onde veio. Tem a certeza de que pretende eliminá-lo com segurança?</numerusform>
            <numerusform>O Lixo não contém itens, mas contém %Ln registos de itens que já lá não estão, que ainda indicam de onde vieram. Tem a certeza de que pretende eliminá-los com segurança?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Tem a certeza de que pretende eliminar com segurança tudo o que está no Lixo?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>O Lixo está vazio.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Nada foi eliminado do Lixo.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Não há ecrã onde pedir confirmação: nada foi eliminado.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 foi deixado no Lixo como está: está montado nele outro sistema de ficheiros (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origem desconhecida</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>A pasta de lixo %1 foi deixada como está: outros utilizadores podem mudar o nome do que está na pasta acima dela, pelo que não é possível garantir que é sua.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>A pasta de lixo %1 foi deixada como está: é uma ligação para outro local.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>O sistema de ficheiros em %1 não respondeu: uma pasta de lixo sua que lá exista foi deixada como está.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>A pasta de lixo %1 foi deixada como está: está montado nela outro sistema de ficheiros.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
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
        <translation>Aqui não há nenhum sistema de ficheiros cujo espaço livre possa sobrescrever.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 livres (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>O espaço livre de que sistema de ficheiros deve ser sobrescrito?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Sobrescrever o espaço livre de %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 em %2 (%3): serão sobrescritos %4 livres.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Pelo menos %1 que %2 reserva para si não podem ser sobrescritos, nem sequer pelo root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 que o ext4 reserva para si não podem ser sobrescritos, nem sequer pelo root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>O disco ficará cheio durante um momento perto do fim: nessa altura, outros programas podem não conseguir escrever.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 estão reservados para o sistema: só o root os pode sobrescrever.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Em armazenamento com cópia na escrita (%1), o que os instantâneos ainda contêm não está livre e não é sobrescrito.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Uma unidade flash guarda blocos de reserva a que nenhum programa tem acesso.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Os nomes de ficheiros eliminados que as pastas ainda guardam, e o que o diário do sistema de ficheiros contém, não são sobrescritos.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nada foi escrito: a pasta indicada é um caminho vazio.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Não há ecrã onde pedir confirmação: nada foi escrito.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>O espaço livre de %1 não é sobrescrito: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nada mais foi sobrescrito: sobrescrever como administrador requer o pkexec do polkit, que não está instalado.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nada mais foi sobrescrito: a palavra-passe do administrador não foi introduzida.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nada mais foi sobrescrito: nesta sessão não está em execução nenhum agente de autenticação que peça a palavra-passe do administrador.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nada mais foi sobrescrito: a autenticação do administrador falhou, ou o polkit não a permite.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nada mais foi sobrescrito: o pkexec não iniciou o preenchimento como administrador (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nada mais foi sobrescrito: não foi possível iniciar o pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>o preenchimento como administrador terminou sem indicar como correu.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>O sistema de ficheiros mudou por baixo da pasta.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>o sistema de ficheiros deixou de responder (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>uma quota de disco parou o preenchimento, com %1 do espaço livre por sobrescrever.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>não tem nenhum inode livre, pelo que não é possível criar nenhum ficheiro para o preencher.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>não é possível criar nenhum ficheiro para o preencher (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Limpar espaço livre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>A devolver o espaço...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Progresso da sobrescrita</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Quanto do espaço livre já foi sobrescrito</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Sobrescrito</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Para de sobrescrever e devolve o espaço imediatamente</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>A aguardar a palavra-passe do administrador...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 de %2 sobrescritos</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>O dispositivo foi informado dos blocos que estão livres (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>O dispositivo não aceita uma lista de blocos livres: não havia mais nada a comunicar-lhe.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>O dispositivo não foi informado dos blocos que estão livres: o seu sistema de ficheiros (%1) não aceita esse tipo de lista.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>O dispositivo não foi informado dos blocos que estão livres: isso requer root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nada foi escrito: não foi possível iniciar o preenchimento.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Podem ter sido atingidos os limites do sistema para processos ou memória.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 disso é espaço livre de metadados: %2 guarda lá o conteúdo de ficheiros pequenos, pelo que o dos ficheiros eliminados pode continuar legível.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Não foi possível sobrescrever pelo menos %1 que o sistema de ficheiros reserva para si.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Não foi possível sobrescrever %1 que o sistema de ficheiros reserva para si.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>Não foi possível sobrescrever %Ln inode livre: %1 guarda o conteúdo de ficheiros muito pequenos nos seus inodes, pelo que o dos ficheiros eliminados pode continuar legível.</numerusform>
            <numerusform>Não foi possível sobrescrever %Ln inodes livres: %1 guarda o conteúdo de ficheiros muito pequenos nos seus inodes, pelo que o dos ficheiros eliminados pode continuar legível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n ficheiro deixado por um preenchimento anterior foi eliminado primeiro.</numerusform>
            <numerusform>%n ficheiros deixados por um preenchimento anterior foram eliminados primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Parado: tinham sido sobrescritos %1 de %2. O espaço está novamente livre.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Sobrescrever como &amp;administrador</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 de espaço livre sobrescritos em %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Não foi possível sobrescrever o espaço livre de %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Tinham sido sobrescritos %1. O espaço está novamente livre.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Tinham sido sobrescritos %1. O espaço pode não estar novamente livre: o preenchimento como administrador pode ter deixado ficheiros com nomes ocultos em %2, que a próxima limpeza de %2 como administrador elimina.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Tinham sido sobrescritos %1. O espaço pode não estar novamente livre: a próxima limpeza deste sistema de ficheiros devolve o que esta deixou.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>o preenchimento como administrador não recebeu nenhuma pasta para preencher.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>a pasta já não é a que foi escolhida.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>o preenchimento como administrador não foi informado de quem o pediu.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>o preenchimento como administrador não pôde verificar se tem permissão para escrever em %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>não foi possível iniciar o preenchimento.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>o preenchimento falhou sem indicar porquê.</translation>
    </message>
</context>
</TS>
