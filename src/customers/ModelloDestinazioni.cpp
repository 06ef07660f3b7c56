/*
 * Keeps the destination rows in a vector and shows them as a flat five-column table. aggiungi,
 * rimuovi and svuota wrap each change in the model's begin and end calls, so attached views follow
 * every change. The Colonne table gives both the headings and the minimum widths, so its order
 * must match the switch in data. Keys stay beside each destination but are never shown; rigaDi
 * finds them by a linear search.
 */
#include "customers/ModelloDestinazioni.h"

#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <iterator>

namespace {

struct Colonna {
    const char *intestazione;
    int larghezza; // twips
};
// The order must match the cases in data: column 3 shows Provincia under PR, and column 4 shows
// Cap under CAP.
constexpr Colonna Colonne[] = {{"Destinazione", 2800}, {"Citta", 2000}, {"Indirizzo", 2000}, {"PR", 500}, {"CAP", 700}};
constexpr int NumeroColonne = int(std::size(Colonne));

} // namespace

ModelloDestinazioni::ModelloDestinazioni(QObject *genitore) : QAbstractTableModel(genitore) {}

void ModelloDestinazioni::ImpostaColonneDestinazioni(ui::VistaElenco *lvwDestinazioni)
{
    // Each column's minimum is its twip width converted to pixels; an index past the five columns
    // gets 0.
    lvwDestinazioni->adattaColonne(
        [](int c) { return c < NumeroColonne ? ui::twipInPixelX(Colonne[c].larghezza) : 0; }, [] { return 0; });
}

void ModelloDestinazioni::aggiungi(const QString &chiave, const DestinazioneMerce &destinazione)
{
    const int riga = rowCount();
    // Rows are only appended, so the new row's index is the old row count: with 3 rows, the new
    // one is row 3.
    beginInsertRows({}, riga, riga);
    m_righe.push_back({chiave, destinazione});
    endInsertRows();
}

void ModelloDestinazioni::rimuovi(int riga)
{
    // riga must be an existing row, since the index goes straight to erase.
    beginRemoveRows({}, riga, riga);
    m_righe.erase(m_righe.begin() + riga);
    endRemoveRows();
}

int ModelloDestinazioni::rigaDi(const QString &chiave) const
{
    // With duplicate keys, the first matching row is the one returned.
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_righe[i].chiave == chiave)
            return int(i);
    return -1;
}

void ModelloDestinazioni::svuota()
{
    beginResetModel();
    m_righe.clear();
    endResetModel();
}

QList<DestinazioneMerce> ModelloDestinazioni::destinazioni() const
{
    QList<DestinazioneMerce> elenco;
    for (const Riga &riga : m_righe)
        elenco.append(riga.destinazione);
    return elenco;
}

int ModelloDestinazioni::rowCount(const QModelIndex &genitore) const
{
    // A flat table: only the invisible root has rows, and each row has no children.
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloDestinazioni::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloDestinazioni::data(const QModelIndex &indice, int ruolo) const
{
    // Only the display role carries text; every other role gets an empty QVariant.
    if (!indice.isValid() || ruolo != Qt::DisplayRole)
        return {};
    const DestinazioneMerce &d = m_righe[std::size_t(indice.row())].destinazione;
    switch (indice.column()) {
    case 0:
        return d.Destinazione;
    case 1:
        return d.Citta;
    case 2:
        return d.Indirizzo;
    case 3:
        return d.Provincia;
    case 4:
        return d.Cap;
    }
    return {};
}

QVariant ModelloDestinazioni::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < NumeroColonne)
        return QString::fromLatin1(Colonne[sezione].intestazione);
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}
