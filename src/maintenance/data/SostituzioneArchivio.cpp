#include "maintenance/data/SostituzioneArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/GiornaleDiLavoro.h"
#include "platform/CopiaContenuto.h"
#include "platform/Errore.h"
#include "platform/ErroriFile.h"
#include "platform/NomiDatati.h"
#include "platform/NomiDelFile.h"
#include "platform/db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <optional>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroSostituzione, "quorvel.manutenzione")

// The previous database's name in the work folder while it has one there, and the copy of it being
// written, which takes that name only whole.
const QString PrecedenteNelLavoro = QStringLiteral("precedente");
const QString CopiaDelPrecedente = QStringLiteral("precedente.copia");

ino_t inodeDelFileAperto(int fd)
{
    struct stat stato{};
    return ::fstat(fd, &stato) == 0 ? stato.st_ino : 0;
}

// A copy as `nome` in the work folder of the file open on `fd`, the database `database`, with its
// owner and permissions (not its set-ID and sticky bits), on disk: a descriptor of it, the caller's
// to close.
int copiaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &nome, const QString &database)
{
    struct stat stato{};
    ::fstat(fd, &stato);
    const int copia = lavoro.crea(nome, O_RDWR, stato.st_mode & 0777);
    const EsitoCopia esito = copiaContenuto(fd, copia);
    const int err = esito.errore != 0 ? esito.errore : ::fsync(copia) != 0 ? errno : 0;
    if (err != 0) {
        ::close(copia);
        lavoro.rimuovi(nome);
        const Errore motivo = errorifile::daErrno(err, !esito.scrivendo, lavoro.cartella());
        throw Errore(motivo.numero(), QStringLiteral("Impossibile conservare una copia del database '%1' com'era prima: %2")
                                          .arg(QDir::toNativeSeparators(database), motivo.descrizione()));
    }
    if (::fchown(copia, stato.st_uid, stato.st_gid) != 0)
        qCWarning(registroSostituzione, "the copy of the previous file keeps its maker as owner");
    return copia;
}

// The previous database, open on `fd`, under its name in the work folder where it has none there:
// a second name, or where the file system has none a copy, which takes the name once whole.
void conservaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &database)
{
    if (lavoro.fileDentro(PrecedenteNelLavoro) || lavoro.collega(fd, PrecedenteNelLavoro))
        return;
    ::close(copiaNelLavoro(lavoro, fd, CopiaDelPrecedente, database));
    lavoro.rinomina(CopiaDelPrecedente, PrecedenteNelLavoro);
}

// The other names of the database `reale`, open on `fd`, which has `nomi` in all, as the refusal
// to replace it says them: those found in its folder; the rest are elsewhere.
QString altriNomi(int fd, const QString &reale, nlink_t nomi)
{
    QStringList accanto;
    for (const QString &nome : nomiDelFileIn(QFileInfo(reale).absolutePath(), fd))
        if (nome != reale)
            accanto << QLatin1Char('\'') + QDir::toNativeSeparators(nome) + QLatin1Char('\'');
    const QString quanti = QStringLiteral("(%1 in tutto)").arg(nomi);
    if (accanto.isEmpty())
        return quanti + QStringLiteral(", fuori dalla sua cartella");
    QString detti = quanti + QStringLiteral(": ") + accanto.join(QStringLiteral(", "));
    if (nlink_t(accanto.size()) + 1 < nomi)
        detti += QStringLiteral(" e altri fuori dalla sua cartella");
    return detti;
}

// What the user reads once the previous database is back: the operation undone.
QString annullata(RegistroDiLavoro::Operazione operazione, const QString &reale)
{
    const QString database = QDir::toNativeSeparators(reale);
    if (operazione == RegistroDiLavoro::Operazione::Ripristino)
        return QStringLiteral("Il ripristino è stato annullato: il database '%1' è di nuovo quello di prima del "
                              "ripristino.")
            .arg(database);
    return QStringLiteral("La compattazione è stata annullata: il database '%1' è di nuovo quello di prima.").arg(database);
}

} // namespace

QString copiaDatata(const QString &percorso)
{
    const QFileInfo file(percorso);
    const QDateTime adesso = QDateTime::currentDateTime();
    // Two restores within the same second keep both copies.
    int volta = 1;
    while (QFileInfo::exists(file.absoluteDir().filePath(nomeDatato(file.fileName(), adesso, volta))))
        ++volta;
    return file.absoluteDir().filePath(nomeDatato(file.fileName(), adesso, volta));
}

