#pragma once
// The warning that the program's work files in a folder could not be kept from the other users of
// that folder (a share without Unix permissions): said once the operation that wrote there is
// over, once a run for each folder.
class QWidget;

void avvisaCartelleNonRiservate(QWidget *genitore = nullptr);
