#pragma once
// What a window test of this folder needs: a fixture database opened as the program's connection,
// scripted dialogs, and a main window whose area takes the child windows.
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class QMdiArea;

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

    testsupport::DatabaseDiProva database;
    testsupport::DialoghiScriptati dialoghi;
    QPointer<QMainWindow> principale;
    QMdiArea *area;

private:
    QWidget *finestraAperta(const QMetaObject &classe) const;
};

// Controls by object name, failing the test when one is missing.
template <class T = QWidget>
T *controllo(const QWidget *finestra, const QString &nome)
{
    T *trovato = finestra->findChild<T *>(nome);
    if (!trovato)
        qFatal("missing control %s", qPrintable(nome));
    return trovato;
}

// Typed key by key, so that the field's key filter applies; a character QTest cannot type as a key
// (an accented letter) is inserted as the keyboard's input method would.
inline void scrivi(const QWidget *finestra, const QString &nome, const QString &testo)
{
    auto *campo = controllo<QLineEdit>(finestra, nome);
    campo->clear();
    for (QChar carattere : testo) {
        if (carattere.unicode() < 0x80)
            QTest::keyClick(campo, carattere.toLatin1());
        else
            campo->insert(carattere);
    }
}

inline void premi(const QWidget *finestra, const QString &nome)
{
    QTest::mouseClick(controllo<QPushButton>(finestra, nome), Qt::LeftButton);
}
