/*
 * The limit of an amount box: a text passes when it is no longer than the longest amount the
 * pattern yields and, with LunghezzaEValore, not beyond the amount range. The length is worked out
 * once, when the box gets its limit. ammesso records which test refused the text, so that
 * regolaInfranta, asked when the box rejects it, words the matching rule.
 */
#include "core/LimiteImporto.h"

#include "core/data/modFunzioniComuni.h"

#include <limits>

LimiteImporto::LimiteImporto(QLineEdit *casella, const QString &modello, Controllo controllo)
    : LimiteCasella(casella), m_modello(modello), m_controllo(controllo),
      m_lunghezza(modFunzioniComuni::LunghezzaMassimaImporto(modello))
{
    setObjectName(QStringLiteral("LimiteImporto"));
}

LimiteImporto *LimiteImporto::applica(QLineEdit *casella, const QString &modello, Controllo controllo)
{
    return new LimiteImporto(casella, modello, controllo);
}

bool LimiteImporto::ammesso(const QString &testo) const
{
    // Set on every text checked, so it always speaks for the last one; under Lunghezza it stays
    // false.
    m_oltreIlValore = m_controllo == Controllo::LunghezzaEValore && importi::ImportoFuoriLimite(testo);
    return testo.size() <= m_lunghezza && !m_oltreIlValore;
}

QString LimiteImporto::regolaInfranta() const
{
    // The bounds are the smallest and largest qint64, shown with the box's own pattern.
    const auto estremo = [this](qint64 decimillesimi) {
        return modFunzioniComuni::FormattaConModello(Valuta::daDecimillesimi(decimillesimi), m_modello);
    };
    return m_oltreIlValore ? QStringLiteral("un importo deve essere compreso tra %1 e %2")
                                 .arg(estremo(std::numeric_limits<qint64>::min()), estremo(std::numeric_limits<qint64>::max()))
                           : QStringLiteral("un importo non puo' superare i %1 caratteri").arg(m_lunghezza);
}
