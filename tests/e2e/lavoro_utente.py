#!/usr/bin/python3
"""A new user's first session with the real program, end to end.

The built program is started on a copy of the starter database, on a virtual X server without a
window manager (a step that needs one starts it, and it stays for the steps after), and used as a
user uses it: every control found on the screen through the accessibility tree, every key and click
sent through the X server. After each step the database file is read back. The first step that
does not do what it should ends the run: its name and why are printed, and a picture of the screen
at that moment, e2e-<step>.png, is left in the folder of the tools (the build folder).

It runs on a session bus and an accessibility bus of its own (it starts itself again under
dbus-run-session), with Debian's python, which has the AT-SPI bindings; it takes the program of a
build folder that holds its tools (e2e_schermata, e2e_leggi_database, e2e_decodifica_backup):

    /usr/bin/python3 tests/e2e/lavoro_utente.py build/quorvel
"""

import argparse
import datetime
import glob
import os
import signal
import subprocess
import sys
import time
import traceback

# Nothing written into the source tree: the helpers are compiled again at each run.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from utente import (Programma, PassoFallito, Schermo, attendi, attendi_uguale, attiva, cella, chiuso, clic,  # noqa: E402
                    doppio_clic, finestra, messaggio, premi, scrivi, testo, trova)
from utente import a_fuoco, accordo_di_accesso, cerca, clic_accanto, clic_sul_bordo, finestra_x, sopra  # noqa: E402
from utente import letto, riduci, ridotta, tasti_a_distanza  # noqa: E402

CLIENTE = "Rossi Mario"
PAGAMENTO = "RIMESSA DIRETTA 30 GG D.F."


class Sessione:
    """What the steps share: the program, its main window and the days they work on."""

    def __init__(self, programma, cartella_backup):
        self.programma = programma
        self.cartella_backup = cartella_backup
        os.makedirs(cartella_backup)
        self.principale = None
        self.documento = None
        self.oggi = datetime.date.today()
        self.data_documento = self.oggi

    def leggi(self, sql):
        return self.programma.leggi(sql)

    def menu(self, *voci):
        """The main menu's entries clicked one after the other, from the menu bar down."""
        dove = trova(self.principale, "menu bar", "")
        for voce in voci:
            scelta = trova(dove, "menu item", voce)
            clic(scelta)
            dove = scelta

    def rispondi(self, testo_messaggio, pulsante):
        """The message that begins with that text answered by a click on one of its buttons."""
        scatola = messaggio(self.programma, testo_messaggio)
        clic(trova(scatola, "push button", pulsante))
        chiuso(scatola, f"the message \"{testo_messaggio}\"")


def atteso(descrizione, trovato, voluto):
    if trovato != voluto:
        raise PassoFallito(f"{descrizione}: {trovato!r} where {voluto!r} was expected")


def data_iso(giorno):
    return giorno.strftime("%Y-%m-%d")


# ---- the steps ---------------------------------------------------------------------------------

def primo_avvio(s):
    """The first start: "Controllo archivi" answered, the first working year created."""
    s.rispondi("Attenzione! Non esiste nessun archivio.", "OK")
    nuovo_archivio = finestra(s.programma, "Crezione nuovo archivio")
    anno = trova(nuovo_archivio, "text", "Inidicare l'anno di riferimento del nuovo archivio")
    atteso("the year proposed", testo(anno), str(s.oggi.year))
    clic(trova(nuovo_archivio, "push button", "Crea"))
    s.principale = finestra(s.programma, lambda titolo: titolo.startswith("Quorvel Ver.") and
                            titolo.endswith(f" Anno: {s.oggi.year}"))
    atteso("the working years stored", s.leggi("SELECT AnnoArchivio FROM Archivi"), [(str(s.oggi.year),)])


