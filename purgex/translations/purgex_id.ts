<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln catatan di berkas terkini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>beserta %Ln gambar mininya dan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>beserta %Ln gambar mininya dan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>beserta %Ln gambar mini milik semuanya dan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>beserta %Ln gambar mininya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>beserta %Ln gambar mininya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>beserta %Ln gambar mini milik semuanya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>beserta %Ln catatannya di berkas terkini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>beserta %Ln catatannya di berkas terkini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>beserta %Ln catatan milik semuanya di berkas terkini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n gambar mini atau catatan di berkas terkini tidak dapat dihapus: Anda tidak boleh mengubah folder yang memuatnya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Juga dihapus: %Ln gambar mini dan %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln catatan di berkas terkini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Juga dihapus: %Ln gambar mini.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Juga dihapus: %Ln catatan di berkas terkini.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 menampilkan atau menyebut berkas yang dihapus, dan tidak dapat dihapus.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 menampilkan atau menyebut berkas yang dihapus, dan memiliki nama lain: isinya tetap ada di bawah nama-nama tersebut.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln catatan berkas yang dihapus tetap ada di daftar berkas terkini.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Folder gambar mini %1 adalah tautan: tautan itu tidak diikuti, dan folder itu mungkin masih memuat gambar mini dari apa yang dihapus.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Folder gambar mini %1 berada di sistem berkas lain: isinya tidak diperiksa, dan folder itu mungkin masih memuat gambar mini dari apa yang dihapus.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Folder dokumen terkini %1 adalah tautan: tautan itu tidak diikuti, dan folder itu mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Folder dokumen terkini %1 berada di sistem berkas lain: isinya tidak diperiksa, dan folder itu mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Folder tembolok %1 tidak menjawab: gambar mini dari apa yang dihapus mungkin tetap ada di sana.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Folder data %1 tidak menjawab: catatan tentang apa yang dihapus mungkin tetap ada di sana.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 adalah tautan: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 milik pengguna lain: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 lebih besar dari %2: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 bukan berkas biasa: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 tidak dapat dibaca (%2): daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 rusak: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 hanya-baca: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Daftar berkas terkini %1 memiliki nama lain: daftar itu dibiarkan apa adanya, dan mungkin masih menyebut apa yang dihapus.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Daftar berkas terkini %1 tidak dapat ditulis: %2. Daftar itu dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Isi lama daftar berkas terkini %1 tidak dapat ditimpa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Daftar berkas terkini %1 terus berubah: daftar itu dibiarkan apa adanya.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Sistem berkas ini dikaitkan sebagai hanya-baca.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Sistem berkas ini disimpan di memori (%1): apa yang dihapus di sana hilang saat kaitnya dilepas.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Sistem berkas ini adalah overlay (%1): ruang kosongnya adalah ruang kosong sistem berkas di bawahnya.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Sistem berkas ini tidak berada di diska komputer ini (%1): server atau program di baliknya yang menentukan apa yang disimpan.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Ini adalah tampilan kernel tentang dirinya sendiri (%1): tidak memuat berkas apa pun di diska.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Anda tidak boleh menulis di %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Sistem berkasnya tidak ada di tabel kait yang dilihat purgex, jadi jenisnya tidak dapat diketahui.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 bukan folder yang dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 ditambahkan ke %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 ditambahkan ke %2 (mulai ulang %2 untuk melihatnya)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 ditambahkan ke %2 (jalankan &quot;nautilus -q&quot; untuk memuatnya)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 sudah ada di %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 dihapus dari %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 tidak dapat diubah di %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 ditambahkan ke menu aplikasi</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 sudah ada di menu aplikasi</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 dihapus dari menu aplikasi</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 tidak dapat diubah di menu aplikasi</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Menu manajer berkas dibiarkan apa adanya: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 bukan folder milik Anda sendiri</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>proses lain masih mengubahnya</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 tidak tersusun dengan benar (%2): dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 tidak dapat disunting dengan aman (%2): dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 hanya-baca: dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Kosongkan Tempat Sampah secara aman</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Timpa ruang kosong secara aman</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Timpa semua yang ada di Tempat Sampah lalu hapus, sehingga tidak dapat dibaca kembali</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>cacah;hapus;bersihkan;aman;buang;sampah;tempat sampah;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Timpa ruang kosong sebuah sistem berkas, sehingga berkas yang dihapus tidak dapat dibaca kembali</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>cacah;hapus;bersihkan;aman;timpa;ruang kosong;diska;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Cacah Sampah</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Ruang Kosong</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME tidak diatur: menu manajer berkas dibiarkan apa adanya.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Timpa ruang kosong yang hanya dapat dijangkau administrator</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Otentikasi diperlukan untuk menimpa, sebagai administrator, ruang kosong sistem berkas yang memuat folder yang disebut oleh perintah ini: $(command_line)</translation>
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
        <translation>Tampilkan Rincian...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sembunyikan Rincian...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>PENGGUNAAN: purgex [OPSI]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   atau: purgex BERKAS</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       tampilkan bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  atur menu manajer berkas</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Coba `purgex --help&apos; untuk informasi lebih lanjut</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Hapus secara aman</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>file</source>
        <translation>berkas</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Anda yakin ingin menghapus %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pada sistem berkas copy-on-write atau log-structured (%1), penimpaan tidak dapat menjamin bahwa isi lama sudah hilang.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pada penyimpanan flash, drive menyimpan salinan lama dari apa yang ditimpa: penimpaan tidak dapat menjamin bahwa isi lama sudah hilang.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Pada sistem berkas overlay (%1), penimpaan hanya mencapai lapisan teratasnya: lapisan di bawahnya menyimpan salinannya sendiri.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pada sistem berkas jaringan atau FUSE (%1), server yang menentukan apa yang disimpan: penimpaan tidak dapat menjamin bahwa isi lama sudah hilang.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 adalah puncak sistem berkas yang dikaitkan (%2): isinya dihapus, titik kaitnya sendiri tetap ada.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>sumber tidak dikenal</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n berkas tidak dapat ditimpa: berkas itu milik pengguna lain.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n berkas tidak dapat dihapus: berkas itu bertanda tidak dapat diubah (immutable) atau hanya-tambah (append-only).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n butir tidak dapat dihapus: Anda tidak boleh mengubah folder yang memuatnya. Penghapusan berhenti di sana, sebelum apa pun darinya ditimpa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n folder tidak dapat dikosongkan: Anda tidak boleh mengubahnya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n butir di dalamnya berada di sistem berkas lain: penghapusan berhenti pada yang pertama.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>dan %Ln lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Ini adalah folder rumah Anda.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 adalah folder rumah Anda.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Ini adalah folder %1 Anda.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 adalah folder %2 Anda.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Folder ini memuat folder rumah Anda.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 memuat folder rumah Anda.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln berkas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Sedikitnya %Ln berkas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Menghitung... %Ln berkas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln berkas dalam %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Sedikitnya %Ln berkas dalam %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Menghitung... %Ln berkas dalam %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Anda yakin ingin menghapus %Ln butir ini?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Menghitung...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Anda yakin ingin menghapus folder %1 itu sendiri, beserta semua isinya?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Hanya berkas di komputer ini yang dapat dihapus secara aman.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Tidak ada yang dihapus: %n dari butir yang dipilih tidak ada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Tidak ada yang dihapus: %1 tidak ada.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Tidak ada layar untuk meminta konfirmasi: tidak ada yang dihapus.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Folder akar &quot;/&quot; tidak pernah dihapus.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 di Tempat Sampah</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 di Tempat Sampah, tanpa catatan dari mana asalnya</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bita</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Hapus secara aman</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln berkas dihapus sebelum kegagalan, %1 ditimpa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln berkas dihapus, %1 ditimpa.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 tetap ada: sebuah sistem berkas dikaitkan padanya.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n berkas masih memiliki nama lain; isinya tidak ditimpa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln catatan butir yang sudah tidak ada di Tempat Sampah dihapus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 menampilkan atau menyebut berkas yang dihapus, dan memiliki nama lain: isinya tetap ada di bawah nama-nama tersebut.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Tidak semuanya dihapus: %Ln butir berubah atau hilang setelah pertanyaan, dan dibiarkan apa adanya.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Berhasil dihapus</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Tidak semuanya dihapus: sebagian dibiarkan apa adanya.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln dari butir yang dipilih masih ada, utuh atau sebagian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Dihentikan: %Ln berkas dihapus, %1 ditimpa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Tidak ada yang dihapus.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Tidak ada yang dihapus: penghapusan tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Batas sistem untuk proses atau memori mungkin telah tercapai.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Berhenti setelah berkas saat ini...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Kemajuan penghapusan</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Seberapa banyak pilihan yang sudah ditimpa dan dihapus</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Berapa banyak berkas yang sudah hilang, dan nama berkas yang sedang diproses</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Kira-kira berapa lama lagi penghapusan berlangsung</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Berhenti setelah berkas saat ini: apa yang belum dihapus saat itu tetap ada</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>sekitar %n detik lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>sekitar %n menit lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>sekitar %n jam lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 dari %Ln berkas - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n berkas dihapus - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, putaran %2 dari %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred tidak dapat dijalankan</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Tidak dapat menghapus folder %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Tidak dapat menghapus berkas %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 berada di penyimpanan copy-on-write: menimpanya memerlukan %2, dan yang kosong %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 adalah berkas jarang (sparse): menimpanya memerlukan %2, dan yang kosong %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Izin tidak cukup</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Tembolok ukuran %1 rusak dan memuat lebih dari %2: tembolok itu akan dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Tembolok ukuran %1 rusak: tembolok itu akan dihapus, dan %2 yang dimuatnya ditimpa.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 rusak (bukan berkas biasa, atau terlalu besar untuk dibaca) dan telah dihapus.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 rusak (terlalu besar untuk dibaca) dan dibiarkan apa adanya.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Anda yakin ingin menghapus secara aman %Ln butir di Tempat Sampah?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln catatan butir yang sudah tidak ada di Tempat Sampah, yang masih menyebut asal butir itu, juga dihapus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Tempat Sampah tidak memuat butir apa pun, tetapi memuat %Ln catatan butir yang sudah tidak ada di sana, yang masih menyebut asal butir itu. Anda yakin ingin menghapusnya secara aman?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Anda yakin ingin menghapus secara aman semua yang ada di Tempat Sampah?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Tempat Sampah kosong.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Tidak ada yang dihapus dari Tempat Sampah.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Tidak ada layar untuk meminta konfirmasi: tidak ada yang dihapus.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 dibiarkan apa adanya di Tempat Sampah: sistem berkas lain (%2) dikaitkan padanya.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>sumber tidak dikenal</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Folder tempat sampah %1 dibiarkan apa adanya: pengguna lain dapat mengganti nama isi folder di atasnya, sehingga tidak dapat dipastikan bahwa folder itu milik Anda.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Folder tempat sampah %1 dibiarkan apa adanya: folder itu adalah tautan ke tempat lain.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Sistem berkas di %1 tidak menjawab: folder tempat sampah milik Anda di sana, jika ada, dibiarkan apa adanya.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Folder tempat sampah %1 dibiarkan apa adanya: sistem berkas lain dikaitkan padanya.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Destop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publik</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templat</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Tidak ada sistem berkas di sini yang ruang kosongnya boleh Anda timpa.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 kosong (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Ruang kosong sistem berkas mana yang akan ditimpa?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Timpa ruang kosong %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 di %2 (%3): %4 ruang kosong akan ditimpa.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Sedikitnya %1 yang dicadangkan %2 untuk dirinya sendiri tidak dapat ditimpa, bahkan oleh root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 yang dicadangkan ext4 untuk dirinya sendiri tidak dapat ditimpa, bahkan oleh root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Diska akan penuh sesaat menjelang akhir: program lain mungkin gagal menulis pada saat itu.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 dicadangkan untuk sistem: hanya root yang dapat menimpanya.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Pada penyimpanan copy-on-write (%1), apa yang masih dipegang snapshot tidak kosong, dan tidak ditimpa.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flash drive menyimpan blok cadangan yang tidak dapat dijangkau program apa pun.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Nama berkas terhapus yang masih disimpan folder, dan isi jurnal sistem berkas, tidak ditimpa.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Tidak ada yang ditulis: folder yang diberikan adalah jalur kosong.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Tidak ada layar untuk meminta konfirmasi: tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Ruang kosong %1 tidak ditimpa: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Tidak ada lagi yang ditimpa: menimpa sebagai administrator memerlukan pkexec dari polkit, yang tidak terpasang.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Tidak ada lagi yang ditimpa: kata sandi administrator tidak diberikan.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Tidak ada lagi yang ditimpa: tidak ada agen otentikasi yang berjalan di sesi ini untuk meminta kata sandi administrator.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Tidak ada lagi yang ditimpa: otentikasi administrator gagal, atau polkit tidak mengizinkannya.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Tidak ada lagi yang ditimpa: pkexec tidak memulai pengisian oleh administrator (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Tidak ada lagi yang ditimpa: pkexec tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>pengisian oleh administrator berakhir tanpa memberi tahu hasilnya.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Sistem berkas di bawah folder itu berubah.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>sistem berkas berhenti menjawab (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>kuota diska menghentikan pengisian, dengan %1 ruang kosong belum ditimpa.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>tidak ada inode kosong yang tersisa, jadi tidak ada berkas yang dapat dibuat untuk mengisinya.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>tidak ada berkas yang dapat dibuat untuk mengisinya (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Timpa ruang kosong</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Mengembalikan ruang...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Kemajuan penimpaan</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Seberapa banyak ruang kosong yang sudah ditimpa</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Ditimpa</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Sisa waktu</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Menghentikan penimpaan dan segera mengembalikan ruang</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Menunggu kata sandi administrator...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 dari %2 ditimpa</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Perangkat telah diberi tahu blok mana yang kosong (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Perangkat tidak menerima daftar blok kosong: tidak ada lagi yang perlu diberitahukan.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Perangkat tidak diberi tahu blok mana yang kosong: sistem berkasnya (%1) tidak menerima daftar semacam itu.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Perangkat tidak diberi tahu blok mana yang kosong: itu memerlukan root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Tidak ada yang ditulis: pengisian tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Batas sistem untuk proses atau memori mungkin telah tercapai.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 di antaranya adalah ruang metadata kosong: %2 menyimpan isi berkas kecil di sana, sehingga isi berkas kecil yang dihapus mungkin tetap dapat dibaca.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Sedikitnya %1 yang dicadangkan sistem berkas untuk dirinya sendiri tidak dapat ditimpa.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 yang dicadangkan sistem berkas untuk dirinya sendiri tidak dapat ditimpa.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln inode kosong tidak dapat ditimpa: %1 menyimpan isi berkas yang sangat kecil di dalam inode-nya, sehingga isi berkas kecil yang dihapus mungkin tetap dapat dibaca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n berkas yang ditinggalkan pengisian sebelumnya dihapus terlebih dahulu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Dihentikan: %1 dari %2 telah ditimpa. Ruang itu kosong kembali.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Timpa sebagai &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 ruang kosong ditimpa di %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Ruang kosong %1 tidak dapat ditimpa: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 telah ditimpa. Ruang itu kosong kembali.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 telah ditimpa. Ruang itu mungkin belum kosong kembali: pengisian oleh administrator mungkin meninggalkan berkas dengan nama tersembunyi di %2, yang akan dihapus oleh penimpaan %2 berikutnya sebagai administrator.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 telah ditimpa. Ruang itu mungkin belum kosong kembali: penimpaan berikutnya pada sistem berkas ini akan mengembalikan apa yang ditinggalkan penimpaan ini.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>pengisian oleh administrator tidak diberi folder untuk diisi.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>folder itu bukan lagi folder yang dipilih.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>pengisian oleh administrator tidak diberi tahu siapa yang memintanya.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>pengisian oleh administrator tidak dapat memeriksa apakah Anda boleh menulis di %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>pengisian tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>pengisian gagal tanpa menyebutkan alasannya.</translation>
    </message>
</context>
</TS>
