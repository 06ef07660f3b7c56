#pragma once
// The articles of the price-list update, one row per article with a tick box in the first
// column: code, description, price, VAT rate and price with VAT. The texts and amounts are made
// when a row is painted, not for every row as the list is loaded.
#include "articles/data/modAggiornamentoListino.h"

#include <QAbstractTableModel>
#include <vector>

class ModelloArticoliListino : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloArticoliListino(QObject *genitore = nullptr);

    // Replaces every row; no row is ticked.
    void imposta(modAggiornamentoListino::ArticoliListino articoli);
    void svuota() { imposta({}); }

    // IDArticolo of every ticked row, in row order.
    std::vector<qint64> articoliSpuntati() const;
    // The rows of the few longest codes (ArticoliListino).
    const std::vector<int> &righeCodiciPiuLunghi() const { return m_articoli.righeCodiciPiuLunghi(); }
    void spuntaTutti(bool spunta);

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    modAggiornamentoListino::ArticoliListino m_articoli;
    std::vector<bool> m_spuntate; // by row
};