def scheda_cliente(s):
    """A customer card filled in, saved, and its question answered by Return."""
    s.menu("Clienti / Fornitori", "Inserimento")
    scheda = finestra(s.programma, "Inserimento Cliente / Fornitore")
    for etichetta, valore in (("Ragione Sociale/Descrizione", CLIENTE), ("Indirizzo", "Via Verdi 3"),
                              ("Città", "Torino"), ("Partita I.V.A.", "01234567897")):
        clic(trova(scheda, "text", etichetta))
        scrivi(valore)
    clic(trova(scheda, "page tab", "Parametri"))
    clic(trova(scheda, "list item", PAGAMENTO))
    clic(trova(scheda, "push button", "Registra"))
    domanda = messaggio(s.programma, "Registrazione nuovo cliente effettuata!")
    letto()
    premi("Return")  # "Sì": another customer, on the card emptied
    chiuso(domanda, "the question after the customer's save")
    attendi(lambda: testo(trova(scheda, "text", "Indirizzo")) == "", "the card emptied for another customer")
    atteso("the customers stored", s.leggi("SELECT Cliente, Indirizzo, Citta, PartitaIva, IDpagamento FROM Clienti"),
           [(CLIENTE.upper(), "Via Verdi 3", "Torino", "01234567897", "2")])
    clic(trova(scheda, "push button", "Chiudi"))
    chiuso(scheda, "the customer card")


def fattura_compilata(s):
    """An immediate invoice filled in: the customer found by F3, one line added."""
    s.menu("Documenti", "Nuovo documento")
    scelta = finestra(s.programma, "Emissione documento")
    clic(trova(scelta, "radio button", "Fattura Immediata / Accompagnatoria"))
    clic(trova(scelta, "push button", "Ok"))
    s.documento = documento = finestra(s.programma, "Fattura")
    clic(trova(documento, "text", "Ragione sociale (R)  Premi F3 per la Ricerca"))
    scrivi("Rossi")
    premi("F3")
    attendi(lambda: testo(trova(documento, "text", "Indirizzo")) == "Via Verdi 3", "the customer's address filled in")
    clic(trova(documento, "page tab", "Corpo documento"))
    for ruolo, etichetta, valore in (("text", "Codice articolo", "CONS"), ("text", "Descrizione", "Consulenza"),
                                     ("combo box", "U.M.", "Nr"), ("text", "Quantità", "2"),
                                     ("text", "Prezzo", "100")):
        clic(trova(documento, ruolo, etichetta))
        scrivi(valore)
    clic(trova(documento, "combo box", "Codice IVA"))
    clic(trova(s.programma.applicazione, "list item", "A - 22%"))
    clic(trova(documento, "push button", "Aggiungi"))
    attendi(lambda: testo(trova(documento, "text", "Totale €")) == "244,00", "the invoice's total of 244,00")
    atteso("the invoices stored", s.leggi("SELECT count(*) FROM Fatture"), [("0",)])


def data_inesistente_e_alt_r(s):
    """A document date that does not exist, then at once Alt+R: refused, nothing registered."""
    documento = s.documento
    clic(trova(documento, "page tab", "Intestazione"))
    data = trova(documento, "text", "Data documento")
    clic(data)
    premi("ctrl+a")
    scrivi("31/02/26", "alt+r")
    rifiuto = messaggio(s.programma, 'La data "31/02/26" non esiste')
    atteso("the invoices stored under the message", s.leggi("SELECT count(*) FROM Fatture"), [("0",)])
    clic(trova(rifiuto, "push button", "OK"))
    chiuso(rifiuto, "the date's refusal")
    atteso("the date the box kept", testo(data), s.oggi.strftime("%d/%m/%Y"))
    atteso("the invoices stored", s.leggi("SELECT count(*) FROM Fatture"), [("0",)])
    atteso("the invoice's title", documento.get_name(), "Fattura")  # " N. 1" once registered


