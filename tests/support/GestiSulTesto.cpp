#include "GestiSulTesto.h"

#include "GestiUtente.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QTest>

namespace testsupport {

namespace {

Parte parte(const QLineEdit *testo, qsizetype quale)
{
    const QList<Parte> parti = partiDi(testo->text());
    if (quale < 0)
        quale += parti.size();
    if (quale < 0 || parti.size() <= quale)
        qFatal("\"%s\" in %s has no part %d", qPrintable(testo->text()), qPrintable(testo->objectName()), int(quale) + 1);
    return parti[quale];
}

// The first x of the line at which a click puts the caret at `posizione` or further.
int primoXDa(QLineEdit *testo, int posizione, int y)
{
    int basso = 0;
    int alto = testo->width();
    while (basso < alto) {
        const int mezzo = (basso + alto) / 2;
        if (testo->cursorPositionAt(QPoint(mezzo, y)) >= posizione)
            alto = mezzo;
        else
            basso = mezzo + 1;
    }
    return basso;
}

QWindow *tastieraDi(QLineEdit *testo)
{
    return tastieraSu(testo);
}

// A point on the part: inside it, between its first two digits, or on its only one.
QPoint sullaParte(QLineEdit *testo, const Parte &p)
{
    return puntoDelConfine(testo, p.inizio + (p.lunghezza > 1 ? 1 : 0));
}

} // namespace

QList<Parte> partiDi(const QString &testo)
{
    QList<Parte> parti;
    for (int i = 0; i < testo.size(); ++i) {
        if (!testo.at(i).isDigit())
            continue;
        if (i == 0 || !testo.at(i - 1).isDigit())
            parti.push_back({i, 0});
        ++parti.back().lunghezza;
    }
    return parti;
}

const char *nomeGesto(Gesto gesto)
{
    switch (gesto) {
    case Gesto::Clic: return "a click";
    case Gesto::DoppioClic: return "a double-click";
    case Gesto::TriploClic: return "a triple-click";
    case Gesto::CtrlA: return "Ctrl+A";
    case Gesto::Trascinamento: return "a drag over a separator";
    case Gesto::ParteConITasti: return "the first part by Shift+Right";
    case Gesto::UltimaConITasti: return "the last part by Shift+Left";
    case Gesto::Fine: return "End";
    case Gesto::IndietroInMezzo: return "Backspace in the middle";
    case Gesto::Calendario: return "Alt+Down";
    case Gesto::CalendarioScelta: return "Alt+Down, Right, Return";
    case Gesto::Rotella: return "the wheel";
    case Gesto::FrecciaSu: return "Up twice";
    case Gesto::DopoUnRifiuto: return "a double-click after a refusal";
    case Gesto::DopoEsc: return "after Esc";
    case Gesto::PartiConITasti: return "every part in turn by the keys";
    case Gesto::PartiColMouse: return "every part in turn by the mouse";
    }
    return "";
}

QPoint puntoDelConfine(QLineEdit *testo, int posizione)
{
    // The line places its text (aligned, scrolled) as it paints it: where the text is now.
    testo->repaint();
    const int y = testo->height() / 2;
    // Between the places where the caret goes before and after the character: its middle on either
    // side, so the click lands on the boundary itself.
    const int da = primoXDa(testo, posizione, y);
    const int a = posizione < testo->text().size() ? primoXDa(testo, posizione + 1, y) : testo->width();
    return {(da + a) / 2, y};
}

void selezionaParte(QLineEdit *testo, int quale, bool conIlMouse)
{
    tastieraDi(testo);
    const Parte p = parte(testo, quale);
    if (conIlMouse) {
        // A date's part by a double-click; an amount's by a drag over it, as a double-click selects
        // the whole amount.
        if (partiDi(testo->text()).size() == 3)
            doppioClic(testo, sullaParte(testo, p));
        else
            trascina(testo, puntoDelConfine(testo, p.inizio), puntoDelConfine(testo, p.inizio + p.lunghezza));
        return;
    }
    QWindow *finestra = tastieraDi(testo);
    const bool dallaFine = quale != 0 && p.inizio + p.lunghezza == testo->text().size();
    premi(dallaFine ? Qt::Key_End : Qt::Key_Home, finestra);
    if (dallaFine) {
        for (int i = 0; i < p.lunghezza; ++i)
            premi(QKeyCombination(Qt::ShiftModifier, Qt::Key_Left), finestra);
        return;
    }
    for (int i = 0; i < p.inizio; ++i)
        premi(Qt::Key_Right, finestra);
    for (int i = 0; i < p.lunghezza; ++i)
        premi(QKeyCombination(Qt::ShiftModifier, Qt::Key_Right), finestra);
}

void fai(Gesto gesto, QLineEdit *testo)
{
    // The user is in the box already: a click that gave it the keyboard would select all it holds.
    tastieraDi(testo);
    switch (gesto) {
    case Gesto::Clic: {
        const Parte p = parte(testo, 0);
        clic(testo, puntoDelConfine(testo, p.inizio + (p.lunghezza > 1 ? 1 : p.lunghezza)));
        break;
    }
    case Gesto::DoppioClic:
    case Gesto::DopoUnRifiuto:
        doppioClic(testo, sullaParte(testo, parte(testo, 0)));
        break;
    case Gesto::TriploClic:
        triploClic(testo, sullaParte(testo, parte(testo, 0)));
        break;
    case Gesto::CtrlA:
    case Gesto::DopoEsc:
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), tastieraDi(testo));
        break;
    case Gesto::Trascinamento: {
        const Parte prima = parte(testo, 0);
        const Parte seconda = parte(testo, 1);
        trascina(testo, puntoDelConfine(testo, prima.inizio + prima.lunghezza - 1),
                 puntoDelConfine(testo, seconda.inizio + 1));
        break;
    }
    case Gesto::ParteConITasti:
        selezionaParte(testo, 0, false);
        break;
    case Gesto::UltimaConITasti:
        selezionaParte(testo, -1, false);
        break;
    case Gesto::Fine:
        premi(Qt::Key_End, tastieraDi(testo));
        break;
    case Gesto::IndietroInMezzo: {
        const Parte prima = parte(testo, 0);
        clic(testo, puntoDelConfine(testo, prima.inizio + prima.lunghezza));
        premi(Qt::Key_Backspace, tastieraDi(testo));
        break;
    }
    case Gesto::Calendario:
    case Gesto::CalendarioScelta: {
        premi(QKeyCombination(Qt::AltModifier, Qt::Key_Down), tastieraDi(testo));
        QCoreApplication::processEvents();
        if (gesto == Gesto::CalendarioScelta) {
            premi(Qt::Key_Right);
            premi(Qt::Key_Return);
        }
        break;
    }
    case Gesto::Rotella:
        tastieraDi(testo);
        rotella(testo, sullaParte(testo, parte(testo, 0)), 3);
        break;
    case Gesto::FrecciaSu: {
        QWindow *finestra = tastieraDi(testo);
        premi(Qt::Key_Home, finestra);
        premi(Qt::Key_Right, finestra);
        premi(Qt::Key_Up, finestra);
        premi(Qt::Key_Up, finestra);
        break;
    }
    case Gesto::PartiConITasti:
    case Gesto::PartiColMouse:
        break;
    }
}

} // namespace testsupport
