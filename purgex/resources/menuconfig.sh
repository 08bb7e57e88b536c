#! /bin/sh
# Добавляет пункт «Secure remove» в контекстные меню файловых менеджеров текущего
# пользователя (Action=configure), убирает его (Action=unconfigure) или пишет общие для
# системы файлы меню в каталог $Target (Action=generate). Переменные Command, LabelEn,
# LabelRu, Action, Target и тексты сообщений Added, AddedRestart, Present и Removed задаёт
# программа. Только POSIX sh: сценарий выполняется и в dash.

if [ -z "$LabelEn$Command" ]; then
    exit 1
fi

Label=$LabelEn
if [ ! -z "$LabelRu" ]; then
    Label=$LabelRu
fi
programPath="/opt/harbinox/bin/$Command"
Action=${Action:-configure}

# Без домашнего каталога писать некуда.
if [ "$Action" != generate ] && [ -z "$HOME" ]; then
    exit 1
fi
dataHome=${XDG_DATA_HOME:-$HOME/.local/share}
configHome=${XDG_CONFIG_HOME:-$HOME/.config}

# Экранирование: подписи — внешний текст, они должны попасть в файлы буквально.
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
# Значение в .desktop-файле: одна строка, обратная косая черта удвоена.
desktopEscape() {
    printf '%s' "$1" | tr '\n' ' ' | sed -e 's/\\/\\\\/g'
}

have() {
    command -v "$1" >/dev/null 2>&1
}

# Строки Name и Name[ru] файлов меню.
desktopNames() {
    printf '%s\n' "Name=$(desktopEscape "$LabelEn")"
    if [ ! -z "$LabelRu" ]; then
        printf '%s\n' "Name[ru]=$(desktopEscape "$LabelRu")"
    fi
}

# Печатает шаблон $1, подставив $2 вместо %1 и $3 вместо %2.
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

# Сообщает пользователю, что сделано с пунктом меню файлового менеджера $1;
# $2 = restart, если тот читает меню только при запуске.
report() {
    case $Action:$result in
        configure:added)
            if [ "$2" = restart ]; then
                say "$AddedRestart" "$Label" "$1"
            else
                say "$Added" "$Label" "$1"
            fi
            ;;
        configure:present) say "$Present" "$Label" "$1" ;;
        unconfigure:removed) say "$Removed" "$Label" "$1" ;;
    esac
}

# Кладёт текст $3 (и перевод строки) в файл $1 с правами $2. Файл с тем же
# содержимым и правами не трогает. result: added или present.
putEntry() {
    result=
    mkdir -p "$(dirname "$1")" || return 1
    entryTemp=$(mktemp "$1.XXXXXX") || return 1
    printf '%s\n' "$3" > "$entryTemp"
    if [ -f "$1" ] && [ ! -L "$1" ] && cmp -s "$entryTemp" "$1" && [ "$(stat -c %a "$1")" = "$2" ]; then
        rm -f "$entryTemp"
        result=present
        return 0
    fi
    chmod "$2" "$entryTemp" && mv -f "$entryTemp" "$1" && result=added
}

# Удаляет файл $1, только если его написала эта программа. result: removed или пусто.
dropEntry() {
    result=
    if [ -f "$1" ] && grep -qF "$programPath" "$1" 2>/dev/null; then
        rm -f "$1" && result=removed
    fi
}

# Служебное меню KIO (Dolphin, Konqueror; KDE Frameworks 5.85 и новее).
serviceMenu() {
    echo "[Desktop Entry]"
    echo "Type=Service"
    echo "MimeType=all/all;"
    echo "Actions=$Command;"
    echo ""
    echo "[Desktop Action $Command]"
    desktopNames
    echo "Icon=edit-delete"
    echo "Exec=$programPath %F"
}

