#!/bin/bash
# The embedded menu script, run by real dash as purgex runs it, with stand-ins of the file
# managers and their tools. Nothing else of the machine is on PATH, so that the file managers
# installed here are never seen.
SCRIPT=$(readlink -f "$1")
PURGEX=$2
. "$(dirname "$0")/lib.sh"
DESKTOP_STUBS="$STUBS/desktop"
DASH=$(command -v dash)
PROGRAM=/opt/harbinox/bin/purgex
# The package's entries for every user, where it is installed here, are not the script's under
# test: the system data folders are a folder of the test's own, unless a case names others.
export XDG_DATA_DIRS="$SCRATCH/system-data"

# The machine's tools that the script and these checks run.
TOOLS="$SCRATCH/tools"
mkdir "$TOOLS"
link_menu_tools "$TOOLS"
# Thunar's system-wide actions, where the script looks for them.
mkdir -p "$SCRATCH/xdg/Thunar"
SYSTEM_UCA='<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action><icon>utilities-terminal</icon><name>Open Terminal Here</name><command>exo-open %f</command><description></description><patterns>*</patterns><startup-notify/><directories/></action>
</actions>'
printf '%s' "$SYSTEM_UCA" > "$SCRATCH/xdg/Thunar/uca.xml"
UCA_START=$(head -n 3 <<< "$SYSTEM_UCA")
MAIN_ELEMENT="<action><icon></icon><name>%s</name><unique-id>harbinox-purgex</unique-id><command>$PROGRAM --selection %%F</command><description></description><patterns>*</patterns><directories/><audio-files/><image-files/><other-files/><text-files/><video-files/></action>"
WIPE_ELEMENT="<action><icon>drive-harddisk</icon><name>Securely wipe free space</name><unique-id>harbinox-purgex-wipe-free-space</unique-id><command>$PROGRAM --wipe-free-space %%f</command><description></description><patterns>*</patterns><directories/></action>"
# Ours as they are put in before the end of the file.
ELEMENT="$MAIN_ELEMENT$WIPE_ELEMENT</actions>"
LEGACY_ELEMENT="<action><icon></icon><name>Secure remove</name><command>$PROGRAM %f</command><description></description><patterns>*</patterns><directories/><audio-files/><image-files/><other-files/><text-files/><video-files/></action>"
MESSAGES="Added='%1 added to %2' AddedRestart='%1 added to %2 (restart %2 to see it)' AddedQuit='%1 added to %2 (run \"nautilus -q\" to load it)' Present='%1 is already in %2' Removed='%1 removed from %2' "
# Thunar's action file is purgex's own business, checked with the real purgex below.
ALL="nautilus nautilus-actions-new gconftool-2 dolphin kde4-config nemo caja pcmanfm-qt thunar"
MESSAGES="${MESSAGES}Failed='%1 could not be changed in %2' "
# The installed program, and GNOME Files' extension to its last newline, as purgex hands them over.
INSTALLED="Program='$PROGRAM' "
TEMPLATE="NautilusTemplate='$(sed "s/'/'\\\\''/g" "$(dirname "$SCRIPT")/purgex-menu.py")
' "

# fresh_home: a new HOME with Thunar's action file as Thunar first writes it; sets HOME_DIR.
n=0
fresh_home() {
    n=$((n + 1))
    HOME_DIR="$SCRATCH/home$n"
    mkdir -p "$HOME_DIR/.config/Thunar" "$HOME_DIR.cwd"
    printf '%s\n' "$SYSTEM_UCA" > "$HOME_DIR/.config/Thunar/uca.xml"
}

# configure "PROGRAMS" [ACTION [LABELRU [PREFIX]]]: runs the script under dash as purgex builds
# its command, with only the named stand-ins on PATH, in an empty current folder. Output in
# $SCRATCH/out, status in STATUS.
configure() {
    local bin="$HOME_DIR.bin.$BASHPID" action=${2:-configure} prefix=${4-'Command=purgex LabelEn="Secure remove" '}
    rm -rf "$bin" && mkdir "$bin"
    for program in $1; do
        case $program in
            gconftool-2|nautilus-actions-new|kde4-config) ln -s "$DESKTOP_STUBS/$program" "$bin/$program" ;;
            *) ln -s "$DESKTOP_STUBS/filemanager" "$bin/$program" ;;
        esac
    done
    if [ -n "${3:-}" ]; then
        prefix="${prefix}LabelRu='$(printf '%s' "$3" | sed "s/'/'\\\\''/g")' "
    fi
    # The user's language and every catalogue's label, as purgex passes them.
    [ -z "${LABEL_LOCAL:-}" ] || prefix="${prefix}LabelLocal='$LABEL_LOCAL' "
    [ -z "${LABELS:-}" ] || prefix="${prefix}Labels='$LABELS' "
    [ -z "${NAUTILUS_PYTHON:-}" ] || prefix="${prefix}NautilusPython=yes "
    prefix="${prefix}Action=$action $MESSAGES$INSTALLED${NO_TEMPLATE-$TEMPLATE}"
    (cd "$HOME_DIR.cwd" && env -i HOME="$HOME_DIR" PATH="$bin:$TOOLS" TMPDIR="$SCRATCH" XDG_CONFIG_DIRS="$SCRATCH/xdg" \
        ${KDE4_SERVICES+KDE4_SERVICES="$KDE4_SERVICES"} ${XDG_DATA_HOME+XDG_DATA_HOME="$XDG_DATA_HOME"} \
        ${XDG_DATA_DIRS+XDG_DATA_DIRS="$XDG_DATA_DIRS"} "$DASH" -c "$prefix$(cat "$SCRIPT")") > "$SCRATCH/out" 2>&1
    STATUS=$?
}

