/*
 * Builds the main window's menu tree as a flat list of Voce entries, each naming its parent menu
 * through `menu`. menu() and separatore() set only the type; voce() sets the action and marks
 * entries without one as hidden; finestra() and routine() build on voce() and add a window factory
 * or a callable. Voci() lists every menu before its children, and each menu's name is held once in
 * a local string, so an entry's parent and the menu it refers to match.
 */
#include "app/MenuPrincipale.h"

#include "archive/frmVisualizzaArchivioDocumenti.h"
#include "articles/frmAggiornamentoListino.h"
#include "articles/frmCodiciIva.h"
#include "articles/frmDescrizioneListini.h"
#include "articles/frmDescrizioneRegistri.h"
#include "articles/frmInformazioniDitta.h"
#include "articles/frmModalitaPagamento.h"
#include "articles/frmRegistraArticolo.h"
#include "articles/frmStampaListino.h"
#include "articles/frmVariazioneArticolo.h"
#include "conversion/frmAnnullamento.h"
#include "conversion/frmRistampa.h"
#include "core/frmAbout.h"
#include "core/frmNuovoArchivioDocumenti.h"
#include "core/frmStartup.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmVariazioneCliente.h"
#include "documents/frmSelezioneDocumento.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/frmBackup.h"
#include "printing/modStampe.h"
#include "schedule/frmControlloScadenze.h"
#include "schedule/frmResoconto.h"
#include "schedule/frmScadenze.h"
#include "warehouse/frmRegistraMovimentiMagazzino.h"
#include "warehouse/frmVisualizzaMovimentiMagazzino.h"

