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

// In the work folder: the previous file's second name, and its copy about to take a dated name.
const QString NomePrecedente = QStringLiteral("precedente.mdb");
const QString NomeCopia = QStringLiteral("copia.mdb");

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
    if (::stat(QFile::encodeName(file.filePath()).constData(), &stato) == 0 && stato.st_nlink > 1)
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("Il file del database '%1' ha anche altri nomi (%2 in tutto): il nuovo file "
                                    "prenderebbe il posto di uno solo, e gli altri resterebbero al database precedente. "
                                    "Lasciare al database un nome solo per poter eseguire l'operazione.")
                         .arg(QDir::toNativeSeparators(file.filePath()))
                         .arg(stato.st_nlink));
}

void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaDatata)
{
    ContestoProgramma &programma = contesto();
    const QString percorso = programma.connessione().percorso();
    const QString reale = programma.percorsoReale();
    const QString nome = QFileInfo(reale).fileName();
    const QString datata = QFileInfo(copiaDatata).fileName();
    const CartellaDiLavoro &lavoro = nuovo.lavoro();
    nuovo.permessiDi(reale);
    // Claimed before it takes the name, so that no other copy opens it in between.
    db::RivendicazioneFile sostituto = programma.rivendicaSostituto(nuovo.percorso());
    programma.chiudiPerSostituire();
    // The dated copy, while it has its name.
    int conservata = -1;
    const auto chiudi = qScopeGuard([&conservata] {
        if (conservata >= 0)
            ::close(conservata);
    });
    // The previous file keeps a second name in the work folder where the file system has them,
    // which costs nothing, until the new one has opened: once the new file has its name, a file
    // with no name left cannot be given one again. Elsewhere it is held open, and copied back only
    // if the new file does not open.
    bool conSecondoNome = false;
    try {
        // The file in use, held by its claim whatever its names become.
        const int inUso = programma.blocco()->rivendicazione().descrittore();
        if (!datata.isEmpty()) {
            conservata = conservaNelLavoro(lavoro, inUso, NomeCopia);
            lavoro.installa(NomeCopia, datata, false);
        }
        conSecondoNome = lavoro.collega(inUso, NomePrecedente);
        nuovo.installa(nome);
    } catch (...) {
        if (conservata >= 0)
            lavoro.ritira(datata, conservata);
        programma.ricarica(percorso);
        throw;
    }
    db::RivendicazioneFile precedente = programma.passaAlSostituto(std::move(sostituto));
    try {
        programma.ricarica(percorso);
    } catch (...) {
        // The new file passed its check but does not open as the program's database: the
        // previous one goes back under its own name (the dated copy going: nothing replaced it),
        // and the program goes on with it. A copy of it is claimed before it takes the name.
        if (!conSecondoNome) {
            ::close(copiaNelLavoro(lavoro, precedente.descrittore(), NomePrecedente));
            precedente = programma.rivendicaSostituto(lavoro.percorso(NomePrecedente));
        }
        lavoro.installa(NomePrecedente, nome);
        if (conservata >= 0)
            lavoro.ritira(datata, conservata);
        programma.passaAlSostituto(std::move(precedente));
        programma.ricarica(percorso);
        throw;
    }
}

} // namespace manutenzione
