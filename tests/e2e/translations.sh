#!/bin/bash
# purgex installed into /opt/harbinox for real: Russian texts with the catalogues,
# English without them; then the question in other languages as their users see it. What was
# there before is put back afterwards.
PURGEX=$1
BUILD=$2
. "$(dirname "$0")/lib.sh"

for name in ru_RU zh_TW pl_PL ar_EG; do
    if ! locale -a 2>/dev/null | grep -qix "$name\.utf-\?8"; then
        echo "SKIP: the $name.UTF-8 locale is not generated (scripts/install-deps makes it)"
        exit 77
    fi
done
borrow_opt "$BUILD"

install_all() { cmake --install "$BUILD" --component program > /dev/null; }
remove_catalogues() { rm -rf /opt/harbinox/etc/control /opt/harbinox/share/qt; }

unset LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE
export QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8
install_all
run_purgex "ru, catalogues installed: usage" 0 "$USAGE_RU"$'\n' --help
run_purgex "ru, catalogues installed: hint" 1 "$HINT_RU"$'\n'
remove_catalogues
run_purgex "ru, no catalogues: usage" 0 "$USAGE_EN"$'\n' --help
run_purgex "ru, no catalogues: hint" 1 "$HINT_EN"$'\n'

# --configure in Russian: the translated label reaches every file manager, once, and the
# report is in Russian. Only stand-ins of the file managers are on PATH.
install_all
home="$SCRATCH/home"
label="Безопасное удаление"
mkdir -p "$home/.config/Thunar" "$SCRATCH/bin" "$SCRATCH/xdg"
printf '<actions>\n</actions>\n' > "$home/.config/Thunar/uca.xml"
for program in nautilus nemo dolphin thunar; do ln -s "$STUBS/desktop/filemanager" "$SCRATCH/bin/$program"; done
for program in nautilus-actions-new gconftool-2 kde4-config; do ln -s "$STUBS/desktop/$program" "$SCRATCH/bin/$program"; done
link_menu_tools "$SCRATCH/bin"
# The package's entries for every user, where it is installed here, would make the script leave
# the user's out: the system data folders are the test's own.
configure() {
    HOME="$home" XDG_CONFIG_DIRS="$SCRATCH/xdg" XDG_DATA_DIRS="$SCRATCH/system-data" PATH="$SCRATCH/bin" \
        "$PURGEX" --configure > "$SCRATCH/out" 2>&1
}
snapshot() { (cd "$home" && find . -type f -exec md5sum {} + | sort); }
configure
check "ru, --configure: status" 0 "$?"
# GNOME Files gets the extension where it loads Python extensions (python3-nautilus), else scripts.
wipe_label="Безопасно стереть свободное место"
if [ -n "$(ls /usr/lib/*/nautilus/extensions-4/libnautilus-python.so \
    /usr/lib/nautilus/extensions-4/libnautilus-python.so 2> /dev/null)" ]; then
    nautilus_added="«$label» добавлено в Nautilus (выполните «nautilus -q», чтобы загрузить)"
    nautilus_entries() { grep '^Name\[ru\]=' "$home/.local/share/nautilus-python/extensions/purgex-menu.py" | paste -sd ' '; }
    nautilus_expected="Name[ru]=$label Name[ru]=Безопасно очистить корзину Name[ru]=$wipe_label"
else
    nautilus_added="«$label» добавлено в Nautilus"
    nautilus_entries() { ls "$home/.local/share/nautilus/scripts" | paste -sd ' '; }
    nautilus_expected="$wipe_label $label"
fi
check "ru, --configure: output" "«$label» добавлено в Dolphin
«$label» добавлено в Dolphin (KDE 4)
$nautilus_added
«$label» добавлено в Nautilus (Nautilus-Actions)
«$label» добавлено в Nemo
«Стереть корзину» добавлено в меню приложений
«Свободное место» добавлено в меню приложений
«$label» добавлено в Thunar (перезапустите Thunar, чтобы увидеть)" "$(cat "$SCRATCH/out")"
check "ru, --configure: Nautilus-Actions label" "$label" \
    "$(xmllint --xpath 'string(//entry[key="label"]/value/string)' "$home/gconf.xml")"
check "ru, --configure: KDE 4 label" "Name[ru]=$label" \
    "$(grep '^Name\[ru\]=' "$home/.kde/share/kde4/services/ServiceMenus/purgex.desktop")"
check "ru, --configure: Dolphin label" "Name[ru]=$label" \
    "$(grep '^Name\[ru\]=' "$home/.local/share/kio/servicemenus/purgex.desktop")"
check "ru, --configure: Nemo label" "Name[ru]=$label" \
    "$(grep '^Name\[ru\]=' "$home/.local/share/nemo/actions/purgex.nemo_action")"
check "ru, --configure: the application entry's names" "Name[ru]=Стереть корзину X-GNOME-FullName[ru]=Безопасно очистить корзину" \
    "$(grep -E '^(Name|X-GNOME-FullName)\[ru\]=' "$home/.local/share/applications/purgex-empty-trash.desktop" | paste -sd ' ')"
