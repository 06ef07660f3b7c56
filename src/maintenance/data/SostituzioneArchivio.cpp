#include "maintenance/data/SostituzioneArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
#include "platform/CopiaContenuto.h"
#include "platform/Errore.h"
#include "platform/ErroriFile.h"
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

// The previous file in the work folder, until the new one has opened.
const QString NomePrecedente = QStringLiteral("precedente.mdb");

// A copy as `nome` in the work folder of the file open on `fd`, with its owner and permissions: a
// descriptor of it, the caller's to close.
int copiaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &nome)
{
    struct stat stato{};
    ::fstat(fd, &stato);
    const int copia = lavoro.crea(nome, O_RDWR, stato.st_mode & 07777);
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

// The previous file, `NomePrecedente` in the work folder, takes the dated name `datata` beside the
// database `reale`, or another one if a file took that meanwhile. Throws Errore.
QString installaDatata(const CartellaDiLavoro &lavoro, const QString &datata, const QString &reale)
{
    try {
        lavoro.installa(NomePrecedente, datata, false);
        return datata;
    } catch (const Errore &) {
        const QString altra = QFileInfo(copiaDatata(reale)).fileName();
        lavoro.installa(NomePrecedente, altra, false);
        return altra;
    }
}

// `nome` in the work folder for the file open on `fd`: a second name of it, or where the file
// system has none, a copy. A descriptor of what it names, the caller's to close.
int conservaNelLavoro(const CartellaDiLavoro &lavoro, int fd, const QString &nome)
{
    return lavoro.collega(fd, nome) ? ::dup(fd) : copiaNelLavoro(lavoro, fd, nome);
}

} // namespace

QString copiaDatata(const QString &percorso)
{
    const QFileInfo file(percorso);
    const QString data = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString suffisso = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    // Two restores within the same second keep both copies.
    QString nome = file.completeBaseName() + QLatin1Char('_') + data;
    for (int n = 2; QFileInfo::exists(file.absoluteDir().filePath(nome + suffisso)); ++n)
        nome = file.completeBaseName() + QLatin1Char('_') + data + QLatin1Char('_') + QString::number(n);
    return file.absoluteDir().filePath(nome + suffisso);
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
                     QStringLiteral("Il file del database '%1' ha anche altri nomi (%2 in tutto): il nuovo file "
                                    "prenderebbe il posto di uno solo, e gli altri resterebbero al database precedente. "
                                    "Lasciare al database un nome solo per poter eseguire l'operazione.")
                         .arg(QDir::toNativeSeparators(file.filePath()))
                         .arg(stato.st_nlink));
}

void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaPrecedente)
{
    ContestoProgramma &programma = contesto();
    const QString percorso = programma.connessione().percorso();
    const QString reale = programma.percorsoReale();
    const QString nome = QFileInfo(reale).fileName();
    const QString datata = QFileInfo(copiaPrecedente).fileName();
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
    // in between where there are second names, under both, until the user removes the dated one).
    int conservato = -1;
    QString nomeDatato;
    const auto chiudi = qScopeGuard([&conservato] {
        if (conservato >= 0)
            ::close(conservato);
    });
    try {
        if (lavoro.collega(inUso, NomePrecedente))
            conservato = ::dup(inUso);
        else if (!datata.isEmpty())
            conservato = copiaNelLavoro(lavoro, inUso, NomePrecedente);
        if (!datata.isEmpty()) {
            nomeDatato = installaDatata(lavoro, datata, reale);
            lavoro.rendiDurevole();
        }
        try {
            nuovo.installa(nome);
        } catch (...) {
            // Nothing replaced: the dated name goes again.
            if (!nomeDatato.isEmpty())
                lavoro.ritira(nomeDatato, conservato);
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
    } catch (...) {
        // The new file passed its check but does not open as the program's database: the
        // previous one goes back under its own name, and the program goes on with it. Its dated
        // name is taken back for it (nothing replaced it), or else its second name in the work
        // folder, or else a copy of it, which is claimed before it takes the name.
        if (!nomeDatato.isEmpty())
            lavoro.riprendi(nomeDatato, conservato, NomePrecedente);
        if (!QFileInfo::exists(lavoro.percorso(NomePrecedente)))
            ::close(conservaNelLavoro(lavoro, conservato >= 0 ? conservato : precedente.descrittore(), NomePrecedente));
        if (!precedente.eIlFileA(lavoro.percorso(NomePrecedente))) {
            try {
                precedente = programma.rivendicaSostituto(lavoro.percorso(NomePrecedente));
            } catch (const Errore &errore) {
                throw nuovo.perIlFile(errore, reale);
            }
        }
        lavoro.installa(NomePrecedente, nome);
        lavoro.rendiDurevole();
        programma.passaAlSostituto(std::move(precedente));
        programma.ricarica(percorso);
        throw;
    }
}

} // namespace manutenzione