def data_parte_per_parte(s):
    """The document's date pasted by the middle button (the text selected by a triple-click in
    another box, blanks around it), then changed part by part with the keys: the day, the month and
    the year each selected alone (Home or End, Shift and the arrows) and typed over, read as Tab
    leaves the box."""
    documento = s.documento
    data = trova(documento, "text", "Data documento")
    esenzione = trova(documento, "text", "Esenzione IVA")
    incollata = datetime.date(s.oggi.year, 1, 20)
    clic(esenzione)
    scrivi(incollata.strftime(" %d/%m/%Y "))
    clic(esenzione, volte=3)
    clic(data, pulsante=2)
    attendi(lambda: testo(data) == incollata.strftime("%d/%m/%Y"), "the date pasted by the middle button")
    clic(esenzione)
    premi("ctrl+a", "Delete")
    clic(data)
    # Another day and another month of the working year, whose instalment falls in it too.
    giorno = 11 if s.oggi.day == 10 else 10
    mese = 4 if s.oggi.month == 3 else 3
    s.data_documento = datetime.date(s.oggi.year, mese, giorno)
    premi("Home", "shift+Right", "shift+Right")
    scrivi(f"{giorno:02d}")
    premi("Home", "Right", "Right", "Right", "shift+Right", "shift+Right")
    scrivi(f"{mese:02d}")
    premi("End", "shift+Left", "shift+Left", "shift+Left", "shift+Left")
    scrivi(str(s.oggi.year), "Tab")
    attendi(lambda: testo(data) == s.data_documento.strftime("%d/%m/%Y"), "the date typed part by part in the box")
    attendi(lambda: not a_fuoco(data), "the keyboard on the next control after Tab")
    atteso("the invoices stored", s.leggi("SELECT count(*) FROM Fatture"), [("0",)])


def fattura_registrata(s):
    """The invoice registered by a click on "Registra", each of its messages answered by a click."""
    documento = s.documento
    clic(trova(documento, "push button", "Registra"))
    s.rispondi("Il documento corrente è stato registrato con il numero 1", "OK")
    # The line's code is no article of the warehouse: said, and nothing unloaded.
    s.rispondi("Attenzione! Le righe con questi codici non corrispondono ad alcun articolo", "OK")
    # Two messages in a row, the second shown before the main window had the keyboard back from
    # the first: it still gives the keyboard back as it goes.
    attendi(lambda: attiva(s.principale), "the main window with the keyboard after the messages")
    atteso("the invoices stored",
           s.leggi("SELECT NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, TotaleDocumento FROM Fatture"),
           [("1", str(s.oggi.year), data_iso(s.data_documento), "1", "2440000")])
    atteso("the invoice's lines stored",
           s.leggi("SELECT CodiceArticolo, Descrizione, UnitaMisura, Quantita, PrezzoUnitario, TotaleRiga, CodiceIva "
                   "FROM Fatture_Dettagli"),
           [("CONS", "Consulenza", "Nr", "2.0", "1000000", "2000000", "A")])
    atteso("the instalments stored", s.leggi("SELECT Scadenza, avere FROM Scadenzario"),
           [(data_iso(s.data_documento + datetime.timedelta(days=30)), "2440000")])
    clic(trova(documento, "push button", "Chiudi"))
    chiuso(documento, "the invoice's window")
    # The document-kind chooser comes back for the next document.
    scelta = finestra(s.programma, "Emissione documento")
    clic(trova(scelta, "push button", "Annulla"))
    chiuso(scelta, "the document-kind chooser")


def apri_scadenzario(s):
    """The schedule opened from its menu, showing the instalment: the window and its grid."""
    s.menu("Documenti", "Scadenzario")
    scadenzario = finestra(s.programma, f"Scadenze fatture - Anno {s.oggi.year}")
    # The instalment is not due yet: the schedule shows it once those are included.
    clic(trova(scadenzario, "check box", "Escludi non Scadute"))
    clic(trova(scadenzario, "push button", "Aggiorna"))
    return scadenzario, trova(scadenzario, "table", "Scadenze")


def scadenza_digitata(s, griglia, gesto, come, giorni):
    """The instalment's due date typed whole into its cell after `gesto` on it, then Tab: stored
    and shown as typed. The date is some `giorni` days on, on a day of 10 or more, so that a first
    key lost would show (a day like "05" typed without its "0" reads the same)."""
    nuova = s.oggi + datetime.timedelta(days=giorni)
    if nuova.day < 10:
        nuova += datetime.timedelta(days=10)
    digitata = nuova.strftime("%d/%m/%Y")
    gesto(attendi(lambda: cella(griglia, 0, "Scadenza"), "the instalment's row"))
    scrivi(digitata, "Tab")
    attendi_uguale(lambda: s.leggi("SELECT Scadenza FROM Scadenzario"), [(data_iso(nuova),)],
                   f"{digitata} typed after {come}, the due dates stored")
    atteso("the due date the grid shows", cella(griglia, 0, "Scadenza").get_name(), digitata)