check "ru, --configure: Nemo's Trash labels" "Name[ru]=$label Name[ru]=Безопасно очистить корзину" \
    "$(cat "$home/.local/share/nemo/actions/purgex-trash.nemo_action" "$home/.local/share/nemo/actions/purgex-empty-trash.nemo_action" |
        grep '^Name\[ru\]=' | paste -sd ' ')"
check "ru, --configure: GNOME Files' entries" "$nautilus_expected" "$(nautilus_entries)"
check "ru, --configure: Thunar label" "$label" \
    "$(xmllint --xpath 'string(//action/name)' "$home/.config/Thunar/uca.xml")"
before=$(snapshot)
configure
check "ru, --configure: second run changes nothing" "$before" "$(snapshot)"

# The question box reads in Russian.
start_xvfb
echo keep > "$SCRATCH/file"
"$PURGEX" "$SCRATCH/file" & pid=$!
if answer "Подтверждение" Escape; then pass "ru: question titled in Russian"; else fail "ru: question titled in Russian"; fi
wait_exit $pid 20
check "ru: question declined" 0 "$STATUS"
check "ru: file kept" keep "$(cat "$SCRATCH/file")"
# question LANG TITLE: the question about $SCRATCH/file under LANG, found by its title; its
# picture in $SCRATCH/question-LANG.png; then declined. Fails when no window has that title.
question() {
    local id
    LANG=$1 "$PURGEX" "$SCRATCH/file" & pid=$!
    id=$(wait_window "$2")
    if [ -n "$id" ]; then
        sleep 0.5
        import -window "$id" "$SCRATCH/question-$1.png"
        [ -n "$SHOTS" ] && cp "$SCRATCH/question-$1.png" "$SHOTS/question-${1%%.*}.png"
    fi
    answer "$2" Escape
    wait_exit $pid 20
    [ -n "$id" ]
}

# icon_side FILE: "right" or "left": where the colour of the box's icon is, in its top half
# (the buttons' own icons are below).
icon_side() {
    convert "$1" -crop 100%x50%+0+0 +repage -depth 8 txt:- |
        sed -nE 's/^([0-9]+),([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \3 \4 \5/p' |
        awk '{ hi = $2; lo = $2; for (i = 3; i <= 4; i++) { if ($i > hi) hi = $i; if ($i < lo) lo = $i }
               if (hi - lo > 80) { sum += $1; n++ } if ($1 + 1 > width) width = $1 + 1 }
             END { print (n && sum / n > width / 2) ? "right" : "left" }'
}

# Each language as its users see it: Traditional Chinese for Taiwan, not the mainland's
# characters; Polish with Qt's Polish buttons; Arabic laid out from the right; a language
# purgex does not speak in the polished English, never the raw source texts.
SHOTS=${3:-}
[ -n "$SHOTS" ] && mkdir -p "$SHOTS"
if question zh_TW.UTF-8 "確認"; then pass "zh_TW: the question in Traditional Chinese"; else fail "zh_TW: the question in Traditional Chinese"; fi
if question pl_PL.UTF-8 "Potwierdzenie"; then pass "pl: the question in Polish"; else fail "pl: the question in Polish"; fi
if command -v tesseract > /dev/null; then
    # The buttons' row alone, in black and white: the buttons' faces and the focus frame go,
    # the mnemonics' underlines read as stray marks, so only the words count.
    convert "$SCRATCH/question-pl_PL.UTF-8.png" -gravity south -crop 100%x40%+0+0 +repage -colorspace Gray \
        -resize 300% -threshold 60% "$SCRATCH/buttons.png"
    shown=$(tesseract "$SCRATCH/buttons.png" - --psm 11 2> /dev/null)
    check "pl: Polish buttons" "tak nie" "$(grep -oiE 'tak|nie|yes|no' <<< "$shown" | tr '[:upper:]' '[:lower:]' | paste -sd ' ')"
    question sw_KE.UTF-8 "Confirmation"
    shown=$(read_image "$SCRATCH/question-sw_KE.UTF-8.png")
    # Read without its blanks: the reading may run two words together ("Areyou").
    check "sw: the polished English question" yes \
        "$(tr -d ' ' <<< "$shown" | grep -qi 'areyousureyouwanttodelete' && echo yes || echo no)"
    check "sw: no raw source text" "" "$(grep -oE 'shure|\(s\)' <<< "$shown")"
fi
if question ar_EG.UTF-8 "تأكيد"; then pass "ar: the question in Arabic"; else fail "ar: the question in Arabic"; fi
check "ar: the question's icon on the right" right "$(icon_side "$SCRATCH/question-ar_EG.UTF-8.png")"
check "pl: the question's icon on the left" left "$(icon_side "$SCRATCH/question-pl_PL.UTF-8.png")"
finish
