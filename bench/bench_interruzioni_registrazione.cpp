// Registration and stock unload cut short: a child process registers an invoice of 50 lines with
// three instalments into a copy of the database and unloads its stock, and is killed (SIGKILL) at
// a random moment. Afterwards the file must pass the integrity check and hold either the whole
// document with its lines and instalments or nothing of it, and either the whole unload or none
// of it (and no unload without its document).
//
//   bench_interruzioni_registrazione <large.mdb> [runs]      (default 20)
//
// The input file is copied and left as it was.
#include "core/data/Impostazioni.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/ScaricoMagazzino.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "support/FatturaDiProva.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int NumeroRighe = 50;
constexpr int Numero = 999999; // a number no generated invoice has

int figlio(const QString &database)
{
    misure::NessunDialogo dialoghi("child", 1, true);
    ui::impostaDialoghi(&dialoghi);
    try {
        auto fattura = apriConFatturaDiProva(database, NumeroRighe);
        if (!fattura)
            return 1;
        auto &d = *fattura;
        d.numero = Numero;
        if (!misure::segnalaAvvio())
            return 1;
        if (!documenti::RegistraDocumento(d) || !documenti::ScaricaMagazzino(d.righe, d.testata.data))
            return 1;
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    }
    return 1;
}

// What the file holds of the document and of the unload: -1 when it is damaged or half there.
struct Stato {
    int documento = -1; // 0 nothing, 1 whole
    int scarico = -1;   // 0 none, 1 whole
};

Stato stato(const QString &percorso, double scaricoPrima, QString &problema)
{
    Stato s;
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return s;
        }
        auto q = c->prepara(QStringLiteral(
            "SELECT COUNT(*), (SELECT COUNT(*) FROM Fatture_Dettagli d WHERE d.IDFattura IN (SELECT IDFattura FROM "
            "Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025)), (SELECT COUNT(*) FROM Scadenzario s "
            "WHERE s.IDDocumento IN (SELECT IDFattura FROM Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = "
            "2025)) FROM Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025"));
        q.bind(1, Numero);
        q.next();
        const qint64 testate = q.intero(0), righe = q.intero(1), scadenze = q.intero(2);
        if (testate == 0 && righe == 0 && scadenze == 0)
            s.documento = 0;
        else if (testate == 1 && righe == NumeroRighe && scadenze == 3)
            s.documento = 1;
        auto scarico = c->prepara(QStringLiteral(
            "SELECT SUM(Scarico) FROM (SELECT Scarico FROM Articoli ORDER BY IDArticolo LIMIT ?)"));
        scarico.bind(1, NumeroRighe);
        scarico.next();
        const double differenza = scarico.reale(0) - scaricoPrima;
        if (differenza == 0)
            s.scarico = 0;
        else if (differenza == 2.0 * NumeroRighe)
            s.scarico = 1;
        if (s.documento < 0 || s.scarico < 0)
            problema = QStringLiteral("%1 headers, %2 lines, %3 instalments, %4 unloaded")
                           .arg(testate).arg(righe).arg(scadenze).arg(differenza);
    } catch (const Errore &errore) {
        problema = errore.descrizione();
    }
    return s;
}

double scaricoIniziale(const QString &percorso)
{
    auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    auto q = c->prepara(QStringLiteral("SELECT SUM(Scarico) FROM (SELECT Scarico FROM Articoli ORDER BY IDArticolo LIMIT ?)"));
    q.bind(1, NumeroRighe);
    q.next();
    return q.reale(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--figlio") {
        QCoreApplication app(argc, argv);
        return figlio(QString::fromLocal8Bit(argv[2]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_interruzioni_registrazione <large.mdb> [runs]\n");
        return 2;
    }
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::atoi(argv[2]) : 20;
    const QByteArray programma = QCoreApplication::applicationFilePath().toLocal8Bit();

    QTemporaryDir radice(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-registrazione-XXXXXX"));
    const QString originale = radice.filePath(QStringLiteral("originale.mdb"));
    const QString database = radice.filePath(QStringLiteral("dbqveuro.mdb"));
    QFile::copy(ingresso.percorso(), originale);
    const double prima = scaricoIniziale(originale);

    QFile::copy(originale, database);
    qint64 durata = 0;
    if (misure::eseguiFiglio(programma.constData(), {database}, -1, &durata) != 0) {
        std::printf("the registration does not run to its end\n");
        return 1;
    }
    std::mt19937 caso(20261213);
    int uccisi = 0, niente = 0, soloDocumento = 0, tutto = 0, falliti = 0;
    for (int prova = 0; prova < prove; ++prova) {
        QFile::remove(database);
        QFile::copy(originale, database);
        const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, durata * 11 / 10)(caso);
        if (misure::eseguiFiglio(programma.constData(), {database}, dopoUs) == -1)
            ++uccisi;
        QString problema;
        const Stato s = stato(database, prima, problema);
        if (s.documento == 0 && s.scarico == 0)
            ++niente;
        else if (s.documento == 1 && s.scarico == 0)
            ++soloDocumento;
        else if (s.documento == 1 && s.scarico == 1)
            ++tutto;
        else {
            ++falliti;
            std::printf("killed after %lld us: %s\n", static_cast<long long>(dopoUs),
                        problema.isEmpty() ? "unload without its document" : qPrintable(problema));
        }
    }
    std::printf("%d runs over %.1f ms: %d killed; afterwards %d with nothing, %d with the document only, "
                "%d with document and unload, %d wrong\n",
                prove, durata / 1000.0, uccisi, niente, soloDocumento, tutto, falliti);
    return misure::esito(falliti == 0, ingresso);
}
