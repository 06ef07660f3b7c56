#pragma once
// A report layout as the engine draws it: page set-up, and sections of controls placed in twips
// (1440 per inch). The program changes captions, pictures, visibility, geometry and section heights
// at run time on its own copy; the file it came from is never touched.
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>
#include <vector>

namespace report {

enum class TipoSezione {
    IntestazioneReport,
    IntestazionePagina,
    IntestazioneGruppo,
    Dettaglio,
    PiedeGruppo,
    PiedePagina,
    PiedeReport,
};

enum class TipoControllo { Etichetta, Testo, Immagine, Riquadro, Linea };

enum class Allineamento { Sinistra, Centro, Destra };

// Every main row one group with its child rows, one group per page; or the detail repeated per
// main row with the engine breaking the pages.
enum class Modalita { Gruppi, Continuo };

struct Carattere {
    QString famiglia;
    double punti = 8;
    bool grassetto = false;
    bool corsivo = false;
};

// The pen of a text box's border, in twips.
constexpr int SpessoreBordo = 15;

struct Controllo {
    QString nome;
    TipoControllo tipo = TipoControllo::Etichetta;
    int x = 0, y = 0, larghezza = 0, altezza = 0;
    bool visibile = true;
    QString testo; // the caption of a label
    QString campo; // the column a text box shows
    Allineamento allineamento = Allineamento::Sinistra;
    Carattere carattere;
    bool bordo = false;
    std::optional<QColor> sfondo;
    bool aCapo = false;
    int spessore = 15;
    QImage immagine;

    void impostaPosizione(int nuovaX, int nuovaY) { x = nuovaX; y = nuovaY; }
    void impostaDimensioni(int nuovaLarghezza, int nuovaAltezza) { larghezza = nuovaLarghezza; altezza = nuovaAltezza; }
    void impostaImmagine(const QImage &nuova) { immagine = nuova; }
    // An empty path removes the picture; a file that is not a picture (as immagini::LeggiFileImmagine
    // reads one) is an error.
    void impostaImmagine(const QString &file);
};

struct Sezione {
    QString nome;
    TipoSezione tipo = TipoSezione::Dettaglio;
    int altezza = 0;
    std::vector<Controllo> controlli;

    // Throws ErroreReport when the section has no control of that name (case-insensitive).
    Controllo &controllo(const QString &nomeControllo);
    const Controllo *trovaControllo(const QString &nomeControllo) const;
};

struct LayoutReport {
    QString nome;
    QString titolo;
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    Modalita modalita = Modalita::Gruppi;
    QPageSize carta{QPageSize::A4};
    QMarginsF margini; // twips
    Carattere carattere;
    std::vector<Sezione> sezioni;

    // Throws ErroreReport when the layout has no section of that name (case-insensitive).
    Sezione &sezione(const QString &nomeSezione);
    const Sezione *trovaSezione(const QString &nomeSezione) const;
    // The first section of a kind with something to draw, or null.
    const Sezione *sezioneDiTipo(TipoSezione tipo) const;

    // The paper in twips as it lies (width and height swapped in landscape).
    QSizeF cartaTwips() const;
    // The area inside the margins, in twips.
    QSizeF areaStampabile() const;
    // The page as a paged device needs it: no printer margins, the engine places everything.
    QPageLayout paginaDispositivo() const;
};

} // namespace report
