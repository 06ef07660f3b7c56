#include "core/LimiteImporto.h"

#include "core/data/modFunzioniComuni.h"
#include "platform/interaction/DialogService.h"

#include <QLineEdit>

#include <limits>

namespace {

// The caption of the window the box is in (the card, not the main window that holds it).
QString titoloFinestra(const QWidget *casella)
{
    for (const QWidget *w = casella; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return {};
}

} // namespace

LimiteImporto::LimiteImporto(QLineEdit *casella, const QString &nome, const QString &modello, Controllo controllo)
    : QValidator(casella), m_casella(casella), m_nome(nome), m_modello(modello), m_controllo(controllo),
      m_lunghezza(modFunzioniComuni::LunghezzaMassimaImporto(modello))
{
    setObjectName(QStringLiteral("LimiteImporto"));
}

LimiteImporto *LimiteImporto::applica(QLineEdit *casella, const QString &nome, const QString &modello, Controllo controllo)
{
    auto *limite = new LimiteImporto(casella, nome, modello, controllo);
    casella->setValidator(limite);
    connect(casella, &QLineEdit::inputRejected, limite, &LimiteImporto::rifiuta);
    return limite;
}

QValidator::State LimiteImporto::validate(QString &testo, int &) const
{
    m_oltreIlValore = m_controllo == Controllo::LunghezzaEValore && importi::ImportoFuoriLimite(testo);
    return testo.size() > m_lunghezza || m_oltreIlValore ? Invalid : Acceptable;
}

// The box refuses the entry while it handles the key: the message follows once it is done, and
// only once for keys typed ahead of it.
void LimiteImporto::rifiuta()
{
    if (m_messaggioInArrivo)
        return;
    m_messaggioInArrivo = true;
    QMetaObject::invokeMethod(
        this,
        [this, oltreIlValore = m_oltreIlValore] {
            m_messaggioInArrivo = false;
            const auto estremo = [this](qint64 decimillesimi) {
                return modFunzioniComuni::FormattaConModello(Valuta::daDecimillesimi(decimillesimi), m_modello);
            };
            const QString regola = oltreIlValore ? QStringLiteral("un importo deve essere compreso tra %1 e %2")
                                                       .arg(estremo(std::numeric_limits<qint64>::min()),
                                                            estremo(std::numeric_limits<qint64>::max()))
                                                 : QStringLiteral("un importo non puo' superare i %1 caratteri").arg(m_lunghezza);
            ui::messaggio(QStringLiteral("Impossibile inserire il testo nel campo \"%1\": %2!").arg(m_nome, regola),
                          ui::Icona::Informazione, titoloFinestra(m_casella), ui::Pulsanti::Ok, m_casella);
        },
        Qt::QueuedConnection);
}
