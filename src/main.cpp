// Tornwick: a companion for players of Age of Empires and The Rise of Rome.
#include "app/loginform.h"
#include "app/services.h"
#include "runtime/application.h"
#include "runtime/art.h"
#include "runtime/form.h"
#include "runtime/msgbox.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tornwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tornwick"));
    tw::setUpApplication(app);
    registerWindowServices();
    app.setWindowIcon(QIcon(tw::artPicture(QStringLiteral("icon/program"), QSize(32, 32))));

    // The options dialog's load step is the entry point; it may go straight
    // on to the splash screen and close itself.
    LoginForm& login = tw::form<LoginForm>();
    tw::safely([&] { login.Load(); });
    if (!tw::programEnded() && login.isLoaded())
        login.Show();

    const int rc = tw::programEnded() ? 0 : app.exec();
    tw::forms().destroyAll();
    return rc;
}
