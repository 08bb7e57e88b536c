#! /bin/sh
# Adds the "Secure remove" entry to the context menus of the current user's file managers
# (Action=configure), takes it out again (Action=unconfigure), or writes the system-wide menu
# files into the folder $Target (Action=generate). What is written where is the table
# `entries`, who reads it the table `readers`; the formats below them print each file, the
# steps at the end set them up or take them out. The program sets the variables Command,
# LabelEn, LabelRu, Labels (a "code=label" line for each language whose label is not LabelEn),
# LabelLocal (the label in the user's language), the same for the Trash's entry ("Securely
# empty Trash": EmptyLabelEn, EmptyLabels) and for the entry that wipes a file system's free
# space ("Securely wipe free space": WipeLabelEn, WipeLabels, WipeLabelLocal), the launchers'
# short names, comments and search words in every language (EmptyNames, WipeNames,
# EmptyComments, EmptyKeywords, WipeComments, WipeKeywords: "code=text" lines; English by
# default) and their names in the user's language (EmptyNameLocal, WipeNameLocal),
# NautilusPython (yes where GNOME Files loads Python extensions), Program (the installed
# program's path, which every entry starts), NautilusTemplate (the source of GNOME Files'
# extension, resources/purgex-menu.py), Action, Target and the message templates
# Added, AddedRestart, AddedQuit, Present, Removed and Failed (%1 the label, %2 the file
# manager), and those said of the application menu, AddedMenu, PresentMenu, RemovedMenu and
# FailedMenu (%1 the launcher's name). Thunar's action file is the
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
AddedMenu=${AddedMenu:-%1 added to the application menu}
PresentMenu=${PresentMenu:-%1 is already in the application menu}
RemovedMenu=${RemovedMenu:-%1 removed from the application menu}
FailedMenu=${FailedMenu:-%1 could not be changed in the application menu}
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

# Every file written under a data folder ($dataHome, or $Target for the package), one row each:
#   entry GROUP FILE MODE FORMAT ARGUMENTS...
# GROUP is what is set up or taken out as one: the entries of the file managers in `readers`,
# each launcher, GNOME Files' extension, or its scripts (the user's alone). MODE is the file's in
# the user's folder (the package's are all 644). FORMAT, with its ARGUMENTS, prints the file.
entries() {
    entry kio "kio/servicemenus/$Command.desktop" 755 \
        serviceMenu "$Command" desktopNames edit-delete %F one
    entry kio "kio/servicemenus/$Command-several.desktop" 755 \
        serviceMenu "$Command" desktopNames edit-delete %F several
    entry kio "kio/servicemenus/$Command-wipe-free-space.desktop" 755 \
        serviceMenu "$Command-wipe-free-space" wipeNames drive-harddisk "--wipe-free-space %f" folder
    entry nemo "nemo/actions/$Command.nemo_action" 644 \
        nemoAction desktopNames edit-delete %F items
    entry nemo "nemo/actions/$Command-trash.nemo_action" 644 \
        nemoAction desktopNames edit-delete %U trash-items
    entry nemo "nemo/actions/$Command-empty-trash.nemo_action" 644 \
        nemoAction emptyTrashNames user-trash-full --empty-trash trash
    entry nemo "nemo/actions/$Command-wipe-free-space.nemo_action" 644 \
        nemoAction wipeNames drive-harddisk "--wipe-free-space %F" folder
    entry nemo "nemo/actions/$Command-wipe-free-space-here.nemo_action" 644 \
        nemoAction wipeNames drive-harddisk "--wipe-free-space %P" background
    entry actions "file-manager/actions/$Command.desktop" 644 \
        fileManagerAction "$Command" desktopNames edit-delete %F items
    entry actions "file-manager/actions/$Command-trash.desktop" 644 \
        fileManagerAction "$Command-trash" desktopNames edit-delete %U trash-items
    entry actions "file-manager/actions/$Command-empty-trash.desktop" 644 \
        fileManagerAction "$Command-empty-trash" emptyTrashNames user-trash-full --empty-trash trash
    entry actions "file-manager/actions/$Command-wipe-free-space.desktop" 644 \
        fileManagerAction "$Command-wipe-free-space" wipeNames drive-harddisk "--wipe-free-space %f" folder
    entry emptyTrashLauncher "applications/$Command-empty-trash.desktop" 644 \
        launcher emptyTrashTexts "$Command" --empty-trash
    entry wipeLauncher "applications/$Command-wipe-free-space.desktop" 644 \
        launcher wipeTexts "$Command" --wipe-free-space
    entry extension "nautilus-python/extensions/$Command-menu.py" 644 \
        nautilusExtension
    entry scripts "nautilus/scripts/$scriptName" 755 \
        nautilusScript
    entry scripts "nautilus/scripts/$wipeScriptName" 755 \
        nautilusWipeScript
}

