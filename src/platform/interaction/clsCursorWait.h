#pragma once
// The hourglass while an instance lives: hold one in a local variable around slow work.
// Releasing any instance brings the normal pointer back, even while an outer one still lives.
class clsCursorWait
{
public:
    clsCursorWait();
    ~clsCursorWait();
    clsCursorWait(const clsCursorWait &) = delete;
    clsCursorWait &operator=(const clsCursorWait &) = delete;
};
