#pragma once
// The delivery-note list of the deferred-invoice window: a check box in the first column, red rows
// for the notes that may be invoiced and black for the others, which cannot be ticked. The row's
// key is in Qt::UserRole of every cell.
#include "conversion/ColonnaElenco.h"
#include "conversion/data/BolleDaFatturare.h"

#include <QAbstractTableModel>
#include <span>
#include <vector>

class ModelloBolleDaFatturare : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int NumeroColonne = 6;

    explicit ModelloBolleDaFatturare(QObject *genitore = nullptr);

    // New rows, none ticked.
    void impostaRighe(std::vector<conversione::BollaDaFatturare> righe);
    const conversione::BollaDaFatturare &riga(int indice) const { return m_righe[std::size_t(indice)]; }

    // Ticks (or unticks) every row that may be invoiced; black rows stay as they are.
    void spuntaFatturabili(bool spunta);
    bool qualcunaSpuntata() const;
    // The IDs of the ticked notes, in list order.
    std::vector<qint64> spuntate() const;

    // Headings, keys, widths in twips and alignments of the columns.
    static std::span<const conversione::ColonnaElenco> colonne();

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

signals:
    // The user changed a tick, or the ticks of the whole list changed.
    void spunteCambiate();

private:
    std::vector<conversione::BollaDaFatturare> m_righe;
    std::vector<char> m_spuntate;
};
