#pragma once
// The schedule's window tests: the fixture opened as the program's database in working year 2005,
// the windows opened from their menu entries, and the user's clicks on the selection controls.
#include "ScadenzeDiProva.h"
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"

#include "app/MenuPrincipale.h"
#include "core/data/ContestoProgramma.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace testsupport {

class AmbienteScadenzario : public AmbienteFinestre
{
public:
    AmbienteScadenzario() : AmbienteFinestre(ScadenzeDiProva())
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }

    // The window as its menu entry opens it.
    template <class T>
    T *apri(const char *voceMenu)
    {
        QApplication::setActiveWindow(principale.finestra);
        for (const MenuPrincipale::Voce &voce : MenuPrincipale::Voci())
            if (voce.nome == QLatin1String(voceMenu))
                ui::apri(voce.finestra, voce.modo, principale.finestra);
        attendi();
        return aperta<T>();
    }
};

inline void clicCasella(const QWidget *f, const char *nome)
{
    QCheckBox *casella = controllo<QCheckBox>(f, QString::fromLatin1(nome));
    QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));
}

// The user reaches a list, as a Tab onto it would.
inline void raggiungi(QWidget *lista)
{
    lista->window()->activateWindow();
    lista->setFocus(Qt::TabFocusReason);
}

// An entry chosen in a list, as a click on it.
inline void scegli(const QWidget *f, const char *nome, int indice)
{
    QComboBox *combo = controllo<QComboBox>(f, QString::fromLatin1(nome));
    raggiungi(combo);
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

} // namespace testsupport
