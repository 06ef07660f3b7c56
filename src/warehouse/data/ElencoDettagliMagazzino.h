#pragma once
// The line list of a load window: its lines in order, shown in nine columns ("R" the stock mark).
// Descriptive lines are blue with "-" in the cells that mean nothing for them.
#include "documents/data/ElencoDettagli.h"
#include "warehouse/data/RigaMagazzino.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

namespace magazzino {

class ElencoDettagliMagazzino : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonna { Codice, Descrizione, Quantita, Prezzo, Sconto1, Sconto2, Sconto3, TotaleRiga, Reg, NumeroColonne };
    static constexpr int RuoloChiaveColonna = Qt::UserRole;
    static constexpr int RuoloChiaveRiga = Qt::UserRole;

    static const std::array<documenti::ColonnaDettagli, NumeroColonne> &colonne();

    explicit ElencoDettagliMagazzino(QObject *genitore = nullptr);

    const std::vector<RigaMagazzino> &righe() const { return m_righe; }
    const RigaMagazzino &riga(int indice) const { return m_righe.at(std::size_t(indice)); }
    int trova(const QString &chiave) const;

    void aggiungi(const RigaMagazzino &riga);
    void sostituisci(int posizione, const RigaMagazzino &riga);
    void rimuovi(int posizione);
    void carica(std::vector<RigaMagazzino> righe);

    // "r" or "c" and the next number of the list's counter, skipping numbers a key already has.
    QString nuovaChiave(bool descrittiva);

    static QString testoCella(const RigaMagazzino &riga, int colonna);

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    std::vector<RigaMagazzino> m_righe;
    int m_contatore = 0;
};

} // namespace magazzino
