#include "core/FiltroTastiCampo.h"

#include "core/LimiteNumero.h"
#include "core/TestoRifiutato.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/TastoDigitato.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace {

// `testo` put in place of the box's selection, or at its caret.
QString testoRisultante(const QLineEdit *casella, const QString &testo)
{
    QString risultato = casella->text();
    if (casella->hasSelectedText())
        return risultato.replace(casella->selectionStart(), casella->selectedText().size(), testo);
    return risultato.insert(casella->cursorPosition(), testo);
}

// The refusal of a whole-number box, as its number limit words it.
QString rifiutoNumeroIntero()
{
    return modValidazioneCampi_Caratteri::RegolaNumeroIntero() + QLatin1Char('!');
}

const QString UnaSolaVirgola = QStringLiteral("il campo accetta una sola virgola, prima dei decimali.");

} // namespace

QAction *FiltroTastiCampo::azioneIncolla(const QMenu *menu)
{
    for (QAction *azione : menu->actions())
        if (azione->objectName() == QLatin1String("edit-paste") || azione->text().startsWith(QLineEdit::tr("&Paste")))
            return azione;
    return nullptr;
}

FiltroTastiCampo::FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole)
    : QObject(campo), m_filtro(std::move(filtro)), m_maiuscole(maiuscole)
{
    setObjectName(QStringLiteral("FiltroTastiCampo"));
    campo->installEventFilter(this);
    // Text dragged onto the box would go in unjudged: the box takes text typed or pasted only.
    if (auto *casella = qobject_cast<QLineEdit *>(campo))
        casella->setAcceptDrops(false);
}

FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, Filtro filtro, bool maiuscole)
{
    return new FiltroTastiCampo(campo, std::move(filtro), maiuscole);
}

FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole)
{
    FiltroTastiCampo *filtro =
        applica(campo, [tipo](int codice) { return modValidazioneCampi_Caratteri::Filtra(tipo, codice); }, maiuscole);
    filtro->m_valoreIntero = tipo == modValidazioneCampi_Caratteri::TipoFiltro::Importo;
    return filtro;
}

FiltroTastiCampo *FiltroTastiCampo::di(const QLineEdit *casella)
{
    return casella->findChild<FiltroTastiCampo *>(QStringLiteral("FiltroTastiCampo"), Qt::FindDirectChildrenOnly);
}

FiltroTastiCampo *FiltroTastiCampo::applicaNumeroIntero(QLineEdit *campo, std::optional<qint64> massimo)
{
    FiltroTastiCampo *filtro = applica(campo, modValidazioneCampi_Caratteri::TipoFiltro::Numerico);
    filtro->m_numeroIntero = true;
    filtro->m_valoreIntero = true;
    if (massimo)
        LimiteNumero::applica(campo, *massimo);
    return filtro;
}

