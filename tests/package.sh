#!/bin/bash
# The Debian package, installed for real with apt and checked from the installed files
# only, then removed: nothing of it may stay behind. It changes the machine it runs on, so
# only CI runs it (.ci/run), as root; it refuses where harbinox is installed already.
#   tests/package.sh harbinox_VERSION_ARCH.deb
DEB=$(readlink -f "$1")
. "$(dirname "$0")/e2e/lib.sh"
PURGEX=/opt/harbinox/bin/purgex

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' harbinox 2> /dev/null | grep -q "ok installed" || [ -e /opt/harbinox ]; then
    echo "FAIL: harbinox is installed here already; this test would replace it"
    exit 1
fi
files=$(dpkg-deb -c "$DEB" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$')
# Native windows in a Wayland session come with Qt's Wayland plugin, of the Qt it was built with;
# the entries in GNOME Files' own menu with its Python extensions; overwriting as administrator
# with pkexec; GNOME's look with its platform theme and style for Qt 5 (for Qt 6 where the release
# has them).
check "recommends the Wayland platform plugin, GNOME Files' Python extensions, pkexec and GNOME's look" yes \
    "$(dpkg-deb -f "$DEB" Recommends Depends |
        grep -qE '^Recommends: (qtwayland5, python3-nautilus, pkexec, qgnomeplatform-qt5, adwaita-qt|qt6-wayland, python3-nautilus, pkexec(, qgnomeplatform-qt6, adwaita-qt6)?)$' &&
        echo yes || dpkg-deb -f "$DEB" Recommends)"

DEBIAN_FRONTEND=noninteractive apt-get install -y "$DEB" > "$SCRATCH/apt.log" 2>&1
check "apt installs the package" 0 "$?"
check "every file in place" "" "$(for file in $files; do [ -e "$file" ] || echo "$file"; done)"

# The programs, as a user has them: English, Russian, and without a display.
unset LC_ALL LC_MESSAGES LANGUAGE DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
LANG=C.UTF-8 run_purgex "purgex --help in English" 0 "$USAGE_EN"$'\n' --help
# Both on PATH, as the manual page and the README write them.
check "purgex and elfprobe on PATH" "/usr/bin/purgex -> $PURGEX /usr/bin/elfprobe -> $(dirname "$PURGEX")/elfprobe" \
    "$(for program in purgex elfprobe; do printf '%s -> %s ' "$(command -v $program)" "$(readlink "$(command -v $program)")"; done | sed 's/ $//')"
check "purgex --help from PATH" "${USAGE_EN}"$'\n'"x" "$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 purgex --help < /dev/null; echo x)"
LANG=ru_RU.UTF-8 run_purgex "purgex --help in Russian" 0 "$USAGE_RU"$'\n' --help
"$(dirname "$PURGEX")/elfprobe" "$(readlink -f /lib/x86_64-linux-gnu/libc.so.6)"
check "elfprobe on a shared library" 1 "$?"
"$(dirname "$PURGEX")/elfprobe" /etc/passwd
check "elfprobe on a text file" 0 "$?"

