#include "core/LimiteImporto.h"

#include "core/data/modFunzioniComuni.h"
#include "platform/interaction/DialogService.h"

#include <QLineEdit>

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

LimiteImporto::LimiteImporto(QLineEdit *casella, const QString &nome, int lunghezza)
    : QValidator(casella), m_casella(casella), m_nome(nome), m_lunghezza(lunghezza)
{
    setObjectName(QStringLiteral("LimiteImporto"));
}

LimiteImporto *LimiteImporto::applica(QLineEdit *casella, const QString &nome, const QString &modello)
{
    auto *limite = new LimiteImporto(casella, nome, modFunzioniComuni::LunghezzaMassimaImporto(modello));
    casella->setValidator(limite);
    connect(casella, &QLineEdit::inputRejected, limite, &LimiteImporto::rifiuta);
    return limite;
}

QValidator::State LimiteImporto::validate(QString &testo, int &) const
{
    return testo.size() > m_lunghezza ? Invalid : Acceptable;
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
        [this] {
            m_messaggioInArrivo = false;
            ui::messaggio(QStringLiteral("Impossibile inserire il testo nel campo \"%1\": un importo non puo' superare i %2 "
                                         "caratteri!")
                              .arg(m_nome)
                              .arg(m_lunghezza),
                          ui::Icona::Informazione, titoloFinestra(m_casella), ui::Pulsanti::Ok, m_casella);
        },
        Qt::QueuedConnection);
}
