// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window, Qt's own "Hello world!" button.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPushButton hello(QStringLiteral("Hello world!"));
    hello.resize(100, 30);
    hello.show();
    return app.exec();
}
