#include "core/CasellaValore.h"

#include "core/FiltroTastiCampo.h"
#include "core/TestoRifiutato.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/FuocoAlRifiutato.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/TastoDigitato.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

using digitazione::Esito;
using digitazione::Stato;

namespace {

// Esc during a typing gives the box's value back before a window's own Esc (a card's close) takes
// the key: the program's one look at every key, ahead of the windows' filters.
class EscDellaCasella : public QObject
{
public:
    static void installa()
    {
        static EscDellaCasella *unico = nullptr;
        if (!unico && QCoreApplication::instance()) {
            unico = new EscDellaCasella(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(unico);
        }
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        const bool esc = (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
                         static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape &&
                         static_cast<QKeyEvent *>(evento)->modifiers() == Qt::NoModifier;
        auto *casella = esc ? qobject_cast<CasellaValore *>(oggetto) : nullptr;
        if (!casella || !casella->inDigitazione() || casella->isReadOnly())
            return false;
        if (evento->type() == QEvent::ShortcutOverride) {
            evento->accept();
            return false;
        }
        casella->annullaDigitazione();
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

CasellaValore::CasellaValore(std::unique_ptr<digitazione::Forma> forma, bool sullaParte, QWidget *genitore)
    : QLineEdit(genitore), m_forma(std::move(forma)), m_digitazione(*m_forma), m_sullaParte(sullaParte)
{
    EscDellaCasella::installa();
    // Text dropped onto the box would go in unjudged.
    setAcceptDrops(false);
    // A text the program gives the box is its value; the box's own editing of its text (Delete,
    // Backspace, cut, undo, from the keys or its menu) goes on with the typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_propria)
            return;
        if (isModified())
            m_digitazione.modificato();
        else
            m_digitazione.assesta(text());
    });
}

CasellaValore::~CasellaValore() = default;

Stato CasellaValore::stato() const
{
    Stato s;
    s.testo = text();
    s.cursore = cursorPosition();
    s.ancora = s.cursore;
    if (hasSelectedText())
        s.ancora = selectionStart() == s.cursore ? selectionEnd() : selectionStart();
    return s;
}

void CasellaValore::mostra(const Stato &s)
{
    const QScopedValueRollback propria(m_propria, true);
    if (text() != s.testo) {
        // As typed: into the line's undo, the box marked as changed by the user.
        selectAll();
        insert(s.testo);
    }
    if (s.selezione())
        setSelection(s.ancora, s.cursore - s.ancora);
    else
        setCursorPosition(s.cursore);
}

void CasellaValore::applica(const Esito &esito)
{
    if (esito.tipo == Esito::Invariato)
        return;
    mostra(esito.stato);
    if (esito.tipo == Esito::Rifiutato)
        spiega(modValidazioneCampi_Caratteri::TestoRifiutato(this, esito.motivo + QLatin1Char('.')),
               ui::Icona::Informazione, false);
}

void CasellaValore::accetta(const QString &testo)
{
    {
        const QScopedValueRollback propria(m_propria, true);
        if (text() != testo)
            setText(testo);
    }
    m_digitazione.assesta(testo);
    valoreAssestato();
}

bool CasellaValore::conferma(bool tastieraDopo)
{
    if (!m_digitazione.inCorso())
        return true;
    const QString testo = text();
    const QString rifiuto = rifiutoLettura(testo);
    if (rifiuto.isEmpty()) {
        accetta(testoLetto(testo));
        return true;
    }
    // The value the box had, all selected for the next try.
    m_digitazione.assesta(m_digitazione.assestato());
    mostra(Stato::tuttoSelezionato(m_digitazione.assestato()));
    spiega(rifiuto, iconaRifiutoLettura(), tastieraDopo);
    return false;
}

void CasellaValore::annullaDigitazione()
{
    if (const std::optional<Stato> prima = m_digitazione.annulla())
        mostra(*prima);
}

bool CasellaValore::concludiInSilenzio()
{
    if (!m_digitazione.inCorso())
        return true;
    if (!rifiutoLettura(text()).isEmpty()) {
        annullaDigitazione();
        return false;
    }
    accetta(testoLetto(text()));
    return true;
}

void CasellaValore::digitaSopra(const QString &testo)
{
    if (isReadOnly())
        return;
    m_digitazione.assesta(text());
    if (testo.isEmpty()) {
        // A key the box does not take opens it empty, as typed: Esc gives the value back.
        mostra(Stato{});
        m_digitazione.modificato();
        return;
    }
    applica(m_digitazione.digita(Stato::tuttoSelezionato(text()), testo));
}

void CasellaValore::incolla(const QString &testo)
{
    if (!isReadOnly())
        applica(m_digitazione.incolla(stato(), testo));
}

void CasellaValore::spiega(const QString &messaggio, ui::Icona icona, bool tastieraDopo)
{
    // Told once the box has finished with what brought it; keys typed ahead of it go no further.
    ui::spiegaRifiuto(this, [this, messaggio, icona, tastieraDopo] {
        ui::messaggio(messaggio, icona, ui::titoloFinestra(this), ui::Pulsanti::Ok, this);
        if (tastieraDopo)
            ui::tastieraAlCampo(this);
    });
}

bool CasellaValore::event(QEvent *evento)
{
    if (evento->type() == ui::LetturaCampo::tipo()) {
        if (!conferma())
            static_cast<ui::LetturaCampo *>(evento)->rifiuta();
        return true;
    }
    return QLineEdit::event(evento);
}

void CasellaValore::keyPressEvent(QKeyEvent *evento)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const int tasto = evento->key();
    const Qt::KeyboardModifiers modificatori = evento->modifiers() & ~Qt::KeypadModifier;
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
        if (!conferma()) {
            evento->accept();
            return;
        }
        QLineEdit::keyPressEvent(evento);
        return;
    }
    if ((tasto == Qt::Key_Down && modificatori == Qt::AltModifier) || (tasto == Qt::Key_F4 && modificatori == Qt::NoModifier)) {
        // The calendar, where the box has one; nothing else.
        apriCalendario();
        evento->accept();
        return;
    }
    if ((tasto == Qt::Key_Up || tasto == Qt::Key_Down) && modificatori == Qt::NoModifier) {
        // The part the caret is in stepped, where the value steps; else what was typed is read.
        if (const std::optional<Stato> dopo = m_digitazione.passo(stato(), tasto == Qt::Key_Up ? 1 : -1)) {
            mostra(*dopo);
            valoreAssestato();
        } else {
            conferma();
        }
        evento->accept();
        return;
    }
    if (evento->matches(QKeySequence::Paste)) {
        incolla(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        evento->accept();
        return;
    }
    if (ui::tastoDigitato(*evento)) {
        applica(m_digitazione.digita(stato(), evento->text()));
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CasellaValore::inputMethodEvent(QInputMethodEvent *evento)
{
    const QString scritto = evento->commitString();
    if (isReadOnly() || scritto.isEmpty()) {
        QLineEdit::inputMethodEvent(evento);
        return;
    }
    // What an input method writes is typed as keys are.
    QInputMethodEvent senza(evento->preeditString(), evento->attributes());
    QLineEdit::inputMethodEvent(&senza);
    applica(m_digitazione.digita(stato(), scritto));
    evento->accept();
}

void CasellaValore::mousePressEvent(QMouseEvent *evento)
{
    // The middle button pastes where it is released, whatever the caret; it does not move it.
    if (evento->button() == Qt::MiddleButton) {
        evento->accept();
        return;
    }
    QLineEdit::mousePressEvent(evento);
}

void CasellaValore::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::MiddleButton) {
        QClipboard *appunti = QGuiApplication::clipboard();
        if (appunti->supportsSelection())
            incolla(appunti->text(QClipboard::Selection));
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void CasellaValore::mouseDoubleClickEvent(QMouseEvent *evento)
{
    // The box's own handling first: it makes a third click select everything.
    QLineEdit::mouseDoubleClickEvent(evento);
    if (evento->button() != Qt::LeftButton)
        return;
    if (!m_sullaParte) {
        selectAll();
        return;
    }
    const int posizione = cursorPositionAt(evento->position().toPoint());
    if (const std::optional<digitazione::Parte> parte = m_digitazione.parteA(text(), posizione))
        setSelection(parte->inizio, parte->lunghezza);
}

void CasellaValore::contextMenuEvent(QContextMenuEvent *evento)
{
    QMenu *menu = createStandardContextMenu();
    // "Paste" pastes a whole value, as Ctrl+V does.
    if (QAction *incollaVoce = FiltroTastiCampo::azioneIncolla(menu)) {
        disconnect(incollaVoce, &QAction::triggered, this, nullptr);
        ui::collega(incollaVoce, &QAction::triggered, this,
                    [this] { incolla(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); }, QStringLiteral("incolla"));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void CasellaValore::focusOutEvent(QFocusEvent *evento)
{
    if (ui::lasciaIlCampo(evento))
        conferma(ui::clicSuUnPulsante(*evento));
    QLineEdit::focusOutEvent(evento);
}

bool CasellaValore::focusNextPrevChild(bool avanti)
{
    if (!conferma())
        return true;
    return QLineEdit::focusNextPrevChild(avanti);
}
