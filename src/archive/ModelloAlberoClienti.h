#pragma once
// The customer tree: the root (captioned "Clienti", or as the window says), one node per customer, and under a customer its twelve
// month nodes once they have been made (bold where the customer had documents). Made for tens of
// thousands of customers: a node is a position, not an object.
#include "archive/data/ElenchiArchivio.h"

#include <QAbstractItemModel>
#include <array>
#include <vector>

class ModelloAlberoClienti : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ModelloAlberoClienti(QObject *genitore = nullptr, const QString &testoRadice = QStringLiteral("Clienti"));

    // Only the root with the customers, no month nodes.
    void impostaClienti(std::vector<archivio::ClienteArchivio> clienti);
    QModelIndex radice() const;
    // The customer's node, or an invalid index.
    QModelIndex nodoCliente(qint64 idCliente) const;
    // Adds the twelve month nodes under a customer node, bold where `mesi` says; nothing when
    // they are there already (they keep their bold state).
    void aggiungiMesi(const QModelIndex &cliente, const std::array<bool, 13> &mesi);

    QString chiave(const QModelIndex &nodo) const;
    QString testo(const QModelIndex &nodo) const;
    bool grassetto(const QModelIndex &nodo) const;

    QModelIndex index(int riga, int colonna, const QModelIndex &genitore = {}) const override;
    QModelIndex parent(const QModelIndex &indice) const override;
    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;

private:
    // internalId: 0 the root, 1 a customer (row = its position), 2 + position a month of that customer.
    struct Cliente {
        archivio::ClienteArchivio dati;
        bool conMesi = false;
        std::array<bool, 13> mesi{};
    };
    std::vector<Cliente> m_clienti;
    QString m_testoRadice;
};
