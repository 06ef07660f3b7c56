/*
 * Compares a window's filtered or value boxes with a plain QLineEdit under editing keys. For each
 * key form and each SequenzaDiModifica, differenzeDaCasellaLibera gives both boxes the same text,
 * caret and selection, sends each key to both and reports where text, caret or selection end up
 * apart. differenzeNeiCampiFiltrati does this for every eligible box of a window, tab by tab.
 * premiCanc and selezionaTutto send single keys in a chosen form.
 */
#include "TastiDiModifica.h"

#include "GestiUtente.h"

#include "core/CasellaData.h"
#include "core/FiltroTastiCampo.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace testsupport {

namespace {

// One editing key: its key and modifiers, the text it carries in the X11 form, and, for
// Ctrl+letter keys only, the letter sent in the ConLettera form.
struct TastoDiModifica {
    const char *nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    QString testoX11;
    QString lettera; // Ctrl+letter only
};

QString carattere(char16_t codice)
{
    return QString(QChar(codice));
}

const TastoDiModifica Canc{"Delete", Qt::Key_Delete, Qt::NoModifier, carattere(0x7f), {}};
const TastoDiModifica CtrlCanc{"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, carattere(0x7f), {}};
const TastoDiModifica MaiuscCanc{"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, carattere(0x7f), {}};
const TastoDiModifica Indietro{"Backspace", Qt::Key_Backspace, Qt::NoModifier, carattere(0x08), {}};
const TastoDiModifica CtrlIndietro{"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, carattere(0x08), {}};
const TastoDiModifica CtrlA{"Ctrl+A", Qt::Key_A, Qt::ControlModifier, carattere(0x01), QStringLiteral("a")};
const TastoDiModifica CtrlX{"Ctrl+X", Qt::Key_X, Qt::ControlModifier, carattere(0x18), QStringLiteral("x")};
const TastoDiModifica CtrlY{"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, carattere(0x19), QStringLiteral("y")};
const TastoDiModifica CtrlZ{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, carattere(0x1a), QStringLiteral("z")};
// The letter is upper case because Shift is held, as a keyboard would type it.
const TastoDiModifica CtrlMaiuscZ{"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, carattere(0x1a),
                                  QStringLiteral("Z")};
// Moving keys carry no text in any form, so every form sends them the same way.
const TastoDiModifica Inizio{"Home", Qt::Key_Home, Qt::NoModifier, {}, {}};
const TastoDiModifica Fine{"End", Qt::Key_End, Qt::NoModifier, {}, {}};
const TastoDiModifica MaiuscFine{"Shift+End", Qt::Key_End, Qt::ShiftModifier, {}, {}};
const TastoDiModifica Sinistra{"Left", Qt::Key_Left, Qt::NoModifier, {}, {}};
const TastoDiModifica MaiuscSinistra{"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {}, {}};
const TastoDiModifica Destra{"Right", Qt::Key_Right, Qt::NoModifier, {}, {}};
const TastoDiModifica MaiuscDestra{"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, {}, {}};

// Where the sequence starts: the caret at `inizio` (-1: at the end) with `selezionati` characters
// selected after it (-1: up to the end).
struct SequenzaDiModifica {
    int inizio;
    int selezionati;
    std::vector<TastoDiModifica> tasti;
};

const std::vector<SequenzaDiModifica> &sequenze()
{
    // Left and Right never press against an end of the text: in a grid's cell they leave the cell.
    static const std::vector<SequenzaDiModifica> tutte = {
        {1, 0, {Canc}},
        {0, -1, {Canc}},
        {1, 1, {Canc}},
        {-1, 0, {CtrlA, Canc}},
        {0, 0, {CtrlCanc}},
        {0, 1, {MaiuscCanc}},
        {-1, 0, {Indietro}},
        {-1, 0, {CtrlIndietro}},
        {0, 0, {Canc, CtrlZ}},
        {0, 0, {Canc, CtrlZ, CtrlY}},
        {0, 0, {Canc, CtrlZ, CtrlMaiuscZ}},
        {0, 1, {CtrlX}},
        {1, 0, {Inizio, MaiuscFine, Canc}},
        {0, 0, {Fine, Sinistra, MaiuscSinistra, Canc}},
        {-1, 0, {Inizio, Destra, MaiuscDestra, Canc}},
    };
    return tutte;
}

// ConLettera gives an empty text for keys with no letter, so those keys go out as in SenzaTesto.
QString testoNellaForma(const TastoDiModifica &tasto, FormaTasto forma)
{
    switch (forma) {
    case FormaTasto::X11: return tasto.testoX11;
    case FormaTasto::SenzaTesto: return {};
    case FormaTasto::ConLettera: return tasto.lettera;
    }
    return {};
}

const char *nomeForma(FormaTasto forma)
{
    switch (forma) {
    case FormaTasto::X11: return "as X11 sends them";
    case FormaTasto::SenzaTesto: return "without text";
    case FormaTasto::ConLettera: return "Ctrl+letter with its letter";
    }
    return "";
}

void premi(QWidget *campo, const TastoDiModifica &tasto, FormaTasto forma)
{
    // Sent as a press and a release to the window that tastieraSu returns for the box, not to the
    // box directly.
    QTest::sendKeyEvent(QTest::Click, tastieraSu(campo), tasto.tasto, testoNellaForma(tasto, forma), tasto.modificatori);
}

// The free box is the measure, not the program: it has no window, and its keys go straight to it.
void premiNellaLibera(QLineEdit *libera, const TastoDiModifica &tasto, FormaTasto forma)
{
    QTest::sendKeyEvent(QTest::Click, libera, tasto.tasto, testoNellaForma(tasto, forma), tasto.modificatori);
}

void prepara(QLineEdit *casella, const QString &testo, const SequenzaDiModifica &sequenza)
{
    casella->setText(testo);
    const int lunghezza = int(casella->text().size());
    // -1 means the end, and a start past the text is clamped: with "12" and inizio 5 the caret
    // sits at 2.
    const int inizio = sequenza.inizio < 0 ? lunghezza : std::min(sequenza.inizio, lunghezza);
    // The selection is clamped to what follows the caret: "12,5" with inizio 1 and -1 selects 3
    // characters.
    const int selezionati = sequenza.selezionati < 0 ? lunghezza - inizio : std::min(sequenza.selezionati, lunghezza - inizio);
    if (selezionati > 0)
        casella->setSelection(inizio, selezionati);
    else
        casella->setCursorPosition(inizio);
}

QString stato(const QLineEdit *casella)
{
    return QStringLiteral("\"%1\" caret %2 selected \"%3\"")
        .arg(casella->text())
        .arg(casella->cursorPosition())
        .arg(casella->selectedText());
}

} // namespace

void premiCanc(QWidget *campo, FormaTasto forma, Qt::KeyboardModifiers modificatori)
{
    // Delete's own text with the caller's modifiers, so each form treats it as it treats Canc.
    premi(campo, {"Delete", Qt::Key_Delete, modificatori, Canc.testoX11, {}}, forma);
}

void selezionaTutto(QWidget *campo, FormaTasto forma)
{
    premi(campo, CtrlA, forma);
}

QStringList differenzeDaCasellaLibera(QLineEdit *casella, const QString &testo)
{
    QStringList differenze;
    // Each box runs the 15 sequences in each of the 3 forms, 45 comparisons in all.
    for (const FormaTasto forma : {FormaTasto::X11, FormaTasto::SenzaTesto, FormaTasto::ConLettera}) {
        for (const SequenzaDiModifica &sequenza : sequenze()) {
            // A fresh free box for every run, with the box's length limit, so no text or undo
            // history carries over between sequences.
            QLineEdit libera;
            libera.setMaxLength(casella->maxLength());
            // The user is in the box before the keys: what the box, and the box left, do as the
            // keyboard moves (a refusal's message) come first.
            tastieraSu(casella);
            QCoreApplication::processEvents();
            prepara(casella, testo, sequenza);
            // The free box starts from the text the box actually kept, not from testo, so a box
            // that trimmed it is judged from the same start.
            prepara(&libera, casella->text(), sequenza);
            const QString prima = stato(&libera);
            QStringList nomiTasti;
            for (const TastoDiModifica &tasto : sequenza.tasti) {
                premi(casella, tasto, forma);
                premiNellaLibera(&libera, tasto, forma);
                nomiTasti << QString::fromLatin1(tasto.nome);
            }
            // Only the state after the whole sequence is compared. For example, Delete at caret 1
            // on "12" leaves "1" in the free box, and a box that kept "12" is reported against it.
            if (stato(casella) != stato(&libera))
                differenze << QStringLiteral("%1 on %2 (%3): %4 instead of %5")
                                  .arg(nomiTasti.join(QStringLiteral(", ")), prima, QString::fromLatin1(nomeForma(forma)),
                                       stato(casella), stato(&libera));
        }
    }
    return differenze;
}

QStringList differenzeNeiCampiFiltrati(QWidget *finestra, QStringList &provate, const QStringList &aParte,
                                       const AperturaCasella &apri)
{
    const QString testo = QStringLiteral("12,5AB");
    QStringList differenze;
    QList<QLineEdit *> viste;
    // prova runs again for each tab; viste keeps each box tested only once across those runs.
    const auto prova = [&] {
        for (QLineEdit *casella : finestra->findChildren<QLineEdit *>()) {
            const auto *filtro = casella->findChild<FiltroTastiCampo *>(QString(), Qt::FindDirectChildrenOnly);
            const bool valore = qobject_cast<CasellaValore *>(casella) != nullptr;
            if ((!filtro && !valore) || !casella->isEnabled() || casella->isReadOnly() || viste.contains(casella) ||
                aParte.contains(casella->objectName()))
                continue;
            // The user types only in a box on the screen: a box shown on demand is opened first.
            if (!casella->isVisible() && !(casella->parentWidget()->isVisible() && apri && apri(casella)))
                continue;
            viste << casella;
            provate << casella->objectName();
            // A value box holds a value of its kind: a date, or a number every number box takes.
            QString tenuto = QStringLiteral("12");
            // A filtered box gets what its filter keeps of testo, cut to maxLength, so it starts
            // from text it accepts. A date box gets a date, and any other value box gets "12".
            if (!valore)
                tenuto = filtro->filtraTesto(testo).left(casella->maxLength());
            else if (qobject_cast<CasellaData *>(casella))
                tenuto = QStringLiteral("15/01/2005");
            for (const QString &differenza : differenzeDaCasellaLibera(casella, tenuto))
                differenze << casella->objectName() + QStringLiteral(": ") + differenza;
        }
    };
    prova();
    // Boxes on a hidden page are not visible and are skipped, so each page is shown in turn and
    // the first page shown is restored afterwards.
    for (QTabWidget *schede : finestra->findChildren<QTabWidget *>()) {
        const int prima = schede->currentIndex();
        for (int i = 0; i < schede->count(); ++i) {
            schede->setCurrentIndex(i);
            prova();
        }
        schede->setCurrentIndex(prima);
    }
    // provate is appended to, never cleared, and sorted so the caller gets the names in an order
    // that does not depend on the window.
    provate.sort();
    return differenze;
}

} // namespace testsupport
