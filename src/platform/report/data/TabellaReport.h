#pragma once
// The rows a report layout prints: named text columns, matched without regard to case as the
// database matches column names. In the grouped mode every row of the main table is one group
// (one printed page of a document) and owns a table of child rows; in the flat mode the main
// table is all there is and the engine breaks the pages.
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

class TabellaReport {
public:
    TabellaReport() = default;
    explicit TabellaReport(QStringList colonne);

    const QStringList &colonne() const { return m_colonne; }
    // -1 when the table has no such column.
    int indiceColonna(const QString &nome) const;
    bool haColonna(const QString &nome) const { return indiceColonna(nome) >= 0; }

    // A row with fewer values than columns is padded with empty texts; more values are refused.
    void aggiungiRiga(QStringList valori);
    int righe() const { return static_cast<int>(m_righe.size()); }
    const QStringList &riga(int indice) const { return m_righe.at(static_cast<size_t>(indice)); }

    // The empty text for a column the table does not have: a layout may bind a field that a
    // caller's query leaves out, and it prints empty.
    QString valore(int riga, const QString &colonna) const;
    QString valore(int riga, int colonna) const;
    void impostaValore(int riga, const QString &colonna, const QString &valore);
    void impostaValore(int riga, int colonna, const QString &valore) { m_righe.at(static_cast<size_t>(riga))[colonna] = valore; }

private:
    QStringList m_colonne;
    std::vector<QStringList> m_righe;
};

// What one report prints: the main rows and, in the grouped mode, the child rows of each main
// row (figli[i] belongs to main row i; empty in the flat mode).
struct DatiReport {
    TabellaReport principale;
    std::vector<TabellaReport> figli;
};

} // namespace report
