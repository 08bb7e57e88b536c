<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln 筆最近使用檔案的紀錄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>以及此檔案的 %Ln 個縮圖和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>以及此資料夾的 %Ln 個縮圖和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>以及它們的 %Ln 個縮圖和%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>以及此檔案的 %Ln 個縮圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>以及此資料夾的 %Ln 個縮圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>以及它們的 %Ln 個縮圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>以及此檔案的 %Ln 筆最近使用檔案的紀錄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>以及此資料夾的 %Ln 筆最近使用檔案的紀錄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>以及它們的 %Ln 筆最近使用檔案的紀錄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n 個縮圖或最近使用檔案的紀錄無法刪除：您沒有權限變更存放它們的資料夾。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>一併刪除：%Ln 個縮圖和%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln 筆最近使用檔案的紀錄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>一併刪除：%Ln 個縮圖。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>一併刪除：%Ln 筆最近使用檔案的紀錄。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 顯示或記載了一個已刪除的檔案，且無法刪除。</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 顯示或記載了一個已刪除的檔案，且另有其他名稱：其內容仍以那些名稱保留。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>最近使用的檔案清單中仍留有 %Ln 筆已刪除檔案的紀錄。</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>縮圖資料夾 %1 是連結：不會追蹤此連結，其中可能仍存有已刪除項目的縮圖。</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>縮圖資料夾 %1 位於另一個檔案系統：不會檢查其內容，其中可能仍存有已刪除項目的縮圖。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>最近使用的文件資料夾 %1 是連結：不會追蹤此連結，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>最近使用的文件資料夾 %1 位於另一個檔案系統：不會檢查其內容，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>快取資料夾 %1 沒有回應：已刪除項目的縮圖可能仍留在該處。</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>資料資料夾 %1 沒有回應：已刪除項目的紀錄可能仍留在該處。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 是連結：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 屬於其他使用者：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 大於 %2：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 不是一般檔案：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>無法讀取最近使用的檔案清單 %1（%2）：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 已損毀：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 為唯讀：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>最近使用的檔案清單 %1 另有其他名稱：已保持原狀，其中可能仍記載著已刪除的項目。</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>無法寫入最近使用的檔案清單 %1：%2。已保持原狀。</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>無法覆寫最近使用的檔案清單 %1 的舊內容。</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>最近使用的檔案清單 %1 持續變動：已保持原狀。</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>它以唯讀方式掛載。</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>它存放在記憶體中（%1）：在此處刪除的項目會在卸載時消失。</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>它是疊加層（%1）：其可用空間即為其下層檔案系統的可用空間。</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>它不在這部電腦的磁碟上（%1）：保留哪些內容由其背後的伺服器或程式決定。</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>它是核心對自身的檢視（%1）：其中沒有任何磁碟上的檔案。</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>您沒有權限在 %1 中寫入。</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>它的檔案系統不在 purgex 看到的掛載表中，因此無法判斷其類型。</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 不是可讀取的資料夾。</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>已將 %1 加入 %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>已將 %1 加入 %2（重新啟動 %2 後即可看到）</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>已將 %1 加入 %2（執行 &quot;nautilus -q&quot; 以載入）</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 已在 %2 中</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>已從 %2 移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>無法在 %2 中變更 %1</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>已將 %1 加入應用程式選單</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 已在應用程式選單中</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>已從應用程式選單移除 %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>無法在應用程式選單中變更 %1</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>檔案管理員的選單保持原狀：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 不是僅屬於您的資料夾</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>另一個執行中的 purgex 仍在變更選單</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 格式不正確（%2）：已保持原狀。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>無法安全地編輯 %1（%2）：已保持原狀。</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 為唯讀：已保持原狀。</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>安全清空垃圾桶</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>安全抹除可用空間</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>覆寫垃圾桶中的所有內容並刪除，使其無法再被讀取</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>粉碎;抹除;清除;安全;刪除;移除;垃圾桶;回收筒;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>覆寫檔案系統的可用空間，使已刪除的檔案無法再被讀取</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>粉碎;抹除;清除;安全;覆寫;可用空間;磁碟;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>粉碎垃圾桶</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>抹除可用空間</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>未設定 HOME：檔案管理員的選單保持原狀。</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>覆寫只有管理員才能存取的可用空間</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>必須先核對身分，才能以管理員身分覆寫此指令所指定資料夾所在檔案系統的可用空間：$(command_line)</translation>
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
        <translation>顯示詳情...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>隱藏詳情...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>用法：purgex [選項]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   或：purgex 檔案</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       顯示此說明並離開</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  設定檔案管理員的選單</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>請執行 `purgex --help&apos; 以取得更多資訊</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>安全刪除</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>您確定要刪除%1 %2 嗎？</translation>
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
        <translation>確定</translation>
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
        <translation>在寫入時複製或日誌結構式檔案系統（%1）上，覆寫無法保證舊內容已消失。</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>在快閃記憶體儲存裝置上，磁碟機會保留被覆寫內容的舊副本：覆寫無法保證舊內容已消失。</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>在疊加檔案系統（%1）上，覆寫只會作用於最上層：下層仍保有各自的副本。</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>在網路或 FUSE 檔案系統（%1）上，保留哪些內容由伺服器決定：覆寫無法保證舊內容已消失。</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 是已掛載檔案系統（%2）的最上層：其中的內容會被刪除，掛載點本身則會保留。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>來源不明</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n 個檔案無法覆寫：它們屬於其他使用者。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n 個檔案無法刪除：它們設有不可變更或僅能附加的屬性。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n 個項目無法刪除：您沒有權限變更存放它們的資料夾。刪除會在此停止，不會覆寫它們的任何內容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n 個資料夾無法清空：您沒有權限變更它們。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>其中 %n 個項目位於另一個檔案系統：刪除會在遇到第一個時停止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>及其他 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>這是您的家目錄。</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 是您的家目錄。</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>這是您的%1資料夾。</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 是您的%2資料夾。</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>此資料夾包含您的家目錄。</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 包含您的家目錄。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln 個檔案，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>至少 %Ln 個檔案，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>正在計算... %Ln 個檔案，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln 個資料夾</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1中的 %Ln 個檔案，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1中的至少 %Ln 個檔案，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>正在計算... %1中的 %Ln 個檔案，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>您確定要刪除這 %Ln 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>正在計算...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>您確定要刪除資料夾 %1 本身及其中的所有內容嗎？</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>只有這部電腦上的檔案才能安全刪除。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>未刪除任何項目：所選項目中有 %n 個不存在。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>未刪除任何項目：%1 不存在。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>沒有可用來要求確認的顯示器：未刪除任何項目。</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>根資料夾 &quot;/&quot; 永遠不會被刪除。</translation>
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
        <translation>垃圾桶中的 %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>垃圾桶中的 %1，沒有其原位置的紀錄</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln 位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>安全刪除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>失敗前已刪除 %Ln 個檔案，已覆寫 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>已刪除 %Ln 個檔案，已覆寫 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 保留：其上掛載了一個檔案系統。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n 個檔案仍有其他名稱；其內容未被覆寫。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>已刪除 %Ln 筆已不在垃圾桶中之項目的紀錄。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 顯示或記載了一個已刪除的檔案，且另有其他名稱：其內容仍以那些名稱保留。</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>並未全部刪除：%Ln 個項目在詢問後有所變更或已不存在，已保持原狀。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>刪除成功</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>並未全部刪除：部分項目已保持原狀。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>所選項目中有 %Ln 個仍全部或部分存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>已停止：已刪除 %Ln 個檔案，已覆寫 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>未刪除任何項目。</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>未刪除任何項目：無法開始刪除。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>可能已達到系統對行程或記憶體的限制。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>將在目前的檔案完成後停止...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>刪除進度</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>所選項目中已覆寫並刪除的部分</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>已刪除的檔案數量，以及正在處理的檔案名稱</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>刪除大約還需要多久</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>在目前的檔案完成後停止：屆時尚未刪除的項目會保留</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>大約還剩 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>大約還剩 %n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>大約還剩 %n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1/%Ln 個檔案 - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>已刪除 %n 個檔案 - %1</numerusform>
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
        <translation>&lt;br&gt; 無法啟動 shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>無法刪除資料夾 %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>無法刪除檔案 %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 位於寫入時複製的儲存裝置上：覆寫它需要 %2，而可用空間為 %3。</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 是稀疏檔案：覆寫它需要 %2，而可用空間為 %3。</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; 權限不足</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>大小快取 %1 已損毀，且內容超過 %2：將保持原狀。</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>大小快取 %1 已損毀：將刪除它，並覆寫其中的 %2。</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 已損毀（不是一般檔案，或太大而無法讀取），已將其刪除。</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 已損毀（太大而無法讀取），已保持原狀。</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>您確定要安全刪除垃圾桶中的 %Ln 個項目嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>已不在垃圾桶中、但仍記載著原位置的 %Ln 筆項目紀錄也會一併刪除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>垃圾桶中沒有任何項目，但有 %Ln 筆已不在其中之項目的紀錄，仍記載著其原位置。您確定要安全刪除這些紀錄嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>您確定要安全刪除垃圾桶中的所有內容嗎？</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>垃圾桶是空的。</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>未從垃圾桶刪除任何項目。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>沒有可用來要求確認的顯示器：未刪除任何項目。</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 已在垃圾桶中保持原狀：其上掛載了另一個檔案系統（%2）。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>來源不明</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>垃圾桶資料夾 %1 已保持原狀：其他使用者可以重新命名其上層資料夾中的內容，因此無法確定它屬於您。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>垃圾桶資料夾 %1 已保持原狀：它是指向其他位置的連結。</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1 上的檔案系統沒有回應：您在該處的垃圾桶資料夾（若有）已保持原狀。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>垃圾桶資料夾 %1 已保持原狀：其上掛載了另一個檔案系統。</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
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
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>這裡沒有您可以覆寫其可用空間的檔案系統。</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1：可用 %2（%3，%4）</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>要覆寫哪個檔案系統的可用空間？</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>要覆寫 %1 的可用空間嗎？</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2 上的 %1（%3）：將覆寫可用的 %4。</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%2 為自身保留的至少 %1 無法覆寫，即使是 root 也不行。</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>ext4 為自身保留的 %1 無法覆寫，即使是 root 也不行。</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>接近結束時磁碟會短暫寫滿：此時其他程式可能無法寫入。</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 保留給系統使用：只有 root 能覆寫。</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>在寫入時複製的儲存裝置（%1）上，快照仍保有的內容不算可用空間，不會被覆寫。</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>快閃磁碟機會保留任何程式都無法存取的備用區塊。</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>資料夾中仍保留的已刪除檔案名稱，以及檔案系統日誌中的內容，都不會被覆寫。</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>未寫入任何內容：指定的資料夾是空白路徑。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>沒有可用來要求確認的顯示器：未寫入任何內容。</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 的可用空間未被覆寫：%2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>未再覆寫更多內容：以管理員身分覆寫需要 polkit 的 pkexec，但尚未安裝。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>未再覆寫更多內容：未提供管理員密碼。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>未再覆寫更多內容：此工作階段中沒有執行可詢問管理員密碼的身分核對代理程式。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>未再覆寫更多內容：管理員身分核對失敗，或 polkit 不允許此操作。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>未再覆寫更多內容：pkexec 未啟動管理員的填滿程序（%1）。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>未再覆寫更多內容：無法啟動 pkexec。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>管理員的填滿程序已結束，但未回報結果。</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>資料夾底下的檔案系統已改變。</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>檔案系統停止回應（%1）。</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>磁碟配額使填滿程序停止，可用空間中有 %1 未被覆寫。</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>它已沒有可用的 inode，因此無法建立用來填滿的檔案。</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>無法建立用來填滿的檔案（%1）。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>抹除可用空間</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>正在釋放空間...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>覆寫進度</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>可用空間中已被覆寫的部分</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>已覆寫</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>停止覆寫並立即釋放空間</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>正在等待管理員密碼...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>已覆寫 %1/%2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>已告知裝置哪些區塊未使用（%1）。</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>此裝置不接受未使用區塊的清單：沒有其他需要告知的內容。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>未告知裝置哪些區塊未使用：其檔案系統（%1）不接受此類清單。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>未告知裝置哪些區塊未使用：這需要 root 權限（&quot;sudo fstrim %1&quot;）。</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>未寫入任何內容：無法啟動填滿程序。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>可能已達到系統對行程或記憶體的限制。</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>其中 %1 是可用的中繼資料空間：%2 會將小型檔案的內容存放於該處，因此已刪除的小型檔案內容可能仍可讀取。</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>檔案系統為自身保留的至少 %1 無法覆寫。</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>檔案系統為自身保留的 %1 無法覆寫。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln 個可用的 inode 無法覆寫：%1 會將極小檔案的內容存放於其 inode 中，因此已刪除的極小檔案內容可能仍可讀取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>已先刪除先前填滿程序留下的 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>已停止：%2 中已覆寫 %1。空間已重新釋放。</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>以管理員身分覆寫(&amp;A)</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>已覆寫 %2 上 %1 的可用空間。</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>無法覆寫 %1 的可用空間：%2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>已覆寫 %1。空間已重新釋放。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>已覆寫 %1。空間可能尚未重新釋放：管理員的填滿程序可能在 %2 中留下了隱藏名稱的檔案，下次以管理員身分抹除 %2 時會將其刪除。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>已覆寫 %1。空間可能尚未重新釋放：下次抹除此檔案系統時，會釋放這次留下的內容。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>管理員的填滿程序沒有取得要填滿的資料夾。</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>此資料夾已不是所選的那一個。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>管理員的填滿程序未被告知是誰提出的要求。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>管理員的填滿程序無法檢查您是否有權在 %1 中寫入。</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>無法啟動填滿程序。</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>填滿程序失敗，未說明原因。</translation>
    </message>
</context>
</TS>
