#include "maintenance/data/SostituzioneArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/HuffmanError.h"
#include "platform/Errore.h"
#include "platform/db/DbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroSostituzione, "quorvel.manutenzione")

constexpr int ErroreFile = HuffmanError::PathFileAccessError;

// The system's words go to the log; the user reads the codec's Italian ones.
Errore erroreDiSistema(const QString &cosa, int err)
{
    qCWarning(registroSostituzione, "%s: %s", qUtf8Printable(cosa), std::strerror(err));
    const QString motivo = HuffmanError::fromErrno(err, {}, false).description();
    return Errore(ErroreFile, QStringLiteral("%1: %2.").arg(cosa, motivo));
}

// Makes a rename in the folder durable.
void sincronizzaCartella(const QString &file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A second name for the same file when the file system allows it, otherwise a copy.
void conserva(const QString &percorso, const QString &copia)
{
    const QByteArray da = QFile::encodeName(percorso), a = QFile::encodeName(copia);
    if (::link(da.constData(), a.constData()) == 0)
        return;
    const int err = errno;
    if (err == EEXIST)
        throw erroreDiSistema(QStringLiteral("Impossibile conservare l'archivio precedente come '%1'").arg(copia), err);
    if (!QFile::copy(percorso, copia))
        throw Errore(ErroreFile, QStringLiteral("Impossibile conservare l'archivio precedente come '%1'.").arg(copia));
}

void rinomina(const QString &da, const QString &a)
{
    if (::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) != 0)
        throw erroreDiSistema(QStringLiteral("Impossibile sostituire l'archivio '%1'").arg(a), errno);
    sincronizzaCartella(a);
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
        throw Errore(HuffmanError::PermissionDenied,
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
        throw Errore(ErroreFile, QStringLiteral("Il file del database '%1' ha anche altri nomi (%2 in tutto): il nuovo "
                                                "file prenderebbe il posto di uno solo, e gli altri resterebbero al "
                                                "database precedente. Lasciare al database un nome solo per poter "
                                                "eseguire l'operazione.")
                                 .arg(QDir::toNativeSeparators(file.filePath()))
                                 .arg(stato.st_nlink));
}

void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaPrecedente)
{
    ContestoProgramma &programma = contesto();
    const QString percorso = programma.connessione().percorso();
    const QString reale = programma.percorsoReale();
    // The previous file keeps a name until the new one has opened, so that it can come back.
    const QString conservata = copiaPrecedente.isEmpty() ? copiaDatata(reale) : copiaPrecedente;
    nuovo.permessiDi(reale);
    // Claimed before it takes the name, so that no other copy opens it in between.
    db::RivendicazioneFile sostituto = programma.rivendicaSostituto(nuovo.percorso());
    programma.chiudiPerSostituire();
    try {
        conserva(reale, conservata);
        try {
            rinomina(nuovo.percorso(), reale);
        } catch (...) {
            QFile::remove(conservata); // a second name of the file in use, or a copy of it
            throw;
        }
        nuovo.consegnato();
    } catch (...) {
        programma.ricarica(percorso);
        throw;
    }
    db::RivendicazioneFile precedente = programma.passaAlSostituto(std::move(sostituto));
    try {
        programma.ricarica(percorso);
    } catch (...) {
        // The new file passed its check but does not open as the program's database: the
        // previous one goes back, under its own name, and the program goes on with it. A copy of
        // it (where the file system has no second names) is claimed before it takes the name.
        if (!precedente.eIlFileA(conservata))
            precedente = programma.rivendicaSostituto(conservata);
        rinomina(conservata, reale);
        programma.passaAlSostituto(std::move(precedente));
        programma.ricarica(percorso);
        throw;
    }
    if (copiaPrecedente.isEmpty() && !QFile::remove(conservata))
        qCWarning(registroSostituzione, "the previous file stays as %s", qUtf8Printable(conservata));
}

} // namespace manutenzione
