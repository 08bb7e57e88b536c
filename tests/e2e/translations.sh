#!/bin/bash
# purgex installed into /opt/harbinox for real: Russian texts with the catalogues,
# English without them. What was there before is put back afterwards.
PURGEX=$1
BUILD=$2
. "$(dirname "$0")/lib.sh"

if [ -e /opt/harbinox ] && [ ! -w /opt/harbinox ] || [ ! -e /opt/harbinox ] && [ ! -w /opt ]; then
    echo "SKIP: /opt/harbinox is not writable by $(id -un); run the tests as root to check installed catalogues"
    exit 77
fi
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    echo "SKIP: the ru_RU.UTF-8 locale is not generated (scripts/install-deps makes it)"
    exit 77
fi
existed=false
[ -e /opt/harbinox ] && existed=true && tar -C /opt -cf "$SCRATCH/opt-harbinox.tar" harbinox
restore() {
    rm -rf /opt/harbinox
    $existed && tar -C /opt -xf "$SCRATCH/opt-harbinox.tar"
    cleanup_lib
}
trap restore EXIT

install_all() { cmake --install "$BUILD" > /dev/null; }
remove_catalogues() { rm -rf /opt/harbinox/etc/control /opt/harbinox/share/qt; }

unset LC_ALL LC_MESSAGES LC_NUMERIC LC_CTYPE
export QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8
HINT_RU="По команде «purgex --help» можно получить дополнительную информацию"
USAGE_RU="ИСПОЛЬЗОВАНИЕ: purgex [ПАРАМЕТРЫ]
          или: purgex ФАЙЛ
--help       показать эту справку и выйти
--configure  настроить меню файлового менеджера
"
install_all
run_purgex "ru, catalogues installed: usage" 0 "$USAGE_RU"$'\n' --help
run_purgex "ru, catalogues installed: hint" 1 "$HINT_RU"$'\n'
remove_catalogues
run_purgex "ru, no catalogues: usage" 0 "$USAGE_EN"$'\n' --help
run_purgex "ru, no catalogues: hint" 1 "$HINT_EN"$'\n'

# --configure in Russian: the translated label reaches all three file managers, once.
install_all
home="$SCRATCH/home"
label="Безопасное удаление"
mkdir -p "$home/.config/Thunar"
printf '<actions>\n</actions>\n' > "$home/.config/Thunar/uca.xml"
configure() { HOME="$home" PATH="$STUBS/desktop:$PATH" "$PURGEX" --configure > "$SCRATCH/out" 2>&1; }
snapshot() { (cd "$home" && find . -type f -exec md5sum {} + | sort); }
configure
check "ru, --configure: status" 0 "$?"
check "ru, --configure: output" "" "$(cat "$SCRATCH/out")"
check "ru, --configure: Nautilus label" "$label" \
    "$(xmllint --xpath 'string(//entry[key="label"]/value/string)' "$home/gconf.xml")"
check "ru, --configure: Dolphin label" "Name[ru]=$label" \
    "$(grep '^Name\[ru\]=' "$home/.kde/share/kde4/services/ServiceMenus/purgex.desktop")"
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
finish
