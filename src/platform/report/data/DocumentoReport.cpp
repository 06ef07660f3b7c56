/*
 * Builds a report's outputs from one layout and its data: a file name to propose, page images, the
 * texts a page prints, painting onto paged devices, and PDF files. Each output first computes the
 * pages with pagine(), or takes pages already computed, then finds the wanted page by its 1-based
 * number and hands it to report::disegnaPagina with a context of layout, data, page number, page
 * count and print date. PDF export takes one of two routes: ScritturaPdf when the layout's fonts
 * can be embedded, otherwise a QPdfWriter over a FileNuovo that is committed only once painting
 * has ended.
 */
#include "platform/report/data/DocumentoReport.h"
#include "platform/FileNuovo.h"
#include "platform/report/data/DisegnoPagina.h"
#include "platform/report/data/ErroreReport.h"
#include "platform/report/data/ScritturaPdf.h"

#include <QPainter>
#include <QRegularExpression>
#include <QPdfWriter>
#include <tuple>

namespace report {

// m_originale is declared before m_layout, so it is initialised first and copies the layout before
// m_layout moves it away.
DocumentoReport::DocumentoReport(LayoutReport layout) : m_originale(layout), m_layout(std::move(layout)) {}

QString DocumentoReport::nomeFile() const
{
    QString nome = m_nomeFile;
    if (nome.isEmpty()) {
        // Only when no file name was set does the caption stand in, minus the program's name and
        // any following "Anteprima".
        static const QRegularExpression prefisso(QStringLiteral("^Quorvel\\s*-\\s*(Anteprima\\s+)?"));
        nome = QString(titolo()).remove(prefisso);
    }
    static const QRegularExpression vietati(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Backslash, slash, colon, star, question mark, double quote, angle brackets, pipe and control
    // characters each become "-", then spaces at the ends are trimmed.
    nome = nome.replace(vietati, QStringLiteral("-")).trimmed();
    // A name that ends up empty falls back to the layout's name.
    return nome.isEmpty() ? m_layout.nome : nome;
}

// Throws NomeSconosciuto for a number below 1 or above the page count, so callers can index
// without checking.
const Pagina &DocumentoReport::paginaNumero(const std::vector<Pagina> &pagine, int numero) const
{
    if (numero < 1 || numero > static_cast<int>(pagine.size()))
        throw ErroreReport(ErroreReport::NomeSconosciuto,
                           QStringLiteral("layout %1 has no page %2 (pages: %3)").arg(nome()).arg(numero).arg(pagine.size()));
    return pagine[static_cast<size_t>(numero - 1)];
}

QImage DocumentoReport::immaginePagina(int numero, int dpi) const
{
    const std::vector<Pagina> tutte = pagine();
    // Called only for its check: an out-of-range number throws before any image is allocated.
    paginaNumero(tutte, numero);
    const QSizeF twips = m_layout.cartaTwips();
    // Twips to pixels at dpi: a 210 mm wide paper is 11905.5 twips, and 11905.5 × 96 / 1440 =
    // 793.7, so 794 pixels at 96 dpi.
    QImage immagine(qRound(twips.width() * dpi / 1440.0), qRound(twips.height() * dpi / 1440.0), QImage::Format_RGB32);
    // At 96 dpi, 96 / 0.0254 = 3779.5, stored as 3780 dots per metre; the painter scales twips by
    // this resolution.
    const int puntiPerMetro = qRound(dpi / 0.0254);
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    // A new QImage holds uninitialised pixels, so the paper is whitened before painting.
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    disegnaPagina(painter, tutte, numero);
    return immagine;
}

std::vector<TestoDisegnato> DocumentoReport::testiPagina(int numero) const
{
    const std::vector<Pagina> tutte = pagine();
    std::vector<TestoDisegnato> testi;
    percorriPagina({m_layout, m_dati, numero, static_cast<int>(tutte.size()), dataStampa()}, paginaNumero(tutte, numero),
                   [&](const Sezione &s, const Controllo &c, const QString &testo, const TestoAdattato &scritta,
                       const QRectF &box) {
                       // Only labels and text boxes are recorded; pictures, boxes and lines are
                       // skipped.
                       if (c.tipo == TipoControllo::Etichetta || c.tipo == TipoControllo::Testo)
                           testi.push_back({s.nome, c.nome, testo, box, scritta.righe, scritta.punti, scritta.tagliato});
                   });
    return testi;
}

void DocumentoReport::disegnaPagina(QPainter &painter, const std::vector<Pagina> &pagine, int numero) const
{
    report::disegnaPagina(painter, {m_layout, m_dati, numero, static_cast<int>(pagine.size()), dataStampa()},
                          paginaNumero(pagine, numero));
}

std::pair<int, int> DocumentoReport::intervallo(int totale, int da, int a)
{
    // With 5 pages, (0, 0) gives (1, 5) and (3, 9) gives (3, 5); a da above totale gives a range
    // the loops never enter.
    return {std::max(da, 1), a < 1 || a > totale ? totale : a};
}

void DocumentoReport::disegna(QPainter &painter, QPagedPaintDevice &dispositivo, const std::vector<Pagina> &tutte,
                              int da, int a) const
{
    const int totale = static_cast<int>(tutte.size());
    std::tie(da, a) = intervallo(totale, da, a);
    const QDate data = dataStampa();
    for (int numero = da; numero <= a; ++numero) {
        // The device already has a page open when painting begins, so a new page is started only
        // between pages.
        if (numero > da)
            dispositivo.newPage();
        // Each page keeps its number in the whole report, so page counters print the same number
        // as in a full print.
        report::disegnaPagina(painter, {m_layout, m_dati, numero, totale, data}, tutte[static_cast<size_t>(numero - 1)]);
    }
}

void DocumentoReport::esportaPdf(const QString &file, const std::vector<Pagina> &pagine, int da, int a) const
{
    if (ScritturaPdf::fontIncorporabili(m_layout)) {
        ScritturaPdf pdf(file, m_layout.cartaTwips(), titolo());
        const int totale = static_cast<int>(pagine.size());
        std::tie(da, a) = intervallo(totale, da, a);
        const QDate data = dataStampa();
        for (int numero = da; numero <= a; ++numero)
            pdf.aggiungiPagina({m_layout, m_dati, numero, totale, data}, pagine[static_cast<size_t>(numero - 1)]);
        pdf.chiudi();
        return;
    }
    try {
        FileNuovo nuovo(file);
        {
            // The inner block destroys the writer, which finishes the PDF, before conferma commits
            // the file.
            QPdfWriter scrittore(&nuovo.dispositivo());
            scrittore.setPageLayout(m_layout.paginaDispositivo());
            scrittore.setTitle(titolo());
            scrittore.setCreator(QStringLiteral("Quorvel"));
            QPainter painter;
            if (!painter.begin(&scrittore))
                throw ErroreReport::pdfNonScritto(file);
            disegna(painter, scrittore, pagine, da, a);
            // A failed end() reports the file's own write error when there is one, otherwise a
            // generic message naming the file.
            if (!painter.end())
                throw nuovo.erroreDiScrittura() != 0 ? ErroreReport::pdfNonScritto(nuovo.errore(nuovo.erroreDiScrittura()))
                                                     : ErroreReport::pdfNonScritto(file);
        }
        nuovo.conferma();
    } catch (const ErroreReport &) {
        // Errors already in report form pass through unchanged; any other Errore is rewrapped as a
        // PDF write failure.
        throw;
    } catch (const Errore &motivo) {
        throw ErroreReport::pdfNonScritto(motivo);
    }
}

} // namespace report
