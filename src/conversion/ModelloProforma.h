#pragma once
// The pro-forma list of the conversion window: number, date, customer, the total in euro and in
// lire. The row's key ("x" and the pro-forma's ID) is in Qt::UserRole of every cell.
#include "conversion/ColonnaElenco.h"
#include "conversion/data/DocumentoDaProforma.h"

#include <QAbstractTableModel>
#include <span>
#include <vector>

class ModelloProforma : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int NumeroColonne = 5;

    explicit ModelloProforma(QObject *genitore = nullptr);

    void impostaRighe(std::vector<conversione::ProformaElenco> righe);
    const conversione::ProformaElenco &riga(int indice) const { return m_righe[std::size_t(indice)]; }
    // Headings, keys, widths in twips and alignments of the columns.
    static std::span<const conversione::ColonnaElenco> colonne();

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    std::vector<conversione::ProformaElenco> m_righe;
};
