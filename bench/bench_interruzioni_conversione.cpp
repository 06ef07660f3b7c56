// Conversions cut short: a child process makes, in a copy of the database, a deferred invoice of 50
// delivery notes of 20 lines, an invoice or a delivery note of a pro-forma of 300 lines, and is killed
// (SIGKILL) at a random moment. Afterwards the file must pass the integrity check and hold either the
// whole new document (header, lines, and for the deferred invoice its references, instalments and the
// notes marked, for the invoice its instalments) or nothing of it; once the child said it committed,
// the whole document. After its commit the child goes on reading the whole file as long again, as the
// program goes on with the database while it opens the new document, so that the kills land on both
// sides of the commit. Each conversion counts
// only the kills that landed while the child was at work: `runs` of them, some before the commit and
// some after.
//
//   bench_interruzioni_conversione <large.mdb> [runs]      (default 20)
//
// The input file is copied and left as it was.
#include "conversion/data/DocumentoDaProforma.h"
#include "conversion/data/FatturaDaDDT.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "support/ConversioniDiProva.h"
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

constexpr int NumeroBolle = 50;
constexpr int RigheBolla = 20;
constexpr int RigheProforma = 300;

// What the parent prepared in the copy: the first note's ID, the pro-forma's, and the highest IDs
// and the count of invoices before any conversion.
struct Preparato {
    qint64 primaBolla = 0, proforma = 0, ultimaFattura = 0, ultimaBolla = 0, fatture = 0;
};

enum class Conversione { Differita, Fattura, DDT };
const char *const NomiConversioni[] = {"differita", "fattura", "ddt"};

// The notes added to the copy: IDs from `primo` on, in number order.
std::vector<qint64> bolleDa(qint64 primo)
{
    std::vector<qint64> id;
    for (int i = 0; i < NumeroBolle; ++i)
        id.push_back(primo + i);
    return id;
}

int figlio(const QString &database, Conversione tipo, qint64 id)
{
    misure::NessunDialogo dialoghi("child", 1, true);
    ui::impostaDialoghi(&dialoghi);
    try {
        contesto().apri(database);
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2025");
        // The parent times the kill from here, past the start-up of the process.
        if (!misure::segnalaInizio())
            return 1;
        const QDate oggi(2025, 6, 30);
        bool fatto = false;
        switch (tipo) {
        case Conversione::Differita: fatto = conversione::EmettiFatturaDaDDT({bolleDa(id), 1, oggi}).has_value(); break;
        case Conversione::Fattura:
            fatto = conversione::CreaDocumentoDaProforma(conversione::Destinazione::Fattura, id, 1, oggi).has_value();
            break;
        case Conversione::DDT:
            fatto = conversione::CreaDocumentoDaProforma(conversione::Destinazione::DDT, id, 1, oggi).has_value();
            break;
        }
        if (!fatto || !misure::segnalaCommit())
            return 1;
        misure::continuaDopoIlCommit();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    }
    return 1;
}

// 0 nothing of the new document, 1 all of it, -1 damaged or half there.
int stato(const QString &percorso, Conversione tipo, const Preparato &p, QString &problema)
{
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return -1;
        }
        auto q = c->prepara(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM Fatture WHERE IDFattura > ?3), "
            "(SELECT COUNT(*) FROM Fatture_Dettagli WHERE IDFattura > ?3), "
            "(SELECT COUNT(*) FROM Scadenzario WHERE IDDocumento > ?3), "
            "(SELECT COUNT(*) FROM Bolle WHERE IDBolla > ?4), "
            "(SELECT COUNT(*) FROM Bolle_Dettagli WHERE IDBolla > ?4), "
            "(SELECT COUNT(*) FROM Fatture_RiferimentoBolle WHERE IDBolla BETWEEN ?1 AND ?2), "
            "(SELECT COUNT(*) FROM Bolle WHERE IDBolla BETWEEN ?1 AND ?2 AND EmessaFattura = 'S'), "
            "(SELECT COUNT(*) FROM Fatture)"));
        q.bindTutti({p.primaBolla, p.primaBolla + NumeroBolle - 1, p.ultimaFattura, p.ultimaBolla});
        q.next();
        const qint64 fatture = q.intero(0), righeFattura = q.intero(1), scadenze = q.intero(2), bolle = q.intero(3),
                     righeBolla = q.intero(4), riferimenti = q.intero(5), segnate = q.intero(6),
                     tutteLeFatture = q.intero(7);
        problema = QStringLiteral("%1 invoices (%2 in all), %3 invoice lines, %4 instalments, %5 delivery notes, "
                                  "%6 note lines, %7 references, %8 notes marked")
                       .arg(fatture).arg(tutteLeFatture - p.fatture).arg(righeFattura).arg(scadenze).arg(bolle)
                       .arg(righeBolla).arg(riferimenti).arg(segnate);
        // Nothing but the new rows may have changed.
        if (tutteLeFatture - p.fatture != fatture || (tipo != Conversione::Differita && riferimenti + segnate != 0))
            return -1;
        if (fatture + righeFattura + scadenze + bolle + righeBolla + riferimenti + segnate == 0)
            return 0;
        switch (tipo) {
        case Conversione::Differita:
            if (fatture == 1 && riferimenti == NumeroBolle && segnate == NumeroBolle &&
                righeFattura == NumeroBolle * (RigheBolla + 1) && scadenze == 3 && bolle == 0)
                return 1;
            break;
        case Conversione::Fattura:
            if (fatture == 1 && righeFattura == RigheProforma && scadenze == 3 && bolle == 0 && righeBolla == 0)
                return 1;
            break;
        case Conversione::DDT:
            if (bolle == 1 && righeBolla == RigheProforma && fatture == 0 && righeFattura == 0 && scadenze == 0)
                return 1;
            break;
        }
    } catch (const Errore &errore) {
        problema = errore.descrizione();
    }
    return -1;
}

} // namespace

