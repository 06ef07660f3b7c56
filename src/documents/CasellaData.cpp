#include "documents/CasellaData.h"

#include "documents/data/TestoData.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/TastoDigitato.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QString FormaCasellaData = QStringLiteral("dd/MM/yyyy");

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

// Day, month and year as they are typed: "3", "30/0", "30/09/2".
bool dataInCorso(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral(R"(^\d{0,2}(?:[/-]\d{0,2}(?:[/-]\d{0,4})?)?$)"));
    return forma.match(testo).hasMatch();
}

bool dataCompleta(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral(R"(^\d{2}[/-]\d{2}[/-]\d{4}$)"));
    return forma.match(testo).hasMatch();
}

} // namespace

CasellaData::CasellaData(QWidget *genitore) : QDateEdit(genitore)
{
    setDisplayFormat(FormaCasellaData);
    setDateRange(documenti::PrimaDataAmmessa(), documenti::UltimaDataAmmessa());
    // A date set by the program ends the typing.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_digitazione)
            fineDigitazione();
    });
}

bool CasellaData::confermaDigitata()
{
    if (!m_digitazione)
        return true;
    const QString testo = lineEdit()->text().trimmed();
    fineDigitazione();
    const std::optional<QDate> data = documenti::LeggiDataAmmessa(testo);
    // The box shows a date again: the one typed, or the one it kept.
    setDate(data.value_or(date()));
    if (data || testo.isEmpty()) {
        // As after a date typed part by part: on its year, Tab goes on to the next control.
        setCurrentSection(QDateTimeEdit::YearSection);
        lineEdit()->end(false);
        return true;
    }
    selectAll();
    rifiuta(testo);
    return false;
}

void CasellaData::digitaSopra(const QString &testo)
{
    if (isReadOnly())
        return;
    selectAll();
    iniziaDigitazione();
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

void CasellaData::keyPressEvent(QKeyEvent *evento)
{
    QLineEdit *casella = lineEdit();
    const bool tuttoScelto = !casella->text().isEmpty() && casella->selectedText() == casella->text();
    const bool sostituisce = ui::tastoDigitato(*evento) || evento->key() == Qt::Key_Delete ||
                             evento->key() == Qt::Key_Backspace || evento->matches(QKeySequence::Paste);
    if (!m_digitazione && !isReadOnly() && tuttoScelto && sostituisce)
        iniziaDigitazione();
    if (!m_digitazione) {
        QDateEdit::keyPressEvent(evento);
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        // Back to the date the box had, nothing refused.
        fineDigitazione();
        setDate(date());
        selectAll();
        evento->accept();
        return;
    }
    if (tastoDelTesto(*evento)) {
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

void CasellaData::focusOutEvent(QFocusEvent *evento)
{
    if (m_digitazione && !ui::lasciaIlCampo(evento)) {
        // Its own menu, or another window, has the keyboard for a while: the date box's own
        // focus-out would write the date it holds over the text being typed.
        static_cast<QObject *>(lineEdit())->event(evento);
        QWidget::focusOutEvent(evento);
        return;
    }
    confermaDigitata();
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
    if (!m_digitazione)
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
    if (!m_digitazione)
        return QDateEdit::validate(testo, posizione);
    return dataInCorso(testo) ? QValidator::Intermediate : QValidator::Invalid;
}

void CasellaData::iniziaDigitazione()
{
    m_digitazione = true;
    // The box's own editing would read every half-typed text against the date it holds.
    lineEdit()->blockSignals(true);
}

void CasellaData::fineDigitazione()
{
    m_digitazione = false;
    lineEdit()->blockSignals(false);
}

void CasellaData::rifiuta(const QString &testo)
{
    const QString messaggio = documenti::RifiutoData(testo, date().toString(FormaCasellaData));
    ui::spiegaRifiuto(this, [this, messaggio] {
        ui::messaggio(messaggio, ui::Icona::Esclamazione, ui::titoloFinestra(this), ui::Pulsanti::Ok, this);
    });
}