# The system-wide menu entries: where the file managers read them, each running purgex with
# every selected item, with the label in every language shipped; for local files only. Then
# those of the Trash: on its items by URI, on its background, and the one launcher, which
# empties it.
service=/usr/share/kio/servicemenus/purgex.desktop
several=/usr/share/kio/servicemenus/purgex-several.desktop
nemo=/usr/share/nemo/actions/purgex.nemo_action
action=/usr/share/file-manager/actions/purgex.desktop
# Every language the package has a catalogue of, but English, whose words are the entries' own.
languages=()
for catalogue in /opt/harbinox/etc/control/purgex_*.qm; do
    code=${catalogue##*/purgex_}
    code=${code%.qm}
    [ "$code" = en ] || languages+=("$code")
done
# check_labels NAME LINES LINE...: LINES (an entry's "Name" lines) give the English label and
# one in each language shipped, the LINEs among them.
check_labels() {
    local name=$1 lines=$2 line codes
    shift 2
    codes=$(sed -n 's/^[A-Za-z-]*\[\([^]]*\)\]=.*/\1/p' <<< "$lines" | sort | paste -sd ' ')
    check "$name: a label in every language shipped" "$(printf '%s\n' "${languages[@]}" | sort | paste -sd ' ')" "$codes"
    for line; do
        grep -qxF -- "$line" <<< "$lines" && pass "$name: $line" || fail "$name: no line $line in [$lines]"
    done
}
for entry in "$service" "$several" "$nemo" "$action"; do
    check "$entry: runs purgex with the selection" "Exec=$PURGEX %F" "$(grep '^Exec=' "$entry" | sort -u)"
    check_labels "$entry" "$(grep '^Name' "$entry")" "Name=Secure remove" "Name[de]=Sicher löschen" \
        "Name[ru]=Безопасное удаление" "Name[pt_BR]=Excluir com segurança"
done
# Dolphin offers service menus on its view's background for the folder shown, as for that
# folder selected: one item, a file or a folder, or two or more items.
check "$service: a service menu for one local item" \
    "Type=Service MimeType=all/all; X-KDE-MaxNumberOfUrls=1 X-KDE-Protocols=file Actions=purgex;" \
    "$(grep -E '^(Type|MimeType|X-KDE-[A-Za-z]+|Actions)=' "$service" | paste -sd ' ')"
check "$several: and for two or more local items" \
    "Type=Service MimeType=all/all; X-KDE-MinNumberOfUrls=2 X-KDE-Protocols=file Actions=purgex;" \
    "$(grep -E '^(Type|MimeType|X-KDE-[A-Za-z]+|Actions)=' "$several" | paste -sd ' ')"
check "$nemo: for any selection" "Selection=notnone Extensions=any;" \
    "$(grep -E '^(Selection|Extensions)=' "$nemo" | paste -sd ' ')"
check "$action: an action for one local item, or two or more" \
    "Type=Action Profiles=purgex;purgex-several; MimeTypes=all/all; SelectionCount==1 Schemes=file; MimeTypes=all/all; SelectionCount=>1 Schemes=file;" \
    "$(grep -E '^(Type|Profiles|MimeTypes|SelectionCount|Schemes)=' "$action" | paste -sd ' ')"
# desktop-file-validate knows application launchers only: the errors it has for these name
# lines that service menus and file-manager actions are made of, and nothing else.
problems=$(desktop-file-validate "$service" "$several" "$action" 2>&1 |
    grep -v 'required key "Name" in group "Desktop Entry"' | grep -v 'key "Actions" is present in group "Desktop Entry"' |
    grep -v 'key "MimeType" is present in group "Desktop Entry"' | grep -Ev 'contains value "all/all(files)?"' |
    grep -v 'value "Action" for key "Type"' | grep -v 'file contains key "Profiles"' |
    grep -v 'key "TryExec" is present in group "Desktop Entry", but the type is')
check "desktop-file-validate" "" "$problems"
for entry in /usr/share/nemo/actions/purgex-trash.nemo_action /usr/share/file-manager/actions/purgex-trash.desktop; do
    check "$entry: runs purgex with the Trash items' URIs" "Exec=$PURGEX %U" "$(grep '^Exec=' "$entry")"
    check "$entry: in the Trash only" 1 "$(grep -cxE 'UriScheme=trash|Schemes=trash;' "$entry")"
done
# labels_of ENTRY: the lines of an entry's label in every language; a launcher, whose own name
# is short, has the label as its full name.
labels_of() {
    case $1 in
        /usr/share/applications/*) grep '^X-GNOME-FullName\b' "$1" | sed 's/^X-GNOME-FullName/Name/' ;;
        *) grep '^Name\b' "$1" ;;
    esac
}
launcher=/usr/share/applications/purgex-empty-trash.desktop
for entry in /usr/share/nemo/actions/purgex-empty-trash.nemo_action /usr/share/file-manager/actions/purgex-empty-trash.desktop \
        "$launcher"; do
    check "$entry: empties the Trash" "Exec=$PURGEX --empty-trash" "$(grep '^Exec=' "$entry")"
    check_labels "$entry" "$(labels_of "$entry")" "Name=Securely empty Trash" "Name[de]=Papierkorb sicher leeren" \
        "Name[ru]=Безопасно очистить корзину"
done
wipe_launcher=/usr/share/applications/purgex-wipe-free-space.desktop
for entry in /usr/share/kio/servicemenus/purgex-wipe-free-space.desktop \
        /usr/share/nemo/actions/purgex-wipe-free-space.nemo_action \
        /usr/share/nemo/actions/purgex-wipe-free-space-here.nemo_action \
        /usr/share/file-manager/actions/purgex-wipe-free-space.desktop "$wipe_launcher"; do
    check "$entry: wipes free space" 1 "$(grep -c "^Exec=$PURGEX --wipe-free-space" "$entry")"
    check_labels "$entry" "$(labels_of "$entry")" "Name=Securely wipe free space" \
        "Name[de]=Freien Speicherplatz sicher löschen" "Name[ru]=Безопасно стереть свободное место"
done
# The launchers' own names, short enough to stand under an icon, in every language shipped.
check_labels "$launcher: its own name" "$(grep '^Name\b' "$launcher")" "Name=Shred Trash" "Name[de]=Papierkorb leeren" \
    "Name[ru]=Стереть корзину"
check_labels "$wipe_launcher: its own name" "$(grep '^Name\b' "$wipe_launcher")" "Name=Wipe Free Space" \
    "Name[de]=Freiraum löschen" "Name[ru]=Свободное место"
# Found by what people search for, and saying what they do, in every language shipped.
for entry in "$launcher" "$wipe_launcher"; do
    check "$entry: a comment and search words in every language" "$((${#languages[@]} + 1)) $((${#languages[@]} + 1)) 1" \
        "$(grep -c '^Comment' "$entry") $(grep -c '^Keywords' "$entry") $(grep -c '^Keywords=shred;' "$entry")"
done
desktop-file-validate "$launcher" "$wipe_launcher" > "$SCRATCH/validate" 2>&1
check "launchers valid" "0 " "$? $(cat "$SCRATCH/validate")"
check "the two launchers in the applications menu" "$launcher $wipe_launcher" \
    "$(grep -l "$PURGEX" /usr/share/applications/*.desktop 2> /dev/null | sort | paste -sd ' ')"
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net /usr/share/metainfo/org.harbinox.purgex.metainfo.xml > "$SCRATCH/appstream" 2>&1
    check "AppStream metainfo valid" 0 "$?"
fi

# The polkit action of the administrator's fill: valid, administrator authentication each
# time, and pkexec allowed to start only purgex's mode without windows.
policy=/usr/share/polkit-1/actions/org.harbinox.purgex.policy
if [ -e /usr/share/polkit-1/policyconfig-1.dtd ]; then
    xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" > "$SCRATCH/policy" 2>&1
    check "polkit action valid" "0 " "$? $(cat "$SCRATCH/policy")"
fi
check "polkit action: administrator authentication, for purgex's mode without windows only" \
    "auth_admin auth_admin auth_admin $PURGEX --fill-free-space" \
    "$(sed -n 's/.*<allow_[a-z]*>\(.*\)<.*/\1/p; s/.*exec\.path">\(.*\)<.*/\1/p; s/.*exec\.argv1">\(.*\)<.*/\1/p' "$policy" | paste -sd ' ')"
check "polkit action: its message in Russian" 1 "$(grep -c '<message xml:lang="ru">' "$policy")"

# The manual pages.
for page in purgex elfprobe; do
    man -l "/usr/share/man/man1/$page.1.gz" > "$SCRATCH/$page.man" 2> "$SCRATCH/man.err"
    check "man $page: renders, without a warning" "0 " "$? $(head -n 1 "$SCRATCH/man.err")"
    check "man $page: synopsis and exit status" 2 "$(grep -cE '^(SYNOPSIS|EXIT STATUS)$' "$SCRATCH/$page.man")"
done
check "man purgex: the limits of overwriting" "LIMITS" "$(grep '^LIMITS$' "$SCRATCH/purgex.man")"

# A user's --configure, as the README asks, with the package's entries in place: GNOME Files and
# Nemo, which would show the package's and the user's side by side, get none of the user's.
as_ordinary_user
home=$SCRATCH/user
mkdir -p "$home" && chown nobody "$home" "$SCRATCH"
(cd "$home" && env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "${AS_USER[@]}" purgex --configure > "$SCRATCH/configure.out" 2>&1)
check "--configure as a user: status" 0 "$?"
check "--configure as a user: no copy of the package's entries for GNOME Files or Nemo" "" \
    "$(ls -A "$home/.local/share/nautilus-python" "$home/.local/share/nemo" 2> /dev/null)"
if command -v nemo > /dev/null; then
    check "--configure as a user: says Nemo has the entry" 1 "$(grep -c '^Secure remove is already in Nemo$' "$SCRATCH/configure.out")"
fi
# And so live: Nemo, GNOME Files, Dolphin and Thunar, started by a user who ran --configure, have
# the entry once.
for filemanager in nemo nautilus dolphin thunar; do
    bash "$(dirname "$0")/e2e/filemanager.sh" "$PURGEX" "$SCRATCH" "$filemanager-package" > "$SCRATCH/live.log" 2>&1
    status=$?
    if [ "$status" -eq 77 ]; then
        grep '^SKIP' "$SCRATCH/live.log"
    else
        check "live: $filemanager, the entry once beside a user's --configure" 0 "$status"
        [ "$status" -eq 0 ] || cat "$SCRATCH/live.log"
    fi
done

if command -v lintian > /dev/null; then
    echo "--- lintian, for information (files under /opt are expected for a vendor package):"
    lintian "$DEB" 2>&1 | grep -v 'dir-or-file-in-opt' | grep -v 'running with root privileges'
fi

DEBIAN_FRONTEND=noninteractive apt-get remove -y harbinox > "$SCRATCH/apt.log" 2>&1
check "apt removes the package" 0 "$?"
check "none of its files left" "" "$(for file in $files; do [ -e "$file" ] && echo "$file"; done)"
check "no /opt/harbinox left" absent "$([ -e /opt/harbinox ] && echo present || echo absent)"
finish
