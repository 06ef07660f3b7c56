#pragma once
// Applies a key filter to a field: every typed character goes through the filter before the
// field sees it, and a character the filter discards never reaches the field.
#include "core/FiltriTasti.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class FiltroTastiCampo : public QObject
{
    Q_OBJECT
public:
    using Filtro = std::function<int(int)>;

    // The field owns the filter. `maiuscole`: letters are turned to upper case before the filter
    // sees them (the article code, the VAT letter).
    static FiltroTastiCampo *applica(QWidget *campo, Filtro filtro, bool maiuscole = false);
    static FiltroTastiCampo *applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole = false);

    // The text the field receives for `testo` typed: characters converted and filtered one by one.
    QString filtraTesto(const QString &testo) const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole);

    Filtro m_filtro;
    bool m_maiuscole;
    bool m_inoltro = false;
};
