#pragma once
// The VAT code window: lists the codes and adds, renames and deletes them through TabellaIVA,
// which shows why a change was refused.
#include <QWidget>

class QPushButton;
class QStandardItemModel;

namespace ui {
class VistaElenco;
}

class frmCodiciIva : public QWidget
{
    Q_OBJECT
public:
    explicit frmCodiciIva(QWidget *genitore = nullptr);

    // What the entry dialog hands back.
    const QString &NuovoCodice() const { return m_nuovoCodice; }
    void setNuovoCodice(const QString &vNewValue) { m_nuovoCodice = vNewValue; }
    const QString &Descrizione() const { return m_descrizione; }
    void setDescrizione(const QString &vNewValue) { m_descrizione = vNewValue; }
    int NuovaAliquota() const { return m_nuovaAliquota; }
    void setNuovaAliquota(int vNewValue) { m_nuovaAliquota = vNewValue; }
    bool Annulla() const { return m_annulla; }
    void setAnnulla(bool vNewValue) { m_annulla = vNewValue; }

    // 0 "&Nuovo...", 1 "&Modifica...", 2 "&Elimina".
    void cmdNuova_Click(int indice);
    // 1 "&Ok".
    void cmdAzioni_Click(int indice);

    static constexpr int MassimoCodici = 15;

private:
    void Form_Load();
    void NuovoCodiceIva();
    void ModificaCodiceIva();
    void EliminaCodiceIva();
    void riempiElenco();
    // The selected row, or -1 when the list is empty.
    int rigaSelezionata() const;
    // Shows the entry dialog; false when it was cancelled (and Annulla is reset).
    bool mostraInserimento(class frmInserimentoCodiceIva &dialogo);

    ui::VistaElenco *lvwCodiciIva;
    QStandardItemModel *m_elenco;
    QPushButton *cmdNuova_0;
    QPushButton *cmdNuova_1;
    QPushButton *cmdNuova_2;
    QPushButton *cmdAzioni_1;

    QString m_nuovoCodice;
    QString m_descrizione;
    int m_nuovaAliquota = 0;
    bool m_annulla = false;
};
