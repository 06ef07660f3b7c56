#pragma once
// The body the two load windows share: the header fields (operation date, supplier, the supplier's
// document number and date), the line fields with their buttons, the line list and the totals,
// laid out once, with the line editing over them. Each window adds its own commands below.
#include "warehouse/ControlloreRigheMagazzino.h"
#include "warehouse/data/CaricoMagazzino.h"

#include <QWidget>

class QBoxLayout;
class QGroupBox;

namespace magazzino {

class ElencoDettagliMagazzino;

class PannelloCarico : public QWidget
{
    Q_OBJECT

public:
    explicit PannelloCarico(QWidget *finestra);

    // Where the window puts its commands, at the bottom right beside the totals.
    QBoxLayout *comandi() const { return m_comandi; }
    ControlloreRigheMagazzino &righe() { return *m_righe; }
    ElencoDettagliMagazzino &elenco() { return *m_elenco; }
    // The load as the fields and the list hold it.
    CaricoDaRegistrare carico() const;
    // Every control of the body in the order Tab takes them.
    std::vector<QWidget *> ordine() const;
    // After a registration the checks refused: the keyboard on the box to correct, its text
    // selected, so that what the user types next lands there.
    void tastieraAlCampoDaCorreggere();

    QLineEdit *txtDataOperazione;
    QLineEdit *txtFornitore;
    QLineEdit *txtNumeroDocumento;
    QLineEdit *txtDataDocumento;
    QGroupBox *fraDettagli;
    ControlliCarico c;

private:
    ElencoDettagliMagazzino *m_elenco;
    ControlloreRigheMagazzino *m_righe;
    QBoxLayout *m_comandi;
};

} // namespace magazzino
