#! /bin/sh
# Adds the "Secure remove" entry to the context menus of the current user's file managers
# (Action=configure), takes it out again (Action=unconfigure), or writes the system-wide menu
# files into the folder $Target (Action=generate). The program sets the variables Command,
# LabelEn, LabelRu, Labels (a "code=label" line for each language whose label is not LabelEn),
# LabelLocal (the label in the user's language), the same for the Trash's entry ("Securely
# empty Trash": EmptyLabelEn, EmptyLabels) and for the entry that wipes a file system's free
# space ("Securely wipe free space": WipeLabelEn, WipeLabels, WipeLabelLocal), the launchers'
# short names, comments and search words in every language (EmptyNames, WipeNames,
# EmptyComments, EmptyKeywords, WipeComments, WipeKeywords: "code=text" lines; English by
# default) and their names in the user's language (EmptyNameLocal, WipeNameLocal),
# ApplicationMenu (the name of the desktop's application menu in the user's language),
# NautilusPython (yes where GNOME Files loads Python extensions), Program (the installed
# program's path, which every entry starts), NautilusTemplate (the source of GNOME Files'
# extension, resources/purgex-menu.py), Action, Target and the message templates
# Added, AddedRestart, AddedQuit, Present, Removed and Failed. Thunar's action file is the
# program's own business. POSIX sh only: the script runs under dash too.

if [ -z "$LabelEn$Command" ]; then
    exit 1
fi
# Without the program's path no entry could start it, and without the extension's source GNOME
# Files' entry can't be written: where its labels and the program's path go (nautilusExtension).
if [ -z "$Program" ]; then
    exit 1
fi
labelsStart="LABELS = '''"
programStart="PROGRAM = '"
case $NautilusTemplate in
    *"$labelsStart"*"'''"*"$programStart"*) ;;
    *) exit 1 ;;
esac

Label=${LabelLocal:-$LabelEn}
if [ ! -z "$LabelRu" ]; then
    Label=$LabelRu
fi
mainLabel=$Label
EmptyLabelEn=${EmptyLabelEn:-Securely empty Trash}
WipeLabelEn=${WipeLabelEn:-Securely wipe free space}
WipeLabel=${WipeLabelLocal:-$WipeLabelEn}
ApplicationMenu=${ApplicationMenu:-the application menu}
# The launchers' names: short, for they are shown under an icon (the entries' labels are their
# full names), what they say of themselves, and the words they are found by.
EmptyNameEn=${EmptyNameEn:-Shred Trash}
EmptyName=${EmptyNameLocal:-$EmptyNameEn}
WipeNameEn=${WipeNameEn:-Wipe Free Space}
WipeName=${WipeNameLocal:-$WipeNameEn}
EmptyCommentEn=${EmptyCommentEn:-"Overwrite everything in the Trash and remove it, so that it can't be read back"}
WipeCommentEn=${WipeCommentEn:-"Overwrite the free space of a file system, so that removed files can't be read back"}
EmptyKeywordsEn=${EmptyKeywordsEn:-"shred;erase;wipe;secure;delete;remove;trash;"}
WipeKeywordsEn=${WipeKeywordsEn:-"shred;erase;wipe;secure;overwrite;free space;disk;"}
programPath=$Program
Action=${Action:-configure}

# Without a home folder there is nowhere to write.
if [ "$Action" != generate ] && [ -z "$HOME" ]; then
    exit 1