snapshot() { (cd "$HOME_DIR" && find . ! -type d -exec stat -c '%a %N' {} + | sort && find . -type f -exec md5sum {} + | sort); }
uca() { cat "$HOME_DIR/.config/Thunar/uca.xml"; }
out() { cat "$SCRATCH/out"; }
xml_value() { xmllint --xpath "string($2)" "$1" 2>/dev/null; }
data() { printf '%s' "$HOME_DIR/.local/share/$1"; }
mode() { stat -c %a "$1" 2>/dev/null; }
kde4_file() { cat "$HOME_DIR/.kde/share/kde4/services/ServiceMenus/purgex.desktop" 2>/dev/null; }
names() { [ -n "$1" ] && printf '%s\n' "Name=Secure remove" "Name[ru]=$1" || printf '%s\n' "Name=Secure remove"; }
kde4_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Service" "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all" \
        "X-KDE-Protocols=file" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM" "Actions=purgex;" "[Desktop Action purgex]"
    names "$1"
    printf '%s\n' "Icon=purgex" "Exec=$PROGRAM %u"
}
# One item, a file or a folder (and so the view's background, for the folder shown), or
# (several) two or more items of any kind.
service_menu_expected() {
    local count="MimeType=all/all;
X-KDE-MaxNumberOfUrls=1"
    [ "${2:-}" = several ] && count="MimeType=all/all;
X-KDE-MinNumberOfUrls=2"
    printf '%s\n' "[Desktop Entry]" "Type=Service" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM" "$count" \
        "X-KDE-Protocols=file" "Actions=purgex;" "" "[Desktop Action purgex]"
    names "$1"
    printf '%s\n' "Icon=edit-delete" "Exec=$PROGRAM %F"
}
nemo_expected() {
    printf '%s\n' "[Nemo Action]" "X-Harbinox-Entry=purgex"
    names "$1"
    printf '%s\n' "Exec=$PROGRAM %F" "Icon-Name=edit-delete" "Selection=notnone" "Extensions=any;" "UriScheme=file" \
        "Dependencies=$PROGRAM;"
}
# In the Trash: its items by URI, and its background.
nemo_trash_expected() {
    printf '%s\n' "[Nemo Action]" "X-Harbinox-Entry=purgex"
    names "$1"
    printf '%s\n' "Exec=$PROGRAM %U" "Icon-Name=edit-delete" "Selection=notnone" "Extensions=any;" "UriScheme=trash" \
        "Dependencies=$PROGRAM;"
}
nemo_empty_trash_expected() {
    printf '%s\n' "[Nemo Action]" "X-Harbinox-Entry=purgex" "Name=Securely empty Trash" "Exec=$PROGRAM --empty-trash" \
        "Icon-Name=user-trash-full" "Selection=none" "Extensions=any;" "UriScheme=trash" "Dependencies=$PROGRAM;"
}
# The launchers: a short name to stand under an icon, the entry's label as the full one; they say
# what they do, and are found by the words people search for.
application_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Application" "X-Harbinox-Entry=purgex" "Name=Shred Trash" \
        "X-GNOME-FullName=Securely empty Trash" "Comment=Overwrite everything in the Trash and remove it, so that it can't be read back" \
        "Keywords=shred;erase;wipe;secure;delete;remove;trash;" \
        "Exec=$PROGRAM --empty-trash" "TryExec=$PROGRAM" "Icon=purgex" "Terminal=false" "Categories=Utility;"
}
wipe_application_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Application" "X-Harbinox-Entry=purgex" "Name=Wipe Free Space" \
        "X-GNOME-FullName=Securely wipe free space" "Comment=Overwrite the free space of a file system, so that removed files can't be read back" \
        "Keywords=shred;erase;wipe;secure;overwrite;free space;disk;" \
        "Exec=$PROGRAM --wipe-free-space" "TryExec=$PROGRAM" "Icon=purgex" "Terminal=false" "Categories=Utility;"
}
# On a folder, and on the background of the one shown: its file system's free space.
wipe_service_menu_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Service" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM" "MimeType=inode/directory;" \
        "X-KDE-Protocols=file" "X-KDE-RequiredNumberOfUrls=1" "Actions=purgex-wipe-free-space;" "" \
        "[Desktop Action purgex-wipe-free-space]" "Name=Securely wipe free space" "Icon=drive-harddisk" \
        "Exec=$PROGRAM --wipe-free-space %f"
}
nemo_wipe_expected() {
    printf '%s\n' "[Nemo Action]" "X-Harbinox-Entry=purgex" "Name=Securely wipe free space" \
        "Exec=$PROGRAM --wipe-free-space $1" "Icon-Name=drive-harddisk" "Selection=$2" "Extensions=$3" "UriScheme=file" \
        "Dependencies=$PROGRAM;"
}
wipe_action_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Action" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM" \
        "Name=Securely wipe free space" "Icon=drive-harddisk" "TargetContext=true" "TargetLocation=true" \
        "Profiles=purgex-wipe-free-space;" "" "[X-Action-Profile purgex-wipe-free-space]" \
        "Exec=$PROGRAM --wipe-free-space %f" "MimeTypes=inode/directory;" "Schemes=file;"
}
# Every run also puts "Shred Trash" and "Wipe Free Space" into the application menu, whatever
# file managers there are.
APP_ADDED="Shred Trash added to the application menu
Wipe Free Space added to the application menu"
action_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Action" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM"
    names "$1"
    # One item, a file or a folder (and so PCManFM-Qt's background), or two or more items.
    printf '%s\n' "Icon=edit-delete" "Profiles=purgex;purgex-several;" "" \
        "[X-Action-Profile purgex]" "Exec=$PROGRAM %F" "MimeTypes=all/all;" "SelectionCount==1" "Schemes=file;" "" \
        "[X-Action-Profile purgex-several]" "Exec=$PROGRAM %F" "MimeTypes=all/all;" "SelectionCount=>1" "Schemes=file;"
}
trash_action_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Action" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM"
    names "$1"
    printf '%s\n' "Icon=edit-delete" "Profiles=purgex-trash;" "" "[X-Action-Profile purgex-trash]" "Exec=$PROGRAM %U" \
        "MimeTypes=all/all;" "Schemes=trash;" "Basenames=*;!/;"
}
empty_trash_action_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Action" "X-Harbinox-Entry=purgex" "TryExec=$PROGRAM" \
        "Name=Securely empty Trash" "Icon=user-trash-full" "TargetLocation=true" "Profiles=purgex-empty-trash;" "" \
        "[X-Action-Profile purgex-empty-trash]" "Exec=$PROGRAM --empty-trash" "MimeTypes=all/all;" "Schemes=trash;" \
        "Basenames=/;"
}

# Early exit: no command, no label.
fresh_home; before=$(snapshot)
configure "$ALL" configure "" "Command= LabelEn= "
check "no command and no label: status" 1 "$STATUS"
check "no command and no label: output" "" "$(out)"
check "no command and no label: nothing written" "$before" "$(snapshot)"
# Nor without the source of GNOME Files' extension: no entry is written from half a template.
NO_TEMPLATE= NAUTILUS_PYTHON=yes configure "$ALL"
check "no extension source: status, nothing said or written" "1  $before" "$STATUS $(out) $(snapshot)"

# No file manager at all.
fresh_home; before=$(snapshot)
configure ""
check "none: status" 0 "$STATUS"
check "none: output" "$APP_ADDED" "$(out)"
check "none: the application entry" "$(application_expected)" "$(cat "$(data applications/purgex-empty-trash.desktop)")"
check "none: the application entry that wipes free space" "$(wipe_application_expected)" \
    "$(cat "$(data applications/purgex-wipe-free-space.desktop)")"
desktop-file-validate "$(data applications/purgex-empty-trash.desktop)" "$(data applications/purgex-wipe-free-space.desktop)" \
    > "$SCRATCH/validate" 2>&1
check "none: the application entries are valid" "0 " "$? $(cat "$SCRATCH/validate")"
rm "$(data applications/purgex-empty-trash.desktop)" "$(data applications/purgex-wipe-free-space.desktop)" &&
    rmdir "$(data applications)" "$(data "")" "$HOME_DIR/.local"
check "none: nothing else written" "$before" "$(snapshot)"

# Each file manager alone: its entry where it reads it, in its form, once.
fresh_home
configure "dolphin"
check "dolphin: service menu" "$(service_menu_expected)" "$(cat "$(data kio/servicemenus/purgex.desktop)")"
check "dolphin: service menu executable" 755 "$(mode "$(data kio/servicemenus/purgex.desktop)")"
check "dolphin: service menu for several items" "$(service_menu_expected "" several)" \
    "$(cat "$(data kio/servicemenus/purgex-several.desktop)")"
check "dolphin: that one executable too" 755 "$(mode "$(data kio/servicemenus/purgex-several.desktop)")"
check "dolphin: the service menu that wipes free space" "$(wipe_service_menu_expected)" \
    "$(cat "$(data kio/servicemenus/purgex-wipe-free-space.desktop)")"
check "dolphin: that one executable too" 755 "$(mode "$(data kio/servicemenus/purgex-wipe-free-space.desktop)")"
check "dolphin: output" "Secure remove added to Dolphin
$APP_ADDED" "$(out)"
check "dolphin: no KDE 4 menu without kde4-config" "" "$(ls -A "$HOME_DIR.cwd")$(kde4_file)"
fresh_home
configure "konqueror"
check "konqueror alone: service menu" "$(service_menu_expected)" "$(cat "$(data kio/servicemenus/purgex.desktop)")"

