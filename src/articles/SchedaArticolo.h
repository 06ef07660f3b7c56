#pragma once
// The tabs "Parametri", "Listini" and "Immagine" that the new-article card and the view-and-modify
// card share: the article's boxes with their limits and key filters, the unit and VAT combos, the
// ten price boxes, the picture with its viewer, the tab rule, the required fields, and the mapping
// between the boxes and clsArticolo. The two cards add their own buttons and rules.
#include "articles/data/PrezziArticolo.h"
#include "platform/ui/AperturaFinestre.h"

#include <QWidget>
#include <array>

class clsArticolo;
class QComboBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

class SchedaArticolo : public QWidget
{
    Q_OBJECT
public:
    // The title of the article windows' messages.
    static inline const QString TitoloAnagrafica = QStringLiteral("Anagrafica Articoli");

    enum class Modo { Inserimento, Variazione };

    explicit SchedaArticolo(Modo modo, QWidget *genitore = nullptr);

    static constexpr int NumeroCampi = 17;
    static constexpr int SchedaParametri = 0;
    static constexpr int SchedaListini = 1;
    static constexpr int SchedaImmagine = 2;
    // Boxes of txtArticolo.
    enum Campo : int {
        CodiceMagazzino = 0,
        CodiceFornitore = 1,
        CodiceBarre = 2,
        DescrizionePrincipale = 3,
        DescrizioneSecondaria = 4,
        Note = 5,
        QuantitaMinima = 6,
        DataPrimoCarico = 7,
        DataUltimoCarico = 8,
        Carico = 9,
        CaricoValore = 10,
        DataUltimoScarico = 11,
        Scarico = 12,
        ScaricoValore = 13,
        CostoMedio = 14,
        CostoUltimo = 15,
        Giacenza = 16,
    };

    // The unit combo, the VAT combo and the price-list names from the database. Errors are thrown.
    void CaricaElenchi();
    // "Pz" and the VAT code with the lowest key, as a new article starts.
    void SelezionaPrimeVoci();
    // The stock boxes of an article that has none: dates "00/00/0000", figures "0,00".
    void InizializzaCampiMagazzino();

    // The tab rule: only the current tab's frames are enabled (the stock frames never are).
    void SSTabSezioni_Click();
    // Brings a tab to the front and applies the tab rule.
    void MostraScheda(int scheda);

    // Code and main description present; otherwise says which is missing. The code loses the blanks
    // around it first (a code of blanks is none); blanks count as a description.
    bool VerificaRiempimentoCampiEssenziali();
    // True, after saying so, when another article than `IDArticolo` (-1: a new one) has the code
    // typed. Errors are thrown.
    bool CodiceInUso(qint64 IDArticolo);
    // Closes `carta` and opens the other card in its place in the main window.
    static void PassaA(QWidget *carta, const ui::Fabbrica &altra);

    QString testo(int campo) const;
    void impostaTesto(int campo, const QString &valore);

    // Codes, descriptions, notes, minimum quantity (empty is 0), unit, VAT code and picture into
    // the article. A minimum quantity that is not a number, or one out of range, throws 13 naming the
    // box; no VAT code selected 94.
    void AssegnaDescrittivi(clsArticolo &articolo) const;
    // The stock boxes into the article (a new article's defaults).
    void AssegnaMagazzino(clsArticolo &articolo) const;
    // Every box, the unit and the VAT code of a loaded article; the picture is not touched.
    void MostraArticolo(const clsArticolo &articolo);

    modFunzioniComuni::PrezziListini Prezzi() const;
    void ImpostaPrezzi(const modFunzioniComuni::PrezziListini &prezzi);

    // The path a save stores.
    const QString &PercorsoImmagine() const { return m_percorsoImmagine; }
    // Shows the file and keeps its path; "" empties both. A file that cannot be read as a picture
    // leaves the viewer empty and keeps the path (an article's stored picture); false then.
    bool ImpostaImmagine(const QString &percorso);
    // The picture button: the chosen file, or no picture when the dialog is cancelled. A file that
    // is not a picture (or no regular file of a picture's size) is refused with a message saying
    // why; the previous picture and path stay.
    void cmdImmagine_Click();
    // Empties the picture (view-and-modify card only).
    void cmdClearPicture_Click();

    // An empty card: boxes cleared, the first unit and VAT code, the stock defaults, no picture.
    void Azzera();

    // Numbers and amounts as the card shows a loaded article: the plain Italian conversion ("12,5").
    static QString TestoNumero(double numero);
    static QString TestoImporto(Valuta importo);

    QTabWidget *SSTabSezioni;
    std::array<QWidget *, NumeroCampi> txtArticolo{}; // element 5 is a multi-line box
    QComboBox *cboUnitaDiMisura;
    QComboBox *cboCodiciIVA;
    std::array<QLineEdit *, modFunzioniComuni::NumeroListini> txtEuro{};
    std::array<QLabel *, modFunzioniComuni::NumeroListini> lblDescrizioneListini{};
    QGroupBox *fraCodici;       // Frame1, or fraCodiciArticolo
    QGroupBox *fraDescrizioni;  // Frame2, or fraDescrizioni
    QGroupBox *fraUnitaMisura;  // Frame3, or fraUnitaMisura
    QGroupBox *Frame4;
    QGroupBox *Frame7;
    QGroupBox *Frame8;
    QGroupBox *fraListino;      // Frame5, or fraListino
    QGroupBox *fraImmagine;     // Frame6, or fraImmagine
    QPushButton *cmdImmagine;
    QPushButton *cmdClearPicture = nullptr;
    QWidget *picContainer;
    QLabel *picChild;
    QScrollBar *vsbHeight;
    QScrollBar *hsbWidht;
    QWidget *picCorner;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *creaParametri();
    QWidget *creaListini();
    QWidget *creaImmagine();
    void txtEuro_LostFocus(int indice);
    void picChild_Resize();
    void hsbWidht_Change(int valore);
    void vsbHeight_Change(int valore);
    void svuotaImmagine();
    void mostraImmagine(const QImage &immagine);

    Modo m_modo;
    QString m_percorsoImmagine;
};
