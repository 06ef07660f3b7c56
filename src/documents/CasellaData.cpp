#include "documents/CasellaData.h"

#include "documents/data/TestoData.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/FuocoAlRifiutato.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/TastoDigitato.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

const QString FormaCasellaData = QStringLiteral("dd/MM/yyyy");

// What a date is typed with: digits and the separators the dates take.
bool carattereDiData(QChar carattere)
{
    return carattere.isDigit() || carattere == u'/' || carattere == u'-' || carattere == u'.';
}

// The keys that edit the typed text as a plain box edits it.
bool tastoDelTesto(const QKeyEvent &tasto)
{
    switch (tasto.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    for (const QKeySequence::StandardKey comando : {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
                                                     QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste})
        if (tasto.matches(comando))
            return true;
    return ui::tastoDigitato(tasto);
}

// A date being typed: digits and separators, as long as a date is written ("30/09/2025"). Any shape
// is taken, so that what is refused is quoted as it was typed ("15112025").
bool dataInCorso(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral(R"(^[\d/.-]{0,10}$)"));
    return forma.match(testo).hasMatch();
}

bool dataCompleta(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral(R"(^\d{2}[/.-]\d{2}[/.-]\d{4}$)"));
    return forma.match(testo).hasMatch();
}

} // namespace

CasellaData::CasellaData(QWidget *genitore) : QDateEdit(genitore), m_digitazione(lineEdit())
{
    setDisplayFormat(FormaCasellaData);
    setDateRange(documenti::PrimaDataAmmessa(), documenti::UltimaDataAmmessa());
    // A click in the text moves the caret: a part being typed over is left for the text.
    lineEdit()->installEventFilter(this);
    // A date set by the program ends the typing.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (inDigitazione() && !m_mostraParte)
            fineDigitazione();
    });
}

bool CasellaData::confermaDigitata(bool tastieraDopo)
{
    if (!inDigitazione())
        return true;
    const QString testo = lineEdit()->text().trimmed();
    const QDate prima = m_dataPrima;
    fineDigitazione();
    const std::optional<QDate> data = documenti::LeggiDataAmmessa(testo);
    // The box shows a date again: the one typed, or the one it had before the typing.
    setDate(data.value_or(prima));
    if (data || testo.isEmpty()) {
        // As after a date typed part by part: on its year, Tab goes on to the next control.
        setCurrentSection(QDateTimeEdit::YearSection);
        lineEdit()->end(false);
        return true;
    }
    selectAll();
    rifiuta(testo, prima, tastieraDopo);
    return false;
}

void CasellaData::digitaSopra(const QString &testo)
{
    if (isReadOnly())
        return;
    iniziaDigitazione();
    m_digitazione.iniziaSulTutto();
    // Over the whole date, checked as every key typed is.
    lineEdit()->insert(testo);
    if (dataCompleta(lineEdit()->text()))
        confermaDigitata();
}

bool CasellaData::event(QEvent *evento)
{
    if (evento->type() != ui::LetturaCampo::tipo())
        return QDateEdit::event(evento);
    if (!confermaDigitata())
        static_cast<ui::LetturaCampo *>(evento)->rifiuta();
    return true;
}

bool CasellaData::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == lineEdit() && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick))
        m_digitazione.lasciaLaParte();
    return QDateEdit::eventFilter(oggetto, evento);
}