def scadenza_nella_griglia(s):
    """The instalment's due date typed into the schedule grid, after one click on its cell and
    after a double-click: each stored as typed."""
    scadenzario, griglia = apri_scadenzario(s)
    scadenza_digitata(s, griglia, clic, "one click on the cell", 35)
    scadenza_digitata(s, griglia, doppio_clic, "a double-click on the cell", 40)
    clic(trova(scadenzario, "push button", "Chiudi"))
    chiuso(scadenzario, "the schedule")


def anteprima_in_vista(s):
    """Under a window manager: the customer list's preview stays above the main window after a
    click on the main window, and the backup's refusal brings it forward with the keyboard."""
    s.programma.schermo.gestore_finestre()
    s.menu("Clienti / Fornitori", "Stampa elenco Clienti")
    anteprima = finestra(s.programma, "Quorvel - Anteprima Elenco Clienti")
    x_anteprima, x_principale = finestra_x(s.programma, anteprima), finestra_x(s.programma, s.principale)
    attendi(lambda: attiva(anteprima) and sopra(x_anteprima, x_principale), "the preview in front with the keyboard")
    clic_accanto(s.principale, anteprima)
    attendi(lambda: attiva(s.principale), "the main window with the keyboard after a click on it")
    atteso("the preview above the main window after a click on the main window", sopra(x_anteprima, x_principale), True)
    riduci(x_anteprima)
    attendi(lambda: ridotta(x_anteprima), "the preview minimised")
    time.sleep(1)
    atteso("the main window minimised with the preview", ridotta(x_principale), False)
    s.menu("File", "Utility", "Backup/Ripristino")
    s.rispondi("Per effettuare le operazioni di backup e ripristino", "OK")
    attendi(lambda: attiva(anteprima), "the preview brought forward with the keyboard after the refusal")
    atteso("the preview above the main window after the refusal", sopra(x_anteprima, x_principale), True)
    clic(trova(anteprima, "push button", "Chiudi"))
    chiuso(anteprima, "the preview")


def esporta_con_dialogo_ridotto(s):
    """Under a window manager, the customer list's preview and its "Esporta PDF" dialog: the dialog
    minimised, then a click on the main window beside the preview; the program answers (the dialog
    comes back and is cancelled). Then the dialog, the preview and the main window minimised in
    turn: every one comes back, the dialog above the main window, and the program answers."""
    s.programma.schermo.gestore_finestre()
    s.menu("Clienti / Fornitori", "Stampa elenco Clienti")
    anteprima = finestra(s.programma, "Quorvel - Anteprima Elenco Clienti")
    x_anteprima, x_principale = finestra_x(s.programma, anteprima), finestra_x(s.programma, s.principale)
    clic(trova(anteprima, "push button", "Esporta PDF"))
    dialogo = finestra(s.programma, "Esporta PDF")
    x_dialogo = finestra_x(s.programma, dialogo)
    riduci(x_dialogo)
    time.sleep(2)  # the program brings back what a window blocking it took down, within about 1.5 s
    clic_accanto(s.principale, anteprima)
    attendi(lambda: not ridotta(x_dialogo) and _risponde(s), "the program answering after a click on the main window")
    for x in (x_dialogo, x_anteprima, x_principale):
        riduci(x)
        time.sleep(0.5)
    attendi(lambda: not any(ridotta(x) for x in (x_dialogo, x_anteprima, x_principale)) and _risponde(s),
            "every window back in view")
    atteso("the dialog above the main window", sopra(x_dialogo, x_principale), True)
    clic(trova(dialogo, "push button", "Annulla"))
    chiuso(dialogo, "the export dialog")
    clic(trova(anteprima, "push button", "Chiudi"))
    chiuso(anteprima, "the preview")
    if s.programma.processo.poll() is not None:
        raise PassoFallito(f"the program ended (exit code {s.programma.processo.returncode})")


