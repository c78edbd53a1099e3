#include "setup.h"

#include "support/application.h"

#include <QIcon>

void setUpApplication(Application &application)
{
    application.setWindowIcon(QIcon(QStringLiteral(":/res/vantrel.png")));
    application.setTitle(QStringLiteral("Vantrel"));
    // Lets Wayland compositors match the window to the installed desktop entry.
    application.setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
}
