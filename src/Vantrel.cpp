#include "main.h"
#include "support/application.h"

#include <QIcon>

int main(int, char *argv[])
{
    Application application(argv[0]);
    application.setWindowIcon(QIcon(QStringLiteral(":/res/vantrel.png")));
    application.setTitle(QStringLiteral("Vantrel"));
    // Lets Wayland compositors match the window to the installed desktop entry.
    application.setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    application.createForm(Form1);
    return application.run();
}
