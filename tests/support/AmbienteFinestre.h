#pragma once
// What a window test needs: a fixture database opened as the program's connection, scripted
// dialogs, and a main window whose area takes the child windows.
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestraPrincipale.h"

namespace testsupport {

class AmbienteFinestre
{
public:
    explicit AmbienteFinestre(const QString &righe = {});
    ~AmbienteFinestre();

    // The open window of a class, or nullptr.
    template <class T>
    T *aperta() const
    {
        return static_cast<T *>(finestraAperta(T::staticMetaObject));
    }

    // Lets the queued close and show events run.
    static void attendi();

    DatabaseDiProva database;
    DialoghiScriptati dialoghi;
    FinestraPrincipale principale;

private:
    QWidget *finestraAperta(const QMetaObject &classe) const;
};

} // namespace testsupport