# The file managers that read a group of entries, in the order they are said, one row each:
#   reader GROUP NAME SEEN PACKAGE PROGRAMS...
# SEEN: now, or restart where it reads its menus only when it starts. PACKAGE: both where it
# shows the package's entries beside the user's own (then the user's go while the package's are
# in place), else -. It is installed when one of PROGRAMS is on PATH. GNOME Files, Dolphin for
# KDE 4 and Nautilus-Actions have steps of their own, at the end.
readers() {
    reader kio Dolphin now - dolphin konqueror
    reader nemo Nemo now both nemo
    reader actions Caja now - caja
    reader actions PCManFM-Qt restart - pcmanfm-qt
    reader actions PCManFM restart - pcmanfm
}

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

# Prints each argument as a line.
lines() {
    printf '%s\n' "$@"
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

# The launchers' texts: their short names, their full names (the entries' labels), what they
# say of themselves and the words they are found by, in English and in each language.
emptyTrashTexts() {
    desktopLines Name "$EmptyNameEn" "$EmptyNames"
    desktopLines X-GNOME-FullName "$EmptyLabelEn" "$EmptyLabels"
    desktopLines Comment "$EmptyCommentEn" "$EmptyComments"
    desktopLines Keywords "$EmptyKeywordsEn" "$EmptyKeywords"
}
wipeTexts() {
    desktopLines Name "$WipeNameEn" "$WipeNames"
    desktopLines X-GNOME-FullName "$WipeLabelEn" "$WipeLabels"
    desktopLines Comment "$WipeCommentEn" "$WipeComments"
    desktopLines Keywords "$WipeKeywordsEn" "$WipeKeywords"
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
    if [ -n "$inMenu" ]; then
        case $Action:$result in
            *:failed)
                status=1
                say "$FailedMenu" "$Label"
                ;;
            configure:added) say "$AddedMenu" "$Label" ;;
            configure:present) say "$PresentMenu" "$Label" ;;
            unconfigure:removed) say "$RemovedMenu" "$Label" ;;
        esac
        return
    fi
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

# Whether the package has put the entries of the group $1 in place for every user, in one of
# $XDG_DATA_DIRS (the group's first file tells): a file manager that reads both would show
# them twice.
systemWide() {
    firstFile=
    eachEntry "$1" firstRow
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
        if [ -f "$dataDir/$firstFile" ] &&
            grep -qxF -e "$entryMark" -e "# $Command's entries in GNOME Files' own context menu. Added by \`$Command --configure\` or the" "$dataDir/$firstFile" 2>/dev/null; then
            return 0
        fi
    done
    return 1
}
firstRow() {
    [ -n "$firstFile" ] || firstFile=$2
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

# Hands each row of `entries` whose group is one of $1 (blank-separated, or all) to the
# function $2, with the row's words as its arguments.
eachEntry() {
    entryGroups=$1 entryStep=$2
    entries
}
entry() {
    case " $entryGroups " in
        " all " | *" $1 "*) "$entryStep" "$@" ;;
    esac
}

# putEntry and dropEntry for every file of a group, as one result: failed when any failed, else
# added (removed) when any was.
mergeResult() {
    case $merged:$result in
        failed:*|*:failed) merged=failed ;;
        *:added|*:removed) merged=$result ;;
    esac
}
putEntries() {
    merged=present
    eachEntry "$1" putRow
    result=$merged
}
putRow() {
    rowFile=$2 rowMode=$3
    shift 3
    putEntry "$dataHome/$rowFile" "$rowMode" "$("$@")"
    mergeResult
}
dropEntries() {
    merged=
    eachEntry "$1" dropRow
    result=$merged
}
dropRow() {
    rowFile=$2
    shift 3
    dropEntry "$dataHome/$rowFile" "$("$@")"
    mergeResult
}
# The package's files; GNOME Files reads scripts only from the user's folder. The first failure
# ends the script with status 1.
generateRow() {
    [ "$1" != scripts ] || return 0
    rowFile=$2
    shift 3
    putEntry "$Target/$rowFile" 644 "$("$@")" || exit 1
}

