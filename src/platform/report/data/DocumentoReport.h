#pragma once
// One layout with the data it prints: everything the program does with a report except showing
// its preview window. The program changes its own copy of the layout (captions, pictures,
// visibility, geometry, section heights); pages are worked out again from it at every use.
#include "platform/report/data/Impaginazione.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <utility>

class QPainter;
class QPagedPaintDevice;

namespace report {

// A text as it lands on a page: for tests and checks that read a page back without OCR.
struct TestoDisegnato {
    QString sezione;
    QString controllo;
    QString testo;
    QRectF rettangolo; // twips from the paper's corner
    QStringList righe; // as printed: the lines that fit the box, the last ending in "…" when cut
    double punti = 0;  // the size printed, smaller than the layout's when the text was shrunk to fit
    bool tagliato = false;
};

class DocumentoReport {
public:
    explicit DocumentoReport(LayoutReport layout);

    const QString &nome() const { return m_layout.nome; }
    const LayoutReport &layout() const { return m_layout; }
    // The preview window's caption: the layout's own until the program sets another.
    const QString &titolo() const { return m_layout.titolo; }
    void impostaTitolo(const QString &titolo) { m_layout.titolo = titolo; }
    QPageLayout::Orientation orientamento() const { return m_layout.orientamento; }

    // The name an export proposes for its file, without the suffix: the document's own ("Fattura
    // 15-2025") where the program set one, else the preview's caption without the program's prefix;
    // characters a file name cannot hold become "-".
    QString nomeFile() const;
    void impostaNomeFile(const QString &nome) { m_nomeFile = nome; }

    // Back to the layout as its file has it: one print's captions, pictures, positions and file
    // name must not show up in the next print of the same layout.
    void ripristinaLayout()
    {
        m_layout = m_originale;
        m_nomeFile.clear();
    }

    void impostaDati(DatiReport dati) { m_dati = std::move(dati); }
    const DatiReport &dati() const { return m_dati; }

    // Both throw ErroreReport naming the layout and the missing name.
    Sezione &sezione(const QString &nomeSezione) { return m_layout.sezione(nomeSezione); }
    Controllo &controllo(const QString &nomeSezione, const QString &nomeControllo)
    {
        return m_layout.sezione(nomeSezione).controllo(nomeControllo);
    }

    // %D prints this date; today's when none is set.
    void impostaDataStampa(const QDate &data) { m_dataStampa = data; }

    std::vector<Pagina> pagine() const { return impagina(m_layout, m_dati); }
    int contaPagine() const { return static_cast<int>(pagine().size()); }
    // The date %D prints.
    QDate dataStampa() const { return m_dataStampa.isValid() ? m_dataStampa : QDate::currentDate(); }

    // Pages are numbered from 1; a number out of range is an ErroreReport.
    QImage immaginePagina(int numero, int dpi = 96) const;
    std::vector<TestoDisegnato> testiPagina(int numero) const;
    void esportaPdf(const QString &file) const { esportaPdf(file, pagine()); }
    // The same from pages worked out already (pagine() of this report as it is now), only pages
    // da..a of them (a < 1: to the last), each numbered as in the whole report.
    void esportaPdf(const QString &file, const std::vector<Pagina> &pagine, int da = 1, int a = 0) const;
    // Paints pages da..a (a < 1: to the last) onto the paged device the painter is active on,
    // starting a new device page between them. The device's page layout must already be
    // paginaDispositivo() of the layout.
    void disegna(QPainter &painter, QPagedPaintDevice &dispositivo, int da = 1, int a = 0) const
    {
        disegna(painter, dispositivo, pagine(), da, a);
    }
    void disegna(QPainter &painter, QPagedPaintDevice &dispositivo, const std::vector<Pagina> &pagine, int da,
                 int a) const;
    // Page `numero` of `pagine` alone, onto any device whose origin is the paper's corner.
    void disegnaPagina(QPainter &painter, const std::vector<Pagina> &pagine, int numero) const;

private:
    // da..a of `totale` pages, a < 1 standing for the last: within 1..totale.
    static std::pair<int, int> intervallo(int totale, int da, int a);
    const Pagina &paginaNumero(const std::vector<Pagina> &pagine, int numero) const;

    LayoutReport m_originale;
    LayoutReport m_layout;
    DatiReport m_dati;
    QDate m_dataStampa;
    QString m_nomeFile;
};

} // namespace report
