<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>最近使ったファイルの記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>およびこのファイルのサムネイル %Ln 件と%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>およびこのフォルダーのサムネイル %Ln 件と%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>およびそれらのサムネイル %Ln 件と%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>およびこのファイルのサムネイル %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>およびこのフォルダーのサムネイル %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>およびそれらのサムネイル %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>およびこのファイルの最近使ったファイルの記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>およびこのフォルダーの最近使ったファイルの記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>およびそれらの最近使ったファイルの記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n 件のサムネイルまたは最近使ったファイルの記録を削除できません: それらを含むフォルダーを変更する権限がありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>あわせて削除: サムネイル %Ln 件と%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>最近使ったファイルの記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>あわせて削除: サムネイル %Ln 件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>あわせて削除: 最近使ったファイルの記録 %Ln 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 は削除したファイルを表示または記載しており、削除できませんでした。</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 は削除したファイルを表示または記載しており、別の名前も持っています: その内容は別の名前で残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>削除したファイルの記録 %Ln 件が最近使ったファイルの一覧に残っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>サムネイルフォルダー %1 はリンクです: リンク先はたどらないため、削除したもののサムネイルがまだ残っている可能性があります。</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>サムネイルフォルダー %1 は別のファイルシステム上にあります: 中は調べないため、削除したもののサムネイルがまだ残っている可能性があります。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>最近使った文書のフォルダー %1 はリンクです: リンク先はたどらないため、削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>最近使った文書のフォルダー %1 は別のファイルシステム上にあります: 中は調べないため、削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>キャッシュフォルダー %1 が応答しませんでした: 削除したもののサムネイルがそこに残っている可能性があります。</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>データフォルダー %1 が応答しませんでした: 削除したものの記録がそこに残っている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 はリンクです: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は別のユーザーのものです: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は %2 より大きいです: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は通常のファイルではありません: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 を読み込めません (%2): 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は壊れています: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は読み取り専用です: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>最近使ったファイルの一覧 %1 は別の名前も持っています: 変更せずに残します。削除したものの名前がまだ記載されている可能性があります。</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>最近使ったファイルの一覧 %1 に書き込めませんでした: %2。変更せずに残しました。</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>最近使ったファイルの一覧 %1 の古い内容を上書きできませんでした。</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>最近使ったファイルの一覧 %1 は変更され続けていました: 変更せずに残しました。</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>読み取り専用でマウントされています。</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>メモリー上にあります (%1): そこで削除したものはアンマウント時に消えます。</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>オーバーレイです (%1): その空き容量は下にあるファイルシステムの空き容量です。</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>このコンピューターのディスク上にはありません (%1): 何が残るかは、その背後のサーバーまたはプログラムが決めます。</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>カーネル自身の情報を示すものです (%1): ディスク上のファイルは含まれていません。</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>%1 に書き込む権限がありません。</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>そのファイルシステムは purgex から見えるマウントテーブルにないため、種類を判別できません。</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 は読み込めるフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 を %2 に追加しました</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 を %2 に追加しました (表示するには %2 を再起動してください)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 を %2 に追加しました (読み込むには &quot;nautilus -q&quot; を実行してください)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 はすでに %2 にあります</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 を %2 から削除しました</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%2 の %1 を変更できませんでした</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 をアプリケーションメニューに追加しました</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 はすでにアプリケーションメニューにあります</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 をアプリケーションメニューから削除しました</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>アプリケーションメニューの %1 を変更できませんでした</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>ファイルマネージャーのメニューは変更しませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 はあなた専用のフォルダーではありません</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>別の実行がまだメニューを変更しています</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 の形式が正しくありません (%2): 変更せずに残しました。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 を安全に編集できません (%2): 変更せずに残しました。</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 は読み取り専用です: 変更せずに残しました。</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>ゴミ箱を安全に空にする</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>空き容量を安全に消去する</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>ゴミ箱の中身をすべて上書きしてから削除し、読み戻せないようにします</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>シュレッダー;消去;完全削除;安全;削除;ゴミ箱;ごみ箱;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>ファイルシステムの空き容量を上書きし、削除したファイルを読み戻せないようにします</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>シュレッダー;消去;完全削除;安全;上書き;空き容量;ディスク;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>ゴミ箱を抹消</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>空き容量消去</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME が設定されていません: ファイルマネージャーのメニューは変更しませんでした。</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>管理者しかアクセスできない空き容量を上書きします</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>このコマンドが指定するフォルダーを含むファイルシステムの空き容量を管理者として上書きするには、認証が必要です: $(command_line)</translation>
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
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>詳細を隠す...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>使い方: purgex [オプション]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   または: purgex ファイル</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  ファイルマネージャーのメニューを設定する</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>詳しくは `purgex --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>安全に削除する</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>%1 %2 を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>コピーオンライト方式またはログ構造化方式のファイルシステム (%1) では、上書きしても古い内容が消えることは保証できません。</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>フラッシュストレージでは、上書きされたものの古いコピーをドライブが保持します: 上書きしても古い内容が消えることは保証できません。</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>オーバーレイファイルシステム (%1) では、上書きは最上位の層にしか届きません: 下の層はそれぞれのコピーを保持します。</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>ネットワークまたは FUSE のファイルシステム (%1) では、何が残るかはサーバーが決めます: 上書きしても古い内容が消えることは保証できません。</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 はマウントされたファイルシステム (%2) の最上位です: 中身は削除されますが、マウントポイント自体は残ります。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>不明な場所</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n 個のファイルを上書きできません: 別のユーザーのものです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n 個のファイルを削除できません: 変更不可 (immutable) または追記専用 (append-only) です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n 個の項目を削除できません: それらを含むフォルダーを変更する権限がありません。削除はそこで止まり、それらの内容は何も上書きされません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n 個のフォルダーを空にできません: 変更する権限がありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>中にある %n 個の項目が別のファイルシステム上にあります: 削除は最初の項目で止まります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>これはあなたのホームフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 はあなたのホームフォルダーです。</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>これはあなたの%1フォルダーです。</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 はあなたの%2フォルダーです。</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>このフォルダーはあなたのホームフォルダーを含んでいます。</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 はあなたのホームフォルダーを含んでいます。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln 個のファイル、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>少なくとも %Ln 個のファイル、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>数えています... %Ln 個のファイル、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln 個のフォルダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1内の %Ln 個のファイル、%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1内の少なくとも %Ln 個のファイル、%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>数えています... %1内の %Ln 個のファイル、%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>これら %Ln 個の項目を削除してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>数えています...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>フォルダー %1 自体を、その中身すべてと一緒に削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>安全に削除できるのは、このコンピューター上のファイルだけです。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>何も削除しませんでした: 選択した項目のうち %n 個が存在しません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>何も削除しませんでした: %1 は存在しません。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>確認を表示するディスプレイがありません: 何も削除しませんでした。</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>ルートフォルダー &quot;/&quot; は削除しません。</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (元の場所: %2)</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>ゴミ箱の %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>ゴミ箱の %1 (元の場所の記録なし)</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>安全に削除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>失敗するまでに %Ln 個のファイルを削除、%1 を上書きしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln 個のファイルを削除、%1 を上書きしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 は残ります: ファイルシステムがマウントされています。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n 個のファイルに別の名前が残っています: その内容は上書きしていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>ゴミ箱にはもうない項目の記録 %Ln 件を削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 は削除したファイルを表示または記載しており、別の名前も持っています: その内容は別の名前で残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>すべては削除されていません: %Ln 個の項目が確認の後で変更されたか無くなったため、変更せずに残しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>正常に削除しました</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>すべては削除されていません: 一部を変更せずに残しました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>選択した項目のうち %Ln 個が、全体または一部残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>停止しました: %Ln 個のファイルを削除、%1 を上書きしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>何も削除しませんでした。</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>何も削除しませんでした: 削除を開始できませんでした。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>プロセスまたはメモリーのシステム上限に達した可能性があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>現在のファイルの後で停止します...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>削除の進行状況</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>選択したもののうち、上書きして削除した量</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>削除し終えたファイルの数と、処理中のファイルの名前</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>削除が終わるまでのおおよその時間</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>現在のファイルの後で停止します: その時点で削除されていないものは残ります</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>残り約 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>残り約 %n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>残り約 %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 / %Ln 個のファイル - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n 個のファイルを削除しました - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1、%3 回中 %2 回目</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred を開始できません</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>フォルダー %1 を削除できません</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>ファイル %1 を削除できません</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 はコピーオンライト方式のストレージ上にあります: 上書きには %2 必要ですが、空きは %3 です。</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 はスパースファイルです: 上書きには %2 必要ですが、空きは %3 です。</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; 権限が足りません</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>サイズキャッシュ %1 は壊れていて、%2 を超えるデータを含んでいます: 変更せずに残します。</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>サイズキャッシュ %1 は壊れています: 削除し、含まれている %2 を上書きします。</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 は壊れていた (通常のファイルではない、または大きすぎて読み込めない) ため、削除しました。</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 は壊れている (大きすぎて読み込めない) ため、変更せずに残しました。</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>ゴミ箱の中の %Ln 個の項目を安全に削除してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>ゴミ箱にはもうない項目の記録のうち、元の場所をまだ記載しているもの %Ln 件も削除します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>ゴミ箱に項目はありませんが、もうない項目の記録のうち、元の場所をまだ記載しているものが %Ln 件あります。これらを安全に削除してもよろしいですか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>ゴミ箱の中身をすべて安全に削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>ゴミ箱は空です。</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>ゴミ箱からは何も削除しませんでした。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>確認を表示するディスプレイがありません: 何も削除しませんでした。</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 はゴミ箱に変更せずに残しました: 別のファイルシステム (%2) がその上にマウントされています。</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>不明な場所</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>ゴミ箱フォルダー %1 は変更せずに残しました: その上のフォルダーの中身を他のユーザーが名前変更できるため、あなたのものだと確認できません。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>ゴミ箱フォルダー %1 は変更せずに残しました: 別の場所へのリンクです。</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1 のファイルシステムが応答しませんでした: そこにあなたのゴミ箱フォルダーがあったとしても、変更せずに残しました。</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>ゴミ箱フォルダー %1 は変更せずに残しました: 別のファイルシステムがその上にマウントされています。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>ここには、あなたが空き容量を上書きできるファイルシステムがありません。</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: 空き %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>どのファイルシステムの空き容量を上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>%1 の空き容量を上書きしますか?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2 上の %1 (%3): 空き %4 を上書きします。</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%2 が自身のために確保している少なくとも %1 は、root でも上書きできません。</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>ext4 が自身のために確保している %1 は、root でも上書きできません。</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>終了間際に一時的にディスクがいっぱいになります: その間、他のプログラムが書き込みに失敗する可能性があります。</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 はシステム用に確保されています: 上書きできるのは root だけです。</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>コピーオンライト方式のストレージ (%1) では、スナップショットがまだ保持しているものは空きではなく、上書きされません。</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>フラッシュドライブは、どのプログラムからもアクセスできない予備ブロックを保持しています。</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>フォルダーにまだ残っている削除したファイルの名前と、ファイルシステムのジャーナルの内容は上書きされません。</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>何も書き込みませんでした: 指定されたフォルダーのパスが空です。</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>確認を表示するディスプレイがありません: 何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 の空き容量は上書きされていません: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>それ以上は上書きしませんでした: 管理者として上書きするには polkit の pkexec が必要ですが、インストールされていません。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>それ以上は上書きしませんでした: 管理者のパスワードが入力されませんでした。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>それ以上は上書きしませんでした: 管理者のパスワードを尋ねる認証エージェントがこのセッションで動作していません。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>それ以上は上書きしませんでした: 管理者の認証に失敗したか、polkit が許可していません。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>それ以上は上書きしませんでした: pkexec が管理者の書き込み処理を開始しませんでした (%1)。</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>それ以上は上書きしませんでした: pkexec を開始できませんでした。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>管理者の書き込み処理は、結果を伝えずに終了しました。</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>フォルダーの下のファイルシステムが変わりました。</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>ファイルシステムが応答しなくなりました (%1)。</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>ディスククォータにより書き込み処理が止まり、空き容量のうち %1 が上書きされていません。</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>空き inode が残っていないため、空き容量を埋めるファイルを作成できません。</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>空き容量を埋めるファイルを作成できません (%1)。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>空き容量の消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>領域を解放しています...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>上書きの進行状況</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>空き容量のうち上書きした量</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>上書き済み</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>上書きを停止して、すぐに領域を解放します</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>管理者のパスワードを待っています...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 / %2 を上書き済み</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>どのブロックが空きかをデバイスに通知しました (%1)。</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>デバイスは空きブロックの一覧を受け付けません: それ以上通知することはありませんでした。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>どのブロックが空きかをデバイスに通知していません: そのファイルシステム (%1) はそのような一覧を受け付けません。</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>どのブロックが空きかをデバイスに通知していません: それには root が必要です (&quot;sudo fstrim %1&quot;)。</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>何も書き込みませんでした: 書き込み処理を開始できませんでした。</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>プロセスまたはメモリーのシステム上限に達した可能性があります。</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>そのうち %1 は空きメタデータ領域です: %2 は小さなファイルの内容をそこに保存するため、削除したファイルの内容が読める状態で残る可能性があります。</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>ファイルシステムが自身のために確保している少なくとも %1 は上書きできませんでした。</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>ファイルシステムが自身のために確保している %1 は上書きできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln 個の空き inode を上書きできませんでした: %1 はごく小さなファイルの内容を inode に保存するため、削除したファイルの内容が読める状態で残る可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>以前の書き込み処理が残した %n 個のファイルを先に削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>停止しました: %2 のうち %1 を上書きしていました。領域は再び空いています。</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>管理者として上書き(&amp;A)</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%2 の空き容量 %1 を上書きしました。</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 の空き容量を上書きできませんでした: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 を上書きしていました。領域は再び空いています。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 を上書きしていました。領域がまだ空いていない可能性があります: 管理者の書き込み処理が %2 に隠し名のファイルを残した可能性があり、それらは次回 %2 を管理者として消去するときに削除されます。</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 を上書きしていました。領域がまだ空いていない可能性があります: 今回残したものは、このファイルシステムの次回の消去で解放されます。</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>管理者の書き込み処理に、書き込み先のフォルダーが指定されませんでした。</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>フォルダーが選択したものではなくなっています。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>管理者の書き込み処理に、誰が要求したかが伝えられませんでした。</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>管理者の書き込み処理は、あなたが %1 に書き込めるかを確認できませんでした。</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>書き込み処理を開始できませんでした。</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>書き込み処理は理由を示さずに失敗しました。</translation>
    </message>
</context>
</TS>