void CasellaData::keyPressEvent(QKeyEvent *evento)
{
    if (ui::tastoDigitato(*evento)) {
        // Only what a date is written with is typed: the box drops the rest, as it always did.
        QString caratteri = evento->text();
        caratteri.removeIf([](QChar c) { return !carattereDiData(c); });
        if (caratteri.isEmpty()) {
            evento->accept();
            return;
        }
        if (caratteri != evento->text()) {
            QKeyEvent sostituto(QEvent::KeyPress, evento->key(), evento->modifiers(), caratteri, evento->isAutoRepeat(),
                                ushort(evento->count()));
            keyPressEvent(&sostituto);
            evento->setAccepted(sostituto.isAccepted());
            return;
        }
    }
    if (tastoDellaDigitazione(evento))
        return;
    if (!inDigitazione()) {
        QDateEdit::keyPressEvent(evento);
        return;
    }
    QLineEdit *casella = lineEdit();
    if (evento->key() == Qt::Key_Escape) {
        // Back to the date the box had, nothing refused.
        const QDate prima = m_dataPrima;
        fineDigitazione();
        setDate(prima);
        selectAll();
        evento->accept();
        return;
    }
    if (tastoDelTesto(*evento)) {
        if (!DataInDigitazione::cambiaIlTesto(*evento))
            m_digitazione.lasciaLaParte();
        static_cast<QObject *>(casella)->event(evento);
        if (dataCompleta(casella->text()))
            confermaDigitata();
        return;
    }
    // Enter, the arrows that step the date and the calendar's keys work on the typed date.
    if (!confermaDigitata()) {
        evento->accept();
        return;
    }
    QDateEdit::keyPressEvent(evento);
}

bool CasellaData::tastoDellaDigitazione(QKeyEvent *evento)
{
    if (isReadOnly() || !DataInDigitazione::cambiaIlTesto(*evento))
        return false;
    iniziaDigitazione();
    if (!m_digitazione.primaDelTasto(*evento))
        return false;
    evento->accept();
    mostraParte();
    return true;
}

void CasellaData::mostraParte()
{
    // A number typed over one part is a date at once, as in a date picker; the typing goes on.
    QLineEdit *casella = lineEdit();
    const std::optional<QDate> data = documenti::LeggiDataAmmessa(casella->text());
    if (!m_digitazione.suUnaParte() || !data || *data == date())
        return;
    const QString testo = casella->text();
    const int cursore = casella->cursorPosition();
    {
        const QScopedValueRollback inCorso(m_mostraParte, true);
        setDate(*data);
    }
    casella->setText(testo);
    casella->setCursorPosition(cursore);
}

void CasellaData::focusOutEvent(QFocusEvent *evento)
{
    if (inDigitazione() && !ui::lasciaIlCampo(evento)) {
        // Its own menu, or another window, has the keyboard for a while: the date box's own
        // focus-out would write the date it holds over the text being typed.
        static_cast<QObject *>(lineEdit())->event(evento);
        QWidget::focusOutEvent(evento);
        return;
    }
    confermaDigitata(ui::clicSuUnPulsante(*evento));
    QDateEdit::focusOutEvent(evento);
}

void CasellaData::mousePressEvent(QMouseEvent *evento)
{
    // The arrows and the calendar work on the typed date; the right button only brings the menu.
    if (evento->button() == Qt::LeftButton)
        confermaDigitata();
    QDateEdit::mousePressEvent(evento);
}

bool CasellaData::focusNextPrevChild(bool avanti)
{
    if (!inDigitazione())
        return QDateEdit::focusNextPrevChild(avanti);
    // Tab after a whole date leaves the box, rather than going to the date's next part.
    if (!confermaDigitata())
        return true;
    return QAbstractSpinBox::focusNextPrevChild(avanti);
}

void CasellaData::stepBy(int passi)
{
    if (confermaDigitata())
        QDateEdit::stepBy(passi);
}

QValidator::State CasellaData::validate(QString &testo, int &posizione) const
{
    if (!inDigitazione())
        return QDateEdit::validate(testo, posizione);
    return dataInCorso(testo) ? QValidator::Intermediate : QValidator::Invalid;
}

void CasellaData::iniziaDigitazione()
{
    if (inDigitazione())
        return;
    m_dataPrima = date();
    // The box's own editing would read every half-typed text against the date it holds.
    lineEdit()->blockSignals(true);
}

void CasellaData::fineDigitazione()
{
    m_digitazione.termina();
    lineEdit()->blockSignals(false);
}

void CasellaData::rifiuta(const QString &testo, const QDate &resta, bool tastieraDopo)
{
    const QString messaggio = documenti::RifiutoData(testo, resta.toString(FormaCasellaData));
    ui::spiegaRifiuto(this, [this, messaggio, tastieraDopo] {
        ui::messaggio(messaggio, ui::Icona::Esclamazione, ui::titoloFinestra(this), ui::Pulsanti::Ok, this);
        if (tastieraDopo)
            ui::tastieraAlCampo(this);
    });
}
