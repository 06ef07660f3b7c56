#pragma once
// Tests that open windows start and end with none open, so the window checks see only their own.
class QWidget;

namespace testsupport {

// Closes and releases every window the registry knows, and any other top-level widget left shown;
// `tranne` (a window the test owns) stays.
void chiudiFinestreAperte(const QWidget *tranne = nullptr);

} // namespace testsupport
