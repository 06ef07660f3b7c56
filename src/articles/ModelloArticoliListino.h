#pragma once
// The articles of the price-list update, one row per article with a tick box in the first
// column: code, description, price, VAT rate and price with VAT.
#include "articles/data/modAggiornamentoListino.h"

#include <QAbstractTableModel>
#include <vector>

class ModelloArticoliListino : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloArticoliListino(QObject *genitore = nullptr);

    // Replaces every row; no row is ticked.
    void imposta(std::vector<modAggiornamentoListino::ArticoloListino> articoli);
    void svuota() { imposta({}); }

    // IDArticolo of every ticked row, in row order.
    std::vector<qint64> articoliSpuntati() const;
    void spuntaTutti(bool spunta);
    const modAggiornamentoListino::ArticoloListino &articolo(int riga) const { return m_righe[std::size_t(riga)].articolo; }

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    struct Riga {
        modAggiornamentoListino::ArticoloListino articolo;
        QString prezzo;       // formatted once: lists may hold a hundred thousand rows
        QString prezzoIvato;
        bool spuntata = false;
    };
    std::vector<Riga> m_righe;
};
