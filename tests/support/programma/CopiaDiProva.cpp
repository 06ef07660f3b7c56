// A copy of the program for the tests that need two of them at once: the program's own start-up
// (settings, database opening and its messages) in a process of its own, on the settings of the
// environment it is started in, then the work it is asked for. What the user would see is written
// on standard output, one line each; file dialogs are cancelled.
//
// Usage: quorvel_copia_di_prova <program folder> [--crea-anno N] [--apri-anno N] [--compatta]
// Output: "messaggio<TAB>text" (line breaks written \n) and "file<TAB>title" while starting, then
// "avviato" or "terminato"; once started "fatto<TAB>work" or "errore<TAB>work<TAB>n - text" for
// each piece of work, and "pronto". A copy that started then keeps the database until its standard
// input ends (or it is killed).
#include "core/Avvio.h"
#include "core/data/Archivi.h"
#include "core/data/modMain.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/QuorvelApplication.h"

#include <cstdio>
#include <functional>

namespace {

void scrivi(const QString &riga)
{
    std::printf("%s\n", qUtf8Printable(riga));
    std::fflush(stdout);
}

class DialoghiScritti : public ui::DialogService
{
public:
    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *) override
    {
        scrivi(QStringLiteral("messaggio\t") + QString(messaggio.testo).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        switch (messaggio.pulsanti) {
        case ui::Pulsanti::SiNo:
        case ui::Pulsanti::SiNoAnnulla:
            return ui::Risposta::No;
        default:
            return ui::Risposta::Ok;
        }
    }
    QString apriFile(const ui::RichiestaFile &richiesta, QWidget *) override
    {
        scrivi(QStringLiteral("file\t") + richiesta.titolo);
        return {};
    }
    QString salvaFile(const ui::RichiestaFile &richiesta, QWidget *genitore) override { return apriFile(richiesta, genitore); }
};

class FinestreNascoste : public modMain::FinestreAvvio
{
public:
    void mostraSplash() override {}
    std::optional<int> creaPrimoArchivio() override { return std::nullopt; }
    void primaDellApertura(const QString &percorsoDatabase) override { manutenzione::recuperaLavoriInterrotti(percorsoDatabase); }
    void preparaPrincipale(const QString &, const QString &) override {}
    void mostraPrincipale() override {}
};

} // namespace

int main(int argc, char **argv)
{
    ui::QuorvelApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder> [--crea-anno N] [--apri-anno N] [--compatta]\n", argv[0]);
        return 2;
    }
    DialoghiScritti dialoghi;
    ui::impostaDialoghi(&dialoghi);
    modMain::ImpostaCartellaProgramma(QString::fromLocal8Bit(argv[1]));
    FinestreNascoste finestre;
    if (modMain::Main(finestre) != modMain::EsitoAvvio::Avviato) {
        scrivi(QStringLiteral("terminato"));
        return 0;
    }
    scrivi(QStringLiteral("avviato"));
    for (int i = 2; i < argc; ++i) {
        const QString lavoro = QString::fromLocal8Bit(argv[i]);
        const int anno = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]).toInt() : 0;
        std::function<void()> esegui;
        if (lavoro == QLatin1String("--crea-anno"))
            esegui = [anno] { modArchivi::CreaArchivio(anno); };
        else if (lavoro == QLatin1String("--apri-anno"))
            esegui = [anno] { modArchivi::ApriAnno(anno); };
        else if (lavoro == QLatin1String("--compatta"))
            esegui = [] { manutenzione::compattaArchivio(); };
        else {
            std::fprintf(stderr, "unknown work %s\n", argv[i]);
            return 2;
        }
        if (lavoro != QLatin1String("--compatta"))
            ++i;
        try {
            esegui();
            scrivi(QStringLiteral("fatto\t") + lavoro);
        } catch (const Errore &errore) {
            scrivi(QStringLiteral("errore\t%1\t%2 - %3").arg(lavoro).arg(errore.numero()).arg(errore.descrizione()));
        }
    }
    scrivi(QStringLiteral("pronto"));
    while (std::getchar() != EOF) {
    }
    return 0;
}
