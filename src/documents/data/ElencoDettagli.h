#pragma once
// The line list of a document window: its lines in document order, shown in ten columns whose
// texts are made from the lines' numbers. Descriptive lines are drawn in blue with "-" in the
// cells that have no meaning for them.
#include "documents/data/RigaDettaglio.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

namespace documenti {

struct ColonnaDettagli {
    const char *intestazione; // "Cod.", "Desc.", ...
    const char *chiave;       // "cCodice", "cDescrizione", ...
    int larghezzaTwip;        // 0: the view's own default width
    Qt::Alignment allineamento;
};

class ElencoDettagli : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonna { Codice, Descrizione, Quantita, Listino, Prezzo, Sconto1, Sconto2, Sconto3, TotaleRiga, Iva,
                   NumeroColonne };
    // The column's key in the header's Qt::UserRole.
    static constexpr int RuoloChiaveColonna = Qt::UserRole;
    // The line's key on every cell's Qt::UserRole.
    static constexpr int RuoloChiaveRiga = Qt::UserRole;
    // The blue of descriptive lines.
    static const QColor ColoreDescrittiva;

    static const std::array<ColonnaDettagli, NumeroColonne> &colonne();

    explicit ElencoDettagli(QObject *genitore = nullptr);

    const std::vector<RigaDettaglio> &righe() const { return m_righe; }
    const RigaDettaglio &riga(int indice) const { return m_righe.at(std::size_t(indice)); }
    // The line's position, or -1.
    int trova(const QString &chiave) const;

    // Appends a line; false (and nothing added) when its key is already in the list.
    bool aggiungi(const RigaDettaglio &riga);
    // Puts `riga` in place of the line keyed `chiave`; false when there is none, or when the new key
    // belongs to another line.
    bool sostituisci(const QString &chiave, const RigaDettaglio &riga);
    bool rimuovi(const QString &chiave);
    // The stored lines of an editor, in place of the current ones.
    void carica(std::vector<RigaDettaglio> righe);
    void svuota();

    // The key of a new line: "r" (article line) or "c" (descriptive line) and the next number of
    // the list's counter, skipping numbers already used by a key of either kind.
    QString nuovaChiave(bool descrittiva);

    // The text of a cell as the list shows it.
    static QString testoCella(const RigaDettaglio &riga, int colonna);

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    std::vector<RigaDettaglio> m_righe;
    int m_contatore = 0;
};

} // namespace documenti
