#pragma once
// The line-entry fields of a window as its controls: the part of CampiDettaglio that is the same
// in every line-entry window. A window keeps one and forwards its overrides to it; the discounts in
// effect and the computation flag stay the window's own.
#include "documents/data/CampiDettaglio.h"

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace documenti {

struct ControlliDettaglio {
    QLineEdit *txtCodiceArticolo = nullptr; // its "Tag" property: the IDArticolo
    QLineEdit *txtDescrizione = nullptr;
    QComboBox *cmbUnitaMisura = nullptr;    // editable
    QLineEdit *txtQuantita = nullptr;
    QComboBox *cmbListino = nullptr;
    QLineEdit *txtPrezzo = nullptr;
    std::array<QLineEdit *, 3> txtSconto{};
    QLineEdit *txtPrezzoScontato = nullptr;
    QLineEdit *txtTotaleRiga = nullptr;
    QComboBox *cmbIva = nullptr;            // item data (Qt::UserRole): the IDCodiceIva

    QWidget *controllo(CampoDettaglio campo) const;
    QString testo(CampoDettaglio campo) const;
    void impostaTesto(CampoDettaglio campo, const QString &testo) const;
    void attiva(CampoDettaglio campo) const;
    qint64 idArticolo() const;
    void impostaIdArticolo(qint64 id) const;
    int numeroVociIva() const;
    QString testoVoceIva(int indice) const;
    qint64 idVoceIva(int indice) const;
    int voceIvaSelezionata() const;
    void selezionaVoceIva(int indice) const;
};

} // namespace documenti