FiltroTastiCampo *FiltroTastiCampo::applicaImporto(QLineEdit *campo, int decimali)
{
    FiltroTastiCampo *filtro = applica(campo, modValidazioneCampi_Caratteri::TipoFiltro::Importo);
    filtro->m_decimali = decimali;
    filtro->impostaRegola([decimali](const QString &testo) {
        const int virgola = int(testo.indexOf(QLatin1Char(',')));
        if (virgola < 0)
            return true;
        return testo.indexOf(QLatin1Char(','), virgola + 1) < 0 && (decimali < 0 || testo.size() - virgola - 1 <= decimali);
    });
    return filtro;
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

bool FiltroTastiCampo::tastoAmmesso(QLineEdit *casella, const QString &testo) const
{
    if (!casella || testo.isEmpty())
        return true;
    const QLatin1Char virgola(',');
    if (m_secondaVirgolaRifiutata && testo.contains(virgola) && casella->text().contains(virgola))
        return false;
    return !m_regola || m_regola(testoRisultante(casella, testo));
}

bool FiltroTastiCampo::fuoriDalNumeroIntero(const QString &testo) const
{
    return m_numeroIntero && std::any_of(testo.begin(), testo.end(), [](QChar c) {
               return modValidazioneCampi_Caratteri::FuoriDalNumeroIntero(c.unicode());
           });
}

bool FiltroTastiCampo::inserisciIntero(QLineEdit *casella, QString testo)
{
    // A cell copied from a sheet brings its line break along: it is not part of the value.
    while (testo.endsWith(QLatin1Char('\n')) || testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    if (m_maiuscole)
        testo = testo.toUpper();
    const bool caratteriAmmessi = std::all_of(testo.begin(), testo.end(), [this](QChar c) {
        return c.unicode() >= 32 && m_filtro(c.unicode()) == c.unicode();
    });
    const QString risultato = testoRisultante(casella, testo);
    if (!caratteriAmmessi) {
        rifiuta(casella, m_numeroIntero ? rifiutoNumeroIntero()
                                        : QStringLiteral("contiene caratteri che il campo non accetta."));
        return false;
    }
    if (risultato.size() > casella->maxLength()) {
        rifiuta(casella, QStringLiteral("il campo accetta al massimo %1 caratteri.").arg(casella->maxLength()));
        return false;
    }
    if (m_regola && !m_regola(risultato)) {
        rifiuta(casella, motivoDellaRegola(risultato));
        return false;
    }
    casella->insert(testo);
    return true;
}

void FiltroTastiCampo::incolla(QLineEdit *casella, QClipboard::Mode modo)
{
    const QString testo = QGuiApplication::clipboard()->text(modo);
    if (!casella->isReadOnly() && (!testo.isEmpty() || casella->hasSelectedText()))
        inserisciIntero(casella, testo);
}

QString FiltroTastiCampo::motivoDellaRegola(const QString &risultato) const
{
    const QLatin1Char virgola(',');
    if (risultato.count(virgola) > 1)
        return UnaSolaVirgola;
    const qsizetype posizione = risultato.indexOf(virgola);
    if (m_decimali >= 0 && posizione >= 0 && risultato.size() - posizione - 1 > m_decimali)
        return QStringLiteral("il campo accetta al massimo %1 cifre decimali.").arg(m_decimali);
    return QStringLiteral("il campo non accetta il valore \"%1\".").arg(risultato);
}

void FiltroTastiCampo::mostra(QLineEdit *casella, const QString &motivo)
{
    ui::messaggio(modValidazioneCampi_Caratteri::TestoRifiutato(casella, motivo), ui::Icona::Informazione,
                  ui::titoloFinestra(casella), ui::Pulsanti::Ok, casella);
}

// Shown once the box has finished with the event that brought the text.
void FiltroTastiCampo::rifiuta(QLineEdit *casella, const QString &motivo)
{
    ui::spiegaRifiuto(casella, [this, casella, motivo] { mostra(casella, motivo); });
}

void FiltroTastiCampo::rifiutaDigitato(QLineEdit *casella, const QString &motivo)
{
    annullaDigitazione(casella, [this, casella, motivo] { mostra(casella, motivo); });
}

bool FiltroTastiCampo::annullaDigitazione(QLineEdit *casella, std::function<void()> spiega)
{
    // Keys typed ahead of the message bring no second one.
    if (m_digitatoRifiutato)
        return false;
    m_digitatoRifiutato = true;
    // Keys typed into an empty box, or over all it held, leave it what they made of it; typed into a
    // part of what it held, they would leave a value made of both: the box gets back its own.
    const std::optional<QString> prima = m_misto ? m_testoPrimaDellaDigitazione : std::nullopt;
    m_testoPrimaDellaDigitazione.reset();
    ui::spiegaRifiuto(casella, [this, casella, prima, spiega = std::move(spiega)] {
        m_digitatoRifiutato = false;
        if (prima) {
            if (casella->text() != *prima)
                casella->setText(*prima);
            casella->selectAll();
        }
        spiega();
    });
    return true;
}

bool FiltroTastiCampo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (m_inoltro)
        return false;
    auto *casella = qobject_cast<QLineEdit *>(oggetto);
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        m_tastoInCorso = false;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The caret or the selection moved: the next key begins another typing.
        m_tastoInCorso = false;
        m_testoPrimaDellaDigitazione.reset();
        if (evento->type() == QEvent::MouseButtonDblClick && casella && m_valoreIntero &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            // The value is typed whole: a double-click selects all of it, not the digits on one side
            // of its comma.
            casella->selectAll();
            return true;
        }
        return false;
    default:
        break;
    }
    if (evento->type() == QEvent::InputMethod) {
        auto *metodo = static_cast<QInputMethodEvent *>(evento);
        if (casella && !metodo->commitString().isEmpty())
            iniziaDigitazione(casella);
        if (casella && fuoriDalNumeroIntero(metodo->commitString()))
            rifiutaDigitato(casella, rifiutoNumeroIntero());
        if (casella && m_digitatoRifiutato) {
            metodo->setCommitString(QString(), metodo->replacementStart(), metodo->replacementLength());
            return false;
        }
        const QString filtrato = filtraTesto(metodo->commitString());
        if (filtrato != metodo->commitString())
            metodo->setCommitString(filtrato, metodo->replacementStart(), metodo->replacementLength());
        return false;
    }
    if (casella && !casella->isReadOnly()) {
        switch (evento->type()) {
        case QEvent::ContextMenu: {
            // The menu's "Paste" goes through the same judgement as Ctrl+V.
            QMenu *menu = casella->createStandardContextMenu();
            if (QAction *incolla = azioneIncolla(menu)) {
                disconnect(incolla, &QAction::triggered, casella, nullptr);
                ui::collega(incolla, &QAction::triggered, this, [this, casella] { this->incolla(casella, QClipboard::Clipboard); }, QStringLiteral("incolla"));
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(evento)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                incolla(casella, QClipboard::Selection);
                return true;
            }
            return false;
        default:
            break;
        }
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto *tasto = static_cast<QKeyEvent *>(evento);
    if (casella && tasto->matches(QKeySequence::Paste)) {
        m_testoPrimaDellaDigitazione.reset();
        if (!casella->isReadOnly())
            incolla(casella, QClipboard::Clipboard);
        return true;
    }
    // Only what is typed is judged: editing keys (Delete brings "\x7f" on X11), focus moves, Esc
    // and shortcuts reach the box as they would a box without filter. Deleting goes on with the
    // typing; a key that moves the caret or the selection ends it.
    if (!ui::tastoDigitato(*tasto)) {
        if (tasto->key() != Qt::Key_Backspace && tasto->key() != Qt::Key_Delete)
            m_testoPrimaDellaDigitazione.reset();
        return false;
    }
    // What is typed after a refused key, before its message shows, goes no further: the box gets
    // back what it held before the typing, never "15" for "1,5".
    if (casella && m_digitatoRifiutato)
        return true;
    if (casella)
        iniziaDigitazione(casella);
    if (casella && fuoriDalNumeroIntero(tasto->text())) {
        rifiutaDigitato(casella, rifiutoNumeroIntero());
        return true;
    }
    const QString filtrato = filtraTesto(tasto->text());
    if (!tastoAmmesso(casella, filtrato)) {
        const bool virgola = filtrato.contains(QLatin1Char(',')) && casella->text().contains(QLatin1Char(','));
        rifiutaDigitato(casella, m_secondaVirgolaRifiutata && virgola ? UnaSolaVirgola
                                                                      : motivoDellaRegola(testoRisultante(casella, filtrato)));
        return true;
    }
    // The box takes the key now: its limit, if it refuses it, gives the typing up as well.
    if (filtrato == tasto->text()) {
        m_tastoInCorso = casella != nullptr;
        return false;
    }
    if (!filtrato.isEmpty()) {
        QKeyEvent sostituto(QEvent::KeyPress, tasto->key(), tasto->modifiers(), filtrato, tasto->isAutoRepeat(),
                            ushort(tasto->count()));
        const QScopedValueRollback inoltro(m_inoltro, true);
        const QScopedValueRollback inCorso(m_tastoInCorso, casella != nullptr);
        QCoreApplication::sendEvent(oggetto, &sostituto);
    }
    return true;
}

void FiltroTastiCampo::digitaSopra(QLineEdit *casella, const QString &testo)
{
    casella->selectAll();
    m_testoPrimaDellaDigitazione.reset();
    iniziaDigitazione(casella);
    casella->insert(testo);
}

void FiltroTastiCampo::iniziaDigitazione(const QLineEdit *casella)
{
    // A text the program gave the box since begins another typing.
    if (m_testoPrimaDellaDigitazione && casella->isModified())
        return;
    m_testoPrimaDellaDigitazione = casella->text();
    m_misto = !casella->text().isEmpty() && casella->selectedText() != casella->text();
}
