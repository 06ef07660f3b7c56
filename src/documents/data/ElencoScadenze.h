#pragma once
// The content of the schedule grid: a heading row and one row per instalment. Column 0 is the paid
// flag, 1 the due date, 2 Avere, 3 Dare, 4 Saldo (Avere - Dare), 5 the date of payment, each cell the
// text the user reads. The document windows use these six columns; the schedule window lays out
// thirteen, defining 6 to 12 itself (6 a free text, 11 the stored ID of the instalment).
//
// The grid's members count rows as the grid shows them: row 0 is the heading row, the first
// instalment row 1. The item-model interface has the instalments only (model row = grid row - 1);
// the headings are its horizontal header.
#include "documents/data/Scadenze.h"
#include "platform/money/Valuta.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace documenti {

class ElencoScadenze : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonna { ColSaldato, ColScadenza, ColAvere, ColDare, ColSaldo, ColDataPagamento, ColDescrizione,
                   ColIDScadenza = 11 };
    static constexpr int ColonneDocumento = 6;
    static constexpr int ColonneScadenzario = 13;
    // The height of every instalment row.
    static constexpr int AltezzaRigaTwip = 350;

    // Starts in the document layout with no instalment.
    explicit ElencoScadenze(QObject *genitore = nullptr);

    // Rows, the heading row included: at least 1. Rows added are empty and unpaid; the rows kept
    // keep their cells and their flag.
    int Rows() const { return int(m_righe.size()) + 1; }
    void setRows(int righe);
    // Columns, at least 1. Cells of new columns are empty.
    int Cols() const { return int(m_intestazioni.size()); }
    void setCols(int colonne);

    // Column 0 reads as a bool: false for an unpaid instalment, true for a paid one and for the
    // heading. Any other cell reads as its text, or as a null value when it is empty.
    QVariant TextMatrix(int riga, int colonna) const;
    // Column 0 of an instalment takes the flag: false, the number 0 and the texts "0" and "False"
    // make it unpaid, anything else paid. Any other cell, and every heading, takes the value as text.
    void setTextMatrix(int riga, int colonna, const QVariant &valore);
    // The text of a cell; "" for the flag of an instalment.
    QString testo(int riga, int colonna) const;

    // A row from TAB-separated fields, one per column from 0: the flag as the hosts write it ("0"
    // unpaid, anything else, "-1" usually, paid), the due date, Avere, Dare and so on. Appended, or
    // inserted as row `posizione` when that is a row of instalments; its Saldo is computed whatever
    // the fields held. Returns its row.
    int AddItem(const QString &voce, int posizione = 0);
    void rimuoviRiga(int riga);

    // Saldo = Avere - Dare of an instalment. Avere and Dare that read as amounts are rewritten in the
    // amount format; a text that does not counts as 0 and stays as it is.
    void CalcolaSaldo(int riga);
    // The amount of a cell, when its text reads as one.
    std::optional<Valuta> importo(int riga, int colonna) const;

    // Alignment of the instalment cells of a column; the flag is always centred.
    Qt::Alignment ColAlignment(int colonna) const;
    void setColAlignment(int colonna, Qt::Alignment allineamento);
    // Width of a column in twips; 0 leaves it to the view.
    int ColWidth(int colonna) const;
    void setColWidth(int colonna, int twip);

    // A hidden column keeps its cells; the view does not show it.
    bool ColonnaNascosta(int colonna) const { return m_nascoste.at(std::size_t(colonna)); }
    void setColonnaNascosta(int colonna, bool nascosta);

    // The text colour of every cell of an instalment row; an invalid colour gives back the view's own.
    void setColoreRiga(int riga, const QColor &colore);
    QColor colore(int riga, int colonna) const;

    // The schedule shown is no longer the generated one: the user edited a cell, toggled a flag or
    // deleted an instalment (the grid sets it), or a host loaded a stored schedule. Generating the
    // instalments leaves the schedule alone while it is set; nothing here resets it.
    bool Modificato() const { return m_modificato; }
    void setModificato(bool modificato) { m_modificato = modificato; }

    // The six-column layout of the document windows, headings only. Dare keeps its width.
    void impostaLayoutDocumento();
    // The document layout with these instalments.
    void caricaScadenze(const std::vector<Scadenza> &scadenze);
    // Every instalment row as the writers take it. A date cell that does not read as a date gives an
    // invalid date (the writers skip an instalment without a due date); an amount cell that does not
    // read as an amount gives nothing.
    std::vector<Scadenza> scadenze() const;
    // The first instalment whose due date is a text that reads as no date (one beyond the dates the
    // program stores, as the generation writes it), which scadenze() would leave out; 0 when none.
    int rigaConScadenzaIllegibile() const;
    // The first instalment without a due date that holds something (an amount that is not zero, a
    // date of payment, the paid flag): the writers would leave it out; 0 when none. A row left
    // wholly empty is no instalment.
    int rigaSenzaScadenza() const;

    // Every instalment row replaced at once by these (the heading row and the columns stay), for a
    // list of many rows: one reset instead of a row insertion each. Cells beyond the columns are
    // dropped; Saldo is not computed.
    struct RigaCaricata {
        bool saldato = false;
        QStringList celle; // from column 0, whose text is ignored
        QColor colore;     // invalid: the view's own
    };
    void caricaRighe(const std::vector<RigaCaricata> &righe);

    // How wide a text is, as the view that shows the cells measures it.
    using Larghezza = std::function<qreal(QStringView testo)>;
    // The rows of a year's schedule, kept as read and made into cells only when they are first
    // needed: the view paints a screenful, and formatting thousands of rows before the first of
    // them is shown cost as much as reading them.
    class FonteRighe
    {
    public:
        virtual ~FonteRighe() = default;
        virtual int righe() const = 0;
        // The row `indice` (from 0) as caricaRighe takes it.
        virtual RigaCaricata riga(int indice) const = 0;
        // Of the rows `indici`, the position of the one whose text in `colonna` is the widest by
        // `larghezza`, and that width, without making their cells; (-1, -1) for no row.
        virtual std::pair<int, qreal> piuLarga(int colonna, const std::vector<int> &indici,
                                               const Larghezza &larghezza) const = 0;
    };
    // Every instalment row replaced at once by the source's, each made into cells the first time a
    // member or the view reads it; as caricaRighe otherwise.
    void caricaRighe(std::shared_ptr<const FonteRighe> fonte);

    // The row (from 0, as the view counts them) whose text in `colonna` is the widest as
    // `larghezza` measures texts, for sizing the column; -1 with no instalment. The rows of a
    // source not yet made are measured without being made.
    int rigaPiuLarga(int colonna, const Larghezza &larghezza) const;

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

signals:
    void larghezzaColonnaCambiata(int colonna);
    void colonnaNascostaCambiata(int colonna);

private:
    struct Cella {
        QString testo;
        QColor colore;
    };
    struct Riga {
        bool saldato = false;
        std::vector<Cella> celle;
        int fonte = -1; // the source's row it is yet to be made from; -1 once made
    };

    Riga nuovaRiga() const;
    void riempi(Riga &riga, const RigaCaricata &caricata) const;
    // The instalment row `riga` (from 1), made first when its source still keeps it.
    Riga &fatta(int riga) const;
    Cella &cella(int riga, int colonna) { return fatta(riga).celle.at(std::size_t(colonna)); }
    const Cella &cella(int riga, int colonna) const { return fatta(riga).celle.at(std::size_t(colonna)); }
    void cellaCambiata(int riga, int colonna);

    std::vector<QString> m_intestazioni;
    std::vector<Qt::Alignment> m_allineamenti;
    std::vector<int> m_larghezze;
    std::vector<bool> m_nascoste;
    // Made on a first read, which a const member may be.
    mutable std::vector<Riga> m_righe;
    std::shared_ptr<const FonteRighe> m_fonte;
    bool m_modificato = false;
};

} // namespace documenti
