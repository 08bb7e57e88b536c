#!/usr/bin/env python3
"""What a catalogue's translations must keep of their sources, for every message of every
catalogue named: the source's place markers and markup, one mnemonic where it has one, every
plural form that Qt's rules give the language (as a catalogue made fresh for it has them), the
layout direction of the language, mnemonics that differ within one box, keyword lists as the
desktop entries want them. Prints a line per fault; the exit status says whether there was one.

usage: cataloguecheck.py CATALOGUE FRESH [CATALOGUE FRESH...]"""
import collections
import re
import sys
import xml.etree.ElementTree as ET

RIGHT_TO_LEFT = {"ar", "fa", "he"}
MARKER = re.compile(r"%L?[0-9n]")
TAG = re.compile(r"</?[a-zA-Z][^>]*>")
MNEMONIC = re.compile(r"&([^&\s])")
# Buttons that stand in one box: their mnemonics must differ.
BOXES = [
    [("QPlatformTheme", "&Yes"), ("QPlatformTheme", "&No")],
    [("purgex::WipeDialog", "Overwrite as &administrator"), ("QMessageBox", "Show Details...")],
]


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.findall("numerusform")] \
                if message.get("numerus") == "yes" else [translation.text or ""]
            yield name, message.findtext("source"), message.findtext("comment") or "", forms


def counted(text):
    # %n and %Ln are one count, as are %1 and %L1.
    return collections.Counter(m.replace("%L", "%") for m in MARKER.findall(text))


def check(path, fresh):
    faults = []
    language = ET.parse(fresh).getroot().get("language", "")
    code = language.split("_")[0]
    wanted = {(context, source, comment): len(forms) for context, source, comment, forms in messages(fresh)}
    shown = {}
    for context, source, comment, forms in messages(path):
        where = f"{path.rsplit('/', 1)[-1]}: [{context}] {source[:50]!r}"
        if (context, source, comment) in wanted and len(forms) != wanted[(context, source, comment)]:
            faults.append(f"{where}: {len(forms)} plural forms, {language} has {wanted[(context, source, comment)]}")
        for text in forms:
            if counted(text) != counted(source):
                faults.append(f"{where}: place markers differ: {text!r}")
            if collections.Counter(TAG.findall(text)) != collections.Counter(TAG.findall(source)):
                faults.append(f"{where}: markup differs: {text!r}")
            if len(MNEMONIC.findall(text)) != len(MNEMONIC.findall(source)):
                faults.append(f"{where}: mnemonics differ: {text!r}")
            if source.endswith(";") and not text.endswith(";"):
                faults.append(f"{where}: a keyword list ends with ';': {text!r}")
        shown[(context, source)] = forms[0]
    direction = "RTL" if code in RIGHT_TO_LEFT else "LTR"
    if shown.get(("QGuiApplication", "QT_LAYOUT_DIRECTION")) != direction:
        faults.append(f"{path}: QT_LAYOUT_DIRECTION is not {direction}")
    for box in BOXES:
        letters = [m.group(1).lower() for m in (MNEMONIC.search(shown.get(button, "")) for button in box) if m]
        if len(letters) != len(set(letters)):
            faults.append(f"{path}: one mnemonic for two buttons of a box: {[shown.get(b) for b in box]}")
    return faults


def main():
    arguments = sys.argv[1:]
    faults = []
    for path, fresh in zip(arguments[::2], arguments[1::2]):
        faults += check(path, fresh)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
