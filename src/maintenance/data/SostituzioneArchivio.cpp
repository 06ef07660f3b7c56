#include "maintenance/data/SostituzioneArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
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

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroSostituzione, "quorvel.manutenzione")

// A copy as `nome` in the work folder of the file open on `fd`, with its owner and permissions (not
// its set-ID and sticky bits): a descriptor of it, the caller's to close.
int copiaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &nome)
{
    struct stat stato{};
    ::fstat(fd, &stato);
    const int copia = lavoro.crea(nome, O_RDWR, stato.st_mode & 0777);
    const EsitoCopia esito = copiaContenuto(fd, copia);
    const int err = esito.errore != 0 ? esito.errore : ::fsync(copia) != 0 ? errno : 0;
    if (err != 0) {
        ::close(copia);
        const Errore motivo = errorifile::daErrno(err, !esito.scrivendo, lavoro.cartella());
        throw Errore(motivo.numero(), QStringLiteral("Impossibile conservare l'archivio precedente: %1").arg(motivo.descrizione()));
    }
    if (::fchown(copia, stato.st_uid, stato.st_gid) != 0)
        qCWarning(registroSostituzione, "the copy of the previous file keeps its maker as owner");
    return copia;
}

// The previous file, `precedente` in the work folder, takes the dated name `datata` beside the
// database `reale`, or another one if a file took that meanwhile. Throws Errore.
QString installaDatata(const CartellaDiLavoro &lavoro, const QString &precedente, const QString &datata,
                       const QString &reale)
{
    try {
        lavoro.installa(precedente, datata, false);
        return datata;
    } catch (const Errore &) {
        const QString altra = QFileInfo(copiaDatata(reale)).fileName();
        lavoro.installa(precedente, altra, false);
        return altra;
    }
}

// `nome` in the work folder for the file open on `fd`: a second name of it, or where the file
// system has none, a copy. A descriptor of what it names, the caller's to close.
int conservaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &nome)
{
    return lavoro.collega(fd, nome) ? ::dup(fd) : copiaNelLavoro(lavoro, fd, nome);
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

void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaPrecedente)
{
    ContestoProgramma &programma = contesto();
    const QString percorso = programma.connessione().percorso();
    const QString reale = programma.percorsoReale();
    const QString nome = QFileInfo(reale).fileName();
    const QString datata = QFileInfo(copiaPrecedente).fileName();
    // The previous file's name in the work folder, until the new one has opened: where the process
    // stops or fails while that is its only name, the work folder keeps it beside as a dated copy.
    const QString precedenteNelLavoro = CartellaDiLavoro::nomeDaConservare(nome);
    const CartellaDiLavoro &lavoro = nuovo.lavoro();
    // The file in use, held by its claim whatever its names become.
    const int inUso = programma.descrittoreFile();
    nuovo.permessiDi(inUso);
    db::RivendicazioneFile sostituto;
    try {
        // Claimed before it takes the name, so that no other copy opens it in between.
        sostituto = programma.rivendicaSostituto(nuovo.percorso());
        // Opened as the program will open it, while the file in use keeps its name: after the
        // rename nothing is left to fail for the file itself, and the previous one, where the file
        // system has no second names, would need a whole copy to come back.
        programma.provaSostituto(nuovo.percorso(), sostituto);
    } catch (const Errore &errore) {
        throw nuovo.perIlFile(errore, reale);
    }
    programma.chiudiPerSostituire();
    // The previous file keeps a name until the new one has its own: a second name in the work
    // folder where the file system has them, which costs nothing; where it has none, a copy only
    // for the dated copy asked for, and otherwise it is only held open (and copied back if the new
    // file does not open). The dated copy takes its name before the new file takes the database's:
    // a process stopped at any moment leaves the previous database under one of its names (stopped
    // in between where there are second names, under both, until the next start removes the dated
    // one), or in the work folder under the name the next clearing keeps.
    int conservato = -1;
    QString datataPresa;
    const auto chiudi = qScopeGuard([&conservato] {
        if (conservato >= 0)
            ::close(conservato);
    });
    try {
        if (lavoro.collega(inUso, precedenteNelLavoro))
            conservato = ::dup(inUso);
        else if (!datata.isEmpty())
            conservato = copiaNelLavoro(lavoro, inUso, precedenteNelLavoro);
        if (!datata.isEmpty()) {
            datataPresa = installaDatata(lavoro, precedenteNelLavoro, datata, reale);
            lavoro.rendiDurevole();
        }
        try {
            nuovo.installa(nome);
        } catch (...) {
            // Nothing replaced: the dated name goes again.
            if (!datataPresa.isEmpty())
                lavoro.ritira(datataPresa, conservato);
            throw;
        }
        lavoro.rendiDurevole();
    } catch (...) {
        programma.ricarica(percorso);
        throw;
    }
    db::RivendicazioneFile precedente = programma.passaAlSostituto(std::move(sostituto));
    try {
        programma.ricarica(percorso);
        // The new file is the database: the previous one is not to be kept from the work folder
        // (it is still under its dated name, if one was asked for).
        lavoro.rimuovi(precedenteNelLavoro);
    } catch (...) {
        // The new file passed its check but does not open as the program's database: the
        // previous one goes back under its own name, and the program goes on with it. Its dated
        // name is taken back for it (nothing replaced it), or else its second name in the work
        // folder, or else a copy of it, which is claimed before it takes the name.
        if (!datataPresa.isEmpty())
            lavoro.riprendi(datataPresa, conservato, precedenteNelLavoro);
        if (!QFileInfo::exists(lavoro.percorso(precedenteNelLavoro)))
            ::close(conservaNelLavoro(lavoro, conservato >= 0 ? conservato : precedente.descrittore(), precedenteNelLavoro));
        if (!precedente.eIlFileA(lavoro.percorso(precedenteNelLavoro))) {
            try {
                precedente = programma.rivendicaSostituto(lavoro.percorso(precedenteNelLavoro));
            } catch (const Errore &errore) {
                throw nuovo.perIlFile(errore, reale);
            }
        }
        lavoro.installa(precedenteNelLavoro, nome);
        lavoro.rendiDurevole();
        programma.passaAlSostituto(std::move(precedente));
        programma.ricarica(percorso);
        throw;
    }
}

} // namespace manutenzione
