#include "maintenance/data/LavoriInterrotti.h"

#include "maintenance/data/GiornaleDiLavoro.h"
#include "platform/CartellaDiLavoro.h"
#include "platform/Errore.h"
#include "platform/NomiDatati.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/interaction/DialogService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>

namespace manutenzione {

namespace {

// What earlier versions left in a restore's work folder that is not to be lost with it: the
// previous database, unmarked, and a file marked to keep ("conserva." and the name of the file it
// stood for).
const QString PrecedenteDiPrima = QStringLiteral("precedente.mdb");
const QString PrefissoDaConservareDiPrima = QStringLiteral("conserva.");

bool lasciatoDaConservare(const QString &nome)
{
    return nome == PrecedenteDiPrima ||
           (nome.startsWith(PrefissoDaConservareDiPrima) && nome.size() > PrefissoDaConservareDiPrima.size());
}

bool nomeDaRecuperare(const QByteArray &nome)
{
    return GiornaleDiLavoro::eGiornale(nome) || lasciatoDaConservare(QFile::decodeName(nome));
}

// Before any work folder is cleared: the folders that hold such names wait for the recovery.
void dichiaraNomiDaRecuperare()
{
    CartellaDiLavoro::lasciaAlRecupero(&nomeDaRecuperare);
}

QString nativoNelMessaggio(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

void avvisaAllAvvio(const QString &testo, ui::Icona icona)
{
    ui::messaggio(testo, icona, QStringLiteral("Quorvel"));
}

// A dated name for a copy of `nome` that no file has beside `lavoro`.
QString datatoLibero(const CartellaDiLavoro &lavoro, const QString &nome)
{
    const QDateTime adesso = QDateTime::currentDateTime();
    for (int volta = 1;; ++volta) {
        const QString datato = nomeDatato(nome, adesso, volta);
        if (!QFileInfo::exists(QDir(lavoro.cartella()).filePath(datato)) || volta == 1000)
            return datato;
    }
}

// The file `registro.conservato` in the work folder takes its dated name `registro.datata` beside
// it, which is recorded first (another, when a file has it), so that a stop in between leaves the
// next start the same name to say. Throws Errore.
void conservaAccanto(GiornaleDiLavoro &giornale, RegistroDiLavoro registro, const QString &datoDa)
{
    const CartellaDiLavoro &lavoro = giornale.lavoro();
    for (int volta = 1; lavoro.fileDentro(registro.conservato); ++volta) {
        if (registro.datata.isEmpty() || lavoro.fileAccanto(registro.datata) || volta > 1) {
            registro.datata = datatoLibero(lavoro, datoDa);
            giornale.registra(registro);
        } else if (giornale.registro().datata != registro.datata) {
            giornale.registra(registro);
        }
        try {
            lavoro.installa(registro.conservato, registro.datata, false);
            lavoro.rendiDurevole();
        } catch (const Errore &) {
            if (volta == 3)
                throw;
        }
    }
}

// What the record of a file kept from an earlier version says, once it is beside the folder.
QString conservatoDetto(const CartellaDiLavoro &lavoro, const RegistroDiLavoro &registro)
{
    const QString copia = nativoNelMessaggio(QDir(lavoro.cartella()).filePath(registro.datata));
    if (registro.database.isEmpty())
        return QStringLiteral("Un ripristino interrotto di una versione precedente di Quorvel aveva lasciato in una "
                              "cartella di lavoro il database com'era prima del ripristino: è stato conservato come '%1'.")
            .arg(copia);
    return QStringLiteral("Un'operazione interrotta aveva lasciato in una cartella di lavoro l'unica copia del file '%1' "
                          "com'era prima dell'operazione: è stata conservata come '%2'.")
        .arg(nativoNelMessaggio(QDir(lavoro.cartella()).filePath(registro.database)), copia);
}

// The file the record names kept beside the folder (conservaAccanto), then said.
void conservaEDici(GiornaleDiLavoro &giornale, const RegistroDiLavoro &registro, const QString &datoDa)
{
    conservaAccanto(giornale, registro, datoDa);
    avvisaAllAvvio(conservatoDetto(giornale.lavoro(), giornale.registro()), ui::Icona::Esclamazione);
}

// What an earlier version left to keep in a work folder with no record: each such file that is
// its only name is recorded, kept beside the folder under a dated name, and said; one that has
// another name goes with the folder.
void conservaLasciatiDaPrima(GiornaleDiLavoro &giornale)
{
    const CartellaDiLavoro &lavoro = giornale.lavoro();
    for (const QString &nome : lavoro.nomi()) {
        if (!lasciatoDaConservare(nome))
            continue;
        const std::optional<CartellaDiLavoro::FileAlNome> file = lavoro.fileDentro(nome);
        if (!file || file->nomi != 1) {
            lavoro.rimuovi(nome);
            continue;
        }
        RegistroDiLavoro registro;
        registro.operazione = RegistroDiLavoro::Operazione::Conservazione;
        registro.database = nome == PrecedenteDiPrima ? QString() : nome.mid(PrefissoDaConservareDiPrima.size());
        registro.conservato = nome;
        registro.inodeConservato = file->inode;
        conservaEDici(giornale, registro, registro.database.isEmpty() ? nome : registro.database);
    }
}

// Where the previous database of the operation recorded is now, for a message: its dated name
// beside the database, or its name in the work folder; empty when it has neither.
QString doveIlPrecedente(const CartellaDiLavoro &lavoro, const RegistroDiLavoro &registro)
{
    const auto datata = registro.datata.isEmpty() ? std::nullopt : lavoro.fileAccanto(registro.datata);
    if (datata && datata->inode == registro.inodeConservato)
        return QDir(lavoro.cartella()).filePath(registro.datata);
    if (!registro.conservato.isEmpty() && lavoro.fileDentro(registro.conservato))
        return lavoro.percorsoVisibile(registro.conservato);
    return {};
}

// A restore or a compaction stopped, finished or undone as its record says and as the names beside
// it show; what the user is to read, empty when nothing. Throws Errore.
struct EsitoDelRecupero
{
    QString testo;
    ui::Icona icona = ui::Icona::Esclamazione;
};

EsitoDelRecupero concludiSostituzione(const CartellaDiLavoro &lavoro, const RegistroDiLavoro &registro)
{
    const bool ripristino = registro.operazione == RegistroDiLavoro::Operazione::Ripristino;
    const QString database = nativoNelMessaggio(QDir(lavoro.cartella()).filePath(registro.database));
    const auto alNome = lavoro.fileAccanto(registro.database);
    const bool nuovoAlNome = alNome && registro.inodeNuovo != 0 && alNome->inode == registro.inodeNuovo;
    EsitoDelRecupero esito;
    switch (registro.fase) {
    case RegistroDiLavoro::Fase::Inizio:
        // Nothing was replaced.
        break;
    case RegistroDiLavoro::Fase::Sostituzione:
        if (nuovoAlNome) {
            // The new file took the database's name: the operation took effect.
            if (ripristino) {
                const QString precedente = doveIlPrecedente(lavoro, registro);
                esito.icona = ui::Icona::Informazione;
                esito.testo = QStringLiteral("Un ripristino del database è stato completato: il database '%1' è ora "
                                             "quello del backup.")
                                  .arg(database);
                if (!precedente.isEmpty())
                    esito.testo += QStringLiteral(" Il database di prima del ripristino è conservato come '%1'.")
                                       .arg(nativoNelMessaggio(precedente));
            }
            return esito;
        }
        // Stopped before: the dated name the previous database took goes again, if it is still its
        // second name (or the copy made for it) and the database is still at its own.
        if (!registro.datata.isEmpty() && alNome && alNome->inode == registro.inodePrecedente) {
            const auto datata = lavoro.fileAccanto(registro.datata);
            if (datata && datata->inode == registro.inodeConservato)
                lavoro.ritira(registro.datata, registro.inodeConservato);
        }
        break;
    case RegistroDiLavoro::Fase::Annullamento:
        if (nuovoAlNome) {
            // The new file did not open there: the previous one goes back, from its name in the
            // work folder or, before, from its dated name.
            if (!registro.conservato.isEmpty() && !lavoro.fileDentro(registro.conservato) && !registro.datata.isEmpty())
                lavoro.riprendi(registro.datata, registro.inodeConservato, registro.conservato);
            // (a compaction's previous file had no name left: the new one, as good, stays)
            if (registro.conservato.isEmpty() || !lavoro.fileDentro(registro.conservato))
                return esito;
            lavoro.installa(registro.conservato, registro.database);
            lavoro.rendiDurevole();
        }
        esito.testo = ripristino
                          ? QStringLiteral("Un ripristino del database non è stato completato: il nuovo database non si "
                                           "è aperto, e il ripristino è stato annullato. Il database '%1' è di nuovo "
                                           "quello di prima del ripristino.")
                                .arg(database)
                          : QStringLiteral("Una compattazione del database non è stata completata: il database "
                                           "compattato non si è aperto, e la compattazione è stata annullata. Il "
                                           "database '%1' è di nuovo quello di prima.")
                                .arg(database);
        return esito;
    }
    if (ripristino)
        esito.testo = QStringLiteral("Un ripristino del database non è stato completato: il database '%1' è ancora "
                                     "quello di prima del ripristino.")
                          .arg(database);
    return esito;
}

// A compaction's record whose recovery changes no name and says nothing: stopped before its new
// file took the database's name (nothing to undo), or after (its work folder holds the previous
// file, which the compacted one holds all of). Any start or operation in the folder ends it.
bool compattazioneSenzaSeguito(const RegistroDiLavoro &registro)
{
    return registro.operazione == RegistroDiLavoro::Operazione::Compattazione &&
           registro.fase != RegistroDiLavoro::Fase::Annullamento;
}

// The work recorded in `lavoro`, a folder left behind beside the database `database`, finished
// or undone and said; what an earlier version left there kept and said. Only at a start
// (`allAvvio`); else, and for a record of another database's, only what needs nothing said, the
// rest left for the start of its own database.
void recuperaCartella(const std::shared_ptr<CartellaDiLavoro> &lavoro, const QString &database, bool allAvvio)
{
    GiornaleDiLavoro giornale(lavoro);
    const std::optional<RegistroDiLavoro> registro = GiornaleDiLavoro::leggi(*lavoro);
    if (registro && compattazioneSenzaSeguito(*registro)) {
        giornale.ritrovato(*registro);
        return;
    }
    if (!allAvvio) {
        giornale.lascia();
        return;
    }
    if (!registro) {
        const QStringList dentro = lavoro->nomi();
        if (std::any_of(dentro.begin(), dentro.end(),
                        [](const QString &nome) { return GiornaleDiLavoro::eGiornale(QFile::encodeName(nome)); })) {
            qWarning("a record no program's left in %s", qUtf8Printable(lavoro->percorsoVisibile({})));
            giornale.lascia();
            return;
        }
        try {
            conservaLasciatiDaPrima(giornale);
        } catch (const Errore &errore) {
            giornale.lascia();
            qWarning("what an earlier version left in %s stays: %s", qUtf8Printable(lavoro->percorsoVisibile({})),
                     qUtf8Printable(errore.descrizione()));
        }
        return;
    }
    const bool conservazione = registro->operazione == RegistroDiLavoro::Operazione::Conservazione;
    if (!conservazione && registro->database != database) {
        giornale.lascia();
        return;
    }
    giornale.ritrovato(*registro);
    try {
        if (conservazione) {
            conservaEDici(giornale, *registro, registro->database.isEmpty() ? registro->conservato : registro->database);
            conservaLasciatiDaPrima(giornale);
            return;
        }
        const EsitoDelRecupero esito = concludiSostituzione(*lavoro, *registro);
        // A restore's previous database that has no name but the one in the work folder, the
        // database being another file, is never lost with the folder.
        const auto alNome = lavoro->fileAccanto(registro->database);
        const auto nelLavoro = registro->conservato.isEmpty() ? std::nullopt : lavoro->fileDentro(registro->conservato);
        if (registro->operazione == RegistroDiLavoro::Operazione::Ripristino && nelLavoro && nelLavoro->nomi == 1 &&
            (!alNome || alNome->inode != registro->inodePrecedente)) {
            // (what it is now says more than the operation's own end)
            RegistroDiLavoro conservato = *registro;
            conservato.operazione = RegistroDiLavoro::Operazione::Conservazione;
            conservato.datata.clear();
            conservaEDici(giornale, conservato, registro->database);
            return;
        }
        if (!esito.testo.isEmpty())
            avvisaAllAvvio(esito.testo, esito.icona);
    } catch (const Errore &errore) {
        // Left as it is, for the next start; the user learns where the previous database is.
        giornale.lascia();
        const QString dove = doveIlPrecedente(*lavoro, giornale.registro());
        QString perche = errore.descrizione();
        if (!perche.endsWith(QLatin1Char('.')))
            perche += QLatin1Char('.');
        const QString conservato =
            dove.isEmpty() ? QString()
                           : QStringLiteral(" Il database com'era prima dell'operazione è conservato come '%1'.")
                                 .arg(nativoNelMessaggio(dove));
        avvisaAllAvvio(QStringLiteral("Un'operazione sul database '%1' interrotta non può essere conclusa: %2%3 Sarà "
                                      "ritentata al prossimo avvio.")
                           .arg(nativoNelMessaggio(QDir(lavoro->cartella()).filePath(registro->database)), perche,
                                conservato),
                       ui::Icona::Esclamazione);
    }
}

// The database at `percorso`, where it really is: the operations work beside the file a link
// leads to.
QFileInfo databaseReale(const QString &percorso)
{
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    return QFileInfo(reale.isEmpty() ? percorso : reale);
}

void recuperaAccanto(const QString &percorsoDatabase, bool allAvvio)
{
    dichiaraNomiDaRecuperare();
    const QFileInfo database = databaseReale(percorsoDatabase);
    for (std::unique_ptr<CartellaDiLavoro> &presa : CartellaDiLavoro::prendiAbbandonate(database.absolutePath()))
        recuperaCartella(std::shared_ptr<CartellaDiLavoro>(std::move(presa)), database.fileName(), allAvvio);
}

} // namespace

void rimuoviLavoriInterrotti(const QString &percorso)
{
    recuperaAccanto(percorso, false);
}

void recuperaLavoriInterrotti(const QString &percorsoDatabase)
{
    // Claimed meanwhile as the program claims its database: another copy starting on it now is
    // kept out until the work is done, rather than open a file that is about to lose its name.
    std::optional<db::BloccoArchivio> tenuto;
    try {
        tenuto.emplace(percorsoDatabase);
    } catch (const Errore &) {
        // Another copy has it (its start finished the work), or no file has the name: the opening
        // that follows says so; only what needs nothing said is done.
        recuperaAccanto(percorsoDatabase, false);
        return;
    }
    recuperaAccanto(percorsoDatabase, true);
}

} // namespace manutenzione
