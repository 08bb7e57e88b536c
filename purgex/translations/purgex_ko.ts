<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>최근 파일 기록 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>및 이 파일의 미리 보기 그림 %Ln개와 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>및 이 폴더의 미리 보기 그림 %Ln개와 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>및 해당 항목들의 미리 보기 그림 %Ln개와 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>및 이 파일의 미리 보기 그림 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>및 이 폴더의 미리 보기 그림 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>및 해당 항목들의 미리 보기 그림 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>및 이 파일의 최근 파일 기록 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>및 이 폴더의 최근 파일 기록 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>및 해당 항목들의 최근 파일 기록 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>미리 보기 그림 또는 최근 파일 기록 %n개를 삭제할 수 없습니다: 이를 담고 있는 폴더를 변경할 권한이 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>함께 삭제됨: 미리 보기 그림 %Ln개와 %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>최근 파일 기록 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>함께 삭제됨: 미리 보기 그림 %Ln개.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>함께 삭제됨: 최근 파일 기록 %Ln개.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1은(는) 삭제한 파일을 보여 주거나 그 이름을 담고 있으며, 삭제할 수 없었습니다.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1은(는) 삭제한 파일을 보여 주거나 그 이름을 담고 있으며, 다른 이름도 있습니다: 그 내용은 다른 이름으로 남아 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>삭제한 파일의 기록 %Ln개가 최근 파일 목록에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>미리 보기 그림 폴더 %1은(는) 링크입니다: 링크를 따라가지 않으므로, 삭제한 항목의 미리 보기 그림이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>미리 보기 그림 폴더 %1은(는) 다른 파일 시스템에 있습니다: 안을 살펴보지 않으므로, 삭제한 항목의 미리 보기 그림이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>최근 문서 폴더 %1은(는) 링크입니다: 링크를 따라가지 않으므로, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>최근 문서 폴더 %1은(는) 다른 파일 시스템에 있습니다: 안을 살펴보지 않으므로, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>캐시 폴더 %1이(가) 응답하지 않았습니다: 삭제한 항목의 미리 보기 그림이 그곳에 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>데이터 폴더 %1이(가) 응답하지 않았습니다: 삭제한 항목의 기록이 그곳에 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1은(는) 링크입니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1은(는) 다른 사용자의 것입니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1이(가) %2보다 큽니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1은(는) 일반 파일이 아닙니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1을(를) 읽을 수 없습니다(%2): 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1이(가) 손상되었습니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1은(는) 읽기 전용입니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>최근 파일 목록 %1에 다른 이름도 있습니다: 그대로 두었으며, 삭제한 항목의 이름이 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>최근 파일 목록 %1에 쓸 수 없었습니다: %2. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>최근 파일 목록 %1의 이전 내용을 덮어쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>최근 파일 목록 %1이(가) 계속 바뀌었습니다: 그대로 두었습니다.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>읽기 전용으로 마운트되어 있습니다.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>메모리에 있습니다(%1): 그곳에서 삭제한 항목은 마운트를 해제하면 사라집니다.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>오버레이입니다(%1): 이곳의 빈 공간은 그 아래에 있는 파일 시스템의 빈 공간입니다.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>이 컴퓨터의 디스크에 있지 않습니다(%1): 무엇이 남을지는 그 뒤에 있는 서버나 프로그램이 결정합니다.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>커널이 자신을 보여 주는 파일 시스템입니다(%1): 디스크에 있는 파일은 담고 있지 않습니다.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>%1에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>파일 시스템이 purgex가 보는 마운트 테이블에 없으므로, 어떤 파일 시스템인지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1은(는) 읽을 수 있는 폴더가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1을(를) %2에 추가했습니다</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1을(를) %2에 추가했습니다(보려면 %2을(를) 다시 시작하십시오)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1을(를) %2에 추가했습니다(불러오려면 &quot;nautilus -q&quot;를 실행하십시오)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1이(가) 이미 %2에 있습니다</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1을(를) %2에서 제거했습니다</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%2에서 %1을(를) 변경할 수 없었습니다</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1을(를) 프로그램 메뉴에 추가했습니다</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1이(가) 이미 프로그램 메뉴에 있습니다</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1을(를) 프로그램 메뉴에서 제거했습니다</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>프로그램 메뉴에서 %1을(를) 변경할 수 없었습니다</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>파일 관리자의 메뉴를 그대로 두었습니다: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1은(는) 본인만 사용하는 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>다른 실행 중인 purgex가 아직 메뉴를 변경하고 있습니다</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1의 형식이 올바르지 않습니다(%2): 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1을(를) 안전하게 편집할 수 없습니다(%2): 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1은(는) 읽기 전용입니다: 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>휴지통 안전하게 비우기</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>빈 공간 안전하게 지우기</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>휴지통에 있는 모든 것을 덮어쓴 후 삭제하여 다시 읽을 수 없게 합니다</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>파쇄;지우기;완전 삭제;보안;삭제;제거;휴지통;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>파일 시스템의 빈 공간을 덮어써서 삭제한 파일을 다시 읽을 수 없게 합니다</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>파쇄;지우기;완전 삭제;보안;덮어쓰기;빈 공간;디스크;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>휴지통 파쇄</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>빈 공간 지우기</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME이 설정되지 않았습니다: 파일 관리자의 메뉴를 그대로 두었습니다.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>관리자만 접근할 수 있는 빈 공간 덮어쓰기</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>이 명령이 지정한 폴더가 있는 파일 시스템의 빈 공간을 관리자 권한으로 덮어쓰려면 인증해야 합니다: $(command_line)</translation>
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
        <translation>자세한 정보 표시...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>자세한 정보 숨기기...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>사용법: purgex [옵션]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   또는: purgex 파일</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       이 도움말을 표시하고 끝냅니다</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  파일 관리자의 메뉴를 설정합니다</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>자세한 정보는 `purgex --help&apos;를 실행해 보십시오</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>안전하게 삭제</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>%1 %2을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>기록 시 복사(copy-on-write) 또는 로그 구조 파일 시스템(%1)에서는 덮어써도 이전 내용이 사라진다고 보장할 수 없습니다.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>플래시 저장 장치에서는 드라이브가 덮어쓴 내용의 이전 사본을 보관합니다: 덮어써도 이전 내용이 사라진다고 보장할 수 없습니다.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>오버레이 파일 시스템(%1)에서는 덮어쓰기가 가장 위 계층에만 적용됩니다: 아래 계층은 각자의 사본을 그대로 보관합니다.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>네트워크 또는 FUSE 파일 시스템(%1)에서는 무엇이 남을지 서버가 결정합니다: 덮어써도 이전 내용이 사라진다고 보장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1은(는) 마운트된 파일 시스템(%2)의 최상위입니다: 그 안의 내용은 삭제되지만, 마운트 지점 자체는 남습니다.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>알 수 없는 위치</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>파일 %n개를 덮어쓸 수 없습니다: 다른 사용자의 파일입니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>파일 %n개를 삭제할 수 없습니다: 변경 불가(immutable) 또는 추가 전용(append-only) 파일입니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>항목 %n개를 삭제할 수 없습니다: 이를 담고 있는 폴더를 변경할 권한이 없습니다. 삭제는 그곳에서 멈추며, 해당 항목의 내용은 아무것도 덮어쓰지 않습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>폴더 %n개를 비울 수 없습니다: 변경할 권한이 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>안에 있는 항목 %n개가 다른 파일 시스템에 있습니다: 삭제는 그 첫 항목에서 멈춥니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>외 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>이 폴더는 홈 폴더입니다.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1은(는) 홈 폴더입니다.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>이 폴더는 %1 폴더입니다.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1은(는) %2 폴더입니다.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>이 폴더에는 홈 폴더가 들어 있습니다.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1에는 홈 폴더가 들어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>파일 %Ln개, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>파일 %Ln개 이상, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>세는 중... 파일 %Ln개, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>폴더 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1에 있는 파일 %Ln개, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1에 있는 파일 %Ln개 이상, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>세는 중... %1에 있는 파일 %Ln개, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>이 항목 %Ln개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>세는 중...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>폴더 %1 자체와 그 안의 모든 것을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>이 컴퓨터에 있는 파일만 안전하게 삭제할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>아무것도 삭제하지 않았습니다: 선택한 항목 중 %n개가 존재하지 않습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>아무것도 삭제하지 않았습니다: %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>확인을 요청할 디스플레이가 없습니다: 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>루트 폴더 &quot;/&quot;는 삭제하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1(원래 위치: %2)</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>휴지통의 %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>휴지통의 %1(원래 위치 기록 없음)</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>안전하게 삭제</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>실패하기 전에 파일 %Ln개를 삭제하고 %1을(를) 덮어썼습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>파일 %Ln개를 삭제하고 %1을(를) 덮어썼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1은(는) 남습니다: 그 위에 파일 시스템이 마운트되어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>파일 %n개에 아직 다른 이름이 있습니다. 그 내용은 덮어쓰지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>더 이상 휴지통에 없는 항목의 기록 %Ln개를 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1은(는) 삭제한 파일을 보여 주거나 그 이름을 담고 있으며, 다른 이름도 있습니다: 그 내용은 다른 이름으로 남아 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>모두 삭제하지는 못했습니다: 항목 %Ln개가 확인 후 바뀌었거나 사라져서 그대로 두었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>성공적으로 삭제했습니다</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>모두 삭제하지는 못했습니다: 일부를 그대로 두었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>선택한 항목 중 %Ln개가 전체 또는 일부 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>중지됨: 파일 %Ln개를 삭제하고 %1을(를) 덮어썼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>아무것도 삭제하지 않았습니다: 삭제를 시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>시스템의 프로세스 또는 메모리 한도에 도달했을 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>현재 파일 다음에 멈추는 중...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>삭제 진행 상황</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>선택한 항목 중 덮어쓰고 삭제한 양</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>삭제를 마친 파일 수와 처리 중인 파일의 이름</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>삭제에 걸릴 대략적인 남은 시간</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>현재 파일 다음에 멈춥니다: 그때까지 삭제되지 않은 항목은 남습니다</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>약 %n초 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>약 %n분 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>약 %n시간 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>파일 %Ln개 중 %L1개 - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>파일 %n개 삭제함 - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, %3회 중 %2회차</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>폴더 %1을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>파일 %1을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1은(는) 기록 시 복사(copy-on-write) 저장소에 있습니다: 덮어쓰려면 %2이(가) 필요하지만 빈 공간은 %3입니다.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1은(는) 스파스 파일입니다: 덮어쓰려면 %2이(가) 필요하지만 빈 공간은 %3입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; 권한이 부족합니다</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>크기 캐시 %1이(가) 손상되었고 %2 넘게 담고 있습니다: 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>크기 캐시 %1이(가) 손상되었습니다: 이를 삭제하고, 담고 있는 %2을(를) 덮어씁니다.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1이(가) 손상되어(일반 파일이 아니거나 너무 커서 읽을 수 없음) 삭제했습니다.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1이(가) 손상되어(너무 커서 읽을 수 없음) 그대로 두었습니다.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>휴지통에 있는 항목 %Ln개를 안전하게 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>더 이상 휴지통에 없지만 원래 위치가 아직 기록되어 있는 항목의 기록 %Ln개도 함께 삭제합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>휴지통에 항목은 없지만, 더 이상 없는 항목의 기록 중 원래 위치가 아직 기록되어 있는 것이 %Ln개 있습니다. 이를 안전하게 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>휴지통에 있는 모든 것을 안전하게 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>휴지통이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>휴지통에서 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>확인을 요청할 디스플레이가 없습니다: 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1은(는) 휴지통에 그대로 두었습니다: 그 위에 다른 파일 시스템(%2)이 마운트되어 있습니다.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>알 수 없는 위치</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>휴지통 폴더 %1을(를) 그대로 두었습니다: 다른 사용자가 그 상위 폴더의 내용 이름을 바꿀 수 있으므로, 본인의 것인지 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>휴지통 폴더 %1을(를) 그대로 두었습니다: 다른 곳을 가리키는 링크입니다.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1의 파일 시스템이 응답하지 않았습니다: 그곳에 본인의 휴지통 폴더가 있더라도 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>휴지통 폴더 %1을(를) 그대로 두었습니다: 그 위에 다른 파일 시스템이 마운트되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>바탕화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>비디오</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>이곳에는 빈 공간을 덮어쓸 수 있는 파일 시스템이 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: 빈 공간 %2(%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>어느 파일 시스템의 빈 공간을 덮어쓸까요?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>%1의 빈 공간을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2의 %1(%3): 빈 공간 %4을(를) 덮어씁니다.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%2이(가) 자체 용도로 확보한 최소 %1은(는) root도 덮어쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>ext4가 자체 용도로 확보한 %1은(는) root도 덮어쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>끝날 무렵 잠시 디스크가 가득 찹니다: 그동안 다른 프로그램이 쓰기에 실패할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1은(는) 시스템용으로 확보되어 있습니다: root만 덮어쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>기록 시 복사(copy-on-write) 저장소(%1)에서는 스냅샷이 아직 담고 있는 부분이 빈 공간이 아니므로 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>플래시 드라이브에는 어떤 프로그램도 접근할 수 없는 예비 블록이 있습니다.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>폴더에 아직 남아 있는 삭제한 파일의 이름과 파일 시스템 저널의 내용은 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>아무것도 쓰지 않았습니다: 지정한 폴더의 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>확인을 요청할 디스플레이가 없습니다: 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1의 빈 공간을 덮어쓰지 않았습니다: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>더 이상 덮어쓰지 않았습니다: 관리자 권한으로 덮어쓰려면 polkit의 pkexec가 필요하지만 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>더 이상 덮어쓰지 않았습니다: 관리자 암호를 입력하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>더 이상 덮어쓰지 않았습니다: 이 세션에 관리자 암호를 물어볼 인증 에이전트가 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>더 이상 덮어쓰지 않았습니다: 관리자 인증에 실패했거나 polkit이 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>더 이상 덮어쓰지 않았습니다: pkexec가 관리자 채우기 작업을 시작하지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>더 이상 덮어쓰지 않았습니다: pkexec를 시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>관리자 채우기 작업이 결과를 알리지 않고 끝났습니다.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>폴더 아래의 파일 시스템이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>파일 시스템이 응답을 멈췄습니다(%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>디스크 할당량 때문에 채우기 작업이 멈췄으며, 빈 공간 중 %1을(를) 덮어쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>남은 빈 inode가 없어서 빈 공간을 채울 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>빈 공간을 채울 파일을 만들 수 없습니다(%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>빈 공간 지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>공간을 반환하는 중...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>덮어쓰기 진행 상황</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>빈 공간 중 덮어쓴 양</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>덮어씀</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>덮어쓰기를 멈추고 공간을 즉시 반환합니다</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>관리자 암호를 기다리는 중...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%2 중 %1 덮어씀</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>장치에 어떤 블록이 비어 있는지 알렸습니다(%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>장치가 빈 블록 목록을 받지 않습니다: 더 알릴 것이 없었습니다.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>장치에 어떤 블록이 비어 있는지 알리지 않았습니다: 해당 파일 시스템(%1)은 그러한 목록을 받지 않습니다.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>장치에 어떤 블록이 비어 있는지 알리지 않았습니다: root 권한이 필요합니다(&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>아무것도 쓰지 않았습니다: 채우기 작업을 시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>시스템의 프로세스 또는 메모리 한도에 도달했을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>그중 %1은(는) 빈 메타데이터 공간입니다: %2은(는) 작은 파일의 내용을 그곳에 보관하므로, 삭제한 작은 파일의 내용이 읽을 수 있는 상태로 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>파일 시스템이 자체 용도로 확보한 최소 %1을(를) 덮어쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>파일 시스템이 자체 용도로 확보한 %1을(를) 덮어쓸 수 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>빈 inode %Ln개를 덮어쓸 수 없었습니다: %1은(는) 아주 작은 파일의 내용을 inode에 보관하므로, 삭제한 아주 작은 파일의 내용이 읽을 수 있는 상태로 남아 있을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>이전 채우기 작업이 남긴 파일 %n개를 먼저 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>중지됨: %2 중 %1을(를) 덮어썼습니다. 공간이 다시 확보되었습니다.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>관리자 권한으로 덮어쓰기(&amp;A)</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%2의 빈 공간 %1을(를) 덮어썼습니다.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1의 빈 공간을 덮어쓸 수 없었습니다: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1을(를) 덮어썼습니다. 공간이 다시 확보되었습니다.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1을(를) 덮어썼습니다. 공간이 아직 다시 확보되지 않았을 수 있습니다: 관리자 채우기 작업이 %2에 숨은 이름의 파일을 남겼을 수 있으며, 다음에 관리자 권한으로 %2의 빈 공간을 지우면 삭제됩니다.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1을(를) 덮어썼습니다. 공간이 아직 다시 확보되지 않았을 수 있습니다: 이 파일 시스템의 빈 공간을 다음에 지울 때 이번에 남은 것을 반환합니다.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>관리자 채우기 작업에 채울 폴더가 주어지지 않았습니다.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>폴더가 더 이상 선택한 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>관리자 채우기 작업에 누가 요청했는지 전달되지 않았습니다.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>관리자 채우기 작업이 %1에 쓸 권한이 있는지 확인할 수 없었습니다.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>채우기 작업을 시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>채우기 작업이 이유를 알리지 않고 실패했습니다.</translation>
    </message>
</context>
</TS>
