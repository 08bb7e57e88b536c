#!/usr/bin/python3
"""Drives a file manager the way a person would: selects everything in the folder it shows,
opens the context menu with the Menu key and activates the entry with the given label,
opening the given submenu first. GTK file managers are read over the accessibility bus; Qt
ones, whose popup menus are not on it, from a screenshot read by tesseract (--ocr).

    fmdriver.py [--background] [--once] APPLICATION VIEW_ROLE[:NAME[|NAME...]] LABEL [SUBMENU]
        (--once: the menu must have LABEL once, not twice)
    fmdriver.py [--background] [--once] --ocr WINDOW_CLASS LABEL [ABSENT]   (the menu must not have ABSENT)
        (--background: nothing selected, the menu of the view's background)
    fmdriver.py [--background] --ocr-absent WINDOW_CLASS LABEL ANCHOR SCREENSHOT   (the menu must not have LABEL)
    fmdriver.py --absent APPLICATION VIEW_ROLE[:NAME[|NAME...]] LABEL ANCHOR
        (over the accessibility bus: once the menu shows ANCHOR, it must not have LABEL)
"""
import subprocess
import sys
import tempfile
import time


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout


def wait(look, timeout=90):
    end = time.time() + timeout
    while time.time() < end:
        found = look()
        if found is not None:
            return found
        time.sleep(0.3)
    sys.exit("gave up waiting for %s" % look.__doc__)


def select_all_and_open_menu(x, y, select=True):
    # A click into an empty part of the view gives it the keyboard; then a person's keys.
    xdotool("mousemove", str(x), str(y))
    xdotool("click", "1")
    time.sleep(0.5)
    if select:
        xdotool("key", "ctrl+a")
        time.sleep(0.5)
        xdotool("key", "Menu")
    else:
        # The background's menu: a right click where nothing is.
        xdotool("click", "3")


def applications():
    import pyatspi
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None]


