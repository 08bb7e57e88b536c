<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>son kullanılan dosyalardaki %Ln kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ve %Ln küçük resmi ve %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ve %Ln küçük resmi ve %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>ve bunların %Ln küçük resmi ve %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ve %Ln küçük resmi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ve %Ln küçük resmi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>ve bunların %Ln küçük resmi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ve son kullanılan dosyalardaki %Ln kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ve son kullanılan dosyalardaki %Ln kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>ve bunların son kullanılan dosyalardaki %Ln kaydı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n küçük resim veya son kullanılan dosyalardaki kayıt silinemiyor: bunları barındıran klasörleri değiştirme izniniz yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Ayrıca silindi: %Ln küçük resim ve %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>son kullanılan dosyalardaki %Ln kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Ayrıca silindi: %Ln küçük resim.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Ayrıca silindi: son kullanılan dosyalardaki %Ln kayıt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 silinmiş bir dosyayı gösteriyor veya adını anıyor ve silinemedi.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 silinmiş bir dosyayı gösteriyor veya adını anıyor ve başka adları da var: içeriği bu adlar altında kalıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>Silinen dosyalara ait %Ln kayıt son kullanılan dosyalar listesinde kalıyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Küçük resim klasörü %1 bir bağlantı: izlenmedi ve silinenin küçük resimlerini hâlâ barındırıyor olabilir.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Küçük resim klasörü %1 başka bir dosya sisteminde: içine bakılmadı ve silinenin küçük resimlerini hâlâ barındırıyor olabilir.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Son belgeler klasörü %1 bir bağlantı: izlenmedi ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Son belgeler klasörü %1 başka bir dosya sisteminde: içine bakılmadı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Önbellek klasörü %1 yanıt vermedi: silinenin küçük resimleri orada kalabilir.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Veri klasörü %1 yanıt vermedi: silinenin kayıtları orada kalabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 bir bağlantı: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 başka bir kullanıcıya ait: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 %2 boyutundan büyük: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 normal bir dosya değil: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 okunamıyor (%2): olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 hasarlı: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 salt okunur: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Son kullanılan dosyalar listesi %1 başka adlara da sahip: olduğu gibi bırakıldı ve silineni hâlâ anıyor olabilir.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Son kullanılan dosyalar listesi %1 yazılamadı: %2. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Son kullanılan dosyalar listesi %1 içindeki eski içeriğin üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Son kullanılan dosyalar listesi %1 sürekli değişti: olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Salt okunur olarak bağlanmış.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Bellekte tutuluyor (%1): orada silinenler, ayrıldığında tamamen yok olur.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Bir katman dosya sistemi (%1): boş alanı, altındaki dosya sistemlerinin boş alanıdır.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Bu bilgisayarın bir diskinde değil (%1): neyin saklanacağına arkasındaki sunucu veya program karar verir.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Çekirdeğin kendine dair görünümü (%1): diskte hiç dosya barındırmaz.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>%1 içine yazma izniniz yok.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Dosya sistemi, purgex&apos;in gördüğü bağlama tablosunda yok; bu yüzden ne olduğu anlaşılamıyor.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 okunabilen bir klasör değil.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 şuraya eklendi: %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 şuraya eklendi: %2 (görmek için %2 uygulamasını yeniden başlatın)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 şuraya eklendi: %2 (yüklemek için &quot;nautilus -q&quot; komutunu çalıştırın)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 zaten şurada: %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 şuradan silindi: %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 şurada değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 uygulama menüsüne eklendi</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 zaten uygulama menüsünde</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 uygulama menüsünden silindi</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 uygulama menüsünde değiştirilemedi</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Dosya yöneticilerinin menüleri olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 yalnızca size ait bir klasör değil</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>başka bir çalıştırma hâlâ bunları değiştiriyor</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 düzgün biçimlendirilmemiş (%2): olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 güvenle düzenlenemiyor (%2): olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 salt okunur: olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Çöpü güvenli boşalt</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Boş alanı güvenli temizle</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Çöpteki her şeyin üzerine yaz ve sil; böylece geri okunamaz</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>parçala;sil;temizle;güvenli;kaldır;çöp;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Bir dosya sisteminin boş alanının üzerine yaz; böylece silinen dosyalar geri okunamaz</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>parçala;sil;temizle;güvenli;üzerine yaz;boş alan;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Çöpü Parçala</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Boş Alanı Temizle</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME ayarlanmamış: dosya yöneticilerinin menüleri olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Yalnızca yöneticinin erişebildiği boş alanın üzerine yaz</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Bu komutun belirttiği klasörü barındıran dosya sisteminin boş alanının üzerine yönetici olarak yazmak için kimlik doğrulaması gerekiyor: $(command_line)</translation>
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
        <translation>Ayrıntıları Göster...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ayrıntıları Gizle...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>KULLANIM: purgex [SEÇENEKLER]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   veya: purgex DOSYA</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  dosya yöneticisinin menüsünü yapılandır</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Daha fazla bilgi için `purgex --help&apos; komutunu deneyin</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Güvenli sil</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>klasör</translation>
    </message>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Şunu silmek istediğinizden emin misiniz: %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Yazarken kopyalamalı veya günlük yapılı bir dosya sisteminde (%1), üzerine yazmak eski içeriğin yok olduğunu garanti edemez.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Flaş bellekte sürücü, üzerine yazılanın eski kopyalarını saklar: üzerine yazmak eski içeriğin yok olduğunu garanti edemez.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Katmanlı bir dosya sisteminde (%1), üzerine yazma yalnızca en üst katmana ulaşır: alt katmanlar kendi kopyalarını saklar.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Ağ veya FUSE dosya sisteminde (%1) neyin saklanacağına sunucu karar verir: üzerine yazmak eski içeriğin yok olduğunu garanti edemez.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1, bağlanmış bir dosya sisteminin en üstü (%2): içindekiler silinir, bağlama noktasının kendisi kalır.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>bilinmeyen kaynak</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n dosyanın üzerine yazılamıyor: başka bir kullanıcıya ait.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n dosya silinemiyor: değiştirilemez veya yalnızca eklenebilir olarak işaretli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n öğe silinemiyor: bunları barındıran klasörü değiştirme izniniz yok. Silme işlemi, bunlara ait herhangi bir şeyin üzerine yazılmadan önce orada durur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n klasör boşaltılamıyor: bunları değiştirme izniniz yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>İçerideki %n öğe başka bir dosya sisteminde: silme işlemi ilkinde durur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ve %Ln tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Bu sizin ev klasörünüz.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 sizin ev klasörünüz.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Bu sizin %1 klasörünüz.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 sizin %2 klasörünüz.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Bu klasör, ev klasörünüzü içeriyor.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1, ev klasörünüzü içeriyor.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln dosya, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>En az %Ln dosya, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Sayılıyor... %Ln dosya, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln klasör</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1 içinde %Ln dosya, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1 içinde en az %Ln dosya, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Sayılıyor... %1 içinde %Ln dosya, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Bu %Ln öğeyi silmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Sayılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>%1 klasörünün kendisini, içindeki her şeyle birlikte silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Yalnızca bu bilgisayardaki dosyalar güvenli silinebilir.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Hiçbir şey silinmedi: seçilen öğelerden %n tanesi mevcut değil.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Hiçbir şey silinmedi: %1 mevcut değil.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Onay sorulacak bir ekran yok: hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Kök klasör &quot;/&quot; asla silinmez.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (kaynak: %2)</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>Çöpteki %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>Çöpteki %1, nereden geldiğine dair kayıt yok</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Güvenli sil</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Hatadan önce %Ln dosya silindi, üzerine yazılan: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln dosya silindi, üzerine yazılan: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 kalıyor: üzerine bir dosya sistemi bağlanmış.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n dosyanın hâlâ başka adları var; içeriklerinin üzerine yazılmadı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Artık Çöpte olmayan öğelere ait %Ln kayıt silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 silinmiş bir dosyayı gösteriyor veya adını anıyor ve başka adları da var: içeriği bu adlar altında kalıyor.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Her şey silinmedi: %Ln öğe sorudan sonra değişti veya kayboldu ve olduğu gibi bırakıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Başarıyla silindi</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Her şey silinmedi: bir kısmı olduğu gibi bırakıldı.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>Seçilen öğelerden %Ln tanesi, tamamen veya kısmen, hâlâ yerinde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Durduruldu: %Ln dosya silindi, üzerine yazılan: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Hiçbir şey silinmedi: silme işlemi başlatılamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Sistemin süreç veya bellek sınırlarına ulaşılmış olabilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Geçerli dosyadan sonra durduruluyor...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Silme ilerlemesi</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Seçimin ne kadarının üzerine yazılıp silindiği</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Kaç dosyanın gittiği ve üzerinde çalışılan dosyanın adı</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Silme işleminin yaklaşık ne kadar daha süreceği</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Geçerli dosyadan sonra durur: o zamana kadar silinmeyen kalır</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>yaklaşık %n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>yaklaşık %n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>yaklaşık %n saat kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 / %Ln dosya - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n dosya silindi - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, geçiş %2/%3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred başlatılamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>%1 klasörü silinemiyor</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>%1 dosyası silinemiyor</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 yazarken kopyalamalı depolamada: üzerine yazmak için %2 gerekiyor, boş olan %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 seyrek bir dosya: üzerine yazmak için %2 gerekiyor, boş olan %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Yetersiz izin</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Boyut önbelleği %1 hasarlı ve %2 boyutundan fazlasını içeriyor: olduğu gibi bırakılacak.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Boyut önbelleği %1 hasarlı: silinecek ve içerdiği %2 verinin üzerine yazılacak.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 hasarlıydı (normal dosya değildi veya okunamayacak kadar büyüktü) ve silindi.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 hasarlı (okunamayacak kadar büyük) ve olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Çöpteki %Ln öğeyi güvenli silmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Artık Çöpte olmayan öğelere ait, bunların nereden geldiğini hâlâ belirten %Ln kayıt da silinir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Çöpte hiç öğe yok, ancak artık orada olmayan öğelere ait, bunların nereden geldiğini hâlâ belirten %Ln kayıt var. Bunları güvenli silmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Çöpteki her şeyi güvenli silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Çöp boş.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Çöpten hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Onay sorulacak bir ekran yok: hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 Çöpte olduğu gibi bırakıldı: üzerine başka bir dosya sistemi (%2) bağlanmış.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>bilinmeyen kaynak</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Çöp klasörü %1 olduğu gibi bırakıldı: diğer kullanıcılar üstündeki klasörde bulunanları yeniden adlandırabilir, bu yüzden size ait olduğu söylenemez.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Çöp klasörü %1 olduğu gibi bırakıldı: başka bir yere bağlantı.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1 üzerindeki dosya sistemi yanıt vermedi: oradaki size ait çöp klasörü, varsa, olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Çöp klasörü %1 olduğu gibi bırakıldı: üzerine başka bir dosya sistemi bağlanmış.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Burada boş alanının üzerine yazabileceğiniz bir dosya sistemi yok.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 boş (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Hangi dosya sisteminin boş alanının üzerine yazılsın?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>%1 boş alanının üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2 üzerindeki %1 (%3): %4 boş alanın üzerine yazılacak.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%2 tarafından kendine ayrılan en az %1 alanın üzerine yazılamaz, root tarafından bile.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>ext4 tarafından kendine ayrılan %1 alanın üzerine yazılamaz, root tarafından bile.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disk, sona doğru bir an için dolu olacak: diğer programlar o sırada yazamayabilir.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 sistem için ayrılmış: bunların üzerine yalnızca root yazabilir.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Yazarken kopyalamalı depolamada (%1), anlık görüntülerin hâlâ tuttuğu veriler boş değildir ve üzerine yazılmaz.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Bir flaş sürücü, hiçbir programın erişemediği yedek bloklar tutar.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Klasörlerin hâlâ tuttuğu silinmiş dosya adlarının ve dosya sistemi günlüğünün içeriğinin üzerine yazılmaz.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Hiçbir şey yazılmadı: verilen klasör boş bir yol.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Onay sorulacak bir ekran yok: hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 boş alanının üzerine yazılmadı: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Başka bir şeyin üzerine yazılmadı: yönetici olarak üzerine yazmak için polkit&apos;in pkexec aracı gerekiyor, ancak kurulu değil.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Başka bir şeyin üzerine yazılmadı: yönetici parolası verilmedi.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Başka bir şeyin üzerine yazılmadı: bu oturumda yönetici parolasını soracak bir kimlik doğrulama aracısı çalışmıyor.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Başka bir şeyin üzerine yazılmadı: yönetici kimlik doğrulaması başarısız oldu veya polkit buna izin vermiyor.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Başka bir şeyin üzerine yazılmadı: pkexec, yöneticinin doldurma işlemini başlatmadı (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Başka bir şeyin üzerine yazılmadı: pkexec başlatılamadı.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>yöneticinin doldurma işlemi, nasıl geçtiğini bildirmeden sona erdi.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Klasörün altındaki dosya sistemi değişti.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>dosya sistemi yanıt vermeyi bıraktı (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>bir disk kotası doldurma işlemini durdurdu; boş alanın %1 kadarının üzerine yazılmadı.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>hiç boş inode kalmadı, bu yüzden onu doldurmak için dosya oluşturulamıyor.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>onu doldurmak için dosya oluşturulamıyor (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Boş alanı temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Alan geri veriliyor...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Üzerine yazma ilerlemesi</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Boş alanın ne kadarının üzerine yazıldığı</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Üzerine yazılan</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Üzerine yazmayı durdurur ve alanı hemen geri verir</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Yönetici parolası bekleniyor...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Üzerine yazılan: %1 / %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Aygıta hangi blokların boş olduğu bildirildi (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Aygıt boş blok listesi kabul etmiyor: ona bildirilecek başka bir şey yoktu.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Aygıta hangi blokların boş olduğu bildirilmedi: dosya sistemi (%1) böyle bir liste kabul etmiyor.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Aygıta hangi blokların boş olduğu bildirilmedi: bunun için root gerekiyor (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Hiçbir şey yazılmadı: doldurma işlemi başlatılamadı.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Sistemin süreç veya bellek sınırlarına ulaşılmış olabilir.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Bunun %1 kadarı boş üst veri alanı: %2 küçük dosyaların içeriğini orada tutar, bu yüzden silinmiş olanlarınki okunabilir kalabilir.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Dosya sisteminin kendine ayırdığı en az %1 alanın üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Dosya sisteminin kendine ayırdığı %1 alanın üzerine yazılamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln boş inode&apos;un üzerine yazılamadı: %1 çok küçük dosyaların içeriğini inode&apos;larında tutar, bu yüzden silinmiş olanlarınki okunabilir kalabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Önceki bir doldurma işleminin bıraktığı %n dosya önce silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Durduruldu: %2 alanın %1 kadarının üzerine yazılmıştı. Alan yeniden boş.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>&amp;Yönetici olarak üzerine yaz</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%2 üzerinde %1 boş alanın üzerine yazıldı.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 boş alanının üzerine yazılamadı: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 alanın üzerine yazılmıştı. Alan yeniden boş.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 alanın üzerine yazılmıştı. Alan yeniden boş olmayabilir: yöneticinin doldurma işlemi %2 içinde gizli adlı dosyalar bırakmış olabilir; bunları, %2 için yönetici olarak yapılacak bir sonraki temizleme siler.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 alanın üzerine yazılmıştı. Alan yeniden boş olmayabilir: bu dosya sisteminin bir sonraki temizlenmesi, bu seferkinin bıraktığını geri verir.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>yöneticinin doldurma işlemine doldurulacak bir klasör verilmedi.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>klasör artık seçilen klasör değil.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>yöneticinin doldurma işlemine bunu kimin istediği bildirilmedi.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>yöneticinin doldurma işlemi, %1 içine yazma izniniz olup olmadığını denetleyemedi.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>doldurma işlemi başlatılamadı.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>doldurma işlemi nedenini belirtmeden başarısız oldu.</translation>
    </message>
</context>
</TS>
