#pragma once
// The goods-destination list of the customer cards and of the destination picker: one row per
// destination with its key ("x" and the IDDestinazione for a stored one, "d" and a counter for one
// not stored yet); columns Destinazione, Citta, Indirizzo, PR, CAP.
#include "customers/data/modDestinazioniMerce.h"

#include <QAbstractTableModel>
#include <vector>

namespace ui {
class VistaElenco;
}

class ModelloDestinazioni : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloDestinazioni(QObject *genitore = nullptr);

    // Sizes the list's five columns: each at least its width in twips, wider for its texts in
    // sight; the destination's name takes the room left.
    static void ImpostaColonneDestinazioni(ui::VistaElenco *lvwDestinazioni);

    void aggiungi(const QString &chiave, const DestinazioneMerce &destinazione);
    void rimuovi(int riga);
    // The row of a key; -1 when no row has it.
    int rigaDi(const QString &chiave) const;
    void svuota();

    QString chiave(int riga) const { return m_righe[std::size_t(riga)].chiave; }
    const DestinazioneMerce &destinazione(int riga) const { return m_righe[std::size_t(riga)].destinazione; }
    QList<DestinazioneMerce> destinazioni() const;

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    struct Riga {
        QString chiave;
        DestinazioneMerce destinazione;
    };
    std::vector<Riga> m_righe;
};
