#pragma once
// Reading a layout file (the JSON format of FORMATO-LAYOUT.md) into a LayoutReport. A malformed
// file is an ErroreReport naming the file and what is wrong, never a half-read layout.
#include "platform/report/data/LayoutReport.h"

#include <QByteArray>

namespace report {

LayoutReport caricaLayout(const QString &file);
// nomeFile only names the source in the error texts.
LayoutReport leggiLayout(const QByteArray &json, const QString &nomeFile);

} // namespace report