fresh_home
configure "nemo"
check "nemo: action" "$(nemo_expected)" "$(cat "$(data nemo/actions/purgex.nemo_action)")"
check "nemo: trash items action" "$(nemo_trash_expected)" "$(cat "$(data nemo/actions/purgex-trash.nemo_action)")"
check "nemo: empty trash action" "$(nemo_empty_trash_expected)" "$(cat "$(data nemo/actions/purgex-empty-trash.nemo_action)")"
check "nemo: wipe action on a folder" "$(nemo_wipe_expected %F s "dir;")" \
    "$(cat "$(data nemo/actions/purgex-wipe-free-space.nemo_action)")"
check "nemo: wipe action on the background" "$(nemo_wipe_expected %P none "any;")" \
    "$(cat "$(data nemo/actions/purgex-wipe-free-space-here.nemo_action)")"
check "nemo: output, once for its five actions" "Secure remove added to Nemo
$APP_ADDED" "$(out)"

fresh_home
configure "caja pcmanfm-qt"
check "caja and pcmanfm-qt: one shared action" "$(action_expected)" "$(cat "$(data file-manager/actions/purgex.desktop)")"
check "caja and pcmanfm-qt: output" "Secure remove added to Caja
Secure remove added to PCManFM-Qt (restart PCManFM-Qt to see it)
$APP_ADDED" "$(out)"
check "caja and pcmanfm-qt: the action for Trash items" "$(trash_action_expected)" \
    "$(cat "$(data file-manager/actions/purgex-trash.desktop)")"
check "caja and pcmanfm-qt: the action that empties the Trash" "$(empty_trash_action_expected)" \
    "$(cat "$(data file-manager/actions/purgex-empty-trash.desktop)")"
check "caja and pcmanfm-qt: the action that wipes free space" "$(wipe_action_expected)" \
    "$(cat "$(data file-manager/actions/purgex-wipe-free-space.desktop)")"
fresh_home
configure "pcmanfm"
check "pcmanfm alone: shared action" "$(action_expected)" "$(cat "$(data file-manager/actions/purgex.desktop)")"

