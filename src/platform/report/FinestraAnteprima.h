#pragma once
// The preview window of a report: the pages in a scrollable view, drawn as they come into sight,
// with page navigation, zoom, printing through the print dialog and export to PDF. It shows its own
// copy of the report, so the caller may change or drop its data while the window is open.
#include <QDialog>
#include <QStyle>
#include <memory>
#include <optional>

class QAction;
class QPrinter;
class QSpinBox;
class QLabel;

namespace report {

class DocumentoReport;
class PagineAnteprima;
class VistaPagine;

class FinestraAnteprima : public QDialog {
    Q_OBJECT

public:
    explicit FinestraAnteprima(QWidget *genitore = nullptr);
    ~FinestraAnteprima() override;

    // Takes a copy of the report and shows it from its first page, under the report's caption.
    void carica(const DocumentoReport &documento);

    PagineAnteprima *pagine() const { return m_pagine.get(); }
    VistaPagine *vista() const { return m_vista; }
    int numeroPagine() const;
    int paginaCorrente() const;

    // Asks for a PDF file (save dialog of the dialog service, ".pdf" added to a name without a
    // suffix before it asks about replacing a file) and writes every page into it; false
    // when the user cancels or the file cannot be written (the user is told).
    bool esportaPdf();
    // The print dialog for every page or a range, then the print.
    void stampa();
    // Prints what a printer set up already names, the range it names or every page: onto the
    // printer, or into the file it names, written as esportaPdf() writes it. False when the
    // printer does not start or the file is not written (the user is told).
    bool stampaSu(QPrinter &stampante);
    // A printer set to this report's paper, orientation and name.
    std::unique_ptr<QPrinter> nuovaStampante() const;

    void vaiAPagina(int numero);

private:
    // Pages da..a (a < 1: to the last) into `file`, refused where it may not be written; the
    // user is told why over `genitore` when the file is not written.
    bool scriviPdf(const QString &file, int da, int a);
    bool nomePdfScrivibile(const QString &file, QWidget *genitore);
    void aggiornaPagina(int numero);
    QAction *azione(const QString &nome, const QString &testo, const QKeySequence &tasti, void (FinestraAnteprima::*gestore)(),
                    std::optional<QStyle::StandardPixmap> icona = std::nullopt, const QString &suggerimento = {});

    void primaPagina();
    void paginaPrecedente();
    void paginaSuccessiva();
    void ultimaPagina();
    void adattaLarghezza();
    void adattaPagina();
    void ingrandisci();
    void riduci();
    void esporta() { esportaPdf(); }

    std::unique_ptr<PagineAnteprima> m_pagine;
    VistaPagine *m_vista;
    QSpinBox *m_numeroPagina;
    QLabel *m_zoom;
};

} // namespace report
