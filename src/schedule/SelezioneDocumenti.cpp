#include "schedule/SelezioneDocumenti.h"

#include "archive/data/ChiaveNodo.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ModelloVoci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>

namespace scadenzario {

void CaricaPeriodi(QComboBox *cmbPeriodo)
{
    cmbPeriodo->addItem(QStringLiteral("Intero anno"), -1);
    for (int mese = 1; mese <= 12; ++mese)
        cmbPeriodo->addItem(archivio::nomeMese(mese).toUpper(), mese);
    cmbPeriodo->setCurrentIndex(0);
}

void PreparaComboClienti(QComboBox *cmbCliente)
{
    cmbCliente->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbCliente->setMinimumContentsLength(30);
    auto *vista = new QListView(cmbCliente);
    vista->setUniformItemSizes(true);
    cmbCliente->setView(vista);
    cmbCliente->setModel(new ui::ModelloVoci(cmbCliente));
}

void CaricaClienti(QComboBox *cmbCliente, const std::vector<archivio::ClienteArchivio> &clienti)
{
    std::vector<ui::ModelloVoci::Voce> voci;
    voci.reserve(clienti.size() + 1);
    voci.push_back({QStringLiteral("Tutti i Clienti"), {}});
    for (const archivio::ClienteArchivio &cliente : clienti)
        voci.push_back({cliente.nome + QStringLiteral(" (") + QString::number(cliente.id) + QLatin1Char(')'), cliente.id});
    static_cast<ui::ModelloVoci *>(cmbCliente->model())->impostaVoci(std::move(voci));
    cmbCliente->setCurrentIndex(0);
}

std::optional<qint64> ClienteScelto(const QComboBox *cmbCliente)
{
    const QVariant cliente = cmbCliente->currentData();
    return cliente.isValid() ? std::optional<qint64>(cliente.toLongLong()) : std::nullopt;
}

bool RifiutaNessunTipo(QCheckBox *casella, const QList<QCheckBox *> &tipi, QWidget *finestra)
{
    for (const QCheckBox *tipo : tipi)
        if (tipo->isChecked())
            return false;
    ui::messaggio(QStringLiteral("E' necessario selezionare almeno un tipo di documento!"), ui::Icona::Esclamazione,
                  QStringLiteral("Resoconto"), ui::Pulsanti::Ok, finestra);
    casella->setChecked(true); // the list stays as it was
    return true;
}

Occupata::Occupata(QWidget *finestra) : m_finestra(finestra)
{
    m_finestra->setEnabled(false);
}

Occupata::~Occupata()
{
    m_finestra->setEnabled(true);
}

} // namespace scadenzario
