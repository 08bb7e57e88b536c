<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln bản ghi tập tin gần đây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của tập tin này và %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của thư mục này và %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của chúng và %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của tập tin này</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của thư mục này</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>và %Ln ảnh thu nhỏ của chúng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>và %Ln bản ghi tập tin gần đây của tập tin này</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>và %Ln bản ghi tập tin gần đây của thư mục này</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>và %Ln bản ghi tập tin gần đây của chúng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>Không thể xóa %n ảnh thu nhỏ hoặc bản ghi tập tin gần đây: bạn không được phép thay đổi các thư mục chứa chúng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Cũng đã xóa: %Ln ảnh thu nhỏ và %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln bản ghi tập tin gần đây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Cũng đã xóa: %Ln ảnh thu nhỏ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Cũng đã xóa: %Ln bản ghi tập tin gần đây.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 hiển thị hoặc ghi tên một tập tin đã bị xóa, và chính nó không thể xóa được.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 hiển thị hoặc ghi tên một tập tin đã bị xóa, và còn có tên khác: nội dung của nó vẫn còn dưới các tên đó.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln bản ghi của tập tin đã bị xóa vẫn còn trong danh sách tập tin gần đây.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Thư mục ảnh thu nhỏ %1 là một liên kết: liên kết không được đi theo, và thư mục đó có thể vẫn chứa ảnh thu nhỏ của những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Thư mục ảnh thu nhỏ %1 nằm trên hệ thống tập tin khác: thư mục này không được xem xét, và có thể vẫn chứa ảnh thu nhỏ của những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Thư mục tài liệu gần đây %1 là một liên kết: liên kết không được đi theo, và thư mục đó có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Thư mục tài liệu gần đây %1 nằm trên hệ thống tập tin khác: thư mục này không được xem xét, và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Thư mục bộ nhớ đệm %1 không phản hồi: ảnh thu nhỏ của những gì đã bị xóa có thể vẫn còn ở đó.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Thư mục dữ liệu %1 không phản hồi: bản ghi của những gì đã bị xóa có thể vẫn còn ở đó.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 là một liên kết: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 thuộc về người dùng khác: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 lớn hơn %2: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 không phải là tập tin thông thường: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Không thể đọc danh sách tập tin gần đây %1 (%2): danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 bị hỏng: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 là chỉ đọc: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Danh sách tập tin gần đây %1 còn có tên khác: danh sách được giữ nguyên và có thể vẫn ghi tên những gì đã bị xóa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Không thể ghi danh sách tập tin gần đây %1: %2. Danh sách được giữ nguyên.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Không thể ghi đè nội dung cũ của danh sách tập tin gần đây %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Danh sách tập tin gần đây %1 liên tục thay đổi: danh sách được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Nó được gắn kết ở chế độ chỉ đọc.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Nó nằm trong bộ nhớ (%1): những gì đã xóa ở đó sẽ mất khi bỏ gắn kết.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Nó là một lớp phủ (%1): chỗ trống của nó là chỗ trống của các hệ thống tập tin bên dưới.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nó không nằm trên ổ đĩa của máy tính này (%1): máy chủ hoặc chương trình đứng sau quyết định những gì được giữ lại.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Nó là góc nhìn của nhân hệ điều hành về chính nó (%1): nó không chứa tập tin nào trên ổ đĩa.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Bạn không được phép ghi vào %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Hệ thống tập tin của nó không có trong bảng gắn kết mà purgex thấy, nên không thể biết nó là gì.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 không phải là thư mục có thể đọc được.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Đã thêm %1 vào %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Đã thêm %1 vào %2 (khởi động lại %2 để thấy)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Đã thêm %1 vào %2 (chạy &quot;nautilus -q&quot; để nạp)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 đã có trong %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Đã gỡ bỏ %1 khỏi %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Không thể thay đổi %1 trong %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Đã thêm %1 vào trình đơn ứng dụng</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 đã có trong trình đơn ứng dụng</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Đã gỡ bỏ %1 khỏi trình đơn ứng dụng</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Không thể thay đổi %1 trong trình đơn ứng dụng</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Trình đơn của các trình quản lý tập tin được giữ nguyên: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 không phải là thư mục chỉ của riêng bạn</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>một lần chạy khác vẫn đang thay đổi chúng</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 không đúng định dạng (%2): tập tin được giữ nguyên.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>Không thể sửa %1 một cách an toàn (%2): tập tin được giữ nguyên.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 là chỉ đọc: tập tin được giữ nguyên.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Đổ thùng rác an toàn</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Xóa sạch chỗ trống an toàn</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Ghi đè mọi thứ trong Thùng rác rồi xóa, để không thể đọc lại được</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>hủy;xóa sạch;xóa;an toàn;gỡ bỏ;thùng rác;rác;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Ghi đè chỗ trống của một hệ thống tập tin, để không thể đọc lại các tập tin đã xóa</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>hủy;xóa sạch;an toàn;ghi đè;chỗ trống;ổ đĩa;đĩa;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Hủy thùng rác</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Xóa chỗ trống</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Chưa đặt HOME: trình đơn của các trình quản lý tập tin được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Ghi đè chỗ trống mà chỉ quản trị viên mới truy cập được</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Cần xác thực để ghi đè với quyền quản trị viên lên chỗ trống của hệ thống tập tin chứa thư mục mà lệnh này chỉ định: $(command_line)</translation>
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
        <translation>Hiện chi tiết...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ẩn chi tiết...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>CÁCH DÙNG: purgex [TÙY CHỌN]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   hoặc: purgex TẬP_TIN</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       hiển thị trợ giúp này rồi thoát</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  cấu hình trình đơn của trình quản lý tập tin</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Hãy chạy `purgex --help&apos; để biết thêm thông tin</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Xóa an toàn</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>thư mục</translation>
    </message>
    <message>
        <source>file</source>
        <translation>tập tin</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Bạn có chắc muốn xóa %1 %2 không?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Trên hệ thống tập tin sao chép khi ghi (copy-on-write) hoặc có cấu trúc nhật ký (%1), việc ghi đè không thể bảo đảm rằng nội dung cũ đã mất.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Trên bộ nhớ flash, ổ đĩa giữ lại các bản sao cũ của những gì bị ghi đè: việc ghi đè không thể bảo đảm rằng nội dung cũ đã mất.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Trên hệ thống tập tin lớp phủ (%1), việc ghi đè chỉ đến được lớp trên cùng: các lớp dưới vẫn giữ bản sao của chúng.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Trên hệ thống tập tin mạng hoặc FUSE (%1), máy chủ quyết định những gì được giữ lại: việc ghi đè không thể bảo đảm rằng nội dung cũ đã mất.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 là gốc của một hệ thống tập tin được gắn kết (%2): những gì nó chứa sẽ bị xóa, còn bản thân điểm gắn kết vẫn giữ lại.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nguồn không rõ</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>Không thể ghi đè %n tập tin: chúng thuộc về người dùng khác.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>Không thể xóa %n tập tin: chúng là bất biến (immutable) hoặc chỉ cho phép ghi thêm (append-only).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>Không thể xóa %n mục: bạn không được phép thay đổi thư mục chứa chúng. Việc xóa dừng lại ở đó, trước khi bất cứ phần nào của chúng bị ghi đè.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>Không thể làm trống %n thư mục: bạn không được phép thay đổi chúng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n mục bên trong nằm trên hệ thống tập tin khác: việc xóa dừng lại ở mục đầu tiên.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>và %Ln mục khác</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Đây là thư mục riêng của bạn.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 là thư mục riêng của bạn.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Đây là thư mục %1 của bạn.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 là thư mục %2 của bạn.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Thư mục này chứa thư mục riêng của bạn.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 chứa thư mục riêng của bạn.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln tập tin, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Ít nhất %Ln tập tin, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Đang đếm... %Ln tập tin, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln thư mục</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln tập tin trong %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Ít nhất %Ln tập tin trong %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Đang đếm... %Ln tập tin trong %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Bạn có chắc muốn xóa %Ln mục này không?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Đang đếm...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Bạn có chắc muốn xóa chính thư mục %1 cùng mọi thứ bên trong không?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Chỉ có thể xóa an toàn các tập tin trên máy tính này.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Không xóa gì cả: %n trong số các mục đã chọn không tồn tại.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Không xóa gì cả: %1 không tồn tại.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Không có màn hình để hỏi xác nhận: không xóa gì cả.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Thư mục gốc &quot;/&quot; không bao giờ bị xóa.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 từ %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 trong Thùng rác</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 trong Thùng rác, không có bản ghi về vị trí ban đầu của nó</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Xóa an toàn</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Đã xóa %Ln tập tin trước khi gặp lỗi, ghi đè %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Đã xóa %Ln tập tin, ghi đè %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 được giữ lại: có một hệ thống tập tin được gắn kết trên nó.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n tập tin vẫn còn tên khác; nội dung của chúng chưa bị ghi đè.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Đã xóa %Ln bản ghi của các mục không còn trong Thùng rác.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 hiển thị hoặc ghi tên một tập tin đã bị xóa, và còn có tên khác: nội dung của nó vẫn còn dưới các tên đó.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Chưa xóa hết: %Ln mục đã thay đổi hoặc biến mất sau khi hỏi, và được giữ nguyên.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Đã xóa thành công</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Chưa xóa hết: một phần được giữ nguyên.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln trong số các mục đã chọn vẫn còn, toàn bộ hoặc một phần.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Đã dừng: đã xóa %Ln tập tin, ghi đè %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Không xóa gì cả.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Không xóa gì cả: không thể bắt đầu việc xóa.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Có thể đã chạm đến giới hạn của hệ thống về tiến trình hoặc bộ nhớ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Đang dừng sau tập tin hiện tại...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Tiến độ xóa</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Bao nhiêu phần của lựa chọn đã được ghi đè và xóa</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Bao nhiêu tập tin đã bị xóa, và tên của tập tin đang xử lý</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Việc xóa còn mất khoảng bao lâu</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Dừng sau tập tin hiện tại: những gì chưa bị xóa đến lúc đó sẽ được giữ lại</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>còn khoảng %n giây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>còn khoảng %n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>còn khoảng %n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 trong số %Ln tập tin - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Đã xóa %n tập tin - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, lượt %2 trên %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; không thể khởi chạy shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Không thể xóa thư mục %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Không thể xóa tập tin %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 nằm trên bộ lưu trữ sao chép khi ghi (copy-on-write): ghi đè nó cần %2, trong khi chỉ còn trống %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 là tập tin thưa: ghi đè nó cần %2, trong khi chỉ còn trống %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Không đủ quyền</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Bộ nhớ đệm kích thước %1 bị hỏng và chứa hơn %2: nó sẽ được giữ nguyên.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Bộ nhớ đệm kích thước %1 bị hỏng: nó sẽ bị xóa, và %2 mà nó chứa sẽ bị ghi đè.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 bị hỏng (không phải tập tin thông thường, hoặc quá lớn để đọc) và đã bị xóa.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 bị hỏng (quá lớn để đọc) và được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Bạn có chắc muốn xóa an toàn %Ln mục trong Thùng rác không?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln bản ghi của các mục không còn trong Thùng rác, vẫn ghi vị trí ban đầu của chúng, cũng sẽ bị xóa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Thùng rác không có mục nào, nhưng có %Ln bản ghi của các mục không còn ở đó, vẫn ghi vị trí ban đầu của chúng. Bạn có chắc muốn xóa an toàn chúng không?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Bạn có chắc muốn xóa an toàn mọi thứ trong Thùng rác không?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Thùng rác trống.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Không có gì bị xóa khỏi Thùng rác.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Không có màn hình để hỏi xác nhận: không xóa gì cả.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 được giữ nguyên trong Thùng rác: một hệ thống tập tin khác (%2) được gắn kết trên nó.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nguồn không rõ</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Thư mục rác %1 được giữ nguyên: người dùng khác có thể đổi tên những gì trong thư mục phía trên nó, nên không thể xác định nó là của bạn.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Thư mục rác %1 được giữ nguyên: nó là liên kết đến nơi khác.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Hệ thống tập tin trên %1 không phản hồi: thư mục rác của bạn ở đó, nếu có, được giữ nguyên.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Thư mục rác %1 được giữ nguyên: một hệ thống tập tin khác được gắn kết trên nó.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Bản tải về</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Nhạc</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Công</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Ảnh động</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Ở đây không có hệ thống tập tin nào mà bạn được phép ghi đè chỗ trống.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: trống %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Ghi đè chỗ trống của hệ thống tập tin nào?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Ghi đè chỗ trống của %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 trên %2 (%3): %4 chỗ trống sẽ bị ghi đè.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Ít nhất %1 mà %2 giữ riêng cho nó không thể bị ghi đè, kể cả bởi root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 mà ext4 giữ riêng cho nó không thể bị ghi đè, kể cả bởi root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Gần cuối, ổ đĩa sẽ đầy trong chốc lát: khi đó các chương trình khác có thể không ghi được.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 được dành cho hệ thống: chỉ root mới có thể ghi đè.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Trên bộ lưu trữ sao chép khi ghi (%1), những gì các ảnh chụp nhanh (snapshot) còn giữ không phải chỗ trống, và không bị ghi đè.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Ổ đĩa flash giữ các khối dự phòng mà không chương trình nào truy cập được.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Tên của các tập tin đã xóa mà thư mục vẫn còn giữ, và những gì nhật ký (journal) của hệ thống tập tin lưu, không bị ghi đè.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Không ghi gì cả: thư mục được chỉ định là một đường dẫn rỗng.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Không có màn hình để hỏi xác nhận: không ghi gì cả.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Chỗ trống của %1 chưa được ghi đè: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Không ghi đè thêm: ghi đè với quyền quản trị viên cần pkexec của polkit, nhưng pkexec chưa được cài đặt.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Không ghi đè thêm: chưa nhập mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Không ghi đè thêm: không có tác tử xác thực nào chạy trong phiên này để hỏi mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Không ghi đè thêm: xác thực quản trị viên thất bại, hoặc polkit không cho phép.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Không ghi đè thêm: pkexec không khởi chạy tiến trình lấp đầy của quản trị viên (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Không ghi đè thêm: không thể khởi chạy pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>tiến trình lấp đầy của quản trị viên đã kết thúc mà không cho biết kết quả.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Hệ thống tập tin bên dưới thư mục đã thay đổi.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>hệ thống tập tin đã ngừng phản hồi (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>hạn ngạch đĩa đã dừng việc lấp đầy, còn %1 chỗ trống chưa được ghi đè.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nó không còn inode trống, nên không thể tạo tập tin nào để lấp đầy.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>không thể tạo tập tin để lấp đầy (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Xóa sạch chỗ trống</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Đang trả lại chỗ trống...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Tiến độ ghi đè</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Bao nhiêu phần chỗ trống đã được ghi đè</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Đã ghi đè</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Thời gian còn lại</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Dừng ghi đè và trả lại chỗ trống ngay</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Đang chờ mật khẩu quản trị viên...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Đã ghi đè %1 trong tổng số %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Đã báo cho thiết bị biết các khối nào còn trống (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Thiết bị không nhận danh sách khối trống: không còn gì để báo thêm.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Chưa báo cho thiết bị biết các khối nào còn trống: hệ thống tập tin của nó (%1) không nhận danh sách như vậy.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Chưa báo cho thiết bị biết các khối nào còn trống: việc này cần quyền root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Không ghi gì cả: không thể bắt đầu việc lấp đầy.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Có thể đã chạm đến giới hạn của hệ thống về tiến trình hoặc bộ nhớ.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 trong số đó là chỗ trống dành cho siêu dữ liệu: %2 lưu nội dung các tập tin nhỏ ở đó, nên nội dung của các tập tin nhỏ đã xóa có thể vẫn đọc được.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Không thể ghi đè ít nhất %1 mà hệ thống tập tin giữ riêng cho nó.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Không thể ghi đè %1 mà hệ thống tập tin giữ riêng cho nó.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>Không thể ghi đè %Ln inode trống: %1 lưu nội dung các tập tin rất nhỏ ngay trong inode của chúng, nên nội dung của các tập tin rất nhỏ đã xóa có thể vẫn đọc được.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Đã xóa trước %n tập tin do lần lấp đầy trước để lại.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Đã dừng: đã ghi đè %1 trong tổng số %2. Chỗ trống đã được trả lại.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Ghi đè với quyền &amp;quản trị viên</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Đã ghi đè %1 chỗ trống trên %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Không thể ghi đè chỗ trống của %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Đã ghi đè %1. Chỗ trống đã được trả lại.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Đã ghi đè %1. Chỗ trống có thể chưa được trả lại: tiến trình lấp đầy của quản trị viên có thể đã để lại các tập tin có tên ẩn trong %2, và lần xóa sạch chỗ trống %2 tiếp theo với quyền quản trị viên sẽ xóa chúng.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Đã ghi đè %1. Chỗ trống có thể chưa được trả lại: lần xóa sạch chỗ trống tiếp theo trên hệ thống tập tin này sẽ trả lại những gì lần này để lại.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>tiến trình lấp đầy của quản trị viên không được chỉ định thư mục nào để lấp đầy.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>thư mục không còn là thư mục đã chọn.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>tiến trình lấp đầy của quản trị viên không được cho biết ai đã yêu cầu.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>tiến trình lấp đầy của quản trị viên không thể kiểm tra bạn có được phép ghi vào %1 hay không.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>không thể bắt đầu việc lấp đầy.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>việc lấp đầy thất bại mà không cho biết lý do.</translation>
    </message>
</context>
</TS>