def _risponde(s):
    """The program answers the accessibility bus at once: its main window's name read back."""
    try:
        return bool(s.principale.get_name())
    except Exception:  # noqa: BLE001 -- a program that does not answer times the call out
        return False


def codice_iva_alt_e_e_invio(s):
    """Under a window manager, "Codici IVA" with code D selected, then Alt+E and Return 10 ms apart:
    "Eliminare il codice IVA selezionato?" stays (the Return came before it was on screen), and "No"
    keeps the code."""
    s.programma.schermo.gestore_finestre()
    s.menu("File", "Tabelle", "Codici IVA")
    codici = finestra(s.programma, "Codici IVA")
    attendi(lambda: attiva(s.principale), "the main window with the keyboard")
    premi("Down", "Down", "Down")  # from A, the first, to D, which nothing uses
    tasti_a_distanza("alt+e", "Return", 0.01)
    codice_d = "SELECT CodiceIva FROM TabellaCodiciIva WHERE CodiceIva = 'D'"

    def domanda_aperta():
        if s.leggi(codice_d) != [("D",)]:
            raise PassoFallito("the VAT code D deleted: the Return typed before the question showed answered it")
        try:
            return messaggio(s.programma, "Eliminare il codice IVA selezionato?", limite=0.2)
        except PassoFallito:
            return None
    domanda = attendi(domanda_aperta, "the question \"Eliminare il codice IVA selezionato?\"")
    time.sleep(0.5)
    atteso("the question still open after the Return typed before it showed", _visibile_ancora(domanda), True)
    atteso("the VAT code D stored under the question", s.leggi(codice_d), [("D",)])
    s.rispondi("Eliminare il codice IVA selezionato?", "No")
    atteso("the VAT code D stored", s.leggi(codice_d), [("D",)])
    clic(trova(codici, "push button", "Ok"))
    chiuso(codici, "Codici IVA")


def _visibile_ancora(nodo):
    try:
        return bool(cerca(nodo, "push button", "No"))
    except Exception:  # noqa: BLE001
        return False


def scadenza_rifiutata_poi_riscritta(s):
    """A due date that does not exist typed into the schedule grid, refused and its message answered;
    then a double-click on the same cell, whose editor is still open, and a whole date typed: stored as
    typed. Its day is 10 or more, so that a first key lost would show."""
    scadenzario, griglia = apri_scadenzario(s)
    memorizzata = s.leggi("SELECT Scadenza FROM Scadenzario")
    doppio_clic(attendi(lambda: cella(griglia, 0, "Scadenza"), "the instalment's row"))
    scrivi("31/02/26", "Return")
    rifiuto = messaggio(s.programma, 'La data "31/02/26" non esiste')
    clic(trova(rifiuto, "push button", "OK"))
    chiuso(rifiuto, "the due date's refusal")
    atteso("the due dates stored after the refusal", s.leggi("SELECT Scadenza FROM Scadenzario"), memorizzata)
    scadenza_digitata(s, griglia, doppio_clic, "a double-click on the refused cell", 60)
    clic(trova(scadenzario, "push button", "Chiudi"))
    chiuso(scadenzario, "the schedule")


def backup(s):
    """A backup of the database into a folder typed in, its message answered by a click."""
    s.menu("File", "Utility", "Backup/Ripristino")
    clic(trova(finestra(s.programma, "Backup / Ripristino Archivio"), "push button", "Esegui backup dei dati"))
    finestra_backup = finestra(s.programma, "Backup Database ...")
    clic(trova(finestra_backup, "text", "Seleziona dove salvare il Backup."))
    premi("ctrl+a")
    scrivi(s.cartella_backup)
    clic(trova(finestra_backup, "push button", "Crea Backup"))
    s.rispondi("Il Backup e stato fatto e salvato.", "OK")
    file_backup = os.path.join(s.cartella_backup, "DBQVEURO_Backup.bk")
    if not os.path.isfile(file_backup) or os.path.getsize(file_backup) == 0:
        raise PassoFallito(f"no backup file {file_backup}")
    atteso("the invoices stored", s.leggi("SELECT NumeroDocumento FROM Fatture"), [("1",)])


