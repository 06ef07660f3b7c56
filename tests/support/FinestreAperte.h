#pragma once
// Tests that open windows start and end with none open, so the window checks see only their own.
namespace testsupport {

// Closes and releases every window the registry knows, and any other top-level widget left shown.
void chiudiFinestreAperte();

} // namespace testsupport
