#!/bin/bash
# The embedded menu script, run by real dash as purgex runs it, with stand-in file managers.
SCRIPT=$(readlink -f "$1")
PURGEX=$2
. "$(dirname "$0")/lib.sh"
DESKTOP_STUBS="$STUBS/desktop"
DASH=$(command -v dash)
PROGRAM=/opt/harbinox/bin/purgex
ELEMENT="<action><icon></icon><name>%s</name><command>$PROGRAM %%f</command><description></description><patterns>*</patterns><directories/><audio-files/><image-files/><other-files/><text-files/><video-files/></action></actions>"
UCA_START='<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action><icon>utilities-terminal</icon><name>Open Terminal Here</name><command>exo-open %f</command><description></description><patterns>*</patterns><startup-notify/><directories/></action>'

# fresh_home: a new HOME with a Thunar action file; sets HOME_DIR.
n=0
fresh_home() {
    n=$((n + 1))
    HOME_DIR="$SCRATCH/home$n"
    mkdir -p "$HOME_DIR/.config/Thunar"
    printf '%s\n</actions>\n' "$UCA_START" > "$HOME_DIR/.config/Thunar/uca.xml"
}

# configure "PROGRAMS" [LABELRU [PREFIX]]: runs the script under dash as purgex builds its
# command, with only the named stand-ins on PATH. Output in $SCRATCH/out, status in STATUS.
configure() {
    local bin="$HOME_DIR.bin" prefix=${3-'Command=purgex LabelEn="Secure remove" '}
    rm -rf "$bin" && mkdir "$bin"
    for program in $1; do ln -s "$DESKTOP_STUBS/$program" "$bin/$program"; done
    if [ $# -ge 2 ]; then
        prefix="${prefix}LabelRu='$(printf '%s' "$2" | sed "s/'/'\\\\''/g")' "
    fi
    (cd "$HOME_DIR" && env -i HOME="$HOME_DIR" PATH="$bin:/usr/bin:/bin" TMPDIR="$SCRATCH" \
        ${KDE4_SERVICES+KDE4_SERVICES="$KDE4_SERVICES"} "$DASH" -c "$prefix$(cat "$SCRIPT")") \
        > "$SCRATCH/out" 2>&1
    STATUS=$?
}

snapshot() { (cd "$HOME_DIR" && find . -type f -exec md5sum {} + | sort); }
uca() { cat "$HOME_DIR/.config/Thunar/uca.xml"; }
xml_value() { xmllint --xpath "string($2)" "$1" 2>/dev/null; }
desktop_file() { cat "$HOME_DIR/.kde/share/kde4/services/ServiceMenus/purgex.desktop" 2>/dev/null; }
desktop_expected() {
    printf '%s\n' "[Desktop Entry]" "Type=Service" "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all" \
        "Actions=purgex;" "[Desktop Action purgex]" "Name=Secure remove"
    [ -n "$1" ] && printf '%s\n' "Name[ru]=$1"
    printf '%s\n' "Icon=purgex" "Exec=$PROGRAM %u"
}

# Early exit: no command, no label.
fresh_home; before=$(snapshot)
configure "nautilus nautilus-actions-new gconftool-2 dolphin kde4-config thunar" "" "Command= LabelEn= "
check "no command and no label: status" 1 "$STATUS"
check "no command and no label: output" "" "$(cat "$SCRATCH/out")"
check "no command and no label: nothing written" "$before" "$(snapshot)"

# No file manager at all.
fresh_home; before=$(snapshot)
configure ""
check "none: status" 0 "$STATUS"
check "none: output" "" "$(cat "$SCRATCH/out")"
check "none: nothing written" "$before" "$(snapshot)"

# Nautilus alone: one action, loaded from a private temporary file that is removed.
fresh_home; before_uca=$(uca)
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus: output" "" "$(cat "$SCRATCH/out")"
check "nautilus: arguments" "--label=Secure remove --command=$PROGRAM --parameters=%M --accept-dirs --accept-files" \
    "$(cat "$HOME_DIR/nautilus-actions-new.args")"
check "nautilus: label" "Secure remove" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="label"]/value/string')"
check "nautilus: command" "$PROGRAM" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="path"]/value/string')"
read -r loaded mode < "$HOME_DIR/gconf-loads"
check "nautilus: temporary file private" 600 "$mode"
check "nautilus: temporary file removed" gone "$([ -e "$loaded" ] && echo present || echo gone)"
check "nautilus: Thunar's file untouched" "$before_uca" "$(uca)"
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus: second run loads nothing" 1 "$(wc -l < "$HOME_DIR/gconf-loads")"

