"""The user's eyes and hands on the real program.

Controls are found as an assistive tool finds them, through the accessibility tree (AT-SPI): by
their role and the name the user reads (a button's text, a box's label). Keys and clicks go
through the X server (XTest, by xdotool), as a keyboard's and a mouse's do. What the program
stored is read back from its database file as the program reads it (e2e_leggi_database).
"""

import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# How long the user waits for what a step should bring: long enough for a machine busy with the
# rest of the test command and with builds beside it (the whole run took five times as long there as
# on a quiet machine), short enough that a step that brings nothing fails within a minute.
ATTESA = 60.0


class PassoFallito(Exception):
    """What a step expected and did not see."""


def attendi(condizione, cosa, limite=ATTESA):
    """The first true value `condizione()` gives, polled until `limite` seconds have gone."""
    fine = time.monotonic() + limite
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() > fine:
            raise PassoFallito(f"{cosa}: not there after {limite:.0f} s")
        time.sleep(0.05)


def attendi_uguale(leggi, voluto, cosa, limite=ATTESA):
    """Polls `leggi()` until it gives `voluto`; fails with the last value read."""
    letto = []
    try:
        attendi(lambda: letto.append(leggi()) or letto[-1] == voluto, cosa, limite)
    except PassoFallito:
        raise PassoFallito(f"{cosa}: {letto[-1]!r} where {voluto!r} was expected") from None


# ---- the screen and the program ---------------------------------------------------------------