def resta_aperta(s, domanda, cosa):
    """The question `domanda` still waits after `cosa`: Tab then moves its keyboard from "Sì" to
    "No", once what came before has been handled."""
    letto()
    premi("Tab")

    def no_a_fuoco():
        if s.programma.processo.poll() is not None:
            raise PassoFallito(f"the program ended after {cosa} (exit code {s.programma.processo.returncode})")
        no = cerca(domanda, "push button", "No")
        return no and a_fuoco(no[0])
    attendi(no_a_fuoco, f"the question still open after {cosa}")


def accordo_in_dati_azienda(s):
    """Under a window manager, "Dati Azienda" changed, then Alt+C and Alt+R 30 ms apart: "Salvare
    le modifiche?" stays when its close box is clicked, and answered "No" stores nothing."""
    s.programma.schermo.gestore_finestre()
    ditta_prima = s.leggi("SELECT RagioneSocialeRiga1 FROM DatiAzienda")
    s.menu("File", "Tabelle", "Dati azienda")
    ditta = finestra(s.programma, "Dati Azienda")
    clic(trova(ditta, "text", "Ragione Sociale/Descrizione"))
    premi("ctrl+a")
    scrivi("Nuova Ditta")
    accordo_di_accesso("cr")
    domanda = messaggio(s.programma, "Alcuni dati sono stati variati. Salvare le modifiche?")
    atteso("the company stored under the question", s.leggi("SELECT RagioneSocialeRiga1 FROM DatiAzienda"), ditta_prima)
    clic_sul_bordo(domanda)
    resta_aperta(s, domanda, "a click on its close box")
    s.rispondi("Alcuni dati sono stati variati. Salvare le modifiche?", "No")
    chiuso(ditta, "Dati Azienda")
    atteso("the company stored", s.leggi("SELECT RagioneSocialeRiga1 FROM DatiAzienda"), ditta_prima)


def esci_e_bordo_della_principale(s):
    """Under a window manager, File > Esci, then a click on the main window's close box while
    "Chiudere il programma?" waits: the program waits for the answer, and after "No" goes on."""
    s.programma.schermo.gestore_finestre()
    s.menu("File", "Esci")
    domanda = messaggio(s.programma, "Chiudere il programma?")
    clic_sul_bordo(s.principale)
    resta_aperta(s, domanda, "a click on the main window's close box")
    s.rispondi("Chiudere il programma?", "No")
    attendi(lambda: attiva(s.principale), "the main window with the keyboard after No")
    if s.programma.processo.poll() is not None:
        raise PassoFallito(f"the program ended after No (exit code {s.programma.processo.returncode})")


def backup_riletto(s):
    """The backup read back: decoded into a folder of the test's own, every table holds the
    database's rows."""
    decodificato = os.path.join(s.programma.cartella, "riletto", "dbqveuro.mdb")
    os.makedirs(os.path.dirname(decodificato))
    decodificatore = os.path.join(os.path.dirname(s.programma.lettore), "e2e_decodifica_backup")
    esito = subprocess.run([decodificatore, os.path.join(s.cartella_backup, "DBQVEURO_Backup.bk"), decodificato],
                           env=s.programma.ambiente, text=True, capture_output=True, timeout=30)
    if esito.returncode != 0:
        raise PassoFallito(f"the backup does not decode: {esito.stderr.strip()}")
    # Every row of every table of each file, in one reading each (a reading starts a process,
    # which a busy machine makes slow).
    nel_database = sorted(s.leggi("*"))
    atteso("the tables read", {"Clienti", "Fatture"} <= {riga[0] for riga in nel_database}, True)
    atteso("the backup's rows", sorted(s.programma.leggi("*", decodificato)), nel_database)
    atteso("the invoices in the backup", s.programma.leggi("SELECT NumeroDocumento FROM Fatture", decodificato), [("1",)])