# Служебное меню KDE 4 и файл, где оно лежит: в первом каталоге служб, только если
# kde4-config назовёт абсолютный путь (иначе — код 1).
kde4ServiceMenu() {
    echo "[Desktop Entry]"
    echo "Type=Service"
    echo "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all"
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

# Действие Nemo; %f у Nemo — отображаемое имя, поэтому только %F.
nemoAction() {
    echo "[Nemo Action]"
    desktopNames
    echo "Exec=$programPath %F"
    echo "Icon-Name=edit-delete"
    echo "Selection=notnone"
    echo "Extensions=any;"
}

# Общий формат действий файловых менеджеров (Caja с caja-actions, PCManFM-Qt, PCManFM).
fileManagerAction() {
    echo "[Desktop Entry]"
    echo "Type=Action"
    desktopNames
    echo "Icon=edit-delete"
    echo "Profiles=$Command;"
    echo ""
    echo "[X-Action-Profile $Command]"
    echo "Exec=$programPath %F"
    echo "MimeTypes=all/all;"
}

# Сценарий Nautilus: имена приходят относительно открытой папки, purgex получает
# абсолютные пути.
nautilusMarker="exec $programPath \"\$@\""
nautilusScript() {
    cat <<'SCRIPT'
#!/bin/sh
# Added by `purgex --configure`; `purgex --unconfigure` removes it again.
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
SCRIPT
    printf '%s\n' "$nautilusMarker"
}
nautilusScriptName() {
    printf '%s' "$Label" | tr '/\n' '- ' | sed -e 's/^\.*//'
}

# Элемент Thunar: постоянный unique-id, %F — все выбранные объекты.
uniqueId="harbinox-$Command"
thunarName="<name>$(xmlEscape "$Label")</name>"
thunarCommand="<command>$(xmlEscape "$programPath") %F</command>"
thunarElement="<action><icon></icon>$thunarName<unique-id>$uniqueId</unique-id>$thunarCommand\
<description></description><patterns>*</patterns><directories/><audio-files/><image-files/>\
<other-files/><text-files/><video-files/></action>"

# Печатает новый uca.xml ($2): наш элемент на месте прежнего или, если его нет, перед
# каждым </actions> ($1 = put), либо без нашего элемента ($1 = drop). Своим считается
# элемент с нашим unique-id или с командой прежних версий. Код 3: менять нечего.
ucaEdit() {
    Mode=$1 Element=$thunarElement Id="<unique-id>$uniqueId</unique-id>" Name=$thunarName \
    Current=$thunarCommand Legacy="<command>$(xmlEscape "$programPath") %f</command>" \
    awk '
        function ours(block) { return index(block, ENVIRON["Id"]) || index(block, ENVIRON["Legacy"]) }
        function current(block) {
            return index(block, ENVIRON["Id"]) && index(block, ENVIRON["Current"]) && index(block, ENVIRON["Name"])
        }
        # The whole file as one record, its last line feed (or the lack of one) kept.
        BEGIN { RS = "\001" }
        { doc = (NR > 1 ? doc RS : "") $0 }
        END {
            rest = doc
            out = ""
            while ((start = index(rest, "<action>")) > 0) {
                size = index(substr(rest, start), "</action>")
                if (size == 0)
                    break
                stop = start + size - 1 + length("</action>")
                block = substr(rest, start, stop - start)
                out = out substr(rest, 1, start - 1)
                rest = substr(rest, stop)
                if (!ours(block)) {
                    out = out block
                } else if (ENVIRON["Mode"] == "put" && !placed) {
                    placed = 1
                    if (current(block)) {
                        out = out block
                    } else {
                        out = out ENVIRON["Element"]
                        changed = 1
                    }
                } else {
                    changed = 1
                    # A line that held only this element goes with it.
                    if (match(out, /\n[ \t]*$/) && substr(rest, 1, 1) == "\n") {
                        out = substr(out, 1, RSTART)
                        rest = substr(rest, 2)
                    }
                }
            }
            out = out rest
            if (ENVIRON["Mode"] == "put" && !placed) {
                rest = out
                out = ""
                while ((start = index(rest, "</actions>")) > 0) {
                    out = out substr(rest, 1, start - 1) ENVIRON["Element"] "</actions>"
                    rest = substr(rest, start + length("</actions>"))
                    changed = 1
                }
                out = out rest
            }
            if (!changed)
                exit 3
            printf "%s", out
        }' "$2"
}

# Правит файл действий Thunar там, куда он указывает, если это ссылка. result: added,
# present или removed.
thunarActions() {
    result=
    configFileName="$configHome/Thunar/uca.xml"
    if [ ! -e "$configFileName" ]; then
        [ "$1" = put ] || return 0
        mkdir -p "$configHome/Thunar" || return 1
        # Thunar's own default actions, so that the user keeps them.
        systemActions=
        oldIfs=$IFS
        IFS=:
        for folder in ${XDG_CONFIG_DIRS:-/etc/xdg}; do
            if [ -z "$systemActions" ] && [ -r "$folder/Thunar/uca.xml" ]; then
                systemActions="$folder/Thunar/uca.xml"
            fi
        done
        IFS=$oldIfs
        if [ -n "$systemActions" ]; then
            cat "$systemActions" > "$configFileName" || return 1
        else
            printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<actions>' '</actions>' > "$configFileName" || return 1
        fi
    fi
    ucaTemp=$(mktemp) || return 1
    ucaEdit "$1" "$configFileName" > "$ucaTemp"
    case $? in
        0)
            cat "$ucaTemp" > "$configFileName" && result=added
            [ "$1" = drop ] && result=removed
            ;;
        3) [ "$1" = put ] && result=present ;;
    esac
    rm -f "$ucaTemp"
}