fi
# Relative base folders are ignored, as the XDG base-directory rules say.
case $XDG_DATA_HOME in
    /*) dataHome=$XDG_DATA_HOME ;;
    *) dataHome=$HOME/.local/share ;;
esac
status=0

# Escaping: labels are outside text, and must land in the files literally.
xmlEscape() {
    printf '%s\n' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' \
        -e 's/"/\&quot;/g' -e "s/'/\&apos;/g"
}
sedReplacementEscape() {
    printf '%s\n' "$1" | sed -e 's/[\\/&]/\\&/g' -e '$!s/$/\\/'
}
sedPatternEscape() {
    printf '%s\n' "$1" | sed -e 's/[]\\/$*.^[]/\\&/g'
}
# A word of a shell script: as it is where the shell reads nothing in it specially, else quoted.
shellWord() {
    case $1 in
        "" | *[!A-Za-z0-9_./+-]*) printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")" ;;
        *) printf '%s' "$1" ;;
    esac
}
# A value in a desktop file: one line, backslashes doubled.
desktopEscape() {
    printf '%s' "$1" | tr '\n' ' ' | sed -e 's/\\/\\\\/g'
}

have() {
    command -v "$1" >/dev/null 2>&1
}

# The lines of the key $1 of a menu file: $2 in English, and each language's own from the
# "code=text" lines $3.
desktopLines() {
    printf '%s\n' "$1=$(desktopEscape "$2")"
    if [ -n "$3" ]; then
        printf '%s\n' "$3" | while IFS= read -r line; do
            printf '%s\n' "$1[${line%%=*}]=$(desktopEscape "${line#*=}")"
        done
    fi
}
# The Name lines of the menu files: English, and each language's own.
desktopNames() {
    desktopLines Name "$LabelEn" "$Labels"
    if [ -z "$Labels" ] && [ -n "$LabelRu" ]; then
        printf '%s\n' "Name[ru]=$(desktopEscape "$LabelRu")"
    fi
}
# The same for the entry that empties the Trash, and for the one that wipes free space.
emptyTrashNames() {
    (
        LabelEn=$EmptyLabelEn Labels=$EmptyLabels LabelRu=
        desktopNames
    )
}
wipeNames() {
    (
        LabelEn=$WipeLabelEn Labels=$WipeLabels LabelRu=
        desktopNames
    )
}

# Prints the template $1 with $2 for %1 and $3 for %2.
say() {
    message=$1
    text=
    [ -n "$message" ] || return 0
    while :; do
        case $message in
            *%[12]*) ;;
            *) break ;;
        esac
        before=${message%%%[12]*}
        rest=${message#"$before"}
        case $rest in
            %1*) text=$text$before$2 ;;
            *) text=$text$before$3 ;;
        esac
        message=${rest#%[12]}
    done
    printf '%s\n' "$text$message"
}

# Tells the user what was done to the entry of the file manager $1; $2 = restart when it
# reads its menus only when it starts. A failure makes the status 1.
report() {
    Label=${reportLabel:-$mainLabel}
    case $Action:$result in
        *:failed)
            status=1
            say "$Failed" "$Label" "$1"
            ;;
        configure:added)
            if [ "$2" = restart ]; then
                say "$AddedRestart" "$Label" "$1"
            elif [ "$2" = quit ]; then
                say "${AddedQuit:-$AddedRestart}" "$Label" "$1"
            else
                say "$Added" "$Label" "$1"
            fi
            ;;
        configure:present) say "$Present" "$Label" "$1" ;;
        unconfigure:removed) say "$Removed" "$Label" "$1" ;;
    esac
}

# Our mark in every file we write: a file without it is the user's, and never changed.
entryMark="X-Harbinox-Entry=$Command"
scriptMark="# Added by \`purgex --configure\`; \`purgex --unconfigure\` removes it again."
# Whether the file $1 is ours: it carries our mark, or is exactly what a release without
# the mark wrote ($2, the entry as written today, less the lines that came with the mark).
isOurs() {
    [ -f "$1" ] && [ ! -L "$1" ] || return 1
    grep -qxF -e "$entryMark" -e "$scriptMark" "$1" 2>/dev/null && return 0
    [ -n "$2" ] && printf '%s\n' "$2" | grep -vx -e 'X-Harbinox-Entry=.*' -e 'TryExec=.*' -e 'Dependencies=.*' |
        cmp -s - "$1"
}

# Whether the package has put the entry $1 (a path under a data folder) in place for every
# user, in one of $XDG_DATA_DIRS: a file manager that reads both would show it twice.
systemWide() {
    dataDirs=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
    while [ -n "$dataDirs" ]; do
        dataDir=${dataDirs%%:*}
        case $dataDirs in
            *:*) dataDirs=${dataDirs#*:} ;;
            *) dataDirs= ;;
        esac
        case $dataDir in
            /*) ;;
            *) continue ;;
        esac
        if [ -f "$dataDir/$1" ] &&
            grep -qxF -e "$entryMark" -e "# $Command's entries in GNOME Files' own context menu. Added by \`$Command --configure\` or the" "$dataDir/$1" 2>/dev/null; then
            return 0
        fi
    done
    return 1
}

# Puts the text $3 (and a line feed) into the file $1 with mode $2, written beside it and
# renamed into place. A file with the same content and mode is left alone, and so is one
# that is not ours. result: added, present or failed.
putEntry() {
    result=failed
    if [ -e "$1" ] || [ -L "$1" ]; then
        isOurs "$1" "$3" || return 1
    fi
    mkdir -p "$(dirname "$1")" || return 1
    entryTemp=$(mktemp "$1.XXXXXX") || return 1
    if ! printf '%s\n' "$3" > "$entryTemp"; then
        rm -f "$entryTemp"
        return 1
    fi
    if [ -f "$1" ] && cmp -s "$entryTemp" "$1" && [ "$(stat -c %a "$1")" = "$2" ]; then
        rm -f "$entryTemp"
        result=present
    elif chmod "$2" "$entryTemp" && mv -f "$entryTemp" "$1"; then
        result=added
    else
        rm -f "$entryTemp"
        return 1
    fi
}

# Removes the file $1 (written as $2 today) only if it is ours. result: removed, failed or empty.
dropEntry() {
    result=
    if isOurs "$1" "$2"; then
        if rm -f "$1"; then result=removed; else result=failed; fi
    fi
}

# putEntry and dropEntry for several files of one file manager, as one result: failed when any
# failed, else added (removed) when any was.
mergeResult() {
    case $merged:$result in
        failed:*|*:failed) merged=failed ;;
        *:added|*:removed) merged=$result ;;
    esac
}
putEntries() {
    merged=present
    while [ $# -ge 3 ]; do
        putEntry "$1" "$2" "$3"
        mergeResult
        shift 3
    done
    result=$merged
}
dropEntries() {
    merged=
    while [ $# -ge 2 ]; do
        dropEntry "$1" "$2"
        mergeResult
        shift 2
    done
    result=$merged
}

# A KIO service menu (Dolphin, Konqueror; KDE Frameworks 5.85 and later). Only for local files:
# for any other item KIO would hand over a temporary copy, and the original would stay. Dolphin
# offers service menus on its view's background too, for the folder shown, just as for that
# folder selected: so one folder alone gets no entry, and the background never one that removes
# the folder. One file is offered, and any two or more items.
serviceMenu() {
    echo "[Desktop Entry]"
    echo "Type=Service"
    echo "$entryMark"
    echo "TryExec=$programPath"
    if [ "$1" = several ]; then
        echo "MimeType=all/all;"
        echo "X-KDE-MinNumberOfUrls=2"
    else
        echo "MimeType=all/allfiles;"
        echo "X-KDE-MaxNumberOfUrls=1"
    fi
    echo "X-KDE-Protocols=file"
    echo "Actions=$Command;"
    echo ""
    echo "[Desktop Action $Command]"
    desktopNames
    echo "Icon=edit-delete"
    echo "Exec=$programPath %F"
}

# On a folder, and on the view's background (the folder shown): its file system's free space.
wipeServiceMenu() {
    echo "[Desktop Entry]"
    echo "Type=Service"
    echo "$entryMark"
    echo "TryExec=$programPath"
    echo "MimeType=inode/directory;"
    echo "X-KDE-Protocols=file"
    echo "X-KDE-RequiredNumberOfUrls=1"
    echo "Actions=$Command-wipe-free-space;"
    echo ""
    echo "[Desktop Action $Command-wipe-free-space]"
    wipeNames
    echo "Icon=drive-harddisk"
    echo "Exec=$programPath --wipe-free-space %f"
}

# The KDE 4 service menu, and the file it goes into: in the first service folder, only when
# kde4-config names an absolute one (else status 1).
kde4ServiceMenu() {
    echo "[Desktop Entry]"
    echo "Type=Service"
    echo "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all"
    echo "X-KDE-Protocols=file"
    echo "$entryMark"
    echo "TryExec=$programPath"
    echo "Actions=$Command;"
    echo "[Desktop Action $Command]"
    desktopNames
    echo "Icon=$Command"
    echo "Exec=$programPath %u"
}
kde4ServiceMenuFile() {
    servisePath=`kde4-config --path services 2>/dev/null`
    case $servisePath in
        /*) printf '%s\n' "${servisePath%%:*}ServiceMenus/$Command.desktop" ;;
        *) return 1 ;;
    esac
}

# A Nemo action; Nemo's %f is the shown name, hence %F. For local files only: Nemo gives no
# paths for items in the Trash. With "%U trash": the same for the Trash's items, which purgex
# takes by their URIs.
nemoAction() {
    echo "[Nemo Action]"
    echo "$entryMark"
    desktopNames
    echo "Exec=$programPath ${1:-%F}"
    echo "Icon-Name=edit-delete"
    echo "Selection=notnone"
    echo "Extensions=any;"
    echo "UriScheme=${2:-file}"
    echo "Dependencies=$programPath;"
}
nemoTrashAction() {
    nemoAction %U trash
}
# On the Trash's background, to empty it.
nemoEmptyTrashAction() {
    echo "[Nemo Action]"
    echo "$entryMark"
    emptyTrashNames
    echo "Exec=$programPath --empty-trash"
    echo "Icon-Name=user-trash-full"
    echo "Selection=none"
    echo "Extensions=any;"
    echo "UriScheme=trash"
    echo "Dependencies=$programPath;"
}
# A folder's file system's free space: on one folder chosen, and on the background (%P, the
# folder shown).
nemoWipeAction() {
    echo "[Nemo Action]"
    echo "$entryMark"
    wipeNames
    echo "Exec=$programPath --wipe-free-space ${1:-%F}"
    echo "Icon-Name=drive-harddisk"
    echo "Selection=${2:-s}"
    echo "Extensions=${3:-dir;}"
    echo "UriScheme=file"
    echo "Dependencies=$programPath;"
}
nemoWipeHereAction() {
    nemoWipeAction %P none "any;"
}
# The desktop's application menu: the Trash emptied securely, for every desktop.
applicationEntry() {
    echo "[Desktop Entry]"
    echo "Type=Application"
    echo "$entryMark"
    desktopLines Name "$EmptyNameEn" "$EmptyNames"
    desktopLines X-GNOME-FullName "$EmptyLabelEn" "$EmptyLabels"
    desktopLines Comment "$EmptyCommentEn" "$EmptyComments"
    desktopLines Keywords "$EmptyKeywordsEn" "$EmptyKeywords"
    echo "Exec=$programPath --empty-trash"
    echo "TryExec=$programPath"
    echo "Icon=user-trash-full"
    echo "Terminal=false"
    echo "Categories=Utility;"
}
# And a file system's free space overwritten: purgex asks which.
wipeApplicationEntry() {
    echo "[Desktop Entry]"
    echo "Type=Application"
    echo "$entryMark"
    desktopLines Name "$WipeNameEn" "$WipeNames"
    desktopLines X-GNOME-FullName "$WipeLabelEn" "$WipeLabels"
    desktopLines Comment "$WipeCommentEn" "$WipeComments"
    desktopLines Keywords "$WipeKeywordsEn" "$WipeKeywords"
    echo "Exec=$programPath --wipe-free-space"
    echo "TryExec=$programPath"
    echo "Icon=drive-harddisk"
    echo "Terminal=false"
    echo "Categories=Utility;"
}

# The file managers' shared action format (Caja with caja-actions, PCManFM-Qt, PCManFM), for
# local files only. The Trash's entries give the rest:
#   fileManagerAction PROFILE_SUFFIX ARGUMENTS SCHEME HEADER BASENAMES MIMETYPES
# HEADER prints the names and what the entry is shown for; BASENAMES limits the items by name,
# MIMETYPES by type.
fileManagerAction() {
    echo "[Desktop Entry]"
    echo "Type=Action"
    echo "$entryMark"
    echo "TryExec=$programPath"
    ${4:-fileActionHeader}
    if [ -z "$1$2$3$4$5$6" ]; then
        # PCManFM-Qt offers the entries for items on its view's background too, for the folder
        # shown, just as for that folder selected: so one folder alone gets no entry, and the
        # background never one that removes the folder. One file is offered, and any two or
        # more items.
        echo "Profiles=$Command;$Command-several;"
        echo ""
        echo "[X-Action-Profile $Command]"
        echo "Exec=$programPath %F"
        echo "MimeTypes=all/allfiles;"
        echo "SelectionCount==1"
        echo "Schemes=file;"
        echo ""
        echo "[X-Action-Profile $Command-several]"
        echo "Exec=$programPath %F"
        echo "MimeTypes=all/all;"
        echo "SelectionCount=>1"
        echo "Schemes=file;"
        return
    fi
    echo "Profiles=$Command${1:-};"
    echo ""
    echo "[X-Action-Profile $Command${1:-}]"
    echo "Exec=$programPath ${2:-%F}"
    echo "MimeTypes=${6:-all/all};"
    echo "Schemes=${3:-file};"
    if [ -n "$5" ]; then
        echo "Basenames=$5;"
    fi
}
fileActionHeader() {
    desktopNames
    echo "Icon=edit-delete"
}
# The Trash's items, which purgex takes by their URIs, and the Trash itself, to empty it. The
# Trash itself ("trash:///") is named "/". PCManFM-Qt offers the entries for items on its view's
# background too, for the folder shown: so the one for items leaves "/" out, and the one that
# empties the Trash is for "/" alone, also where Caja offers it, on the background.
fileManagerTrashAction() {
    fileManagerAction -trash %U trash fileActionHeader "*;!/"
}
fileManagerEmptyTrashAction() {
    fileManagerAction -empty-trash --empty-trash trash emptyTrashHeader /
}
emptyTrashHeader() {
    emptyTrashNames
    echo "Icon=user-trash-full"
    echo "TargetLocation=true"
}
# A folder's file system's free space: on one folder, and on the background of the one shown.
fileManagerWipeAction() {
    fileManagerAction -wipe-free-space "--wipe-free-space %f" file wipeHeader "" inode/directory
}
wipeHeader() {
    wipeNames
    echo "Icon=drive-harddisk"
    echo "TargetContext=true"
    echo "TargetLocation=true"
}

# The lines every Nautilus script begins with: our mark, and a quiet end once purgex is gone.
nautilusScriptStart() {
    printf '%s\n' '#!/bin/sh' "$scriptMark" "[ -x $(shellWord "$programPath") ] || exit 0"
}
# The Nautilus script: names come relative to the open folder, purgex gets absolute paths.
# It ends quietly once purgex is gone. For items that are not local GNOME Files gives neither
# paths nor names, only their URIs: items in the Trash ("trash:///...") go to purgex as they
# are; for anything else purgex says that it can't remove it.
nautilusScript() {
    nautilusScriptStart
    cat <<'SCRIPT'
paths=$NAUTILUS_SCRIPT_SELECTED_FILE_PATHS
if [ -n "$paths" ] && [ "$(printf '%s' "$paths" | grep -c '')" -eq $# ]; then
    set -f
    IFS='
'
    set -- $paths
    unset IFS
    set +f
else
    for item; do
        case $item in
            /*) set -- "$@" "$item" ;;
            *) set -- "$@" "$PWD/$item" ;;
        esac
        shift
    done
fi
if [ -z "$paths$*" ] && [ -n "$NAUTILUS_SCRIPT_SELECTED_URIS" ]; then
    if printf '%s\n' "$NAUTILUS_SCRIPT_SELECTED_URIS" | grep -v '^$' | grep -qv '^trash:///'; then
        set -- --remote-selection
    else
        set -f
        IFS='
'
        set -- $NAUTILUS_SCRIPT_SELECTED_URIS
        unset IFS
        set +f
    fi
fi
SCRIPT
    printf '%s\n' "exec $(shellWord "$programPath") \"\$@\""
}
# The script that wipes free space: for the folder chosen, or the one shown (a file stands for
# its folder).
nautilusWipeScript() {
    nautilusScriptStart
    cat <<'SCRIPT'
folder=$(printf '%s\n' "$NAUTILUS_SCRIPT_SELECTED_FILE_PATHS" | head -n 1)
[ -d "$folder" ] || folder=
case $folder:$NAUTILUS_SCRIPT_CURRENT_URI in
    /*) set -- --wipe-free-space "$folder" ;;
    :file://*) set -- --wipe-free-space "$PWD" ;;
    *) set -- --remote-selection ;;
esac
SCRIPT
    printf '%s\n' "exec $(shellWord "$programPath") \"\$@\""
}
# The script's name for the label $1; a label that leaves nothing usable as a file name gives
# the command's name.
nautilusScriptName() {
    scriptName=$(printf '%s' "$1" | tr '/\n' '- ' | sed -e 's/^[. ]*//')
    printf '%s' "${scriptName:-$Command}"
}

