#pragma once
// An editable grid over one database table, in place of a grid bound to a recordset: the rows are
// read once, the user changes cells, adds rows on the empty row at the bottom and deletes rows;
// a changed row is written as a whole when the grid leaves it and when its window closes, and a
// row the database refuses stays as the user left it.
#include "platform/db/Connection.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

struct ColonnaDati {
    enum class Tipo { Testo, Intero, Importo };

    QString nome{};                   // column of the table, also the heading
    Tipo tipo = Tipo::Testo;
    int larghezza = 0;                // twips; 0 leaves the view's width
    Qt::Alignment allineamento = {};  // none: the view's default
    bool nascosta = false;
    bool bloccata = false;            // refuses typing
    QString formato{};                // display pattern ("#,##0.00"), shown through FormatoDati
    QStringList valoriAlternati{};    // a button in the cell (or Enter) steps through these values
    QVariant valoreNuovaRiga{};       // put into a new row
    // A whole number typed that the column may not take: why ("" when it may). The cell keeps its value.
    std::function<QString(qint64 numero)> motivoNumeroRifiutato{};
};

// Identifiers are fixed texts of the calling window, never user input.
struct DescrizioneTabellaDati {
    QString tabella;
    QString chiave;                   // the key column: an autonumber when rows are added
    QString condizione;               // WHERE text without values, or ""
    QString ordine;                   // ORDER BY text
    std::vector<ColonnaDati> colonne; // in grid order; the key may be one of them (never written)
    bool inserimento = true;
    bool eliminazione = true;
    // Why a stored row may not be deleted ("" when it may), asked before every deletion.
    std::function<QString(qint64 chiave)> motivoNonEliminabile;
};

class ModelloTabellaDati : public QAbstractTableModel
{
    Q_OBJECT
public:
    ModelloTabellaDati(db::Connection &connessione, DescrizioneTabellaDati descrizione, QObject *genitore = nullptr);

    // (Re)reads every row; pending changes are dropped. Database errors throw.
    void carica();

    const DescrizioneTabellaDati &descrizione() const { return m_descrizione; }
    const ColonnaDati &colonna(int indice) const { return m_descrizione.colonne[std::size_t(indice)]; }
    int righeDati() const { return int(m_righe.size()); }
    // The empty row at the bottom, on which a new row starts.
    bool rigaAggiunta(int riga) const { return m_descrizione.inserimento && riga == righeDati(); }
    std::optional<qint64> chiave(int riga) const;
    // The stored (or pending) value of a cell, NULL as an invalid QVariant.
    QVariant valore(int riga, int colonna) const;

    bool modificata(int riga) const;
    bool haModifiche() const;
    // Writes one changed row (nothing when it is unchanged); throws, leaving the row pending.
    void scriviRiga(int riga);
    // Writes every changed row in one transaction; throws, leaving all of them pending.
    void scriviModifiche();
    // Drops the row's pending changes; a row never written disappears.
    void annullaRiga(int riga);

    // Why the row may not be deleted, or "".
    QString motivoNonEliminabile(int riga) const;
    // Deletes the row from the table (a row never written is only dropped); throws on failure.
    void eliminaRiga(int riga);

    bool alternabile(int indiceColonna) const;
    // Steps the cell to the next of its column's values: an empty cell takes the first, an
    // unknown text stays. On the empty bottom row it starts a new row.
    void alterna(int riga, int colonna);

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

signals:
    // A typed value that the column cannot take (the cell keeps its value).
    void valoreRifiutato(int numero, const QString &descrizione);
    // A typed number of the right type that the column's own rule refuses, and why (the cell keeps its value).
    void numeroNonAmmesso(const QString &motivo);

private:
    struct Riga {
        std::optional<qint64> chiave; // none until the row is written
        QVariantList valori;
        QVariantList originali;
        bool modificata = false;
    };

    bool eChiave(int indiceColonna) const;
    int iniziaNuovaRiga();
    void cambiaValore(int riga, int colonna, const QVariant &valore);
    QString testoModifica(const QVariant &valore, int colonna) const;
    qint64 scrivi(const Riga &riga); // the row's key after the write
    // The row as stored now under `chiaveScritta`: nothing pending any more.
    void segnaScritta(int riga, qint64 chiaveScritta);
    // Every cell and the record selector of the row to be shown again.
    void rigaCambiata(int riga);

    db::Connection &m_connessione;
    DescrizioneTabellaDati m_descrizione;
    std::vector<Riga> m_righe;
};

} // namespace ui
