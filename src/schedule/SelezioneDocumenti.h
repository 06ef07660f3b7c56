#pragma once
// What the schedule and the invoice summary share in choosing their documents: the period list, the
// customer list (thousands of entries, one model filled in one go), the rule that one document kind
// at least stays ticked, and the window kept from input while it refreshes.
#include "archive/data/ElenchiArchivio.h"
#include "platform/interaction/clsCursorWait.h"

#include <QList>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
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

// After a click on one of the kinds: when none is left ticked, says so and ticks `casella` again;
// true when it did.
bool RifiutaNessunTipo(QCheckBox *casella, const QList<QCheckBox *> &tipi, QWidget *finestra);

// The window takes no input while it refreshes.
class Occupata
{
public:
    explicit Occupata(QWidget *finestra);
    ~Occupata();
    Occupata(const Occupata &) = delete;
    Occupata &operator=(const Occupata &) = delete;

private:
    QWidget *m_finestra;
    clsCursorWait m_attesa;
};

} // namespace scadenzario
