#pragma once
// The schedule's window tests: the fixture opened as the program's database in working year 2005,
// the windows opened from their menu entries, and the user's clicks on the selection controls.
#include "ScadenzeDiProva.h"
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"

#include "app/MenuPrincipale.h"
#include "core/data/ContestoProgramma.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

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
    clicSulSegno(controllo<QCheckBox>(f, QString::fromLatin1(nome)));
}

// The user reaches a list, as a Tab onto it would.
inline void raggiungi(QWidget *lista)
{
    tastieraSu(lista);
}

// An entry chosen in a list, by a click on it in the list opened.
inline void scegli(const QWidget *f, const char *nome, int indice)
{
    scegliNellElenco(controllo<QComboBox>(f, QString::fromLatin1(nome)), indice);
}

} // namespace testsupport
