#pragma once
// The codec's messages as message boxes without a title of their own.
#include "maintenance/data/clsHuffman.h"

class QWidget;

void mostraMessaggioCodec(const QString &testo, clsHuffman::MessageIcon icona, QWidget *genitore);