# Общие для системы файлы меню, для пакета: из тех же шаблонов, что и у пользователя.
if [ "$Action" = generate ]; then
    putEntry "$Target/kio/servicemenus/$Command.desktop" 644 "$(serviceMenu)" &&
        putEntry "$Target/nemo/actions/$Command.nemo_action" 644 "$(nemoAction)" &&
        putEntry "$Target/file-manager/actions/$Command.desktop" 644 "$(fileManagerAction)"
    exit
fi

# Два запуска сразу не должны добавить пункт дважды.
lockFolder=$XDG_RUNTIME_DIR
[ -d "$lockFolder" ] || lockFolder=$HOME
if have flock && [ -d "$lockFolder" ]; then
    exec 9< "$lockFolder"
    flock 9
fi

if [ "$Action" = unconfigure ]; then
    dropEntry "$dataHome/kio/servicemenus/$Command.desktop"
    report Dolphin
    if kde4Entry=$(kde4ServiceMenuFile); then
        dropEntry "$kde4Entry"
        report "Dolphin (KDE 4)"
    fi
    result=
    for script in "$dataHome/nautilus/scripts"/*; do
        if [ -f "$script" ] && grep -qxF "$nautilusMarker" "$script"; then
            rm -f "$script" && result=removed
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
    dropEntry "$dataHome/nemo/actions/$Command.nemo_action"
    report Nemo
    dropEntry "$dataHome/file-manager/actions/$Command.desktop"
    report "Caja, PCManFM-Qt, PCManFM"
    thunarActions drop
    report Thunar
    exit 0
fi

# Dolphin и Konqueror: служебное меню KIO; файл должен быть исполняемым.
if have dolphin || have konqueror; then
    putEntry "$dataHome/kio/servicemenus/$Command.desktop" 755 "$(serviceMenu)"
    report Dolphin
fi

# Dolphin KDE 4: служебное меню в первом каталоге служб, если kde4-config его назовёт.
if have dolphin && kde4Entry=$(kde4ServiceMenuFile); then
    putEntry "$kde4Entry" 644 "$(kde4ServiceMenu)"
    report "Dolphin (KDE 4)"
fi

# Nautilus 43 и новее: сценарий в меню «Сценарии»; старый Nautilus: действие
# Nautilus-Actions в GConf.
if have nautilus; then
    scriptsFolder="$dataHome/nautilus/scripts"
    scriptName=$(nautilusScriptName)
    renamed=
    for script in "$scriptsFolder"/*; do
        if [ -f "$script" ] && [ "$script" != "$scriptsFolder/$scriptName" ] && grep -qxF "$nautilusMarker" "$script"; then
            rm -f "$script" && renamed=yes
        fi
    done
    putEntry "$scriptsFolder/$scriptName" 755 "$(nautilusScript)"
    [ -n "$renamed" ] && result=added
    report Nautilus

    if have nautilus-actions-new && have gconftool-2; then
        result=present
        if !(gconftool-2 -R /apps/nautilus-actions | grep -F "$programPath" >/dev/null 2>&1); then
            tmpFile=`mktemp`
            labelPattern=`sedPatternEscape "$(xmlEscape "$LabelEn")"`
            labelText=`sedReplacementEscape "$(xmlEscape "$Label")"`
            nautilus-actions-new --label="$LabelEn" --command="$programPath" --parameters=%M \
                --accept-dirs --accept-files | sed "s/$labelPattern/$labelText/g" > "$tmpFile"
            gconftool-2 --load "$tmpFile" && result=added
            rm -f "$tmpFile"
        fi
        report "Nautilus (Nautilus-Actions)"
    fi
fi

if have nemo; then
    putEntry "$dataHome/nemo/actions/$Command.nemo_action" 644 "$(nemoAction)"
    report Nemo
fi

if have caja || have pcmanfm-qt || have pcmanfm; then
    putEntry "$dataHome/file-manager/actions/$Command.desktop" 644 "$(fileManagerAction)"
    have caja && report Caja
    have pcmanfm-qt && report PCManFM-Qt restart
    have pcmanfm && report PCManFM restart
fi

# Thunar: пользовательское действие в uca.xml.
if have thunar; then
    thunarActions put
    report Thunar restart
fi
exit 0