void controllaSostituibile()
{
    const ContestoProgramma &programma = contesto();
    programma.controllaFileAlSuoPercorso();
    const db::Connection &connessione = programma.connessione();
    // Where the file really is: a link to it stays a link to it.
    const QFileInfo file(programma.percorsoReale());
    const QFileInfo cartella(file.absolutePath());
    if (!cartella.isWritable() || !cartella.isExecutable())
        throw Errore(Errore::AutorizzazioneNegata,
                     QStringLiteral("Impossibile scrivere nella cartella del database (%1): il database non può essere "
                                    "sostituito.")
                         .arg(QDir::toNativeSeparators(cartella.absoluteFilePath())));
    if (!file.isWritable() || connessione.soloLettura()) {
        qCWarning(registroSostituzione, "%s may only be read: it is not replaced", qUtf8Printable(file.filePath()));
        throw db::DbError::diCodice(SQLITE_READONLY);
    }
    // A new file under one name would leave the others on the old one: two databases from then on.
    struct stat stato{};
    if (::fstat(programma.descrittoreFile(), &stato) == 0 && stato.st_nlink > 1)
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("Il file del database '%1' ha anche altri nomi %2. Il nuovo file prenderebbe il posto "
                                    "di uno solo, e gli altri resterebbero al database precedente. Lasciare al database "
                                    "un nome solo per poter eseguire l'operazione.")
                         .arg(QDir::toNativeSeparators(file.filePath()),
                              altriNomi(programma.descrittoreFile(), file.absoluteFilePath(), stato.st_nlink)));
}

std::shared_ptr<GiornaleDiLavoro> iniziaGiornale(const FileDiLavoro &nuovo, RegistroDiLavoro::Operazione operazione)
{
    auto giornale = std::make_shared<GiornaleDiLavoro>(nuovo.lavoroCondiviso());
    RegistroDiLavoro registro;
    registro.operazione = operazione;
    registro.database = QFileInfo(contesto().percorsoReale()).fileName();
    registro.inodePrecedente = inodeDelFileAperto(contesto().descrittoreFile());
    registro.nuovo = nuovo.nome();
    registro.inodeNuovo = inodeDelFileAperto(nuovo.descrittore());
    giornale->registra(registro);
    return giornale;
}

