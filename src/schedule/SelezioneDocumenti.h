#pragma once
// What the schedule and the invoice summary share in choosing their documents: the period list, the
// customer list (thousands of entries, one model filled in one go), the rule that one document kind
// at least stays ticked, and the window kept from input while it refreshes.
#include "archive/data/ElenchiArchivio.h"
#include "platform/interaction/clsCursorWait.h"
#include "printing/data/PreparazioneStampa.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace scadenzario {

// "Intero anno" (item data -1), then the months in capitals (item data 1-12); the first selected.
void CaricaPeriodi(QComboBox *cmbPeriodo);

// Makes the combo show a long list of customers quickly: a model of its own, items not measured.
void PreparaComboClienti(QComboBox *cmbCliente);
// "Tutti i Clienti" (no item data), then each customer as "name (ID)" with its ID as item data;
// the first selected.
void CaricaClienti(QComboBox *cmbCliente, const std::vector<archivio::ClienteArchivio> &clienti);
// The chosen customer's ID; none for "Tutti i Clienti".
std::optional<qint64> ClienteScelto(const QComboBox *cmbCliente);

// A check box of the selection, named and captioned.
QCheckBox *NuovaCasella(const QString &nome, const QString &testo, bool spuntata, QWidget *genitore);
// The label naming a control, its buddy.
QLabel *Etichetta(const QString &testo, QWidget *compagno, QWidget *genitore);

// A click on one of the lists runs `aggiorna`, except while `caricamento` is set (the window opening).
void CollegaListe(QWidget *finestra, const QList<QComboBox *> &liste, const bool &caricamento,
                  const std::function<void()> &aggiorna);
// A click on one of the kinds runs `aggiorna`; one that leaves no kind ticked is refused: the
// message, the box ticked again, the list as it was.
void CollegaTipi(QWidget *finestra, const QList<QCheckBox *> &tipi, const std::function<void()> &aggiorna);

// The print of a window's selection: refused when its last refresh found nothing; otherwise
// `prepara` reads the selection again and the layout's preview is shown, not modal. Errors are shown.
void StampaSelezione(bool datiPresenti, const std::function<modStampe::PreparazioneStampa()> &prepara, const QString &modulo,
                     QWidget *finestra);

// The window takes no input while it refreshes; the control that had the keyboard keeps it.
class Occupata
{
public:
    explicit Occupata(QWidget *finestra);
    ~Occupata();
    Occupata(const Occupata &) = delete;
    Occupata &operator=(const Occupata &) = delete;

private:
    QWidget *m_finestra;
    QPointer<QWidget> m_fuoco;
    clsCursorWait m_attesa;
};

} // namespace scadenzario