# Nautilus with a listing that already names a longer program path.
fresh_home
echo "<string>$PROGRAM-old</string>" > "$HOME_DIR/gconf.xml"
configure "nautilus nautilus-actions-new gconftool-2"
check "nautilus: present as a longer path" absent "$([ -e "$HOME_DIR/gconf-loads" ] && echo loaded || echo absent)"

# Nautilus without its tools: the message, and the other steps still run.
for missing in nautilus-actions-new gconftool-2; do
    fresh_home
    configure "$(echo "nautilus nautilus-actions-new gconftool-2 thunar" | sed "s/ $missing//")"
    check "nautilus without $missing: message" "gconftool-2 and nautilus actions must be installed" "$(cat "$SCRATCH/out")"
    check "nautilus without $missing: nothing loaded" absent "$([ -e "$HOME_DIR/gconf.xml" ] && echo loaded || echo absent)"
    check "nautilus without $missing: Thunar still configured" 1 "$(uca | grep -c "$PROGRAM")"
done

# Dolphin alone, for both forms of the service-folder list.
for services in "HOME/.kde/share/kde4/services/:/usr/share/kde4/services/" "HOME/.kde/share/kde4/services/"; do
    fresh_home
    KDE4_SERVICES=${services/HOME/$HOME_DIR} configure "dolphin kde4-config"
    check "dolphin [$services]: desktop file" "$(desktop_expected)" "$(desktop_file)"
    check "dolphin [$services]: output" "" "$(cat "$SCRATCH/out")"
done
configure "dolphin kde4-config"
check "dolphin: second run rewrites the same file" "$(desktop_expected)" "$(desktop_file)"

# Thunar alone: one element before </actions>, once.
fresh_home
configure "thunar"
expected="$UCA_START
$(printf "$ELEMENT" "Secure remove")"
check "thunar: element inserted" "$expected" "$(uca)"
xmllint --noout "$HOME_DIR/.config/Thunar/uca.xml" 2>/dev/null && pass "thunar: well-formed" || fail "thunar: well-formed"
configure "thunar"
check "thunar: second run adds nothing" "$expected" "$(uca)"

fresh_home
printf '%s\n<action><command>%s</command></action>\n</actions>\n' "$UCA_START" "$PROGRAM-old %f" \
    > "$HOME_DIR/.config/Thunar/uca.xml"
before=$(uca); configure "thunar"
check "thunar: present as a longer path" "$before" "$(uca)"

fresh_home
printf '%s\n' "$UCA_START" > "$HOME_DIR/.config/Thunar/uca.xml"
before=$(uca); configure "thunar"
check "thunar: no </actions>" "$before" "$(uca)"

fresh_home
printf '<actions></actions>\n<actions></actions>\n' > "$HOME_DIR/.config/Thunar/uca.xml"
configure "thunar"
check "thunar: </actions> twice" 2 "$(uca | grep -o "<command>$PROGRAM %f</command>" | wc -l)"

fresh_home
rm "$HOME_DIR/.config/Thunar/uca.xml"
configure "thunar"
check "thunar: missing file stays missing" absent "$([ -e "$HOME_DIR/.config/Thunar/uca.xml" ] && echo created || echo absent)"