namespace MenuPrincipale {

namespace {

using ui::ModoApertura;

// Called with `dentro` empty for the menu bar's own menus, and with a parent's name for submenus
// such as Opzioni, Tabelle and Utility under File. It carries no action.
Voce menu(const QString &nome, const QString &testo, const QString &dentro = {})
{
    Voce voce;
    voce.nome = nome;
    voce.testo = testo;
    voce.menu = dentro;
    voce.tipo = Tipo::Menu;
    return voce;
}

// The text is "-" and the type Separatore. `nascosto` keeps a separator in the tree but hidden, as
// with the ones under File before Opzioni and before Utility; the one before Tabelle shows.
Voce separatore(const QString &nome, const QString &dentro, bool nascosto = false)
{
    Voce voce;
    voce.nome = nome;
    voce.testo = QStringLiteral("-");
    voce.menu = dentro;
    voce.tipo = Tipo::Separatore;
    voce.nascosta = nascosto;
    return voce;
}

// Base of the action builders: an entry with Azione::Nessuna is marked nascosta. For example, Note
// documenti and Conversione Archivi stay in the tree but are hidden.
Voce voce(const QString &nome, const QString &testo, const QString &dentro, Azione azione)
{
    Voce voce;
    voce.nome = nome;
    voce.testo = testo;
    voce.menu = dentro;
    voce.azione = azione;
    voce.nascosta = azione == Azione::Nessuna;
    return voce;
}

// `fabbrica` empty: the window belongs to a subsystem still to come.
Voce finestra(const QString &nome, const QString &testo, const QString &dentro, ModoApertura modo, ui::Fabbrica fabbrica)
{
    // Going through voce() with Azione::Finestra means a window entry is never marked hidden here,
    // even when `fabbrica` is empty.
    Voce nuova = voce(nome, testo, dentro, Azione::Finestra);
    nuova.modo = modo;
    nuova.finestra = std::move(fabbrica);
    return nuova;
}

Voce routine(const QString &nome, const QString &testo, const QString &dentro, std::function<void(QWidget *)> eseguire)
{
    // The callable receives a QWidget pointer, which every routine in Voci() ignores.
    Voce nuova = voce(nome, testo, dentro, Azione::Routine);
    nuova.routine = std::move(eseguire);
    return nuova;
}

} // namespace

// Builds a fresh list on each call; each window entry gets its own factory from ui::fabbrica<T>()
// for its form class.
QList<Voce> Voci()
{
    // These names are each written once, so a child's `dentro` matches its menu() entry's `nome`
    // character for character.
    const QString file = QStringLiteral("mnuFile");
    const QString opzioni = QStringLiteral("mnuOpzioni");
    const QString tabelle = QStringLiteral("mnuTabelle");
    const QString utility = QStringLiteral("mnuUtility");
    const QString clienti = QStringLiteral("mnuClienti");
    const QString articoli = QStringLiteral("mnuArticoli");
    const QString magazzino = QStringLiteral("mnuMagazzino");
    const QString documenti = QStringLiteral("mnuDocumenti");
    const QString aiuto = QStringLiteral("mnuHelp");
    // List order is display order within each menu. Under File come the two file windows, then
    // Opzioni, Tabelle and Utility, with separators between them, and Esci last. Percorso archivio
    // and Esci use Azione::Principale and carry neither a window nor a routine.
    return {
        menu(file, QStringLiteral("&File")),
        finestra(QStringLiteral("mnuNuovoArchivio"), QStringLiteral("&Crea nuovo archivio"), file, ModoApertura::Modale,
                 ui::fabbrica<frmNuovoArchivioDocumenti>()),
        // opened by the main window after its open-year check
        finestra(QStringLiteral("mnuApriArchivio"), QStringLiteral("&Apri archivio"), file, ModoApertura::Modale,
                 ui::fabbrica<frmStartup>()),
        separatore(QStringLiteral("mnuSep54325"), file, true),
        menu(opzioni, QStringLiteral("&Opzioni"), file),
        finestra(QStringLiteral("mnuScadenze"), QStringLiteral("Controllo Scadenze all'avvio"), opzioni, ModoApertura::Modale,
                 ui::fabbrica<frmControlloScadenze>()),
        separatore(QStringLiteral("mnuSep5432x"), file),
        menu(tabelle, QStringLiteral("Tabelle"), file),
        finestra(QStringLiteral("mnuDatiAzienda"), QStringLiteral("&Dati azienda"), tabelle, ModoApertura::Modale,
                 ui::fabbrica<frmInformazioniDitta>()),
        finestra(QStringLiteral("mnuCodiciIva"), QStringLiteral("&Codici IVA"), tabelle, ModoApertura::Figlia, ui::fabbrica<frmCodiciIva>()),
        finestra(QStringLiteral("mnuModalitaPagamento"), QStringLiteral("&Modalità pagamento"), tabelle, ModoApertura::Figlia,
                 ui::fabbrica<frmModalitaPagamento>()),
        finestra(QStringLiteral("mnuComuni"), QStringLiteral("&Gestione Comuni"), tabelle, ModoApertura::Figlia,
                 ui::fabbrica<frmRegistraComune>()),
        finestra(QStringLiteral("mnuRegistri"), QStringLiteral("&Registri Fatture"), tabelle, ModoApertura::Modale,
                 ui::fabbrica<frmDescrizioneRegistri>()),
        finestra(QStringLiteral("mnuDescrizioneListini"), QStringLiteral("&Listini"), tabelle, ModoApertura::Modale,
                 ui::fabbrica<frmDescrizioneListini>()),
        voce(QStringLiteral("mnuNoteDocumenti"), QStringLiteral("Note documenti"), tabelle, Azione::Nessuna),
        separatore(QStringLiteral("mnuSpe5436"), file, true),
        menu(utility, QStringLiteral("Utility"), file),
        // the three Utility entries run after the main window's only-window check
        routine(QStringLiteral("mnuCompattaArchivio"), QStringLiteral("Compatta archivio"), utility,
                [](QWidget *) { CompattaArchivio(); }),
        voce(QStringLiteral("mnuPercorsoArchivio"), QStringLiteral("Percorso archivio"), utility, Azione::Principale),
        finestra(QStringLiteral("mnuBackup"), QStringLiteral("Backup/Ripristino"), utility, ModoApertura::Figlia,
                 ui::fabbrica<frmBackup>()),
        voce(QStringLiteral("mnuConversioneArchivi"), QStringLiteral("Conversione Archivi"), utility, Azione::Nessuna),
        separatore(QStringLiteral("mnuSpe543253"), file),
        voce(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"), file, Azione::Principale),

        menu(clienti, QStringLiteral("&Clienti / Fornitori")),
        finestra(QStringLiteral("mnuInserimento"), QStringLiteral("&Inserimento"), clienti, ModoApertura::Figlia,
                 ui::fabbrica<frmRegistraCliente>()),
        finestra(QStringLiteral("mnuVisualizzaModifica"), QStringLiteral("&Visualizza - Modifica"), clienti, ModoApertura::Figlia,
                 ui::fabbrica<frmVariazioneCliente>()),
        separatore(QStringLiteral("mnuSep568954"), clienti),
        routine(QStringLiteral("mnuStampaElencoClienti"), QStringLiteral("&Stampa elenco Clienti"), clienti,
                [](QWidget *) { modStampe::StampaElencoClienti(); }),
        routine(QStringLiteral("mnuStampaElencoFornitori"), QStringLiteral("Stampa elenco Fornitori"), clienti,
                [](QWidget *) { modStampe::StampaElencoFornitori(); }),

        menu(articoli, QStringLiteral("&Articoli")),
        finestra(QStringLiteral("mnuInserimentoArticoli"), QStringLiteral("&Inserimento"), articoli, ModoApertura::Figlia,
                 ui::fabbrica<frmRegistraArticolo>()),
        finestra(QStringLiteral("mnuVisualizzaModificaArticoli"), QStringLiteral("&Visualizza - Modifica"), articoli,
                 ModoApertura::Figlia, ui::fabbrica<frmVariazioneArticolo>()),
        separatore(QStringLiteral("mnuSep4235245"), articoli),
        finestra(QStringLiteral("mnuAggiornaListino"), QStringLiteral("Aggiorna listino"), articoli, ModoApertura::Figlia,
                 ui::fabbrica<frmAggiornamentoListino>()),
        finestra(QStringLiteral("mnuStampaListino"), QStringLiteral("Stampa listino"), articoli, ModoApertura::Modale,
                 ui::fabbrica<frmStampaListino>()),

        menu(magazzino, QStringLiteral("&Magazzino")),
        finestra(QStringLiteral("mnuMagazzinoIns"), QStringLiteral("Inserimento Movimenti Magazzino"), magazzino,
                 ModoApertura::Modale, ui::fabbrica<frmRegistraMovimentiMagazzino>()),
        separatore(QStringLiteral("mnuMagazzinoSep0"), magazzino),
        finestra(QStringLiteral("mnuMagazzinoModifica"), QStringLiteral("Modifica Movimenti Magazzino"), magazzino,
                 ModoApertura::Libera, ui::fabbrica<frmVisualizzaMovimentiMagazzino>()),

        menu(documenti, QStringLiteral("&Documenti")),
        finestra(QStringLiteral("mnuEmettiDocumento"), QStringLiteral("&Nuovo documento"), documenti, ModoApertura::Figlia,
                 ui::fabbrica<frmSelezioneDocumento>()),
        finestra(QStringLiteral("mnuModificaDocumento"), QStringLiteral("&Modifica esistente"), documenti, ModoApertura::Figlia,
                 ui::fabbrica<frmVisualizzaArchivioDocumenti>()),
        separatore(QStringLiteral("mnuSep45435"), documenti),
        finestra(QStringLiteral("mnuResoconto"), QStringLiteral("Resoconto &Fatture"), documenti, ModoApertura::Figlia,
                 ui::fabbrica<frmResoconto>()),
        finestra(QStringLiteral("mnuRistampaDocumento"), QStringLiteral("&Ristampa"), documenti, ModoApertura::Modale,
                 ui::fabbrica<frmRistampa>()),
        finestra(QStringLiteral("mnuAnnulamentoDocumento"), QStringLiteral("&Annullamento"), documenti, ModoApertura::Modale,
                 ui::fabbrica<frmAnnullamento>()),
        separatore(QStringLiteral("mnuSep4543"), documenti),
        // also loaded by the due-date alarm at the first activation, which reads its lblTotaleDocumenti
        finestra(QStringLiteral("mnuScadenzario"), QStringLiteral("&Scadenzario"), documenti, ModoApertura::Figlia,
                 ui::fabbrica<frmScadenze>()),

        menu(aiuto, QStringLiteral("&?")),
        finestra(QStringLiteral("mnuInformazioni"), QStringLiteral("&Informazioni"), aiuto, ModoApertura::Modale,
                 ui::fabbrica<frmAbout>()),
    };
}

} // namespace MenuPrincipale
