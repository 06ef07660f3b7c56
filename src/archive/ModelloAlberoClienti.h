#pragma once
// The customer tree: the root (captioned "Clienti", or as the window says), one node per customer, and under a customer its twelve
// month nodes once they have been made (bold where the customer had documents). Made for tens of
// thousands of customers: a node is a position, not an object.
#include "archive/data/ElenchiArchivio.h"

#include <QAbstractItemModel>
#include <array>
#include <functional>
#include <vector>

class ModelloAlberoClienti : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ModelloAlberoClienti(QObject *genitore = nullptr, const QString &testoRadice = QStringLiteral("Clienti"));

    // Only the root with the customers, no month nodes.
    void impostaClienti(std::vector<archivio::ClienteArchivio> clienti);
    // The same, the customers written by `leggi` into the list given (empty); when it throws the
    // tree stays as it was. Reading again reuses the memory of the last reading.
    void leggiClienti(const std::function<void(archivio::ElencoClienti &)> &leggi);
    QModelIndex radice() const;
    // The nodes of the few customers with the longest names (by characters, not measured), the
    // ones to measure for the width the tree needs.
    std::vector<QModelIndex> clientiPiuLunghi() const;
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
    archivio::ElencoClienti m_clienti;
    archivio::ElencoClienti m_scorta; // the list before the last, its memory for the next reading
    std::vector<qsizetype> m_piuLunghi; // positions of the longest names, longest first
    std::vector<quint16> m_mesi; // per customer: bit 0 its month nodes made, bit 1 to 12 a bold month
    QString m_testoRadice;
};
