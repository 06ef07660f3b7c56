#pragma once
// The pages of a preview one under the other in a scrollable view. Only the parts of the pages in
// sight are drawn, when they come into sight; the zoom is a resolution, so a page image is drawn at
// exactly the size it is shown.
#include <QAbstractScrollArea>

namespace report {

class PagineAnteprima;

class VistaPagine : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Adattamento { Nessuno, Larghezza, Pagina };

    explicit VistaPagine(QWidget *genitore = nullptr);

    // Shows these pages from the first; null shows none. The view does not own them.
    void impostaPagine(PagineAnteprima *pagine);

    // The page at the top of the view, from 1 (0 without pages).
    int paginaCorrente() const;
    void vaiAPagina(int numero);

    // Resolution of the pages on screen in dots per inch (96: paper size on a usual screen).
    int dpi() const { return m_dpi; }
    void impostaDpi(int dpi);
    Adattamento adattamento() const { return m_adattamento; }
    // Keeps the zoom that fits the view's width or a whole page, also when the view is resized.
    void adatta(Adattamento adattamento);
    void ingrandisci();
    void riduci();

    // Where page `numero` (from 1) lies in the viewport as the view draws it now.
    QRect dovePagina(int numero) const;

    static constexpr int DpiMinimo = 12;
    static constexpr int DpiMassimo = 600;

signals:
    void paginaCambiata(int numero);
    void zoomCambiato(int dpi);
    // A paint of the view that drew pages has ended.
    void pagineDipinte();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    QSize misuraPagina() const; // in the view's pixels
    int passo() const { return misuraPagina().height() + Spazio; }
    int dpiAdattato() const;
    void applicaDpi(int dpi);
    void aggiornaBarre();
    void notificaPagina();

    static constexpr int Spazio = 12; // pixels around the pages

    PagineAnteprima *m_pagine = nullptr;
    int m_dpi = 96;
    Adattamento m_adattamento = Adattamento::Larghezza;
    int m_ultimaPagina = 0;
};

} // namespace report
