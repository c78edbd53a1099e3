// The least a Qt Widgets program does to show a full-screen window: the floor
// the start-up, latency and memory figures are read against. It fills the
// screen with red, so that its pixels cannot be mistaken for the server's,
// switches to blue and back on every key press and ends on a click.
#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

class FloorWindow : public QWidget
{
public:
    void fill(const QColor &colour)
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { close(); }
    void keyPressEvent(QKeyEvent *) override
    {
        fill(palette().color(QPalette::Window) == Qt::red ? Qt::blue : Qt::red);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.fill(Qt::red);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    window.activateWindow();
    return application.exec();
}