def find(node, wanted, depth=0, every=None):
    """The first node under `node` (itself included) for which `wanted` holds, or None; with a
    list `every`, each such node goes into it and the search goes on."""
    if depth > 40:
        return None
    try:
        if wanted(node):
            if every is None:
                return node
            every.append(node)
        count = node.childCount
    except Exception:
        return None
    for i in range(min(count, 80)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            found = find(child, wanted, depth + 1, every)
            if found is not None:
                return found
    return None


def reads(node, text):
    import pyatspi
    # GTK 4.18 leaves its menu items unnamed: they are labelled by a label whose text,
    # not name, is what shows.
    if node.name == text:
        return True
    if node.name:
        return False
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target.name == text or target.queryText().getText(0, -1) == text:
                    return True
    except Exception:
        pass
    return False


def menu_entry(text, roles, opened):
    """The entry of the context menu opened at time `opened` that reads `text`, or None."""
    import pyatspi
    # GTK 4 does not mark the entries of its popover as showing: after a while, any will do.
    showing = time.time() - opened < 4
    for a in applications():
        found = find(a, lambda n: n.getRoleName() in roles and reads(n, text)
                     and (not showing or n.getState().contains(pyatspi.STATE_SHOWING)))
        if found is not None:
            return found
    return None


def choose_from_menu(label, submenus, opened, once=False):
    """Activates the entry `label` of the context menu opened at time `opened`, opening
    `submenus` first; with `once`, exits first where the menu has it more than once."""

    for submenu in submenus:
        def the_submenu():
            """the submenu"""
            return menu_entry(submenu, ("menu", "menu item"), opened)
        wait(the_submenu, 10).queryAction().doAction(0)
        time.sleep(0.5)

    def the_entry():
        """the menu entry"""
        return menu_entry(label, ("menu item",), opened)
    entry = wait(the_entry, 10)
    if once:
        # The menu is whole by now. GTK 3 keeps the entries of other menus (the menu bar's, an
        # older popup's) on the bus too, unshown; GTK 4 marks none as showing.
        import pyatspi
        time.sleep(1)
        entries = []
        for a in applications():
            find(a, lambda n: n.getRoleName() == "menu item" and reads(n, label), every=entries)
        shown = [e for e in entries if e.getState().contains(pyatspi.STATE_SHOWING)]
        if len(shown or entries) != 1:
            sys.exit("the menu has %r %d times" % (label, len(shown or entries)))
        print("the menu has %r once" % label)
    entry.queryAction().doAction(0)


def check_absent(label, anchor, opened):
    """Once the menu opened at time `opened` shows `anchor`, an entry it always has: exits 0
    when it has no entry that reads `label`."""
    def the_anchor():
        return menu_entry(anchor, ("menu item",), opened)
    the_anchor.__doc__ = "the menu's entry %r" % anchor
    wait(the_anchor, 20)
    time.sleep(1)
    if menu_entry(label, ("menu item", "menu"), opened) is not None:
        sys.exit("the menu has %r" % label)
    print("the menu has %r and no %r" % (anchor, label))


def drive_over_accessibility(application, view, label, submenus, select=True, absent_from=None, once=False):
    import pyatspi

    def the_application():
        """the application on the accessibility bus"""
        return next((a for a in applications() if application in (a.name or "").lower()), None)

    app = wait(the_application)
    role, _, names = view.partition(":")

    def the_view():
        """the view of the folder"""
        return find(app, lambda n: n.getRoleName() == role and (not names or n.name in names.split("|")))

    shown = wait(the_view)
    # Its items may come later than the view (the Trash's, from GVfs): a menu opened before
    # them would be the background's. Views that list no items on the bus are waited for a while.
    for _ in range(30):
        try:
            if shown.childCount > 0:
                break
        except Exception:
            pass
        time.sleep(0.3)
    extents = shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    select_all_and_open_menu(extents.x + extents.width - 20, extents.y + extents.height - 20, select)
    if absent_from:
        check_absent(label, absent_from, time.time())
    else:
        choose_from_menu(label, submenus, time.time(), once)


def open_menu_by_screenshot(window_class, select=True):
    def the_window():
        """the file manager's window"""
        ids = xdotool("search", "--onlyvisible", "--class", window_class).split()
        return ids[0] if ids else None

    geometry = dict(line.split("=", 1) for line in
                    xdotool("getwindowgeometry", "--shell", wait(the_window)).splitlines() if "=" in line)
    x, y = int(geometry["X"]), int(geometry["Y"])
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    select_all_and_open_menu(x + width * 3 // 4, y + height * 3 // 5, select)


def x_screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def screen_lines(folder, sparse=False, screenshot=x_screenshot, scale=None, binary=False):
    """The words on the screen, as tesseract's rows (larger: menu text is small); as sparse
    text, at three times the size, every word is found however the lines are laid out (icons
    beside them). Their places are those of the screen at twice (three times, or `scale`
    times) its size. With `binary`, the picture is read in black and white: some fonts read
    only so beside coloured icons."""
    screenshot(folder + "/screen.png")
    scale = scale or (3 if sparse else 2)
    subprocess.run(["/usr/bin/convert", folder + "/screen.png", "-resize", "%d%%" % (scale * 100),
                    *(["-colorspace", "Gray", "-threshold", "55%"] if binary else []),
                    folder + "/big.png"], check=True)
    table = subprocess.run(["tesseract", folder + "/big.png", "-", *(["--psm", "11"] if sparse else []), "tsv"],
                           capture_output=True, text=True).stdout.splitlines()
    rows = [row.split("\t") for row in table[1:]]
    return [row for row in rows if len(row) == 12 and row[11].strip()]


def lines_reading(rows, label):
    """Each run of rows that reads `label` on one line."""
    words = label.split()
    lines = []
    for i in range(len(rows) - len(words) + 1):
        line = rows[i:i + len(words)]
        if [row[11] for row in line] == words and len({tuple(row[2:5]) for row in line}) == 1:
            lines.append(line)
    return lines


def find_words(rows, label):
    """The rows that read `label` on one line, or None."""
    lines = lines_reading(rows, label)
    return lines[0] if lines else None


def drive_by_screenshot(window_class, label, select=True, absent=None, once=False):
    """Chooses `label` from the menu; with `absent`, fails where the menu has that entry too;
    with `once`, where it has `label` more than once."""
    open_menu_by_screenshot(window_class, select)
    with tempfile.TemporaryDirectory() as folder:
        for attempt in range(10):
            time.sleep(1)
            # In colour at twice the size, and in black and white at three times, in turn.
            scale = 2 + attempt % 2
            rows = screen_lines(folder, scale=scale, binary=scale == 3)
            lines = lines_reading(rows, label)
            line = lines[0] if lines else None
            if line and absent and find_words(rows, absent):
                sys.exit("the menu has %r too" % absent)
            if line and once and len(lines) != 1:
                sys.exit("the menu has %r %d times" % (label, len(lines)))
            if line:
                left, top = int(line[0][6]), int(line[0][7])
                right = int(line[-1][6]) + int(line[-1][8])
                bottom = top + int(line[0][9])
                xdotool("mousemove", str((left + right) // (2 * scale)), str((top + bottom) // (2 * scale)))
                xdotool("click", "1")
                return
    sys.exit("no menu entry reads %r" % label)


def check_absent_by_screenshot(window_class, label, anchor, shot, select=True):
    """Opens the menu and reads it once `anchor`, an entry it always has, shows: exits 0 when
    no entry reads `label`. The last screenshot is kept as `shot`."""
    open_menu_by_screenshot(window_class, select)
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(10):
            time.sleep(1)
            rows = screen_lines(folder, sparse=True)
            subprocess.run(["cp", folder + "/screen.png", shot])
            if find_words(rows, anchor):
                if any(row[11] == label.split()[0] for row in rows) and find_words(rows, label):
                    sys.exit("the menu has %r" % label)
                print("the menu has %r and no %r" % (anchor, label))
                return
    sys.exit("no menu with %r came up" % anchor)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    select = arguments[0] != "--background"
    if not select:
        arguments.pop(0)
    once = arguments[0] == "--once"
    if once:
        arguments.pop(0)
    if arguments[0] == "--ocr":
        drive_by_screenshot(arguments[1], arguments[2], select, *arguments[3:4], once=once)
    elif arguments[0] == "--ocr-absent":
        check_absent_by_screenshot(*arguments[1:5], select=select)
    elif arguments[0] == "--absent":
        drive_over_accessibility(arguments[1], arguments[2], arguments[3], [], select, arguments[4])
    else:
        drive_over_accessibility(arguments[0], arguments[1], arguments[2], arguments[3:], select, once=once)
