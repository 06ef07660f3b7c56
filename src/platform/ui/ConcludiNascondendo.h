#pragma once
// Ends a modal dialog as QDialog::done() does (its result set, exec() returning, accepted(),
// rejected() and finished() emitted), but hides it instead of closing it: closing destroys its
// native window, and a dialog kept to be shown again would make a new one each time, with the
// round trips to the window system that costs. It no longer counts as an open window
// (RegistroFinestre::accantona); showing it again counts it again.
class QDialog;

namespace ui {

void concludiNascondendo(QDialog &dialogo, int esito);

} // namespace ui
