// The least a Qt Widgets program does to show a full-screen window: the floor
// the start-up and memory figures are read against. It fills the screen with
// red, so that its pixels cannot be mistaken for the server's, and ends on a
// click.
#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

class FloorWindow : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override { close(); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    window.setPalette(palette);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    return application.exec();
}
