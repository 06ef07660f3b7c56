#include "core/FiltroTastiCampo.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

FiltroTastiCampo::FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole)
    : QObject(campo), m_filtro(std::move(filtro)), m_maiuscole(maiuscole)
{
    setObjectName(QStringLiteral("FiltroTastiCampo"));
    campo->installEventFilter(this);
}

FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, Filtro filtro, bool maiuscole)
{
    return new FiltroTastiCampo(campo, std::move(filtro), maiuscole);
}

FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole)
{
    return applica(campo, [tipo](int codice) { return modValidazioneCampi_Caratteri::Filtra(tipo, codice); }, maiuscole);
}

QString FiltroTastiCampo::filtraTesto(const QString &testo) const
{
    QString risultato;
    risultato.reserve(testo.size());
    for (QChar carattere : testo) {
        if (m_maiuscole)
            carattere = carattere.toUpper();
        const int tenuto = m_filtro(carattere.unicode());
        if (tenuto != 0)
            risultato.append(QChar(tenuto));
    }
    return risultato;
}

bool FiltroTastiCampo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (m_inoltro)
        return false;
    if (evento->type() == QEvent::InputMethod) {
        auto *metodo = static_cast<QInputMethodEvent *>(evento);
        const QString filtrato = filtraTesto(metodo->commitString());
        if (filtrato != metodo->commitString())
            metodo->setCommitString(filtrato, metodo->replacementStart(), metodo->replacementLength());
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto *tasto = static_cast<QKeyEvent *>(evento);
    // Focus moves and the dialog's cancel key are not typing: they never reach a filter.
    if (tasto->text().isEmpty() || tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab ||
        tasto->key() == Qt::Key_Escape)
        return false;
    const QString filtrato = filtraTesto(tasto->text());
    if (filtrato == tasto->text())
        return false;
    if (!filtrato.isEmpty()) {
        QKeyEvent sostituto(QEvent::KeyPress, tasto->key(), tasto->modifiers(), filtrato, tasto->isAutoRepeat(),
                            ushort(tasto->count()));
        const QScopedValueRollback inoltro(m_inoltro, true);
        QCoreApplication::sendEvent(oggetto, &sostituto);
    }
    return true;
}
