#! /bin/sh
# Добавляет пункт «Secure remove» в контекстные меню Nautilus, Dolphin и Thunar
# текущего пользователя. Переменные Command, LabelEn и LabelRu задаёт программа.
# Только POSIX sh: сценарий выполняется и в dash.

if [ -z "$LabelEn$Command" ]; then
    exit 1
fi

Label=$LabelEn
if [ ! -z "$LabelRu" ]; then
    Label=$LabelRu
fi
programPath="/opt/harbinox/bin/$Command"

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
desktopEscape() {
    printf '%s\n' "$1" | sed -e 's/\\/\\\\/g'
}

# Nautilus: действие Nautilus-Actions в GConf
if which nautilus >/dev/null 2>&1; then
    if which nautilus-actions-new >/dev/null 2>&1 && which gconftool-2 >/dev/null 2>&1; then
        if !(gconftool-2 -R /apps/nautilus-actions | grep -F "$programPath" >/dev/null 2>&1); then
            tmpFile=`mktemp`
            labelPattern=`sedPatternEscape "$(xmlEscape "$LabelEn")"`
            labelText=`sedReplacementEscape "$(xmlEscape "$Label")"`
            nautilus-actions-new --label="$LabelEn" --command="$programPath" --parameters=%M \
                --accept-dirs --accept-files | sed "s/$labelPattern/$labelText/g" > "$tmpFile"
            gconftool-2 --load "$tmpFile"
            rm -f "$tmpFile"
        fi
    else
        echo "gconftool-2 and nautilus actions must be installed"
    fi
fi

# Dolphin: служебное меню KDE 4 в первом каталоге служб
if which dolphin >/dev/null 2>&1; then
    servisePath=`kde4-config --path services`
    serviceMenuPath="${servisePath%%:*}ServiceMenus"
    mkdir -p "$serviceMenuPath"
    {
        echo "[Desktop Entry]"
        echo "Type=Service"
        echo "X-KDE-ServiceTypes=KonqPopupMenu/Plugin,all/all"
        echo "Actions=$Command;"
        echo "[Desktop Action $Command]"
        printf '%s\n' "Name=`desktopEscape "$LabelEn"`"
        if [ ! -z "$LabelRu" ]; then
            printf '%s\n' "Name[ru]=`desktopEscape "$LabelRu"`"
        fi
        echo "Icon=$Command"
        echo "Exec=$programPath %u"
    } > "$serviceMenuPath/$Command.desktop"
fi

# Thunar: пользовательское действие в uca.xml
if which thunar >/dev/null 2>&1; then
    configFileName="$HOME/.config/Thunar/uca.xml"
    if !(grep -F "$programPath" "$configFileName" >/dev/null 2>&1); then
        action="<action><icon></icon><name>`xmlEscape "$Label"`</name>\
<command>`xmlEscape "$programPath"` %f</command><description></description>\
<patterns>*</patterns><directories/><audio-files/><image-files/><other-files/>\
<text-files/><video-files/></action></actions>"
        sedCommand="s/<\/actions>/`sedReplacementEscape "$action"`/g"
        sed -i "$sedCommand" "$configFileName"
    fi
fi