def chiusura(s):
    """The program closed from its menu, "Chiudere il programma?" answered by a click on "Sì"."""
    s.menu("File", "Esci")
    s.rispondi("Chiudere il programma?", "Sì")
    codice = s.programma.terminato()
    atteso("the program's exit code", codice, 0)
    atteso("the customers stored", s.leggi("SELECT Cliente FROM Clienti"), [(CLIENTE.upper(),)])
    atteso("the invoices stored", s.leggi("SELECT NumeroDocumento FROM Fatture"), [("1",)])


PASSI = [primo_avvio, scheda_cliente, fattura_compilata, data_inesistente_e_alt_r, data_parte_per_parte,
         fattura_registrata, scadenza_nella_griglia, scadenza_rifiutata_poi_riscritta, anteprima_in_vista,
         esporta_con_dialogo_ridotto, codice_iva_alt_e_e_invio, backup, backup_riletto, accordo_in_dati_azienda,
         esci_e_bordo_della_principale, chiusura]


# ---- the run -------------------------------------------------------------------------------------

def tempo_scaduto(_segnale, _quadro):
    raise PassoFallito("the test's own time limit ran out")


def su_un_bus_proprio():
    """Starts the run again on a session bus of its own, unless it is on one already: what it
    asks of the bus (where the accessibility bus is to be made) must not reach the user's."""
    if os.environ.get("QV_E2E_BUS_PROPRIO") == "1":
        return
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv],
               dict(os.environ, QV_E2E_BUS_PROPRIO="1"))


def main():
    argomenti = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argomenti.add_argument("programma", help="the built program")
    argomenti.add_argument("--database", help="the starter database it works on a copy of (default: the one "
                           "beside the program)")
    argomenti.add_argument("--strumenti", help="the folder of e2e_schermata and e2e_leggi_database, where the "
                           "picture of a failed step is left (default: the program's)")
    argomenti.add_argument("--limite", type=int, default=600, help="seconds the whole run may take (default: 600)")
    opzioni = argomenti.parse_args()
    cartella_programma = os.path.dirname(os.path.abspath(opzioni.programma))
    database = opzioni.database or os.path.join(cartella_programma, "dbqveuro.mdb")
    strumenti = os.path.abspath(opzioni.strumenti or cartella_programma)
    su_un_bus_proprio()

    for vecchia in glob.glob(os.path.join(strumenti, "e2e-*.png")):
        os.remove(vecchia)  # a picture of an earlier run's failure would mislead

    signal.signal(signal.SIGALRM, tempo_scaduto)
    signal.alarm(opzioni.limite)
    schermo = programma = passo = None
    riuscito = False
    try:
        schermo = Schermo()
        programma = Programma(opzioni.programma, database, os.path.join(strumenti, "e2e_leggi_database"), schermo)
        sessione = Sessione(programma, os.path.join(programma.cartella, "backup"))
        inizio = time.monotonic()
        for numero, passo in enumerate(PASSI, 1):
            partenza = time.monotonic()
            passo(sessione)
            print(f"step {numero} {passo.__name__}: passed ({time.monotonic() - partenza:.1f} s)", flush=True)
        print(f"all {len(PASSI)} steps passed in {time.monotonic() - inizio:.1f} s")
        riuscito = True
    except Exception as errore:  # noqa: BLE001 -- whatever the error, the step it came in is named
        if not isinstance(errore, PassoFallito):
            traceback.print_exc()
        nome = passo.__name__ if passo else "avvio"
        cosa = " ".join(passo.__doc__.split()) if passo else "The program started."
        print(f"FAILED at step '{nome}' ({cosa}): {errore}", flush=True)
        immagine = os.path.join(strumenti, f"e2e-{nome}.png")
        if schermo and schermo.fotografa(os.path.join(strumenti, "e2e_schermata"), immagine):
            print(f"the screen at that moment: {immagine}")
    finally:
        signal.alarm(0)
        if programma:
            programma.chiudi()
            if not riuscito:
                print("---- the program's output ----\n" + open(programma.uscita()).read(), end="")
            programma.rimuovi()
        if schermo:
            schermo.chiudi()
    return 0 if riuscito else 1


if __name__ == "__main__":
    sys.exit(main())
