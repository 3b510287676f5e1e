"""What the accessibility tests share: finding the program and its objects on the accessibility
bus, reading them, and pressing keys. A test reads nothing but the accessibility tree and drives
the program with nothing but keys."""
import time

import pyatspi

# A call into the program that does not answer within this time counts as failed; a wait retries
# it until its own limit. A busy machine with a sanitized program can take seconds for one call.
pyatspi.setTimeout(10000, 10000)

# The limits of the waits: generous, because a loaded machine slows everything down, and a wait
# that succeeds returns at once.
ZEITRAHMEN = 60  # seconds a window or text may take to appear
PROGRAMM_FRIST = 120  # seconds the program may take to appear on the accessibility bus
GROSSE_LISTE = 40  # list views expose every cell as a child: such children are not walked

UMSCHALTER = {"shift": 1 << 0, "ctrl": 1 << 2, "alt": 1 << 3}
TASTEN = {  # X keysyms
    "tab": 0xFF09, "enter": 0xFF0D, "esc": 0xFF1B, "del": 0xFFFF, "f3": 0xFFC0, "f4": 0xFFC1, "f5": 0xFFC2,
    "home": 0xFF50, "down": 0xFF54, "space": 0x20,
}


class Fehlschlag(AssertionError):
    pass


def warte_auf(bedingung, was, frist=ZEITRAHMEN):
    """The first true result of bedingung() within frist seconds; fails naming what was awaited
    (was: a text, or a function that describes it as things then stand)."""
    ende = time.monotonic() + frist
    while True:
        try:
            ergebnis = bedingung()
        except Exception:  # an object that vanished or a window in the middle of changing
            ergebnis = None
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            try:
                beschreibung = was() if callable(was) else was
            except Exception as fehler:
                beschreibung = f"{was} ({fehler})"
            raise Fehlschlag(f"after {frist} s still waiting for: {beschreibung}")
        time.sleep(0.1)


def programm(name="zettelwerk"):
    def suche():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    return warte_auf(suche, f"the application {name!r} on the accessibility bus", PROGRAMM_FRIST)


def nachfahren(objekt):
    """Every object below objekt, depth first, leaving out the cells of large lists."""
    for i in range(objekt.childCount if objekt.childCount <= GROSSE_LISTE else 0):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield kind
            yield from nachfahren(kind)


def finde(wurzel, rolle, name=None):
    """The first object below wurzel with this role name (and this name, if given), or None."""
    for objekt in nachfahren(wurzel):
        if objekt.getRoleName() == rolle and (name is None or objekt.name == name):
            return objekt
    return None


def hat_zustand(objekt, zustand):
    return objekt.getState().contains(zustand)


def fenster(app):
    """The program's windows that are shown."""
    kinder = [app.getChildAtIndex(i) for i in range(app.childCount)]
    return [f for f in kinder if f is not None and hat_zustand(f, pyatspi.STATE_SHOWING)]


def aktives_fenster(app):
    for f in fenster(app):
        if hat_zustand(f, pyatspi.STATE_ACTIVE):
            return f
    return None


def warte_auf_fenster(app, titel):
    """Waits until the window with this title is the active one; returns it."""
    def aktiv():
        f = aktives_fenster(app)
        return f if f is not None and f.name == titel else None

    return warte_auf(aktiv, lambda: f"the active window {titel!r} (now: {fenster_namen(app)})")


def warte_auf_knopf(fenster_, name):
    """Waits until the button of this name in fenster_ can be pressed: a dialog enables its OK
    button from what was typed a moment later, not at the key itself."""
    def frei():
        knopf = finde(fenster_, "push button", name)
        return knopf is not None and hat_zustand(knopf, pyatspi.STATE_ENABLED)

    warte_auf(frei, f"the button {name!r} to be enabled")


def fenster_namen(app):
    return [(f.name, hat_zustand(f, pyatspi.STATE_ACTIVE)) for f in fenster(app)]


def fokus(app):
    """The object that has the keyboard focus in the active window, or None."""
    f = aktives_fenster(app)
    if f is None:
        return None
    for objekt in nachfahren(f):
        if hat_zustand(objekt, pyatspi.STATE_FOCUSED):
            return objekt
    return None


def text(objekt):
    t = objekt.queryText()
    return t.getText(0, t.characterCount)


def taste(kombination):
    """Presses one key, with modifiers: 'ctrl+n', 'alt+j', 'f3', 'tab', 'shift+tab'."""
    *umschalter, name = kombination.lower().split("+")
    maske = 0
    for u in umschalter:
        maske |= UMSCHALTER[u]
    registry = pyatspi.Registry
    if maske:
        registry.generateKeyboardEvent(maske, None, pyatspi.KEY_LOCKMODIFIERS)
    registry.generateKeyboardEvent(TASTEN.get(name) or ord(name), None, pyatspi.KEY_SYM)
    if maske:
        registry.generateKeyboardEvent(maske, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.05)


def tippe(text_, feld=None):
    """Types a text into feld, the text field that has the focus. A character that the keyboard map
    lacks (Ö on a US map) borrows a spare key for the moment: the program must have read it before
    the next such character takes the key over, so after each of them the typing waits until the
    field holds it. Only a text of keys on the map may leave out feld."""
    for zeichen in text_:
        fremd = ord(zeichen) > 127
        if fremd:
            if feld is None:
                raise ValueError(f"typing {text_!r} needs the field it goes to")
            vorher = text(feld).count(zeichen)
        pyatspi.Registry.generateKeyboardEvent(0, zeichen, pyatspi.KEY_STRING)
        if fremd:
            warte_auf(lambda: text(feld).count(zeichen) > vorher,
                      lambda: f"{zeichen!r} in the field (it holds {text(feld)!r})")