// The runs: the documents to convert added to the input's copy, then for each conversion three runs to
// their end to time the work (the median) and the kills.
int prove(const misure::ProveInterruzione &p)
{
    Preparato preparato;
    {
        misure::NessunDialogo dialoghi;
        ui::impostaDialoghi(&dialoghi);
        try {
            contesto().apri(p.originale);
            contesto().caricaDati();
            contesto().annoRiferimento = QStringLiteral("2025");
            preparato.primaBolla = aggiungiBolleDiProva(NumeroBolle, RigheBolla).front();
            preparato.proforma = aggiungiProformaDiProva(RigheProforma);
            auto q = modMain::ConnessioneDB().prepara(QStringLiteral(
                "SELECT (SELECT MAX(IDFattura) FROM Fatture), (SELECT MAX(IDBolla) FROM Bolle), (SELECT COUNT(*) "
                "FROM Fatture)"));
            q.next();
            preparato.ultimaFattura = q.intero(0);
            preparato.ultimaBolla = q.intero(1);
            preparato.fatture = q.intero(2);
            contesto().chiudi();
        } catch (const Errore &errore) {
            std::fprintf(stderr, "%s\n", qPrintable(errore.descrizione()));
            return 2;
        }
        ui::impostaDialoghi(nullptr);
    }

    bool bene = true;
    std::mt19937 caso(20261213);
    for (Conversione tipo : {Conversione::Differita, Conversione::Fattura, Conversione::DDT}) {
        const char *nome = NomiConversioni[int(tipo)];
        const qint64 id = tipo == Conversione::Differita ? preparato.primaBolla : preparato.proforma;
        const misure::Figlio figlio{p.programma, {p.database, QString::fromLatin1(nome), QString::number(id)},
                                    misure::copiaDi(p.originale, p.database)};
        const qint64 durata = misure::durataMediana(figlio);
        if (durata < 0) {
            std::printf("%s: the conversion does not run to its end\n", nome);
            return 1;
        }
        int niente = 0, tutto = 0, falliti = 0;
        const misure::ColpiAlCommit colpi =
            misure::uccisioniAttornoAlCommit(figlio, durata, p.prove, caso, [&](qint64 dopoUs, bool convertito) {
                QString problema;
                const int s = stato(p.database, tipo, preparato, problema);
                if (s == 0 && !convertito)
                    ++niente;
                else if (s == 1)
                    ++tutto;
                else {
                    ++falliti;
                    std::printf("%s killed after %lld us%s: %s\n", nome, static_cast<long long>(dopoUs),
                                convertito ? " (committed)" : "", qPrintable(problema));
                }
            });
        std::printf("%-9s %s (a run %.1f ms): afterwards %d with nothing, %d with the whole document, %d wrong\n", nome,
                    qPrintable(colpi.resoconto()), durata / 1000.0, niente, tutto, falliti);
        const bool abbastanza = colpi.abbastanza(p.prove, QString::fromLatin1(nome));
        bene = bene && falliti == 0 && abbastanza;
    }
    return misure::esito(bene, p.ingresso);
}

int main(int argc, char **argv)
{
    return misure::eseguiInterruzioni(
        argc, argv, "bench_interruzioni_conversione", 3,
        [](const QStringList &argomenti) {
            for (int c = 0; c < 3; ++c)
                if (argomenti[1] == QLatin1String(NomiConversioni[c]))
                    return figlio(argomenti[0], Conversione(c), argomenti[2].toLongLong());
            return 2;
        },
        prove);
}
