#include "core/LimiteCasella.h"

#include "core/FiltroTastiCampo.h"
#include "core/TestoRifiutato.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AzioniFerme.h"

#include <QLineEdit>

namespace {

// The caption of the window the box is in (the card, not the main window that holds it).
QString titoloDellaCasella(const QWidget *casella)
{
    for (const QWidget *w = casella; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return {};
}

} // namespace

LimiteCasella::LimiteCasella(QLineEdit *casella) : QValidator(casella), m_casella(casella)
{
    casella->setValidator(this);
    connect(casella, &QLineEdit::inputRejected, this, &LimiteCasella::rifiuta);
}

QValidator::State LimiteCasella::validate(QString &testo, int &) const
{
    return ammesso(testo) ? Acceptable : Invalid;
}

// The box refuses the entry while it handles the key: the message follows once it is done, and
// only once for keys typed ahead of it.
void LimiteCasella::rifiuta()
{
    // Qt reports a text the program sets beyond the limit too (a stored value), though the box keeps
    // it: only the user's entries make the box modified.
    if (m_messaggioInArrivo || !m_casella->isModified())
        return;
    m_messaggioInArrivo = true;
    auto spiega = [this, regola = regolaInfranta()] {
        m_messaggioInArrivo = false;
        ui::messaggio(modValidazioneCampi_Caratteri::TestoRifiutato(m_casella, regola + QLatin1Char('!')),
                      ui::Icona::Informazione, titoloDellaCasella(m_casella), ui::Pulsanti::Ok, m_casella);
    };
    // A key typed: the typing is given up, as the box's filter gives it up for a key it refuses.
    if (FiltroTastiCampo *filtro = FiltroTastiCampo::di(m_casella); filtro && filtro->tastoInCorso()) {
        if (!filtro->annullaDigitazione(m_casella, spiega))
            m_messaggioInArrivo = false;
        return;
    }
    ui::spiegaRifiuto(m_casella, spiega);
}
