#include "GestiSulTesto.h"

#include "GestiUtente.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace testsupport {

namespace {

struct Parte {
    int inizio;
    int lunghezza;
};

// The runs of digits of the text, in order.
std::vector<Parte> partiDi(const QString &testo)
{
    std::vector<Parte> parti;
    for (int i = 0; i < testo.size(); ++i) {
        if (!testo.at(i).isDigit())
            continue;
        if (i == 0 || !testo.at(i - 1).isDigit())
            parti.push_back({i, 0});
        ++parti.back().lunghezza;
    }
    return parti;
}

Parte parte(const QLineEdit *testo, std::size_t quale)
{
    const std::vector<Parte> parti = partiDi(testo->text());
    if (parti.size() <= quale)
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
    // A date box's line of text passes the focus to the box.
    return tastieraSu(testo->focusProxy() ? testo->focusProxy() : testo);
}

} // namespace

const char *nomeGesto(Gesto gesto)
{
    switch (gesto) {
    case Gesto::ClicInMezzo: return "one click in the middle";
    case Gesto::ClicSullaPrima: return "one click on the first part";
    case Gesto::DoppioClic: return "one double-click";
    case Gesto::DueDoppiClic: return "two double-clicks";
    case Gesto::DoppioClicSullUltima: return "a double-click on the last part";
    case Gesto::Frecce: return "the caret moved by the arrows";
    case Gesto::SelezioneParziale: return "the first part selected by Shift+Right";
    case Gesto::DopoUnRifiuto: return "a double-click after a refusal";
    }
    return "";
}

QPoint puntoDelConfine(QLineEdit *testo, int posizione)
{
    const int y = testo->height() / 2;
    // Between the places where the caret goes before and after the character: its middle on either
    // side, so the click lands on the boundary itself.
    const int da = primoXDa(testo, posizione, y);
    const int a = posizione < testo->text().size() ? primoXDa(testo, posizione + 1, y) : testo->width();
    return {(da + a) / 2, y};
}

void fai(Gesto gesto, QLineEdit *testo, const std::function<void()> &rifiuta)
{
    switch (gesto) {
    case Gesto::ClicInMezzo:
        clic(testo, puntoDelConfine(testo, parte(testo, 1).inizio + 1));
        break;
    case Gesto::ClicSullaPrima:
        clic(testo, puntoDelConfine(testo, parte(testo, 0).inizio + 1));
        break;
    case Gesto::DoppioClic:
        doppioClic(testo, puntoDelConfine(testo, parte(testo, 0).inizio + 1));
        break;
    case Gesto::DueDoppiClic: {
        const QPoint punto = puntoDelConfine(testo, parte(testo, 0).inizio + 1);
        doppioClic(testo, punto);
        // Long enough for the next press not to make a third click of the first two.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        doppioClic(testo, punto);
        break;
    }
    case Gesto::DoppioClicSullUltima: {
        const std::vector<Parte> parti = partiDi(testo->text());
        if (parti.empty())
            qFatal("\"%s\" has no digits", qPrintable(testo->text()));
        doppioClic(testo, puntoDelConfine(testo, parti.back().inizio + 1));
        break;
    }
    case Gesto::Frecce: {
        QWindow *finestra = tastieraDi(testo);
        premi(Qt::Key_Home, finestra);
        for (int i = 0; i <= parte(testo, 1).inizio; ++i)
            premi(Qt::Key_Right, finestra);
        break;
    }
    case Gesto::SelezioneParziale: {
        const Parte prima = parte(testo, 0);
        QWindow *finestra = tastieraDi(testo);
        premi(Qt::Key_Home, finestra);
        for (int i = 0; i < prima.inizio; ++i)
            premi(Qt::Key_Right, finestra);
        for (int i = 0; i < prima.lunghezza; ++i)
            premi(QKeyCombination(Qt::ShiftModifier, Qt::Key_Right), finestra);
        break;
    }
    case Gesto::DopoUnRifiuto:
        if (!rifiuta)
            qFatal("No refusal to make before the double-click on %s", qPrintable(testo->objectName()));
        rifiuta();
        doppioClic(testo, puntoDelConfine(testo, parte(testo, 0).inizio + 1));
        break;
    }
}

} // namespace testsupport