void sostituisciArchivio(FileDiLavoro &nuovo, const std::shared_ptr<GiornaleDiLavoro> &giornale,
                         const QString &copiaPrecedente)
{
    ContestoProgramma &programma = contesto();
    const QString percorso = programma.connessione().percorso();
    const QString reale = programma.percorsoReale();
    const QString nome = QFileInfo(reale).fileName();
    const CartellaDiLavoro &lavoro = nuovo.lavoro();
    RegistroDiLavoro registro = giornale->registro();
    // The file in use, held by its claim whatever its names become.
    const int inUso = programma.descrittoreFile();
    nuovo.permessiDi(inUso);
    db::RivendicazioneFile sostituto;
    try {
        // Claimed before it takes the name, so that no other copy opens it in between.
        sostituto = programma.rivendicaSostituto(nuovo.percorso());
        // Opened as the program will open it, what the start reads read, while the file in use
        // keeps its name: after the rename nothing is left to fail for the file itself, and the
        // previous one, where the file system has no second names, would need a whole copy to
        // come back.
        programma.provaSostituto(nuovo.percorso(), sostituto);
    } catch (const Errore &errore) {
        throw nuovo.perIlFile(Errore(errore.numero(), errore.descrizione() +
                                                          QStringLiteral("\nL'archivio in uso non è stato modificato.")),
                              reale);
    }
    programma.chiudiPerSostituire();
    // The previous file keeps a name until the new one has its own: a second name in the work
    // folder where the file system has them, which costs nothing; where it has none, a copy only
    // for the dated copy asked for, and otherwise it is only held open (and copied back if the new
    // file does not open). The dated copy takes its name before the new file takes the database's:
    // a process stopped at any moment leaves the previous database under one of its names, and
    // the record tells the next start which.
    int conservato = -1;
    QString datataPresa;
    const auto chiudi = qScopeGuard([&conservato] {
        if (conservato >= 0)
            ::close(conservato);
    });
    try {
        if (lavoro.collega(inUso, PrecedenteNelLavoro))
            conservato = ::dup(inUso);
        else if (!copiaPrecedente.isEmpty())
            conservato = copiaNelLavoro(lavoro, inUso, PrecedenteNelLavoro, reale);
        registro.fase = RegistroDiLavoro::Fase::Sostituzione;
        if (conservato >= 0) {
            registro.conservato = PrecedenteNelLavoro;
            registro.inodeConservato = inodeDelFileAperto(conservato);
        }
        registro.datata = QFileInfo(copiaPrecedente).fileName();
        giornale->registra(registro);
        if (!registro.datata.isEmpty()) {
            // (a file that took the dated name meanwhile keeps it: another is recorded and taken)
            for (int volta = 1; datataPresa.isEmpty(); ++volta) {
                try {
                    lavoro.installa(PrecedenteNelLavoro, registro.datata, false);
                    datataPresa = registro.datata;
                } catch (const Errore &) {
                    if (volta == 3)
                        throw;
                    registro.datata = QFileInfo(copiaDatata(reale)).fileName();
                    giornale->registra(registro);
                }
            }
            lavoro.rendiDurevole();
        }
        try {
            nuovo.installa(nome);
        } catch (...) {
            // Nothing replaced: the dated name goes again; where it cannot, the next start removes it.
            if (!datataPresa.isEmpty() && !lavoro.ritira(datataPresa, conservato))
                giornale->lascia();
            throw;
        }
        lavoro.rendiDurevole();
    } catch (const Errore &errore) {
        programma.ricarica(percorso);
        throw Errore(errore.numero(), errore.descrizione() + QStringLiteral("\nL'archivio in uso non è stato modificato."));
    } catch (...) {
        programma.ricarica(percorso);
        throw;
    }
    db::RivendicazioneFile precedente = programma.passaAlSostituto(std::move(sostituto));
    std::optional<Errore> nonAperto;
    try {
        programma.ricarica(percorso);
        // The new file is the database: the previous one is not to be kept in the work folder
        // (it is still under its dated name, if one was asked for).
        lavoro.rimuovi(PrecedenteNelLavoro);
        return;
    } catch (const Errore &errore) {
        nonAperto = errore;
    } catch (const std::exception &errore) {
        nonAperto = Errore(Errore::AccessoFile, QString::fromLocal8Bit(errore.what()));
    }
    {
        const Errore &errore = *nonAperto;
        // The new file passed its check but does not open as the program's database: the
        // previous one goes back under its own name, and the program goes on with it. Its dated
        // name is taken back for it (nothing replaced it), or else its second name in the work
        // folder, or else a copy of it, which is claimed before it takes the name. Recorded first:
        // a stop on the way is finished by the next start.
        registro.fase = RegistroDiLavoro::Fase::Annullamento;
        registro.conservato = PrecedenteNelLavoro;
        try {
            giornale->registra(registro);
        } catch (const Errore &mancato) {
            qCWarning(registroSostituzione, "the rollback goes unrecorded: %s", qUtf8Printable(mancato.descrizione()));
        }
        try {
            if (!datataPresa.isEmpty())
                lavoro.riprendi(datataPresa, conservato, PrecedenteNelLavoro);
            conservaNelLavoro(lavoro, conservato >= 0 ? conservato : precedente.descrittore(), reale);
            if (!precedente.eIlFileA(lavoro.percorso(PrecedenteNelLavoro))) {
                try {
                    precedente = programma.rivendicaSostituto(lavoro.percorso(PrecedenteNelLavoro));
                } catch (const Errore &rivendicazione) {
                    throw nuovo.perIlFile(rivendicazione, reale);
                }
            }
            lavoro.installa(PrecedenteNelLavoro, nome);
            lavoro.rendiDurevole();
        } catch (const Errore &ritorno) {
            // The previous database stays where it is, and the record with it, for the next start.
            giornale->lascia();
            const QString dove = lavoro.fileDentro(PrecedenteNelLavoro) ? lavoro.percorsoVisibile(PrecedenteNelLavoro)
                                 : !datataPresa.isEmpty() ? QDir(QFileInfo(reale).absolutePath()).filePath(datataPresa)
                                                          : QString();
            throw Errore(ritorno.numero(),
                         errore.descrizione() + QLatin1Char('\n') + ritorno.descrizione() +
                             (dove.isEmpty() ? QString()
                                             : QStringLiteral("\nIl database di prima è conservato come '%1': il "
                                                              "prossimo avvio lo rimetterà al suo posto.")
                                                   .arg(QDir::toNativeSeparators(dove))));
        }
        programma.passaAlSostituto(std::move(precedente));
        programma.ricarica(percorso);
        const Errore detto = nuovo.perIlFile(errore, reale);
        throw SostituzioneAnnullata(
            Errore(detto.numero(), detto.descrizione() + QLatin1Char('\n') + annullata(registro.operazione, reale)), giornale);
    }
}

} // namespace manutenzione