class Schermo:
    """The user's session: a virtual X server of its own (no window manager until a step starts
    one), on the first free display, and a runtime folder of its own."""

    def __init__(self):
        lettura, scrittura = os.pipe()
        self.processo = subprocess.Popen(
            ["Xvfb", "-displayfd", str(scrittura), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[scrittura], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(scrittura)
        with os.fdopen(lettura) as numero:
            display = numero.readline().strip()
        if not display:
            self.processo.kill()
            raise PassoFallito("the virtual X server did not start")
        self.display = ":" + display
        self.gestore = None  # the window manager, once a step has started one
        os.environ["DISPLAY"] = self.display  # where xdotool sends its keys and clicks
        self.runtime = tempfile.mkdtemp(prefix="quorvel-e2e-runtime-")
        self.ambiente = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        # The accessibility bus, started on demand by the session bus, puts its socket in the
        # runtime folder (without one, at a fixed path in the home folder, where the runs of
        # another test command, or of another user session, would meet it).
        _ambiente_dei_servizi({"XDG_RUNTIME_DIR": self.runtime})

    def fotografa(self, schermata, file_png):
        try:
            subprocess.run([schermata, file_png], env=self.ambiente, timeout=30, check=True)
            return True
        except (OSError, subprocess.SubprocessError) as errore:
            print(f"no picture of the screen: {errore}")
            return False

    def gestore_finestre(self):
        """Starts a window manager (openbox) on the screen, once: from then on every window has its
        frame, with a close box in its title bar, as on a desktop."""
        if self.gestore is None:
            self.gestore = subprocess.Popen(["openbox", "--sm-disable"], env=self.ambiente,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            attendi(lambda: "window id" in _proprieta("-root", "_NET_SUPPORTING_WM_CHECK"),
                    "the window manager on the screen")

    def chiudi(self):
        if self.gestore:
            termina(self.gestore)
        termina(self.processo)
        shutil.rmtree(self.runtime, ignore_errors=True)


def _proprieta(*argomenti):
    """What xprop reads of a window's properties (or of the screen's, "-root")."""
    esito = subprocess.run(["xprop", *argomenti], text=True, capture_output=True, timeout=30)
    return esito.stdout if esito.returncode == 0 else ""


def finestra_x(programma, nodo):
    """The X window of one of the program's windows found through the accessibility tree."""
    titolo = nodo.get_name()
    def trovata():
        esito = subprocess.run(["xdotool", "search", "--all", "--pid", str(programma.processo.pid), "--name",
                                "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", titolo) + "$"],
                               capture_output=True, text=True, timeout=30)
        righe = esito.stdout.split()
        if len(righe) > 1:
            raise PassoFallito(f"{len(righe)} X windows titled {titolo!r}")
        return int(righe[0]) if righe else None
    return attendi(trovata, f"the X window of {titolo!r}")


def sopra(alta, bassa):
    """Whether the window manager stacks the X window `alta` above `bassa`, both managed."""
    impilate = [int(x, 16) for x in re.findall(r"0x[0-9a-f]+", _proprieta("-root", "_NET_CLIENT_LIST_STACKING"))]
    return alta in impilate and bassa in impilate and impilate.index(alta) > impilate.index(bassa)


def ridotta(finestra_x_):
    """Whether the X window is minimised (iconic, in the window manager's words)."""
    return "Iconic" in _proprieta("-id", str(finestra_x_), "WM_STATE")


def riduci(finestra_x_):
    """The window minimised as its title bar's button does it, through the window manager."""
    subprocess.run(["xdotool", "windowminimize", str(finestra_x_)], check=True, timeout=30)


def _ambiente_dei_servizi(variabili):
    """Variables given to the services the session bus starts from now on."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", GLib.Variant("(a{ss})", (variabili,)), None,
                  Gio.DBusCallFlags.NONE, -1, None)


def termina(processo):
    if processo.poll() is None:
        processo.terminate()
        try:
            processo.wait(timeout=10)
        except subprocess.TimeoutExpired:
            processo.kill()
            processo.wait()


class Programma:
    """The built program on a copy of the starter database, with settings of its own."""

    def __init__(self, eseguibile, database_iniziale, lettore, schermo):
        self.lettore = lettore
        self.schermo = schermo
        self.cartella = tempfile.mkdtemp(prefix="quorvel-e2e-")
        self.processo = self.registro = None
        try:
            self._prepara(database_iniziale, schermo)
            self.registro = open(os.path.join(self.cartella, "quorvel.log"), "w")
            # The main window over the whole screen, as a window manager shows it maximised.
            self.processo = subprocess.Popen([os.path.abspath(eseguibile), "-qwindowgeometry", "1280x1024+0+0"],
                                             env=self.ambiente, cwd=self.cartella, stdout=self.registro,
                                             stderr=subprocess.STDOUT)
            self.applicazione = attendi(self._applicazione, "the program on the accessibility bus")
        except BaseException:
            self.chiudi()
            if self.registro:
                # Why it did not start, before its folder goes.
                print("---- the program's output ----\n" + open(self.uscita()).read(), end="", flush=True)
            self.rimuovi()
            raise

    def _prepara(self, database_iniziale, schermo):
        self.database = os.path.join(self.cartella, "dati", "dbqveuro.mdb")
        os.makedirs(os.path.dirname(self.database))
        shutil.copyfile(database_iniziale, self.database)
        configurazione = os.path.join(self.cartella, "configurazione")
        os.makedirs(os.path.join(configurazione, "QV2004"))
        # The database is where the settings say, as after a first start that found it.
        with open(os.path.join(configurazione, "QV2004", "QV2004.conf"), "w") as impostazioni:
            impostazioni.write(f"[Impostazioni]\nPercorsoDB={self.database}\n")
        # Its settings are the reader's too, so that both open the database with the same key.
        self.ambiente = dict(schermo.ambiente, XDG_CONFIG_HOME=configurazione, QT_QPA_PLATFORM="xcb",
                             QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def _applicazione(self):
        if self.processo.poll() is not None:
            raise PassoFallito(f"the program ended (exit code {self.processo.returncode})")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            applicazione = desktop.get_child_at_index(i)
            if applicazione is not None and applicazione.get_process_id() == self.processo.pid:
                # What is read is read from the program, never from a copy kept by the bus.
                applicazione.set_cache_mask(Atspi.Cache.NONE)
                return applicazione
        return None

    def terminato(self, limite=ATTESA):
        try:
            return self.processo.wait(timeout=limite)
        except subprocess.TimeoutExpired:
            raise PassoFallito(f"the program was still running {limite:.0f} s later") from None

    def uscita(self):
        return self.registro.name

    def chiudi(self):
        if self.processo:
            termina(self.processo)
        if self.registro:
            self.registro.close()

    def rimuovi(self):
        shutil.rmtree(self.cartella, ignore_errors=True)

    # ---- what the program stored ----

    def leggi(self, sql, database=None):
        """The rows of the query `sql` on the program's database (or on `database`), each a tuple
        of texts (NULL the empty one), read with the key of the program's settings."""
        esito = subprocess.run([self.lettore, database or self.database, sql], env=self.ambiente, text=True,
                               capture_output=True, timeout=30)
        if esito.returncode != 0:
            raise PassoFallito(f"the database could not be read ({sql}): {esito.stderr.strip()}")
        return [tuple(riga.split("\t")) for riga in esito.stdout.splitlines()]


# ---- finding controls ---------------------------------------------------------------------------

def _figli(nodo):
    try:
        return [nodo.get_child_at_index(i) for i in range(nodo.get_child_count())]
    except GLib.Error:
        return []  # gone meanwhile


def _visibile(nodo):
    try:
        return nodo.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def _ruolo(nodo):
    try:
        return nodo.get_role_name()
    except GLib.Error:
        return None


def _corrisponde(nodo, ruolo, nome):
    """Whether the control has that role and that name (a text, or a test of it)."""
    if _ruolo(nodo) != ruolo:
        return False
    try:
        scritto = nodo.get_name()
    except GLib.Error:
        return False
    return nome(scritto) if callable(nome) else scritto == nome


# Controls that hold nothing a step looks for: not looked into, and not asked whether they are in
# sight unless they are what is looked for (every question is a call to the busy program).
_SENZA_CONTROLLI_DENTRO = {"label", "push button", "text", "check box", "radio button", "page tab", "list item",
                           "table cell", "table column header", "image", "separator", "spin button"}


def cerca(dentro, ruolo, nome):
    """The controls in sight under `dentro` with that role and name (a text, or a test of it)."""
    trovati = []
    da_vedere = [dentro]
    while da_vedere:
        nodo = da_vedere.pop()
        for figlio in _figli(nodo):
            ruolo_figlio = _ruolo(figlio) if figlio is not None else None
            if ruolo_figlio is None or (ruolo_figlio in _SENZA_CONTROLLI_DENTRO and ruolo_figlio != ruolo):
                continue
            if not _visibile(figlio):
                continue
            if _corrisponde(figlio, ruolo, nome):
                trovati.append(figlio)
            if ruolo_figlio not in _SENZA_CONTROLLI_DENTRO:
                da_vedere.append(figlio)
    return trovati


def trova(dentro, ruolo, nome, limite=ATTESA):
    """The one control in sight with that role and name, waited for."""
    def unico():
        trovati = cerca(dentro, ruolo, nome)
        if len(trovati) > 1:
            raise PassoFallito(f"{len(trovati)} controls '{ruolo}' named {nome!r}")
        return trovati[0] if trovati else None
    return attendi(unico, f"the {ruolo} {nome!r}", limite)


def finestra(programma, titolo, limite=ATTESA):
    """A window in sight by its title (a text, or a test of it): one of the program's own, or one
    inside the main window's area."""
    def finestre_in_vista():
        for propria in _figli(programma.applicazione):
            if propria is None or not _visibile(propria):
                continue
            yield propria
            for area in _figli(propria):
                if area is not None and _ruolo(area) == "layered pane":
                    yield from (figlia for figlia in _figli(area) if figlia is not None and _visibile(figlia))

    def con_il_titolo():
        return next((una for una in finestre_in_vista() if _corrisponde(una, _ruolo(una), titolo)), None)
    return attendi(con_il_titolo, "the window" if callable(titolo) else f"the window {titolo!r}", limite)


def messaggio(programma, testo_iniziale, limite=ATTESA):
    """The message box in sight whose text begins with `testo_iniziale`."""
    def con_il_testo():
        for scatola in _figli(programma.applicazione):
            if (scatola is not None and _ruolo(scatola) == "alert" and _visibile(scatola)
                    and cerca(scatola, "label", lambda scritta: scritta.startswith(testo_iniziale))):
                return scatola
        return None
    return attendi(con_il_testo, f"the message \"{testo_iniziale}\"", limite)


def chiuso(nodo, cosa, limite=ATTESA):
    """Waits until that window (or control) is no longer in sight."""
    attendi(lambda: not _visibile(nodo), f"{cosa} closed", limite)


def cella(tabella, riga, intestazione):
    """The cell of a grid at that row, under that heading; None while the grid has no such row."""
    if riga >= Atspi.Table.get_n_rows(tabella):
        return None
    for colonna in range(Atspi.Table.get_n_columns(tabella)):
        testata = Atspi.Table.get_column_header(tabella, colonna)
        if testata is not None and testata.get_name() == intestazione:
            return Atspi.Table.get_accessible_at(tabella, riga, colonna)
    raise PassoFallito(f"the grid '{tabella.get_name()}' has no column '{intestazione}'")


def a_fuoco(nodo):
    """The control has the keyboard's focus."""
    return nodo.get_state_set().contains(Atspi.StateType.FOCUSED)


def attiva(finestra):
    """The window has the keyboard: the keys the user types go to it."""
    return finestra.get_state_set().contains(Atspi.StateType.ACTIVE)


def testo(nodo):
    """What a box shows."""
    if "Text" not in nodo.get_interfaces():
        return nodo.get_name()
    return Atspi.Text.get_text(nodo, 0, Atspi.Text.get_character_count(nodo))


def centro(nodo):
    riquadro = Atspi.Component.get_extents(nodo, Atspi.CoordType.SCREEN)
    if riquadro.width <= 0 or riquadro.height <= 0:
        raise PassoFallito(f"'{nodo.get_name()}' has no place on the screen")
    return riquadro.x + riquadro.width // 2, riquadro.y + riquadro.height // 2


# ---- the user's hands -----------------------------------------------------------------------------

def _xdotool(*comandi):
    """xdotool's commands, one a line, in one go: no pause between them but their own delays."""
    subprocess.run(["xdotool", "-"], input="\n".join(comandi) + "\n", text=True, check=True, timeout=30)


def clic_accanto(nodo, coperto_da):
    """A click on `nodo` (a window) where `coperto_da` (another window) does not cover it."""
    fuori = Atspi.Component.get_extents(nodo, Atspi.CoordType.SCREEN)
    copertura = Atspi.Component.get_extents(coperto_da, Atspi.CoordType.SCREEN)
    margine = 40
    for x in (fuori.x + margine, fuori.x + fuori.width - margine):
        for y in (fuori.y + fuori.height // 2, fuori.y + fuori.height - margine):
            if not (copertura.x <= x < copertura.x + copertura.width and copertura.y <= y < copertura.y + copertura.height):
                _xdotool(f"mousemove {x} {y}", "click 1")
                return
    raise PassoFallito(f"'{coperto_da.get_name()}' covers the whole of '{nodo.get_name()}'")


def clic(nodo, volte=1, pulsante=1):
    """A click (or a double-click) of the left button (or `pulsante`, 2 the middle one) at the
    control's middle."""
    x, y = centro(nodo)
    _xdotool(f"mousemove {x} {y}", f"click --repeat {volte} --delay 80 {pulsante}")


def doppio_clic(nodo):
    clic(nodo, volte=2)


def clic_sul_bordo(finestra):
    """A click on the close box the window manager draws at the right of the window's title bar."""
    riquadro = Atspi.Component.get_extents(finestra, Atspi.CoordType.SCREEN)

    def cornice():
        # The X window of that title and of the window's size (xdotool places a framed window
        # beyond where it is); its frame's margins (left, right, top, bottom), once framed.
        elenco = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{finestra.get_name()}$"],
                                text=True, capture_output=True, timeout=30).stdout.split()
        for numero in elenco:
            luogo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", numero], text=True,
                                   capture_output=True, timeout=30).stdout
            valori = dict(riga.split("=", 1) for riga in luogo.split() if "=" in riga)
            if (valori.get("WIDTH"), valori.get("HEIGHT")) == (str(riquadro.width), str(riquadro.height)):
                margini = _proprieta("-id", numero, "_NET_FRAME_EXTENTS").partition("=")[2].split(",")
                if len(margini) == 4:
                    return [int(margine) for margine in margini]
        return None
    _sinistra, destra, sopra, _sotto = attendi(cornice, f"the frame of the window '{finestra.get_name()}'")
    _xdotool(f"mousemove {riquadro.x + riquadro.width + destra - 10} {riquadro.y - sopra // 2}", "click 1")


def scrivi(testo_digitato, *poi):
    """Typed key by key where the keyboard's focus is; then, with no pause, the keys `poi`
    (a chord written "alt+r")."""
    dopo = [f"key --delay 40 {' '.join(poi)}"] if poi else []
    _xdotool(f"type --delay 40 {shlex.quote(testo_digitato)}", *dopo)


def accordo_di_accesso(lettere, pausa=0.03):
    """Alt held while the access keys `lettere` are pressed one after the other, `pausa` seconds
    apart: a chord faster than the program's answer to its first key."""
    comandi = ["keydown alt"]
    for numero, lettera in enumerate(lettere):
        if numero:
            comandi.append(f"sleep {pausa}")
        comandi.append(f"key {lettera}")
    _xdotool(*comandi, "keyup alt")


def tasti_a_distanza(primo, secondo, pausa):
    """The chord `primo` ("alt+e") and then, `pausa` seconds later, the key `secondo`."""
    modificatori, _, tasto = primo.rpartition("+")
    _xdotool(*(f"keydown {m}" for m in modificatori.split("+") if m), f"key {tasto}",
             *(f"keyup {m}" for m in modificatori.split("+") if m), f"sleep {pausa}", f"key {secondo}")


def letto():
    """The user reads what has just appeared before answering it by a key: a key given as a message
    appears, quicker than anyone can read it, is no answer to it."""
    time.sleep(0.3)


def premi(*tasti):
    """Keys pressed one after the other; a chord is written "alt+r"."""
    _xdotool(f"key --delay 40 {' '.join(tasti)}")
