#pragma once

class Application;

// What makes the running program Vantrel: its title, its icon and the name of
// its desktop entry. The program, its test probe, the tests and the
// benchmarks all start this way.
void setUpApplication(Application &application);