# GNOME Files' own context menu: a Python extension (python3-nautilus, extension API 4.0) with
# "Secure remove" on local items and the Trash's, "Securely empty Trash" on the Trash's
# background and "Securely wipe free space" on a local folder and the background of one. Its
# source comes as NautilusTemplate; the labels go in place of its LABELS, as a key file of
# desktop-file lines, and the program's path in place of its PROGRAM, each escaped for a Python
# string.
pythonEscape() {
    sed -e 's/\\/\\\\/g' -e "s/'/\\\\'/g"
}
nautilusExtension() {
    printf '%s%s\n' "${NautilusTemplate%%"$labelsStart"*}" "$labelsStart"
    {
        echo "[purgex]"
        echo "$entryMark"
        echo "[remove]"
        desktopNames
        echo "[empty-trash]"
        emptyTrashNames
        echo "[wipe]"
        wipeNames
    } | pythonEscape
    echo "'''"
    templateRest=${NautilusTemplate#*"$programStart"}
    printf "%s%s'%s\n" "$programStart" "$(printf '%s' "$programPath" | pythonEscape)" "${templateRest#*"'"}"
}

# The system-wide menu files, for the package: from the same templates as the user's.
if [ "$Action" = generate ]; then
    putEntry "$Target/kio/servicemenus/$Command.desktop" 644 "$(serviceMenu)" &&
        putEntry "$Target/kio/servicemenus/$Command-several.desktop" 644 "$(serviceMenu several)" &&
        putEntry "$Target/kio/servicemenus/$Command-wipe-free-space.desktop" 644 "$(wipeServiceMenu)" &&
        putEntry "$Target/nemo/actions/$Command.nemo_action" 644 "$(nemoAction)" &&
        putEntry "$Target/nemo/actions/$Command-trash.nemo_action" 644 "$(nemoTrashAction)" &&
        putEntry "$Target/nemo/actions/$Command-empty-trash.nemo_action" 644 "$(nemoEmptyTrashAction)" &&
        putEntry "$Target/nemo/actions/$Command-wipe-free-space.nemo_action" 644 "$(nemoWipeAction)" &&
        putEntry "$Target/nemo/actions/$Command-wipe-free-space-here.nemo_action" 644 "$(nemoWipeHereAction)" &&
        putEntry "$Target/file-manager/actions/$Command.desktop" 644 "$(fileManagerAction)" &&
        putEntry "$Target/file-manager/actions/$Command-trash.desktop" 644 "$(fileManagerTrashAction)" &&
        putEntry "$Target/file-manager/actions/$Command-empty-trash.desktop" 644 "$(fileManagerEmptyTrashAction)" &&
        putEntry "$Target/file-manager/actions/$Command-wipe-free-space.desktop" 644 "$(fileManagerWipeAction)" &&
        putEntry "$Target/applications/$Command-empty-trash.desktop" 644 "$(applicationEntry)" &&
        putEntry "$Target/applications/$Command-wipe-free-space.desktop" 644 "$(wipeApplicationEntry)" &&
        putEntry "$Target/nautilus-python/extensions/$Command-menu.py" 644 "$(nautilusExtension)"
    exit
fi

# purgex holds its lock while the script runs: two runs at once can't add an entry twice.
if [ "$Action" = unconfigure ]; then
    dropEntries "$dataHome/kio/servicemenus/$Command.desktop" "$(serviceMenu)" \
        "$dataHome/kio/servicemenus/$Command-several.desktop" "$(serviceMenu several)" \
        "$dataHome/kio/servicemenus/$Command-wipe-free-space.desktop" "$(wipeServiceMenu)"
    report Dolphin
    if kde4Entry=$(kde4ServiceMenuFile); then
        dropEntry "$kde4Entry" "$(kde4ServiceMenu)"
        report "Dolphin (KDE 4)"
    fi
    dropEntry "$dataHome/nautilus-python/extensions/$Command-menu.py" "$(nautilusExtension)"
    for script in "$dataHome/nautilus/scripts"/*; do
        if isOurs "$script"; then
            if rm -f "$script"; then [ "$result" = failed ] || result=removed; else result=failed; fi
        fi
    done
    report Nautilus
    if have gconftool-2; then
        result=
        for action in `gconftool-2 --all-dirs /apps/nautilus-actions/configurations 2>/dev/null`; do
            if [ "`gconftool-2 --get "$action/path" 2>/dev/null`" = "$programPath" ]; then
                gconftool-2 --recursive-unset "$action" && result=removed
            fi
        done
        report "Nautilus (Nautilus-Actions)"
    fi
    dropEntries "$dataHome/nemo/actions/$Command.nemo_action" "$(nemoAction)" \
        "$dataHome/nemo/actions/$Command-trash.nemo_action" "$(nemoTrashAction)" \
        "$dataHome/nemo/actions/$Command-empty-trash.nemo_action" "$(nemoEmptyTrashAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space.nemo_action" "$(nemoWipeAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space-here.nemo_action" "$(nemoWipeHereAction)"
    report Nemo
    dropEntries "$dataHome/file-manager/actions/$Command.desktop" "$(fileManagerAction)" \
        "$dataHome/file-manager/actions/$Command-trash.desktop" "$(fileManagerTrashAction)" \
        "$dataHome/file-manager/actions/$Command-empty-trash.desktop" "$(fileManagerEmptyTrashAction)" \
        "$dataHome/file-manager/actions/$Command-wipe-free-space.desktop" "$(fileManagerWipeAction)"
    report "Caja, PCManFM-Qt, PCManFM"
    dropEntry "$dataHome/applications/$Command-empty-trash.desktop" "$(applicationEntry)"
    reportLabel=$EmptyName
    report "$ApplicationMenu"
    dropEntry "$dataHome/applications/$Command-wipe-free-space.desktop" "$(wipeApplicationEntry)"
    reportLabel=$WipeName
    report "$ApplicationMenu"
    exit "$status"
fi

# Dolphin and Konqueror: a KIO service menu, which must be executable.
if have dolphin || have konqueror; then
    putEntries "$dataHome/kio/servicemenus/$Command.desktop" 755 "$(serviceMenu)" \
        "$dataHome/kio/servicemenus/$Command-several.desktop" 755 "$(serviceMenu several)" \
        "$dataHome/kio/servicemenus/$Command-wipe-free-space.desktop" 755 "$(wipeServiceMenu)"
    report Dolphin
fi

# Dolphin for KDE 4: a service menu in the first service folder, if kde4-config names it.
if have dolphin && kde4Entry=$(kde4ServiceMenuFile); then
    putEntry "$kde4Entry" 644 "$(kde4ServiceMenu)"
    report "Dolphin (KDE 4)"
fi

# Nautilus 43 and later: its own context menu, through a Python extension where it loads them,
# else scripts in the Scripts menu (never both: no entry twice); older Nautilus: a
# Nautilus-Actions action in GConf.
if have nautilus; then
    scriptsFolder="$dataHome/nautilus/scripts"
    extension="$dataHome/nautilus-python/extensions/$Command-menu.py"
    if [ "$NautilusPython" = yes ]; then
        scriptName= wipeScriptName=
    else
        scriptName=$(nautilusScriptName "$Label")
        wipeScriptName=$(nautilusScriptName "$WipeLabel")
    fi
    renamed=
    for script in "$scriptsFolder"/*; do
        if [ "$script" != "$scriptsFolder/$scriptName" ] && [ "$script" != "$scriptsFolder/$wipeScriptName" ] &&
            isOurs "$script"; then
            rm -f "$script" && renamed=yes
        fi
    done
    if [ "$NautilusPython" = yes ] && systemWide "nautilus-python/extensions/$Command-menu.py"; then
        # The package's extension serves every user: the user's own copy goes.
        dropEntry "$extension" "$(nautilusExtension)"
        [ "$result" = failed ] || result=present
        report Nautilus
    elif [ "$NautilusPython" = yes ]; then
        putEntry "$extension" 644 "$(nautilusExtension)"
        [ -n "$renamed" ] && [ "$result" != failed ] && result=added
        report Nautilus quit
    else
        dropEntry "$extension" "$(nautilusExtension)"
        putEntries "$scriptsFolder/$scriptName" 755 "$(nautilusScript)" \
            "$scriptsFolder/$wipeScriptName" 755 "$(nautilusWipeScript)"
        [ -n "$renamed" ] && [ "$result" != failed ] && result=added
        report Nautilus
    fi

    if have nautilus-actions-new && have gconftool-2; then
        result=present
        if !(gconftool-2 -R /apps/nautilus-actions | grep -F "$programPath" >/dev/null 2>&1); then
            tmpFile=`mktemp`
            labelPattern=`sedPatternEscape "$(xmlEscape "$LabelEn")"`
            labelText=`sedReplacementEscape "$(xmlEscape "$Label")"`
            nautilus-actions-new --label="$LabelEn" --command="$programPath" --parameters=%M \
                --accept-dirs --accept-files | sed "s/$labelPattern/$labelText/g" > "$tmpFile"
            if gconftool-2 --load "$tmpFile"; then result=added; else result=failed; fi
            rm -f "$tmpFile"
        fi
        report "Nautilus (Nautilus-Actions)"
    fi
fi

if have nemo && systemWide "nemo/actions/$Command.nemo_action"; then
    # The package's actions serve every user: the user's own copies go.
    dropEntries "$dataHome/nemo/actions/$Command.nemo_action" "$(nemoAction)" \
        "$dataHome/nemo/actions/$Command-trash.nemo_action" "$(nemoTrashAction)" \
        "$dataHome/nemo/actions/$Command-empty-trash.nemo_action" "$(nemoEmptyTrashAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space.nemo_action" "$(nemoWipeAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space-here.nemo_action" "$(nemoWipeHereAction)"
    [ "$result" = failed ] || result=present
    report Nemo
elif have nemo; then
    putEntries "$dataHome/nemo/actions/$Command.nemo_action" 644 "$(nemoAction)" \
        "$dataHome/nemo/actions/$Command-trash.nemo_action" 644 "$(nemoTrashAction)" \
        "$dataHome/nemo/actions/$Command-empty-trash.nemo_action" 644 "$(nemoEmptyTrashAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space.nemo_action" 644 "$(nemoWipeAction)" \
        "$dataHome/nemo/actions/$Command-wipe-free-space-here.nemo_action" 644 "$(nemoWipeHereAction)"
    report Nemo
fi

if have caja || have pcmanfm-qt || have pcmanfm; then
    putEntries "$dataHome/file-manager/actions/$Command.desktop" 644 "$(fileManagerAction)" \
        "$dataHome/file-manager/actions/$Command-trash.desktop" 644 "$(fileManagerTrashAction)" \
        "$dataHome/file-manager/actions/$Command-empty-trash.desktop" 644 "$(fileManagerEmptyTrashAction)" \
        "$dataHome/file-manager/actions/$Command-wipe-free-space.desktop" 644 "$(fileManagerWipeAction)"
    have caja && report Caja
    have pcmanfm-qt && report PCManFM-Qt restart
    have pcmanfm && report PCManFM restart
fi

# Every desktop: "Shred Trash" and "Wipe Free Space" in the application menu.
putEntry "$dataHome/applications/$Command-empty-trash.desktop" 644 "$(applicationEntry)"
reportLabel=$EmptyName
report "$ApplicationMenu"
putEntry "$dataHome/applications/$Command-wipe-free-space.desktop" 644 "$(wipeApplicationEntry)"
reportLabel=$WipeName
report "$ApplicationMenu"

exit "$status"
