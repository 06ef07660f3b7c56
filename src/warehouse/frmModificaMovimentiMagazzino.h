#pragma once
// A stored warehouse load shown and edited: "&Modifica" opens it to edits, "&Aggiorna" saves them
// (header rewritten, lines replaced, the articles' stock corrected in one transaction), "Annulla"
// or closing asks before the edits are dropped. Not modal.
#include "platform/ui/GestoriProtetti.h"

#include <QWidget>

class QPushButton;

namespace magazzino {
class PannelloCarico;
}

class frmModificaMovimentiMagazzino : public QWidget
{
    Q_OBJECT

public:
    explicit frmModificaMovimentiMagazzino(QWidget *genitore = nullptr);

    // The load to show: by its own identity, so that two loads with one number stay apart.
    qint64 IDMovimenti() const { return m_idMovimenti; }
    void setIDMovimenti(qint64 id) { m_idMovimenti = id; }
    bool InModifica() const { return m_inModifica; }
    bool DocumentoCaricato() const { return m_caricato; }

    // Shows the stored load in view mode; errors reach the caller.
    void CaricaDocumentoEsistente();
    void AbilitaModifica();
    void RegistraDocumento();
    // True when the user chose to go on editing.
    bool AnnullaModifica();

    magazzino::PannelloCarico &pannello() { return *m_pannello; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void ModoVisualizzazione();

    magazzino::PannelloCarico *m_pannello;
    QPushButton *cmdDocumento[2];
    qint64 m_idMovimenti = 0;
    bool m_inModifica = false;
    bool m_caricato = false;
    bool m_chiusuraGestita = false;
};

// The editor brought forward or opened on the load `idMovimenti`; edits of another load are
// dropped only when the user agrees (otherwise the editor is left as it is). A load that fails to
// open is reported, by `mostraErrore` when given. The editor, or nullptr.
frmModificaMovimentiMagazzino *ApriMovimentoEsistente(qint64 idMovimenti, QWidget *principale = nullptr,
                                                      const ui::MostraErrore &mostraErrore = {});
