#pragma once
// One row of Articoli: load, insert and rewrite. The dates are kept as the cards show them
// ("dd/mm/yyyy", "00/00/0000" for none) and stored as ISO text.
#include "platform/money/Valuta.h"

#include <QString>

namespace db {
class Connection;
}

class clsArticolo
{
public:
    // The stock figures: written by documents and warehouse loads, only read by the cards.
    Valuta ScaricoValore() const { return m_scaricoValore; }
    void setScaricoValore(Valuta v) { m_scaricoValore = v; }
    Valuta CaricoValore() const { return m_caricoValore; }
    void setCaricoValore(Valuta v) { m_caricoValore = v; }
    double QuantitaMinima() const { return m_quantitaMinima; }
    void setQuantitaMinima(double v) { m_quantitaMinima = v; }
    double Giacenza() const { return m_giacenza; }
    void setGiacenza(double v) { m_giacenza = v; }
    double Scarico() const { return m_scarico; }
    void setScarico(double v) { m_scarico = v; }
    double Carico() const { return m_carico; }
    void setCarico(double v) { m_carico = v; }
    Valuta CostoUltimo() const { return m_costoUltimo; }
    void setCostoUltimo(Valuta v) { m_costoUltimo = v; }
    Valuta CostoMedio() const { return m_costoMedio; }
    void setCostoMedio(Valuta v) { m_costoMedio = v; }
    const QString &DataUltimoScarico() const { return m_dataUltimoScarico; }
    void setDataUltimoScarico(const QString &v) { m_dataUltimoScarico = v; }
    const QString &DataUltimoCarico() const { return m_dataUltimoCarico; }
    void setDataUltimoCarico(const QString &v) { m_dataUltimoCarico = v; }
    const QString &DataPrimoCarico() const { return m_dataPrimoCarico; }
    void setDataPrimoCarico(const QString &v) { m_dataPrimoCarico = v; }

    // Fills every member from the article and its VAT code; always 0. Shows nothing: a missing
    // article (or one whose VAT code is missing) throws 3021, a NULL where a value is needed 94.
    int RichiamaArticolo(qint64 Identifier);
    // Rewrites the article's own fields: codes, descriptions, unit, VAT code, minimum quantity and
    // picture. The stock figures are left to the documents and loads that keep them.
    // 0, or the number of the error it has shown.
    int ModificaArticolo(qint64 Identifier);
    // Inserts a new article with every member; IDArticolo then holds its key.
    // 0, or the number of the error it has shown.
    int RegistraArticolo();
    // After a write that failed: whether the values written caused it (db::erroreDeiValori), so
    // that checking the entries can mend it.
    bool ErroreDeiValori() const { return m_erroreDeiValori; }

    db::Connection *DataBase() const { return m_dataBase; }
    void setDataBase(db::Connection *connessione) { m_dataBase = connessione; }

    const QString &Immagine() const { return m_immagine; }
    void setImmagine(const QString &v) { m_immagine = v; }
    qint64 IDArticolo() const { return m_idArticolo; }
    void setIDArticolo(qint64 v) { m_idArticolo = v; }
    qint64 IDCodiceIva() const { return m_idCodiceIva; }
    void setIDCodiceIva(qint64 v) { m_idCodiceIva = v; }
    const QString &UnitaMisura() const { return m_unitaMisura; }
    // Empty or only blanks becomes "Pz"; anything else is kept as it is.
    void setUnitaMisura(const QString &v);
    const QString &DescrizioneSecondariaDue() const { return m_descrizioneSecondariaDue; }
    void setDescrizioneSecondariaDue(const QString &v) { m_descrizioneSecondariaDue = v; }
    const QString &DescrizioneSecondariaUno() const { return m_descrizioneSecondariaUno; }
    void setDescrizioneSecondariaUno(const QString &v) { m_descrizioneSecondariaUno = v; }
    const QString &DescrizionePrincipale() const { return m_descrizionePrincipale; }
    void setDescrizionePrincipale(const QString &v) { m_descrizionePrincipale = v; }
    const QString &CodiceBarreFornitore() const { return m_codiceBarreFornitore; }
    void setCodiceBarreFornitore(const QString &v) { m_codiceBarreFornitore = v; }
    const QString &CodiceFornitore() const { return m_codiceFornitore; }
    void setCodiceFornitore(const QString &v) { m_codiceFornitore = v; }
    const QString &CodiceMagazzino() const { return m_codiceMagazzino; }
    void setCodiceMagazzino(const QString &v) { m_codiceMagazzino = v; }
    // Filled by a load, from the article's VAT code.
    int AliquotaIva() const { return m_aliquotaIva; }
    const QString &CodiceIva() const { return m_codiceIva; }

    // "dd/mm/yyyy" as stored, "yyyy-mm-dd" ("00/00/0000" and "0000-00-00" for no date); any
    // other text throws error 13.
    static QString DataPerArchivio(const QString &data);
    // The stored date as shown; a text in any other form is shown as it is.
    static QString DataDaArchivio(const QString &data);

private:
    db::Connection &connessione() const;

    Valuta m_scaricoValore;
    Valuta m_caricoValore;
    double m_quantitaMinima = 0;
    double m_giacenza = 0;
    double m_scarico = 0;
    double m_carico = 0;
    Valuta m_costoUltimo;
    Valuta m_costoMedio;
    QString m_dataUltimoScarico;
    QString m_dataUltimoCarico;
    QString m_dataPrimoCarico;
    db::Connection *m_dataBase = nullptr;
    QString m_immagine;
    qint64 m_idArticolo = 0;
    qint64 m_idCodiceIva = 0;
    QString m_unitaMisura;
    QString m_descrizioneSecondariaDue;
    QString m_descrizioneSecondariaUno;
    QString m_descrizionePrincipale;
    QString m_codiceBarreFornitore;
    QString m_codiceFornitore;
    QString m_codiceMagazzino;
    int m_aliquotaIva = 0;
    QString m_codiceIva;
    bool m_erroreDeiValori = false;
};
