#include "platform/ui/AzioniTrattenute.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QButtonGroup>

#include <algorithm>

namespace ui {

namespace {

QPointer<PulsantiTrattenuti> &unici()
{
    static QPointer<PulsantiTrattenuti> tenuti;
    return tenuti;
}

// The button's click is still to come: it is held down (by the mouse, or by Space), and clicks as it
// is let go. Every other way of pressing a button clicks it at once.
bool clicInArrivo(const QAbstractButton *pulsante)
{
    return pulsante->isDown();
}

// `pulsante` and the buttons whose check mark changes with its own (a group that keeps one checked,
// the radio buttons of one box).
QList<QAbstractButton *> insiemeEsclusivo(QAbstractButton *pulsante)
{
    if (!pulsante->isCheckable())
        return {pulsante};
    if (QButtonGroup *gruppo = pulsante->group())
        return gruppo->exclusive() ? gruppo->buttons() : QList<QAbstractButton *>{pulsante};
    if (!pulsante->autoExclusive() || !pulsante->parentWidget())
        return {pulsante};
    QList<QAbstractButton *> fratelli;
    for (QAbstractButton *altro : pulsante->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (altro->isCheckable() && altro->autoExclusive() && !altro->group())
            fratelli.append(altro);
    return fratelli;
}

} // namespace

PulsantiTrattenuti::PulsantiTrattenuti(QObject *genitore) : QObject(genitore) {}

PulsantiTrattenuti &PulsantiTrattenuti::istanza()
{
    if (!unici())
        unici() = new PulsantiTrattenuti(QCoreApplication::instance()); // lives as long as the application
    return *unici();
}

bool PulsantiTrattenuti::trattiene(const QObject *oggetto)
{
    if (!unici())
        return false;
    const std::vector<Trattenuto> &trattenuti = unici()->m_trattenuti;
    return std::any_of(trattenuti.begin(), trattenuti.end(),
                       [oggetto](const Trattenuto &t) { return t.pulsante && t.pulsante == oggetto; });
}

PulsantiTrattenuti::Trattenuto *PulsantiTrattenuti::cerca(const QObject *oggetto)
{
    const auto trovato = std::find_if(m_trattenuti.begin(), m_trattenuti.end(),
                                      [oggetto](const Trattenuto &t) { return t.pulsante == oggetto; });
    return trovato == m_trattenuti.end() ? nullptr : &*trovato;
}

void PulsantiTrattenuti::aggiungi(QAbstractButton *pulsante)
{
    if (!cerca(pulsante))
        m_trattenuti.push_back({pulsante, std::nullopt});
}

void PulsantiTrattenuti::trattieni(QAbstractButton *pulsante)
{
    for (QAbstractButton *membro : insiemeEsclusivo(pulsante))
        aggiungi(membro);
    rilasciaAllaFine();
}

void PulsantiTrattenuti::trattieniClicInArrivo()
{
    if (!unici())
        return;
    std::vector<QPointer<QAbstractButton>> &premuti = unici()->m_premuti;
    std::erase_if(premuti, [](const QPointer<QAbstractButton> &p) { return !p || !clicInArrivo(p); });
    for (const QPointer<QAbstractButton> &pulsante : std::vector(premuti))
        if (pulsante)
            unici()->trattieni(pulsante);
}

void PulsantiTrattenuti::segui(QAbstractButton *pulsante)
{
    connect(pulsante, &QAbstractButton::pressed, this, &PulsantiTrattenuti::premuto, Qt::UniqueConnection);
    connect(pulsante, &QAbstractButton::toggled, this, &PulsantiTrattenuti::segnoCambiato, Qt::UniqueConnection);
    connect(pulsante, &QAbstractButton::released, this, &PulsantiTrattenuti::rilasciato, Qt::UniqueConnection);
}

void PulsantiTrattenuti::premuto()
{
    auto *pulsante = static_cast<QAbstractButton *>(sender());
    std::erase_if(m_premuti, [](const QPointer<QAbstractButton> &p) { return !p || !clicInArrivo(p); });
    if (std::find(m_premuti.begin(), m_premuti.end(), pulsante) == m_premuti.end())
        m_premuti.emplace_back(pulsante);
}

void PulsantiTrattenuti::segnoCambiato()
{
    auto *pulsante = static_cast<QAbstractButton *>(sender());
    if (m_ripristino)
        return;
    Trattenuto *trattenuto = cerca(pulsante);
    if (!trattenuto)
        return;
    // The mark before the first change is the one to put back.
    if (!trattenuto->segnoDiPrima)
        trattenuto->segnoDiPrima = !pulsante->isChecked();
    rilasciaAllaFine();
}

void PulsantiTrattenuti::rilasciato()
{
    if (cerca(sender()))
        rilasciaAllaFine();
}

void PulsantiTrattenuti::rilasciaAllaFine()
{
    if (m_rilascioInAttesa)
        return;
    m_rilascioInAttesa = true;
    QMetaObject::invokeMethod(this, &PulsantiTrattenuti::rilascia, Qt::QueuedConnection);
}

void PulsantiTrattenuti::rilascia()
{
    m_rilascioInAttesa = false;
    // A button still held down clicks as it is let go: held until then.
    if (std::any_of(m_trattenuti.begin(), m_trattenuti.end(),
                    [](const Trattenuto &t) { return t.pulsante && clicInArrivo(t.pulsante); }))
        return;
    // Still held while the marks go back, so that no handler sees that either. A mark that was on
    // goes back first: in a group that keeps one checked it takes the others' off itself.
    m_ripristino = true;
    for (const bool segno : {true, false})
        for (const Trattenuto &t : m_trattenuti)
            if (t.pulsante && t.segnoDiPrima == segno && t.pulsante->isChecked() != segno)
                t.pulsante->setChecked(segno);
    m_ripristino = false;
    m_trattenuti.clear();
}

} // namespace ui
