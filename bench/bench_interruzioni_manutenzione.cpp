// Backup, restore and compaction cut short: a child process runs the operation on a copy of the
// database and is killed (SIGKILL) at a random moment of it; afterwards the database must open
// with its key, pass the integrity check and hold exactly the rows it held before, or, after a
// restore that got as far as replacing the file, exactly the backup's rows. Then the same
// operation runs again to its end in the same folder, over whatever the cut left there.
//
//   bench_interruzioni_manutenzione <database.mdb> [runs]      (default 20 for each operation)
//
// The input file is copied and left as it was.
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/Interruzioni.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// The child: one operation on `database`, to its end.
int figlio(const QString &operazione, const QString &database, const QString &backup)
{
    try {
        contesto().ricarica(database);
        clsHuffman codec;
        // The parent times the kill from here, past the start-up of the process.
        if (!misure::segnalaInizio())
            return 1;
        if (operazione == QLatin1String("backup"))
            return manutenzione::backupArchivio(codec, backup) ? 0 : 1;
        if (operazione == QLatin1String("ripristino"))
            manutenzione::ripristinaArchivio(codec, backup);
        else
            manutenzione::compattaArchivio();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "child: %s\n", errore.what());
    }
    return 1;
}

// Every row of every table, sequences included, as one hash; empty when the file does not open
// with its key or fails the integrity check.
QByteArray impronta(const QString &percorso, QString &problema)
{
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return {};
        }
        QStringList tabelle;
        auto elenco = c->prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (elenco.next())
            tabelle << elenco.testo(0);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &tabella : tabelle) {
            // names read from the file's own catalogue
            // ordered by every column, which any table has (not all have a rowid)
            const int colonne = c->prepara(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(tabella)).numeroColonne();
            QStringList ordine;
            for (int k = 1; k <= colonne; ++k)
                ordine << QString::number(k);
            auto righe = c->prepara(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(tabella, ordine.join(QLatin1Char(','))));
            hash.addData(tabella.toUtf8());
            while (righe.next())
                for (int k = 0; k < righe.numeroColonne(); ++k) {
                    hash.addData(righe.isNull(k) ? QByteArrayView("\1") : QByteArrayView("\2"));
                    hash.addData(righe.testo(k).toUtf8());
                }
        }
        return hash.result();
    } catch (const Errore &errore) {
        problema = errore.descrizione();
        return {};
    }
}

void svuota(const QString &cartella)
{
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
}

// Runs the child on `database`; with `dopoUs` >= 0 it is killed that many microseconds after its
// operation began. The exit status, or -1 when it was killed; `durataUs` is how long the
// operation ran.
int esegui(const char *programma, const QString &operazione, const QString &database, const QString &backup,
           qint64 dopoUs, qint64 *durataUs = nullptr)
{
    return misure::eseguiFiglio(programma, {operazione.toLocal8Bit(), database.toLocal8Bit(), backup.toLocal8Bit()},
                                dopoUs, durataUs);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 5 && QByteArray(argv[1]) == "--figlio") {
        QCoreApplication app(argc, argv);
        return figlio(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_interruzioni_manutenzione <database.mdb> [runs]\n");
        return 2;
    }
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::atoi(argv[2]) : 20;
    const QString programma = QCoreApplication::applicationFilePath();

    QTemporaryDir radice(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-interruzioni-XXXXXX"));
    const QString originale = radice.filePath(QStringLiteral("originale.mdb"));
    const QString altro = radice.filePath(QStringLiteral("altro.mdb"));
    const QString backupAltro = radice.filePath(QStringLiteral("altro.bk"));
    const QString cartella = radice.filePath(QStringLiteral("lavoro"));
    const QString database = cartella + QStringLiteral("/dbqveuro.mdb");
    const QString backup = radice.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    QFile::copy(ingresso.percorso(), originale);
    QFile::copy(ingresso.percorso(), altro);
    // The backup to restore holds other rows than the database it replaces.
    db::Connection::apri(altro, impostazioni::chiaveDatabase())
        ->eseguiScript(QStringLiteral("DELETE FROM Comuni WHERE IDCodiceComune % 3 = 0;"
                                      "INSERT INTO Comuni (Comune) VALUES ('Dal backup');"));
    if (esegui(programma.toLocal8Bit().constData(), QStringLiteral("backup"), altro, backupAltro, -1) != 0)
        return 2;
    QString problema;
    const QByteArray primaDi = impronta(originale, problema), delBackup = impronta(altro, problema);
    if (primaDi.isEmpty() || delBackup.isEmpty() || primaDi == delBackup) {
        std::fprintf(stderr, "cannot prepare: %s\n", qPrintable(problema));
        return 2;
    }

    std::mt19937 caso(20261212);
    bool tuttoBene = true;
    for (const QString &operazione : {QStringLiteral("backup"), QStringLiteral("ripristino"), QStringLiteral("compattazione")}) {
        const QString sorgente = operazione == QLatin1String("ripristino") ? backupAltro : backup;
        // How long the whole operation takes: the kills fall anywhere within it.
        svuota(cartella);
        QFile::copy(originale, database);
        qint64 durata = 0;
        if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, -1, &durata) != 0) {
            std::printf("%s: does not run to its end\n", qPrintable(operazione));
            return 1;
        }
        int uccisi = 0, primaDellaSostituzione = 0, dopo = 0, falliti = 0;
        for (int prova = 0; prova < prove; ++prova) {
            svuota(cartella);
            QFile::copy(originale, database);
            const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, durata * 11 / 10)(caso);
            if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, dopoUs) == -1)
                ++uccisi;
            QString errore;
            const QByteArray adesso = impronta(database, errore);
            if (adesso == primaDi)
                ++primaDellaSostituzione;
            else if (operazione == QLatin1String("ripristino") && adesso == delBackup)
                ++dopo;
            else {
                ++falliti;
                std::printf("%s, killed after %lld us: %s\n", qPrintable(operazione), static_cast<long long>(dopoUs),
                            errore.isEmpty() ? "rows differ" : qPrintable(errore));
            }
            // Over what the cut left behind, the operation runs again to its end.
            if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, -1) != 0) {
                ++falliti;
                std::printf("%s, after a kill at %lld us: the next run fails\n", qPrintable(operazione),
                            static_cast<long long>(dopoUs));
            }
        }
        std::printf("%-13s %d runs over %.1f ms: %d killed, afterwards %d with the rows before, %d with the backup's rows, "
                    "%d wrong\n", qPrintable(operazione), prove, durata / 1000.0, uccisi, primaDellaSostituzione, dopo, falliti);
        tuttoBene = tuttoBene && falliti == 0;
    }
    return misure::esito(tuttoBene, ingresso);
}
