#!/usr/bin/python3
"""The folders of purgex's sources, each one concern, in layers: a file includes only headers of
its own folder and of the folders below it. Prints each include that reaches up or across, and
exits 1 when there is one.

    layering.py SOURCES    (the purgex folder of the tree)
"""
import os
import re
import sys

# From the bottom up; folders on one floor share nothing.
FLOORS = [['text'], ['fs'], ['gui'], ['removal'], ['desktop', 'wipe'], ['trash'], ['app'], ['tools']]
FLOOR = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}


def main(sources):
    faults = []
    for folder in sorted(os.listdir(sources)):
        path = os.path.join(sources, folder)
        if not os.path.isdir(path) or folder not in FLOOR and not folder.endswith('resources'):
            if os.path.isdir(path) and folder not in ('translations',):
                faults.append(f'{folder}/: a folder of no floor')
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith(('.cpp', '.h')):
                continue
            with open(os.path.join(path, name), encoding='utf-8') as source:
                for number, line in enumerate(source, 1):
                    included = re.match(r'#include "([a-z]+)/[a-z0-9_]+\.h"', line)
                    if not included:
                        continue
                    other = included.group(1)
                    if other not in FLOOR:
                        faults.append(f'{folder}/{name}:{number}: {other}/ is no folder of the sources')
                    elif other != folder and FLOOR[other] >= FLOOR[folder]:
                        faults.append(f'{folder}/{name}:{number}: includes from {other}/, which is not below {folder}/')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
