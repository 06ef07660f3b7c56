// Times the print of an immediate invoice of 1,500 lines (46 pages): building its report data from
// the database and drawing every page into a PDF file, against the bare query of its lines plus
// the same texts on as many pages written by plain QPainter calls into a PDF file (QPdfWriter),
// the texts read once beforehand so that none of the report layer runs in the anchor. Limit 0.55
// (the rule's 0.75): above the quiet runs at every scale (0.30 to 0.39) and below twice them, so
// that a print twice as slow fails.
// Also prints the time per page and the report data alone.
//
//   bench_stampa_fattura <large.mdb> [runs]      (default 7; the measures take turns, the best counts)
//
// The large database comes from bench_crea_database_grande. It is left as it was: the invoice is
// registered into a copy of it in a temporary folder, in the last working year (2025).
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "platform/report/data/CaricaLayout.h"
#include "platform/report/data/DocumentoReport.h"
#include "printing/data/StampeDocumenti.h"
#include "printing/modStampe.h"
#include "support/FatturaDiProva.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/PagineNude.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NumeroRighe = 1500;
// The limit the print was first given; the check's own is tighter (see the header).
constexpr double LimiteRegolaStampa = 0.75;
// Five quiet runs at each scale measured 0.30 to 0.39: at least 1.25 times the highest, and below
// twice the lowest.
constexpr double LimiteRapporto = 0.55;

// Any message means the print did not go as measured: say it and stop.
modStampe::PreparazioneStampa prepara(qint32 numero)
{
    auto stampa = modStampe::PreparaStampaFatturaImmediata(numero, 1);
    if (!stampa)
        std::exit(2);
    return std::move(*stampa);
}

// What the print button does up to the file: the report data, the layout's changes, every page.
int stampa(const report::DocumentoReport &layout, qint32 numero, const QString &pdf)
{
    report::DocumentoReport documento = layout;
    modStampe::ApplicaStampa(documento, prepara(numero));
    documento.esportaPdf(pdf);
    return documento.contaPagine();
}

// The bare query of the invoice's lines, every column read.
qint64 righeNude(qint64 idFattura)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT * FROM Fatture_Dettagli WHERE IDFattura = ? ORDER BY IDRiga"));
    query.bind(1, idFattura);
    qint64 letti = 0;
    while (query.next())
        for (int c = 0; c < query.numeroColonne(); ++c)
            letti += query.testo(c).size();
    return letti;
}

} // namespace

int main(int argc, char **argv)
{
    misure::impostazioniProprie();
    // Nothing is shown: the pages go to a file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [runs]\n", argv[0]);
        return 2;
    }
    Q_INIT_RESOURCE(Layouts);
    const QString origine = QString::fromLocal8Bit(argv[1]);
    const misure::StatoFile ingresso(origine);
    const int prove = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("copia.mdb"));
    const QString pdf = cartella.filePath(QStringLiteral("fattura.pdf"));
    if (!QFile::copy(origine, copia)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 2;
    }
    // No logo: the program folder is an empty one of the benchmark's own.
    modMain::ImpostaCartellaProgramma(cartella.path());
    misure::NessunDialogo dialoghi;
    ui::impostaDialoghi(&dialoghi);
    try {
        auto fattura = apriConFatturaDiProva(copia, NumeroRighe);
        if (!fattura)
            return 2;
        auto &d = *fattura;
        d.numero = modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), d.registro);
        const auto registrata = documenti::RegistraDocumento(d);
        if (!registrata)
            return 2;
        const qint64 idFattura = registrata->id;

        // The program loads a layout once and keeps it.
        const report::DocumentoReport layout(report::caricaLayout(QStringLiteral(":/layouts/arptFatturaImmediatavb.json")));
        const int pagine = stampa(layout, registrata->numero, pdf); // warms the caches
        report::DocumentoReport stampata = layout;
        modStampe::ApplicaStampa(stampata, prepara(registrata->numero));
        const misure::PagineNude nude(stampata);
        const QString pdfNudo = cartella.filePath(QStringLiteral("nudo.pdf"));
        const auto ancora = [&] {
            righeNude(idFattura);
            nude.scriviPdf(pdfNudo);
        };
        ancora();
        const auto tempi = misure::miglioriATurno(
            prove, {[&] { stampa(layout, registrata->numero, pdf); }, ancora, [&] { prepara(registrata->numero); }});
        const misure::Rapporto stampaPdf{tempi[0], tempi[1], LimiteRapporto, LimiteRegolaStampa};
        std::printf("immediate invoice of %d lines, %d pages, best of %d runs taking turns\n", NumeroRighe, pagine, prove);
        std::printf("  report data and every page to PDF    %7.1f ms (%.2f ms per page)\n", tempi[0], tempi[0] / pagine);
        std::printf("    of which the report data alone     %7.1f ms\n", tempi[2]);
        std::printf("  against the bare query of its lines and its %d texts drawn by plain QPainter into a PDF:\n"
                    "    %s\n",
                    nude.testi(), stampaPdf.figure().constData());
        misure::riportaVerifica(QStringLiteral("invoice to PDF"), stampaPdf);
        if (nude.pagine() != pagine) {
            std::fprintf(stderr, "the anchor drew %d pages, the print %d\n", nude.pagine(), pagine);
            return 2;
        }
        std::printf("  PDF of %lld bytes, plain PDF of %lld bytes\n", static_cast<long long>(QFile(pdf).size()),
                    static_cast<long long>(QFile(pdfNudo).size()));
        contesto().chiudi();
        ui::impostaDialoghi(nullptr);
        return misure::esito(stampaPdf.entro(), ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 2;
    }
}
