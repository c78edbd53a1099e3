/*
 * Sets up the application, creates its one window and runs it.
 */
#include "main.h"
#include "setup.h"
#include "support/application.h"

int main(int, char *argv[])
{
    Application application(argv[0]);
    setUpApplication(application);
    application.createForm(Form1);
    return application.run();
}
