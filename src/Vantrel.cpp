#include "main.h"
#include "platform/application.h"

#include <QIcon>

int main(int, char *argv[])
{
    Application application(argv[0]);
    application.setWindowIcon(QIcon(QStringLiteral(":/res/vantrel.png")));
    application.setTitle(QStringLiteral("Vantrel"));
    application.createForm(Form1);
    return application.run();
}