# configureGroup GROUP: the group's entries put in place when one of its readers is installed,
# and said for each reader installed.
configureGroup() {
    readerGroup=$1 readerStep=findReader readersFound= readersBoth=
    readers
    [ -n "$readersFound" ] || return 0
    if [ -n "$readersBoth" ] && systemWide "$1"; then
        # The package's entries serve every user: the user's own copies go.
        dropEntries "$1"
        [ "$result" = failed ] || result=present
    else
        putEntries "$1"
    fi
    readerStep=reportReader
    readers
}
# unconfigureGroup GROUP: the group's entries taken out, said once for all its readers.
unconfigureGroup() {
    dropEntries "$1"
    readerGroup=$1 readerStep=nameReader readerNames=
    readers
    report "$readerNames"
}
reader() {
    if [ "$1" = "$readerGroup" ]; then
        "$readerStep" "$@"
    fi
}
findReader() {
    if installed "$@"; then
        readersFound=yes
        [ "$4" != both ] || readersBoth=yes
    fi
}
reportReader() {
    if installed "$@"; then
        report "$2" "$3"
    fi
}
nameReader() {
    readerNames=${readerNames:+$readerNames, }$2
}
# Whether one of the programs of the reader's row is on PATH.
installed() {
    shift 4
    for program; do
        have "$program" && return 0
    done
    return 1
}

# The formats. Each prints one file from its arguments: NAMES prints the entry's names (Name
# lines), ICON is an icon's name, ARGUMENTS are purgex's arguments with the file manager's
# placeholders, and SHOWN says what the entry is offered on.

# A KIO service menu (Dolphin, Konqueror; KDE Frameworks 5.85 and later). Only for local files:
# for any other item KIO would hand over a temporary copy, and the original would stay. Dolphin
# offers service menus on its view's background too, for the folder shown, just as for that
# folder selected: one folder alone has the entry on both, and purgex's question for one folder
# says that the folder itself goes, with everything in it.
#   serviceMenu ACTION NAMES ICON ARGUMENTS SHOWN
# SHOWN: one (one item, a file or a folder, and so the view's background), several (any two or
# more items), folder (one folder, and so the view's background).
serviceMenu() {
    lines "[Desktop Entry]" "Type=Service" "$entryMark" "TryExec=$programPath"
    case $5 in
        one) lines "MimeType=all/all;" "X-KDE-MaxNumberOfUrls=1" "X-KDE-Protocols=file" ;;
        several) lines "MimeType=all/all;" "X-KDE-MinNumberOfUrls=2" "X-KDE-Protocols=file" ;;
        folder) lines "MimeType=inode/directory;" "X-KDE-Protocols=file" "X-KDE-RequiredNumberOfUrls=1" ;;
    esac
    lines "Actions=$1;" "" "[Desktop Action $1]"
    "$2"
    lines "Icon=$3" "Exec=$programPath $4"
}

