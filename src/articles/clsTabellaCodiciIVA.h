#pragma once
// The in-memory copy of TabellaCodiciIva, read by the calculators by one-letter code.
#include <QString>
#include <vector>

struct VoceCodiceIva {
    QString CodiceIva;
    int AliquotaIva = 0;
    QString Descrizione;
    qint64 IDCodiceIva = 0;
};

class clsTabellaCodiciIVA
{
public:
    // Loads the table at once.
    clsTabellaCodiciIVA();

    void Refresh();

    // Lookups on the copy only; codes compare exactly ("e" is not "E"). Not found: "" or 0.
    QString GetCodiceAliquotaIvaFromID(qint64 id) const;
    QString GetDescrizioneAliquotaIvaFromID(qint64 id) const;
    int GetValoreAliquotaIvaFromID(qint64 id) const;
    qint64 GetIDAliquotaIvaFromCodice(const QString &codice) const;
    QString GetDescrizioneAliquotaIvaFromCodice(const QString &codice) const;
    int GetValoreAliquotaIvaFromCodice(const QString &codice) const;

    const std::vector<VoceCodiceIva> &voci() const { return m_voci; }

private:
    const VoceCodiceIva *perID(qint64 id) const;
    const VoceCodiceIva *perCodice(const QString &codice) const;

    std::vector<VoceCodiceIva> m_voci;
};
