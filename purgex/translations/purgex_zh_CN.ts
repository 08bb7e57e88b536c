<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln 条最近文件记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>及该文件的 %Ln 个缩略图和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>及该文件夹的 %Ln 个缩略图和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>及它们的 %Ln 个缩略图和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>及该文件的 %Ln 个缩略图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>及该文件夹的 %Ln 个缩略图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>及它们的 %Ln 个缩略图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>及该文件的 %Ln 条最近文件记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>及该文件夹的 %Ln 条最近文件记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>及它们的 %Ln 条最近文件记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n 个缩略图或最近文件记录无法删除：您无权更改包含它们的文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>同时删除了：%Ln 个缩略图和%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln 条最近文件记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>同时删除了：%Ln 个缩略图。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>同时删除了：%Ln 条最近文件记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 显示或记有一个已删除的文件，且无法删除。</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 显示或记有一个已删除的文件，且还有其他名称：其内容仍保留在这些名称下。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln 条已删除文件的记录仍留在最近文件列表中。</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>缩略图文件夹 %1 是一个链接：未跟随该链接，其中可能仍存有已删除内容的缩略图。</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>缩略图文件夹 %1 位于另一个文件系统上：未查看其中内容，其中可能仍存有已删除内容的缩略图。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>最近文档文件夹 %1 是一个链接：未跟随该链接，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>最近文档文件夹 %1 位于另一个文件系统上：未查看其中内容，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>缓存文件夹 %1 没有响应：已删除内容的缩略图可能仍留在那里。</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>数据文件夹 %1 没有响应：已删除内容的记录可能仍留在那里。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 是一个链接：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 属于其他用户：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 大于 %2：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 不是普通文件：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>无法读取最近文件列表 %1（%2）：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 已损坏：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 是只读的：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>最近文件列表 %1 还有其他名称：已保持原样，其中可能仍记有已删除的内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>无法写入最近文件列表 %1：%2。已保持原样。</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>无法覆盖最近文件列表 %1 的旧内容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>最近文件列表 %1 一直在变化：已保持原样。</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>它以只读方式挂载。</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>它位于内存中（%1）：在此删除的内容会在卸载时消失。</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>它是一个叠加层（%1）：其剩余空间就是其下层文件系统的剩余空间。</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>它不在这台计算机的磁盘上（%1）：保留哪些内容由其背后的服务器或程序决定。</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>它是内核对自身的视图（%1）：其中没有磁盘上的文件。</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>您无权在 %1 中写入。</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>它的文件系统不在 purgex 所见的挂载表中，因此无法判断其类型。</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 不是可读取的文件夹。</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>已将 %1 添加到 %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>已将 %1 添加到 %2（重启 %2 后可见）</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>已将 %1 添加到 %2（运行 &quot;nautilus -q&quot; 以加载）</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 已在 %2 中</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>已从 %2 中移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>无法在 %2 中更改 %1</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>已将 %1 添加到应用程序菜单</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 已在应用程序菜单中</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>已从应用程序菜单中移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>无法在应用程序菜单中更改 %1</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>文件管理器的菜单保持原样：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 不是仅属于您的文件夹</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>另一个运行实例仍在更改它们</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 格式不正确（%2）：已保持原样。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>无法安全地编辑 %1（%2）：已保持原样。</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 是只读的：已保持原样。</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>安全清空回收站</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>安全擦除剩余空间</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>覆盖回收站中的所有内容并将其删除，使其无法被读回</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>粉碎;擦除;安全;删除;清除;回收站;垃圾;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>覆盖文件系统的剩余空间，使已删除的文件无法被读回</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>粉碎;擦除;安全;覆盖;剩余空间;可用空间;磁盘;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>粉碎回收站</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>擦除剩余空间</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>未设置 HOME：文件管理器的菜单保持原样。</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>覆盖只有管理员才能访问的剩余空间</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>以管理员身份覆盖此命令所指文件夹所在文件系统的剩余空间需要认证：$(command_line)</translation>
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
        <translation>显示详情...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>隐藏详情...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>用法：purgex [选项]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   或：purgex 文件</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       显示此帮助并退出</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  配置文件管理器的菜单</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>请尝试执行 `purgex --help&apos; 获取更多信息</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>安全删除</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>您确定要删除%1 %2 吗？</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>在写时复制或日志结构文件系统（%1）上，覆盖无法保证旧内容已消失。</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>在闪存存储上，驱动器会保留被覆盖内容的旧副本：覆盖无法保证旧内容已消失。</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>在叠加文件系统（%1）上，覆盖只能作用于最上层：下层仍保留各自的副本。</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>在网络或 FUSE 文件系统（%1）上，保留哪些内容由服务器决定：覆盖无法保证旧内容已消失。</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 是已挂载文件系统（%2）的顶层：其中的内容会被删除，挂载点本身保留。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>未知来源</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n 个文件无法覆盖：它们属于其他用户。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n 个文件无法删除：它们是不可变的或仅可追加的。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n 个项目无法删除：您无权更改包含它们的文件夹。删除将在此停止，它们的任何内容都不会被覆盖。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n 个文件夹无法清空：您无权更改它们。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>其中 %n 个项目位于另一个文件系统上：删除将在遇到第一个时停止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>以及另外 %Ln 个</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>这是您的主文件夹。</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 是您的主文件夹。</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>这是您的%1文件夹。</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 是您的%2文件夹。</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>此文件夹包含您的主文件夹。</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 包含您的主文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln 个文件，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>至少 %Ln 个文件，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>正在统计... %Ln 个文件，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln 个文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1中的 %Ln 个文件，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1中的至少 %Ln 个文件，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>正在统计... %1中的 %Ln 个文件，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>您确定要删除这 %Ln 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>正在统计...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>您确定要删除文件夹 %1 本身及其中的所有内容吗？</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>只有这台计算机上的文件才能安全删除。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>未删除任何内容：所选项目中有 %n 个不存在。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>未删除任何内容：%1 不存在。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>没有可用于请求确认的显示器：未删除任何内容。</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>根文件夹 &quot;/&quot; 永远不会被删除。</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1（原位置：%2）</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>回收站中的 %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>回收站中的 %1，没有其原位置的记录</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>安全删除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>失败前已删除 %Ln 个文件，已覆盖 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>已删除 %Ln 个文件，已覆盖 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 保留：其上挂载了一个文件系统。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n 个文件仍有其他名称；其内容未被覆盖。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>已删除 %Ln 条不再位于回收站中的项目的记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 显示或记有一个已删除的文件，且还有其他名称：其内容仍保留在这些名称下。</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>并未全部删除：%Ln 个项目在询问之后发生了变化或已不存在，已保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>并未全部删除：部分内容已保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>所选项目中有 %Ln 个仍全部或部分存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>已停止：已删除 %Ln 个文件，已覆盖 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未删除任何内容。</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>未删除任何内容：无法开始删除。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>可能已达到系统对进程或内存的限制。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>将在当前文件完成后停止...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>删除进度</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>所选内容中已覆盖并删除的部分</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>已删除的文件数量，以及正在处理的文件名称</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>删除大约还需多长时间</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>在当前文件完成后停止：届时尚未删除的内容将保留</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>大约还剩 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>大约还剩 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>大约还剩 %n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1/%Ln 个文件 - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>已删除 %n 个文件 - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1，第 %2 遍，共 %3 遍</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; 无法启动 shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>无法删除文件夹 %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>无法删除文件 %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 位于写时复制存储上：覆盖它需要 %2，而剩余空间为 %3。</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 是稀疏文件：覆盖它需要 %2，而剩余空间为 %3。</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; 权限不足</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>大小缓存 %1 已损坏且包含超过 %2 的内容：将保持原样。</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>大小缓存 %1 已损坏：将删除它，并覆盖其包含的 %2。</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 已损坏（不是普通文件，或太大而无法读取），已被删除。</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 已损坏（太大而无法读取），已保持原样。</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>您确定要安全删除回收站中的 %Ln 个项目吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>不再位于回收站中、但仍记有其原位置的 %Ln 条项目记录也将一并删除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>回收站中没有项目，但有 %Ln 条已不在其中的项目的记录，仍记有其原位置。您确定要安全删除这些记录吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>您确定要安全删除回收站中的所有内容吗？</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>回收站是空的。</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>未从回收站中删除任何内容。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>没有可用于请求确认的显示器：未删除任何内容。</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 已在回收站中保持原样：其上挂载了另一个文件系统（%2）。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>未知来源</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>回收站文件夹 %1 已保持原样：其他用户可以重命名其上级文件夹中的内容，因此无法确定它属于您。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>回收站文件夹 %1 已保持原样：它是指向其他位置的链接。</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1 上的文件系统没有响应：您在那里的回收站文件夹（如果有）已保持原样。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>回收站文件夹 %1 已保持原样：其上挂载了另一个文件系统。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公共</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>这里没有您可以覆盖其剩余空间的文件系统。</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1：剩余 %2（%3，%4）</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>要覆盖哪个文件系统的剩余空间？</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>覆盖 %1 的剩余空间吗？</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2 上的 %1（%3）：将覆盖剩余的 %4。</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%2 为自身保留的至少 %1 无法覆盖，即使是 root 也不行。</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>ext4 为自身保留的 %1 无法覆盖，即使是 root 也不行。</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>接近结束时磁盘会短暂写满：此时其他程序可能无法写入。</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 为系统保留：只有 root 才能覆盖。</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>在写时复制存储（%1）上，快照仍保留的内容不是剩余空间，不会被覆盖。</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>闪存驱动器会保留任何程序都无法访问的备用块。</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>文件夹中仍保留的已删除文件的名称，以及文件系统日志中的内容，不会被覆盖。</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>未写入任何内容：给定的文件夹是空路径。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>没有可用于请求确认的显示器：未写入任何内容。</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 的剩余空间未被覆盖：%2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>未再覆盖更多内容：以管理员身份覆盖需要 polkit 的 pkexec，但它未安装。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>未再覆盖更多内容：未提供管理员密码。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>未再覆盖更多内容：此会话中没有运行可请求管理员密码的认证代理。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>未再覆盖更多内容：管理员认证失败，或 polkit 不允许此操作。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>未再覆盖更多内容：pkexec 未启动管理员的填充进程（%1）。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>未再覆盖更多内容：无法启动 pkexec。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>管理员的填充进程已结束，但未告知结果。</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>文件夹下的文件系统已改变。</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>文件系统停止响应（%1）。</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>磁盘配额使填充停止，剩余空间中有 %1 未被覆盖。</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>它已没有可用的 inode，因此无法创建用于填充的文件。</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>无法创建用于填充的文件（%1）。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>擦除剩余空间</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>正在释放空间...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>覆盖进度</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>剩余空间中已被覆盖的部分</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>已覆盖</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>停止覆盖并立即释放空间</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>正在等待管理员密码...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>已覆盖 %1/%2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>已告知设备哪些块是空闲的（%1）。</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>该设备不接受空闲块列表：没有更多内容需要告知。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>未告知设备哪些块是空闲的：其文件系统（%1）不接受此类列表。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>未告知设备哪些块是空闲的：这需要 root 权限（&quot;sudo fstrim %1&quot;）。</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>未写入任何内容：无法启动填充。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>可能已达到系统对进程或内存的限制。</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>其中 %1 是空闲的元数据空间：%2 将小文件的内容存放在那里，因此已删除的小文件的内容可能仍可读取。</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>文件系统为自身保留的至少 %1 无法覆盖。</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>文件系统为自身保留的 %1 无法覆盖。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln 个空闲 inode 无法覆盖：%1 将极小文件的内容存放在其 inode 中，因此已删除的极小文件的内容可能仍可读取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>已先删除之前的填充留下的 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>已停止：%2 中已覆盖 %1。空间已重新释放。</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>以管理员身份覆盖(&amp;A)</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>已覆盖 %2 上 %1 的剩余空间。</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>无法覆盖 %1 的剩余空间：%2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>已覆盖 %1。空间已重新释放。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>已覆盖 %1。空间可能尚未重新释放：管理员的填充进程可能在 %2 中留下了隐藏名称的文件，下次以管理员身份擦除 %2 时会将其删除。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>已覆盖 %1。空间可能尚未重新释放：下次擦除此文件系统时会释放本次留下的内容。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>管理员的填充进程未获得要填充的文件夹。</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>该文件夹已不是所选的那个。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>管理员的填充进程未被告知是谁请求的。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>管理员的填充进程无法检查您是否有权在 %1 中写入。</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>无法启动填充。</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>填充失败，未说明原因。</translation>
    </message>
</context>
</TS>