# The KDE 4 service menu, and the file it goes into: in the first service folder, only when
# kde4-config names an absolute one (else status 1).
kde4ServiceMenu() {
    lines "[Desktop Entry]" "Type=Service" "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all" "X-KDE-Protocols=file" \
        "$entryMark" "TryExec=$programPath" "Actions=$Command;" "[Desktop Action $Command]"
    desktopNames
    lines "Icon=$Command" "Exec=$programPath %u"
}
kde4ServiceMenuFile() {
    servisePath=`kde4-config --path services 2>/dev/null`
    case $servisePath in
        /*) printf '%s\n' "${servisePath%%:*}ServiceMenus/$Command.desktop" ;;
        *) return 1 ;;
    esac
}

# A Nemo action; Nemo's %f is the shown name, hence %F. Nemo gives no paths for items in the
# Trash: purgex takes those by their URIs (%U).
#   nemoAction NAMES ICON ARGUMENTS SHOWN
# SHOWN: items (local ones), trash-items, trash (the Trash's background), folder (one folder
# chosen), background (the folder shown, %P).
nemoAction() {
    lines "[Nemo Action]" "$entryMark"
    "$1"
    lines "Exec=$programPath $3" "Icon-Name=$2"
    case $4 in
        items) lines "Selection=notnone" "Extensions=any;" "UriScheme=file" ;;
        trash-items) lines "Selection=notnone" "Extensions=any;" "UriScheme=trash" ;;
        trash) lines "Selection=none" "Extensions=any;" "UriScheme=trash" ;;
        folder) lines "Selection=s" "Extensions=dir;" "UriScheme=file" ;;
        background) lines "Selection=none" "Extensions=any;" "UriScheme=file" ;;
    esac
    lines "Dependencies=$programPath;"
}

# The file managers' shared action format (Caja with caja-actions, PCManFM-Qt, PCManFM), for
# local files only, and for the Trash.
#   fileManagerAction PROFILE NAMES ICON ARGUMENTS SHOWN
# SHOWN: items (local ones), trash-items, trash (the Trash itself, on its background), folder
# (one folder, and the background of the one shown). PCManFM-Qt offers the entries for items on
# its view's background too, for the folder shown, just as for that folder selected (Caja
# offers them on the selection only): one item, a file or a folder, has the entry on both, and
# purgex's question for one folder says that the folder itself goes, with everything in it;
# any two or more items have it too. The Trash itself ("trash:///") is named "/": the
# entry for its items leaves "/" out, and the one that empties it is for "/" alone, also where
# Caja offers it, on the background.
fileManagerAction() {
    lines "[Desktop Entry]" "Type=Action" "$entryMark" "TryExec=$programPath"
    "$2"
    lines "Icon=$3"
    case $5 in
        items)
            lines "Profiles=$1;$1-several;"
            actionProfile "$1" "$4" "MimeTypes=all/all;" "SelectionCount==1" "Schemes=file;"
            actionProfile "$1-several" "$4" "MimeTypes=all/all;" "SelectionCount=>1" "Schemes=file;"
            ;;
        trash-items)
            lines "Profiles=$1;"
            actionProfile "$1" "$4" "MimeTypes=all/all;" "Schemes=trash;" "Basenames=*;!/;"
            ;;
        trash)
            lines "TargetLocation=true" "Profiles=$1;"
            actionProfile "$1" "$4" "MimeTypes=all/all;" "Schemes=trash;" "Basenames=/;"
            ;;
        folder)
            lines "TargetContext=true" "TargetLocation=true" "Profiles=$1;"
            actionProfile "$1" "$4" "MimeTypes=inode/directory;" "Schemes=file;"
            ;;
    esac
}
# A profile of an action: its name $1, purgex's arguments $2, and the lines that say what for.
actionProfile() {
    lines "" "[X-Action-Profile $1]" "Exec=$programPath $2"
    shift 2
    lines "$@"
}

# A launcher in the desktop's application menu, for every desktop.
#   launcher TEXTS ICON ARGUMENTS
launcher() {
    lines "[Desktop Entry]" "Type=Application" "$entryMark"
    "$1"
    lines "Exec=$programPath $3" "TryExec=$programPath" "Icon=$2" "Terminal=false" "Categories=Utility;"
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
        lines "[purgex]" "$entryMark" "[remove]"
        desktopNames
        lines "[empty-trash]"
        emptyTrashNames
        lines "[wipe]"
        wipeNames
    } | pythonEscape
    lines "'''"
    templateRest=${NautilusTemplate#*"$programStart"}
    printf "%s%s'%s\n" "$programStart" "$(printf '%s' "$programPath" | pythonEscape)" "${templateRest#*"'"}"
}

# The system-wide menu files, for the package: from the same table as the user's.
if [ "$Action" = generate ]; then
    eachEntry all generateRow
    exit 0
fi

# The launchers in the application menu, put in place or taken out ($1: putEntries or
# dropEntries), each said by its own name.
launchers() {
    inMenu=yes
    "$1" emptyTrashLauncher
    reportLabel=$EmptyName
    report
    "$1" wipeLauncher
    reportLabel=$WipeName
    report
    inMenu=
}

# purgex holds its lock while the script runs: two runs at once can't add an entry twice.
if [ "$Action" = unconfigure ]; then
    unconfigureGroup kio
    if kde4Entry=$(kde4ServiceMenuFile); then
        dropEntry "$kde4Entry" "$(kde4ServiceMenu)"
        report "Dolphin (KDE 4)"
    fi
    dropEntries extension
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
    unconfigureGroup nemo
    unconfigureGroup actions
    launchers dropEntries
    exit "$status"
fi

# Dolphin and Konqueror: KIO service menus, which must be executable.
configureGroup kio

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
    if [ "$NautilusPython" = yes ] && systemWide extension; then
        # The package's extension serves every user: the user's own copy goes.
        dropEntries extension
        [ "$result" = failed ] || result=present
        report Nautilus
    elif [ "$NautilusPython" = yes ]; then
        putEntries extension
        [ -n "$renamed" ] && [ "$result" != failed ] && result=added
        report Nautilus quit
    else
        dropEntries extension
        putEntries scripts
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

configureGroup nemo
configureGroup actions

# Every desktop: "Shred Trash" and "Wipe Free Space" in the application menu.
launchers putEntries

exit "$status"
