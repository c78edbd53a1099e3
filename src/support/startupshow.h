#pragma once

// Whether whoever started the program asked for its window to start
// minimised: on Windows, a shortcut set to run minimised does, through the
// show command it passes at start. Elsewhere no such request reaches a
// program, and the answer is no.
bool startedMinimised();
