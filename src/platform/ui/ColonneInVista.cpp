#include "platform/ui/ColonneInVista.h"

#include "platform/ui/VistaElenco.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace ui {

ColonneInVista::ColonneInVista(VistaElenco *vista, std::function<int(int)> propria, std::function<int()> elastica)
    : QObject(vista), m_vista(vista), m_propria(std::move(propria)), m_elastica(std::move(elastica))
{
    QAbstractItemModel *modello = vista->model();
    const auto daCapo = [this] { aggiorna(true); };
    const auto inPiu = [this] { aggiorna(false); };
    // The view hears of the change first (it connected to its model before): its rows and
    // sections are already the new ones.
    connect(modello, &QAbstractItemModel::modelReset, this, daCapo);
    connect(modello, &QAbstractItemModel::layoutChanged, this, daCapo);
    connect(modello, &QAbstractItemModel::rowsRemoved, this, daCapo);
    connect(modello, &QAbstractItemModel::columnsInserted, this, daCapo);
    connect(modello, &QAbstractItemModel::columnsRemoved, this, daCapo);
    connect(modello, &QAbstractItemModel::headerDataChanged, this, daCapo);
    connect(modello, &QAbstractItemModel::rowsInserted, this, inPiu);
    connect(modello, &QAbstractItemModel::dataChanged, this, inPiu);
    connect(vista->verticalScrollBar(), &QScrollBar::valueChanged, this, inPiu);
    vista->installEventFilter(this);
    vista->viewport()->installEventFilter(this);
    aggiorna(true);
}

int righeInVista(const QAbstractItemView *vista, int altezzaRiga)
{
    int altezza = vista->viewport()->height();
    if (!vista->isVisible()) {
        const QScreen *schermo = vista->screen();
        altezza = schermo ? schermo->availableGeometry().height() : 1080;
    }
    return altezza / std::max(altezzaRiga, 1) + 1;
}

int ColonneInVista::larghezzaNaturale() const
{
    int somma = 0;
    for (std::size_t c = 0; c < m_naturali.size(); ++c)
        if (!m_vista->header()->isSectionHidden(int(c)))
            somma += m_naturali[c];
    return somma;
}

bool ColonneInVista::eventFilter(QObject *oggetto, QEvent *evento)
{
    // More rows in sight when the list grows taller; room to give out when it grows wider.
    if ((oggetto == m_vista->viewport() && evento->type() == QEvent::Resize) ||
        (oggetto == m_vista && evento->type() == QEvent::Show))
        aggiorna(false);
    else if (oggetto == m_vista && (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)) {
        // Headings and texts take other widths now (the header has its new font before the list
        // hears of it): every width is measured again.
        m_intestazioni.clear();
        aggiorna(true);
    }
    return false;
}

void ColonneInVista::aggiorna(bool daCapo)
{
    const int prima = larghezzaNaturale();
    misura(daCapo);
    distribuisci();
    // Before the window shows, its layout asks the list for the room its columns need.
    if (larghezzaNaturale() != prima && !m_vista->window()->isVisible())
        m_vista->updateGeometry();
}

void ColonneInVista::misura(bool daCapo)
{
    const QAbstractItemModel *modello = m_vista->model();
    const QHeaderView *intestazione = m_vista->header();
    const int colonne = intestazione->count();
    if (daCapo || int(m_naturali.size()) != colonne) {
        m_minime.assign(std::size_t(colonne), 0);
        m_testi.assign(std::size_t(colonne), 0);
        m_intestazioni.resize(std::size_t(colonne), {QString(), -1});
        for (int c = 0; c < colonne; ++c) {
            // Rows read again seldom change the headings.
            auto &[testo, larghezza] = m_intestazioni[std::size_t(c)];
            const QString adesso = modello->headerData(c, Qt::Horizontal).toString();
            if (larghezza < 0 || testo != adesso) {
                testo = adesso;
                larghezza = intestazione->sectionSizeHint(c);
            }
            m_minime[std::size_t(c)] = std::max(m_propria(c), larghezza);
            m_testi[std::size_t(c)] = larghezza;
        }
        m_naturali = m_minime;
    }
    const int righe = modello->rowCount(m_vista->rootIndex());
    if (righe == 0 || colonne == 0)
        return;
    const QModelIndex primaInVista = m_vista->indexAt(QPoint(0, 0));
    const int prima = primaInVista.isValid() ? primaInVista.row() : 0;
    m_vista->allargaAlleCelle(m_testi, prima, std::min(righe, prima + righeInVista(m_vista, m_vista->altezzaRiga())));
    for (std::size_t c = 0; c < m_naturali.size(); ++c)
        m_naturali[c] = std::max(m_minime[c], m_testi[c]);
}

void ColonneInVista::distribuisci()
{
    QHeaderView *intestazione = m_vista->header();
    std::vector<int> larghezze = m_naturali;
    const int elastica = m_elastica();
    // Until the list is shown its width is not yet its own.
    if (m_vista->isVisible() && elastica >= 0 && elastica < int(larghezze.size()) &&
        !intestazione->isSectionHidden(elastica)) {
        const int avanzo = m_vista->viewport()->width() - larghezzaNaturale();
        const std::size_t e = std::size_t(elastica);
        larghezze[e] += avanzo;
        // The elastic column's texts come before the others' own widths: while its texts are cut,
        // each other column gives back what it holds beyond its heading and its widest text.
        int manca = m_testi[e] - larghezze[e];
        for (std::size_t c = 0; c < larghezze.size() && manca > 0; ++c) {
            if (c == e || intestazione->isSectionHidden(int(c)))
                continue;
            const int reso = std::min(manca, larghezze[c] - m_testi[c]);
            if (reso > 0) {
                larghezze[c] -= reso;
                larghezze[e] += reso;
                manca -= reso;
            }
        }
        larghezze[e] = std::max(m_intestazioni[e].second, larghezze[e]);
    }
    for (int c = 0; c < int(larghezze.size()); ++c)
        if (intestazione->sectionSize(c) != larghezze[std::size_t(c)])
            intestazione->resizeSection(c, larghezze[std::size_t(c)]);
}

} // namespace ui
