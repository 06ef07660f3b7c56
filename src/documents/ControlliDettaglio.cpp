/*
 * Gives uniform access to a window's line-entry controls. A CampoDettaglio is mapped to its
 * widget, and text is read or written whether the widget is a line edit or a combo. The article ID
 * rides on the code field as a dynamic "Tag" property. The VAT combo is exposed by item index: its
 * text, its ID in the item data, and the selection.
 */
#include "documents/ControlliDettaglio.h"

#include "platform/ui/FuocoAlRifiutato.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace documenti {

namespace {

const char *const ProprietaTag = "Tag";

} // namespace

QWidget *ControlliDettaglio::controllo(CampoDettaglio campo) const
{
    switch (campo) {
    case CampoDettaglio::CodiceArticolo: return txtCodiceArticolo;
    case CampoDettaglio::Descrizione: return txtDescrizione;
    case CampoDettaglio::UnitaMisura: return cmbUnitaMisura;
    case CampoDettaglio::Quantita: return txtQuantita;
    case CampoDettaglio::Listino: return cmbListino;
    case CampoDettaglio::Prezzo: return txtPrezzo;
    case CampoDettaglio::Sconto1: return txtSconto[0];
    case CampoDettaglio::Sconto2: return txtSconto[1];
    case CampoDettaglio::Sconto3: return txtSconto[2];
    case CampoDettaglio::PrezzoScontato: return txtPrezzoScontato;
    case CampoDettaglio::TotaleRiga: return txtTotaleRiga;
    case CampoDettaglio::Iva: return cmbIva;
    }
    // An unmapped value yields nullptr. Then testo returns an empty string and impostaTesto does
    // nothing, because qobject_cast of a null pointer is null.
    return nullptr;
}

QString ControlliDettaglio::testo(CampoDettaglio campo) const
{
    QWidget *c = controllo(campo);
    if (auto *casella = qobject_cast<QLineEdit *>(c))
        return casella->text();
    // A non-editable combo with no selection reads as empty. An editable one returns its edit text
    // even at index -1.
    if (auto *combo = qobject_cast<QComboBox *>(c))
        return combo->currentIndex() < 0 && !combo->isEditable() ? QString() : combo->currentText();
    return {};
}

void ControlliDettaglio::impostaTesto(CampoDettaglio campo, const QString &testo) const
{
    QWidget *c = controllo(campo);
    if (auto *casella = qobject_cast<QLineEdit *>(c))
        casella->setText(testo);
    else if (auto *combo = qobject_cast<QComboBox *>(c))
        combo->isEditable() ? combo->setEditText(testo) : combo->setCurrentIndex(combo->findText(testo));
}

void ControlliDettaglio::attiva(CampoDettaglio campo) const
{
    // Its text selected: what is typed next (a line's field to correct, a quantity to type over)
    // replaces it.
    ui::tastieraAlCampo(controllo(campo));
}

qint64 ControlliDettaglio::idArticolo() const
{
    const QVariant tag = txtCodiceArticolo->property(ProprietaTag);
    // Until a tag is set, the article ID reads as -1.
    return tag.isValid() ? tag.toLongLong() : -1;
}

void ControlliDettaglio::impostaIdArticolo(qint64 id) const
{
    // The ID is stored as a QVariant holding a qint64, which idArticolo reads back with
    // toLongLong.
    txtCodiceArticolo->setProperty(ProprietaTag, id);
}

int ControlliDettaglio::numeroVociIva() const
{
    return cmbIva->count();
}

QString ControlliDettaglio::testoVoceIva(int indice) const
{
    return cmbIva->itemText(indice);
}

qint64 ControlliDettaglio::idVoceIva(int indice) const
{
    return cmbIva->itemData(indice).toLongLong(); // an item without data counts as 0
}

int ControlliDettaglio::voceIvaSelezionata() const
{
    return cmbIva->currentIndex();
}

void ControlliDettaglio::selezionaVoceIva(int indice) const
{
    cmbIva->setCurrentIndex(indice);
}

} // namespace documenti