fresh_home
configure "nautilus"
script="$(data "nautilus/scripts/Secure remove")"
check "nautilus: script executable" 755 "$(mode "$script")"
check "nautilus: output" "Secure remove added to Nautilus
$APP_ADDED" "$(out)"
check "nautilus: Thunar's file untouched" "$SYSTEM_UCA" "$(uca)"
# The script hands purgex absolute paths: from Nautilus's list, or the names made absolute.
sed -e "s|^exec $PROGRAM |exec $TOOLS/printf '[%s]\\\\n' |" -e "s|^\[ -x $PROGRAM \] |true |" "$script" > "$SCRATCH/nautilus-script"
# Whether or not purgex is installed here, the script sees it gone where it names a program
# that is not there.
sed "s|$PROGRAM|$SCRATCH/gone/purgex|g" "$script" > "$SCRATCH/nautilus-script-gone"
check "nautilus script: quiet once purgex is gone" "0 " "$(out=$(cd / && "$DASH" "$SCRATCH/nautilus-script-gone" a 2>&1); echo "$? $out")"
mkdir -p "$SCRATCH/folder"
check "nautilus script: names in the current folder" "[$SCRATCH/folder/a b]
[$SCRATCH/folder/-c]
[/elsewhere/d]" "$(cd "$SCRATCH/folder" && "$DASH" "$SCRATCH/nautilus-script" "a b" "-c" "/elsewhere/d")"
check "nautilus script: Nautilus's list of paths" "[/x/a b]
[/y/c]" "$(cd / && NAUTILUS_SCRIPT_SELECTED_FILE_PATHS="/x/a b
/y/c
" "$DASH" "$SCRATCH/nautilus-script" "a b" "c")"
check "nautilus script: a list that does not match the names is not used" "[$SCRATCH/folder/line
feed]" "$(cd "$SCRATCH/folder" && NAUTILUS_SCRIPT_SELECTED_FILE_PATHS="/x/line
feed
" "$DASH" "$SCRATCH/nautilus-script" "line
feed")"
# Items that are not local come as URIs alone: purgex is to say that it can't take them.
check "nautilus script: items that are not local" "[--remote-selection]" \
    "$(cd / && NAUTILUS_SCRIPT_SELECTED_URIS="sftp://host/a
" "$DASH" "$SCRATCH/nautilus-script")"
# Items in the Trash come as URIs alone too: those purgex takes as they are; a selection with
# anything else in it is not local.
check "nautilus script: items in the Trash" "[trash:///a%20b]
[trash:///%5Cmedia%5Cusb%5C.Trash-1000%5Cfiles%5Cc]" \
    "$(cd / && NAUTILUS_SCRIPT_SELECTED_URIS="trash:///a%20b
trash:///%5Cmedia%5Cusb%5C.Trash-1000%5Cfiles%5Cc
" "$DASH" "$SCRATCH/nautilus-script")"
check "nautilus script: Trash items and others" "[--remote-selection]" \
    "$(cd / && NAUTILUS_SCRIPT_SELECTED_URIS="trash:///a
sftp://host/b
" "$DASH" "$SCRATCH/nautilus-script")"
check "nautilus script: nothing selected at all" "[]" "$(cd / && "$DASH" "$SCRATCH/nautilus-script")"
# The script that wipes free space: the folder chosen, or the one shown; not a remote one.
wipe_script="$(data "nautilus/scripts/Securely wipe free space")"
check "nautilus wipe script: executable" 755 "$(mode "$wipe_script")"
sed -e "s|^exec $PROGRAM |exec $TOOLS/printf '[%s]\\\\n' |" -e "s|^\[ -x $PROGRAM \] |true |" "$wipe_script" > "$SCRATCH/wipe-script"
check "nautilus wipe script: a folder chosen" "[--wipe-free-space]
[$SCRATCH/folder]" "$(cd / && NAUTILUS_SCRIPT_SELECTED_FILE_PATHS="$SCRATCH/folder
" NAUTILUS_SCRIPT_CURRENT_URI=file:///x "$DASH" "$SCRATCH/wipe-script")"
check "nautilus wipe script: nothing chosen, the folder shown" "[--wipe-free-space]
[$SCRATCH/folder]" "$(cd "$SCRATCH/folder" && NAUTILUS_SCRIPT_CURRENT_URI="file://$SCRATCH/folder" "$DASH" "$SCRATCH/wipe-script")"
check "nautilus wipe script: a file chosen stands for the folder shown" "[--wipe-free-space]
[$SCRATCH/folder]" "$(cd "$SCRATCH/folder" && NAUTILUS_SCRIPT_SELECTED_FILE_PATHS="/etc/hostname
" NAUTILUS_SCRIPT_CURRENT_URI="file://$SCRATCH/folder" "$DASH" "$SCRATCH/wipe-script")"
check "nautilus wipe script: a folder that is not local" "[--remote-selection]" \
    "$(cd / && NAUTILUS_SCRIPT_CURRENT_URI=sftp://host/x "$DASH" "$SCRATCH/wipe-script")"

# Where GNOME Files loads Python extensions: the extension, in its own menu, and no scripts;
# the scripts of an earlier run go. Back without them: the scripts, and the extension goes.
fresh_home
configure "nautilus"
NAUTILUS_PYTHON=yes configure "nautilus"
extension=$(data nautilus-python/extensions/purgex-menu.py)
check "nautilus extension: written, the scripts gone" "644 " "$(mode "$extension") $(ls -A "$(data nautilus/scripts)")"
check "nautilus extension: said, with how to load it" "Secure remove added to Nautilus (run \"nautilus -q\" to load it)" \
    "$(out | head -n 1)"
mkdir "$SCRATCH/generated"
(cd "$HOME_DIR.cwd" && env -i PATH="$TOOLS" "$DASH" -c "Command=purgex LabelEn=\"Secure remove\" Action=generate Target='$SCRATCH/generated' $INSTALLED$TEMPLATE$(cat "$SCRIPT")")
check "nautilus extension: as the package's" "$(cat "$SCRATCH/generated/nautilus-python/extensions/purgex-menu.py")" \
    "$(cat "$extension")"
if /usr/bin/python3 -c 'import ast, sys; ast.parse(open(sys.argv[1]).read())' "$extension" 2> "$SCRATCH/python"; then
    pass "nautilus extension: Python"
else
    fail "nautilus extension: Python: $(cat "$SCRATCH/python")"
fi
NAUTILUS_PYTHON=yes configure "nautilus"
check "nautilus extension: second run" "Secure remove is already in Nautilus" "$(out | head -n 1)"
configure "nautilus"
check "nautilus extension: without Python extensions, the scripts again" "absent Secure remove
Securely wipe free space" "$([ -e "$extension" ] && echo present || echo absent) $(ls "$(data nautilus/scripts)")"
NAUTILUS_PYTHON=yes configure "nautilus"
NAUTILUS_PYTHON=yes configure "nautilus" unconfigure
check "nautilus extension: unconfigure" "Secure remove removed from Nautilus absent" \
    "$(out | head -n 1) $([ -e "$extension" ] && echo present || echo absent)"
# Labels made of Python's and the shell's own characters land literally.
fresh_home
nasty_label="it's \\ \"\"\" ''' \$(x)"
# (The helper puts LABELS between single quotes: its own quotes go in as the shell takes them.)
LABELS="de=${nasty_label//\'/\'\\\'\'}" NAUTILUS_PYTHON=yes configure "nautilus"
check "nautilus extension: labels land literally" "$nasty_label" "$(/usr/bin/python3 -c 'import runpy, sys, types
sys.modules["gi"] = types.SimpleNamespace(require_version=lambda *a: None)
sys.modules["gi.repository"] = types.SimpleNamespace(Gio=None, GLib=None,
                                                    GObject=types.SimpleNamespace(GObject=type("GObject", (), {})),
                                                    Nautilus=types.SimpleNamespace(MenuProvider=type("MenuProvider", (), {})))
labels = runpy.run_path(sys.argv[1])["LABELS"]
name = next(line[9:] for line in labels.splitlines() if line.startswith("Name[de]="))
print(name.replace("\\\\", "\\"))' "$(data nautilus-python/extensions/purgex-menu.py)")"

# Nautilus with Nautilus-Actions too: one action, loaded from a private temporary file.
fresh_home
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus-actions: arguments" "--label=Secure remove --command=$PROGRAM --parameters=%M --accept-dirs --accept-files" \
    "$(cat "$HOME_DIR/nautilus-actions-new.args")"
check "nautilus-actions: label" "Secure remove" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="label"]/value/string')"
check "nautilus-actions: command" "$PROGRAM" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="path"]/value/string')"
read -r loaded loaded_mode < "$HOME_DIR/gconf-loads"
check "nautilus-actions: temporary file private" 600 "$loaded_mode"
check "nautilus-actions: temporary file removed" gone "$([ -e "$loaded" ] && echo present || echo gone)"
check "nautilus-actions: output" "Secure remove added to Nautilus
Secure remove added to Nautilus (Nautilus-Actions)
$APP_ADDED" "$(out)"
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus-actions: second run loads nothing" 1 "$(wc -l < "$HOME_DIR/gconf-loads")"
fresh_home
echo "<string>$PROGRAM-old</string>" > "$HOME_DIR/gconf.xml"
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus-actions: present as a longer path" absent "$([ -e "$HOME_DIR/gconf-loads" ] && echo loaded || echo absent)"

# KDE 4: only where kde4-config names a folder; never the current folder.
for services in "HOME/.kde/share/kde4/services/:/usr/share/kde4/services/" "HOME/.kde/share/kde4/services/"; do
    fresh_home
    KDE4_SERVICES=${services/HOME/$HOME_DIR} configure "dolphin kde4-config"
    check "kde 4 [$services]: desktop file" "$(kde4_expected)" "$(kde4_file)"
done
for services in "" "relative/services/"; do
    fresh_home
    KDE4_SERVICES=$services configure "dolphin kde4-config"
    check "kde 4 [$services]: nothing written here or there" "" "$(ls -A "$HOME_DIR.cwd")$(kde4_file)"
done

# The embedded script leaves Thunar's file alone: purgex edits it itself.
fresh_home
configure "thunar"
check "script: Thunar's file untouched" "$SYSTEM_UCA" "$(uca)"
check "script: nothing said about Thunar" "$APP_ADDED" "$(out)"

# A second run changes nothing and says so; all at once.
fresh_home
configure "$ALL"
before=$(snapshot)
configure "$ALL"
check "second run: nothing changed" "$before" "$(snapshot)"
check "second run: output" "Secure remove is already in Dolphin
Secure remove is already in Dolphin (KDE 4)
Secure remove is already in Nautilus
Secure remove is already in Nautilus (Nautilus-Actions)
Secure remove is already in Nemo
Secure remove is already in Caja
Secure remove is already in PCManFM-Qt
Shred Trash is already in the application menu
Wipe Free Space is already in the application menu" "$(out)"


# --unconfigure takes out exactly what --configure put in.
fresh_home
before=$(snapshot)
mkdir -p "$(data kio/servicemenus)"
printf '[Desktop Entry]\nType=Service\n' > "$(data kio/servicemenus/mine.desktop)"
KDE4_SERVICES="$HOME_DIR/.kde/share/kde4/services/" configure "$ALL"
KDE4_SERVICES="$HOME_DIR/.kde/share/kde4/services/" configure "$ALL" unconfigure
check "unconfigure: output" "Secure remove removed from Dolphin
Secure remove removed from Dolphin (KDE 4)
Secure remove removed from Nautilus
Secure remove removed from Nautilus (Nautilus-Actions)
Secure remove removed from Nemo
Secure remove removed from Caja, PCManFM-Qt, PCManFM
Shred Trash removed from the application menu
Wipe Free Space removed from the application menu" "$(out)"
check "unconfigure: someone else's service menu kept" present \
    "$([ -e "$(data kio/servicemenus/mine.desktop)" ] && echo present || echo gone)"
rm "$(data kio/servicemenus/mine.desktop)"
check "unconfigure: Thunar's file as it was" "$SYSTEM_UCA" "$(uca)"
check "unconfigure: no GConf action" 0 "$(grep -c '<entrylist' "$HOME_DIR/gconf.xml")"
check "unconfigure: no entry file left" "" "$(cd "$HOME_DIR" && find . -type f ! -name 'gconf*' ! -name 'nautilus-actions-new.args' ! -path ./.config/Thunar/uca.xml)"
KDE4_SERVICES="$HOME_DIR/.kde/share/kde4/services/" configure "$ALL" unconfigure
check "unconfigure twice: nothing to say" "" "$(out)"

# All of them with the Russian label.
russian="Безопасное удаление"
fresh_home
configure "$ALL" configure "$russian"
check "russian: output" "$russian added to Dolphin
$russian added to Dolphin (KDE 4)
$russian added to Nautilus
$russian added to Nautilus (Nautilus-Actions)
$russian added to Nemo
$russian added to Caja
$russian added to PCManFM-Qt (restart PCManFM-Qt to see it)
$APP_ADDED" "$(out)"
check "russian: nautilus-actions label" "$russian" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="label"]/value/string')"
check "russian: kde 4 desktop file" "$(kde4_expected "$russian")" "$(kde4_file)"
check "russian: service menu" "$(service_menu_expected "$russian")" "$(cat "$(data kio/servicemenus/purgex.desktop)")"
check "russian: nemo action" "$(nemo_expected "$russian")" "$(cat "$(data nemo/actions/purgex.nemo_action)")"
check "russian: shared action" "$(action_expected "$russian")" "$(cat "$(data file-manager/actions/purgex.desktop)")"
check "russian: nautilus script named by the label" "Securely wipe free space
$russian" "$(ls "$(data nautilus/scripts)")"

# Every language's label in the menu files, the user's own in the script's name.
fresh_home
LABEL_LOCAL="Sicher löschen" LABELS="de=Sicher löschen
uk=Безпечне вилучення" configure "dolphin nautilus nemo caja"
for file in kio/servicemenus/purgex.desktop nemo/actions/purgex.nemo_action file-manager/actions/purgex.desktop; do
    check "labels: every language in $file" "Name=Secure remove
Name[de]=Sicher löschen
Name[uk]=Безпечне вилучення" "$(grep '^Name' "$(data "$file")")"
done
check "labels: the script named in the user's language" "Securely wipe free space
Sicher löschen" "$(ls "$(data nautilus/scripts)")"
# Back to English: the script under the German name goes, one under the English name comes.
configure "nautilus"
check "label changed: one script, under the new name" "Secure remove
Securely wipe free space" "$(ls "$(data nautilus/scripts)")"

# A label full of shell, sed, XML and desktop-file metacharacters lands literally and runs nothing.
nasty="a\"b\$HOME\`touch $SCRATCH/ran\`\$(touch $SCRATCH/ran)'c\\d\\\\e/f&g<h>i%1 ;|*.[^"
fresh_home
configure "$ALL" configure "$nasty
second line"
check "metacharacters: nothing ran" absent "$([ -e "$SCRATCH/ran" ] && echo ran || echo absent)"
xmllint --noout "$HOME_DIR/gconf.xml" 2>/dev/null && pass "metacharacters: gconf dump well-formed" \
    || fail "metacharacters: gconf dump well-formed"
# Desktop files: backslashes doubled, the line break a blank, one line.
for file in kio/servicemenus/purgex.desktop nemo/actions/purgex.nemo_action file-manager/actions/purgex.desktop; do
    check "metacharacters: $file Name[ru]" "Name[ru]=${nasty//\\/\\\\} second line" \
        "$(grep '^Name\[ru\]=' "$(data "$file")")"
done
check "metacharacters: nautilus script name" "${nasty//\//-} second line" \
    "$(ls "$(data nautilus/scripts)" | grep -vx 'Securely wipe free space')"
if command -v desktop-file-validate > /dev/null; then
    # The errors name lines that the formats are made of, and nothing else: KDE service menus
    # and file-manager actions are not application launchers.
    problems=$(for file in "$HOME_DIR/.kde/share/kde4/services/ServiceMenus/purgex.desktop" \
                   "$(data kio/servicemenus/purgex.desktop)" "$(data kio/servicemenus/purgex-several.desktop)" \
                   "$(data file-manager/actions/purgex.desktop)"; do
                   desktop-file-validate "$file" 2>&1; done |
        grep -v 'required key "Name" in group "Desktop Entry"' | grep -v 'key "Actions" is present in group "Desktop Entry"' |
        grep -v 'key "MimeType" is present in group "Desktop Entry"' | grep -Ev 'contains value "all/all(files)?"' |
        grep -v 'value "Action" for key "Type"' | grep -v 'file contains key "Profiles"' |
        grep -v 'key "TryExec" is present in group "Desktop Entry", but the type is')
    check "metacharacters: desktop-file-validate" "" "$problems"
fi

# The text purgex writes for the package's system-wide entries: the same templates.
fresh_home
configure "$ALL" configure "$russian"
mkdir "$SCRATCH/system"
(cd "$HOME_DIR.cwd" && env -i PATH="$TOOLS" "$DASH" -c "Command=purgex LabelEn=\"Secure remove\" LabelRu='$russian' Action=generate Target='$SCRATCH/system' $INSTALLED$TEMPLATE$(cat "$SCRIPT")")
check "generate: status" 0 "$?"
for file in kio/servicemenus/purgex.desktop kio/servicemenus/purgex-several.desktop kio/servicemenus/purgex-wipe-free-space.desktop \
    nemo/actions/purgex.nemo_action nemo/actions/purgex-wipe-free-space.nemo_action \
    nemo/actions/purgex-wipe-free-space-here.nemo_action file-manager/actions/purgex.desktop \
    file-manager/actions/purgex-wipe-free-space.desktop applications/purgex-wipe-free-space.desktop; do
    check "generate: $file as for a Russian user" "$(cat "$(data "$file")")" "$(cat "$SCRATCH/system/$file")"
    check "generate: $file mode" 644 "$(mode "$SCRATCH/system/$file")"
done

# With the package's entries in a system data folder, GNOME Files and Nemo, which show those
# and the user's side by side, get none of the user's: a copy made before goes, and nothing
# else of the user's changes.
fresh_home
NAUTILUS_PYTHON=yes configure "nautilus nemo"
check "before the package: the user's extension" yes "$([ -f "$(data nautilus-python/extensions/purgex-menu.py)" ] && echo yes)"
mkdir -p "$(data nemo/actions)"
echo "[Nemo Action]" > "$(data nemo/actions/mine.nemo_action)"
XDG_DATA_DIRS="/nowhere:relative:$SCRATCH/system" NAUTILUS_PYTHON=yes configure "nautilus nemo"
check "with the package's: output" "Secure remove is already in Nautilus
Secure remove is already in Nemo
Shred Trash is already in the application menu
Wipe Free Space is already in the application menu" "$(out)"
check "with the package's: none of the user's left" "mine.nemo_action" \
    "$(ls -A "$(data nemo/actions)" "$(data nautilus-python/extensions)" 2> /dev/null | grep -v ':$' | xargs)"
fresh_home
XDG_DATA_DIRS="$SCRATCH/system" NAUTILUS_PYTHON=yes configure "nautilus nemo"
check "with the package's, on a fresh home: nothing of GNOME Files' or Nemo's" "" \
    "$(ls -A "$(data nemo)" "$(data nautilus-python)" 2> /dev/null)"

# The real purgex hands its script to sh: with a recording sh, exactly "-c" and the command.
mkdir -p "$SCRATCH/recording"
cat > "$SCRATCH/recording/sh" <<REC
#!/bin/bash
printf '%s\n' "\$#" > "$SCRATCH/sh-args"
printf '%s' "\$2" > "$SCRATCH/sh-command"
REC
chmod +x "$SCRATCH/recording/sh"
fresh_home
HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH="$SCRATCH/recording:$TOOLS" "$PURGEX" --configure > "$SCRATCH/out" 2>&1
check "purgex --configure: status" 0 "$?"
check "purgex --configure: two arguments" 2 "$(cat "$SCRATCH/sh-args")"
# The labels of every language come from the catalogues installed on this machine, if any:
# they are read, not compared.
TRASH_TEXTS="EmptyLabels='...' AddedMenu='%1 added to the application menu' "
TRASH_TEXTS="${TRASH_TEXTS}PresentMenu='%1 is already in the application menu' "
TRASH_TEXTS="${TRASH_TEXTS}RemovedMenu='%1 removed from the application menu' "
TRASH_TEXTS="${TRASH_TEXTS}FailedMenu='%1 could not be changed in the application menu' "
TRASH_TEXTS="${TRASH_TEXTS}WipeLabelLocal='Securely wipe free space' WipeLabels='...' "
TRASH_TEXTS="${TRASH_TEXTS}EmptyComments='...' EmptyKeywords='...' WipeComments='...' WipeKeywords='...' "
TRASH_TEXTS="${TRASH_TEXTS}EmptyNames='...' WipeNames='...' EmptyNameLocal='Shred Trash' WipeNameLocal='Wipe Free Space' "
recorded() {
    local command
    command=$(cat "$SCRATCH/sh-command")
    command="${command%%Labels=\'*}Labels='...' Action=${command#*\' Action=}"
    command="${command%%EmptyLabels=\'*}EmptyLabels='...' AddedMenu=${command#*\' AddedMenu=}"
    for name in WipeLabels EmptyComments EmptyKeywords WipeComments WipeKeywords EmptyNames WipeNames; do
        command="${command%%$name=\'*}$name='...' ${command#*\' $name=*\' }"
    done
    # Said only where GNOME Files loads Python extensions: checked on its own.
    printf '%s' "${command/NautilusPython=yes /}"
}
python_loader=$(ls /usr/lib/*/nautilus/extensions-4/libnautilus-python.so /usr/lib/nautilus/extensions-4/libnautilus-python.so 2> /dev/null)
check "purgex --configure: command" \
    "Command=purgex LabelEn=\"Secure remove\" LabelLocal='Secure remove' Labels='...' Action=configure $MESSAGES$TRASH_TEXTS$INSTALLED$TEMPLATE$(cat "$SCRIPT")" \
    "$(recorded)"
check "purgex --configure: says whether GNOME Files loads Python extensions" \
    "$([ -n "$python_loader" ] && echo 1 || echo 0)" "$(grep -c 'NautilusPython=yes ' "$SCRATCH/sh-command")"
HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH="$SCRATCH/recording:$TOOLS" "$PURGEX" --unconfigure > "$SCRATCH/out" 2>&1
check "purgex --unconfigure: command" \
    "Command=purgex LabelEn=\"Secure remove\" LabelLocal='Secure remove' Labels='...' Action=unconfigure $MESSAGES$TRASH_TEXTS$INSTALLED$TEMPLATE$(cat "$SCRIPT")" \
    "$(recorded)"
rm -f "$SCRATCH/sh-args"
for home in "" unset; do
    if [ "$home" = unset ]; then
        (cd "$SCRATCH" && env -u HOME QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH="$SCRATCH/recording:$TOOLS" "$PURGEX" --configure) > "$SCRATCH/out" 2> "$SCRATCH/err"
    else
        (cd "$SCRATCH" && HOME= QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH="$SCRATCH/recording:$TOOLS" "$PURGEX" --configure) > "$SCRATCH/out" 2> "$SCRATCH/err"
    fi
    check "purgex --configure, HOME ${home:-empty}: status" 1 "$?"
    check "purgex --configure, HOME ${home:-empty}: says why" "HOME is not set: the menus of the file managers were left as they are." \
        "$(grep -v QStandardPaths "$SCRATCH/err")"
    check "purgex --configure, HOME ${home:-empty}: no shell started" absent "$([ -e "$SCRATCH/sh-args" ] && echo started || echo absent)"
done
check "--configure or --unconfigure with another argument is a path" 1 \
    "$(QT_QPA_PLATFORM=offscreen "$PURGEX" --unconfigure x > /dev/null 2>&1; echo $?)"
rm "$SCRATCH/recording/sh"

# Entries of the user's own are never taken for ours; failures are said, and change the status.
fresh_home
mkdir -p "$(data nautilus/scripts)"
printf '#!/bin/sh\n# my own wrapper\nexec %s "$@"\n' "$PROGRAM" > "$(data "nautilus/scripts/My wipe")"
configure "nautilus" unconfigure
check "own nautilus script with our exec line: kept" present "$([ -e "$(data "nautilus/scripts/My wipe")" ] && echo present || echo gone)"
fresh_home
mkdir -p "$(data nemo/actions)"
printf '[Nemo Action]\nName=mine\nExec=%s %%F\n' "$PROGRAM" > "$(data nemo/actions/purgex.nemo_action)"
configure "nemo"
check "own nemo action at our name: kept" "Name=mine" "$(grep '^Name=' "$(data nemo/actions/purgex.nemo_action)")"
check "own nemo action at our name: said, status 1" "1 Secure remove could not be changed in Nemo
$APP_ADDED" "$STATUS $(out)"
configure "nemo" unconfigure
check "own nemo action at our name: not removed" "Name=mine" "$(grep '^Name=' "$(data nemo/actions/purgex.nemo_action)")"
# A file where the entry's folder should be: mkdir fails, whoever runs the test.
fresh_home
mkdir -p "$HOME_DIR/.local/share"
: > "$HOME_DIR/.local/share/nemo"
configure "nemo"
check "entry folder cannot be made: said, status 1" "1 Secure remove could not be changed in Nemo
$APP_ADDED" "$STATUS $(grep -v mkdir "$SCRATCH/out")"
fresh_home
configure "nautilus" configure "..."
check "a label that is no file name: the script is named after the command" "Securely wipe free space
purgex" "$(ls "$(data nautilus/scripts)")"
fresh_home
XDG_DATA_HOME=relative configure "nemo"
check "relative XDG_DATA_HOME ignored" "present " \
    "$([ -e "$(data nemo/actions/purgex.nemo_action)" ] && echo present || echo gone) $(ls -A "$HOME_DIR.cwd")"

# Thunar's action file, edited by the real purgex: read as XML, written beside and renamed
# into place, only our element ever changed.
expected="$UCA_START
$(printf "$ELEMENT" "Secure remove")"
ucafile="$SCRATCH/uca-under-test"
# thunar_run ACTION [VARIABLE=VALUE...]: purgex with only Thunar's stand-in on PATH; as the
# user that $AS_USER (a setpriv command) makes, if set.
AS_USER=
# What was said of Thunar: the line of the application menu's entry, said by every run, left out.
thunar_out() { grep -v ' the application menu$' "$SCRATCH/out"; }
thunar_run() {
    local action=$1
    shift
    mkdir -p "$HOME_DIR.tbin" && ln -sf "$DESKTOP_STUBS/filemanager" "$HOME_DIR.tbin/thunar"
    (cd "$HOME_DIR.cwd" && $AS_USER env -i HOME="$HOME_DIR" PATH="$HOME_DIR.tbin:$TOOLS" XDG_CONFIG_DIRS="$SCRATCH/xdg" \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$@" "$PURGEX" "--$action") \
        > "$SCRATCH/out" 2> "$SCRATCH/err"
    STATUS=$?
}
# thunar_case NAME CONTENT STATUS EXPECTED [ERROR]: uca.xml holding CONTENT ("-" for none);
# after --configure, the status and the file as expected; the error, when given, on stderr.
thunar_case() {
    fresh_home
    if [ "$2" = - ]; then rm "$HOME_DIR/.config/Thunar/uca.xml"; else printf '%s' "$2" > "$HOME_DIR/.config/Thunar/uca.xml"; fi
    thunar_run configure
    check "thunar, $1: status" "$3" "$STATUS"
    check "thunar, $1: file" "$4" "$(uca)"
    if [ -n "${5:-}" ]; then
        check "thunar, $1: says why" 1 "$(grep -c "$5" "$SCRATCH/err")"
    fi
}
with() { printf '%s\n' "$UCA_START" "$@" "</actions>"; }
withOurs() { printf '%s\n' "$UCA_START" "$@"; printf "$ELEMENT" "Secure remove"; }
element=$(printf "$ELEMENT" "Secure remove" | sed 's|</actions>$||')
mine="<action><icon></icon><name>Mine</name><unique-id>1700000000-1</unique-id><command>$PROGRAM %f</command></action>"
thunar_case "inserted" "$SYSTEM_UCA" 0 "$expected"
check "thunar, inserted: output" "$APP_ADDED
Secure remove added to Thunar (restart Thunar to see it)" "$(out)"
xmllint --noout "$HOME_DIR/.config/Thunar/uca.xml" 2>/dev/null && pass "thunar: well-formed" || fail "thunar: well-formed"
thunar_run configure
check "thunar, second run: unchanged and said" "0 Secure remove is already in Thunar $expected" "$STATUS $(thunar_out) $(uca)"
thunar_case "missing: started from the system's" - 0 "$expected"
mv "$SCRATCH/xdg" "$SCRATCH/xdg.away"
thunar_case "missing, no system's: started empty" - 0 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<actions>
$(printf "$ELEMENT" "Secure remove")"
mv "$SCRATCH/xdg.away" "$SCRATCH/xdg"
thunar_case "empty: started anew" "" 0 "$expected"
thunar_case "older element updated in place" "$(with "$LEGACY_ELEMENT" "<action><name>x</name></action>")" 0 \
    "$UCA_START
$(printf "$MAIN_ELEMENT" "Secure remove")
<action><name>x</name></action>
$(printf "$WIPE_ELEMENT")</actions>"
# The last release's, which ran purgex with the bare selection.
previous=$(printf "$MAIN_ELEMENT" "Secure remove" | sed 's| --selection %F| %F|')
thunar_case "the last release's element updated in place" "$(with "$previous")" 0 "$UCA_START
$(printf "$MAIN_ELEMENT" "Secure remove")
$(printf "$WIPE_ELEMENT")</actions>"
thunar_case "the user's own action running purgex: kept" "$(with "$mine")" 0 "$(withOurs "$mine")"
thunar_run unconfigure
check "thunar, the user's own action running purgex: kept by --unconfigure" "$(with "$mine")" "$(uca)"
# (A comment holds no "--": the last release's main element alone.)
commented="<!-- $previous -->"
thunar_case "our element in a comment: not ours" "$(with "$commented")" 0 "$(withOurs "$commented")"
thunar_case "<actions/>" "<actions/>" 0 "<actions>$element</actions>"
thunar_case "no </actions>: left alone" "$UCA_START" 1 "$UCA_START" "is not well-formed"
thunar_case "</actions> twice: left alone" "<actions></actions><actions></actions>" 1 \
    "<actions></actions><actions></actions>" "is not well-formed"
thunar_case "CDATA and entities" "$(with "<action><name><![CDATA[a<b]]> &amp; c</name></action>")" 0 \
    "$(withOurs "<action><name><![CDATA[a<b]]> &amp; c</name></action>")"

# Everything but our element stays byte for byte, in whatever encoding the file declares;
# what can't be edited so is refused. uca_bytes NAME BYTES (printf's %b) STATUS: uca.xml
# holds BYTES; --configure ends with STATUS; then, with 0, our element is in, the user's
# action reads as before and --unconfigure gives back BYTES; with 1, nothing changed.
uca_bytes() {
    fresh_home
    local file="$HOME_DIR/.config/Thunar/uca.xml" name="thunar, $1"
    printf '%b' "$2" > "$file"
    cp "$file" "$SCRATCH/uca-before"
    local before_name
    before_name=$(xml_value "$file" '//action[unique-id="1-1"]/name')
    thunar_run configure
    check "$name: status" "$3" "$STATUS"
    if [ "$3" -eq 0 ]; then
        check "$name: our element in, the user's as it was" "1 $before_name" \
            "$(xml_value "$file" 'count(//action[unique-id="harbinox-purgex"])') $(xml_value "$file" '//action[unique-id="1-1"]/name')"
        thunar_run unconfigure
    else
        check "$name: says why" 1 "$(grep -c "it was left as it is" "$SCRATCH/err")"
    fi
    check "$name: the file byte for byte as it was" same "$(cmp -s "$file" "$SCRATCH/uca-before" && echo same || echo changed)"
}
mine_accented='<action><icon></icon><name>R\xe9sum\xe9s \xe0 trier</name><unique-id>1-1</unique-id><command>x %f</command></action>'
uca_bytes "ISO-8859-1" '<?xml version="1.0" encoding="ISO-8859-1"?>\n<actions>\n'"$mine_accented"'\n</actions>\n' 0
uca_bytes "ISO-8859-1 in single quotes, CRLF" "<?xml version='1.0' encoding='iso-8859-1'?>\\r\\n<actions>\\r\\n$mine_accented\\r\\n</actions>" 0
uca_bytes "UTF-8 with a byte-order mark" '\xef\xbb\xbf<?xml version="1.0" encoding="UTF-8"?>\n<actions>\n<action><name>R\xc3\xa9sum\xc3\xa9s</name><unique-id>1-1</unique-id></action>\n</actions>\n' 0
uca_bytes "an entity of text" '<?xml version="1.0"?>\n<!DOCTYPE actions [<!ENTITY me "Mine">]>\n<actions>\n<action><name>&me;</name><unique-id>1-1</unique-id></action>\n</actions>\n' 0
uca_bytes "UTF-16" "$(printf '<?xml version="1.0" encoding="UTF-16"?>\n<actions>\n<action><name>x</name><unique-id>1-1</unique-id></action>\n</actions>\n' |
    iconv -f UTF-8 -t UTF-16 | od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/ \([0-9a-f][0-9a-f]\)/\\x\1/g')" 1
uca_bytes "an encoding not edited here" '<?xml version="1.0" encoding="Shift_JIS"?>\n<actions>\n</actions>\n' 1
# An entity that holds markup stands where its reference is: nothing in it can be cut out.
markup_entity='<?xml version="1.0"?>\n<!DOCTYPE actions [<!ENTITY ours "<action><name>x</name><unique-id>harbinox-purgex</unique-id></action>">]>\n<actions>\n<action><name>mine</name><unique-id>1-1</unique-id></action>\n&ours;\n</actions>\n'
uca_bytes "an entity with markup" "$markup_entity" 1
thunar_run unconfigure
check "thunar, an entity with markup: --unconfigure refuses too" "1 same" \
    "$STATUS $(cmp -s "$HOME_DIR/.config/Thunar/uca.xml" "$SCRATCH/uca-before" && echo same || echo changed)"
fresh_home
chmod 444 "$HOME_DIR/.config/Thunar/uca.xml"
thunar_run configure
check "thunar, read-only file: left alone, said" "1 Secure remove could not be changed in Thunar $SYSTEM_UCA" \
    "$STATUS $(thunar_out) $(uca)"
check "thunar, read-only file: mode kept" 444 "$(mode "$HOME_DIR/.config/Thunar/uca.xml")"
fresh_home
chmod 604 "$HOME_DIR/.config/Thunar/uca.xml"
thunar_run configure
check "thunar: mode kept" 604 "$(mode "$HOME_DIR/.config/Thunar/uca.xml")"
thunar_run unconfigure
check "thunar, unconfigure: as it was, said" "0 Secure remove removed from Thunar $SYSTEM_UCA" "$STATUS $(thunar_out) $(uca)"

# A uca.xml that is a link to dotfiles kept elsewhere is edited there.
fresh_home
mkdir "$HOME_DIR/dotfiles"
mv "$HOME_DIR/.config/Thunar/uca.xml" "$HOME_DIR/dotfiles/uca.xml"
ln -s ../../dotfiles/uca.xml "$HOME_DIR/.config/Thunar/uca.xml"
thunar_run configure
check "thunar: link kept" "../../dotfiles/uca.xml" "$(readlink "$HOME_DIR/.config/Thunar/uca.xml")"
check "thunar: edited where the link points" "$expected" "$(cat "$HOME_DIR/dotfiles/uca.xml")"
# Links in a loop: a failure, and both stay links.
fresh_home
rm "$HOME_DIR/.config/Thunar/uca.xml"
ln -s uca-2.xml "$HOME_DIR/.config/Thunar/uca.xml"
ln -s uca.xml "$HOME_DIR/.config/Thunar/uca-2.xml"
thunar_run configure
check "thunar, links in a loop: said, status 1" "1 Secure remove could not be changed in Thunar" "$STATUS $(thunar_out)"
check "thunar, links in a loop: both links kept" "uca-2.xml uca.xml" \
    "$(readlink "$HOME_DIR/.config/Thunar/uca.xml") $(readlink "$HOME_DIR/.config/Thunar/uca-2.xml")"

# A full disk: the old file stays byte for byte, nothing is left beside it, and the Thunar line
# says that it failed. The file is a real one's size, small enough for one write buffer; as
# root (no reserve on tmpfs) and as an ordinary user, each on a small tmpfs of its own.
many=$(for i in $(seq 40); do
    printf '<action><icon>utilities-terminal</icon><name>Action %s</name><unique-id>1700000000-%s</unique-id><command>exo-open %%f</command><patterns>*</patterns><directories/></action>\n' "$i" "$i"
done)
if [ "$(id -u)" -eq 0 ]; then
    for who in root nobody; do
        fresh_home
        full="$SCRATCH/full-$who"
        mkdir "$full" && mount -t tmpfs -o size=200k,mode=755 tmpfs "$full" || { fail "full disk, as $who: no tmpfs"; continue; }
        if [ "$who" = root ]; then
            file="$full/uca.xml"
            ln -sf "$file" "$HOME_DIR/.config/Thunar/uca.xml"
        else
            # The user's home on the tmpfs; the scratch folder only to pass through.
            chmod 711 "$SCRATCH"
            HOME_DIR="$full/home"
            mkdir -p "$HOME_DIR/.config/Thunar" "$HOME_DIR.cwd"
            file="$HOME_DIR/.config/Thunar/uca.xml"
            AS_USER="setpriv --reuid=nobody --regid=nogroup --clear-groups"
        fi
        with "$many" > "$file"
        [ "$who" = root ] || chown -R nobody:nogroup "$full"
        cp "$file" "$SCRATCH/uca-before"
        head -c 1M /dev/zero > "$full/filler" 2> /dev/null
        thunar_run configure
        AS_USER=
        check "thunar, full disk, as $who: said, status 1" "1 Secure remove could not be changed in Thunar" "$STATUS $(thunar_out)"
        check "thunar, full disk, as $who: the old file byte for byte" same \
            "$(cmp -s "$file" "$SCRATCH/uca-before" && echo same || echo changed)"
        check "thunar, full disk, as $who: nothing left beside it" uca.xml "$(ls -A "$(dirname "$file")" | grep -v filler)"
        umount "$full"
        chmod 700 "$SCRATCH"
    done
else
    echo "SKIP: thunar, full disk: mounting a small tmpfs needs root"
fi

# One run at a time: two at once add one element; a lock held elsewhere is waited for a few
# seconds, then said; the home folder and a runtime folder that is not the user's alone
# are never locked.
for round in 1 2 3; do
    fresh_home
    thunar_run configure & thunar_run configure & wait
    check "two at once, round $round: one Thunar element" 1 "$(uca | grep -c harbinox-purgex)"
done
# hold_lock FILE: a process of the test's own, HOLDER, holds an flock on FILE (a file or a
# folder) until it is killed; back once the lock is held.
hold_lock() {
    rm -f "$SCRATCH/held"
    (
        if [ -d "$1" ]; then exec 9< "$1"; else exec 9>> "$1"; fi
        flock 9 && : > "$SCRATCH/held" && exec sleep 31
    ) &
    HOLDER=$!
    while [ ! -e "$SCRATCH/held" ] && kill -0 "$HOLDER" 2> /dev/null; do sleep 0.1; done
}
let_go() { kill "$HOLDER" 2> /dev/null; wait "$HOLDER" 2> /dev/null; }
fresh_home
hold_lock "$XDG_RUNTIME_DIR/purgex-menus.lock"
thunar_run configure
let_go
check "lock held by another run: status 1, file untouched" "1 $SYSTEM_UCA" "$STATUS $(uca)"
check "lock held by another run: says why" 1 "$(grep -c 'another run is still changing them' "$SCRATCH/err")"
fresh_home
hold_lock "$HOME_DIR"
thunar_run configure
let_go
check "home folder locked by another: done all the same" "0 $expected" "$STATUS $(uca)"
fresh_home
mkdir -m 755 "$SCRATCH/shared-runtime"
thunar_run configure XDG_RUNTIME_DIR="$SCRATCH/shared-runtime"
check "runtime folder not private: the lock is in the configuration folder" "0 $expected absent" \
    "$STATUS $(uca) $([ -e "$SCRATCH/shared-runtime/purgex-menus.lock" ] && echo present || echo absent)"
thunar_run configure XDG_RUNTIME_DIR= XDG_CONFIG_HOME=relative
check "no runtime folder, relative XDG_CONFIG_HOME ignored" "0 present" \
    "$STATUS $([ -e "$HOME_DIR/.config/harbinox/purgex-menus.lock" ] && echo present || echo absent)"
# The lock's folder a link to a folder shared by all: nothing of it changed, a failure that
# says why, whoever runs it.
fresh_home
mkdir -m 1777 "$SCRATCH/shared"
ln -s "$SCRATCH/shared" "$HOME_DIR/.config/harbinox"
thunar_run configure XDG_RUNTIME_DIR=
check "lock folder a link to a shared folder: left as it was" "1777 1 $SYSTEM_UCA" \
    "$(mode "$SCRATCH/shared") $STATUS $(uca)"
check "lock folder a link to a shared folder: nothing made in it" "" "$(ls -A "$SCRATCH/shared")"
check "lock folder a link to a shared folder: says why" 1 "$(grep -c "is not a folder of yours alone" "$SCRATCH/err")"

# The real purgex with Russian language but no catalogue: the code alone adds the English label.
# purgex reads its catalogues only where it is installed; where this machine has some there
# (scripts/run installed them, or the package), they are hidden from this one run by a mount of
# its own, seen by no other process.
without_catalogues=()
if [ -e /opt/harbinox/etc/control ] || [ -e /opt/harbinox/share/qt ]; then
    if [ "$(id -u)" -eq 0 ] && command -v unshare > /dev/null; then
        # By full paths: the run's PATH holds stand-ins and a recording sh.
        without_catalogues=("$(command -v unshare)" -m "$DASH" -c 'mount=$1; shift
            for folder in /opt/harbinox/etc/control /opt/harbinox/share/qt; do
                [ ! -e "$folder" ] || "$mount" -t tmpfs -o size=64k tmpfs "$folder" || exit 99
            done
            exec "$@"' hide "$(command -v mount)")
    else
        without_catalogues=(skip)
    fi
fi
if [ "${without_catalogues[*]}" = skip ]; then
    echo "SKIP: purgex --configure, ru, no catalogue: catalogues are installed in /opt/harbinox, and hiding them needs root"
else
    fresh_home
    ln -s "$DESKTOP_STUBS/filemanager" "$SCRATCH/recording/thunar"
    HOME="$HOME_DIR" XDG_CONFIG_DIRS="$SCRATCH/xdg" QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 \
        PATH="$SCRATCH/recording:$TOOLS" "${without_catalogues[@]}" "$PURGEX" --configure > "$SCRATCH/out" 2>&1
    check "purgex --configure, ru, no catalogue: status" 0 "$?"
    check "purgex --configure, ru, no catalogue: thunar" "$expected" "$(uca)"
fi
finish
