#pragma once

class QWidget;

// Shows the program's window over the whole screen it is on.
void fillScreen(QWidget *window);
