/*
 * Makes a QLineEdit take dates typed whole. applica attaches a filter parented to the box. The
 * filter hands each text-changing key to DataInDigitazione, which may swallow it, while focus
 * changes, clicks and other keys end the typing or leave the part.
 */
#include "documents/CasellaDataTesto.h"

#include "documents/DataInDigitazione.h"

#include <QKeyEvent>
#include <QLineEdit>

// With the box as its parent, the filter goes when the box does. The constructor is private, so
// this is its only maker.
CasellaDataTesto *CasellaDataTesto::applica(QLineEdit *casella)
{
    return new CasellaDataTesto(casella);
}

CasellaDataTesto::CasellaDataTesto(QLineEdit *casella)
    : QObject(casella), m_casella(casella), m_digitazione(new DataInDigitazione(casella))
{
    setObjectName(QStringLiteral("CasellaDataTesto"));
    casella->installEventFilter(this);
}

CasellaDataTesto::~CasellaDataTesto()
{
    delete m_digitazione;
}

void CasellaDataTesto::digitaSopra(const QString &testo)
{
    // Begun over the whole date, the typing makes the inserted text replace it.
    m_digitazione->iniziaSulTutto();
    m_casella->insert(testo);
}

bool CasellaDataTesto::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto != m_casella)
        return false;
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_digitazione->termina();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The caret moved: a part being typed over is left for the text.
        m_digitazione->lasciaLaParte();
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (m_casella->isReadOnly())
        return false;
    // A text the program gave the box since (the date a refusal gives back) begins the typing again.
    if (!m_casella->isModified())
        m_digitazione->termina();
    auto *tasto = static_cast<QKeyEvent *>(evento);
    // A true result swallows the key before the box sees it.
    if (DataInDigitazione::cambiaIlTesto(*tasto))
        return m_digitazione->primaDelTasto(*tasto);
    if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter || tasto->key() == Qt::Key_Escape)
        m_digitazione->termina();
    else
        m_digitazione->lasciaLaParte();
    return false;
}