# All three with the Russian label.
russian="Безопасное удаление"
fresh_home
configure "nautilus nautilus-actions-new gconftool-2 dolphin kde4-config thunar" "$russian"
check "russian: output" "" "$(cat "$SCRATCH/out")"
check "russian: nautilus label" "$russian" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="label"]/value/string')"
check "russian: desktop file" "$(desktop_expected "$russian")" "$(desktop_file)"
check "russian: thunar element" "$UCA_START
$(printf "$ELEMENT" "$russian")" "$(uca)"

# A label full of shell, sed and XML metacharacters lands literally and runs nothing.
nasty="a\"b\$HOME\`touch $SCRATCH/ran\`\$(touch $SCRATCH/ran)'c\\d\\\\e/f&g<h>i%1 ;|*.[^"
fresh_home
configure "nautilus nautilus-actions-new gconftool-2 dolphin kde4-config thunar" "$nasty"
check "metacharacters: output" "" "$(cat "$SCRATCH/out")"
check "metacharacters: nothing ran" absent "$([ -e "$SCRATCH/ran" ] && echo ran || echo absent)"
xmllint --noout "$HOME_DIR/.config/Thunar/uca.xml" 2>/dev/null && pass "metacharacters: uca.xml well-formed" \
    || fail "metacharacters: uca.xml well-formed"
check "metacharacters: thunar name" "$nasty" "$(xml_value "$HOME_DIR/.config/Thunar/uca.xml" '//action[2]/name')"
check "metacharacters: thunar command" "$PROGRAM %f" "$(xml_value "$HOME_DIR/.config/Thunar/uca.xml" '//action[2]/command')"
xmllint --noout "$HOME_DIR/gconf.xml" 2>/dev/null && pass "metacharacters: gconf dump well-formed" \
    || fail "metacharacters: gconf dump well-formed"
check "metacharacters: nautilus label" "$nasty" "$(xml_value "$HOME_DIR/gconf.xml" '//entry[key="label"]/value/string')"
check "metacharacters: desktop Name[ru] (backslashes escaped)" "Name[ru]=${nasty//\\/\\\\}" \
    "$(desktop_file | grep '^Name\[ru\]=')"
if command -v desktop-file-validate > /dev/null; then
    # The two errors name lines that KDE 4 service menus are made of, and nothing else.
    problems=$(desktop-file-validate "$HOME_DIR/.kde/share/kde4/services/ServiceMenus/purgex.desktop" 2>&1 |
        grep -v 'required key "Name" in group "Desktop Entry"' | grep -v 'key "Actions" is present in group "Desktop Entry"')
    check "metacharacters: desktop-file-validate" "" "$problems"
fi

# The real purgex hands its script to sh: with a recording sh, exactly "-c" and the command.
mkdir -p "$SCRATCH/recording"
cat > "$SCRATCH/recording/sh" <<REC
#!/bin/bash
printf '%s\n' "\$#" > "$SCRATCH/sh-args"
printf '%s' "\$2" > "$SCRATCH/sh-command"
REC
chmod +x "$SCRATCH/recording/sh"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 PATH="$SCRATCH/recording:$PATH" "$PURGEX" --configure > "$SCRATCH/out" 2>&1
check "purgex --configure: status" 0 "$?"
check "purgex --configure: two arguments" 2 "$(cat "$SCRATCH/sh-args")"
check "purgex --configure: command" "Command=purgex LabelEn=\"Secure remove\" $(cat "$SCRIPT")" \
    "$(cat "$SCRATCH/sh-command")"
rm "$SCRATCH/recording/sh"

# The real purgex with Russian language but no catalogue: the code alone adds the English label.
fresh_home
ln -s "$DESKTOP_STUBS/thunar" "$SCRATCH/recording/thunar"
HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 PATH="$SCRATCH/recording:$PATH" \
    "$PURGEX" --configure > "$SCRATCH/out" 2>&1
check "purgex --configure, ru, no catalogue: status" 0 "$?"
check "purgex --configure, ru, no catalogue: thunar" "$UCA_START
$(printf "$ELEMENT" "Secure remove")" "$(uca)"
finish
